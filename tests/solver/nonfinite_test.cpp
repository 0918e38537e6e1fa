// Numbers that are not numbers in a plate model: the solver refuses them as
// it refuses "abc", quickly and with a message, instead of dropping a NaN
// hole load or sweeping the front round a NaN point until the time limit.

#include "solver_test_util.h"

#include "solver/femdata.h"
#include "solver/holebearing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

using namespace solver_test;

namespace {

// The texts that are no number; "abc" is the refusal the readers always made.
const char* const KEINE_ZAHLEN[] = {"nan", "-nan", "inf", "-inf", "infinity", "1e999", "3E686", "abc"};

// A run that would sweep for ever is ended here, far below the program's
// time limit of ten minutes and far above what a refused model takes.
constexpr int RUN_LIMIT_SECONDS = 60;

struct BOUNDED_RUN {
    int code = -1;          // exit code; -3 when the run had to be ended
    double seconds = 0.0;
    std::string output;     // standard output and error
};

// plavex on the base name in its folder (which is also its working folder),
// its output into a file beside the model, ended after RUN_LIMIT_SECONDS.
BOUNDED_RUN Run_Bounded(const std::string& dir, const std::string& base)
{
    BOUNDED_RUN run;
    std::string program = PLAVEX_BINARY;
    std::string arg = base;
    std::string zero = "0";
    char* argv[] = {&program[0], &arg[0], &zero[0], nullptr};
    std::vector<std::string> env = {"EXEC=" + dir, "DRAM=" + dir, "TEMP=" + dir, "DATA=" + dir,
                                    "QT_QPA_PLATFORM=offscreen"};
    std::vector<char*> envp;
    for (auto& s : env)
        envp.push_back(&s[0]);
    envp.push_back(nullptr);
    const std::string log = base + ".out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (r == pid) {
            run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            break;
        }
        if (run.seconds > RUN_LIMIT_SECONDS) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.code = -3;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.output = Read_File(log);
    return run;
}

// The model with the first number of the record that follows the line of
// the keyword, from the given field on (0 the first), replaced by the text.
std::string With_Field(const std::string& model, const std::string& keyword, int record, int field,
                       const std::string& text)
{
    size_t p = model.find(keyword + " ");
    if (p == std::string::npos)
        p = model.find(keyword + "\n");
    for (int k = 0; k <= record; ++k)
        p = model.find('\n', p) + 1;
    for (int f = 0; f <= field; ++f) {
        p = model.find_first_not_of(' ', p);
        if (f < field)
            p = model.find(' ', p);
    }
    const size_t end = model.find_first_of(" \n", p);
    return model.substr(0, p) + text + model.substr(end);
}

}  // namespace

// The example gusset plate (data/knotenblech_fem.inp) with one number of a
// point, of the plate thickness and of a hole-bearing force replaced: each
// is refused as "abc" is, with the same message, within seconds.
TEST(PlavexNonFinite, ModelNumbersAreRefusedQuicklyAsAbcIs)
{
    const std::string dir = Make_Folder("nichtendlich");
    const std::string model = Read_File(std::string(KARN07_TEST_DIR) + "/data/knotenblech_fem.inp");
    ASSERT_FALSE(model.empty());
    struct Field {
        const char* what;
        const char* keyword;
        int record, field;
    };
    const Field fields[] = {
        {"x of point 3", "POINTS", 2, 1},     // " 3 140.000000 200.000000"
        {"plate thickness", "MATERIAL", 0, 4},  // " 1 0 210000 0.3 8.0 ..."
        {"Fy on hole 1", "HOLEBEARING", 0, 3},  // " 1 1 1000.0 2000.0"
    };
    for (const Field& f : fields) {
        const std::string base = dir + "/plate";
        Write_File(base + ".inp", With_Field(model, f.keyword, f.record, f.field, "abc"));
        const BOUNDED_RUN abc = Run_Bounded(dir, base);
        ASSERT_EQ(abc.code, 0) << f.what << ": " << abc.output;
        ASSERT_FALSE(abc.output.empty()) << f.what;
        for (const char* bad : KEINE_ZAHLEN) {
            SCOPED_TRACE(std::string(f.what) + ": " + bad);
            std::filesystem::remove(base + ".fem");
            Write_File(base + ".inp", With_Field(model, f.keyword, f.record, f.field, bad));
            const BOUNDED_RUN run = Run_Bounded(dir, base);
            EXPECT_EQ(run.code, 0) << run.output;
            EXPECT_LT(run.seconds, 20.0);
            EXPECT_EQ(run.output, abc.output);
            EXPECT_FALSE(Exists(base + ".fem"));
        }
    }
}

// Defence behind the reader: a force that is no number is not dropped as a
// zero force would be, but refused.
TEST(PlavexNonFinite, HoleBearingRefusesAForceThatIsNoNumber)
{
    FEM_NODE nodes[4];
    FEM_SCREWHOLE hole;
    const double ring[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int k = 0; k < 4; ++k) {
        nodes[k].id = k + 1;
        nodes[k].x = ring[k][0];
        nodes[k].y = ring[k][1];
        FEM_HOLE_NODE e;
        e.node = &nodes[k];
        e.nx = ring[k][0];
        e.ny = ring[k][1];
        e.weight_length = std::sqrt(2.0) * 2.0;
        hole.ring.push_back(e);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double fx, fy;
    };
    const Case cases[] = {{nan, 0.0}, {-nan, 1.0}, {1.0, nan}, {inf, 0.0}, {0.0, -inf}};
    for (const Case& c : cases) {
        FEM_HOLEBEARING r;
        r.hole = &hole;
        r.fx = c.fx;
        r.fy = c.fy;
        EXPECT_EQ(Distribute_Hole_Bearing(&r), -1) << c.fx << " " << c.fy;
        EXPECT_TRUE(r.forces.empty());
    }
}
