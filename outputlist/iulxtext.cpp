// Paragraphs, warnings, note and title lines, the version line, margins and
// the style-run helpers that keep inline styles open across substitutions.

#include "outputlist/iulxwrt.h"
#include "outputlist/iulxwrt_internal.h"

#include "annex/version.h"
#include "core/ttool.h"
#include "platform/numformat.h"
#include "platform/ulxlayout.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

using namespace iulxwrt;

namespace {

// Settings and memory shared by all writers below. The setters change it between calls, so a
// setting holds for the following text until it is changed again.
struct TEXT_STATE {
    int paragraph_style = 7;
    bool paragraphs = true;
    bool notes = true;
    bool trim_zeros = false;
    // 338 lies above LIST_LEGACY_VERSION_MAX (334), so the paragraph-block forms are written
    // unless Set_List_System_Version lowers it.
    int list_system_version = 338;
    // Kept after the ² and ³ substitution but before Second_Pass, so a doubled "%%" is still
    // doubled here.
    std::string last_paragraph;
};

// The state is built on the first call, so setters may run before anything has been written.
TEXT_STATE& Text()
{
    static TEXT_STATE text;
    return text;
}

// Two-byte openers of the inline runs; "\xCEr" closes whatever is open. The "b" stands in a
// literal of its own because it is a hex digit and would otherwise be read as part of the escape.
// List_Replace_Keep_Style re-opens runs in this table order, and Substitution_Capacity counts the
// entries, so a new opener needs only an entry here.
const char* const STYLE_OPENERS[] = {"\xCE\\", "\xCE/", "\xCE_", "\xCEu", "\xCE" "b", "\xCEs"};

// The second pass of the double-formatted writers, without reading any
// conversion: a "%" in a member or load-case name stays as it is.
std::string Second_Pass(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the first byte of a pair is skipped: "50%%" gives "50%", "%%%" gives "%%", and a
        // single "%" at the end stays.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%')
            ++i;
        out += text[i];
    }
    return out;
}

// Trailing zeros of every decimal fraction (digit, point, digits) go; the
// point goes with them when no digit remains.
std::string Trim_Zeros(const std::string& text)
{
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        // Matches only the last digit before the point; earlier digits are copied one by one. In
        // "12.50" the "1" is copied, then "2.50" matches and becomes "2.5". "3.00" becomes "3",
        // and "100" has no point and keeps its zeros.
        const bool number = std::isdigit(static_cast<unsigned char>(text[i])) && i + 2 <= text.size() &&
                            i + 1 < text.size() && text[i + 1] == '.' && i + 2 < text.size() &&
                            std::isdigit(static_cast<unsigned char>(text[i + 2]));
        if (!number) {
            out += text[i++];
            continue;
        }
        out += text[i];
        size_t j = i + 2;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
            ++j;
        std::string fraction = text.substr(i + 2, j - (i + 2));
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            out += "." + fraction;
        i = j;
    }
    return out;
}

// A paragraph goes into the document whole, of any length. One print of
// the block writer takes less than LIST_PARA_TEXT_CHARS bytes, and a print
// that does not end its line is continued by the next one on the same
// line: the pieces make the one text line the viewer wraps as any other.
void Print_Paragraph_Text(FILE* stream, const std::string& text)
{
    // One byte less than the limit, which counts the end byte: 999. A text of 2500 bytes goes out
    // as 999, 999 and 502 bytes.
    const size_t piece = static_cast<size_t>(LIST_PARA_TEXT_CHARS) - 1;
    for (size_t start = 0; start < text.size(); start += piece)
        List_Para_Print_Text(stream, text.substr(start, piece).c_str());
    if (text.empty())
        List_Para_Print_Text(stream, "");
    // Only the last piece gets the line end, and only if the text brings none. An empty text still
    // makes one empty line.
    if (text.empty() || text.back() != '\n')
        List_Para_Print_Text(stream, "\n");
}

