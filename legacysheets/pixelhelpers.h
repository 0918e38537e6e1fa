#ifndef KARN07_LEGACYSHEETS_PIXELHELPERS_H
#define KARN07_LEGACYSHEETS_PIXELHELPERS_H

// Drawing helpers of the older dialogs on the environment's screen.

// The colour value that means "no colour" for the text and fill colours.
constexpr int PIXEL_NO_COLOUR = -10000;

// A box from (x0, y0) to (x1, y1): with frame style > 0 the environment's
// frame of that style around it (the box shrinks by 1 pixel for styles 1
// and 2, by 2 for higher styles), filled unless fill is PIXEL_NO_COLOUR,
// with the text (when given and its colour is not PIXEL_NO_COLOUR) in the
// font (when >= 0) and text mode of pxBTxt. Colour and view are left as
// they were.
void Draw_Framed_Text_Box(int x0, int y0, int x1, int y1, const char* text, int text_mode, int frame_style,
                          int font, int text_colour, int fill_colour);
// While the left button is held: a rectangle from (x, y) to the mouse in
// exclusive-or, redrawn as the mouse moves; the last mouse position goes
// to *out_x, *out_y. With the button already up nothing changes.
void Drag_Rubber_Band(int x, int y, int* out_x, int* out_y);
// A sheet button back in its released state, recoloured from the screen
// with the flag, with a comment when given.
void Reset_Button(int button, int recolour, const char* comment);
// The picture of the current task: the picture folder's name.BMP (the
// working folder while the picture folder is empty), otherwise name.RPC,
// and the name in grey at the lower right.
void Draw_Picture_File(const char* name, int a, int b);
// The environment's own picture format does not exist here: a dashed frame
// with the file's name.
void Draw_RPC_File(const char* file, int a, int b);
// The picture folder (nothing in the program sets it).
void Set_Picture_Folder(const char* folder);

#endif
