#include "legacysheets/pixelhelpers.h"

#include "platform/propsheet.h"
#include "platform/screen.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

namespace {

std::string picture_folder;

bool File_Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void Rubber_Band(int x0, int y0, int x1, int y1)
{
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
}

}  // namespace

void Draw_Framed_Text_Box(int x0, int y0, int x1, int y1, const char* text, int text_mode, int frame_style,
                          int font, int text_colour, int fill_colour)
{
    const int colour = pxQFgc();
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(x0, y0, x1, y1);
    int tl = x0, tr = x1;
    if (frame_style > 0) {
        Draw_Funny_Area_to_PS(frame_style, x0, y0, x1, y1, 0);
        const int inset = frame_style <= 2 ? 1 : 2;
        x0 += inset, y0 += inset, x1 -= inset, y1 -= inset;
        pxView(x0, y0, x1, y1);
        tl = x0 + 3;
        tr = x1 - 1;
    }
    if (fill_colour != PIXEL_NO_COLOUR) {
        pxFgc(fill_colour);
        pxRect(x0, y0, x1, y1);
    }
    if (text && text_colour != PIXEL_NO_COLOUR) {
        if (font >= 0)
            Pop_RFont(font);
        pxFgc(text_colour);
        pxBTxt(tl, y0, tr, y1, text, static_cast<int>(std::strlen(text)), text_mode);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(colour);
    pxView(view[0], view[1], view[2], view[3]);
    pxFlsh();
}

void Drag_Rubber_Band(int x, int y, int* out_x, int* out_y)
{
    if (!M_LEFT || getkeymask() == 1)
        return;
    const int colour = pxQFgc();
    const int operation = pxQBop();
    pxSBop(3);
    pxFgc(2);
    const int cursor = currentMouseCursor();
    int mx = M_XPOS, my = M_YPOS;
    Rubber_Band(x, y, mx, my);
    pxFlsh();
    while (M_LEFT && getkeymask() != 1) {
        if (GetNUVMessage(NUV_MSG_MOVE | NUV_MSG_LEFT_UP, nullptr) != NUV_MSG_MOVE)
            continue;
        Rubber_Band(x, y, mx, my);   // erase
        mx = M_XPOS, my = M_YPOS;
        Rubber_Band(x, y, mx, my);
        pxFlsh();
    }
    Rubber_Band(x, y, mx, my);
    pxSBop(operation);
    pxFgc(colour);
    setMouseCursor(cursor);
    pxFlsh();
    if (out_x)
        *out_x = mx;
    if (out_y)
        *out_y = my;
}

void Reset_Button(int button, int recolour, const char* comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (recolour)
        Snap_Colored_Layout_of_Single_Button(button);
    if (comment)
        Set_Comment_to_Button_PS(button, comment);
}

void Draw_RPC_File(const char* file, int, int)
{
    const int colour = pxQFgc();
    pxFgc(Nearest_RGB_Color(120, 120, 120));
    pxSLn(1);
    Rubber_Band(5, 40, NPIXEL_X - 6, NPIXEL_Y - 6);
    pxSLn(0);
    Pop_RFont(0x1000);
    const std::string text = std::string("Bild ") + (file ? file : "");
    pxText(20, 70, text.c_str(), static_cast<int>(text.size()));
    Push_RFont();
    pxFgc(colour);
}

void Draw_Picture_File(const char* name, int a, int b)
{
    const std::string base(name ? name : "");
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    // An empty picture folder means the working folder, never the root.
    const std::string bmp = (picture_folder.empty() ? std::string() : picture_folder + "/") + base + ".BMP";
    if (File_Exists(bmp))
        pxDrawTransparentDIB(bmp.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
    else
        Draw_RPC_File((base + ".RPC").c_str(), a, b);
    pxFgc(Nearest_Color_Index(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, base.c_str(), static_cast<int>(base.size()));
    pxFlsh();
}

void Set_Picture_Folder(const char* folder)
{
    picture_folder = folder ? folder : "";
    while (picture_folder.size() > 1 && (picture_folder.back() == '/' || picture_folder.back() == '\\'))
        picture_folder.pop_back();
}
