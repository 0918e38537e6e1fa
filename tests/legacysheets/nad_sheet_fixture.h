#ifndef KARN07_TESTS_LEGACYSHEETS_NAD_SHEET_FIXTURE_H
#define KARN07_TESTS_LEGACYSHEETS_NAD_SHEET_FIXTURE_H

// An annex parameter sheet on the offscreen screen: the annex environment of
// the annex tests with the shipped table pictures below DATA/NAD, a property
// sheet at the screen's origin and one legacy sheet on it.

#include "legacysheets/nad_dialog.h"
#include "legacysheets/sheet.h"

#include "platform/propsheet.h"
#include "platform/screen.h"

#include "tests/annex/annex_fixture.h"
#include "tests/legacysheets/qt_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cstring>
#include <string>
#include <vector>

class NadSheetEnv : public AnnexEnv {
protected:
    static void SetUpTestSuite()
    {
        Need_Application();
    }
    void SetUp() override
    {
        AnnexEnv::SetUp();
        for (const fs::directory_entry& e : fs::directory_iterator(Shipped_NAD_Folder()))
            if (e.path().extension() == ".bmp" && !fs::exists(data / "NAD" / e.path().filename()))
                fs::copy_file(e.path(), data / "NAD" / e.path().filename());
        Screen_Reset();
        PS_Reset();
        Sheet_Reset_All();
        Screen_Script_Clear();
        NAD_Dialogs_Reset();
        EC0_Dialog_Reset();
        EC5_Dialog_Reset();
        // Sheet content (x, y) stands at screen (SHEET_X + x, SHEET_Y + y).
        ps = Define_Prop_Sheet(0, 0, 900, 700, 1, 1, "Test", 10, 0);
        sheet = Sheet_Create(SHEET_X, SHEET_Y, SHEET_X + SHEET_W, SHEET_Y + SHEET_H, 0, 0);
        Activate_Prop_Sheet(ps);
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        Sheet_Reset_All();
        PS_Reset();
        Screen_Reset();
        AnnexEnv::TearDown();
    }
    std::vector<SHEET_ITEM*> Items(int kind) const
    {
        std::vector<SHEET_ITEM*> found;
        for (SHEET_ITEM* item = Sheet_Slot(sheet)->first; item; item = item->next)
            if (item->kind == kind)
                found.push_back(item);
        return found;
    }
    SHEET_ITEM* Field_Of(const double* number) const
    {
        for (SHEET_ITEM* item : Items(SHEET_ITEM_NUMBER))
            if (item->number == number)
                return item;
        return nullptr;
    }
    SHEET_ITEM* Text_Item(const char* text) const
    {
        for (SHEET_ITEM* item : Items(SHEET_ITEM_TEXT))
            if (item->text && std::strcmp(item->text, text) == 0)
                return item;
        return nullptr;
    }
    // A click on a field, a new value and Enter.
    void Type_Into(const SHEET_ITEM* field, const char* value)
    {
        Screen_Script_Click(SHEET_X + field->x + 10, SHEET_Y + field->y - 3);
        Screen_Script_Text(value);
        Screen_Script_Key(KEY_ENTER);
        Sheet_Run(sheet);
        Screen_Script_Clear();
    }
    static constexpr int SHEET_X = 20, SHEET_Y = 20;
    static constexpr int SHEET_W = 560, SHEET_H = 660;
    int ps = 0;
    int sheet = -1;
};

#endif
