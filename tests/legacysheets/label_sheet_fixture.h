#ifndef KARN07_TESTS_LEGACYSHEETS_LABEL_SHEET_FIXTURE_H
#define KARN07_TESTS_LEGACYSHEETS_LABEL_SHEET_FIXTURE_H

// A sheet on a property sheet at the screen's origin with fresh label,
// world-drawing and field state: the fixture of the label, world and field
// tests.

#include "legacysheets/sheet.h"
#include "legacysheets/sheetfields.h"
#include "legacysheets/sheettext.h"
#include "legacysheets/sheetworld.h"
#include "platform/propsheet.h"
#include "platform/screen.h"
#include "tests/legacysheets/qt_application.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

class LabelSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Need_Application();
    }
    void SetUp() override
    {
        Screen_Reset();
        PS_Reset();
        Sheet_Reset_All();
        Reset_Sheet_Text();
        Reset_Sheet_World();
        Reset_Input_Fields();
        ps = Define_Prop_Sheet(0, 0, 900, 700, 1, 1, "Test", 10, 0);
        sheet = Sheet_Create(0, 0, 600, 400, 0, 0);
    }
    void TearDown() override
    {
        Reset_Input_Fields();
        Reset_Sheet_World();
        Reset_Sheet_Text();
        Sheet_Reset_All();
        PS_Reset();
        Screen_Reset();
    }
    // The items of a kind on the sheet, in order, and the first text item
    // with the text (null when none).
    std::vector<const SHEET_ITEM*> Items(int kind) const
    {
        std::vector<const SHEET_ITEM*> out;
        for (const SHEET_ITEM* i = Sheet_Slot(sheet)->first; i; i = i->next)
            if (i->kind == kind)
                out.push_back(i);
        return out;
    }
    const SHEET_ITEM* Text(const char* text) const
    {
        for (const SHEET_ITEM* i : Items(SHEET_ITEM_TEXT))
            if (i->text && std::strcmp(i->text, text) == 0)
                return i;
        return nullptr;
    }
    // The sheet emptied for the next build of a page.
    void Rebuild()
    {
        Sheet_Clear(sheet);
        Sheet_Text_Begin(sheet);
    }
    int ps = 0;
    int sheet = -1;
};

#endif