// Room for every ² and ³ of the text to become "Î/2Îr" with the style
// runs re-opened behind it: the substitution never cuts the paragraph.
int Substitution_Capacity(const std::string& text)
{
    size_t marks = 0;
    for (char c : text)
        if (c == '\xFD' || c == '\xFA')
            ++marks;
    // The replacement has 5 bytes for 1, a growth of 4; each of the six openers may follow with 2
    // bytes, which makes 16 per mark. A text of 10 bytes with one mark gets 10 + 20 + 16 = 46.
    const size_t growth = 4 + 2 * (sizeof STYLE_OPENERS / sizeof STYLE_OPENERS[0]);
    return static_cast<int>(text.size() + 20 + marks * growth);
}

// Common path of paragraphs and warnings: trim, substitute, remember, then write. The text is
// remembered even without a stream or with paragraphs switched off, so List_Last_Paragraph_Text
// also serves callers that only want the finished text.
void Write_Paragraph_Text(FILE* stream, const std::string& formatted)
{
    TEXT_STATE& t = Text();
    std::string text = formatted;
    if (t.trim_zeros)
        text = Trim_Zeros(text);
    // Measured after the trimming, on the very text that is copied into the buffer. The buffer is
    // larger than this, so the end byte fits too.
    const int capacity = Substitution_Capacity(text);
    std::string buffer(static_cast<size_t>(capacity) + 64, '\0');
    std::memcpy(&buffer[0], text.c_str(), text.size() + 1);
    List_Replace_Keep_Style(&buffer[0], "\xFD", "\xCE/2\xCEr", capacity);
    List_Replace_Keep_Style(&buffer[0], "\xFA", "\xCE/3\xCEr", capacity);
    // Assigned through c_str() so that the zero bytes filling the rest of the buffer do not become
    // part of the text.
    t.last_paragraph = buffer.c_str();
    if (!stream || !t.paragraphs)
        return;
    const std::string shown = Second_Pass(t.last_paragraph);
    if (List_System_Version() > LIST_LEGACY_VERSION_MAX) {
        List_Para_Set_Style(t.paragraph_style);
        Print_Paragraph_Text(stream, shown);
        List_End_Text(stream);
        return;
    }
    // In the legacy form a text with an underscore run gets an extra blank line, which the move of
    // -0.38 cm, one line in List_Move_Lines, takes back below.
    const bool underscore = shown.find("\xCE_") != std::string::npos;
    Raw(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    // The text is passed as an argument, not as the format, because single "%" signs remain after
    // Second_Pass.
    Raw(stream, " %s", shown.c_str());
    if (shown.empty() || shown.back() != '\n')
        Raw(stream, "\n");
    if (underscore)
        Raw(stream, " \n");
    Raw(stream, "#END_OF_TEXT\n");
    if (underscore)
        ULX_setYPositionCM(stream, 1, -0.38f);
    ULX_setYPositionCM(stream, 1, -0.6011333f);
}

// Titles have neither ² and ³ substitution nor zero trimming, and they leave the last paragraph
// text alone. They use the fixed style 5, whatever paragraph style is set.
void Write_Title_Text(FILE* stream, std::string text)
{
    if (text.empty() || text.back() != '\n')
        text += "\n";
    if (!stream)
        return;
    text = Second_Pass(text);
    if (List_System_Version() <= LIST_LEGACY_VERSION_MAX) {
        Raw(stream, "#SHOWTABLE\n 1 0 0\n");
        Raw(stream, " %s", text.c_str());
        Raw(stream, " 0 0 0 0\n");
        ULX_setYPositionCM(stream, 1, -0.9f);
        return;
    }
    List_Para_Set_Style(5);
    List_Para_Print_Text(stream, text.c_str());
    List_End_Text(stream);
}

} // namespace

