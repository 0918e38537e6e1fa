#include "platform/varnwin.h"

#include "platform/dateigrund.h"

#include <spawn.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Processes started without waiting. Those of mode 1 are nobody's concern
// once started, but must still be reaped when they end, or they stay behind
// as zombies; those of mode 2 keep their end state for CheckNUVProcess.
std::vector<pid_t>& unwatched()
{
    static std::vector<pid_t> pids;
    return pids;
}

std::map<pid_t, NUV_PROCESS_INFO>& watched()
{
    static std::map<pid_t, NUV_PROCESS_INFO> processes;
    return processes;
}

// Why the last start failed, for the caller that tells the user itself.
int& last_error()
{
    static int error = 0;
    return error;
}

void reap_unwatched()
{
    auto& pids = unwatched();
    for (size_t i = 0; i < pids.size();) {
        int status = 0;
        pid_t r = ::waitpid(pids[i], &status, WNOHANG);
        if (r == pids[i] || (r < 0 && errno == ECHILD))
            pids.erase(pids.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

void record_end(NUV_PROCESS_INFO& info, int status)
{
    info.ended = 1;
    info.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    info.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// Standard output and error into the output file, created for this user
// alone; a link in its place is not followed.
constexpr int OUTPUT_FLAGS = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW;

int spawn_plain(pid_t* pid, const char* path, char* const* argv, char* const* envp, const char* output_file)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_t* use_actions = nullptr;
    if (output_file) {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output_file, OUTPUT_FLAGS, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        use_actions = &actions;
    }
    const int rc = ::posix_spawn(pid, path, use_actions, nullptr, argv, envp);
    if (use_actions)
        posix_spawn_file_actions_destroy(&actions);
    return rc;
}

// fork and exec, with the parent-death signal set in the child before the
// program runs: posix_spawn has no step for it. Between fork and exec the
// child calls only async-signal-safe functions on data prepared before the
// fork; a failure there reaches the parent as the error code through a
// pipe that the exec closes. Returns 0 or the error code, as posix_spawn.
int spawn_bound(pid_t* pid, const char* path, char* const* argv, char* const* envp, const char* output_file)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return error;
    }
    if (child == 0) {
        ::close(report[0]);
        int error = 0;
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) {
            error = errno;
        } else if (::getppid() != parent) {
            // The starter ended before the signal was set: nobody waits
            // for this run any more.
            ::_exit(127);
        }
        if (error == 0 && output_file) {
            const int fd = ::open(output_file, OUTPUT_FLAGS, 0600);
            if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0)
                error = errno;
            if (fd > 2)
                ::close(fd);
        }
        if (error == 0) {
            ::execve(path, argv, envp);
            error = errno;
        }
        ssize_t ignored = ::write(report[1], &error, sizeof error);
        (void)ignored;
        ::_exit(127);
    }
    ::close(report[1]);
    int error = 0;
    ssize_t n;
    do {
        n = ::read(report[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n == static_cast<ssize_t>(sizeof error) && error != 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return error;
    }
    *pid = child;
    return 0;
}

}  // namespace

void NUVSleep(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int NUVSpawnLastError()
{
    return last_error();
}

int NUVSpawnv(int mode, const char* path, const char* const* argv)
{
    return NUVSpawnve(mode, path, argv, nullptr, nullptr);
}

int NUVSpawnve(int mode, const char* path, const char* const* argv, const char* const* environment,
               const char* output_file)
{
    const bool quiet = (mode & NUV_SPAWN_QUIET) != 0;
    mode &= ~NUV_SPAWN_QUIET;
    if (mode < NUV_SPAWN_WAIT || mode > NUV_SPAWN_BOUND || !path || !*path) {
        last_error() = EINVAL;
        return -1;
    }
    reap_unwatched();

    // The argument vector goes to the program as it stands: posix_spawn
    // executes the file itself, so blanks, quotes, ';' or '$' in an argument
    // are plain characters and nothing can be smuggled into a command.
    std::vector<char*> args;
    if (argv) {
        for (const char* const* a = argv; *a; ++a)
            args.push_back(const_cast<char*>(*a));
    }
    if (args.empty())
        args.push_back(const_cast<char*>(path));
    args.push_back(nullptr);

    // The environment: ours, with the given NAME=value entries in place of
    // (or beside) those of the same name. An entry without '=' is ignored.
    std::vector<std::string> changed;
    std::vector<char*> env;
    if (environment) {
        for (const char* const* e = environment; *e; ++e)
            if (std::strchr(*e, '='))
                changed.emplace_back(*e);
        for (char** e = environ; e && *e; ++e) {
            const char* eq = std::strchr(*e, '=');
            const size_t name_length = eq ? static_cast<size_t>(eq - *e) : std::strlen(*e);
            bool replaced = false;
            for (const std::string& c : changed)
                if (c.compare(0, name_length + 1, *e, name_length) == 0 && c[name_length] == '=')
                    replaced = true;
            if (!replaced)
                env.push_back(*e);
        }
        for (std::string& c : changed)
            env.push_back(&c[0]);
        env.push_back(nullptr);
    }

    pid_t pid = 0;
    const int rc = mode == NUV_SPAWN_BOUND
                       ? spawn_bound(&pid, path, args.data(), environment ? env.data() : environ, output_file)
                       : spawn_plain(&pid, path, args.data(), environment ? env.data() : environ, output_file);
    if (rc != 0) {
        last_error() = rc;
        if (!quiet) {
            // In the words of every file message, not the system's text.
            std::string text = "Das Programm ";
            text += path;
            text += " kann nicht gestartet werden: ";
            text += Datei_Fehler_Grund_Text(rc, DATEI_AUSFUEHREN);
            PrintMessage(text.c_str());
        }
        return -1;
    }
    last_error() = 0;

    switch (mode) {
    case NUV_SPAWN_WAIT: {
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(pid, &status, 0);
        } while (r < 0 && errno == EINTR);
        if (r != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
    case NUV_SPAWN_NOWAIT:
        unwatched().push_back(pid);
        return static_cast<int>(pid);
    default:   // NUV_SPAWN_HANDLE, NUV_SPAWN_BOUND
        watched()[pid] = NUV_PROCESS_INFO{};
        return static_cast<int>(pid);
    }
}

int CheckNUVProcess(int process, NUV_PROCESS_INFO* info)
{
    reap_unwatched();
    auto& processes = watched();
    auto it = processes.find(static_cast<pid_t>(process));
    if (it == processes.end()) {
        if (info)
            *info = NUV_PROCESS_INFO{1, -1, 0};
        return 1;
    }
    if (!it->second.ended) {
        int status = 0;
        pid_t r = ::waitpid(it->first, &status, WNOHANG);
        if (r == it->first)
            record_end(it->second, status);
        else if (r < 0 && errno != EINTR)
            it->second.ended = 1;
    }
    if (info)
        *info = it->second;
    return it->second.ended;
}

int NUVKillProcess(int process)
{
    auto& processes = watched();
    auto it = processes.find(static_cast<pid_t>(process));
    if (it == processes.end() || it->second.ended)
        return 0;
    int status = 0;
    pid_t r = ::waitpid(it->first, &status, WNOHANG);
    if (r == it->first) {
        record_end(it->second, status);
        return 0;
    }
    ::kill(it->first, SIGKILL);
    do {
        r = ::waitpid(it->first, &status, 0);
    } while (r < 0 && errno == EINTR);
    it->second.ended = 1;
    it->second.exit_code = -1;
    it->second.signal = SIGKILL;
    return 1;
}
