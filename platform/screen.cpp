/*
 * Draws the program's screen in software into one RGB32 image, which the window code shows and
 * other code can read back, compare or save. The drawing state (colours, font, view, patterns,
 * raster operation, saved rectangles) lives in one static object reached through D(), so a setter
 * such as pxFgc or pxView governs the calls after it. Shapes, masks and pictures are reduced to
 * pixels that pass through Put, which clips and applies the operation; text goes through a
 * QPainter set up with the same clip and operation. Calls such as pxLine and pxText also leave a
 * line in a bounded record, which exists even where no font can be drawn. Without a GUI
 * application text is measured in fixed cells and not painted.
 */
#include "platform/screen.h"
#include "platform/dostext.h"
#include "platform/screen_internal.h"
#include "platform/varnwin.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

// The size of the image: D() creates the image from these two, and Screen_Resize sets them
// together with it, so they must not be changed on their own.
int NPIXEL_X = SCREEN_WIDTH;
int NPIXEL_Y = SCREEN_HEIGHT;
int BLACK_CI = 0x000000;
int WHITE_CI = 0xFFFFFF;
int BUTTON_CI = 0xD4D0C8;
int MENUE_CI = 0xECE9D8;
// Metrics of the current raster font, rewritten by Update_Font_Metrics. For font 0 the width 7 and
// the space 1 make up the cell of 8 pixels.
int RFONT_HEIGHT = 14;
int RFONT_WIDTH = 7;
int RFONT_SPACE = 1;

