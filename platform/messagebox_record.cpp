/*
 * Holds one shared state for the whole process: the lines of the current box, the log of box calls
 * and an optional test user. Init empties the lines, each line call appends one, and draw, ask or
 * show log themselves and then send the lines to PrintMessage unless a user is set. None of these
 * three empties the lines, so a box begun without init would repeat the previous text.
 */
#include "platform/messagebox_record.h"

#include "platform/varnwin.h"

#include <string>

namespace {

struct RECORD_STATE {
    bool user_set = false;
    MESSAGE_BOX_USER user;
    std::vector<std::string> lines;
    std::vector<std::string> record;
};

RECORD_STATE& R()
{
    static RECORD_STATE state;
    return state;
}

void Record(const std::string& line)
{
    std::vector<std::string>& record = R().record;
    // When the log is full, later calls are dropped and the earliest stay, until
    // Message_Box_Record_Clear makes room.
    if (static_cast<int>(record.size()) < MESSAGE_BOX_RECORD_MAX)
        record.push_back(line);
}

std::string Quoted(const char* text)
{
    return std::string("\"") + (text ? text : "") + "\"";
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

} // namespace

void Message_Box_Set_User(const MESSAGE_BOX_USER* user)
{
    R().user_set = user != nullptr;
    // The user is copied, so the caller's object need not outlive this call.
    R().user = user ? *user : MESSAGE_BOX_USER();
}

const std::vector<std::string>& Message_Box_Recorded()
{
    // A reference to the live log: later box calls change what the caller sees.
    return R().record;
}

void Message_Box_Record_Clear()
{
    R().record.clear();
}

void Message_Box_Record_Init()
{
    R().lines.clear();
    Record("message_init");
}

void Message_Box_Record_Line(const char* line)
{
    R().lines.push_back(line ? line : "");
    Record("message_line " + Quoted(line));
}

void Message_Box_Record_Symbol(int symbol, int a, int b, int c)
{
    Record("message_symbol " + std::to_string(symbol) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
           std::to_string(c));
}

int Message_Box_Headless_Draw()
{
    Record("message_draw");
    if (!R().user_set)
        PrintMessage(Joined(R().lines).c_str());
    return 0;
}

int Message_Box_Headless_Ask(int argument)
{
    Record("message_ask " + std::to_string(argument));
    // The answer goes back unchanged, not reduced to 0 or 1.
    if (R().user_set)
        return R().user.answer_yes;
    std::string text = Joined(R().lines);
    text += (text.empty() ? "" : "\n");
    text += "(Die Frage kann ohne Bildschirm nicht gestellt werden: Antwort \"Nein\".)";
    PrintMessage(text.c_str());
    return 0;
}

void Message_Box_Headless_Show()
{
    Record("message_show");
    if (R().user_set)
        return;
    // A box shown without waiting: only its lines that say something.
    std::string text;
    // Lines "A", "  ", "B" give "A\nB" here, while the draw form keeps the blank row.
    for (const std::string& line : R().lines)
        if (line.find_first_not_of(' ') != std::string::npos)
            text += (text.empty() ? "" : "\n") + line;
    if (!text.empty())
        PrintMessage(text.c_str());
}

void Message_Box_Record_Quit()
{
    Record("message_quit");
}
