#include "steel/qimport.h"

#include <gtest/gtest.h>

#include "testhilfe.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/basepath.h"
#include "platform/messagebox_record.h"

namespace {


void Spit(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A thin-walled L section: legs of 10 cm and 6 cm, walls 1 cm thick, the
// centroid given as the reference point.
const char* L_TEXT =
    "\nOBJECT\n1 1000 1001\n\xAEL-Sonder                \xAF\n"
    "\nVALUES\n.A__ 16\n.EY_ 1.5\n.EZ_ 3.5\n.W1- -12.5\n"
    "\nNODES 3\n1 0 10\n2 0 0\n3 6 0\n"
    "\nLINES 2\n1 1 2 1\n2 2 3 1\n";

// Each test gets an empty list and its own component folder.
class Imported_Sections : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/karn07_qimport_XXXXXX";
        folder_ = mkdtemp(pattern);
        Set_Base_Path((folder_ + "/").c_str());
        Clear_Imported_Sections();
        Release_Imported_Geometry();
        Message_Box_Record_Clear();
    }
    void TearDown() override
    {
        Clear_Imported_Sections();
        Release_Imported_Geometry();
        Set_Base_Path(nullptr);
        for (const char* name : {"1.TZV", "1.TZV.neu", ".TZV", "XPRT.TMP"}) {
            const std::string path = folder_ + "/" + name;
            rmdir(path.c_str());
            std::remove(path.c_str());
        }
        rmdir(folder_.c_str());
    }

    bool Message_Shown(const std::string& line) const
    {
        for (const std::string& r : Message_Box_Recorded())
            if (r.find("message_line") == 0 && r.find(line) != std::string::npos)
                return true;
        return false;
    }

    std::string folder_;
};

Imported_Section* Make(int type, const char* name, const char* text)
{
    Imported_Section* r = New_Imported_Section();
    Set_Imported_Section(r, type, name, text);
    return r;
}

}  // namespace

TEST_F(Imported_Sections, ConversionFileRoundTrip)
{
    Make(IMPORTED_THIN_WALLED, "L-Sonder", L_TEXT);
    Make(IMPORTED_THICK_WALLED, "Vollquerschnitt", "\nOBJECT\n2 0 0\nPOLYS 0\n");
    ASSERT_EQ(Save_Imported_Sections(1), 1);

    const std::string file = Slurp(folder_ + "/1.TZV");
    const std::string expected_head = std::string(QIMPORT_CONVERSION_HEAD) + "\n@SYNC1@\n1 " +
                                      std::to_string(std::strlen(L_TEXT) + 1) +
                                      " \xAEL-Sonder                \xAF" + L_TEXT + "\n\n@SYNC2@\n2 23 " +
                                      "\xAEVollquerschnitt         \xAF";
    EXPECT_EQ(file.substr(0, expected_head.size()), expected_head);

    Clear_Imported_Sections();
    EXPECT_EQ(Load_Imported_Sections(1), 2);
    ASSERT_EQ(Imported_Section_Count(), 2);
    const Imported_Section* first = Imported_Section_At(1);
    EXPECT_EQ(first->type, IMPORTED_THIN_WALLED);
    EXPECT_STREQ(first->name, "L-Sonder                ");
    EXPECT_STREQ(first->text, L_TEXT);
    EXPECT_EQ(first->text_length, static_cast<int>(std::strlen(L_TEXT) + 1));
    EXPECT_STREQ(Imported_Section_At(2)->name, "Vollquerschnitt         ");
    EXPECT_STREQ(Imported_Section_At(2)->text, "\nOBJECT\n2 0 0\nPOLYS 0\n");
}

TEST_F(Imported_Sections, SavingAnEmptyListDeletesTheFile)
{
    Make(IMPORTED_THIN_WALLED, "A", L_TEXT);
    ASSERT_EQ(Save_Imported_Sections(1), 1);
    Clear_Imported_Sections();
    EXPECT_EQ(Save_Imported_Sections(1), 1);
    EXPECT_NE(access((folder_ + "/1.TZV").c_str(), F_OK), 0);
}

