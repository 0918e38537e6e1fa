#include "platform/nuvwerkzeug.h"

#include "platform/varnwin.h"

#include <QCursor>
#include <QGuiApplication>

#include <array>
#include <vector>

namespace {

std::string& title()
{
    static std::string t;
    return t;
}

std::vector<std::array<int, 4>>& saved()
{
    static std::vector<std::array<int, 4>> rectangles;
    return rectangles;
}

int cursor_shape = NUV_CURSOR_NORMAL;
bool cursor_overridden = false;

}  // namespace

int ShowNUVProcessWindow(int process, int mode)
{
    (void)mode;
    return CheckNUVProcess(process, nullptr) ? 0 : 1;
}

void Init_Message()
{
    title().clear();
    Sheet_Stub_Message_Init();
}

void Set_Message_Title(const char* text)
{
    title() = text ? text : "";
}

void Fill_Message(const char* line)
{
    Sheet_Stub_Message_Line(line);
}

int Draw_Message()
{
    // The headless box has no frame to carry the title: it goes to the
    // console before the lines.
    if (!title().empty())
        PrintMessage(title().c_str());
    return Sheet_Stub_Message_Draw();
}

const std::string& Message_Title()
{
    return title();
}

int Save_Screen_Rectangle(int x0, int y0, int x1, int y1)
{
    saved().push_back({x0, y0, x1, y1});
    return 1;
}

int Restore_Screen_Rectangle(int x0, int y0, int x1, int y1)
{
    auto& s = saved();
    if (s.empty() || s.back() != std::array<int, 4>{x0, y0, x1, y1})
        return 0;
    s.pop_back();
    return 1;
}

int Saved_Screen_Rectangles()
{
    return static_cast<int>(saved().size());
}

void setMouseCursor(int shape)
{
    cursor_shape = shape;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (shape == NUV_CURSOR_WAIT && !cursor_overridden) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        cursor_overridden = true;
    } else if (shape != NUV_CURSOR_WAIT && cursor_overridden) {
        QGuiApplication::restoreOverrideCursor();
        cursor_overridden = false;
    }
}

int currentMouseCursor()
{
    return cursor_shape;
}
