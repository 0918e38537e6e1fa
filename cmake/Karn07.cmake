# One static library per subsystem folder, named after the folder. Sources are
# collected from the folder and its subfolders; files named main.cpp belong to
# the programs, not to the library. EXCLUDE names subfolders that build a
# library of their own, EXCLUDE_FILES files of the folder that belong to
# another library of it.
function(karn07_library name)
  cmake_parse_arguments(L "" "" "EXCLUDE;EXCLUDE_FILES" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  foreach(_dir IN LISTS L_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/")
  endforeach()
  foreach(_file IN LISTS L_EXCLUDE_FILES)
    list(REMOVE_ITEM _src ${CMAKE_CURRENT_SOURCE_DIR}/${_file})
  endforeach()
  if(NOT _src)
    # A folder that a later step fills: an empty library keeps the links valid.
    set(_empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_empty} "")
    set(_src ${_empty})
  endif()
  add_library(${name} STATIC ${_src})
endfunction()

# One GoogleTest executable per tested folder; every test carries the folder's
# label so that "ctest -L core" runs the tests of core.
function(karn07_tests folder)
  cmake_parse_arguments(T "" "ASAN_OPTIONS_APPEND" "LIBS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    return()
  endif()
  set(_exe test_${folder})
  add_executable(${_exe} ${_src})
  target_link_libraries(${_exe} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${_exe} PRIVATE
      KARN07_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
      KARN07_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # ASAN_OPTIONS_APPEND adds sanitizer options for this folder's tests to
  # those of the run (later options win). The discovered tests split every
  # property value at its semicolons, so each property holds one entry.
  set(_more)
  if(T_ASAN_OPTIONS_APPEND)
    set(_more ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::${T_ASAN_OPTIONS_APPEND}")
  endif()
  gtest_discover_tests(${_exe}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES LABELS ${folder}
                 ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                 ${_more})
endfunction()