namespace {

// The desktop behind the sheets.
constexpr int DESKTOP_COLOUR = 0x3A6E8F;

// One entry of the save stack. The corners are inclusive and already cut to the image, because
// Restore_Screen_Rectangle finds an entry by comparing them exactly.
struct SAVED_RECT {
    int left, top, right, bottom;
    QImage pixels;
};

// The initial values here are also the state after a reset: Screen_Reset_Drawing assigns a fresh
// object, so a new member needs a sensible initial value.
struct DRAW_STATE {
    QImage image;
    // Both colours are kept as plain 0xRRGGBB; negative system codes are resolved by Colour when
    // they are set, not when something is drawn.
    int foreground = 0x000000;
    int background = 0xFFFFFF;
    int font = 0;
    int font_stack[PX_FONT_STACK] = {};
    int font_depth = 0;
    int line_style = 0;
    // Taken by Line_Pattern for a line style other than 0, 1 or 2; the highest bit belongs to the
    // first step of the line.
    unsigned user_line = 0xFFFFFFFFu;
    int fill_style = 0;
    // One byte per row, the highest bit on the left. Rows and columns are picked by screen
    // coordinates modulo 8.
    unsigned char fill_pattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // 3 combines the new pixel with the old one by exclusive or; 0 replaces it.
    int operation = 0;
    int buffered = 0;
    // Left, top, right and bottom, all inclusive. The view may reach beyond the image; Clip cuts
    // it when something is drawn.
    int view[4] = {0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1};
    double char_height = 12.0;
    double expansion = 1.0;
    double spacing = 0.0;
    // The drawn angle is pi minus this value, so pi gives unturned text.
    double orientation = 3.14159265358979323846;  // ordinary text
    std::vector<SAVED_RECT> saved;
    // Decoded pictures by their name with forward slashes. Picture hands out pointers to the
    // entries, which a std::map keeps in place when others are added.
    std::map<std::string, QImage> pictures;
    // Names already reported as not found, so that a sheet redrawn many times gives its message
    // once.
    std::set<std::string> missing;
    NUV_CLOSE_FCT close_function = nullptr;
    std::vector<std::string> record;
};

// The image is made on first use and again after a reset has left it null, so code that goes
// through here can rely on a valid image.
DRAW_STATE& D()
{
    static DRAW_STATE state;
    if (state.image.isNull()) {
        state.image = QImage(NPIXEL_X, NPIXEL_Y, QImage::Format_RGB32);
        state.image.fill(QColor::fromRgb(static_cast<QRgb>(DESKTOP_COLOUR)));
    }
    return state;
}

void Record(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The line is cut at 599 characters, so a long text shortens its record but not what is drawn.
void Record(const char* format, ...)
{
    char line[600];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Screen_Record(line);
}

int Clamp255(int v)
{
    return std::min(255, std::max(0, v));
}

// Negative codes name system colours; for others the top byte is dropped, so the result fits the
// 24 bits that Put stores.
int Colour(int c)
{
    return c < 0 ? GetNUVColor(c) : (c & 0xFFFFFF);
}

// The clipping rectangle: the view inside the screen. Empty when right < left.
void Clip(int* l, int* t, int* r, int* b)
{
    const DRAW_STATE& s = D();
    *l = std::max(0, s.view[0]);
    *t = std::max(0, s.view[1]);
    *r = std::min(s.image.width() - 1, s.view[2]);
    *b = std::min(s.image.height() - 1, s.view[3]);
}

// Writes one pixel if it lies in the clip rectangle, whose edges are included; callers may
// therefore pass coordinates off the screen.
void Put(int x, int y, int colour)
{
    int l, t, r, b;
    Clip(&l, &t, &r, &b);
    if (x < l || x > r || y < t || y > b)
        return;
    QRgb* line = reinterpret_cast<QRgb*>(D().image.scanLine(y));
    // Exclusive or with the same colour twice gives the old pixel back: 0xD4D0C8 with 0xFFFFFF
    // becomes 0x2B2F37 and then 0xD4D0C8 again. The alpha byte stays 0xFF in both branches.
    if (D().operation == 3)
        line[x] = 0xFF000000u | ((line[x] ^ static_cast<unsigned>(colour)) & 0xFFFFFFu);
    else
        line[x] = 0xFF000000u | static_cast<unsigned>(colour);
}

// The 32 bits are used from the highest down, one per step, and then repeat: style 1 gives 12
// steps drawn and 4 left out, style 2 every other step.
unsigned Line_Pattern()
{
    switch (D().line_style) {
    case 0: return 0xFFFFFFFFu;
    case 1: return 0xFFF0FFF0u;
    case 2: return 0xAAAAAAAAu;
    default: return D().user_line;
    }
}

// Coordinates far outside the screen are brought to a range in which the
// line steps cannot overflow; the line is still clipped pixel by pixel.
long long Bound(long long v)
{
    return std::min(100000LL, std::max(-100000LL, v));
}

// Bresenham's line with both ends included. From (0,0) to (3,1) dx is 3, dy is -1 and err starts
// at 2; the steps fall on (0,0), (1,0), (2,1) and (3,1).
void Draw_Line(long long x1, long long y1, long long x2, long long y2, int colour, int thickness)
{
    x1 = Bound(x1), y1 = Bound(y1), x2 = Bound(x2), y2 = Bound(y2);
    const unsigned pattern = Line_Pattern();
    const long long dx = std::llabs(x2 - x1), dy = -std::llabs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy;
    long long x = x1, y = y1;
    // An even thickness has its extra pixel to the right and below: for 4, half is 1 and the
    // offsets run from -1 to 2.
    const int half = (thickness - 1) / 2;
    // A step covers the square x - half ... x + thickness - 1 - half (and
    // so in y); it can put a pixel only where that square meets the clip
    // rectangle. The steps of a line run monotonically in x and in y, so
    // the steps that meet the rectangle are one run: once the line has left
    // it, nothing more is drawn. A line far off the view then costs its
    // steps, not a clipped pixel per step and square.
    int l, t, r, b;
    Clip(&l, &t, &r, &b);
    const long long lo_x = l - (thickness - 1 - half), hi_x = r + half;
    const long long lo_y = t - (thickness - 1 - half), hi_y = b + half;
    // A line whose bounding box misses the widened rectangle is dropped before any step is taken.
    if (std::max(x1, x2) < lo_x || std::min(x1, x2) > hi_x || std::max(y1, y2) < lo_y ||
        std::min(y1, y2) > hi_y)
        return;
    bool getroffen = false;
    // i also counts the steps outside the clip rectangle, so a dash pattern keeps its place on the
    // line whatever the view is.
    for (unsigned i = 0;; ++i) {
        if (x >= lo_x && x <= hi_x && y >= lo_y && y <= hi_y) {
            getroffen = true;
            if (pattern & (0x80000000u >> (i % 32))) {
                if (thickness <= 1)
                    Put(static_cast<int>(x), static_cast<int>(y), colour);
                else
                    for (int a = -half; a < thickness - half; ++a)
                        for (int c = -half; c < thickness - half; ++c)
                            Put(static_cast<int>(x + a), static_cast<int>(y + c), colour);
            }
        } else if (getroffen) {
            break;
        }
        if (x == x2 && y == y2)
            break;
        // Both tests use the error from before the step. Reading err afresh after the x step would
        // change which steps are diagonal.
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The corners may come in any order and are inclusive. They are cut to the clip rectangle before
// the loops, so a huge rectangle costs no more than its visible part.
void Fill_Rect(int left, int top, int right, int bottom, int colour, bool patterned)
{
    int l, t, r, b;
    Clip(&l, &t, &r, &b);
    l = std::max(l, std::min(left, right));
    r = std::min(r, std::max(left, right));
    t = std::max(t, std::min(top, bottom));
    b = std::min(b, std::max(top, bottom));
    // The pattern is tied to the screen and not to the rectangle, so two filled areas side by side
    // continue the same pattern. Pixels whose bit is not set are left as they were.
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x)
            if (!patterned || (D().fill_pattern[y & 7] & (0x80 >> (x & 7))))
                Put(x, y, colour);
}

// Fonts can be measured and painted only with a QGuiApplication or a class derived from it; a
// plain QCoreApplication gives false here.
bool Gui()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The raster fonts of the environment as DejaVu pixel sizes without
// antialiasing, so that widths and pictures are the same on every machine.
// Font 0 is the fixed font of 8-pixel cells.
QFont Raster_Font(int code)
{
    const bool bold = (code & RFONT_BOLD) != 0;
    const int base = code & 0xFFFF;
    int size = 12;
    switch (base) {
    case 0: size = 12; break;
    // Font 3 is the solver's progress window's: at 11 pixels its counter
    // labels ("Positionen", "Elemente") end inside their boxes.
    case 3: size = 11; break;
    case 6: size = 10; break;
    case 0x1000: size = 12; break;
    case 0x1001: size = 10; break;
    case 0x1002: size = 11; break;
    case 0x1003: size = 10; break;
    case 0x1004: size = 14; break;
    case 0x1005: size = 16; break;
    case 0x1006: size = 13; break;
    default: size = 12; break;
    }
    QFont font(base == 0 ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size);
    font.setBold(bold);
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Widths where no font can be measured (a program without a GUI
// application, such as the solver without a display): fixed cells.
int Cell_Width(int font)
{
    const int base = font & 0xFFFF;
    if (base == 0)
        return 8;
    return base == 6 ? 6 : 7;
}

// The number of bytes to draw: a negative length means up to the terminating zero, another length
// is an upper limit. "abc" with length 10 gives 3, and a null pointer gives 0.
int Text_Length(const char* text, int length)
{
    if (!text)
        return 0;
    return length < 0 ? static_cast<int>(std::strlen(text))
                      : static_cast<int>(strnlen(text, static_cast<size_t>(length)));
}

// Font 0 is counted in cells even when its font could be measured, because Draw_Text sets its
// characters 8 pixels apart: 5 characters are 40 pixels wide.
int Measure(const char* text, int n, int font)
{
    if (n <= 0)
        return 0;
    if ((font & 0xFFFF) == 0 || !Gui())
        return Cell_Width(font) * n;
    return QFontMetrics(Raster_Font(font)).horizontalAdvance(Screen_Dos_Text(text, n));
}

// Brings the RFONT globals in line with the current font. Each change of D().font must be followed
// by this call, or callers lay out text with the metrics of the previous font.
void Update_Font_Metrics()
{
    const int font = D().font;
    if (Gui() && (font & 0xFFFF) != 0) {
        QFontMetrics m(Raster_Font(font));
        RFONT_HEIGHT = m.height();
        RFONT_WIDTH = m.horizontalAdvance(QLatin1Char('n'));
    } else {
        RFONT_HEIGHT = (font & 0xFFFF) == 6 ? 10 : 14;
        // The cell includes the gap of one pixel that RFONT_SPACE reports, so it is taken off
        // here.
        RFONT_WIDTH = Cell_Width(font) - 1;
    }
    RFONT_SPACE = 1;
}

// Gives the painter the clip and the operation that Put uses, plus the current colour and raster
// font. Call it before moving or turning the painter: the clip is meant in screen coordinates.
QPainter* Text_Painter(QPainter& p)
{
    int l, t, r, b;
    Clip(&l, &t, &r, &b);
    p.setClipRect(QRect(QPoint(l, t), QPoint(r, b)));
    if (D().operation == 3)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QColor::fromRgb(static_cast<QRgb>(D().foreground)));
    p.setFont(Raster_Font(D().font));
    return &p;
}

// x and y name the left end of the baseline, not a corner of the text. degrees turns the text
// counter-clockwise about that point, while QPainter counts clockwise, hence the minus sign.
void Draw_Text(int x, int y, const char* text, int n, int degrees)
{
    if (n <= 0 || !Gui())
        return;
    QPainter p(&D().image);
    Text_Painter(p);
    if (degrees) {
        p.translate(x, y);
        p.rotate(-degrees);
        x = 0;
        y = 0;
    }
    // Characters of the fixed font are painted one at a time, so that columns stay on the 8-pixel
    // grid whatever advance the real font has.
    if ((D().font & 0xFFFF) == 0) {
        for (int i = 0; i < n; ++i)
            p.drawText(x + 8 * i, y, Screen_Dos_Text(text + i, 1));
    } else {
        p.drawText(x, y, Screen_Dos_Text(text, n));
    }
}

// ---------------------------------------------------------------------------
// Pictures.

std::string Slashed(const char* name)
{
    std::string s(name ? name : "");
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// Looks a relative path up component by component without regard to case.
QString Case_Insensitive(const QString& folder, const QString& relative)
{
    // An empty folder means the working directory.
    QString current = folder.isEmpty() ? QStringLiteral(".") : folder;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        QDir dir(current);
        if (!dir.exists())
            return QString();
        QString found;
        // The listing leaves out the dot entries, so a path with ".." in it is not found by this
        // search, only by the exact tests in Find_Picture.
        for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty())
            return QString();
        current = dir.filePath(found);
    }
    return current;
}

// Exact spelling comes first, as given and then in the folders; only when that fails is the case
// ignored. An exact file in a later folder thus wins over a differently spelled one in an earlier
// folder.
QString Find_Picture(const char* name)
{
    const std::string path = Slashed(name);
    if (path.empty())
        return QString();
    const QString p = QString::fromLocal8Bit(path.c_str());
    if (QFileInfo(p).isFile())
        return p;
    std::vector<QString> folders;
    // The subfolder is searched before the EXEC folder itself, and both before DATA.
    if (const char* exec = NUVGetEnv("EXEC"); exec && *exec) {
        folders.push_back(QString::fromLocal8Bit(exec) + QStringLiteral("/7r-krn07"));
        folders.push_back(QString::fromLocal8Bit(exec));
    }
    if (const char* data = NUVGetEnv("DATA"); data && *data)
        folders.push_back(QString::fromLocal8Bit(data));
    // An absolute name is only looked up as it stands and by case.
    if (QFileInfo(p).isAbsolute()) {
        const QString found = Case_Insensitive(QStringLiteral("/"), p);
        return found;
    }
    for (const QString& folder : folders) {
        const QString candidate = folder + QLatin1Char('/') + p;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    // The working directory joins only now, because the exact test at the top has already covered
    // it.
    folders.insert(folders.begin(), QString());
    for (const QString& folder : folders) {
        const QString found = Case_Insensitive(folder, p);
        if (!found.isEmpty() && QFileInfo(found).isFile())
            return found;
    }
    return QString();
}

// Returns the decoded picture from the cache, or null if it cannot be loaded. The pointer belongs
// to the cache and ends with Screen_Reset_Drawing, which empties it.
const QImage* Picture(const char* name)
{
    DRAW_STATE& s = D();
    const std::string key = Slashed(name);
    auto it = s.pictures.find(key);
    if (it != s.pictures.end())
        return &it->second;
    // A failure is not cached: the search runs again on the next call, so a file that appears
    // later is found, while the message is still given only once.
    const QString file = Find_Picture(name);
    QImage image;
    if (!file.isEmpty())
        image.load(file);
    if (image.isNull()) {
        if (s.missing.insert(key).second) {
            const std::string text = "Das Bild \"" + key + "\" wurde nicht gefunden.\n";
            PrintMessage(text.c_str());
        }
        return nullptr;
    }
    // Blit reads the scan lines as 32-bit pixels, so files with a palette or another depth must be
    // converted first.
    image = image.convertToFormat(QImage::Format_RGB32);
    return &s.pictures.emplace(key, image).first->second;
}

// Copies the source rectangle onto the destination, scaled by taking the nearest source pixel
// without smoothing. Corners are inclusive and are put in order first, so swapped corners do not
// mirror the picture.
void Blit(const QImage& picture, int sl, int st, int sr, int sb, int dl, int dt, int dr, int db, bool transparent,
          int key)
{
    if (sl > sr)
        std::swap(sl, sr);
    if (st > sb)
        std::swap(st, sb);
    if (dl > dr)
        std::swap(dl, dr);
    if (dt > db)
        std::swap(dt, db);
    long long sw = static_cast<long long>(sr) - sl + 1, sh = static_cast<long long>(sb) - st + 1;
    const long long dw = static_cast<long long>(dr) - dl + 1, dh = static_cast<long long>(db) - dt + 1;
    // Both corners of a strip named: the last column or row is the next
    // strip's first.
    if (sw == dw + 1)
        sw = dw;
    if (sh == dh + 1)
        sh = dh;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || dw > 100000 || dh > 100000)
        return;
    int l, t, r, b;
    Clip(&l, &t, &r, &b);
    // Only the visible columns and rows are visited, but the source position is still counted from
    // dl and dt, so clipping does not shift the picture.
    const long long x0 = std::max<long long>(dl, l), x1 = std::min<long long>(dr, r);
    const long long y0 = std::max<long long>(dt, t), y1 = std::min<long long>(db, b);
    for (long long y = y0; y <= y1; ++y) {
        const long long py = st + (y - dt) * sh / dh;
        // Parts of the source rectangle outside the picture draw nothing and leave the screen as
        // it is.
        if (py < 0 || py >= picture.height())
            continue;
        const QRgb* src = reinterpret_cast<const QRgb*>(picture.constScanLine(static_cast<int>(py)));
        for (long long x = x0; x <= x1; ++x) {
            // Source columns 0 to 3 on destination columns 10 to 17: for x = 15 this is 0 + 5 * 4
            // / 8 = 2.
            const long long px = sl + (x - dl) * sw / dw;
            if (px < 0 || px >= picture.width())
                continue;
            const int c = static_cast<int>(src[px] & 0xFFFFFFu);
            if (transparent && c == key)
                continue;
            Put(static_cast<int>(x), static_cast<int>(y), c);
        }
    }
}

// Does not check its coordinates; pxFill tests them against the clip rectangle before each call.
int Flood_Colour(int x, int y)
{
    return static_cast<int>(reinterpret_cast<const QRgb*>(D().image.constScanLine(y))[x] & 0xFFFFFFu);
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared with the input and the window.

// The screen draws the program's bytes with the program's code page, as the
// environment's raster fonts do: 0xC0 is a gamma, not a box corner. The
// code page keeps byte 0x89 as the control character U+0089, which no font
// draws; the sheets write it as the per-mille sign of their strain units, so
// the screen shows and types it as that sign.
constexpr unsigned char PER_MILLE_BYTE = 0x89;

QString Screen_Dos_Text(const char* text, int length)
{
    QString out;
    const int n = Text_Length(text, length);
    out.reserve(n);
    // One byte gives exactly one character, so positions in the bytes and in the string agree.
    for (int i = 0; i < n; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        out += QChar(byte == PER_MILLE_BYTE ? u'\u2030' : dos_byte_to_unicode(byte));
    }
    return out;
}

// The way back from a typed character to the program's byte. 0 means that the code page has no
// byte for it.
int Screen_Dos_Byte(unsigned code)
{
    if (code < 0x80)
        return static_cast<int>(code);
    if (code == 0x2030)
        return PER_MILLE_BYTE;
    // Larger codes are refused before the cast, which would cut them to 16 bits: 0x10041 would
    // turn into the letter A, 0x41.
    const int byte = code > 0xFFFF ? -1 : dos_unicode_to_byte(static_cast<char16_t>(code));
    return byte < 0 ? 0 : byte;
}

// The live image, not a copy. Pointers into its pixels do not survive Screen_Resize or
// Screen_Reset_Drawing, as both replace the pixel data.
QImage& Screen_Image()
{
    return D().image;
}

// Starts a new picture: nothing of the old one is carried over, the view covers the whole image
// again, and sizes below 1 become 1.
void Screen_Resize(int width, int height)
{
    DRAW_STATE& s = D();
    NPIXEL_X = std::max(1, width);
    NPIXEL_Y = std::max(1, height);
    s.image = QImage(NPIXEL_X, NPIXEL_Y, QImage::Format_RGB32);
    // The width alone decides the background: the normal screen width gets the desktop colour,
    // another width gets white.
    s.image.fill(QColor::fromRgb(static_cast<QRgb>(width == SCREEN_WIDTH ? DESKTOP_COLOUR : 0xFFFFFF)));
    s.view[0] = 0;
    s.view[1] = 0;
    s.view[2] = NPIXEL_X - 1;
    s.view[3] = NPIXEL_Y - 1;
    // Saved rectangles hold pixels and positions of the old image and would be wrong on the new
    // one.
    s.saved.clear();
}

// When the record is full, further lines are dropped and the first ones stay, until
// Px_Record_Clear empties it.
void Screen_Record(const std::string& line)
{
    std::vector<std::string>& record = D().record;
    if (record.size() < static_cast<size_t>(PX_RECORD_MAX))
        record.push_back(line);
}

int Screen_Call_Close_Function()
{
    NUV_CLOSE_FCT f = D().close_function;
    return f ? f() : 0;
}

// Puts drawing back to its initial state, including the record and the picture cache. Only the
// close function survives, as it belongs to the program and not to a drawing.
void Screen_Reset_Drawing()
{
    DRAW_STATE& s = D();
    const NUV_CLOSE_FCT close_function = s.close_function;
    s = DRAW_STATE();
    s.close_function = close_function;
    NPIXEL_X = SCREEN_WIDTH;
    NPIXEL_Y = SCREEN_HEIGHT;
    // Called for its effect: the assignment left the image null, and this creates it again. The
    // two sizes above must be set before, because D() takes them for the new image.
    D();
    Update_Font_Metrics();
}

// ---------------------------------------------------------------------------
// The calls of platform/pixel.h.

void Init_Grafik_Mode()
{
    Record("Init_Grafik_Mode");
    // The image gets its size before the window is shown.
    Screen_Resize(PX_WINDOW_WIDTH, PX_WINDOW_HEIGHT);
    Screen_Show(PX_WINDOW_TITLE);
}

void Exit_Grafik_Mode()
{
    Record("Exit_Grafik_Mode");
    Screen_Hide();
    Screen_Resize(SCREEN_WIDTH, SCREEN_HEIGHT);
}

// Fonts still on the stack are forgotten, so a pending Push_RFont no longer brings them back.
void Init_RFont()
{
    D().font = 0;
    D().font_depth = 0;
    Update_Font_Metrics();
}

void Init_Prop_Sheets() {}
void Exit_Prop_Sheets() {}

void NUVSetCloseFct(NUV_CLOSE_FCT function)
{
    D().close_function = function;
}

void Set_MouseWheel_Activity(int) {}

int Px_Request_Close()
{
    return Screen_Call_Close_Function();
}

// The image holds full 24-bit colour, so the nearest colour is the requested one with each part
// limited to 0 to 255: (300, -5, 16) gives 0xFF0010.
int Nearest_RGB_Color(int r, int g, int b)
{
    return (Clamp255(r) << 16) | (Clamp255(g) << 8) | Clamp255(b);
}

// There is no palette: the index is the colour value itself.
int Nearest_Color_Index(int r, int g, int b)
{
    return Nearest_RGB_Color(r, g, b);
}

// Codes from 0 up are colours already; an unknown negative code gets the same colour as the dialog
// face.
int GetNUVColor(int code)
{
    if (code >= 0)
        return code & 0xFFFFFF;
    switch (code) {
    case -1: return 0xD4D0C8;   // face of dialogs and sheets
    case -2: return 0xFFFFFF;   // light edge
    case -3: return 0x808080;   // dark edge
    case -4: return 0x404040;   // shadow
    case -5: return 0x0A246A;   // title bar
    case -6: return 0xBEBEBE;   // grey
    case -7: return 0xFFFFFF;   // title text
    case -8: return 0xFFFFE1;   // comments
    case -9: return 0x000000;   // text
    case -10: return 0xECE9D8;  // menus
    default: return 0xD4D0C8;
    }
}

void pxFgc(int color)
{
    D().foreground = Colour(color);
}

int pxQFgc()
{
    return D().foreground;
}

void pxBgc(int color)
{
    D().background = Colour(color);
}

// Fills the whole image whatever the view is. The view and the operation are set aside for the
// fill and then put back, since Fill_Rect obeys both.
void pxClear()
{
    Record("pxClear #%06X", D().background);
    DRAW_STATE& s = D();
    const int operation = s.operation;
    s.operation = 0;
    int saved[4];
    std::copy(s.view, s.view + 4, saved);
    s.view[0] = 0, s.view[1] = 0, s.view[2] = NPIXEL_X - 1, s.view[3] = NPIXEL_Y - 1;
    Fill_Rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, s.background, false);
    std::copy(saved, saved + 4, s.view);
    s.operation = operation;
}

// Unlike pxClear, this fills only the current view.
void pxCls()
{
    Record("pxCls #%06X", D().background);
    const int operation = D().operation;
    // With exclusive or in force the background colour would mix with the old pixels and not
    // replace them.
    D().operation = 0;
    Fill_Rect(D().view[0], D().view[1], D().view[2], D().view[3], D().background, false);
    D().operation = operation;
}

// Draws a filled rectangle. Only fill style 1 uses the pattern; other values fill solidly.
void pxRect(int left, int top, int right, int bottom)
{
    Record("pxRect %d %d %d %d #%06X", left, top, right, bottom, D().foreground);
    Fill_Rect(left, top, right, bottom, D().foreground, D().fill_style == 1);
}

void pxLine(int x1, int y1, int x2, int y2)
{
    Record("pxLine %d %d %d %d #%06X", x1, y1, x2, y2, D().foreground);
    Draw_Line(x1, y1, x2, y2, D().foreground, 1);
}

void pxTkLn(int x1, int y1, int x2, int y2, int thickness)
{
    Record("pxTkLn %d %d %d %d %d #%06X", x1, y1, x2, y2, thickness, D().foreground);
    // The thickness is limited because a thick line paints a whole square at each step, so its
    // cost grows with the square of the thickness.
    Draw_Line(x1, y1, x2, y2, D().foreground, std::min(50, std::max(1, thickness)));
}

void pxSLn(int style)
{
    D().line_style = style;
}

void pxSULn(unsigned pattern)
{
    D().user_line = pattern;
    // Style 3 falls to the default case of Line_Pattern, which returns the pattern just stored.
    D().line_style = 3;
}

void pxDot(int x, int y)
{
    Put(x, y, D().foreground);
}

// Fills a polygon row by row by the even-odd rule; the last point is joined to the first. The
// corners (0,0), (4,0), (4,4), (0,4) fill columns 0 to 3 in rows 0 to 3, as row 4 has its centre
// at 4.5, below the figure.
void pxFill(int count, const int* x, const int* y)
{
    if (count < 3 || !x || !y)
        return;
    Record("pxFill %d #%06X", count, D().foreground);
    int top = y[0], bottom = y[0];
    for (int i = 1; i < count; ++i) {
        top = std::min(top, y[i]);
        bottom = std::max(bottom, y[i]);
    }
    int l, t, r, b;
    Clip(&l, &t, &r, &b);
    top = std::max(top, t);
    bottom = std::min(bottom, b);
    std::vector<double> crossings;
    for (int row = top; row <= bottom; ++row) {
        // Rows are tested at their centre. With whole-number corners no corner lies exactly on
        // that line, so none is counted twice.
        const double at = row + 0.5;
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            const double y0 = y[i], y1 = y[j];
            // Edges that do not cross the row are skipped, horizontal ones among them, so the
            // division below never has a zero divisor.
            if ((y0 <= at) == (y1 <= at))
                continue;
            crossings.push_back(x[i] + (at - y0) * (static_cast<double>(x[j]) - x[i]) / (y1 - y0));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings are taken in pairs, entry and exit, so areas enclosed twice by a
        // self-crossing outline stay empty.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int from = static_cast<int>(std::ceil(crossings[k] - 0.5));
            const int to = static_cast<int>(std::floor(crossings[k + 1] - 0.5));
            if (to >= from)
                Fill_Rect(std::max(from, l), row, std::min(to, r), row, D().foreground, D().fill_style == 1);
        }
    }
}

// Flood fill over the four direct neighbours of each pixel, bounded by the clip rectangle. It uses
// its own stack, because recursion over a large area could exhaust the call stack.
void pxFill(int x, int y)
{
    int l, t, r, b;
    Clip(&l, &t, &r, &b);
    if (x < l || x > r || y < t || y > b)
        return;
    const int old = Flood_Colour(x, y);
    const int colour = D().foreground;
    // Without this return the loop would not end: a filled pixel would still have the old colour
    // and be visited again.
    if (old == colour)
        return;
    std::vector<std::pair<int, int>> stack{{x, y}};
    const int operation = D().operation;
    // The fill recognises finished pixels by their new colour, so it must write the colour itself
    // and not an exclusive or.
    D().operation = 0;
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        // The bounds are tested first, as the neighbours pushed below may lie outside the image. A
        // pixel pushed more than once is skipped here once it has its new colour.
        if (px < l || px > r || py < t || py > b || Flood_Colour(px, py) != old)
            continue;
        Put(px, py, colour);
        stack.push_back({px + 1, py});
        stack.push_back({px - 1, py});
        stack.push_back({px, py + 1});
        stack.push_back({px, py - 1});
    }
    D().operation = operation;
}

void pxSFA(int style)
{
    D().fill_style = style;
}

void pxSUFA(const unsigned char pattern[8])
{
    if (pattern)
        std::memcpy(D().fill_pattern, pattern, 8);
}

// Any operation other than 3 counts as replacing, so Put and Text_Painter need to know only these
// two values.
void pxSBop(int operation)
{
    D().operation = operation == 3 ? 3 : 0;
}

int pxQBop()
{
    return D().operation;
}

// Returns the former state so that the caller can put it back. Switching off updates the window
// even if buffering was off before.
int pxBuff(int state)
{
    const int before = D().buffered;
    D().buffered = state < 0 ? 1 : (state ? 1 : 0);
    if (!D().buffered)
        Screen_Update_Window();
    return before;
}

// The view is stored as given, only put in order, so pxQVwp returns the caller's values even when
// they reach beyond the screen.
void pxView(int left, int top, int right, int bottom)
{
    int* v = D().view;
    v[0] = std::min(left, right);
    v[1] = std::min(top, bottom);
    v[2] = std::max(left, right);
    v[3] = std::max(top, bottom);
}

void pxQVwp(int* left, int* top, int* right, int* bottom)
{
    const int* v = D().view;
    if (left)
        *left = v[0];
    if (top)
        *top = v[1];
    if (right)
        *right = v[2];
    if (bottom)
        *bottom = v[3];
}

void pxQCR(int color, int* r, int* g, int* b)
{
    const int c = Colour(color);
    if (r)
        *r = (c >> 16) & 0xFF;
    if (g)
        *g = (c >> 8) & 0xFF;
    if (b)
        *b = c & 0xFF;
}

void pxText(int x, int y, const char* text, int length)
{
    if (!text)
        return;
    const int n = Text_Length(text, length);
    const std::string t(text, static_cast<size_t>(n));
    // Recorded before drawing, so the record shows the text even where Draw_Text returns without
    // painting. The bytes are those of the program's code page.
    Record("pxText %d %d \"%s\" font %d #%06X", x, y, t.c_str(), D().font, D().foreground);
    Draw_Text(x, y, text, n, 0);
}

namespace {

// Where a text of the given width, ascent and descent starts (x) and where
// its baseline lies (y) for the alignment code 200 + h + v at the box
// (x1, y1) - (x2, y2): h 1 left, 2 centred, 4 right; v 0 the top of the
// text at the top, 8 centred, 16 the baseline on the bottom edge, 24 the
// bottom of the text (its descent) at the bottom.
void Aligned_Origin(int code, double x1, double y1, double x2, double y2, double width, double ascent,
                    double descent, double* x, double* y)
{
    // Centred text of width 4 in a box from 0 to 9 starts at (0 + 9 + 1 - 4) / 2 = 3 and covers 3
    // to 6, with three pixels free on each side.
    const int h = code & 7, v = code & 24;
    if (h == 4)
        *x = x2 - width;
    else if (h == 2)
        *x = (x1 + x2 + 1.0 - width) / 2.0;
    else
        *x = x1;
    if (v == 0)
        *y = y1 + ascent;
    else if (v == 8)
        *y = (y1 + y2 + 1.0 + ascent - descent) / 2.0;
    else if (v == 16)
        *y = y2;
    else
        *y = y2 - descent;
}

// The 32 codes from the base up are enough for the three bits of h and the two of v.
bool Alignment_Code(int mode)
{
    return mode >= TEXT_ALIGN_BASE && mode < TEXT_ALIGN_BASE + 32;
}

}  // namespace

// The mode selects one of three ways: an alignment code places the text at the box, the bits 0x700
// turn it about (x1, y1), and otherwise it is set inside the box, or simply at (x1, y1) if the box
// has no extent.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int mode)
{
    if (!text)
        return;
    const int n = Text_Length(text, length);
    const std::string t(text, static_cast<size_t>(n));
    Record("pxBTxt %d %d %d %d \"%s\" %d font %d #%06X", x1, y1, x2, y2, t.c_str(), mode, D().font, D().foreground);
    // Fixed values for font 0 and for programs without fonts to measure, matching the cell metrics
    // used by Measure.
    int ascent = 9, descent = 3;
    if (Gui() && (D().font & 0xFFFF) != 0) {
        const QFontMetrics metrics(Raster_Font(D().font));
        ascent = metrics.ascent();
        descent = metrics.descent();
    }
    // This must be tested before the low bits are read below: 201, for example, would otherwise
    // pass for align 1.
    if (Alignment_Code(mode)) {
        // Placed at the box, not clipped to it: a label at a point names a
        // box of a few pixels around it.
        double x = 0, y = 0;
        Aligned_Origin(mode - TEXT_ALIGN_BASE, x1, y1, x2, y2, Measure(text, n, D().font), ascent, descent, &x,
                       &y);
        Draw_Text(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), text, n, 0);
        return;
    }
    const int direction = mode & 0x700;
    if (direction == 256)
        Draw_Text(x1, y1, text, n, 90);
    else if (direction == 512)
        Draw_Text(x1, y1, text, n, 180);
    else if (direction == 1024)
        Draw_Text(x1, y1, text, n, 270);
    else if (x2 > x1 || y2 > y1) {
        const int width = Measure(text, n, D().font);
        // 1 centres the text and 2 sets it to the right; other values leave it at the left edge.
        const int align = mode & 3;
        int x = x1;
        if (align == 1)
            x = x1 + (x2 - x1 + 1 - width) / 2;
        else if (align == 2)
            x = x2 - width;
        // Centres the text by its ascent alone: a box from 0 to 19 with ascent 9 gives (20 + 9) /
        // 2 - 1 = 13 for the baseline.
        const int y = y1 + (y2 - y1 + 1 + ascent) / 2 - 1;
        // The box narrows the view for this text only, so the caller's view is kept here and put
        // back after drawing.
        int saved[4];
        std::copy(D().view, D().view + 4, saved);
        pxView(std::max(saved[0], x1), std::max(saved[1], y1), std::min(saved[2], x2), std::min(saved[3], y2));
        Draw_Text(x, y, text, n, 0);
        std::copy(saved, saved + 4, D().view);
    } else
        Draw_Text(x1, y1, text, n, 0);
}

