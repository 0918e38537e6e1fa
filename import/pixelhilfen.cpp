#include "import/pixelhilfen.h"

#include "platform/screen.h"
#include "platform/varnwin.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

const char* const BUSY_PICTURE = "Anima2.bmp";
const char* const SANDCLOCK_PICTURE = "animsandclock.bmp";

// ---------------------------------------------------------------------------
// Busy animation.
struct BUSY {
    int x = 0;
    int y = 0;
    int offset = 1;        // x offset of the next frame in the picture
    int drawn = 0;         // x offset of the frame drawn last, 0 for none
    int saved = 0;         // 1 while the screen under it is saved
    QTimer* timer = nullptr;
};
BUSY busy;
std::atomic<int> busy_running{0};

bool On_Gui_Thread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void Busy_Rect(int* x1, int* y1)
{
    *x1 = busy.x + BUSY_SIZE - 1;
    *y1 = busy.y + BUSY_SIZE - 1;
}

void Busy_Give_Back()
{
    int x1, y1;
    Busy_Rect(&x1, &y1);
    if (busy.saved)
        Restore_Screen_Rectangle(busy.x, busy.y, x1, y1);
    busy.saved = 0;
    pxFlsh();
}

void Busy_Draw_Frame()
{
    int x1, y1;
    Busy_Rect(&x1, &y1);
    const int state = pxBuff(-1);
    if (busy.saved)
        Restore_Screen_Rectangle(busy.x, busy.y, x1, y1);
    busy.saved = Save_Screen_Rectangle(busy.x, busy.y, x1, y1);
    // The source names both corners of the 84 x 84 strip (one pixel more).
    pxDrawPartialTransparentDIB(BUSY_PICTURE, busy.offset, 1, busy.offset + BUSY_SIZE, 1 + BUSY_SIZE, busy.x,
                                busy.y, x1, y1, 0, 0, 255, 255, 0);
    pxBuff(state);
    pxFlsh();
    busy.drawn = busy.offset;
    busy.offset += BUSY_FRAME_STEP;
    if (busy.offset > 1 + (BUSY_FRAMES - 1) * BUSY_FRAME_STEP)
        busy.offset = 1;
}

// ---------------------------------------------------------------------------
// Sand clock and deadline.
struct SANDCLOCK {
    int x = 0;
    int y = 0;
    int background = 0;
    int frame = 0;
};
SANDCLOCK sandclock;
double deadline = 0.0;

// ---------------------------------------------------------------------------
// Progress bars.
struct BAR {
    int used = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int framed = 0;
    int fill = 0;
    double delay = 0.0;
    int saved = 0;     // the framed bar's own saved rectangle
};
BAR bars[PROGRESS_BARS];

struct PALETTE {
    int c0, c1, c2, c3, c4, black, light, background;
};

PALETTE Palette()
{
    return {Nearest_Color_Index(32, 96, 192),  Nearest_Color_Index(0, 127, 207),
            Nearest_Color_Index(113, 175, 229), Nearest_Color_Index(166, 202, 240),
            Nearest_Color_Index(32, 64, 128),   Nearest_Color_Index(0, 0, 0),
            Nearest_Color_Index(255, 251, 240), Nearest_Color_Index(235, 245, 225)};
}

void Fill(int color, int x0, int y0, int x1, int y1)
{
    pxFgc(color);
    pxRect(x0, y0, x1, y1);
}

void Line(int color, int x0, int y0, int x1, int y1)
{
    pxFgc(color);
    pxLine(x0, y0, x1, y1);
}

void Frame_Rect(const BAR& b, int* x0, int* y0, int* x1, int* y1)
{
    *x0 = b.x - 10;
    *y0 = b.y - 10;
    *x1 = b.x + b.width + 20;
    *y1 = b.y + 28;
}

// Covered area of Screen_Area_Cover.
struct COVER {
    int used = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
COVER cover;

// Zoom and pick.
int zoom_steps = 10;
int zoom_delay = 15;
int pick_tolerance = 3;

BAR* Bar(int slot)
{
    if (slot < 0 || slot >= PROGRESS_BARS || !bars[slot].used)
        return nullptr;
    return &bars[slot];
}

} // namespace

// ---------------------------------------------------------------------------
// Clock.

double Pixel_Clock_Seconds()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<double>(ms) * 0.001;
}

void Deadline_Set(double seconds)
{
    deadline = Pixel_Clock_Seconds() + seconds;
}