TEST_F(Imported_Sections, FailedSaveKeepsTheOldFileAndSaysSo)
{
    Make(IMPORTED_THIN_WALLED, "Alt", L_TEXT);
    ASSERT_EQ(Save_Imported_Sections(1), 1);
    const std::string before = Slurp(folder_ + "/1.TZV");
    // The new file cannot be made beside the old one.
    ASSERT_EQ(mkdir((folder_ + "/1.TZV.neu").c_str(), 0700), 0);
    Make(IMPORTED_THIN_WALLED, "Neu", L_TEXT);
    EXPECT_EQ(Save_Imported_Sections(1), 0);
    EXPECT_EQ(Slurp(folder_ + "/1.TZV"), before);
    // The two o-umlauts are the Windows byte 0xF6.
    EXPECT_TRUE(Message_Shown("Datei er\xF6" "ffnungsfehler:"));
    EXPECT_TRUE(Message_Shown("Querschnitte k\xF6" "nnen nicht"));
    EXPECT_TRUE(Message_Shown("gesichert werden!"));
}

TEST_F(Imported_Sections, BrokenConversionFilesKeepWhatWasRead)
{
    Make(IMPORTED_THIN_WALLED, "Erster", L_TEXT);
    Make(IMPORTED_THIN_WALLED, "Zweiter", L_TEXT);
    ASSERT_EQ(Save_Imported_Sections(1), 1);
    const std::string whole = Slurp(folder_ + "/1.TZV");
    const size_t second = whole.find("@SYNC2@");
    ASSERT_NE(second, std::string::npos);

    struct Case {
        const char* what;
        std::string file;
        int records;
    };
    const Case cases[] = {
        {"cut inside the second text", whole.substr(0, second + 60), 1},
        {"cut inside the second name", whole.substr(0, second + 14), 1},
        {"a text length beyond the file", whole.substr(0, second + 8) + "1 999999999 \xAEZweiter                 \xAFx", 1},
        {"a name that is not 24 wide", whole.substr(0, second + 8) + "1 3 \xAEkurz\xAF" "ab\n", 1},
        {"no head at all", "Unsinn\n", 0},
    };
    for (const Case& c : cases) {
        Spit(folder_ + "/1.TZV", c.file);
        EXPECT_EQ(Load_Imported_Sections(1), c.records) << c.what;
        EXPECT_EQ(Imported_Section_Count(), c.records) << c.what;
        if (c.records > 0) {
            EXPECT_STREQ(Imported_Section_At(1)->text, L_TEXT) << c.what;
        }
    }
    std::remove((folder_ + "/1.TZV").c_str());
    EXPECT_EQ(Load_Imported_Sections(1), 0);
}

TEST_F(Imported_Sections, RecordWithTextLengthOneWritesOnlyItsHead)
{
    Imported_Section* r = Make(IMPORTED_THIN_WALLED, "Leer", "");
    EXPECT_EQ(r->text_length, 1);
    ASSERT_EQ(Save_Imported_Sections(-1), 1);
    EXPECT_EQ(Slurp(folder_ + "/.TZV"),
              std::string(QIMPORT_CONVERSION_HEAD) + "\n@SYNC1@\n1 1 \xAELeer                    \xAF\n");
}

TEST_F(Imported_Sections, ListOperations)
{
    EXPECT_EQ(Imported_Section_At(0), nullptr);
    Imported_Section* a = Make(IMPORTED_THIN_WALLED, "Gleich", L_TEXT);
    Imported_Section* b = Copy_Imported_Section(a);
    Make(IMPORTED_THICK_WALLED, "Anders", "x");
    EXPECT_EQ(Compare_Imported_Sections(a, b), 0);
    EXPECT_EQ(Imported_Section_Index(b), 2);
    EXPECT_EQ(Imported_Section_At(4), nullptr);
    Imported_Section foreign = {};
    EXPECT_EQ(Imported_Section_Index(&foreign), 0);

    Add_Imported_Section_Use(a, 2);
    Add_Imported_Section_Use(b, 3);
    EXPECT_EQ(Merge_Imported_Section(b), a);
    EXPECT_EQ(a->use_count, 5);
    EXPECT_EQ(Imported_Section_Count(), 2);

    Purge_Imported_Sections();  // the unused "Anders" goes
    EXPECT_EQ(Imported_Section_Count(), 1);
    EXPECT_EQ(Imported_Section_At(1), a);

    Select_Imported_Section(a);
    EXPECT_EQ(a->selected, 1);
    Clear_Imported_Selection();
    EXPECT_EQ(a->selected, 0);
    EXPECT_EQ(Imported_Section_Type(nullptr), 0);
    EXPECT_EQ(Imported_Section_Name(nullptr), nullptr);
}