void pxChH(double height)
{
    // The comparison is false only for NaN, which would pass through the limits below; the old
    // height is kept then.
    if (height == height)
        D().char_height = std::min(200.0, std::max(4.0, height));
}

void pxExpF(double factor)
{
    if (factor == factor)
        D().expansion = std::min(4.0, std::max(0.1, factor));
}

void pxSpac(double spacing)
{
    if (spacing == spacing)
        D().spacing = std::min(4.0, std::max(-0.5, spacing));
}

void pxOrnt(double angle, int mode)
{
    (void)mode;
    // NaN and infinite angles leave the old direction in force.
    if (std::isfinite(angle))
        D().orientation = angle;
}

namespace {

// The graphic font: its size is set in points of the image, so that a
// fractional height such as 8.4 pixels is kept as it is; the expansion
// and the spacing (a fraction of the height) are applied as given.
QFont Graphic_Font()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    const double dpi = D().image.logicalDpiY() > 0 ? D().image.logicalDpiY() : 72.0;
    // QFont takes points, and a point is 1/72 inch: a height of 12 pixels at 96 dpi gives 9
    // points.
    font.setPointSizeF(D().char_height * 72.0 / dpi);
    // Qt takes the stretch as a whole percentage, so an expansion of 1.25 becomes 125.
    font.setStretch(std::max(1, static_cast<int>(std::lround(D().expansion * 100.0))));
    font.setLetterSpacing(QFont::AbsoluteSpacing, D().spacing * D().char_height);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

double Graphic_Width(const char* text, int n)
{
    if (n <= 0)
        return 0.0;
    if (Gui())
        return QFontMetricsF(Graphic_Font(), &D().image).horizontalAdvance(Screen_Dos_Text(text, n));
    // An estimate without fonts, with 0.6 of the height per character: 10 characters of height 12
    // give 72 at normal spacing and expansion.
    return n * (0.6 + D().spacing) * D().char_height * D().expansion;
}

}  // namespace

