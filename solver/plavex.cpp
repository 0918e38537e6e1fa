#include "solver/plavex.h"

#include "platform/pixel.h"
#include "platform/varnwin.h"
#include "solver/envelope.h"
#include "solver/femdata.h"
#include "solver/femmemory.h"
#include "solver/femrun.h"
#include "solver/mesh/mesh.h"
#include "solver/progress.h"
#include "solver/stdiotable.h"
#include "solver/textio.h"

#include <clocale>
#include <cstdio>
#include <cstring>

// The four environment folders; nothing reads them, the run only requires
// that they are set.
constexpr int FEM_ENV_SIZE = 288;
static char env_exec[FEM_ENV_SIZE];
static char env_dram[FEM_ENV_SIZE];
static char env_temp[FEM_ENV_SIZE];
static char env_data[FEM_ENV_SIZE];

void Init_Env_Io()
{
    Set_Stdio_Table();
    Set_MouseWheel_Activity(1);
}

// PLAVEX_KERNELS names the kernel set of the elimination ("portable",
// "avx2", "avx512") instead of the processor's choice, so that tests and
// benchmarks run every set the processor has in the program itself. A
// name that is not a set, or a set this processor cannot run, is refused
// before anything is computed: a run that quietly took another set would
// not be the comparison it was started for.
static int Check_Kernel_Setting()
{
    const char* text = NUVGetEnv(ENVELOPE_KERNELS_VARIABLE);
    if (!text || !*text)
        return 1;
    const int set = Envelope_Kernels_By_Name(text);
    if (set < 0) {
        // A long value is named by its first 40 characters.
        const bool lang = std::strlen(text) > 40;
        Fem_Console("plavex: %s = \"%.40s%s\" ist ung\x81ltig: erwartet wird portable, avx2 oder avx512. "
                    "Die Berechnung wird nicht ausgef\x81hrt.",
                    ENVELOPE_KERNELS_VARIABLE, text, lang ? "..." : "");
        return 0;
    }
    if (!Envelope_Use_Kernels(set)) {
        Fem_Console("plavex: %s = %s: dieser Prozessor kann die Rechenkerne %s nicht ausf\x81hren. "
                    "Die Berechnung wird nicht ausgef\x81hrt.",
                    ENVELOPE_KERNELS_VARIABLE, text, text);
        return 0;
    }
    return 1;
}

int On_Close()
{
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0x8000;
}

int Plavex_Main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    if (argc <= 1 || !argv || !argv[1])
        return 0;
    const char* base = argv[1];
    const size_t length = std::strlen(base);
    if (length == 0 || length > static_cast<size_t>(FEM_MAX_BASE_NAME)) {
        Fem_Console("plavex: Basisname l\x84nger als %d Zeichen oder leer", FEM_MAX_BASE_NAME);
        return 0;
    }
    // Ended from outside (the calculation's time limit, the end of the
    // program that started it, a user), the run takes its scratch file and
    // its half-written results with it.
    Fem_Install_Termination_Cleanup();
    char model_name[FEM_MODEL_NAME_SIZE];
    std::snprintf(fem_net_name, sizeof fem_net_name, "%s.net", base);
    std::snprintf(model_name, sizeof model_name, "%s.inp", base);
    std::remove(fem_net_name);

    Init_Env_Io();
    const struct {
        const char* name;
        char* copy;
    } folders[] = {{"EXEC", env_exec}, {"DRAM", env_dram}, {"TEMP", env_temp}, {"DATA", env_data}};
    for (const auto& f : folders) {
        const char* value = NUVGetEnv(f.name);
        if (!value) {
            Fem_Console("plavex: Umgebungsvariable %s fehlt", f.name);
            return 0;
        }
        std::snprintf(f.copy, FEM_ENV_SIZE, "%s", value);
    }
    // A budget that is not a byte count is refused before anything is
    // computed, rather than taken silently as the default.
    if (!Fem_Check_Budget_Setting() || !Check_Kernel_Setting())
        return 0;

    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    NUVSetCloseFct(On_Close);
    // The mesh generator opens phase 1 of the window itself.
    Draw_Progress_Window();

    if (!Generate_Mesh(model_name, 0))
        return 0;
    return Run_Fem();
}