namespace iulxwrt {

// The always flag overrides the notes switch, but not a missing stream. Notes use the fixed style
// 3.
int Note_Line_Text(FILE* stream, const std::string& formatted, bool always)
{
    // Length of the formatted text before "%%" is reduced and a line end added, returned whether
    // or not anything is written: "50%%" counts 4.
    const int length = static_cast<int>(formatted.size());
    if (!stream || (!Text().notes && !always))
        return length;
    std::string text = Second_Pass(formatted);
    if (text.empty() || text.back() != '\n')
        text += "\n";
    if (List_System_Version() > LIST_LEGACY_VERSION_MAX) {
        List_Para_Set_Style(3);
        List_Para_Print_Text(stream, text.c_str());
        List_End_Text(stream);
    } else {
        Raw(stream, "#SHOWTABLE\n 0 0 1\n");
        Raw(stream, " %s", text.c_str());
        Raw(stream, " 0 0 0 0\n");
        ULX_setYPositionCM(stream, 1, -0.85f);
    }
    return length;
}

} // namespace iulxwrt

// The list-system version belongs to the graphic-block writer (iulxplot),
// whose header refers to these two. Should the graphic writer take them
// over, move both functions with the version field there and keep one
// definition only.
void Set_List_System_Version(int n)
{
    Text().list_system_version = n;
}

int List_System_Version()
{
    return Text().list_system_version;
}

void List_Write_Paragraph(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Limit 0 because paragraphs are written whole; note and title lines pass LIST_TEXT_CHARS + 1,
    // the text plus its end byte.
    std::string text = Format_V(format, args, 0);
    va_end(args);
    Write_Paragraph_Text(stream, text);
}

// The pointer refers to the stored string, so copy the text if it must outlast the next paragraph
// or warning. After a warning with marker it is the marker text "!!" with its bold opener.
const char* List_Last_Paragraph_Text()
{
    return Text().last_paragraph.c_str();
}

void List_Write_Warning(FILE* stream, const char* text, int no_marker)
{
    // The warning text is a finished text: it is never read as a format.
    // Like any paragraph it is written whole: a reason with a long path
    // keeps its end.
    const std::string formatted = text ? text : "";
    // Without a stream the text is still remembered as the last paragraph, but no position or
    // margin is touched.
    if (!stream) {
        Write_Paragraph_Text(nullptr, formatted);
        return;
    }
    // Two lines of 0.38 cm.
    ULX_reserveSpaceCM(stream, 0.76f);
    Write_Paragraph_Text(stream, formatted);
    if (no_marker)
        return;
    // Moves back one line, so that the marker stands beside the end of the warning instead of
    // below it.
    ULX_setYPositionCM(stream, 1, -0.38f);
    // Must be read before the margin is moved to the text width, since it is what restores the
    // margin after the marker.
    const float left = Margins().left;
    Set_Left_Margin(stream, static_cast<float>(Margins().text_width));
    Write_Paragraph_Text(stream, "\xCE" "b!!");
    Set_Left_Margin(stream, left);
}

int List_Write_Note_Line(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_V(format, args, LIST_TEXT_CHARS + 1);
    va_end(args);
    return Note_Line_Text(stream, text, false);
}

int List_Write_Note_Line_Always(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_V(format, args, LIST_TEXT_CHARS + 1);
    va_end(args);
    return Note_Line_Text(stream, text, true);
}

void List_Write_Title_Line(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_V(format, args, LIST_TEXT_CHARS + 1);
    va_end(args);
    Write_Title_Text(stream, text);
}

// Sets the version line near the right edge by moving the left margin for this one line. It
// ignores the notes switch.
void List_Write_Program_Version(FILE* stream, const char* program)
{
    if (!stream || !program)
        return;
    std::string text;
    const char* version = Read_Version_File(program);
    if (version) {
        text = version;
    } else {
        std::string upper = program;
        // The cast to unsigned char is needed for 8-bit letters, which may be negative as char and
        // are not allowed as arguments of toupper.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text = upper + " Version: ???";
    }
    // Cut before the margin is computed, because the shift depends on the number of characters
    // printed.
    if (text.size() > static_cast<size_t>(LIST_TEXT_CHARS))
        text.resize(static_cast<size_t>(LIST_TEXT_CHARS));
    if (text.empty())
        return;
    const float left = Margins().left;
    // Counts 0.13333 cm per character, so the text ends about 1 cm beyond left margin plus text
    // width. With left 2, width 16 and 30 characters the line starts at 2 - 4 + 16 + 1 = 15 cm.
    const double moved = left - 0.13333 * static_cast<double>(text.size()) + Margins().text_width + 1.0;
    Set_Left_Margin(stream, static_cast<float>(moved));
    Note_Line_Text(stream, text, true);
    Set_Left_Margin(stream, left);
}

