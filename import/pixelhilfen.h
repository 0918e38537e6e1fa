#ifndef KARN07_IMPORT_PIXELHILFEN_H
#define KARN07_IMPORT_PIXELHILFEN_H

// Small drawing helpers on the environment's screen (platform/screen.h): a
// busy animation, a sand clock that advances when it is polled, up to six
// progress bars, an animated zoom rectangle, a covered screen area that can
// be given back, and a pick test of a point against a line segment.
// Screen coordinates are pixels; a rectangle is given by its corners.
//
// The screen is not thread-safe, so nothing here draws from a second
// thread: the busy animation advances on a timer of the GUI thread (under a
// Qt application; without one its first frame stays until it is stopped).
// Times come from a monotonic clock.

// ---------------------------------------------------------------------------
// Busy animation: an 84 x 84 frame of "Anima2.bmp" every 100 ms.
constexpr int BUSY_SIZE = 84;
constexpr int BUSY_FRAME_STEP = 85;
constexpr int BUSY_FRAMES = 12;
constexpr int BUSY_INTERVAL_MS = 100;
// Places the animation at (x, y), or at the screen centre minus 41 pixels
// when x or y is negative, and starts it. 1 when started, 0 when it was
// already running (it then stays where it is).
int Start_Sandclock_Thread(int x, int y);
// Stops the animation and gives the screen under it back; nothing when it
// does not run. On return nothing of it is drawn any more.
void Stop_Sandclock_Thread();
// 1 while the animation runs; its top left corner and the x offset of the
// frame drawn last (for tests).
int Sandclock_Thread_Running();
void Sandclock_Thread_Position(int* x, int* y);
int Sandclock_Thread_Frame_Offset();
// Draws the next frame now (what the timer calls); nothing when stopped.
void Sandclock_Thread_Step();

// ---------------------------------------------------------------------------
// Sand clock: 32 x 62 frames of "animsandclock.bmp", 31 pixels apart.
void Sandclock_Timer_Start(int x, int y, int background);
void Sandclock_Timer_Tick();
int Sandclock_Timer_Frame();

// Deadline, shared with the sand clock (seconds of the monotonic clock).
void Deadline_Set(double seconds);
int Deadline_Reached();
// Seconds of the monotonic clock, at millisecond resolution.
double Pixel_Clock_Seconds();

// ---------------------------------------------------------------------------
// Progress bars: six slots.
constexpr int PROGRESS_BARS = 6;
// Slot 0 ... 5, or -1 when all six are in use (or the width is negative).
int Progress_Bar_Open(int x, int y, int width, int framed);
void Progress_Bar_Set(int slot, double fraction);
void Progress_Bar_Set_Delay(int slot, double seconds);
void Progress_Bar_Close(int slot);
// The fill in pixels of a slot in use, -1 for a free or invalid slot.
int Progress_Bar_Fill(int slot);

// Covers a rectangle with the environment's colour -1 after saving the
// screen under it; Screen_Area_Restore gives the saved screen back.
void Screen_Area_Cover(int x0, int y0, int x1, int y1);
void Screen_Area_Restore();

// ---------------------------------------------------------------------------
// Zoom animation: N + 1 rectangles from the start towards the target, each
// drawn and removed again in exclusive-or.
int Zoom_Animation_Setup(int steps, int delay_ms);
void Zoom_Animation_Settings(int* steps, int* delay_ms);
void Zoom_Animation(int sx0, int sy0, int sx1, int sy1, int tx0, int ty0, int tx1, int ty1);

// ---------------------------------------------------------------------------
// Pick test.
void Set_Pick_Tolerance(int pixels);
int Get_Pick_Tolerance();
int Point_Near_Segment(int x0, int y0, int x1, int y1, int px, int py);

// The frame of a property-sheet box: light upper and left edges, dark lower
// and right ones, the face inside.
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);

// Back to the start state (tests).
void Pixel_Helpers_Reset();

#endif
