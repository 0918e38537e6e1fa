// Stand-in for the window in the tests: starts a program through the
// environment layer's bound start, as the calculation starts plavex, writes
// the program's process id to a file and waits for its end. The test kills
// this process and looks at what becomes of the program.
//
//   karn07_spawnparent PID_FILE PROGRAM ARGUMENT...

#include "platform/varnwin.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::string pid_file = argv[1];
    std::vector<const char*> args(argv + 2, argv + argc);
    args.push_back(nullptr);
    const std::string log = pid_file + ".log";
    const int process = NUVSpawnve(NUV_SPAWN_BOUND, argv[2], args.data(), nullptr, log.c_str());
    if (process < 0)
        return 3;
    // Written whole under another name first, so that the test never reads
    // half a number.
    const std::string temp = pid_file + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "w");
    if (!f)
        return 4;
    std::fprintf(f, "%d\n", process);
    std::fclose(f);
    if (std::rename(temp.c_str(), pid_file.c_str()) != 0)
        return 4;
    while (!CheckNUVProcess(process, nullptr))
        NUVSleep(20);
    return 0;
}
