// The analysis on the true outline of the walls.

#include "steel/dwqb.h"

int _Outline_Analysis()
{
    Section_Message("_Init_Result_Buffer: Umrissberechnung nicht verfuegbar\n");
    return DWQB_NO_OUTLINE;
}

int _Fill_Outline_Stress_Tables()
{
    return DWQB_NO_OUTLINE;
}