int Deadline_Reached()
{
    return Pixel_Clock_Seconds() >= deadline ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Busy animation.

int Start_Sandclock_Thread(int x, int y)
{
    // The screen belongs to the GUI thread; another thread may not draw.
    if (!On_Gui_Thread() || busy_running.load())
        return 0;
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    busy.x = x;
    busy.y = y;
    busy.offset = 1;
    busy.drawn = 0;
    busy.saved = 0;
    busy_running.store(1);
    Busy_Draw_Frame();
    if (QCoreApplication::instance()) {
        if (!busy.timer) {
            busy.timer = new QTimer(QCoreApplication::instance());
            QObject::connect(busy.timer, &QTimer::timeout, [] { Sandclock_Thread_Step(); });
        }
        busy.timer->start(BUSY_INTERVAL_MS);
    }
    return 1;
}

void Sandclock_Thread_Step()
{
    if (!busy_running.load() || !On_Gui_Thread())
        return;
    Busy_Draw_Frame();
}

void Stop_Sandclock_Thread()
{
    if (!busy_running.load() || !On_Gui_Thread())
        return;
    busy_running.store(0);
    if (busy.timer)
        busy.timer->stop();
    Busy_Give_Back();
}

int Sandclock_Thread_Running()
{
    return busy_running.load();
}

void Sandclock_Thread_Position(int* x, int* y)
{
    if (x)
        *x = busy.x;
    if (y)
        *y = busy.y;
}

int Sandclock_Thread_Frame_Offset()
{
    return busy.drawn;
}

// ---------------------------------------------------------------------------
// Sand clock.

void Sandclock_Timer_Start(int x, int y, int background)
{
    sandclock.x = x;
    sandclock.y = y;
    sandclock.background = background;
    sandclock.frame = 0;
    deadline = Pixel_Clock_Seconds();
}

void Sandclock_Timer_Tick()
{
    if (!Deadline_Reached())
        return;
    const int colour = pxQFgc();
    const SANDCLOCK& s = sandclock;
    Fill(s.background, s.x, s.y, s.x + 31, s.y + 61);
    const int left = 31 * s.frame;
    pxDrawPartialTransparentDIB(SANDCLOCK_PICTURE, left, 0, left + 32, 62, s.x, s.y, s.x + 31, s.y + 61, 201, -1,
                                192, 192, 192);
    pxFgc(colour);
    pxFlsh();
    sandclock.frame = sandclock.frame >= 11 ? 0 : sandclock.frame + 1;
    deadline = Pixel_Clock_Seconds() + 0.05;
}

int Sandclock_Timer_Frame()
{
    return sandclock.frame;
}

// ---------------------------------------------------------------------------
// Property-sheet box.

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1)
{
    const int colour = pxQFgc();
    Fill(GetNUVColor(-1), x0, y0, x1, y1);
    Line(GetNUVColor(-2), x0, y0, x1, y0);
    Line(GetNUVColor(-2), x0, y0, x0, y1);
    Line(GetNUVColor(-3), x0, y1, x1, y1);
    Line(GetNUVColor(-3), x1, y0, x1, y1);
    pxFgc(colour);
}

// ---------------------------------------------------------------------------
// Progress bars.

