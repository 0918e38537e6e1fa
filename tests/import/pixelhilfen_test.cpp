// The pixel helpers on the headless screen: what lands in the image and in
// the drawing record.
#include "import/pixelhilfen.h"
#include "platform/screen.h"

#include "golden.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

unsigned Rgb(int x, int y)
{
    return Screen_Pixel(x, y) & 0xFFFFFFu;
}

int Count_Recorded(const std::string& prefix)
{
    const auto& r = Px_Recorded();
    return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const std::string& s) {
        return s.compare(0, prefix.size(), prefix) == 0;
    }));
}

bool Recorded(const std::string& line_start)
{
    return Count_Recorded(line_start) > 0;
}

// A pattern that no helper draws, so that giving the screen back shows.
void Paint_Pattern(int x0, int y0, int x1, int y1)
{
    for (int y = y0; y <= y1; y += 4) {
        pxFgc(0x102030 + y);
        pxLine(x0, y, x1, y);
    }
}

std::vector<unsigned> Grab(int x0, int y0, int x1, int y1)
{
    std::vector<unsigned> v;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            v.push_back(Rgb(x, y));
    return v;
}

class Pixel_Helpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pictures come from the example's program folder.
        ::setenv("EXEC", KARN07_SOURCE_DIR "/examples/knoten1/EXEC", 1);
        Screen_Reset();
        Pixel_Helpers_Reset();
    }
    void TearDown() override
    {
        Pixel_Helpers_Reset();
        Screen_Reset();
    }
};

// ---------------------------------------------------------------------------
// Busy animation.

TEST_F(Pixel_Helpers, BusyAnimationAtScreenCentreAdvancesAndGivesTheScreenBack)
{
    Paint_Pattern(400, 300, 620, 460);
    const auto before = Grab(400, 300, 620, 460);
    ASSERT_EQ(Start_Sandclock_Thread(-1, -1), 1);
    // 1024 / 2 - 41 = 471, 768 / 2 - 41 = 343.
    int x = 0, y = 0;
    Sandclock_Thread_Position(&x, &y);
    EXPECT_EQ(x, 471);
    EXPECT_EQ(y, 343);
    EXPECT_EQ(Sandclock_Thread_Running(), 1);
    EXPECT_EQ(Sandclock_Thread_Frame_Offset(), 1);
    EXPECT_TRUE(Recorded("pxDrawPartialTransparentDIB \"Anima2.bmp\" 1 1 85 85 471 343 554 426"));
    EXPECT_NE(Grab(400, 300, 620, 460), before);
    // A second start while it runs changes nothing.
    EXPECT_EQ(Start_Sandclock_Thread(10, 10), 0);
    Sandclock_Thread_Position(&x, &y);
    EXPECT_EQ(x, 471);

    // Frames 1, 86, ..., 936, then 1 again.
    std::vector<int> offsets;
    for (int i = 0; i < 12; ++i) {
        Sandclock_Thread_Step();
        offsets.push_back(Sandclock_Thread_Frame_Offset());
    }
    EXPECT_EQ(offsets[0], 86);
    EXPECT_EQ(offsets[10], 936);
    EXPECT_EQ(offsets[11], 1);
    // Every frame is drawn on the screen as it was before: one saved copy.
    EXPECT_EQ(Saved_Screen_Rectangles(), 1);

    Stop_Sandclock_Thread();
    EXPECT_EQ(Sandclock_Thread_Running(), 0);
    EXPECT_EQ(Saved_Screen_Rectangles(), 0);
    EXPECT_EQ(Grab(400, 300, 620, 460), before);
    // Stopping again does nothing.
    Px_Record_Clear();
    Stop_Sandclock_Thread();
    EXPECT_TRUE(Px_Recorded().empty());
}

TEST_F(Pixel_Helpers, BusyAnimationRunsOnTheEventLoopAndDrawsNothingAfterStop)
{
    ASSERT_EQ(Start_Sandclock_Thread(20, 30), 1);
    // Frames come every 100 ms from the event loop; a loaded machine may run
    // the loop late, so wait for three frames instead of a fixed 350 ms.
    QTRY_VERIFY_WITH_TIMEOUT(Count_Recorded("pxDrawPartialTransparentDIB \"Anima2.bmp\"") >= 3, 30000);
    Stop_Sandclock_Thread();
    Px_Record_Clear();
    QTest::qWait(250);
    EXPECT_EQ(Count_Recorded("pxDrawPartialTransparentDIB"), 0);
}

TEST_F(Pixel_Helpers, BusyAnimationIsNotStartedFromAnotherThread)
{
    int result = -1;
    std::thread t([&] { result = Start_Sandclock_Thread(20, 30); });
    t.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Sandclock_Thread_Running(), 0);
    EXPECT_TRUE(Px_Recorded().empty());
}

