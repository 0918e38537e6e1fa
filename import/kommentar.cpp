#include "import/kommentar.h"

#include "legacysheets/sheet.h"
#include "outputlist/iulxwrt.h"
#include "platform/screen.h"
#include "platform/ulxlayout.h"

#include <cstring>

namespace {

int wrap_width = COMMENT_WRAP_WIDTH_LOGO;

void Write_Text(FILE* document, const char* text)
{
    List_Para_Reset();
    List_Write_Wrapped_Text(document, text);
    List_Para_Set_Cell_Flag();
    List_End_Text(document);
}

} // namespace

int Comment_Wrap_Width()
{
    return wrap_width;
}

int Comment_Measure_Raster(const char* text, int n)
{
    int extent[2] = {0, 0};
    pxQTxX(text, n, nullptr, nullptr, extent, nullptr);
    return extent[1] - extent[0];
}

std::vector<std::string> Comment_Wrap_Lines(const char* text, int limit, const COMMENT_MEASURE& measure)
{
    std::vector<std::string> lines;
    if (!text)
        return lines;
    const size_t length = std::strlen(text);
    size_t p = 0;
    while (p < length) {
        size_t next;   // where the text goes on after the line
        if (text[p] == '\n') {
            lines.emplace_back();
            next = p;
        } else {
            const char* s = text + p;
            size_t n = 0;
            for (;;) {
                if (n > 0 && (n >= static_cast<size_t>(COMMENT_LINE_MAX) ||
                              measure(s, static_cast<int>(n)) > limit)) {
                    // Cut at the last blank at n ... 1, else after n bytes.
                    size_t i = n;
                    while (i >= 1 && s[i] != ' ')
                        --i;
                    if (i >= 1 && i + 1 <= static_cast<size_t>(COMMENT_LINE_MAX)) {
                        lines.emplace_back(s, i + 1);
                        next = p + i + 1;
                    } else {
                        lines.emplace_back(s, n);
                        next = p + n;
                    }
                    break;
                }
                ++n;
                if (s[n] == '\n' || s[n] == '\0') {
                    lines.emplace_back(s, n);
                    next = p + n;
                    break;
                }
            }
        }
        if (next >= length)
            break;
        if (text[next] == '\n') {
            ++next;
            while (next < length && text[next] == '\n') {
                lines.emplace_back();
                ++next;
            }
        }
        p = next;
    }
    return lines;
}

int Comment_Is_Blank(const char* text)
{
    return !text || !*text || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

void List_Write_Wrapped_Text(FILE* document, const char* text)
{
    for (const std::string& line : Comment_Wrap_Lines(text, wrap_width))
        List_Para_Print_Text(document, line.empty() ? " \n" : (line + "\n").c_str());
}

void List_Write_User_Comment(FILE* document, const char* text)
{
    if (Comment_Is_Blank(text))
        return;
    ULX_setFlags(document, 0x1000000);
    ULX_setFlags(document, 0x8000000);
    ULX_setFlags(document, 512);
    ULX_storeYPosition(document, 1);
    if (document) {
        std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n", document);
        std::fprintf(document, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
        std::fputs("-1\n", document);
    }
    ULX_pushMargins(document);
    ULX_setMarginsCM(document, 1, 1.4f, 0.0f);
    ULX_restoreYPosition(document, 1);
    wrap_width = COMMENT_WRAP_WIDTH_LOGO;
    Pop_RFont(4096);
    Write_Text(document, text);
    Push_RFont();
    ULX_popMargins(document, 0x100000);
    ULX_setYPositionCM(document, 4, 0.0f);
    ULX_setFlags(document, 0x2000000);
}

void List_Write_Comment_Text(FILE* document, const char* text)
{
    if (Comment_Is_Blank(text))
        return;
    ULX_setFlags(document, 0x1000000);
    ULX_setFlags(document, 0x8000000);
    ULX_setFlags(document, 512);
    wrap_width = COMMENT_WRAP_WIDTH_PLAIN;
    Pop_RFont(4096);
    Write_Text(document, text);
    Push_RFont();
    ULX_setFlags(document, 0x2000000);
}

void Sheet_Draw_Wrapped_Text(int sheet, int x, int width, int* y, const char* text, int font, int colour, int step)
{
    if (!y)
        return;
    Pop_RFont(font);
    const std::vector<std::string> lines = Comment_Wrap_Lines(text, width < 0 ? 0 : width);
    for (const std::string& line : lines) {
        if (!line.empty())
            Sheet_Add_Text(sheet, x, *y, line.c_str(), font, colour, 0);
        *y += step;
    }
    Push_RFont();
}