// Draws text in the graphic font at an exact height and angle. The box serves only to find the
// anchor point; the text is neither fitted nor clipped to it.
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int mode)
{
    const int n = Text_Length(text, length);
    if (n <= 0)
        return;
    Record("pxGBTt %d %d %d %d \"%s\" %d h %.2f dir %.4f #%06X", x1, y1, x2, y2,
           std::string(text, static_cast<size_t>(n)).c_str(), mode, D().char_height, D().orientation,
           D().foreground);
    if (!Gui())
        return;
    const QFontMetricsF metrics(Graphic_Font(), &D().image);
    const double ascent = metrics.ascent(), descent = metrics.descent();
    // Aligned in the text's own frame about the anchor of the box, then
    // turned: the reading direction makes the angle pi - orientation with
    // the screen's x axis, counted counter-clockwise as seen.
    double ax = 0, ay = 0;
    // A mode that is no alignment code means left-aligned with the baseline on the lower edge.
    const int code = Alignment_Code(mode) ? mode - TEXT_ALIGN_BASE : 1 + 16;
    // The box is empty here, so ax and ay are offsets from the anchor, and the rotation below
    // turns the text about that point.
    Aligned_Origin(code, 0, 0, 0, 0, Graphic_Width(text, n), ascent, descent, &ax, &ay);
    const double cx = (code & 7) == 4 ? x2 : ((code & 7) == 2 ? (x1 + x2) / 2.0 : x1);
    const double cy = (code & 24) == 0 ? y1 : ((code & 24) == 8 ? (y1 + y2) / 2.0 : y2);
    QPainter p(&D().image);
    Text_Painter(p);
    // Must follow Text_Painter, which has just set the raster font.
    p.setFont(Graphic_Font());
    p.translate(cx, cy);
    // An orientation of pi gives no turn; pi / 2 gives -90 degrees, so the text reads upwards.
    p.rotate(-(3.14159265358979323846 - D().orientation) * 180.0 / 3.14159265358979323846);
    p.drawText(QPointF(ax, ay), Screen_Dos_Text(text, n));
}

