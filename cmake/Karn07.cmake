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

# Every test ends within a time of its own, so that a test that hangs (a
# modal box nobody answers, a child process that never ends) fails with its
# name instead of stopping the run. The time leaves room for the test build
# (sanitizers) on a two-core machine that runs two tests at once beside
# other work: the slowest window tests take up to five minutes on a machine
# loaded several times over, and a hang still fails within ten.
# Tests that are long by nature name their own time where their folder
# registers them (LONG_TESTS).
set(KARN07_TEST_TIMEOUT 600)
# Listing the tests of an executable (--gtest_list_tests, when ctest starts)
# loads it with its sanitizers; on a loaded machine that takes longer than
# the 5 s CMake allows by default, and a list that fails leaves the folder
# without tests.
set(KARN07_TEST_LIST_TIMEOUT 120)

# Registers the GoogleTest executable exe with ctest: every test carries
# the labels and the environment, and the timeout above or, for the tests
# of LONG_TESTS ("Suite.Name=seconds"), its own. The tests are known only
# when ctest lists them; a file that ctest reads after that list sets these
# properties. (Handed to gtest_discover_tests, a property of several
# entries falls apart at its semicolons into names and values of its own.)
# A long test that is no longer there fails the run, so that the list does
# not go stale. OWN_TESTS names the tests ("Suite.Name") that the folder
# registers itself under a name and environment of their own (a real
# display): they are left out of the list, so that each test is listed once
# and none stands there skipped for want of that environment.
function(karn07_discover_tests exe)
  cmake_parse_arguments(D "" "" "LABELS;ENVIRONMENT;PROPERTIES;LONG_TESTS;OWN_TESTS" ${ARGN})
  set(_filter)
  if(D_OWN_TESTS)
    list(JOIN D_OWN_TESTS ":" _own)
    set(_filter TEST_FILTER "-${_own}")
  endif()
  gtest_discover_tests(${exe}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT ${KARN07_TEST_LIST_TIMEOUT}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      TEST_LIST ${exe}_TESTS
      ${_filter}
      PROPERTIES ${D_PROPERTIES})
  string(CONCAT _text "set_tests_properties(\${${exe}_TESTS} PROPERTIES\n"
            "    LABELS \"${D_LABELS}\" ENVIRONMENT \"${D_ENVIRONMENT}\" TIMEOUT ${KARN07_TEST_TIMEOUT})\n")
  foreach(_entry IN LISTS D_LONG_TESTS)
    string(REPLACE "=" ";" _parts ${_entry})
    list(GET _parts 0 _name)
    list(GET _parts 1 _seconds)
    # (ctest reads the file without the project's policies: no IN_LIST.)
    string(APPEND _text
      "list(FIND ${exe}_TESTS \"${_name}\" _index)\n"
      "if(_index LESS 0)\n"
      "  message(FATAL_ERROR \"${exe}: the long test ${_name} is not among its tests\")\n"
      "endif()\n"
      "set_tests_properties(\"${_name}\" PROPERTIES TIMEOUT ${_seconds})\n")
  endforeach()
  set(_file ${CMAKE_CURRENT_BINARY_DIR}/${exe}_properties.cmake)
  file(WRITE ${_file} "${_text}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_file})
endfunction()

# One GoogleTest executable per tested folder; every test carries the folder's
# label so that "ctest -L core" runs the tests of core. OWN_TESTS: see
# karn07_discover_tests.
function(karn07_tests folder)
  cmake_parse_arguments(T "" "ASAN_OPTIONS_APPEND" "LIBS;LONG_TESTS;OWN_TESTS" ${ARGN})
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
  # those of the run (later options win); it holds one entry.
  set(_more)
  if(T_ASAN_OPTIONS_APPEND)
    set(_more ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::${T_ASAN_OPTIONS_APPEND}")
  endif()
  karn07_discover_tests(${_exe}
      LABELS ${folder}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      PROPERTIES ${_more}
      LONG_TESTS ${T_LONG_TESTS}
      OWN_TESTS ${T_OWN_TESTS})
endfunction()

# Writes the list of the project's targets that scripts/link_cycles.sh holds
# the includes against: a line "T name type folder" for each target and a
# line "S name file" for each of its sources, paths relative to the source
# root (a generated source lies outside it, under the build folder).
function(karn07_write_targets file)
  set(_out "")
  set(_dirs ${CMAKE_SOURCE_DIR})
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_sub DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_sub})
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t IN LISTS _targets)
      get_target_property(_type ${_t} TYPE)
      if(NOT _type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
        continue()
      endif()
      file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_dir})
      string(APPEND _out "T ${_t} ${_type} ${_rel}\n")
      get_target_property(_src ${_t} SOURCES)
      if(NOT _src)
        continue()
      endif()
      foreach(_s IN LISTS _src)
        if(_s MATCHES "^\\$<")
          continue()
        endif()
        get_filename_component(_abs ${_s} ABSOLUTE BASE_DIR ${_dir})
        file(RELATIVE_PATH _r ${CMAKE_SOURCE_DIR} ${_abs})
        string(APPEND _out "S ${_t} ${_r}\n")
      endforeach()
    endforeach()
  endwhile()
  file(WRITE ${file} "${_out}")
endfunction()
