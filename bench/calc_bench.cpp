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
// Run: build with -DKARN07_BENCH=ON, then bench/calc_bench from anywhere
// (the example is found through the source folder compiled in).

#include "core/karn07data.h"
#include "core/projektdatei.h"
#include "core/startup.h"
#include "verification/femlauf.h"
#include "verification/fesmooth.h"
#include "verification/verifikation.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
double Cpu_Seconds()
{
    double sum = 0.0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(who, &u);
        sum += static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
    }
    return sum;
}

std::string Source(const std::string& rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

// The example's environment; the solver is looked up as EXEC/7r-krn07/plavex.
struct Environment {
    std::string dir;
    Environment()
    {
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
    std::vector<double> walls, cpus;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpu = Cpu_Seconds();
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

}  // namespace

BENCHMARK(BM_Example_Calculation)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
