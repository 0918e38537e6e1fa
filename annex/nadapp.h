#ifndef KARN07_ANNEX_NADAPP_H
#define KARN07_ANNEX_NADAPP_H

// The sheet "Darstellungsoptionen" of the application table (annex/nad.h):
// all rules, or the parameter tables optimised for one program of the
// table; 1 when confirmed ("ok"), 0 when cancelled (the choice then stays
// as it was). Nothing in this program calls it.
int Select_Display_Application();
// The sheet opens at the screen's centre again (tests).
void Reset_Display_Application_Centre();

#endif
