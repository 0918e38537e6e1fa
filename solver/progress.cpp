#include "solver/progress.h"

#include "platform/pixel.h"
#include "solver/femmemory.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

struct PROGRESS_BAR {
    int active = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int spare = 0;
    int length = 0;
    double delay = 0.0;
};

// Rows of a bar from the top: row colours 1, 2, 3, middle, 3, 2, 1, bottom.
struct BAR_COLOURS {
    int row[3];
    int middle;
    int bottom;
    int black;
    int light;
    int empty;
};

const int SCALE_MB[] = {5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
constexpr int SCALE_COUNT = sizeof SCALE_MB / sizeof SCALE_MB[0];

// The check mark, 10 rows of 16 bits, first bit leftmost.
const unsigned char CHECK_MARK[20] = {0x00, 0x20, 0x00, 0x60, 0x00, 0xE0, 0x01, 0xC0, 0x83, 0x80,
                                      0xC7, 0x00, 0xEE, 0x00, 0x7C, 0x00, 0x38, 0x00, 0x10, 0x00};

struct PROGRESS_STATE {
    int phase = 0;
    double fraction = 0.0;
    std::chrono::steady_clock::time_point phase_start = std::chrono::steady_clock::now();
    int slot = -1;
    PROGRESS_BAR bars[PROGRESS_BAR_SLOTS];
    PROGRESS_BAR memory;
    int scale = 0;
    // When the window was last shown, and whether bars were drawn since.
    std::chrono::steady_clock::time_point shown{};
    bool unshown = false;
};

PROGRESS_STATE state;

// Each flush shows the window anew: a repaint and a round trip to the
// display. A bar of 380 pixels filled in 400 ms would ask for a repaint
// every millisecond, far more often than the eye follows, and the run
// would wait for the display most of its time. The bars are therefore
// shown at most every 20 ms; what was drawn in between is shown with the
// next flush, in a wait that lasts as long, before a sleep and at every
// change of phase.
constexpr std::chrono::milliseconds PROGRESS_SHOW_EVERY{20};

void Show_Now()
{
    pxFlsh();
    state.shown = std::chrono::steady_clock::now();
    state.unshown = false;
}

void Show_Bars()
{
    if (std::chrono::steady_clock::now() - state.shown < PROGRESS_SHOW_EVERY) {
        state.unshown = true;
        return;
    }
    Show_Now();
}

void Show_Unshown()
{
    if (state.unshown)
        Show_Now();
}

int Black() { return Nearest_RGB_Color(0, 0, 0); }
int Grey() { return Nearest_RGB_Color(150, 150, 150); }
int Background() { return Nearest_RGB_Color(230, 230, 230); }
int Green() { return Nearest_RGB_Color(0, 120, 0); }

BAR_COLOURS Progress_Colours()
{
    return {{Nearest_Color_Index(32, 96, 192), Nearest_Color_Index(0, 127, 207), Nearest_Color_Index(113, 175, 229)},
            Nearest_Color_Index(166, 202, 240),
            Nearest_Color_Index(32, 64, 128),
            Nearest_Color_Index(0, 0, 0),
            Nearest_Color_Index(255, 251, 240),
            Nearest_Color_Index(235, 245, 225)};
}

BAR_COLOURS Memory_Colours()
{
    return {{Nearest_RGB_Color(226, 96, 96), Nearest_RGB_Color(252, 96, 96), Nearest_RGB_Color(252, 155, 155)},
            Nearest_RGB_Color(252, 214, 214),
            Nearest_RGB_Color(198, 36, 36),
            Nearest_RGB_Color(0, 0, 0),
            Nearest_RGB_Color(255, 251, 240),
            Nearest_RGB_Color(235, 245, 225)};
}

void Text(int x, int y, const char* text)
{
    pxText(x, y, text, static_cast<int>(std::strlen(text)));
}

// Waiting only serves the eye: without a window the run is not slowed.
void Sleep_Ms(int ms)
{
    if (Px_Window_Visible() && ms > 0) {
        Show_Unshown();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

void Draw_Empty_Bar(const PROGRESS_BAR& bar, const BAR_COLOURS& c)
{
    const int x = bar.x, y = bar.y, w = bar.width;
    pxFgc(c.empty);
    pxRect(x, y, x + w, y + 7);
    pxFgc(c.black);
    pxLine(x - 1, y - 1, x + w, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(c.light);
    pxLine(x, y + 8, x + w + 1, y + 8);
    pxLine(x + w + 1, y, x + w + 1, y + 7);
}

void Set_Bar(PROGRESS_BAR& bar, double fraction, const BAR_COLOURS& c)
{
    int d = static_cast<int>(fraction * bar.width);
    if (fraction * bar.width > bar.width)
        d = bar.width;
    if (d < 0)
        d = 0;
    if (d > bar.width)
        d = bar.width;
    if (d == bar.length)
        return;
    const int x = bar.x, y = bar.y;
    if (d > bar.length) {
        const int from = x + bar.length, to = x + d;
        const int rows[8] = {c.row[0], c.row[1], c.row[2], c.middle, c.row[2], c.row[1], c.row[0], c.bottom};
        for (int r = 0; r < 8; ++r) {
            pxFgc(rows[r]);
            pxLine(from, y + r, to, y + r);
        }
    } else {
        pxFgc(c.empty);
        pxRect(x + d, y, x + bar.length, y + 7);
    }
    pxFgc(c.black);
    pxLine(x + d, y, x + d, y + 7);
    bar.length = d;
    Show_Bars();
    if (bar.delay > 0.0)
        Sleep_Ms(static_cast<int>(bar.delay * 1000.0));
}

long long Scale_Bytes(int index)
{
    return static_cast<long long>(SCALE_MB[index]) << 20;
}

void Scale_Labels(int end_mb)
{
    Pop_RFont(6);
    pxFgc(Black());
    for (int i = 0; i <= 5; ++i) {
        char label[16];
        std::snprintf(label, sizeof label, "%d", i * end_mb / 5);
        Text(101 + 70 * i - Text_Width(label) / 2, 188, label);
    }
    Push_RFont();
}

void Check_Mark(int left, int top, int right, int bottom)
{
    pxFgc(Background());
    pxRect(left, top, 484, bottom);
    (void)right;
    pxFgc(Green());
    pxMask(left, top, right, bottom, CHECK_MARK, 2);
}

}  // namespace

void Progress_Reset()
{
    state = PROGRESS_STATE();
}

int Text_Width(const char* text)
{
    if (!text)
        return 0;
    int a = 0, b = 0, extent[2] = {0, 0}, h = 0;
    pxQTxX(text, static_cast<int>(std::strlen(text)), &a, &b, extent, &h);
    return extent[1] - extent[0];
}

void Draw_Progress_Window()
{
    pxBgc(Background());
    pxClear();
    Pop_RFont(3);
    const struct {
        const char* text;
        int y;
    } labels[] = {{"Netzgener.", 31}, {"System", 55}, {"Gls.-System", 97}, {"Ergebnisse", 117}, {"Speicher", 164}};
    for (const auto& l : labels) {
        pxFgc(Grey());
        Text(22, l.y, l.text);
        pxFgc(Black());
        Text(23, l.y, l.text);
    }
    Push_RFont();
    pxFgc(Grey());
    const int box[4][4] = {{102, 43, 483, 76}, {102, 22, 483, 31}, {102, 88, 483, 97}, {102, 108, 483, 117}};
    for (const auto& b : box) {
        pxLine(b[0], b[1], b[2], b[1]);
        pxLine(b[0], b[3], b[2], b[3]);
        pxLine(b[0], b[1], b[0], b[3]);
        pxLine(b[2], b[1], b[2], b[3]);
    }
    for (int x : {185, 285, 371})
        pxLine(x, 43, x, 76);
    pxFgc(Black());
    pxLine(22, 132, 483, 132);
    state.phase_start = std::chrono::steady_clock::now();
    Show_Now();
}

void Show_Counter(int kind, int value)
{
    Pop_RFont(3);
    pxFgc(Black());
    char number[32];
    std::snprintf(number, sizeof number, "%d", value);
    struct COUNTER {
        int kind;
        const char* label;
        int x;
        int y;
        int right;
    };
    static const COUNTER counters[] = {{2, "Positionen", 221, 56, 213}, {3, "Lastf\x84lle", 221, 70, 213},
                                       {4, "Linien", 327, 56, 319},     {5, "Punkte", 327, 70, 319},
                                       {6, "Knoten", 426, 56, 418},     {7, "Elemente", 426, 70, 418}};
    if (kind == 1) {
        if (value <= 1)
            Text(111, 56, "Platte");
        else if (value == 2)
            Text(111, 56, "Scheibe");
    } else if (kind == 8 || kind == 9) {
        char text[64];
        if (kind == 8)
            std::snprintf(text, sizeof text, "Bandbreite: %d Knoten", value);
        else
            std::snprintf(text, sizeof text, "%d Freiwerte/Knoten", value);
        Set_RFont(6);
        Text(kind == 8 ? 101 : 241, 149, text);
    } else {
        for (const auto& c : counters)
            if (c.kind == kind) {
                Text(c.right - Text_Width(number), c.y, number);
                Text(c.x, c.y, c.label);
            }
    }
    Push_RFont();
    Show_Now();
}

void Progress_Phase(int phase)
{
    // The bar of the phase that ends is shown full before the next begins.
    Show_Unshown();
    state.phase = phase;
    state.fraction = 0.0;
    state.phase_start = std::chrono::steady_clock::now();
    Progress_Bar_Remove(state.slot);
    state.slot = -1;
    switch (phase) {
    case PHASE_MESH:
        state.slot = Progress_Bar_Create(103, 23, 380, 0);
        break;
    case PHASE_SYSTEM:
        Check_Mark(102, 22, 112, 31);
        state.slot = Progress_Bar_Create(103, 89, 380, 0);
        Draw_Memory_Bar();
        break;
    case PHASE_RESULTS:
        Check_Mark(102, 88, 112, 97);
        state.slot = Progress_Bar_Create(103, 109, 380, 0);
        break;
    case PHASE_FINISHED: {
        Check_Mark(102, 108, 112, 117);
        Show_Now();
        // The memory bar runs down in five steps.
        const double r = 0.2 * static_cast<double>(Fem_Memory_Total()) / static_cast<double>(Scale_Bytes(state.scale));
        for (int n = 5; n >= 0; --n) {
            if (state.memory.active)
                Memory_Bar_Value(n * r);
            Sleep_Ms(100);
        }
        Sleep_Ms(300);
        break;
    }
    default:
        break;
    }
}

void Progress_Set(double fraction)
{
    state.fraction = fraction;
    Progress_Bar_Set(state.slot, fraction);
    Memory_Bar_Update();
    if (!Px_Window_Visible())
        return;
    const auto wanted = std::chrono::duration<double, std::milli>(fraction * PROGRESS_PHASE_MS);
    for (auto now = std::chrono::steady_clock::now(); now - state.phase_start < wanted;
         now = std::chrono::steady_clock::now()) {
        // A wait long enough to be seen shows what was drawn before it.
        if (state.unshown && now - state.shown >= PROGRESS_SHOW_EVERY)
            Show_Now();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int Progress_Bar_Create(int x, int y, int width, int value)
{
    for (int i = 0; i < PROGRESS_BAR_SLOTS; ++i) {
        PROGRESS_BAR& bar = state.bars[i];
        if (bar.active)
            continue;
        bar = PROGRESS_BAR();
        bar.active = 1;
        bar.x = x;
        bar.y = y;
        bar.width = width;
        (void)value;
        Draw_Empty_Bar(bar, Progress_Colours());
        return i;
    }
    return -1;
}

void Progress_Bar_Set(int slot, double fraction)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS || !state.bars[slot].active)
        return;
    Set_Bar(state.bars[slot], fraction, Progress_Colours());
}

void Progress_Bar_Remove(int slot)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS)
        return;
    state.bars[slot].active = 0;
}

int Progress_Bar_Length(int slot)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS || !state.bars[slot].active)
        return -1;
    return state.bars[slot].length;
}

