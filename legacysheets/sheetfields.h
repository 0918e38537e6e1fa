#ifndef KARN07_LEGACYSHEETS_SHEETFIELDS_H
#define KARN07_LEGACYSHEETS_SHEETFIELDS_H

// Input fields of the older input pages: number fields (plain, coloured,
// scaled to a display unit, whole numbers, limited, labelled, checked
// against limits), text fields, radio buttons, check boxes and choice
// lists, added to the current sheet of the labels (legacysheets/sheettext.h)
// and edited in place by the sheet control.
//
// A field's state: 1 editable in the text colour; -1 not editable (number
// and choice fields lightened by 40 % on a light grey box, the others in
// the text colour); any other value not editable in grey.
//
// Values shown in another form than they are stored (a whole number edited
// as a double, a value shown in another unit) are tracked per nesting
// level of input sheets and converted back when the level is committed
// (Leave_Input_Page). Each table holds 99 records; a field whose value does
// not fit is shown, but its value is neither mirrored, scaled nor limited.

constexpr int TRACK_CAPACITY = 99;
constexpr int UNTRACKED_INT = -99999999;

// The nesting level of the open input sheets (the runners set it).
void Set_Input_Level(int level);
int Input_Level();
// Called by Leave_Input_Page after committing a level: the leave answers
// of the pages of that level's sheet (0 = leave).
typedef int (*INPUT_LEAVE_FCT)(int level);
void Set_Input_Leave_Function(INPUT_LEAVE_FCT function);
// When on (the default), committing a level drops its whole-number records.
void Set_Drop_Tracked_Ints(int flag);

// Value tracking. The mirror of a whole number, registered on the current
// level when it is not yet (null when the table is full).
double* Track_Int_As_Double(int* value);
void Set_Tracked_Int(int* value, int v);
int Get_Tracked_Int(const int* value);
// Clamps the double to its limits of the current level; the record's index,
// -1 when it has none.
int Clamp_Number_To_Limits(double* value);
int Leave_Input_Page(int level);
int Leave_All_Input_Pages();
// Records in the three tables (tests).
int Tracked_Limit_Count();
int Tracked_Int_Count();
int Tracked_Scale_Count();
// Clears the tables and the settings (tests start afresh).
void Reset_Input_Fields();

// Closes a level without asking its pages: the scaled values divided back,
// the whole numbers written into their ints (records dropped with the drop
// switch), the limit records dropped.
void Close_Input_Level(int level);

// The rectangle and state of the last field (the tooltips attach to it);
// the buttons and picture areas record theirs with the setter.
void Last_Field_Rect(int* x1, int* y1, int* x2, int* y2, int* state);
void Set_Last_Field_Rect(int x1, int y1, int x2, int y2, int state);

// ---------------------------------------------------------------------------
// Fields: each returns its width (0 without a current sheet; number fields
// also for c < 1). c characters wide, d decimals.
int Put_Number_Field(int x, int y, double* value, int c, int d, int state);
int Put_Coloured_Number_Field(int x, int y, double* value, int c, int d, int colour, int state);
int Put_Scaled_Number_Field(int x, int y, double* value, double factor, int c, int d, int state);
int Put_Int_Field(int x, int y, int* value, int c, int state);
int Put_Limited_Int_Field(int x, int y, int* value, int c, int minimum, int maximum, int state);
int Put_Labelled_Number_Field(int x, int y, const char* label, double* value, int c, int d, const char* unit,
                              int state);
// With a name the shown value is checked against the limits (a hint when it
// lies beyond them at d decimals) and clamped into them.
int Put_Checked_Number_Field(int x, int y, double* value, double factor, int c, int d, double minimum,
                             double maximum, const char* name, int state);
int Put_Indexed_Number_Field(int x, int y, const char* symbol, const char* index, double* value, double factor,
                             int c, int d, const char* unit, int state);
// Clamped into 500 ... 2200 while editing; editable while *enable is non-zero.
int Put_Density_Field(int x, int y, double* value, int* enable);
int Put_Text_Field(int x, int y, char* text, int state);
// The text made exactly c characters long (blank padded or cut), within
// the buffer of size bytes.
int Put_Padded_Text_Field(int x, int y, char* text, int size, int c, int state);
// Padded to max(length, c) characters within the buffer of size bytes, the
// edit limit c.
int Put_Limited_Text_Field(int x, int y, char* text, int size, int length, int c, int state);
int Put_Radio_Button(int x, int y, const char* text, int value, int* target, int* enable);
int Put_Check_Box_Label(int x, int y, const char* text, int* target, int state);
// count texts laid stride bytes apart, each with its colour (colours null:
// all in the state's colour).
int Put_Choice_List(int x, int y, const char* texts, const int* colours, int stride, int count, int* index,
                    int state);

#endif
