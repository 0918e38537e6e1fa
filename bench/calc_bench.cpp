// The whole calculation of the example node with its plate check.
//
// Each iteration reads the example's project file, checks the model and
// runs Cal_Nachweise_Modell with every check on (fasteners, members and the
// gusset plate: plate model file, the solver plavex as a process, mesh and
// result files, smoothing of the plate stresses, the plate and hole-bearing
// checks). Timed: the whole of it. The phases are timed once more on their
// own after the timed runs, on the same model:
//   read     reading the project file,
//   check    the plausibility check and the force distribution,
//   plate    the plate model file, the solver run and the mesh read
//            (Cal_FEM_Blech),
//   plavex   the solver process alone on the same model file,
//   smooth   the smoothing of the plate stresses of every load combination
//            with the plate's sigma (FE_Smooth_Area_Values), repeated
//            seven times: t_smooth is the median, t_smooth_min the least,
//            cpu_smooth the median processor time,
// and each counter share_<phase> gives that phase's time over the median
// wall time of the whole calculation (share_rest: the rest, i.e. the
// timber and fastener checks and the result reading). cpu_min and
// cpu_median give the processor time of the whole calculation, the
// solver process included.
//
// BM_Example_Calculation_Cold: the same calculation as users get it, in a
// fresh process for every run (this program started again with
// --calc-once), so that nothing the first run brought into memory helps the
// next. Counters: t_cold_min, t_cold_median (wall seconds, from the start of
// the process to its end), cpu_cold_min, cpu_cold_median (processor seconds
// of the process and its solver), faults_cold (page faults of the median
// run, solver included), and the fixed reference workload of
// ../shared/bench/eigen_ref.cpp (Eigen's SimplicialLDLT on a 120 x 100 grid
// of 3 unknowns per node) timed in the same run, before and after the
// calculations: t_eigen_ref (the least of its best-of-three times) and
// ratio_eigen_ref (t_cold_median over it), ratio_eigen_ref_min (t_cold_min
// over it). The warm case gives faults (page faults of the median run) as
// well. On a machine shared with other work the wall time measures the
// neighbours too: compare the processor times and the fault counts beside
// it.
//
// Run: build with -DKARN07_BENCH=ON, then bench/calc_bench from anywhere
// (the example is found through the source folder compiled in).

#include "model/karn07data.h"
#include "model/projektdatei.h"
#include "core/startup.h"
#include "verification/femlauf.h"
#include "verification/fesmooth.h"
#include "verification/verifikation.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time (user and system) of this process and of its waited-for
// children (the solver): on a machine shared with other work the wall time
// measures the neighbours as well.
double Cpu_Of(const rusage& u)
{
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

double Cpu_Seconds()
{
    double sum = 0.0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(who, &u);
        sum += Cpu_Of(u);
    }
    return sum;
}

// Page faults (minor and major) of this process and its waited-for children.
double Faults()
{
    double sum = 0.0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(who, &u);
        sum += static_cast<double>(u.ru_minflt + u.ru_majflt);
    }
    return sum;
}

// Runs a program with an argument vector; returns its exit code (-1 when it
// did not run or end normally), its wall seconds, its processor seconds and
// page faults (its own children included) and, with out, its standard output.
struct Process_Run {
    int code = -1;
    double wall = 0.0;
    double cpu = 0.0;
    double faults = 0.0;
    std::string out;
};

