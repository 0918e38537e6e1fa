#include "legacysheets/install.h"

#include "legacysheets/nadsheets.h"
#include "legacysheets/sheet.h"

#include "annex/nad.h"
#include "materials/vmtypen.h"

void Install_Legacy_Sheets()
{
    VM_Set_Sheet_Calls(Sheet_Add_Bitmap, Sheet_Add_Choice_Field);
    Set_NAD_Warning_Sheet_Call(Show_NAD_Warning_Sheet);
}