// ---------------------------------------------------------------------------
// Sand clock and deadline.

TEST_F(Pixel_Helpers, SandClockDrawsWhenTheDeadlinePassedAndGoesRoundTwelveFrames)
{
    Sandclock_Timer_Start(100, 200, 0x00FF00);
    Sandclock_Timer_Tick();
    EXPECT_TRUE(Recorded("pxDrawPartialTransparentDIB \"animsandclock.bmp\" 0 0 32 62 100 200 131 261"));
    EXPECT_EQ(Sandclock_Timer_Frame(), 1);
    // The grey of the picture is transparent: the background shows at the
    // picture's corner, outside the glass.
    EXPECT_EQ(Rgb(100, 200), 0x00FF00u);
    // The tick set the deadline 0.05 s ahead: a tick at once draws nothing.
    Px_Record_Clear();
    Sandclock_Timer_Tick();
    EXPECT_EQ(Count_Recorded("pxDrawPartialTransparentDIB"), 0);
    EXPECT_EQ(Deadline_Reached(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(Deadline_Reached(), 1);
    Sandclock_Timer_Tick();
    EXPECT_TRUE(Recorded("pxDrawPartialTransparentDIB \"animsandclock.bmp\" 31 0 63 62"));

    for (int i = 2; i < 12; ++i) {
        Deadline_Set(-1);
        Sandclock_Timer_Tick();
    }
    EXPECT_TRUE(Recorded("pxDrawPartialTransparentDIB \"animsandclock.bmp\" 341 0 373 62"));   // 31 * 11
    EXPECT_EQ(Sandclock_Timer_Frame(), 0);
}

TEST_F(Pixel_Helpers, DeadlineIsSharedWithTheSandClock)
{
    Deadline_Set(2);
    EXPECT_EQ(Deadline_Reached(), 0);
    Deadline_Set(0);
    EXPECT_EQ(Deadline_Reached(), 1);
    // A drawing tick replaces a long deadline by now + 0.05.
    Sandclock_Timer_Start(0, 0, 0);
    Sandclock_Timer_Tick();
    Deadline_Set(100);
    EXPECT_EQ(Deadline_Reached(), 0);
    Sandclock_Timer_Start(0, 0, 0);   // the start sets the deadline to now
    EXPECT_EQ(Deadline_Reached(), 1);
    Sandclock_Timer_Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(Deadline_Reached(), 1);
}

// ---------------------------------------------------------------------------
// Progress bars.

TEST_F(Pixel_Helpers, SixProgressBarsAndNoSeventh)
{
    for (int i = 0; i < PROGRESS_BARS; ++i)
        EXPECT_EQ(Progress_Bar_Open(10, 20 + 30 * i, 50, 0), i);
    EXPECT_EQ(Progress_Bar_Open(10, 300, 50, 0), -1);
    Progress_Bar_Close(3);
    EXPECT_EQ(Progress_Bar_Fill(3), -1);
    EXPECT_EQ(Progress_Bar_Open(10, 300, 50, 0), 3);
    // Slots outside 0 ... 5 or free are left alone.
    Progress_Bar_Set(6, 0.5);
    Progress_Bar_Set(-1, 0.5);
    Progress_Bar_Close(7);
    EXPECT_EQ(Progress_Bar_Fill(6), -1);
}

TEST_F(Pixel_Helpers, ProgressBarFillsShrinksAndLimitsItsFill)
{
    const int s = Progress_Bar_Open(100, 100, 100, 0);
    ASSERT_EQ(s, 0);
    // The empty bar: background inside, black edge above and left, light
    // edge below and right.
    EXPECT_EQ(Rgb(150, 103), 0xEBF5E1u);   // (235, 245, 225)
    EXPECT_EQ(Rgb(150, 99), 0x000000u);
    EXPECT_EQ(Rgb(99, 103), 0x000000u);
    EXPECT_EQ(Rgb(150, 108), 0xFFFBF0u);   // (255, 251, 240)
    EXPECT_EQ(Rgb(201, 103), 0xFFFBF0u);

    Progress_Bar_Set(s, 0.5);   // 0.5 * 100 = 50 pixels
    EXPECT_EQ(Progress_Bar_Fill(s), 50);
    struct {
        int row;
        unsigned colour;
    } const rows[] = {{0, 0x2060C0u}, {1, 0x007FCFu}, {2, 0x71AFE5u}, {3, 0xA6CAF0u},
                      {4, 0x71AFE5u}, {5, 0x007FCFu}, {6, 0x2060C0u}, {7, 0x204080u}};
    for (const auto& r : rows)
        EXPECT_EQ(Rgb(120, 100 + r.row), r.colour) << "row " << r.row;
    EXPECT_EQ(Rgb(150, 103), 0x000000u);   // end mark at x + 50
    EXPECT_EQ(Rgb(151, 103), 0xEBF5E1u);

    Progress_Bar_Set(s, 0.25);   // shrinks to 25: background from 125 to 150
    EXPECT_EQ(Progress_Bar_Fill(s), 25);
    EXPECT_EQ(Rgb(140, 103), 0xEBF5E1u);
    EXPECT_EQ(Rgb(150, 103), 0xEBF5E1u);
    EXPECT_EQ(Rgb(125, 103), 0x000000u);
    EXPECT_EQ(Rgb(120, 103), 0xA6CAF0u);

    struct {
        double fraction;
        int fill;
    } const cases[] = {{1.5, 100}, {-0.2, 0}, {0.999, 99}, {1.0, 100}, {0.0149, 1}, {std::nan(""), 0}};
    for (const auto& c : cases) {
        Progress_Bar_Set(s, c.fraction);
        EXPECT_EQ(Progress_Bar_Fill(s), c.fill) << c.fraction;
    }
    Progress_Bar_Set(s, 1.5);
    EXPECT_EQ(Rgb(200, 103), 0x000000u);   // end mark on the last pixel
    EXPECT_EQ(Rgb(199, 103), 0xA6CAF0u);

    // The same fill twice draws once.
    Px_Record_Clear();
    Progress_Bar_Set(s, 1.0);
    EXPECT_TRUE(Px_Recorded().empty());

    // Closing an unframed bar fills it and its edges with the face colour.
    Progress_Bar_Close(s);
    for (int x : {99, 150, 201})
        EXPECT_EQ(Rgb(x, 103), static_cast<unsigned>(GetNUVColor(-1))) << x;
    EXPECT_EQ(Rgb(150, 108), static_cast<unsigned>(GetNUVColor(-1)));
}

TEST_F(Pixel_Helpers, FramedProgressBarsGiveBackTheirOwnScreen)
{
    Paint_Pattern(0, 0, 600, 300);
    const auto first_area = Grab(40, 40, 180, 80);      // bar at (50, 50), width 100: 40 ... 170, 40 ... 78
    const auto second_area = Grab(240, 190, 380, 230);  // bar at (250, 200)
    const int a = Progress_Bar_Open(50, 50, 100, 1);
    const int b = Progress_Bar_Open(250, 200, 100, 1);
    Screen_Area_Cover(400, 20, 500, 60);
    EXPECT_EQ(Rgb(45, 70), static_cast<unsigned>(GetNUVColor(-1)));   // inside the frame, outside the box
    EXPECT_EQ(Rgb(450, 40), static_cast<unsigned>(GetNUVColor(-1)));
    Progress_Bar_Set(a, 0.7);
    Progress_Bar_Set(b, 0.3);
    // Closed in the order of opening, each gives back its own rectangle,
    // although a covered area was made after them.
    Progress_Bar_Close(a);
    EXPECT_EQ(Grab(40, 40, 180, 80), first_area);
    Progress_Bar_Close(b);
    EXPECT_EQ(Grab(240, 190, 380, 230), second_area);
    EXPECT_EQ(Rgb(450, 40), static_cast<unsigned>(GetNUVColor(-1)));
    Screen_Area_Restore();
    EXPECT_EQ(Saved_Screen_Rectangles(), 0);
    EXPECT_NE(Rgb(450, 40), static_cast<unsigned>(GetNUVColor(-1)));
    // Giving back twice changes nothing.
    Px_Record_Clear();
    Screen_Area_Restore();
    EXPECT_TRUE(Px_Recorded().empty());
}

TEST_F(Pixel_Helpers, ProgressBarWaitsItsDelayAfterAVisibleUpdate)
{
    const int s = Progress_Bar_Open(10, 10, 100, 0);
    Progress_Bar_Set_Delay(s, 0.08);
    auto t0 = std::chrono::steady_clock::now();
    Progress_Bar_Set(s, 0.5);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(80));
    // No visible change, no wait.
    t0 = std::chrono::steady_clock::now();
    Progress_Bar_Set(s, 0.5);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(40));
}