void pxQGTX(const char* text, int length, int* width, int* height)
{
    const int n = Text_Length(text, length);
    if (width)
        *width = static_cast<int>(std::lround(Graphic_Width(text, n)));
    // The height is the set character height, not the ascent and descent of the font.
    if (height)
        *height = static_cast<int>(std::lround(D().char_height));
}

// Draws the set bits in the foreground colour and leaves the other pixels alone. The corners must
// be in order, otherwise nothing is drawn, and bits must hold rows * row_bytes bytes.
void pxMask(int left, int top, int right, int bottom, const unsigned char* bits, int mode)
{
    if (!bits)
        return;
    Record("pxMask %d %d %d %d #%06X", left, top, right, bottom, D().foreground);
    const long long rows = static_cast<long long>(bottom) - top + 1;
    const long long columns = static_cast<long long>(right) - left + 1;
    if (rows <= 0 || columns <= 0 || rows > 4096 || columns > 4096)
        return;
    // Rows of 16-bit words, the leftmost pixel in the highest bit.
    const long long row_bytes = (columns + 15) / 16 * 2;
    for (long long r = 0; r < rows; ++r)
        for (long long c = 0; c < columns; ++c) {
            // For 20 columns a row takes (20 + 15) / 16 * 2 = 4 bytes; column 9 is then bit 0x40
            // of the row's second byte.
            const unsigned char byte = bits[r * row_bytes + c / 8];
            if (byte & (0x80u >> (c % 8)))
                Put(static_cast<int>(left + c), static_cast<int>(top + r), D().foreground);
        }
    (void)mode;
}

