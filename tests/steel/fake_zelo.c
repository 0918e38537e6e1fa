/* Stands in for the environment's cross-section program in the tests: it
   takes the arguments the library passes (mask, exchange file, calling
   program, import flag), says in the exchange file what it received and
   whether an exchange file was there when it started, and writes a
   section. With FAKE_ZELO_SILENT set it writes nothing. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    FILE* in = fopen(argv[2], "rb");
    long input_size = -1;
    if (in) {
        fseek(in, 0, SEEK_END);
        input_size = ftell(in);
        fclose(in);
    }
    if (getenv("FAKE_ZELO_SILENT"))
        return 0;
    FILE* out = fopen(argv[2], "wb");
    if (!out)
        return 3;
    int mask = atoi(argv[1]);
    fprintf(out, "\nOBJECT\n%d 0 1001\n\xAE%-24.24s\xAF\n", mask == 2 ? 2 : 1, "Aus 7R-ZELO");
    fprintf(out, "ARGS %s %s %s\nPATH %s\nINPUT %ld\n", argv[1], argv[3], argv[4], argv[2], input_size);
    fprintf(out, "\nVALUES\n.A__ 16\n\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 1\n");
    fclose(out);
    return 0;
}