// ---------------------------------------------------------------------------
// Zoom animation.

TEST_F(Pixel_Helpers, ZoomSetupWithNegativeStepsTakesTheDefaults)
{
    int steps = 0, delay = 0;
    EXPECT_EQ(Zoom_Animation_Setup(4, 30), 4);
    Zoom_Animation_Settings(&steps, &delay);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(delay, 30);
    EXPECT_EQ(Zoom_Animation_Setup(-1, 99), 10);
    Zoom_Animation_Settings(&steps, &delay);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(delay, 15);
}

TEST_F(Pixel_Helpers, ZoomDrawsEveryRectangleTwiceInExclusiveOrAndNeverTheTarget)
{
    Paint_Pattern(0, 0, 500, 500);
    const auto before = Grab(0, 0, 420, 420);
    pxFgc(0x123456);
    Zoom_Animation_Setup(3, 0);
    Px_Record_Clear();
    Zoom_Animation(100, 100, 200, 200, 0, 0, 400, 400);
    // Four rectangles, k = 0 ... 3, corners S + k (T - S) / 4:
    // k = 1: 100 - 25 = 75, 200 + 50 = 250; k = 3: 100 - 75 = 25, 200 + 150 = 350.
    EXPECT_EQ(Count_Recorded("pxLine"), 4 * 4 * 2);
    EXPECT_EQ(Count_Recorded("pxLine 100 100 200 100"), 2);
    EXPECT_EQ(Count_Recorded("pxLine 75 75 250 75"), 2);
    EXPECT_EQ(Count_Recorded("pxLine 350 25 350 350"), 2);
    EXPECT_EQ(Count_Recorded("pxLine 0 0 400 0"), 0);
    // Everything drawn was removed again, colour and operation are back.
    EXPECT_EQ(Grab(0, 0, 420, 420), before);
    EXPECT_EQ(pxQFgc(), 0x123456);
    EXPECT_EQ(pxQBop(), 0);
}