void pxQTxX(const char* text, int length, int* x, int* y, int* extent, int* height)
{
    const int n = Text_Length(text, length);
    const int width = Measure(text, n, D().font);
    if (x)
        *x = 0;
    if (y)
        *y = 0;
    // extent must have room for two values, the start and the end of the text along the line.
    if (extent) {
        extent[0] = 0;
        extent[1] = width;
    }
    if (height)
        *height = RFONT_HEIGHT;
}

// Keeps the current font on the stack and selects the new one; Push_RFont is the way back. When
// the stack is full the new font is still set but the old one is not kept, so nesting must stay
// within PX_FONT_STACK.
void Pop_RFont(int code)
{
    DRAW_STATE& s = D();
    if (s.font_depth < PX_FONT_STACK)
        s.font_stack[s.font_depth++] = s.font;
    s.font = code;
    Update_Font_Metrics();
}

// Returns to the font kept last by Pop_RFont. With an empty stack the font stays as it is.
void Push_RFont()
{
    DRAW_STATE& s = D();
    if (s.font_depth > 0)
        s.font = s.font_stack[--s.font_depth];
    Update_Font_Metrics();
}

void Set_RFont(int code)
{
    D().font = code;
    Update_Font_Metrics();
}

void pxSFnt(int code)
{
    Set_RFont(code);
}

