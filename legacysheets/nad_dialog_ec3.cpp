// The sheet of the EN 1993 annex parameters: the EN 1993-1-1 and -1-2 rows
// followed by those of EN 1993-1-8, -1-5, -1-9 and -6.

#include "legacysheets/nad_dialog.h"

#include "legacysheets/sheet.h"

void Draw_EC3_Parameter_Sheet(int sheet, EC3_PARAMETER* set, int editable)
{
    if (!set || !Sheet_Slot(sheet))
        return;
    Sheet_Clear(sheet);
    int y = 20;
    EC3_1_Parameter_Dialog(sheet, &y, &set->ec3_1, editable);
    EC3_8_Parameter_Dialog(sheet, &y, &set->ec3_8, editable);
    Sheet_Layout(sheet);
}

int EC3_1_Dialog_Idle()
{
    return 0;
}

int EC3_8_Dialog_Idle()
{
    return 0;
}
