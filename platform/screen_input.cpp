// The window of the screen, the mouse, the keyboard, the message queue and
// the scripted user.

#include "platform/einstellung.h"
#include "platform/screen.h"
#include "platform/screen_internal.h"
#include "platform/varnwin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <thread>

int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;

void Screen_Reset_Drawing();

namespace {

struct EVENT {
    int kind = 0;   // NUV_MSG_* bit
    int x = 0;
    int y = 0;
    int value = 0;  // key code or wheel steps
};

struct RESTRICTION {
    int left, top, right, bottom;
};

class SCREEN_WIDGET;

struct INPUT_STATE {
    std::deque<EVENT> queue;
    std::deque<int> keys;
    bool script_active = false;
    std::deque<NUV_SCRIPT_STEP> script;
    bool ended = false;
    bool forced = false;
    std::vector<RESTRICTION> restrictions;
    int saved_x = 0, saved_y = 0;
    int cursor = 0;
    int pace_count = 0;
    bool deadline_set = false;
    std::chrono::steady_clock::time_point deadline;
    QEventLoop* loop = nullptr;
    // The window belongs to the dialog it was shown from, which deletes it
    // with itself: the pointer then reads null.
    QPointer<SCREEN_WIDGET> widget;
    std::map<int, QImage> snapshots;
};

INPUT_STATE& I()
{
    static INPUT_STATE state;
    return state;
}

void Confine(int* x, int* y)
{
    const std::vector<RESTRICTION>& r = I().restrictions;
    if (!r.empty()) {
        *x = std::min(r.back().right, std::max(r.back().left, *x));
        *y = std::min(r.back().bottom, std::max(r.back().top, *y));
    }
}

void Wake()
{
    if (I().loop)
        I().loop->quit();
}

void Push(const EVENT& e)
{
    if (I().queue.size() < 10000)
        I().queue.push_back(e);
    Wake();
}

// The environment's key code of a Qt key event; 0 for keys it has none for.
int Key_Code(const QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Escape: return KEY_ESC;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KEY_ENTER;
    case Qt::Key_Backspace: return KEY_BACKSPACE;
    case Qt::Key_Tab: return KEY_TAB;
    case Qt::Key_F1: return KEY_F1;
    case Qt::Key_Home: return ctrl ? KEY_CTRL_HOME : KEY_HOME;
    case Qt::Key_End: return ctrl ? KEY_CTRL_END : KEY_END;
    case Qt::Key_Up: return KEY_UP;
    case Qt::Key_Down: return KEY_DOWN;
    case Qt::Key_Left: return KEY_LEFT;
    case Qt::Key_Right: return KEY_RIGHT;
    case Qt::Key_PageUp: return KEY_PGUP;
    case Qt::Key_PageDown: return KEY_PGDN;
    case Qt::Key_Delete: return KEY_DEL;
    default: break;
    }
    if (ctrl && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    const QString text = e->text();
    if (text.size() == 1 && text.at(0).unicode() >= 32) {
        const int byte = Screen_Dos_Byte(text.at(0).unicode());
        return byte >= 32 ? byte : 0;
    }
    return 0;
}

class SCREEN_WIDGET : public QWidget {
public:
    explicit SCREEN_WIDGET(QWidget* owner)
        : QWidget(owner, Qt::Window)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, Screen_Image());
    }
    void mouseMoveEvent(QMouseEvent* e) override { Push({NUV_MSG_MOVE, e->x(), e->y(), 0}); }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            Push({NUV_MSG_LEFT_DOWN, e->x(), e->y(), 0});
        else if (e->button() == Qt::RightButton)
            Push({NUV_MSG_RIGHT_DOWN, e->x(), e->y(), 0});
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            Push({NUV_MSG_LEFT_UP, e->x(), e->y(), 0});
        else if (e->button() == Qt::RightButton)
            Push({NUV_MSG_RIGHT_UP, e->x(), e->y(), 0});
    }
    void wheelEvent(QWheelEvent* e) override
    {
        const int steps = e->angleDelta().y() / 120;
        if (steps)
            Push({NUV_MSG_WHEEL, M_XPOS, M_YPOS, steps});
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        const int key = Key_Code(e);
        if (key)
            Push({NUV_MSG_KEY, M_XPOS, M_YPOS, key});
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The window stays until the sheet that shows it ends; the sheet
        // ends at once.
        e->ignore();
        I().ended = true;
        Push({NUV_MSG_CLOSE, M_XPOS, M_YPOS, 0});
        Screen_Call_Close_Function();
    }
};

int app_argc = 1;
char app_name[] = "karn07";
char* app_argv[] = {app_name, nullptr};