int Px_Current_Font()
{
    return D().font;
}

void pxFlsh()
{
    Record("pxFlsh");
    Screen_Update_Window();
}

int Px_Window_Visible()
{
    return Screen_Window_Shown();
}

// Refers to the live record, which later drawing extends; copy it to compare two stages.
const std::vector<std::string>& Px_Recorded()
{
    return D().record;
}

void Px_Record_Clear()
{
    D().record.clear();
}

// ---------------------------------------------------------------------------
// Pictures.

void pxDrawDIB(const char* file, int left, int top, int right, int bottom, int mode)
{
    Record("pxDrawDIB \"%s\" %d %d %d %d", file ? file : "", left, top, right, bottom);
    const QImage* p = Picture(file);
    if (p)
        Blit(*p, 0, 0, p->width() - 1, p->height() - 1, left, top, right, bottom, false, 0);
    (void)mode;
}

// The key colour counts only when flag is -1 and r is not negative; otherwise the picture is drawn
// whole. Only pixels exactly equal to the key are left out.
void pxDrawTransparentDIB(const char* file, int left, int top, int right, int bottom, int mode, int flag, int r,
                          int g, int b)
{
    Record("pxDrawTransparentDIB \"%s\" %d %d %d %d", file ? file : "", left, top, right, bottom);
    const QImage* p = Picture(file);
    if (p)
        Blit(*p, 0, 0, p->width() - 1, p->height() - 1, left, top, right, bottom, flag == -1 && r >= 0,
             Nearest_RGB_Color(r, g, b));
    (void)mode;
}

