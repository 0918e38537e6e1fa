#ifndef KARN07_TESTS_SOLVER_SOLVER_TEST_UTIL_H
#define KARN07_TESTS_SOLVER_SOLVER_TEST_UTIL_H

#include "solver/femdata.h"
#include "solver/femmemory.h"
#include "solver/progress.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace solver_test {

// The numbers of the rows of one chapter of a result or mesh file: from the
// keyword line to the next empty line (SUMMARY, AREARESULTS) or the end
// marker "0".
inline std::vector<std::vector<double>> Chapter(const std::string& text, const std::string& keyword)
{
    std::vector<std::vector<double>> rows;
    size_t p = text.find("\n" + keyword + "\n");
    if (p == std::string::npos)
        return rows;
    p += keyword.size() + 2;
    while (p < text.size()) {
        const size_t e = text.find('\n', p);
        const std::string line = text.substr(p, e == std::string::npos ? std::string::npos : e - p);
        if (line.empty() || line == "0")
            break;
        std::istringstream in(line);
        std::vector<double> row;
        double v;
        while (in >> v)
            row.push_back(v);
        rows.push_back(row);
        if (e == std::string::npos)
            break;
        p = e + 1;
    }
    return rows;
}

// A fresh folder per test; the run's files go there.
inline std::string Make_Folder(const std::string& name)
{
    auto dir = std::filesystem::temp_directory_path() /
               ("plavex_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

inline void Write_File(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool Exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

// Every test starts from an empty run.
inline void Fresh_Run()
{
    Fem_Reset();
    Progress_Reset();
    Fem_Memory_Init();
}

inline void Set_Net_Name(const std::string& path)
{
    std::snprintf(fem_net_name, sizeof fem_net_name, "%s", path.c_str());
}

// Starts a program (the built plavex by default) as a process of its own
// with an argument vector and exactly the given environment (no shell);
// returns its process id, or -1 when it could not be started.
inline pid_t Start_Program(const std::vector<std::string>& args, const std::vector<std::string>& env,
                           std::string program = PLAVEX_BINARY)
{
    std::vector<char*> argv;
    argv.push_back(&program[0]);
    std::vector<std::string> a = args;
    for (auto& s : a)
        argv.push_back(&s[0]);
    argv.push_back(nullptr);
    std::vector<std::string> e = env;
    e.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (auto& s : e)
        envp.push_back(&s[0]);
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return pid;
}

// The exit code of a started process, -2 when it did not end normally.
inline int Wait_Program(pid_t pid)
{
    int status = 0;
    if (pid < 0)
        return -1;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -2;
    return WEXITSTATUS(status);
}

// Runs plavex and waits for it: its exit code, -1 when it could not be
// started and -2 when it did not end normally.
inline int Run_Plavex(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    return Wait_Program(Start_Program(args, env));
}

}  // namespace solver_test

#endif
