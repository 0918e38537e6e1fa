#include "solver/progress.h"

#include "platform/pixel.h"
#include "platform/screen.h"
#include "solver/femmemory.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

bool Recorded(const std::string& line)
{
    const auto& r = Px_Recorded();
    return std::find(r.begin(), r.end(), line) != r.end();
}

}  // namespace

TEST(Progress, BarLengths)
{
    Progress_Reset();
    struct Case {
        double fraction;
        int length;
    };
    // Width 380: 0.999 * 380 = 379.62 -> 379; 1.5 is limited to 380;
    // 0.5 -> 190; a negative fraction gives 0.
    const Case cases[] = {{0.5, 190}, {0.999, 379}, {1.5, 380}, {0.25, 95}, {-0.2, 0}};
    const int slot = Progress_Bar_Create(103, 23, 380, 0);
    ASSERT_GE(slot, 0);
    for (const Case& c : cases) {
        Progress_Bar_Set(slot, c.fraction);
        EXPECT_EQ(Progress_Bar_Length(slot), c.length) << c.fraction;
    }
    // Six slots at most.
    for (int i = 1; i < PROGRESS_BAR_SLOTS; ++i)
        EXPECT_GE(Progress_Bar_Create(0, 0, 10, 0), 0);
    EXPECT_EQ(Progress_Bar_Create(0, 0, 10, 0), -1);
    Progress_Bar_Remove(slot);
    EXPECT_EQ(Progress_Bar_Create(0, 0, 10, 0), slot);
}

TEST(Progress, GrowingBarDrawsItsRows)
{
    Progress_Reset();
    Px_Record_Clear();
    const int slot = Progress_Bar_Create(103, 89, 380, 0);
    Px_Record_Clear();
    Progress_Bar_Set(slot, 0.1);   // 38 pixels: from x 103 to 141
    EXPECT_TRUE(Recorded("pxLine 103 89 141 89 #2060C0"));     // row y: (32, 96, 192)
    EXPECT_TRUE(Recorded("pxLine 103 92 141 92 #A6CAF0"));     // middle row y + 3
    EXPECT_TRUE(Recorded("pxLine 103 96 141 96 #204080"));     // bottom row y + 7
    EXPECT_TRUE(Recorded("pxLine 141 89 141 96 #000000"));     // black end line
    Px_Record_Clear();
    Progress_Bar_Set(slot, 0.05);  // shrinks to 19: empty colour from 122 to 141
    EXPECT_TRUE(Recorded("pxRect 122 89 141 96 #EBF5E1"));
}

