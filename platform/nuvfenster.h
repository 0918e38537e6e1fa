#ifndef KARN07_PLATFORM_NUVFENSTER_H
#define KARN07_PLATFORM_NUVFENSTER_H

// Window lookup of the environment; the pixel graphics (pxBuff among them)
// are the screen's.

#include "platform/screen.h"

// Nonzero when a top-level window of this program whose title begins with
// the first length characters of title exists (a tool program of the
// environment that opens its window inside our process counts; a window
// of another process is not visible here). 0 without a GUI application,
// for a null title or a length below 1.
int FindNUVWindow(const char* title, int length);


#endif
