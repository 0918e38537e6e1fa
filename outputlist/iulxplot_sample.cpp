#include "outputlist/iulxplot.h"
#include "outputlist/iulxplot_internal.h"

#include "core/basepath.h"
#include "core/ttool.h"
#include "outputlist/iulxwrt.h"
#include "platform/render/ulxview.h"

#include <cstdio>

using namespace iulxplot;

int Grafic_Fill_Pattern_Page(FILE* file)
{
    List_Write_Paragraph(file, "\xCE" "bAuswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:");
    // 15 cm wide, y running down the page from 26 to 0.
    Grafic_Begin(file, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0, 0.0, nullptr);
    double x = 0.0, y = 0.0;
    for (int i = 0; i < GRAFIC_PATTERN_COUNT; ++i) {
        Grafic_Write_Pen(i);
        Plot_Filled_Rectangle(x, y, x + 2.5, y + 2.0);
        Plot_Line(x, y, x, y + 2.0);
        Plot_Line(x, y + 2.0, x + 2.5, y + 2.0);
        Plot_Line(x + 2.5, y + 2.0, x + 2.5, y);
        Plot_Line(x + 2.5, y, x, y);
        // A small plain field for the number.
        Grafic_Write_Pen(0);
        Plot_Filled_Rectangle(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
        char number[16];
        std::snprintf(number, sizeof number, "%d", i);
        Grafic_Text_Label(x + 1.25, y + 1.0, number);
        // Rows of six samples from the top.
        if (x >= 12.5) {
            y += 2.0;
            x = 0.0;
        } else {
            x += 2.5;
        }
    }
    return List_Printf(file, " -1\n");
}

int Show_Fill_Pattern_Page()
{
    FILE* file = Open_In_Base_Path(".TMP", "w");
    if (!file)
        return 0;
    Grafic_Fill_Pattern_Page(file);
    std::fclose(file);
    char path[GRAFIC_FULL_PATH_CHARS] = "";
    Join_Base_Path(path, ".TMP", GRAFIC_FULL_PATH_CHARS);
    return Quick_ULX_View(Get_Base_Path(), path);
}