// ---------------------------------------------------------------------------
// Pick test.

TEST_F(Pixel_Helpers, PointNearSegment)
{
    struct {
        int x0, y0, x1, y1, px, py, tolerance, near;
    } const cases[] = {
        {100, 100, 200, 100, 205, 100, 3, 0},   // on the line, 5 beyond the end
        {100, 100, 200, 100, 203, 100, 3, 1},   // 3 beyond: still inside the box, distance 0
        {100, 100, 200, 100, 150, 102, 3, 1},   // 2 above the middle
        {100, 100, 200, 100, 150, 104, 3, 0},   // 4 above
        {100, 100, 200, 100, 150, 104, 4, 1},   // ... with the tolerance 4
        {100, 100, 100, 100, 100, 100, 3, 0},   // a segment of length 0
        // Diagonal: distance |100 * 53 - 100 * 50| / sqrt(2) / 100 = 300 / 141.42 = 2.12.
        {0, 0, 100, 100, 50, 53, 3, 1},
        // 500 / 141.42 = 3.54.
        {0, 0, 100, 100, 50, 55, 3, 0},
        // Beyond both ends of a vertical segment.
        {10, 10, 10, 50, 10, 54, 3, 0},
        {10, 50, 10, 10, 11, 30, 3, 1},
    };
    for (const auto& c : cases) {
        Set_Pick_Tolerance(c.tolerance);
        EXPECT_EQ(Get_Pick_Tolerance(), c.tolerance);
        EXPECT_EQ(Point_Near_Segment(c.x0, c.y0, c.x1, c.y1, c.px, c.py), c.near)
            << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1 << " point " << c.px << "," << c.py;
    }
}

} // namespace

namespace {

// The helpers together on one screen, against its golden picture;
// KARN07_IMPORT_BILD=<folder> keeps the whole screen as a picture to look at.
TEST_F(Pixel_Helpers, PictureOfBarsSandClockAndBusyAnimation)
{
    pxFgc(GetNUVColor(-10));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int framed = Progress_Bar_Open(100, 100, 300, 1);
    const int plain = Progress_Bar_Open(100, 200, 300, 0);
    Progress_Bar_Set(framed, 0.6);
    Progress_Bar_Set(plain, 0.25);
    Sandclock_Timer_Start(500, 80, GetNUVColor(-10));
    for (int i = 0; i < 5; ++i) {
        Deadline_Set(-1);
        Sandclock_Timer_Tick();
    }
    ASSERT_EQ(Start_Sandclock_Thread(600, 80), 1);
    Sandclock_Thread_Step();
    // 0.6 * 300 = 180: filled up to x = 280 with the end mark there.
    EXPECT_EQ(Rgb(200, 103), 0xA6CAF0u);
    EXPECT_EQ(Rgb(280, 103), 0x000000u);
    EXPECT_EQ(Rgb(300, 103), 0xEBF5E1u);
    if (const char* bild = std::getenv("KARN07_IMPORT_BILD")) {
        EXPECT_EQ(Screen_Save_Png((std::string(bild) + "/pixelhilfen.png").c_str()), 1);
    }
    // The framed bar covers (90, 90) - (420, 128), the plain bar's row ends
    // at y 208, the busy frame at (684, 164): nothing but rectangles and
    // pictures, so every pixel counts.
    importtest::Compare_With_Golden(Screen_Image_Copy().copy(80, 70, 620, 150), "progress_bars.png", {});
    Stop_Sandclock_Thread();
    Progress_Bar_Close(plain);
    Progress_Bar_Close(framed);
}

} // namespace
