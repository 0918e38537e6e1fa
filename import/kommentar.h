#ifndef KARN07_IMPORT_KOMMENTAR_H
#define KARN07_IMPORT_KOMMENTAR_H

// The user comment of the output list: the word wrap of its lines, the two
// writers that put a comment into an open output-list document (with the
// logo block, or plain) and the word wrap onto a legacy sheet. Texts are
// 8-bit texts in the program's code page.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The pixel width of a line of the list writers: 600 at start and while
// the comment with logo is written, 675 for the plain comment.
constexpr int COMMENT_WRAP_WIDTH_LOGO = 600;
constexpr int COMMENT_WRAP_WIDTH_PLAIN = 675;
int Comment_Wrap_Width();
// The longest line of the wrap in bytes; a longer run is cut there.
constexpr int COMMENT_LINE_MAX = 299;

// The pixel extent of the first n bytes of a text.
using COMMENT_MEASURE = std::function<int(const char* text, int n)>;
// The extent in the current raster font (pxQTxX).
int Comment_Measure_Raster(const char* text, int n);

// The wrapped lines of a text for the limit in pixels; an empty string is
// an empty line. A line cut at a blank keeps the blank.
std::vector<std::string> Comment_Wrap_Lines(const char* text, int limit,
                                            const COMMENT_MEASURE& measure = Comment_Measure_Raster);

// 1 when the text writes nothing: none, empty, a single blank or a single
// line feed.
int Comment_Is_Blank(const char* text);

// Writes the text as wrapped paragraph lines into the document (an empty
// line as a blank), measured in the current raster font against the wrap
// width.
void List_Write_Wrapped_Text(FILE* document, const char* text);
// The comment with the logo block, margins 1.4 cm left, at the height of
// the logo.
void List_Write_User_Comment(FILE* document, const char* text);
// The comment without logo and margins.
void List_Write_Comment_Text(FILE* document, const char* text);

// Adds the wrapped lines of the text as text items to a legacy sheet at x
// and the running *y, which grows by step for every line (empty lines
// too). A negative width counts as 0.
void Sheet_Draw_Wrapped_Text(int sheet, int x, int width, int* y, const char* text, int font, int colour,
                             int step);

// The comment sheet: the user edits the comment in a text field; after
// "bestätigen" the new text (a heap copy, the former text freed with
// std::free), else the text given. Texts are std::malloc'ed.
char* Edit_User_Comment(char* comment, const char* title);
// Shows a picture in a modal property sheet with one button.
void Show_Picture_Sheet(const char* title, const char* picture, int width, int height);
// The edit buffer's size for a comment of that length: 5000 bytes, or four
// times the length when that is 4997 or more.
int Comment_Edit_Buffer_Size(int length);
// Back to the start state (tests).
void Comment_Sheet_Reset();

#endif