bool Deadline_Passed()
{
    return I().deadline_set && std::chrono::steady_clock::now() >= I().deadline;
}

void Apply(const EVENT& e)
{
    int x = e.x, y = e.y;
    switch (e.kind) {
    case NUV_MSG_MOVE:
    case NUV_MSG_LEFT_DOWN:
    case NUV_MSG_LEFT_UP:
    case NUV_MSG_RIGHT_DOWN:
    case NUV_MSG_RIGHT_UP:
        Confine(&x, &y);
        M_XPOS = x;
        M_YPOS = y;
        break;
    default: break;
    }
    if (e.kind == NUV_MSG_LEFT_DOWN)
        M_LEFT = 1;
    else if (e.kind == NUV_MSG_LEFT_UP)
        M_LEFT = 0;
    else if (e.kind == NUV_MSG_RIGHT_DOWN)
        M_RIGHT = 1;
    else if (e.kind == NUV_MSG_RIGHT_UP)
        M_RIGHT = 0;
    else if (e.kind == NUV_MSG_WHEEL)
        M_SCROLL += e.value;
    else if (e.kind == NUV_MSG_KEY) {
        if (I().keys.size() < 1000)
            I().keys.push_back(e.value);
    } else if (e.kind == NUV_MSG_CLOSE)
        I().ended = true;
}

// A script step as the event it stands for; ticks and answers give kind 0.
EVENT From_Step(const NUV_SCRIPT_STEP& s)
{
    switch (s.kind) {
    case NUV_SCRIPT_MOVE: return {NUV_MSG_MOVE, s.x, s.y, 0};
    case NUV_SCRIPT_LEFT_DOWN: return {NUV_MSG_LEFT_DOWN, s.x, s.y, 0};
    case NUV_SCRIPT_LEFT_UP: return {NUV_MSG_LEFT_UP, s.x, s.y, 0};
    case NUV_SCRIPT_RIGHT_DOWN: return {NUV_MSG_RIGHT_DOWN, s.x, s.y, 0};
    case NUV_SCRIPT_RIGHT_UP: return {NUV_MSG_RIGHT_UP, s.x, s.y, 0};
    case NUV_SCRIPT_WHEEL: return {NUV_MSG_WHEEL, M_XPOS, M_YPOS, s.value};
    case NUV_SCRIPT_KEY: return {NUV_MSG_KEY, M_XPOS, M_YPOS, s.value};
    case NUV_SCRIPT_CLOSE: return {NUV_MSG_CLOSE, M_XPOS, M_YPOS, 0};
    default: return {0, 0, 0, 0};
    }
}

int Finish(NUV_MESSAGE* message, int kind, const EVENT& e)
{
    if (message) {
        message->word[0] = kind;
        message->word[1] = e.x;
        message->word[2] = e.y;
        message->word[3] = kind == NUV_MSG_KEY ? e.value : 0;
        message->word[4] = kind == NUV_MSG_WHEEL ? e.value : 0;
    }
    return kind;
}

// Waits in the event loop until the window queues an event, the timeout
// (ms > 0) or the unattended deadline passes.
void Wait_For_Window(int ms)
{
    QEventLoop loop;
    QTimer timeout, deadline;
    if (ms > 0) {
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(ms);
    }
    if (I().deadline_set) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(I().deadline -
                                                                                std::chrono::steady_clock::now());
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        deadline.start(static_cast<int>(std::max<long long>(0, left.count())));
    }
    QEventLoop* outer = I().loop;
    I().loop = &loop;
    loop.exec();
    I().loop = outer;
}

// The window that a sheet or box shown now belongs to: the modal dialog
// that is open, else the dialog the user works in. While a modal dialog is
// open Qt takes no mouse or key input in any other window, so a screen that
// stood beside it could be seen but never answered.
QWidget* Screen_Owner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* active = QApplication::activeWindow();
    return qobject_cast<QDialog*>(active) ? active : nullptr;
}

// Puts the window over the middle of its owner, inside the owner's screen:
// the box stands where the user was looking, also without a window
// manager, which would otherwise leave it at the screen's corner.
void Place_Over(QWidget* window, QWidget* owner)
{
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(owner->frameGeometry().center());
    if (QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    }
    window->move(frame.topLeft());
}

}  // namespace

// ---------------------------------------------------------------------------
// The window.

int Screen_Display()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && (std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0))
        return 0;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland) ? 1 : 0;
}

