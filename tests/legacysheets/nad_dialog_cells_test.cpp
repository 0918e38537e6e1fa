// The number fields of the EN 1990 and EN 1995 sheets stand in the cells
// of the shipped table pictures (the cells the picture tool lists), and the
// two sheets as the user sees them.

#include "tests/legacysheets/golden_picture.h"
#include "tests/legacysheets/nad_sheet_fixture.h"
#include "tests/legacysheets/nadbilder_fixture.h"

#include "annex/nadparam.h"
// Screen_Resize: a screen as tall as a whole dialog.
#include "platform/screen_internal.h"

#include <cstdio>
#include <map>

namespace {

// Screen columns (or rows) that show the picture columns p1 ... p2 of a
// picture of size s drawn stretched over d pixels from d0: pixel d0 + i
// shows column i * s / d.
std::pair<int, int> Screen_Span(int p1, int p2, int d0, int d, int s)
{
    auto first = [&](int p) { return (p * d + s - 1) / s; };
    return {d0 + first(p1), d0 + first(p2 + 1) - 1};
}

struct PLACED_CELL {
    std::string file;
    std::string name;
};

class NadSheetCells : public NadSheetEnv {
protected:
    std::map<std::string, NADBILDER_PICTURE> pictures;
    void SetUp() override
    {
        NadSheetEnv::SetUp();
        bool ok = false;
        pictures = Nadbilder_Cells(&ok);
        ASSERT_TRUE(ok);
    }
    // The frame of a number field as the sheet draws it: 7 pixels around
    // its text's even width, from 13 above its text line to 5 below.
    static QRect Frame(const SHEET_ITEM* field)
    {
        char text[SHEET_NUMBER_BUFFER];
        std::snprintf(text, sizeof text, field->text, *field->number);
        int w = Sheet_Text_Width(text, field->font);
        w += w & 1;
        return QRect(QPoint(field->x - 7, field->y - 13), QPoint(field->x + w + 7, field->y + 5));
    }
    // A tall screen, property sheet and sheet for a whole dialog.
    void Tall_Sheet(int width, int height)
    {
        Sheet_Reset_All();
        PS_Reset();
        Screen_Resize(width + 40, height + 40);
        ps = Define_Prop_Sheet(0, 0, width + 40, height + 40, 1, 1, "Test", 10, 0);
        sheet = Sheet_Create(SHEET_X, SHEET_Y, SHEET_X + width, SHEET_Y + height, 0, 0);
        Activate_Prop_Sheet(ps);
    }
    void Expect_Golden(const std::string& name)
    {
        Sheet_Redraw(sheet);
        Compare_Golden(Screen_Image_Copy(), name);
    }
    // Every field inside its cell; every cell of the named pictures holds
    // a field. cell_of names a field's cell (empty file: a field without a
    // picture); placed gives the sheet rectangle of a picture cell.
    template <typename CELL_OF, typename PLACED>
    void Expect_Fields_In_Cells(CELL_OF cell_of, PLACED placed, const std::vector<std::string>& files)
    {
        std::map<std::string, int> used;
        for (const SHEET_ITEM* field : Items(SHEET_ITEM_NUMBER)) {
            const PLACED_CELL c = cell_of(field);
            if (c.file.empty())
                continue;
            SCOPED_TRACE(c.file + " " + c.name);
            const auto picture = pictures.find(c.file);
            ASSERT_NE(picture, pictures.end());
            const auto cell = picture->second.cells.find(c.name);
            ASSERT_NE(cell, picture->second.cells.end());
            const QRect on_sheet = placed(c.file, picture->second, cell->second);
            const QRect frame = Frame(field);
            EXPECT_TRUE(on_sheet.contains(frame))
                << "frame " << frame.left() << " " << frame.top() << " " << frame.right() << " " << frame.bottom()
                << " cell " << on_sheet.left() << " " << on_sheet.top() << " " << on_sheet.right() << " "
                << on_sheet.bottom();
            ++used[c.file + " " + c.name];
        }
        for (const std::string& file : files)
            for (const auto& [name, rect] : pictures[file].cells)
                EXPECT_EQ(used[file + " " + name], 1) << file << " " << name;
    }
};

// The index of p in the doubles base[0 ... count - 1], or -1.
int Index_In(const double* p, const double* base, int count)
{
    return p >= base && p < base + count ? static_cast<int>(p - base) : -1;
}

TEST_F(NadSheetCells, LoadFactorFieldsStandInTheirCells)
{
    EC0_PARAMETER p;
    Init_EC0_Parameters(&p);
    EC0_Parameter_Dialog(sheet, &p, 1);
    const char* const bridges[4] = {"NAD_bridge_str_b.bmp", "NAD_bridge_ausser.bmp", "NAD_bridge_erdbeben.bmp",
                                    "NAD_bridge_gebrauch.bmp"};
    const char* const situations[4] = {"persistent", "accidental", "seismic", "sls"};
    auto cell_of = [&](const SHEET_ITEM* field) -> PLACED_CELL {
        const double* f = field->number;
        const double* building[4] = {&p.bld_gamma_persistent[0][0], &p.bld_gamma_accidental[0][0],
                                     &p.bld_gamma_seismic[0][0], &p.bld_gamma_sls[0][0]};
        const double* bridge[4] = {&p.brg_gamma_persistent[0][0], &p.brg_gamma_accidental[0][0],
                                   &p.brg_gamma_seismic[0][0], &p.brg_gamma_sls[0][0]};
        auto pair = [](int i) { return std::to_string(i / 2) + (i % 2 ? ".inf" : ".sup"); };
        for (int t = 0; t < 4; ++t) {
            if (int i = Index_In(f, building[t], 2 * EC0_BLD_ROWS); i >= 0)
                return {"NAD-Kbws.bmp", std::string(situations[t]) + "." + pair(i)};
            if (int i = Index_In(f, bridge[t], 2 * EC0_BRG_ROWS); i >= 0)
                return {bridges[t], std::string(situations[t]) + "." + pair(i)};
        }
        struct PSI {
            const double* base;
            int rows, columns;
            const char *file, *name;
        } psi[] = {{&p.bld_psi[0][0], EC0_BLD_PSI_ROWS, 4, "NAD-Kbws.bmp", "psi"},
                   {&p.road_psi[0][0], EC0_ROAD_ROWS, 3, "NAD_bridge_str_psi.bmp", "road"},
                   {&p.foot_psi[0][0], EC0_FOOT_ROWS, 3, "NAD_bridge_fuss_psi.bmp", "foot"},
                   {&p.rail_psi[0][0], EC0_RAIL_ROWS, 3, "NAD_bridge_bahn_psi.bmp", "rail"},
                   {p.rail_alpha, 3, 1, "NAD_bridge_bahn_psi.bmp", "alpha"}};
        for (const PSI& t : psi)
            if (int i = Index_In(f, t.base, t.rows * t.columns); i >= 0)
                return {t.file, std::string(t.name) + "." + std::to_string(i / t.columns) +
                                    (t.columns > 1 ? "." + std::to_string(i % t.columns) : "")};
        ADD_FAILURE() << "a field outside the tables";
        return {};
    };
    // A picture is stretched over the sheet rectangle the dialog gives it
    // (both corners inclusive).
    auto placed = [&](const std::string& file, const NADBILDER_PICTURE& picture, const QRect& cell) {
        for (const SHEET_ITEM* b : Items(SHEET_ITEM_BITMAP))
            if (std::string(b->text) == "NAD\\" + file) {
                const auto [x1, x2] = Screen_Span(cell.left(), cell.right(), b->x, b->x2 - b->x + 1, picture.width);
                const auto [y1, y2] = Screen_Span(cell.top(), cell.bottom(), b->y, b->y2 - b->y + 1, picture.height);
                return QRect(QPoint(x1, y1), QPoint(x2, y2));
            }
        ADD_FAILURE() << file << " is not on the sheet";
        return QRect();
    };
    Expect_Fields_In_Cells(cell_of, placed,
                           {"NAD-Kbws.bmp", bridges[0], bridges[1], bridges[2], bridges[3], "NAD_bridge_str_psi.bmp",
                            "NAD_bridge_fuss_psi.bmp", "NAD_bridge_bahn_psi.bmp"});
    // The pictures are the sizes the dialog draws them at.
    for (const SHEET_ITEM* b : Items(SHEET_ITEM_BITMAP)) {
        const NADBILDER_PICTURE& picture = pictures[std::string(b->text).substr(4)];
        EXPECT_EQ(picture.width, b->x2 - b->x) << b->text;
        EXPECT_EQ(picture.height, b->y2 - b->y) << b->text;
    }
}

TEST_F(NadSheetCells, TimberFieldsStandInTheirCells)
{
    EC5_PARAMETER p;
    p.na_deutschland = 1;
    EC5_Parameter_Dialog(sheet, &p, 1);
    std::map<const double*, std::string> names = {
        {&p.gamma_m_solid_timber, "gamma_m_solid_timber"}, {&p.gamma_m_glulam, "gamma_m_glulam"},
        {&p.gamma_m_accidental, "gamma_m_accidental"},     {&p.gamma_m_fire, "gamma_m_fire"},
        {&p.k_cr_solid_glulam, "k_cr_solid_glulam"},       {&p.k_cr_other, "k_cr_other"},
        {&p.k_shape_factor, "k_shape_factor"},             {&p.k_shape_max, "k_shape_max"}};
    for (int i = 0; i < EC5_KLED_COUNT; ++i)
        for (int j = 0; j < EC5_NKL_COUNT; ++j)
            names[&p.k_mod[i][j]] = "k_mod." + std::to_string(i) + "." + std::to_string(j);
    for (int j = 0; j < EC5_NKL_COUNT; ++j)
        names[&p.k_def[j]] = "k_def." + std::to_string(j);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            names[&p.w_limits[i][j]] = "w_limits." + std::to_string(i) + "." + std::to_string(j);
    // The clause table of EN 1995-1-1 below the sections and the buckling
    // factor's row have no picture; the material factors stand in the
    // picture and in the clause table.
    int first_clause_row = 0;
    for (const SHEET_ITEM* box : Items(SHEET_ITEM_CHECK_BOX))
        if (box->value == &ec5_dialog_expanded[7])
            first_clause_row = box->y;
    ASSERT_GT(first_clause_row, 0);
    auto cell_of = [&](const SHEET_ITEM* field) -> PLACED_CELL {
        const auto name = names.find(field->number);
        if (field->y > first_clause_row || field->number == &p.ltb_glulam_factor)
            return {};
        EXPECT_NE(name, names.end()) << "a field above the clause table outside the picture";
        return name == names.end() ? PLACED_CELL{} : PLACED_CELL{"EC5TravoNads.bmp", name->second};
    };
    // The strips of the picture: top row and height of strip n.
    const int tops[9] = {0, 142, 244, 310, 418, 540, 700, 832, 940};
    const int heights[9] = {130, 95, 60, 105, 123, 157, 129, 112, 109};
    auto placed = [&](const std::string&, const NADBILDER_PICTURE&, const QRect& cell) {
        for (const SHEET_ITEM* d : Items(SHEET_ITEM_DRAW)) {
            const int n = *static_cast<const int*>(d->user);
            if (cell.top() >= tops[n - 1] && cell.bottom() <= tops[n - 1] + heights[n - 1])
                return cell.translated(d->x, d->y - tops[n - 1]);
        }
        ADD_FAILURE() << "no strip for the cell";
        return QRect();
    };
    Expect_Fields_In_Cells(cell_of, placed, {"EC5TravoNads.bmp"});
    const NADBILDER_PICTURE& picture = pictures["EC5TravoNads.bmp"];
    EXPECT_EQ(picture.width, 376);
    EXPECT_EQ(picture.height, 1049);
}

TEST_F(NadSheetCells, PictureOfTheBuildingLoadFactors)
{
    Program("77", "-1\n 10 0 0 0 0 0 0 0 0 0");
    Tall_Sheet(540, 1560);
    EC0_PARAMETER p;
    Init_EC0_Parameters(&p);
    EC0_Parameter_Dialog(sheet, &p, 1);
    Expect_Golden("nad_ec0_hochbau.png");
}

TEST_F(NadSheetCells, PictureOfTheTimberSheet)
{
    Tall_Sheet(440, 2240);
    EC5_PARAMETER p;
    p.na_deutschland = 1;
    EC5_Parameter_Dialog(sheet, &p, 1);
    int width = 0, height = 0;
    Sheet_Get_Extent(sheet, &width, &height);
    EXPECT_LE(height, 2240);
    Expect_Golden("nad_ec5.png");
}

}  // namespace
