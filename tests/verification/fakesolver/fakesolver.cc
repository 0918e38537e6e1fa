// Stand-in for the plate solver in the tests: copies a fixture mesh and
// result file into place for the base name it is given, or fails in the
// way FAKESOLVER_MODE asks: "ok", "schlafen" (never ends), "ohne_netz",
// "ohne_ergebnis", "fehlercode" (writes both, exits with 3), "signal" (kills
// itself before it writes anything), "fehlschlag" (writes nothing, exits
// with 0 as plavex does after a failed run), "halb_signal" (writes the mesh
// and a scratch file, then kills itself), "haengt" (writes the mesh, a
// scratch file and half a result file, then never ends: a solver that pages
// a fine mesh), "umgebung" (as plavex: refuses with its line and exit code
// 0 when EXEC, DRAM, TEMP or DATA is not set, else "ok"). The fixtures
// come from FAKESOLVER_NET and
// FAKESOLVER_FEM. FAKESOLVER_MELDUNG, when set, is printed as a line on the
// standard output and again, after "Fehler: ", on the error output, as the
// solver prints its notes and errors.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

static bool kopieren(const char* von, const std::string& nach)
{
    if (!von)
        return false;
    FILE* a = std::fopen(von, "rb");
    if (!a)
        return false;
    FILE* b = std::fopen(nach.c_str(), "wb");
    if (!b) {
        std::fclose(a);
        return false;
    }
    char puffer[4096];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, a)) > 0)
        std::fwrite(puffer, 1, n, b);
    std::fclose(a);
    std::fclose(b);
    return true;
}

int main(int argc, char** argv)
{
    // The solver is called with the base name and "0", nothing else.
    if (argc != 3 || std::strcmp(argv[2], "0") != 0)
        return 0;
    const std::string base = argv[1];
    const char* modus = std::getenv("FAKESOLVER_MODE");
    const std::string m = modus ? modus : "ok";
    if (const char* meldung = std::getenv("FAKESOLVER_MELDUNG")) {
        std::printf("%s\n", meldung);
        std::fflush(stdout);
        std::fprintf(stderr, "Fehler: %s\n", meldung);
    }
    // The model file must have been written before the start.
    FILE* inp = std::fopen((base + ".inp").c_str(), "r");
    if (!inp)
        return 0;
    std::fclose(inp);
    if (m == "umgebung")
        for (const char* name : {"EXEC", "DRAM", "TEMP", "DATA"})
            if (!std::getenv(name)) {
                std::printf("plavex: Umgebungsvariable %s fehlt\n", name);
                return 0;
            }
    if (m == "schlafen") {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        return 0;
    }
    if (m == "signal")
        std::raise(SIGKILL);
    if (m == "fehlschlag")
        return 0;
    if (m != "ohne_netz")
        kopieren(std::getenv("FAKESOLVER_NET"), base + ".net");
    if (m == "halb_signal" || m == "haengt") {
        // The paging's scratch file and, for the hanging one, the result
        // file it was writing.
        if (FILE* f = std::fopen((base + ".ooc").c_str(), "wb")) {
            std::fputs("columns", f);
            std::fclose(f);
        }
        if (m == "haengt") {
            if (FILE* f = std::fopen((base + ".fem.tmp").c_str(), "w")) {
                std::fputs("\nSUMMARY_1\n", f);
                std::fclose(f);
            }
            std::this_thread::sleep_for(std::chrono::seconds(60));
            return 0;
        }
        std::raise(SIGKILL);
    }
    if (m != "ohne_ergebnis")
        kopieren(std::getenv("FAKESOLVER_FEM"), base + ".fem");
    return m == "fehlercode" ? 3 : 1;
}
