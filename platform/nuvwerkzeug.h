#ifndef KARN07_PLATFORM_NUVWERKZEUG_H
#define KARN07_PLATFORM_NUVWERKZEUG_H

// What the launchers of the environment's tool programs use besides the
// process start: the tool's window.

#include "platform/screen.h"
#include "platform/messagebox_record.h"

#include <string>

// Brings the window of a process started with NUVSpawnv mode 2 to the
// front. The desktop here cannot raise another program's window, so this
// only tells whether the process still runs: 1 while it runs, else 0.
int ShowNUVProcessWindow(int process, int mode);

// The environment's message box (Init_Message, Set_Message_Title,
// Fill_Message, Draw_Message), the screen size, Save_ and
// Restore_Screen_Rectangle and the mouse cursor are the screen's
// (platform/screen.h).

#endif