TEST(Progress, MemoryScaleMovesOn)
{
    // 6 MB accounted: past the first end (5 MB) the scale moves to 10 MB,
    // labelled 0 2 4 6 8 10, and the bar shows 60 % of 348 = 208.8 -> 208.
    Progress_Reset();
    Fem_Memory_Init();
    Draw_Memory_Bar();
    void* block = Fem_Alloc(6LL << 20);
    Px_Record_Clear();
    Memory_Bar_Update();
    EXPECT_EQ(Memory_Bar_Scale_MB(), 10);
    EXPECT_EQ(Memory_Bar_Length(), 208);
    for (const char* label : {"\"0\"", "\"2\"", "\"4\"", "\"6\"", "\"8\"", "\"10\""}) {
        bool found = false;
        for (const auto& line : Px_Recorded())
            if (line.find("pxText") == 0 && line.find(label) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << label;
    }
    Fem_Free(block, 6LL << 20);
}

TEST(Progress, CountersAndWindow)
{
    Progress_Reset();
    Px_Record_Clear();
    Show_Counter(1, 2);
    Show_Counter(1, 1);
    Show_Counter(3, 12);
    Show_Counter(8, 17);
    Show_Counter(42, 1);   // other kinds draw nothing
    EXPECT_TRUE(Recorded("pxText 111 56 \"Scheibe\" font 3 #000000"));
    EXPECT_TRUE(Recorded("pxText 111 56 \"Platte\" font 3 #000000"));
    EXPECT_TRUE(Recorded("pxText 221 70 \"Lastf\x84lle\" font 3 #000000"));
    // "12" right-aligned to 213 with the headless font width 7: x = 199.
    EXPECT_TRUE(Recorded("pxText 199 70 \"12\" font 3 #000000"));
    EXPECT_TRUE(Recorded("pxText 101 149 \"Bandbreite: 17 Knoten\" font 6 #000000"));
    // The font is restored after every counter.
    EXPECT_EQ(Px_Current_Font(), 0);

    Px_Record_Clear();
    Draw_Progress_Window();
    EXPECT_TRUE(Recorded("pxClear #E6E6E6"));
    EXPECT_TRUE(Recorded("pxText 22 31 \"Netzgener.\" font 3 #969696"));
    EXPECT_TRUE(Recorded("pxText 23 31 \"Netzgener.\" font 3 #000000"));
    EXPECT_TRUE(Recorded("pxLine 22 132 483 132 #000000"));
}

TEST(Progress, NoWindowMeansNoWaiting)
{
    // Without a window the 400 ms pacing is skipped: three phases with full
    // bars and the run-down of phase 4 take far less than their 1.2 s + 0.9 s.
    Progress_Reset();
    ASSERT_EQ(Px_Window_Visible(), 0);
    const auto start = std::chrono::steady_clock::now();
    for (int phase = 1; phase <= 3; ++phase) {
        Progress_Phase(phase);
        Progress_Set(0.5);
        Progress_Set(1.0);
    }
    Progress_Phase(PHASE_FINISHED);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(ms.count(), 300);
}

TEST(Progress, BarsAreShownAtMostEveryTwentyMillisecondsAndAtTheEndOfAPhase)
{
    // A bar set pixel by pixel draws every pixel, but the window is shown
    // again (pxFlsh, a repaint) at most once per 20 ms of the run, and the
    // full bar is shown when the next phase begins: after its last line
    // comes a flush.
    Progress_Reset();
    Px_Record_Clear();
    Progress_Phase(PHASE_SYSTEM);
    const auto start = std::chrono::steady_clock::now();
    for (int k = 1; k <= 380; ++k)
        Progress_Set(k / 380.0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto& r = Px_Recorded();
    const long long flushes = std::count(r.begin(), r.end(), std::string("pxFlsh"));
    // Every pixel drew its black end line at x + length.
    EXPECT_TRUE(Recorded("pxLine 104 89 104 96 #000000"));   // 103 + 1
    EXPECT_TRUE(Recorded("pxLine 483 89 483 96 #000000"));   // 103 + 380
    // One flush as the phase is drawn, one at most per 20 ms begun after it.
    EXPECT_LE(flushes, 2 + static_cast<long long>(ms / 20.0)) << ms << " ms";
    Progress_Phase(PHASE_RESULTS);
    const auto last_line = std::find(r.begin(), r.end(), std::string("pxLine 483 89 483 96 #000000"));
    ASSERT_NE(last_line, r.end());
    EXPECT_NE(std::find(last_line, r.end(), std::string("pxFlsh")), r.end());
}

// With the fonts we ship, every text of the window ends inside its box: the
// phase labels before the bar frames at x 102, each counter label before the
// next divider (285, 371) or the frame's end (483), and a six-digit count of
// nodes or elements after the divider at 371. A picture of the window goes
// to KARN07_SHOT_DIR when it is set.
TEST(Progress, TextsEndInsideTheirBoxes)
{
    int argc = 1;
    char name[] = "progress";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Progress_Reset();
    Screen_Reset();
    Init_Grafik_Mode();
    Pop_RFont(3);
    struct Case {
        const char* text;
        int left;    // where the text starts
        int limit;   // the first pixel it may not reach
    };
    const Case cases[] = {
        {"Netzgener.", 23, 102}, {"System", 23, 102},  {"Gls.-System", 23, 102}, {"Ergebnisse", 23, 102},
        {"Speicher", 23, 102},   {"Scheibe", 111, 185}, {"Positionen", 221, 285}, {"Lastf\x84lle", 221, 285},
        {"Linien", 327, 371},    {"Punkte", 327, 371},  {"Knoten", 426, 483},     {"Elemente", 426, 483},
    };
    for (const Case& c : cases)
        EXPECT_LT(c.left + Text_Width(c.text), c.limit) << c.text;
    // Counts stand right-aligned to 418, after the divider at 371.
    EXPECT_GT(418 - Text_Width("234567"), 371);
    Push_RFont();

    Draw_Progress_Window();
    Progress_Phase(PHASE_MESH);
    const int counts[][2] = {{1, 2}, {2, 12}, {3, 3}, {4, 123}, {5, 456}, {6, 123456}, {7, 234567}};
    for (const auto& k : counts)
        Show_Counter(k[0], k[1]);
    Progress_Phase(PHASE_SYSTEM);
    Show_Counter(8, 1234);
    Show_Counter(9, 2);
    Progress_Phase(PHASE_RESULTS);
    if (const char* d = std::getenv("KARN07_SHOT_DIR"))
        Screen_Save_Png((std::string(d) + "/fortschritt.png").c_str());
    Exit_Grafik_Mode();
    Screen_Reset();
}
