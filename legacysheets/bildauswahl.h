#ifndef KARN07_LEGACYSHEETS_BILDAUSWAHL_H
#define KARN07_LEGACYSHEETS_BILDAUSWAHL_H

// Small modal popups of the older sheets that let the user pick one of n
// picture buttons: a row form (buttons side by side under a title) and a
// column form (buttons one below the other, each with its text to the
// left). A popup opens with a short zoom from the caller's anchor point,
// remembers where the user left the mouse pointer for its next call, and
// ends on a button (1 ... n), on a click beside it or into its escape area
// (99) or on Esc or the window's close button (-1). Beside them the
// "optische Kontrolle" button and a small bit-set initialiser.

constexpr int CHOICE_POPUP_OUTSIDE = 99;
constexpr int CHOICE_POPUP_CANCELLED = -1;
// The transparent colour of the popups' pictures.
constexpr int CHOICE_POPUP_TRANSPARENT_R = 192;
constexpr int CHOICE_POPUP_TRANSPARENT_G = 192;
constexpr int CHOICE_POPUP_TRANSPARENT_B = 192;

struct CHOICE_POPUP {
    int anchor_x = 0, anchor_y = 0;   // where the opening zoom starts
    int x = 0, y = 0;                 // wanted top left corner
    const char* title = "";
    int button_width = 0, button_height = 0;
    int count = 0;
    const char* const* comments = nullptr;   // count texts (null: none)
    // The picture file with the faces of all buttons: side by side (row
    // form) or one below the other (column form).
    const char* picture = nullptr;
};

int Choice_Popup_Row(CHOICE_POPUP popup);
// Where the row form puts things for n buttons of bw x bh under a title of
// tw pixels in a font fh high, relative to the sheet's corner: its size,
// the first button, the first place of the pointer and the title.
struct CHOICE_ROW_LAYOUT {
    int width = 0, height = 0;
    int button_x = 0, button_y = 0;
    int pointer_x = 0, pointer_y = 0;
    int title_x = 0;
};
CHOICE_ROW_LAYOUT Choice_Popup_Row_Layout(int n, int bw, int bh, int tw, int fh);
int Choice_Popup_Column(CHOICE_POPUP popup);
// Draws seven outlines from the start to the end rectangle by exclusive-or
// and takes each away again (left, top, right, bottom). pixels is not
// used.
void Px_Zoom_Rectangle(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2, int pixels);
int Optical_Check_Button(int x, int y, int code);

struct BIT_SET {
    int count = 0;
    int value = 0;
    int reserved = 0;
    unsigned char* bits = nullptr;   // (count + 7) / 8 bytes (Tool_Realloc)
};
int Init_Bit_Set(BIT_SET* set, int count, int value);

// The remembered pointer offsets (relative to the sheet) of the two forms.
void Choice_Popup_Pointer_Offset(int column_form, int* x, int* y);
void Reset_Choice_Popups();

#endif
