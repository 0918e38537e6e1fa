#ifndef KARN07_LEGACYSHEETS_NADSHEETS_H
#define KARN07_LEGACYSHEETS_NADSHEETS_H

// The annex sheets of the legacy dialogs: the warning "Warnung" that the
// annex named in a project file does not exist, and the selection sheet
// "Nationale Anwendungsdokumente" behind its button, which lists every
// annex set with its flag, starts the annex editor Lunebrak and activates
// the chosen set.

// Shows the warning sheet (and from it the selection sheet) and returns 1;
// returns 0 without drawing when no user can see it (the caller then tells
// the console).
int Show_NAD_Warning_Sheet(const char* requested_name, const char* active_name);
// Runs the selection sheet and activates the chosen annex (after the break
// button the one active before).
void NAD_Selection_Sheet();
void Select_NAD_Sheet();
// Fills the list sheet with one row per annex set.
void Show_NAD_List(int sheet);
// The drawing function of a list row: the flag of the id at *user.
void Draw_NAD_Flag(int x1, int y1, int x2, int y2, void* user);
void Draw_Active_NAD_Flag(int x, int y);
// Forgets the remembered sheet positions (tests).
void NAD_Sheets_Reset();

#endif