Process_Run Run_Process(std::vector<std::string> args, bool capture)
{
    Process_Run r;
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    int pipe_fd[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (capture && ::pipe(pipe_fd) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipe_fd[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_fd[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipe_fd[1] >= 0)
        ::close(pipe_fd[1]);
    if (spawned != 0) {
        if (pipe_fd[0] >= 0)
            ::close(pipe_fd[0]);
        return r;
    }
    if (pipe_fd[0] >= 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(pipe_fd[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                r.out.append(buffer, static_cast<size_t>(n));
        ::close(pipe_fd[0]);
    }
    int status = 0;
    rusage u{};
    pid_t ended = 0;
    while ((ended = wait4(pid, &status, 0, &u)) < 0 && errno == EINTR) {
    }
    if (ended != pid)
        return r;
    r.wall = Seconds_Since(start);
    r.cpu = Cpu_Of(u);
    r.faults = static_cast<double>(u.ru_minflt + u.ru_majflt);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The fixed reference workload, built beside the benchmarks when its source
// is at hand; its best of three runs in seconds, 0 when it is not there.
double Eigen_Reference()
{
#ifdef KARN07_EIGEN_REF
    const Process_Run r = Run_Process({KARN07_EIGEN_REF}, true);
    if (r.code != 0)
        return 0.0;
    return std::atof(r.out.c_str());
#else
    return 0.0;
#endif
}

std::string Source(const std::string& rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

// The example's environment; the solver is looked up as EXEC/7r-krn07/plavex.
struct Environment {
    std::string dir;
    // TEMP points into the scratch folder while it exists; the system's
    // temporary folder is looked up through it too, so it is put back.
    bool had_temp = false;
    std::string old_temp;
    Environment()
    {
        if (const char* t = std::getenv("TEMP")) {
            had_temp = true;
            old_temp = t;
        }
        dir = (std::filesystem::temp_directory_path() / ("karn07_calc_bench_" + std::to_string(::getpid())))
                  .string();
        std::filesystem::create_directories(dir + "/exec/7r-krn07");
        std::filesystem::remove(dir + "/exec/7r-krn07/plavex");
        std::filesystem::create_symlink(KARN07_PLAVEX, dir + "/exec/7r-krn07/plavex");
        setenv("DATA", Source("examples/knoten1/DATA").c_str(), 1);
        setenv("DRAM", Source("examples/knoten1/DRAM").c_str(), 1);
        setenv("NUV_PRIVAT_DATAPATH", Source("examples/knoten1/DATA/7r-krn07").c_str(), 1);
        setenv("EXEC", (dir + "/exec").c_str(), 1);
        setenv("TEMP", dir.c_str(), 1);
        std::snprintf(fem_base, DATEINAME_MAX, "%s/POS1_01_fem", dir.c_str());
    }
    ~Environment()
    {
        fem_base[0] = 0;
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        if (had_temp)
            setenv("TEMP", old_temp.c_str(), 1);
        else
            unsetenv("TEMP");
    }
};

bool Read_Example(KARN07_MODELL& m)
{
    Init_Model_Defaults(m);
    return Read_Project_File(m, Source("examples/knoten1/work/POS1_01.inp").c_str(), nullptr) ==
           PROJEKT_GELESEN;
}

bool Check_Example(KARN07_MODELL& m)
{
    std::string text;
    m.nw_verbindungsmittel = 1;
    m.nw_staebe = 1;
    m.nw_blech = 1;
    m.ergebnisse_gueltig = 0;
    return Check_Nachweise_Modell(m, &text) == 0;
}

// The solver on the model file the calculation wrote, as the calculation
// starts it: plavex <base> 0. It has run when it wrote its result file.
bool Run_Plavex()
{
    const std::string program = KARN07_PLAVEX;
    char* argv[] = {const_cast<char*>(program.c_str()), fem_base, const_cast<char*>("0"), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    const std::string result = std::string(fem_base) + ".fem";
    std::remove(result.c_str());
    int status = 0;
    struct stat st;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && ::stat(result.c_str(), &st) == 0;
}

struct Smoothing {
    const KARN07_BLECH* blech;
    size_t lc;
    std::vector<double> out;
};

void Node_Of(int i, double* x, double* y, void* user)
{
    const auto* s = static_cast<const Smoothing*>(user);
    *x = s->blech->netzknoten[static_cast<size_t>(i)].x;
    *y = s->blech->netzknoten[static_cast<size_t>(i)].y;
}

int Element_Of(int e, int* corners, double* xy, double* values, void* user)
{
    const auto* s = static_cast<const Smoothing*>(user);
    const FEM_NETZELEMENT& el = s->blech->netzelemente[static_cast<size_t>(e)];
    const int k[3] = {el.k1, el.k2, el.k3};
    *corners = 3;
    for (int c = 0; c < 3; ++c) {
        const FEM_NETZKNOTEN& n = s->blech->netzknoten[static_cast<size_t>(k[c])];
        xy[2 * c] = n.x;
        xy[2 * c + 1] = n.y;
        for (int j = 0; j < 3; ++j)
            values[3 * c + j] = n.werte[s->lc][static_cast<size_t>(3 + j)];
    }
    return 1;
}

void Store_Of(int i, const double* values, void* user)
{
    auto* s = static_cast<Smoothing*>(user);
    for (int j = 0; j < 3; ++j)
        s->out[3 * static_cast<size_t>(i) + static_cast<size_t>(j)] = values[j];
}

// Smooths the stresses of every load combination as the plate check does.
bool Smooth_All(const KARN07_BLECH& b)
{
    for (size_t lc = 0; lc < b.fem_ergebnisse.size(); ++lc) {
        Smoothing s{&b, lc, std::vector<double>(3 * b.netzknoten.size())};
        FE_SMOOTH_PARAMETER p;
        p.anzahl_elemente = static_cast<int>(b.netzelemente.size());
        p.anzahl_knoten = static_cast<int>(b.netzknoten.size());
        p.anzahl_werte = 3;
        p.sigma = b.fem_smooth;
        p.flaechen_element = Element_Of;
        p.knoten = Node_Of;
        p.speichern = Store_Of;
        p.user = &s;
        if (!FE_Smooth_Area_Values(p))
            return false;
        benchmark::DoNotOptimize(s.out.data());
    }
    return true;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_Example_Calculation(benchmark::State& state)
{
    Environment env;
    std::vector<double> walls, cpus, faults;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpu = Cpu_Seconds();
        const double fault = Faults();
        std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
        if (!Read_Example(*m) || !Check_Example(*m)) {
            state.SkipWithError("example not read or not plausible");
            return;
        }
        if (Cal_Nachweise_Modell(*m, 1) != 0 || m->fem_fehler != 0) {
            state.SkipWithError("calculation failed");
            return;
        }
        const double s = Seconds_Since(start);
        cpus.push_back(Cpu_Seconds() - cpu);
        faults.push_back(Faults() - fault);
        state.SetIterationTime(s);
        walls.push_back(s);
        benchmark::DoNotOptimize(m->max_ausnutzung);
    }

    // The phases once more, one after the other, on the same model.
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    auto t = Clock::now();
    Read_Example(*m);
    const double read = Seconds_Since(t);
    t = Clock::now();
    Check_Example(*m);
    const double check = Seconds_Since(t);
    t = Clock::now();
    const int fem = Cal_FEM_Blech(*m);
    const double plate = Seconds_Since(t);
    t = Clock::now();
    const bool solved = Run_Plavex();
    const double plavex = Seconds_Since(t);
    // Smoothing needs the element values: the plate check of the full
    // calculation reads them, so run it and smooth its stresses again.
    Cal_Nachweise_Modell(*m, 1);
    bool smoothed = fem == 0 && solved;
    std::vector<double> smooths, smooth_cpus;
    for (int run = 0; run < 7 && smoothed; ++run) {
        t = Clock::now();
        const double cpu = Cpu_Seconds();
        smoothed = Smooth_All(m->knoten.blech);
        smooth_cpus.push_back(Cpu_Seconds() - cpu);
        smooths.push_back(Seconds_Since(t));
    }
    const double smooth = Median(smooths);
    if (!smoothed) {
        state.SkipWithError("phases not repeated");
        return;
    }
    const double wall = Median(walls);
    state.counters["nodes"] = static_cast<double>(m->knoten.blech.netzknoten.size());
    state.counters["t_wall_min"] = *std::min_element(walls.begin(), walls.end());
    state.counters["t_wall_median"] = wall;
    state.counters["cpu_min"] = *std::min_element(cpus.begin(), cpus.end());
    state.counters["cpu_median"] = Median(cpus);
    state.counters["faults"] = Median(faults);
    state.counters["t_plavex"] = plavex;
    state.counters["t_smooth"] = smooth;
    state.counters["t_smooth_min"] = *std::min_element(smooths.begin(), smooths.end());
    state.counters["cpu_smooth"] = Median(smooth_cpus);
    state.counters["share_read"] = read / wall;
    state.counters["share_check"] = check / wall;
    state.counters["share_plate"] = plate / wall;
    state.counters["share_plavex"] = plavex / wall;
    state.counters["share_smooth"] = smooth / wall;
    state.counters["share_rest"] = std::max(0.0, wall - read - check - plate - smooth) / wall;
}

// The calculation of --calc-once: what one click on the calculation asks
// of the engine, in this process.
int Calculate_Once()
{
    Environment env;
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    if (!Read_Example(*m) || !Check_Example(*m))
        return 2;
    if (Cal_Nachweise_Modell(*m, 1) != 0 || m->fem_fehler != 0)
        return 3;
    return 0;
}

std::string self_path;

void BM_Example_Calculation_Cold(benchmark::State& state)
{
    std::vector<double> walls, cpus, faults;
    double reference = Eigen_Reference();
    for (auto _ : state) {
        const Process_Run r = Run_Process({self_path, "--calc-once"}, false);
        if (r.code != 0) {
            const std::string what = "calculation in a fresh process failed: " + std::to_string(r.code);
            state.SkipWithError(what.c_str());
            return;
        }
        state.SetIterationTime(r.wall);
        walls.push_back(r.wall);
        cpus.push_back(r.cpu);
        faults.push_back(r.faults);
    }
    const double after = Eigen_Reference();
    if (after > 0.0 && (reference <= 0.0 || after < reference))
        reference = after;
    const double median = Median(walls);
    const double least = *std::min_element(walls.begin(), walls.end());
    state.counters["t_cold_min"] = least;
    state.counters["t_cold_median"] = median;
    state.counters["cpu_cold_min"] = *std::min_element(cpus.begin(), cpus.end());
    state.counters["cpu_cold_median"] = Median(cpus);
    state.counters["faults_cold"] = Median(faults);
    if (reference > 0.0) {
        state.counters["t_eigen_ref"] = reference;
        state.counters["ratio_eigen_ref"] = median / reference;
        state.counters["ratio_eigen_ref_min"] = least / reference;
    }
}

// The cold calculation once per kernel set of the plate solver's
// elimination that this processor can run (plavex takes the set from
// PLAVEX_KERNELS, which the calculation hands on), named
// BM_Example_Calculation_Cold/portable, /avx2, /avx512: the sets and the
// reference workload in one run on one machine.
void With_Kernels(benchmark::State& state, const char* set)
{
    setenv("PLAVEX_KERNELS", set, 1);
    BM_Example_Calculation_Cold(state);
    unsetenv("PLAVEX_KERNELS");
}

void Register_Cold_Cases()
{
    __builtin_cpu_init();
    const struct {
        const char* name;
        bool here;
    } sets[] = {
        {"portable", true},
        {"avx2", __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")},
        {"avx512", __builtin_cpu_supports("avx512f") != 0},
    };
    for (const auto& s : sets)
        if (s.here)
            benchmark::RegisterBenchmark((std::string("BM_Example_Calculation_Cold/") + s.name).c_str(),
                                         With_Kernels, s.name)
                ->UseManualTime()
                ->Iterations(7)
                ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Example_Calculation)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    self_path = std::filesystem::canonical("/proc/self/exe").string();
    if (argc == 2 && std::string(argv[1]) == "--calc-once")
        return Calculate_Once();
    Register_Cold_Cases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