int Screen_Close_After_Ms(const char* text)
{
    long long ms = 0;
    switch (Einstellung_Ganzzahl(text, 0, INT_MAX, &ms)) {
    case EINSTELLUNG_FEHLT:
        return -1;
    case EINSTELLUNG_GUELTIG:
        return static_cast<int>(ms);
    default:
        return SCREEN_CLOSE_REFUSED;
    }
}

int Screen_Close_After_Setting(bool* refused)
{
    const char* text = NUVGetEnv(SCREEN_CLOSE_VARIABLE);
    const int ms = Screen_Close_After_Ms(text);
    if (refused)
        *refused = ms == SCREEN_CLOSE_REFUSED;
    if (ms != SCREEN_CLOSE_REFUSED)
        return ms;
    // Whoever set the variable meant a run without a person: a value that
    // is no time must not leave the window and its boxes waiting for one
    // for ever. The run ends at once, and says why.
    Einstellung_Ablehnen(SCREEN_CLOSE_VARIABLE, text, "eine ganze Zahl von Millisekunden von 0 bis 2147483647",
                         "der unbeaufsichtigte Lauf endet sofort");
    return 0;
}

void Screen_Show(const char* title)
{
    INPUT_STATE& s = I();
    if (!s.deadline_set) {
        const int ms = Screen_Close_After_Setting();
        if (ms >= 0) {
            s.deadline_set = true;
            s.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        }
    }
    if (!s.script_active)
        s.ended = false;
    if (!(Screen_Display() || s.forced) || s.script_active)
        return;
    if (!QApplication::instance()) {
        new QApplication(app_argc, app_argv);
        // Qt sets the user's locale; numbers in files stay in the C form.
        std::setlocale(LC_NUMERIC, "C");
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const bool new_window = !s.widget;
    if (new_window) {
        // Shown from a dialog, the window is that dialog's: it is not blocked
        // by it, stays above it under a window manager, and is itself modal
        // to it, so that the dialog takes no clicks while a sheet or box
        // waits for its answer.
        QWidget* owner = Screen_Owner();
        s.widget = new SCREEN_WIDGET(owner);
        if (owner)
            s.widget->setWindowModality(Qt::WindowModal);
    }
    s.widget->setWindowTitle(Screen_Dos_Text(title ? title : "", -1));
    s.widget->setFixedSize(NPIXEL_X, NPIXEL_Y);
    if (new_window && s.widget->parentWidget())
        Place_Over(s.widget, s.widget->parentWidget()->window());
    s.widget->show();
    s.widget->raise();
    // The keys go to the screen: without a window manager nobody else
    // gives it the keyboard.
    s.widget->activateWindow();
    s.widget->setFocus(Qt::ActiveWindowFocusReason);
    s.widget->update();
    QApplication::processEvents();
}

void Screen_Hide()
{
    INPUT_STATE& s = I();
    if (s.widget) {
        QPointer<QWidget> owner = s.widget->parentWidget();
        s.widget->hide();
        s.widget->deleteLater();
        s.widget = nullptr;
        s.queue.clear();
        // The keyboard goes back to the dialog the screen was shown from
        // (without a window manager it would stay with nobody).
        if (owner && owner->isVisible())
            owner->window()->activateWindow();
        QApplication::processEvents();
    }
}

int Screen_Window_Shown()
{
    return I().widget ? 1 : 0;
}

void* Screen_Window_Widget()
{
    return I().widget;
}

void Screen_Update_Window()
{
    if (I().widget) {
        I().widget->update();
        QCoreApplication::processEvents();
    }
}

void Screen_Pace(int milliseconds)
{
    ++I().pace_count;
    if (I().widget && milliseconds > 0 && !Deadline_Passed())
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int Screen_Pace_Count()
{
    return I().pace_count;
}

void Screen_Force_Window(int on)
{
    I().forced = on != 0;
}

int Screen_Window_Possible()
{
    return (Screen_Display() || I().forced) && !I().script_active ? 1 : 0;
}

void Screen_Reset()
{
    Screen_Hide();
    INPUT_STATE& s = I();
    const bool forced = s.forced;
    s = INPUT_STATE();
    s.forced = forced;
    M_XPOS = M_YPOS = M_LEFT = M_RIGHT = M_SCROLL = 0;
    Screen_Reset_Drawing();
}

// ---------------------------------------------------------------------------
// Mouse.

void msStat(int* x, int* y, int* buttons)
{
    if (x)
        *x = M_XPOS;
    if (y)
        *y = M_YPOS;
    if (buttons)
        *buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void msStCu(int x, int y)
{
    Confine(&x, &y);
    M_XPOS = x;
    M_YPOS = y;
    if (I().widget && Screen_Display())
        QCursor::setPos(I().widget->mapToGlobal(QPoint(x, y)));
}

int Get_Mouse_Event()
{
    std::deque<EVENT>& q = I().queue;
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (it->kind & (NUV_MSG_MOVE | NUV_MSG_LEFT_DOWN | NUV_MSG_LEFT_UP | NUV_MSG_RIGHT_DOWN | NUV_MSG_RIGHT_UP)) {
            const EVENT e = *it;
            q.erase(it);
            Apply(e);
            return 1;
        }
    }
    return 0;
}

void Save_Mouse_Position()
{
    I().saved_x = M_XPOS;
    I().saved_y = M_YPOS;
}

void Restore_Mouse_Position()
{
    msStCu(I().saved_x, I().saved_y);
}

void Init_Mouse_Move_Restriction()
{
    I().restrictions.clear();
}

void Pop_Mouse_Move_Restriction(int left, int top, int right, int bottom)
{
    if (I().restrictions.size() < 32)
        I().restrictions.push_back(
            {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
    int x = M_XPOS, y = M_YPOS;
    Confine(&x, &y);
    M_XPOS = x;
    M_YPOS = y;
}

void Push_Mouse_Move_Restriction()
{
    if (!I().restrictions.empty())
        I().restrictions.pop_back();
}

void setMouseCursor(int shape)
{
    I().cursor = shape;
    static bool overridden = false;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (shape == NUV_CURSOR_WAIT && !overridden) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            overridden = true;
        } else if (shape != NUV_CURSOR_WAIT && overridden) {
            QGuiApplication::restoreOverrideCursor();
            overridden = false;
        }
    }
    if (I().widget) {
        Qt::CursorShape q = Qt::ArrowCursor;
        switch (shape) {
        case 0: q = Qt::ArrowCursor; break;
        case 1: q = Qt::PointingHandCursor; break;
        case 2: q = Qt::IBeamCursor; break;
        case 3: q = Qt::SizeAllCursor; break;
        case NUV_CURSOR_WAIT: q = Qt::WaitCursor; break;
        default: q = Qt::CrossCursor; break;
        }
        I().widget->setCursor(q);
    }
}

int currentMouseCursor()
{
    return I().cursor;
}

// ---------------------------------------------------------------------------
// Keys and messages.

int hitkey()
{
    // A key typed into the window is in the queue until a wait takes it.
    std::deque<EVENT>& q = I().queue;
    for (auto it = q.begin(); it != q.end();) {
        if (it->kind == NUV_MSG_KEY) {
            Apply(*it);
            it = q.erase(it);
        } else
            ++it;
    }
    return I().keys.empty() ? -1 : I().keys.front();
}

int getkey()
{
    const int key = hitkey();
    if (key != -1)
        I().keys.pop_front();
    return key;
}

int getkeymask()
{
    INPUT_STATE& s = I();
    if (s.ended || Deadline_Passed())
        return 1;
    if (s.script_active)
        return 0;
    // Nobody can answer without a window.
    return s.widget ? 0 : 1;
}

void InitNUVMessage(NUV_MESSAGE* message)
{
    if (message)
        *message = NUV_MESSAGE();
}

int GetNUVMessage(int mask, NUV_MESSAGE* message)
{
    INPUT_STATE& s = I();
    const int timeout =
        (mask & NUV_MSG_TIMEOUT) && message ? std::max(0, message->word[NUV_MESSAGE_TIMEOUT_WORD]) : 0;
    Screen_Update_Window();
    for (;;) {
        if (getkeymask() == 1)
            return Finish(message, NUV_MSG_CLOSE, {NUV_MSG_CLOSE, M_XPOS, M_YPOS, 0});
        EVENT e;
        if (s.script_active) {
            if (s.script.empty()) {
                s.ended = true;
                continue;
            }
            const NUV_SCRIPT_STEP step = s.script.front();
            s.script.pop_front();
            if (step.kind == NUV_SCRIPT_SNAPSHOT) {
                Screen_Update_Window();
                if (s.snapshots.size() < 100)
                    s.snapshots[step.value] = Screen_Image().copy();
                continue;
            }
            if (step.kind == NUV_SCRIPT_TICK) {
                if (mask & NUV_MSG_TIMEOUT)
                    return Finish(message, NUV_MSG_TIMEOUT, {NUV_MSG_TIMEOUT, M_XPOS, M_YPOS, 0});
                continue;
            }
            e = From_Step(step);
            if (!e.kind)
                continue;
        } else {
            if (s.queue.empty()) {
                Wait_For_Window(timeout);
                if (s.queue.empty()) {
                    if (timeout > 0 && !Deadline_Passed() && !s.ended)
                        return Finish(message, NUV_MSG_TIMEOUT, {NUV_MSG_TIMEOUT, M_XPOS, M_YPOS, 0});
                    continue;
                }
            }
            e = s.queue.front();
            s.queue.pop_front();
        }
        Apply(e);
        if (e.kind & mask)
            return Finish(message, e.kind, e);
    }
}

namespace {

// A press or release of the left button in front of the input: of the
// scripted user's steps while a script runs, else of the window's queue.
void Push_Front_Left(bool down, int x, int y)
{
    INPUT_STATE& s = I();
    if (s.script_active) {
        NUV_SCRIPT_STEP step;
        step.kind = down ? NUV_SCRIPT_LEFT_DOWN : NUV_SCRIPT_LEFT_UP;
        step.x = x;
        step.y = y;
        s.script.push_front(step);
    } else {
        s.queue.push_front({down ? NUV_MSG_LEFT_DOWN : NUV_MSG_LEFT_UP, x, y, 0});
    }
}

}  // namespace

void Screen_Repost_Left_Down(int x, int y)
{
    if (I().ended || getkeymask() == 1)
        return;
    Push_Front_Left(true, x, y);
}

void Screen_Hold_Left(int x, int y)
{
    if (I().ended || getkeymask() == 1)
        return;
    M_XPOS = x;
    M_YPOS = y;
    M_LEFT = 1;
    // The release comes first of everything, where the button is held.
    Push_Front_Left(false, x, y);
}

// ---------------------------------------------------------------------------
// The scripted user.

void Screen_Script(const std::vector<NUV_SCRIPT_STEP>& steps)
{
    I().script.assign(steps.begin(), steps.end());
    I().script_active = true;
    I().ended = false;
}

namespace {

void Add(int kind, int x, int y, int value)
{
    NUV_SCRIPT_STEP step;
    step.kind = kind;
    step.x = x;
    step.y = y;
    step.value = value;
    I().script.push_back(step);
    I().script_active = true;
    I().ended = false;
}

}  // namespace

void Screen_Script_Move(int x, int y) { Add(NUV_SCRIPT_MOVE, x, y, 0); }
void Screen_Script_Down(int x, int y) { Add(NUV_SCRIPT_LEFT_DOWN, x, y, 0); }
void Screen_Script_Up(int x, int y) { Add(NUV_SCRIPT_LEFT_UP, x, y, 0); }

void Screen_Script_Click(int x, int y)
{
    Screen_Script_Move(x, y);
    Screen_Script_Down(x, y);
    Screen_Script_Up(x, y);
}

void Screen_Script_Right_Click(int x, int y)
{
    Screen_Script_Move(x, y);
    Add(NUV_SCRIPT_RIGHT_DOWN, x, y, 0);
    Add(NUV_SCRIPT_RIGHT_UP, x, y, 0);
}

void Screen_Script_Wheel(int steps) { Add(NUV_SCRIPT_WHEEL, 0, 0, steps); }
void Screen_Script_Key(int key) { Add(NUV_SCRIPT_KEY, 0, 0, key); }

void Screen_Script_Text(const char* text)
{
    for (const char* p = text; p && *p; ++p)
        Screen_Script_Key(static_cast<unsigned char>(*p));
}

void Screen_Script_Answer(int yes) { Add(NUV_SCRIPT_ANSWER, 0, 0, yes ? 1 : 0); }

void Screen_Script_Snapshot(int slot) { Add(NUV_SCRIPT_SNAPSHOT, 0, 0, slot); }

QImage Screen_Snapshot(int slot)
{
    auto it = I().snapshots.find(slot);
    return it == I().snapshots.end() ? QImage() : it->second;
}

void Screen_Script_Tick(int count)
{
    for (int i = 0; i < count; ++i)
        Add(NUV_SCRIPT_TICK, 0, 0, 0);
}

void Screen_Script_Clear()
{
    I().script.clear();
    I().script_active = false;
    I().ended = false;
    I().keys.clear();
    M_LEFT = M_RIGHT = M_SCROLL = 0;
}

int Screen_Script_Left()
{
    return static_cast<int>(I().script.size());
}

int Screen_Script_Active()
{
    return I().script_active ? 1 : 0;
}

// The next scripted answer of a question: 1 or 0, -1 when the next step is
// no answer (the box then waits for a click or a key).
int Screen_Script_Take_Answer()
{
    INPUT_STATE& s = I();
    if (!s.script_active || s.script.empty() || s.script.front().kind != NUV_SCRIPT_ANSWER)
        return -1;
    const int answer = s.script.front().value;
    s.script.pop_front();
    return answer;
}
