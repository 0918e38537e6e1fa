#ifndef KARN07_PLATFORM_MESSAGEBOX_RECORD_H
#define KARN07_PLATFORM_MESSAGEBOX_RECORD_H

// The record of the environment's message boxes (platform/screen.h): every
// box call is recorded as one text line, for tests ("message_line
// \"Text\"", "message_ask 1", "message_draw", ...). Where no user sees the
// box (no display and no scripted screen user), the box takes its headless
// form here:
//  - what a user would have to read goes to the console through the
//    environment's message output (PrintMessage);
//  - a question is not answered "yes": it gets its cancel answer and the
//    console says so;
//  - a test may answer instead with a message-box user (below); then
//    nothing goes to the console.

#include <string>
#include <vector>

// The record keeps at most this many calls.
constexpr int MESSAGE_BOX_RECORD_MAX = 20000;

// The answers of a test's user: answer_yes for the questions.
struct MESSAGE_BOX_USER {
    int answer_yes = 0;
};
// Null removes the user.
void Message_Box_Set_User(const MESSAGE_BOX_USER* user);

const std::vector<std::string>& Message_Box_Recorded();
void Message_Box_Record_Clear();

// ---------------------------------------------------------------------------
// The screen's message box hands every call here (recorded always; the
// waiting forms act only when the box is not on the screen).
void Message_Box_Record_Init();
void Message_Box_Record_Line(const char* line);
void Message_Box_Record_Symbol(int symbol, int a, int b, int c);
// Headless OK box: the lines to the console (not with a user); returns 0.
int Message_Box_Headless_Draw();
// Headless question: the user's answer, else 0 with a note on the console.
int Message_Box_Headless_Ask(int argument);
// Headless box without waiting: its lines that say something to the console.
void Message_Box_Headless_Show();
void Message_Box_Record_Quit();

#endif