// The source corners are inclusive pixel positions in the picture, and the part they name is
// stretched to the destination.
void pxDrawPartialTransparentDIB(const char* file, int source_left, int source_top, int source_right,
                                 int source_bottom, int left, int top, int right, int bottom, int mode, int flag,
                                 int r, int g, int b)
{
    Record("pxDrawPartialTransparentDIB \"%s\" %d %d %d %d %d %d %d %d", file ? file : "", source_left, source_top,
           source_right, source_bottom, left, top, right, bottom);
    const QImage* p = Picture(file);
    if (p)
        Blit(*p, source_left, source_top, source_right, source_bottom, left, top, right, bottom,
             flag == -1 && r >= 0, Nearest_RGB_Color(r, g, b));
    (void)mode;
}

// Loads the picture into the cache, so drawing it afterwards does not read the file again. A
// missing picture gives 0 for both sizes.
int Screen_Picture_Size(const char* file, int* width, int* height)
{
    const QImage* p = Picture(file);
    if (width)
        *width = p ? p->width() : 0;
    if (height)
        *height = p ? p->height() : 0;
    return p ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Saved screen pixels. The buffer holds the width and the height and then
// the pixels row by row.

int pxQSvR(int left, int top, int right, int bottom)
{
    // Widened before subtracting, because the difference of two far-apart int values can overflow.
    // A rectangle of 10 by 5 pixels needs 8 + 4 * 50 = 208 bytes.
    const long long w = std::llabs(static_cast<long long>(right) - left) + 1;
    const long long h = std::llabs(static_cast<long long>(bottom) - top) + 1;
    if (w > 100000 || h > 100000)
        return 0;
    return static_cast<int>(8 + 4 * std::min<long long>(w * h, 50000000));
}

// The buffer must be aligned for int and have room for 8 + 4 * w * h bytes. View and operation
// play no part in the copy.
void pxSvRc(int left, int top, int right, int bottom, void* buffer)
{
    if (!buffer || pxQSvR(left, top, right, bottom) == 0)
        return;
    const int l = std::min(left, right), t = std::min(top, bottom);
    const int w = std::abs(right - left) + 1, h = std::abs(bottom - top) + 1;
    int* head = static_cast<int*>(buffer);
    head[0] = w;
    head[1] = h;
    unsigned* px = reinterpret_cast<unsigned*>(head + 2);
    const QImage& image = D().image;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = l + x, sy = t + y;
            // Places outside the image are stored as black, so that each row keeps its full width
            // in the buffer.
            px[y * w + x] = (sx >= 0 && sy >= 0 && sx < image.width() && sy < image.height())
                                ? reinterpret_cast<const QRgb*>(image.constScanLine(sy))[sx]
                                : 0xFF000000u;
        }
}

// Puts the pixels back at any position; the size comes from the buffer itself. They are written
// straight into the image, past the view and the operation, and those falling outside the image
// are skipped.
void pxStRc(int left, int top, const void* buffer)
{
    if (!buffer)
        return;
    const int* head = static_cast<const int*>(buffer);
    const int w = head[0], h = head[1];
    const unsigned* px = reinterpret_cast<const unsigned*>(head + 2);
    QImage& image = D().image;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const long long sx = static_cast<long long>(left) + x, sy = static_cast<long long>(top) + y;
            if (sx >= 0 && sy >= 0 && sx < image.width() && sy < image.height())
                reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(sy)))[sx] = px[y * w + x];
        }
}

int Save_Screen_Rectangle(int left, int top, int right, int bottom)
{
    SAVED_RECT s{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom), {}};
    // Restore_Screen_Rectangle cuts its rectangle in the same way, so a request reaching over the
    // edge still finds its entry.
    const QRect area = QRect(QPoint(s.left, s.top), QPoint(s.right, s.bottom)).intersected(D().image.rect());
    s.pixels = D().image.copy(area);
    s.left = area.left();
    s.top = area.top();
    s.right = area.right();
    s.bottom = area.bottom();
    // The stack of saved rectangles is bounded: a caller that never restores
    // must not grow it for ever.
    if (D().saved.size() >= 64)
        D().saved.erase(D().saved.begin());
    D().saved.push_back(std::move(s));
    return 1;
}

// Puts back the newest saved rectangle with the same corners and removes it from the stack.
// Returns 0 and draws nothing if there is none.
int Restore_Screen_Rectangle(int left, int top, int right, int bottom)
{
    std::vector<SAVED_RECT>& saved = D().saved;
    if (saved.empty())
        return 0;
    const QRect wanted = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                               QPoint(std::max(left, right), std::max(top, bottom)))
                             .intersected(D().image.rect());
    auto it = saved.end();
    // The search runs on to the end on purpose: the last match is the newest, so repeated saves of
    // one area are undone in reverse order.
    for (auto i = saved.begin(); i != saved.end(); ++i)
        if (i->left == wanted.left() && i->top == wanted.top() && i->right == wanted.right() &&
            i->bottom == wanted.bottom())
            it = i;
    if (it == saved.end())
        return 0;
    // A fresh painter has neither the view's clip nor the exclusive or, so the area returns
    // exactly as it was saved.
    QPainter p(&D().image);
    p.drawImage(it->left, it->top, it->pixels);
    p.end();
    saved.erase(it);
    return 1;
}

int Saved_Screen_Rectangles()
{
    return static_cast<int>(D().saved.size());
}

// Gives 0 outside the image. Black drawn by Put reads as 0xFF000000, so the two can be told apart.
unsigned Screen_Pixel(int x, int y)
{
    const QImage& image = D().image;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return 0;
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// A deep copy, which later drawing does not change.
QImage Screen_Image_Copy()
{
    return D().image.copy();
}

int Screen_Save_Png(const char* file)
{
    return file && D().image.save(QString::fromLocal8Bit(file), "PNG") ? 1 : 0;
}