// Writes the paragraph-block form in any list-system version. It bypasses Write_Paragraph_Text: no
// zero trimming, no ² and ³ substitution, no regard to the paragraphs switch, and the last
// paragraph text stays as it was.
void List_Write_Paragraph_Tab(FILE* stream, double x, const char* text)
{
    if (!stream)
        return;
    const std::string shown = text ? text : "";
    List_Para_Set_Style(Text().paragraph_style);
    List_Para_Set_Tab(50, x);
    Print_Paragraph_Text(stream, Second_Pass(shown));
    List_End_Text(stream);
}

void List_Write_Paragraph_Tab_Printf(FILE* stream, double x, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_V(format, args, 0);
    va_end(args);
    List_Write_Paragraph_Tab(stream, x, text.c_str());
}

// The style is stored unchecked; List_Chars_Per_Line falls back to 96 characters for a value
// outside 0 to 10.
void List_Set_Paragraph_Style(int style) { Text().paragraph_style = style; }
int List_Get_Paragraph_Style() { return Text().paragraph_style; }
void List_Set_Paragraphs(int on) { Text().paragraphs = on != 0; }
void List_Set_Notes(int on) { Text().notes = on != 0; }
void List_Set_Trim_Zeros(int on) { Text().trim_zeros = on != 0; }
int List_Get_Trim_Zeros() { return Text().trim_zeros ? 1 : 0; }
double List_Get_Text_Width() { return Margins().text_width; }
// Only stored, nothing goes to the document. The warning marker, the version line and
// List_Chars_Per_Line calculate with it.
void List_Set_Text_Width(double cm) { Margins().text_width = cm; }

// Without a stream the stored margin stays as it is too.
void List_Set_Left_Margin(FILE* stream, double cm)
{
    if (!stream)
        return;
    Set_Left_Margin(stream, static_cast<float>(cm));
}

void List_Set_Right_Margin(FILE* stream, double cm)
{
    if (!stream)
        return;
    Margins().right = static_cast<float>(cm);
    // The call takes both margins, so the current left one is sent again with the new right one.
    ULX_setMarginsCM(stream, 1, Margins().left, Margins().right);
}

double List_Get_Left_Margin() { return Margins().left; }
double List_Get_Right_Margin() { return Margins().right; }

void List_Move_Lines(FILE* stream, double n)
{
    // One text line counts 0.38 cm: 2.5 lines give 0.95 cm.
    if (stream)
        ULX_setYPositionCM(stream, 1, static_cast<float>(n * 0.38));
}

void List_Move_CM(FILE* stream, double cm)
{
    if (stream)
        ULX_setYPositionCM(stream, 1, static_cast<float>(cm));
}

void List_Move_Mode_4(FILE* stream)
{
    if (stream)
        ULX_setYPositionCM(stream, 4, 0.0f);
}

void List_Reserve_Lines(FILE* stream, double n)
{
    if (stream)
        ULX_reserveSpaceCM(stream, static_cast<float>(n * 0.38));
}

void List_Reserve_Note_Lines(FILE* stream, double n)
{
    // Note lines are lower, 0.286 cm: ten of them reserve 2.86 cm, against 3.8 cm for text lines.
    if (stream)
        ULX_reserveSpaceCM(stream, static_cast<float>(n * 0.286));
}

