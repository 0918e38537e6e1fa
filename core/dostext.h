#ifndef KARN07_CORE_DOSTEXT_H
#define KARN07_CORE_DOSTEXT_H

// The program's code page is the environment's: the screen draws the same
// bytes with the same characters. It lives in the environment layer.
#include "platform/dostext.h"

#endif