void Memory_Bar_Create(int x, int y, int width)
{
    state.memory = PROGRESS_BAR();
    state.memory.active = 1;
    state.memory.x = x;
    state.memory.y = y;
    state.memory.width = width;
    Draw_Empty_Bar(state.memory, Memory_Colours());
}

void Memory_Bar_Value(double fraction)
{
    if (!state.memory.active)
        return;
    Set_Bar(state.memory, fraction, Memory_Colours());
}

void Draw_Memory_Bar()
{
    Memory_Bar_Create(103, 156, 348);
    pxFgc(Grey());
    for (int x = 101; x <= 444; x += 7)
        pxLine(x, 169, x, 171);
    pxFgc(Black());
    for (int x = 101; x <= 451; x += 35)
        pxLine(x, 169, x, 177);
    pxLine(101, 168, 451, 168);
    Pop_RFont(6);
    for (int i = 0; i <= 5; ++i) {
        char label[4];
        std::snprintf(label, sizeof label, "%d", i);
        Text(101 + 70 * i - Text_Width(label) / 2, 188, label);
    }
    Text(465, 188, "MB");
    Push_RFont();
    state.scale = 0;
}

void Memory_Bar_Update()
{
    const long long total = Fem_Memory_Total();
    long long end = Scale_Bytes(state.scale);
    if (total < end) {
        if (state.memory.active)
            Memory_Bar_Value(static_cast<double>(total) / static_cast<double>(end));
        return;
    }
    // The next end of the scale; past the last the bar stays full.
    if (state.scale + 1 < SCALE_COUNT)
        ++state.scale;
    end = Scale_Bytes(state.scale);
    pxFgc(Background());
    pxRect(95, 178, 460, 190);
    Scale_Labels(SCALE_MB[state.scale]);
    if (state.memory.active)
        Memory_Bar_Value(static_cast<double>(total) / static_cast<double>(end));
}

int Memory_Bar_Scale_MB()
{
    return SCALE_MB[state.scale];
}

int Memory_Bar_Length()
{
    return state.memory.active ? state.memory.length : -1;
}
