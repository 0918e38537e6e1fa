// profilgen TABLE_FOLDER OUT: writes the profile catalogue from the
// dimension tables of the folder.
#include <cstdio>
#include <string>

#include "profilgen.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: profilgen TABELLENORDNER AUSGABEDATEI\n");
        return 2;
    }
    std::string error;
    const int n = Write_Profile_Catalogue(argv[1], argv[2], &error);
    if (n < 0) {
        std::fprintf(stderr, "profilgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d Profile geschrieben: %s\n", n, argv[2]);
    return 0;
}