int List_Chars_Per_Line(int font)
{
    // Characters over the full text width, indexed by style number.
    static const int chars[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    const int c = (font >= 0 && font <= 10) ? chars[font] : 96;
    const double tw = Margins().text_width;
    // Guards the division below.
    if (tw == 0.0)
        return 0;
    // The left margin takes its share of the line: style 7 with width 16 and left margin 2 gives
    // 106 * 14 / 16 = 92.75, rounded to 93.
    const double value = c * (tw - Margins().left) / tw;
    // Rounds halves away from zero on both sides. The value is negative when the left margin
    // exceeds a positive text width.
    return static_cast<int>(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

int List_Chars_Per_Line_Of_Style()
{
    return List_Chars_Per_Line(Text().paragraph_style);
}

// Only trailing blanks are dropped, so "ab  " gives 2, but a line end behind the blanks keeps them
// counted.
int List_Text_Length_Trimmed(const char* text)
{
    if (!text)
        return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return n;
}

// Tells whether the run begun by opener is still open after the first position bytes of text. Only
// the first two bytes of opener count. Missing arguments or a shorter opener give 0.
int List_Text_Ends_In_Style(const char* text, const char* opener, int position)
{
    if (!text || !opener || std::strlen(opener) < 2)
        return 0;
    // A negative position counts as 0, and one beyond the end stops at the end byte.
    const std::string s(text, strnlen(text, static_cast<size_t>(position < 0 ? 0 : position)));
    const size_t open = s.rfind(std::string(opener, 2));
    if (open == std::string::npos)
        return 0;
    // Looking behind the last opener is enough, because a "\xCEr" there closes earlier runs as
    // well. For bold "ab" with its close, position 4 gives 1 and position 6 gives 0.
    return s.find("\xCEr", open + 2) == std::string::npos ? 1 : 0;
}

// The five queries are independent: inside nested runs several of them return 1 at the same
// position.
int List_In_Subscript(const char* text, int position) { return List_Text_Ends_In_Style(text, "\xCE\\", position); }
int List_In_Superscript(const char* text, int position) { return List_Text_Ends_In_Style(text, "\xCE/", position); }
int List_In_Underscore_Run(const char* text, int position) { return List_Text_Ends_In_Style(text, "\xCE_", position); }
int List_In_Bold(const char* text, int position) { return List_Text_Ends_In_Style(text, "\xCE" "b", position); }
int List_In_S_Run(const char* text, int position) { return List_Text_Ends_In_Style(text, "\xCEs", position); }

// Works in place; capacity is the size of the text buffer, end byte included. With a missing
// argument, an empty pattern or a capacity below 1 the text stays unchanged.
char* List_Replace_Keep_Style(char* text, const char* pattern, const char* replacement, int capacity)
{
    if (!text || !pattern || !*pattern || !replacement || capacity < 1)
        return text;
    const std::string source(text, strnlen(text, static_cast<size_t>(capacity)));
    const std::string key(pattern);
    std::string result;
    size_t i = 0;
    while (i < source.size()) {
        if (source.compare(i, key.size(), key) != 0) {
            result += source[i++];
            continue;
        }
        // Taken before the replacement is added, whose own "\xCEr" would make the runs look
        // closed. It is the rebuilt text, so runs re-opened at an earlier match are found again at
        // the next one.
        const std::string before = result;
        result += replacement;
        // A bold "m²" becomes bold opener, "m", raised "2", "\xCEr" and the bold opener again, so
        // the text behind it stays bold.
        for (const char* opener : STYLE_OPENERS)
            if (List_Text_Ends_In_Style(before.c_str(), opener, static_cast<int>(before.size())))
                result += opener;
        // Continues behind the match in the source, so a replacement that contains the pattern is
        // not replaced again.
        i += key.size();
    }
    // A result that is too long loses its end, leaving room for the end byte. Write_Paragraph_Text
    // avoids this by sizing its buffer with Substitution_Capacity.
    if (result.size() > static_cast<size_t>(capacity - 1))
        result.resize(static_cast<size_t>(capacity - 1));
    std::memcpy(text, result.c_str(), result.size() + 1);
    return text;
}