TEST_F(Imported_Sections, QueriesIntoTheText)
{
    Imported_Section* r = Make(IMPORTED_THIN_WALLED, "L", L_TEXT);
    double v = 0;
    EXPECT_EQ(Get_Imported_Section_Value(r, ".A__", &v), 1);
    EXPECT_EQ(v, 16.0);
    EXPECT_EQ(Get_Imported_Section_Value(r, ".I11", &v), 0);
    int n = 0;
    EXPECT_EQ(Find_Imported_Section_Block(r, "NODES", &n), 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(std::strncmp(Next_Imported_Section_Line(), "1 0 10\n", 7), 0);
    EXPECT_EQ(Find_Imported_Section_Block(r, "PICTURE", &n), 0);
}

TEST_F(Imported_Sections, RenameCutsToTheRecordAndToTheTextField)
{
    Imported_Section* r = Make(IMPORTED_THIN_WALLED, "Alt", "\nOBJECT\n1 0 0\n\xAE" "abcdef\xAF\nNODES 0\n");
    const int length = r->text_length;
    EXPECT_EQ(Rename_Imported_Section(r, "Ein sehr langer Querschnittsname"), 1);
    EXPECT_STREQ(r->name, "Ein sehr langer Querschn");
    EXPECT_STREQ(r->text, "\nOBJECT\n1 0 0\n\xAE" "Ein se\xAF\nNODES 0\n");
    EXPECT_EQ(r->text_length, length);
    EXPECT_EQ(Rename_Imported_Section(r, "AB"), 1);
    EXPECT_STREQ(r->text, "\nOBJECT\n1 0 0\n\xAE" "AB    \xAF\nNODES 0\n");

    Imported_Section* without = Make(IMPORTED_THIN_WALLED, "X", "\nNODES 0\n");
    EXPECT_EQ(Rename_Imported_Section(without, "Y"), 0);
    EXPECT_STREQ(without->name, "Y                       ");
    Imported_Section* open_end = Make(IMPORTED_THIN_WALLED, "X", "\nOBJECT\n\xAE" "abc\n\xAF\n");
    EXPECT_EQ(Rename_Imported_Section(open_end, "Y"), 0);
}

TEST_F(Imported_Sections, WallSidesAndCorners)
{
    // One wall from (0, 0) to (2, 0), 0.2 thick: d = (1, 0), n = (0, 1), w = (0, 0.1).
    Imported_Section* r =
        Make(IMPORTED_THIN_WALLED, "W", "\nNODES 2\n1 0 0\n2 2 0\n\nLINES 1\n7 1 2 0.2\n");
    ASSERT_EQ(Load_Thin_Walled_Geometry(r), 1);
    EXPECT_EQ(Wall_Side_Count(r, 0), 4);
    EXPECT_EQ(Wall_Side_Count(r, 1), 0);
    const double h = 1.0 / std::sqrt(2.0);
    struct Case {
        int k;
        double ny, nz, py, pz, dy, dz;
    };
    const Case cases[] = {
        {0, 0, -1, 0, -0.1, -h, -h}, {1, 1, 0, 2, -0.1, h, -h}, {2, 0, 1, 2, 0.1, h, h},
        {3, -1, 0, 0, 0.1, -h, h},   {4, 0, -1, 0, -0.1, -h, -h},
    };
    for (const Case& c : cases) {
        QIMPORT_POINT normal{}, point{}, direction{};
        int flag = 0;
        ASSERT_EQ(Wall_Side_Normal(r, 0, c.k, 0, &normal), 1);
        ASSERT_EQ(Wall_Side_Point(r, 0, c.k, 0, &flag, &point, &direction), 1);
        EXPECT_EQ(flag, 1);
        EXPECT_NEAR(normal.y, c.ny, 1e-12) << c.k;
        EXPECT_NEAR(normal.z, c.nz, 1e-12) << c.k;
        EXPECT_NEAR(point.y, c.py, 1e-12) << c.k;
        EXPECT_NEAR(point.z, c.pz, 1e-12) << c.k;
        EXPECT_NEAR(direction.y, c.dy, 1e-12) << c.k;
        EXPECT_NEAR(direction.z, c.dz, 1e-12) << c.k;
    }
    QIMPORT_POINT p{};
    EXPECT_EQ(Wall_Side_Normal(r, 0, 5, 0, &p), 0);
    EXPECT_EQ(Wall_Side_Normal(r, -1, 0, 0, &p), 0);
    Imported_Section* other = Make(IMPORTED_THIN_WALLED, "O", L_TEXT);
    EXPECT_EQ(Wall_Side_Normal(other, 0, 0, 0, &p), 0);  // not the cached one

    // A line naming an unknown node, or a count beyond the text, gives nothing.
    Imported_Section* bad = Make(IMPORTED_THIN_WALLED, "B", "\nNODES 2\n1 0 0\n2 2 0\n\nLINES 1\n1 1 9 0.2\n");
    EXPECT_EQ(Load_Thin_Walled_Geometry(bad), 0);
    Imported_Section* huge = Make(IMPORTED_THIN_WALLED, "H", "\nNODES 2000000000\n1 0 0\n");
    EXPECT_EQ(Load_Thin_Walled_Geometry(huge), 0);
}

TEST_F(Imported_Sections, PolygonArcsAndBisectors)
{
    // A bulge of 0.5 on a chord of 2 is a half circle: trunc(5 pi) = 15 points.
    Imported_Section* r = Make(IMPORTED_THICK_WALLED, "P",
                               "\nPOLYS 0\n3\n1 0 0 0.5\n2 2 0 0\n3 1 -2 0\n");
    Load_Polygon_Geometry(r);
    ASSERT_EQ(Polygon_Count(), 1);
    EXPECT_EQ(Polygon_Point_Count(r, 0), 3 + 15);
    // The arc bulges to the left of (0,0) -> (2,0), that is upwards: its
    // middle point (the 8th inserted) is the top of the circle about (1, 0).
    QIMPORT_POINT top{};
    ASSERT_EQ(Polygon_Point(r, 0, 8, &top), 1);
    EXPECT_NEAR(top.y, 1.0, 1e-12);
    EXPECT_NEAR(top.z, 1.0, 1e-12);

    // Edge normal of the closing edge (1,-2) -> (0,0): (dz, -dy)/L = (2, 1)/sqrt 5.
    QIMPORT_POINT n{};
    ASSERT_EQ(Polygon_Edge_Normal(r, 0, 17, 0, &n), 1);
    EXPECT_NEAR(n.y, 2.0 / std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(n.z, 1.0 / std::sqrt(5.0), 1e-12);
    EXPECT_EQ(Polygon_Edge_Normal(r, 0, 18, 0, &n), 0);

    // A vertex between two collinear edges: 1 with flag 0.
    Imported_Section* straight = Make(IMPORTED_THICK_WALLED, "S",
                                      "\nPOLYS 0\n4\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 1 1 0\n");
    Load_Polygon_Geometry(straight);
    int turn = 7;
    QIMPORT_POINT point{}, direction{};
    EXPECT_EQ(Polygon_Vertex_Bisector(straight, 0, 1, 0, &turn, &point, &direction), 1);
    EXPECT_EQ(turn, 0);
    EXPECT_EQ(point.y, 1.0);
    // A real corner, and the last index standing for the first vertex.
    EXPECT_EQ(Polygon_Vertex_Bisector(straight, 0, 4, 0, &turn, &point, &direction), 1);
    EXPECT_NE(turn, 0);
    EXPECT_EQ(point.y, 0.0);
    EXPECT_EQ(Polygon_Vertex_Bisector(r, 0, 0, 0, &turn, &point, &direction), 0);  // not cached

    // A tiny right bulge is drawn as a tiny arc to the left.
    Imported_Section* tiny = Make(IMPORTED_THICK_WALLED, "T", "\nPOLYS 0\n2\n1 0 0 -0.000001\n2 2 0 0\n");
    Load_Polygon_Geometry(tiny);
    QIMPORT_POINT mid{};
    ASSERT_EQ(Polygon_Point(tiny, 0, 2, &mid), 1);
    EXPECT_GT(mid.z, 0.0);
    EXPECT_LT(mid.z, 1e-4);
}

// nan, inf and values beyond the range of a double (the cross-section
// program's 3E686) are no numbers of a section: refused as "abc" is, so no
// NaN reaches a wall, a polygon or the arc points.
TEST_F(Imported_Sections, NumbersThatAreNotFiniteAreNoNumbers)
{
    auto all_points_finite = [](const Imported_Section* r) {
        for (int k = 0; k < Polygon_Count(); ++k)
            for (int i = 0; i < Polygon_Point_Count(r, k); ++i) {
                QIMPORT_POINT p{};
                if (Polygon_Point(r, k, i, &p) != 1 || !std::isfinite(p.y) || !std::isfinite(p.z))
                    return false;
            }
        return true;
    };
    for (const char* bad : {"nan", "-nan", "inf", "-inf", "infinity", "1e999", "3E686", "abc"}) {
        SCOPED_TRACE(bad);
        const std::string b = bad;
        Imported_Section* value = Make(IMPORTED_THIN_WALLED, "V", ("\nVALUES\n.A__ " + b + "\n").c_str());
        double v = 7.0;
        EXPECT_EQ(Get_Imported_Section_Value(value, ".A__", &v), 0);
        EXPECT_EQ(v, 7.0);

        Imported_Section* node = Make(IMPORTED_THIN_WALLED, "N",
                                      ("\nNODES 2\n1 0 " + b + "\n2 2 0\n\nLINES 1\n7 1 2 0.2\n").c_str());
        EXPECT_EQ(Load_Thin_Walled_Geometry(node), 0);
        Imported_Section* wall = Make(IMPORTED_THIN_WALLED, "W",
                                      ("\nNODES 2\n1 0 0\n2 2 0\n\nLINES 1\n7 1 2 " + b + "\n").c_str());
        EXPECT_EQ(Load_Thin_Walled_Geometry(wall), 0);

        // A point of a polygon with a bulge, and the reference point.
        Imported_Section* polygon = Make(IMPORTED_THICK_WALLED, "P",
                                         ("\nPOLYS 0\n3\n1 " + b + " 0 1\n2 2 0 0\n3 1 -2 0\n").c_str());
        Load_Polygon_Geometry(polygon);
        EXPECT_TRUE(all_points_finite(polygon));
        Imported_Section* shifted = Make(IMPORTED_THICK_WALLED, "S",
                                         ("\nVALUES\n.EY_" + b + "\n\nPOLYS 0\n2\n1 0 0 1\n2 2 0 0\n").c_str());
        Load_Polygon_Geometry(shifted);
        EXPECT_TRUE(all_points_finite(shifted));
        Release_Imported_Geometry();
    }
    // Finite corners at the end of the double range: the chord between
    // them is infinite and leaves no centre for the arc, which stays a
    // straight edge instead of a NaN count of points.
    Imported_Section* far = Make(IMPORTED_THICK_WALLED, "F", "\nPOLYS 0\n2\n1 1e308 0 1\n2 -1e308 0 0.5\n");
    Load_Polygon_Geometry(far);
    ASSERT_EQ(Polygon_Count(), 1);
    EXPECT_EQ(Polygon_Point_Count(far, 0), 2);
    EXPECT_TRUE(all_points_finite(far));
}

// Finite numbers can still give sizes beyond a double. The geometry then
// hands on no direction that is not finite: walls whose box (the nodes
// widened by the thickest wall, measured from the reference point) is not
// finite give no geometry; polygons keep their points, and their normals
// and bisectors come from halved differences.
TEST_F(Imported_Sections, SizesBeyondADoubleGiveNoDirectionThatIsNotFinite)
{
    struct Case {
        const char* what;
        const char* text;
        int lines;
    };
    const Case cases[] = {
        // Nodes 1.4e165 cm apart: a box of 1e165 by 1e165, finite.
        {"weit entfernt", "\nNODES 2\n1 0 0\n2 1e165 1e165\n\nLINES 1\n1 1 2 0.5\n", 1},
        // A wall 1.7e308 cm thick: the box is 3.4e308 wide.
        {"dick", "\nNODES 2\n1 0 0\n2 2 0\n\nLINES 1\n1 1 2 1.7e308\n", 0},
        // Nodes 2e308 apart.
        {"Enden", "\nNODES 2\n1 -1e308 0\n2 1e308 0\n\nLINES 1\n1 1 2 1\n", 0},
        // 1e308 measured from the reference point -1e308 is 2e308.
        {"Bezugspunkt", "\nVALUES\n.EY_ -1e308\n\nNODES 2\n1 1e308 0\n2 1e308 1\n\nLINES 1\n1 1 2 1\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Imported_Section* r = Make(IMPORTED_THIN_WALLED, c.what, c.text);
        ASSERT_EQ(Load_Thin_Walled_Geometry(r), c.lines);
        for (int k = 0; k <= 4 && c.lines > 0; ++k) {
            QIMPORT_POINT normal{}, point{}, direction{};
            int flag = 0;
            ASSERT_EQ(Wall_Side_Normal(r, 0, k, 0, &normal), 1);
            ASSERT_EQ(Wall_Side_Point(r, 0, k, 0, &flag, &point, &direction), 1);
            for (double v : {normal.y, normal.z, point.y, point.z, direction.y, direction.z})
                EXPECT_TRUE(std::isfinite(v)) << k;
        }
    }

    // Corners at both ends of the range: the edge (1e308, 0) -> (-1e308, 0)
    // points along -y, so its normal (dz, -dy)/L is (0, 1), the way back
    // (0, -1); at the first corner both neighbours lie at -y, the bisector
    // points along +y.
    Imported_Section* far = Make(IMPORTED_THICK_WALLED, "F", "\nPOLYS 0\n2\n1 1e308 0 0\n2 -1e308 0 0\n");
    Load_Polygon_Geometry(far);
    ASSERT_EQ(Polygon_Point_Count(far, 0), 2);
    QIMPORT_POINT n{}, point{}, direction{};
    ASSERT_EQ(Polygon_Edge_Normal(far, 0, 0, 0, &n), 1);
    EXPECT_EQ(n.y, 0.0);
    EXPECT_EQ(n.z, 1.0);
    ASSERT_EQ(Polygon_Edge_Normal(far, 0, 1, 0, &n), 1);
    EXPECT_EQ(n.z, -1.0);
    int turn = 0;
    ASSERT_EQ(Polygon_Vertex_Bisector(far, 0, 0, 0, &turn, &point, &direction), 1);
    EXPECT_EQ(turn, 1);
    EXPECT_EQ(direction.y, 1.0);
    EXPECT_EQ(direction.z, 0.0);

    // A point that is none measured from the reference point ends its
    // polygon, as a number that is not one does.
    Imported_Section* shifted =
        Make(IMPORTED_THICK_WALLED, "S", "\nVALUES\n.EY_ -1e308\n\nPOLYS 0\n2\n1 1e308 0 0\n2 0 0 0\n");
    Load_Polygon_Geometry(shifted);
    ASSERT_EQ(Polygon_Count(), 1);
    EXPECT_EQ(Polygon_Point_Count(shifted, 0), 0);
}

// The geometry is that of the record's text as it stands: a new text is
// read anew.
TEST_F(Imported_Sections, GeometryFollowsTheTextOfItsRecord)
{
    Imported_Section* r = Make(IMPORTED_THIN_WALLED, "W", "\nNODES 2\n1 0 0\n2 2 0\n\nLINES 1\n7 1 2 0.2\n");
    ASSERT_EQ(Load_Thin_Walled_Geometry(r), 1);
    Set_Imported_Section(r, IMPORTED_THIN_WALLED, "L", L_TEXT);
    EXPECT_EQ(Load_Thin_Walled_Geometry(r), 2);

    Imported_Section* p = Make(IMPORTED_THICK_WALLED, "P", "\nPOLYS 0\n3\n1 0 0 0\n2 2 0 0\n3 1 -2 0\n");
    Load_Polygon_Geometry(p);
    ASSERT_EQ(Polygon_Point_Count(p, 0), 3);
    Set_Imported_Section(p, IMPORTED_THICK_WALLED, "P", "\nPOLYS 0\n4\n1 0 0 0\n2 2 0 0\n3 2 2 0\n4 0 2 0\n");
    Load_Polygon_Geometry(p);
    EXPECT_EQ(Polygon_Point_Count(p, 0), 4);
}

TEST_F(Imported_Sections, ThickWalledValueTable)
{
    Imported_Section* r = Make(IMPORTED_THICK_WALLED, "Block", "\nVALUES\n.A__ 12.5\n.W1- -40.25\n");
    FILE* list = std::tmpfile();
    Print_Imported_Section(list, r);
    std::rewind(list);
    std::string text;
    for (int c; (c = std::fgetc(list)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(list);
    EXPECT_NE(text.find("A   =        12.50 cm\xCE/2\xCEr\n"), std::string::npos);
    EXPECT_NE(text.find("W\xC1- =        40.25 cm"), std::string::npos);  // absolute value
    EXPECT_EQ(text.find("I\xCE\\\xC1"), std::string::npos);               // no .I11 in the text

    Imported_Section* bare = Make(IMPORTED_THICK_WALLED, "Nichts", "\nOBJECT\n");
    list = std::tmpfile();
    Print_Imported_Section(list, bare);
    std::rewind(list);
    text.clear();
    for (int c; (c = std::fgetc(list)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(list);
    EXPECT_EQ(text, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Nichts                  \n"
                    " importiert aus dem Programm \xCEH\xCE_7R-ZELO\xCEr,  Typ: dickwandig (ohne Abbildung)\n"
                    " 1 0 -1 -1 0\n Kennwerte\n#END_OF_TEXT\n");
}
