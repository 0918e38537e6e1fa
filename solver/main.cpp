#include "solver/femarena.h"
#include "solver/plavex.h"

int main(int argc, char** argv)
{
    // The example plate's mesh and model take some ten megabytes of the C
    // library's heap; 64 MB leave room for plates four times as fine.
    Fem_Heap_In_Huge_Pages(size_t(64) << 20);
    return Plavex_Main(argc, argv);
}