int Progress_Bar_Open(int x, int y, int width, int framed)
{
    if (width < 0)
        return -1;
    int slot = 0;
    while (slot < PROGRESS_BARS && bars[slot].used)
        ++slot;
    if (slot == PROGRESS_BARS)
        return -1;
    BAR& b = bars[slot];
    b = BAR();
    b.used = 1;
    b.x = x;
    b.y = y;
    b.width = width;
    b.framed = framed;
    const int colour = pxQFgc();
    if (framed) {
        int fx0, fy0, fx1, fy1;
        Frame_Rect(b, &fx0, &fy0, &fx1, &fy1);
        b.saved = Save_Screen_Rectangle(fx0, fy0, fx1, fy1);
        Fill(GetNUVColor(-1), fx0, fy0, fx1, fy1);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    const PALETTE p = Palette();
    Fill(p.background, x, y, x + width, y + 7);
    Line(p.black, x - 1, y - 1, x + width, y - 1);
    Line(p.black, x - 1, y - 1, x - 1, y + 7);
    Line(p.light, x, y + 8, x + width + 1, y + 8);
    Line(p.light, x + width + 1, y, x + width + 1, y + 7);
    pxFgc(colour);
    return slot;
}

void Progress_Bar_Set(int slot, double fraction)
{
    BAR* b = Bar(slot);
    if (!b)
        return;
    double f = fraction * b->width;
    if (!(f > 0.0))     // also NaN
        f = 0.0;
    const int n = f >= b->width ? b->width : static_cast<int>(f);
    const int c = b->fill;
    if (n == c)
        return;
    const int colour = pxQFgc();
    const PALETTE p = Palette();
    const int x = b->x, y = b->y;
    if (n > c) {
        const int rows[8] = {p.c0, p.c1, p.c2, p.c3, p.c2, p.c1, p.c0, p.c4};
        for (int r = 0; r < 8; ++r)
            Line(rows[r], x + c, y + r, x + n, y + r);
    } else {
        Fill(p.background, x + n, y, x + c, y + 7);
    }
    Line(p.black, x + n, y, x + n, y + 7);
    b->fill = n;
    pxFgc(colour);
    pxFlsh();
    if (b->delay > 0.0) {
        const auto ms = static_cast<long long>(b->delay * 1000.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

void Progress_Bar_Set_Delay(int slot, double seconds)
{
    if (BAR* b = Bar(slot))
        b->delay = std::isfinite(seconds) ? seconds : 0.0;
}

void Progress_Bar_Close(int slot)
{
    BAR* b = Bar(slot);
    if (!b)
        return;
    if (b->framed) {
        int fx0, fy0, fx1, fy1;
        Frame_Rect(*b, &fx0, &fy0, &fx1, &fy1);
        if (b->saved)
            Restore_Screen_Rectangle(fx0, fy0, fx1, fy1);
    } else {
        const int colour = pxQFgc();
        Fill(GetNUVColor(-1), b->x - 1, b->y - 1, b->x + b->width + 1, b->y + 8);
        pxFgc(colour);
    }
    pxFlsh();
    *b = BAR();
}

int Progress_Bar_Fill(int slot)
{
    const BAR* b = Bar(slot);
    return b ? b->fill : -1;
}

// ---------------------------------------------------------------------------
// Covered area.

void Screen_Area_Cover(int x0, int y0, int x1, int y1)
{
    cover.used = Save_Screen_Rectangle(x0, y0, x1, y1);
    cover.x0 = x0;
    cover.y0 = y0;
    cover.x1 = x1;
    cover.y1 = y1;
    const int colour = pxQFgc();
    Fill(GetNUVColor(-1), x0, y0, x1, y1);
    pxFgc(colour);
}

void Screen_Area_Restore()
{
    if (!cover.used)
        return;
    Restore_Screen_Rectangle(cover.x0, cover.y0, cover.x1, cover.y1);
    cover.used = 0;
    pxFlsh();
}

// ---------------------------------------------------------------------------
// Zoom animation.

int Zoom_Animation_Setup(int steps, int delay_ms)
{
    if (steps < 0) {
        zoom_steps = 10;
        zoom_delay = 15;
    } else {
        zoom_steps = steps;
        zoom_delay = delay_ms < 0 ? 0 : delay_ms;
    }
    return zoom_steps;
}

void Zoom_Animation_Settings(int* steps, int* delay_ms)
{
    if (steps)
        *steps = zoom_steps;
    if (delay_ms)
        *delay_ms = zoom_delay;
}

void Zoom_Animation(int sx0, int sy0, int sx1, int sy1, int tx0, int ty0, int tx1, int ty1)
{
    const int colour = pxQFgc();
    if (zoom_steps >= 0) {
        pxFgc(100);
        pxSBop(3);
        const int n = zoom_steps;
        const float parts = static_cast<float>(n + 1);
        auto at = [parts](int s, int t, int k) {
            return static_cast<int>(static_cast<float>(s) + static_cast<float>(k) * static_cast<float>(t - s) / parts);
        };
        for (int k = 0; k <= n; ++k) {
            const int x0 = at(sx0, tx0, k), y0 = at(sy0, ty0, k);
            const int x1 = at(sx1, tx1, k), y1 = at(sy1, ty1, k);
            for (int pass = 0; pass < 2; ++pass) {
                pxLine(x0, y0, x1, y0);
                pxLine(x1, y0, x1, y1);
                pxLine(x1, y1, x0, y1);
                pxLine(x0, y1, x0, y0);
                if (pass == 0) {
                    pxFlsh();
                    Screen_Pace(zoom_delay);
                }
            }
        }
    }
    pxFgc(colour);
    pxSBop(0);
}

// ---------------------------------------------------------------------------
// Pick test.

void Set_Pick_Tolerance(int pixels)
{
    pick_tolerance = pixels;
}

int Get_Pick_Tolerance()
{
    return pick_tolerance;
}

int Point_Near_Segment(int x0, int y0, int x1, int y1, int px, int py)
{
    const int g = pick_tolerance;
    if ((px < x0 - g && px < x1 - g) || (px > x0 + g && px > x1 + g) || (py < y0 - g && py < y1 - g) ||
        (py > y0 + g && py > y1 + g))
        return 0;
    const double dx = static_cast<double>(x1) - x0;
    const double dy = static_cast<double>(y1) - y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0)
        return 0;
    const double cross = dx * (static_cast<double>(py) - y0) - dy * (static_cast<double>(px) - x0);
    return std::fabs(cross) / length <= g ? 1 : 0;
}

// ---------------------------------------------------------------------------

void Pixel_Helpers_Reset()
{
    if (busy.timer)
        busy.timer->stop();
    busy_running.store(0);
    busy = BUSY{0, 0, 1, 0, 0, busy.timer};
    sandclock = SANDCLOCK();
    deadline = 0.0;
    for (BAR& b : bars)
        b = BAR();
    cover = COVER();
    zoom_steps = 10;
    zoom_delay = 15;
    pick_tolerance = 3;
}
