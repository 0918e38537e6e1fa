#include "platform/pixel.h"
#include "platform/screen.h"
#include "platform/screen_internal.h"
#include "platform/varnwin.h"
#include "tests/modalbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

unsigned Rgb(int x, int y)
{
    return Screen_Pixel(x, y) & 0xFFFFFFu;
}

class Screen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "screen_test";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
    }
    void SetUp() override
    {
        Screen_Force_Window(0);
        Screen_Reset();
        Screen_Script_Clear();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxBgc(0xFFFFFF);
        pxClear();
    }
    void TearDown() override
    {
        Screen_Script_Clear();
        Screen_Force_Window(0);
        Screen_Reset();
    }
};

struct Scratch {
    fs::path path;
    Scratch()
    {
        std::string pattern = (fs::temp_directory_path() / "karn07_screen_XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~Scratch() { fs::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

}  // namespace

TEST_F(Screen, LineStylesSetThePixelsOfTheirPattern)
{
    struct Case {
        const char* what;
        int style;
        unsigned pattern;
        const char* expected;   // pixels 0..11 of the line, '#' drawn
    } cases[] = {
        {"solid", 0, 0, "############"},
        {"dotted", 2, 0, "#.#.#.#.#.#."},
        // 0xF0F0F0F0: four on, four off, from the highest bit.
        {"user pattern", 3, 0xF0F0F0F0u, "####....####"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pxFgc(0xFFFFFF);
        pxRect(0, 10, 40, 10);
        if (c.style == 3)
            pxSULn(c.pattern);
        else
            pxSLn(c.style);
        pxFgc(0x000000);
        pxLine(0, 10, 11, 10);
        pxSLn(0);
        std::string got;
        for (int x = 0; x < 12; ++x)
            got += Rgb(x, 10) == 0 ? '#' : '.';
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(Screen, ExclusiveOrTwiceRestoresTheScreen)
{
    pxFgc(0x123456);
    pxRect(10, 10, 60, 60);
    std::vector<unsigned> saved;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            saved.push_back(Screen_Pixel(x, y));
    pxSBop(3);
    pxFgc(0x00FF00);
    for (int pass = 0; pass < 2; ++pass) {
        pxLine(0, 0, 70, 50);
        pxRect(20, 5, 40, 70);
        if (pass == 0) {
            // 0x123456 ^ 0x00FF00 = 0x12CB56 inside the first rectangle.
            EXPECT_EQ(Rgb(30, 30), 0x12CB56u);
        }
    }
    pxSBop(0);
    size_t i = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(Screen_Pixel(x, y), saved[i++]) << x << "," << y;
}

TEST_F(Screen, DrawingIsClippedToTheViewAndTheScreen)
{
    pxView(100, 100, 109, 109);
    pxFgc(0xFF0000);
    pxRect(0, 0, 2000, 2000);
    EXPECT_EQ(Rgb(100, 100), 0xFF0000u);
    EXPECT_EQ(Rgb(109, 109), 0xFF0000u);
    EXPECT_EQ(Rgb(99, 100), 0xFFFFFFu);
    EXPECT_EQ(Rgb(110, 105), 0xFFFFFFu);
    // Coordinates at the ends of int draw only inside the view and write
    // nothing beyond the image.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(0x0000FF);
    pxLine(-2147483647 - 1, 5, 2147483647, 5);
    pxRect(2147483647, 2147483647, -2147483647, -2147483647);
    pxTkLn(-5000000, -5000000, 5000000, 5000000, 7);
    static const unsigned char bits[2 * 16] = {0xFF, 0xFF};
    pxMask(NPIXEL_X - 4, NPIXEL_Y - 1, NPIXEL_X + 11, NPIXEL_Y + 14, bits, 2);
    EXPECT_EQ(Rgb(NPIXEL_X - 1, NPIXEL_Y - 1), 0x0000FFu);
    int l, t, r, b;
    pxQVwp(&l, &t, &r, &b);
    EXPECT_EQ(r, NPIXEL_X - 1);
    EXPECT_EQ(b, NPIXEL_Y - 1);
}

// The lines as a plain walk over every step of the line would set them,
// each step's square clipped pixel by pixel to the view: thin and thick,
// dashed, inside, crossing the view's edges and ending or starting far off
// it, in every direction. Drawing only the steps that reach the view must
// give the same pixels.
TEST_F(Screen, LinesOffTheViewSetTheSamePixelsAsAPlainWalk)
{
    struct Linie {
        int x1, y1, x2, y2, dicke, stil;
    };
    const Linie linien[] = {
        {10, 10, 70, 40, 1, 0},         {70, 40, 10, 10, 1, 2},          {-500, 30, 500, 31, 1, 1},
        {45, -3000, 46, 3000, 7, 0},    {-90000, -80000, 90000, 81000, 5, 0}, {100, 100, -100000, 99000, 50, 2},
        {0, 0, 79, 79, 2, 1},           {-10, 85, 90, -15, 4, 0},        {200, 200, 300, 300, 9, 0},
        {-5000, 60, -10, 60, 12, 0},    {39, 39, 39, 39, 3, 0},          {30, 100000, 31, -100000, 1, 2},
    };
    const int ansicht[4] = {20, 15, 64, 59};
    const int w = 80, h = 80;
    for (const Linie& li : linien) {
        SCOPED_TRACE(testing::Message() << li.x1 << "," << li.y1 << " -> " << li.x2 << "," << li.y2 << " t "
                                        << li.dicke << " s " << li.stil);
        // The plain walk: every step, every pixel of its square, each
        // clipped to the view.
        std::vector<char> soll(size_t(w * h), '.');
        const unsigned muster = li.stil == 0 ? 0xFFFFFFFFu : li.stil == 1 ? 0xFFF0FFF0u : 0xAAAAAAAAu;
        const long long dx = std::llabs(li.x2 - li.x1), dy = -std::llabs(li.y2 - li.y1);
        const int sx = li.x1 < li.x2 ? 1 : -1, sy = li.y1 < li.y2 ? 1 : -1;
        long long err = dx + dy, x = li.x1, y = li.y1;
        const int half = (li.dicke - 1) / 2;
        for (unsigned i = 0;; ++i) {
            if (muster & (0x80000000u >> (i % 32)))
                for (int a = -half; a < li.dicke - half; ++a)
                    for (int c = -half; c < li.dicke - half; ++c) {
                        const long long px = x + a, py = y + c;
                        if (px >= ansicht[0] && px <= ansicht[2] && py >= ansicht[1] && py <= ansicht[3])
                            soll[size_t(py * w + px)] = '#';
                    }
            if (x == li.x2 && y == li.y2)
                break;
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

        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(0xFFFFFF);
        pxRect(0, 0, w, h);
        pxView(ansicht[0], ansicht[1], ansicht[2], ansicht[3]);
        pxSLn(li.stil);
        pxFgc(0x000000);
        if (li.dicke == 1)
            pxLine(li.x1, li.y1, li.x2, li.y2);
        else
            pxTkLn(li.x1, li.y1, li.x2, li.y2, li.dicke);
        pxSLn(0);
        std::vector<char> ist(size_t(w * h), '.');
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                if (Rgb(px, py) == 0)
                    ist[size_t(py * w + px)] = '#';
        for (int py = 0; py < h; ++py)
            EXPECT_EQ(std::string(&ist[size_t(py * w)], size_t(w)), std::string(&soll[size_t(py * w)], size_t(w)))
                << "Zeile " << py;
    }
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

TEST_F(Screen, SavedRectanglesComeBackExactly)
{
    pxFgc(0x336699);
    pxRect(10, 10, 30, 30);
    const int bytes = pxQSvR(10, 10, 30, 30);
    // 21 x 21 pixels of 4 bytes and the two size words.
    EXPECT_EQ(bytes, 8 + 21 * 21 * 4);
    std::vector<char> buffer(static_cast<size_t>(bytes));
    pxSvRc(10, 10, 30, 30, buffer.data());
    Save_Screen_Rectangle(5, 5, 40, 40);
    pxFgc(0xFFFF00);
    pxRect(0, 0, 50, 50);
    Restore_Screen_Rectangle(5, 5, 40, 40);
    EXPECT_EQ(Rgb(10, 10), 0x336699u);
    EXPECT_EQ(Rgb(40, 40), 0xFFFFFFu);
    EXPECT_EQ(Rgb(4, 4), 0xFFFF00u);   // outside the saved rectangle
    pxFgc(0);
    pxRect(10, 10, 30, 30);
    pxStRc(200, 200, buffer.data());
    EXPECT_EQ(Rgb(200, 200), 0x336699u);
    EXPECT_EQ(Rgb(220, 220), 0x336699u);
    EXPECT_EQ(Rgb(221, 221), 0xFFFFFFu);
    // A copy put back beyond the screen's edge writes only what is on it.
    pxStRc(NPIXEL_X - 5, NPIXEL_Y - 5, buffer.data());
    EXPECT_EQ(Rgb(NPIXEL_X - 1, NPIXEL_Y - 1), 0x336699u);
}

TEST_F(Screen, PicturesDrawTransparentAndPartial)
{
    Scratch dir;
    // A strip of two 4 x 3 pictures one under the other: the first red with a
    // white (transparent) top row, the second green.
    QImage strip(4, 6, QImage::Format_RGB32);
    strip.fill(Qt::red);
    for (int x = 0; x < 4; ++x)
        strip.setPixel(x, 0, qRgb(255, 255, 255));
    for (int y = 3; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            strip.setPixel(x, y, qRgb(0, 255, 0));
    ASSERT_TRUE(strip.save(QString::fromStdString(dir.file("Strip.bmp")), "BMP"));
    const std::string name = dir.file("strip.BMP");   // found regardless of case
    pxFgc(0x0000FF);
    pxRect(0, 0, 20, 20);
    pxDrawTransparentDIB(name.c_str(), 0, 0, 3, 5, 201, -1, 255, 255, 255);
    EXPECT_EQ(Rgb(0, 0), 0x0000FFu);   // white left out
    EXPECT_EQ(Rgb(0, 1), 0xFF0000u);
    EXPECT_EQ(Rgb(3, 5), 0x00FF00u);
    // The second picture, both corners of the strip named (0, 3)-(4, 6):
    // taken as 4 x 3 without stretching into (10, 10)-(13, 12).
    pxDrawPartialTransparentDIB(name.c_str(), 0, 3, 4, 6, 10, 10, 13, 12, 201, -1, 255, 255, 255);
    EXPECT_EQ(Rgb(10, 10), 0x00FF00u);
    EXPECT_EQ(Rgb(13, 12), 0x00FF00u);
    EXPECT_EQ(Rgb(14, 12), 0x0000FFu);
    EXPECT_EQ(Rgb(13, 13), 0x0000FFu);
    // Without the transparency flag white is drawn.
    pxDrawTransparentDIB(name.c_str(), 30, 0, 33, 5, 201, 0, 255, 255, 255);
    EXPECT_EQ(Rgb(30, 0), 0xFFFFFFu);
}

TEST_F(Screen, AMissingPictureDrawsNothingAndSaysSoOnce)
{
    testing::internal::CaptureStderr();
    pxFgc(0x0000FF);
    pxRect(0, 0, 9, 9);
    pxDrawDIB("NAD\\Gibt_es_nicht.bmp", 0, 0, 9, 9, 0);
    pxDrawDIB("NAD\\Gibt_es_nicht.bmp", 0, 0, 9, 9, 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Rgb(5, 5), 0x0000FFu);
    const std::string line = "NAD/Gibt_es_nicht.bmp";
    ASSERT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line), said.rfind(line)) << said;
}

TEST_F(Screen, MaskBitsRunFromTheHighestBit)
{
    // Rows 0xC001 and 0x8000: pixels 0, 1 and 15 of the first row, 0 of the
    // second.
    static const unsigned char bits[] = {0xC0, 0x01, 0x80, 0x00};
    pxFgc(0xFF00FF);
    pxMask(50, 50, 65, 51, bits, 2);
    const struct {
        int x, y;
        bool set;
    } cases[] = {{50, 50, true}, {51, 50, true}, {52, 50, false}, {65, 50, true}, {50, 51, true}, {51, 51, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Rgb(c.x, c.y) == 0xFF00FFu, c.set) << c.x << "," << c.y;
}

TEST_F(Screen, TextExtentsFollowTheFontCode)
{
    auto width = [](int font, const char* text) {
        Pop_RFont(font);
        int a, b, e[2], h;
        pxQTxX(text, -1, &a, &b, e, &h);
        Push_RFont();
        return e[1] - e[0];
    };
    // Font 0 is the fixed font of 8-pixel cells: "Hallo" 5 x 8 = 40.
    EXPECT_EQ(width(0, "Hallo"), 40);
    EXPECT_EQ(width(0x1000, ""), 0);
    // The sizes of the 0x1000 family: 10 px (0x1001) < 12 px (0x1000) <
    // 16 px (0x1005); bold is never narrower.
    EXPECT_LT(width(0x1001, "Anwendungsdokument"), width(0x1000, "Anwendungsdokument"));
    EXPECT_LT(width(0x1000, "Anwendungsdokument"), width(0x1005, "Anwendungsdokument"));
    EXPECT_GE(width(0x11000, "Anwendungsdokument"), width(0x1000, "Anwendungsdokument"));
    // A length cuts the text.
    Pop_RFont(0);
    int a, b, e[2], h;
    pxQTxX("Hallo", 2, &a, &b, e, &h);
    Push_RFont();
    EXPECT_EQ(e[1], 16);
    // Drawn text sets pixels of the text colour inside its extent only.
    pxFgc(0x000000);
    Pop_RFont(0x1000);
    pxText(100, 300, "MMMM", -1);
    const int w = width(0x1000, "MMMM");
    Push_RFont();
    int inside = 0, outside = 0;
    for (int y = 280; y < 310; ++y)
        for (int x = 90; x < 100 + w + 10; ++x)
            if (Rgb(x, y) == 0)
                ++(x >= 100 && x < 100 + w && y <= 302 ? inside : outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(Screen, TextBytesAreTheProgramsCodePage)
{
    // The sheets write their symbols with the program's glyph bytes; the
    // screen must show those, not the box characters of code page 437, and
    // a typed character must give the byte back.
    const struct {
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {0xC0, u'\u03B3'},  // gamma of gamma_M
        {0xBA, u'\u03B1'},  // alpha_cc
        {0xC5, u'\u03BB'},  // lambda_lim
        {0xF2, u'\u2265'},  // greater or equal
        {0x89, u'\u2030'},  // per mille of the strain units
        {0x84, u'\u00E4'},  // umlauts as in code page 850
        {0xE1, u'\u00DF'},
    };
    for (const auto& c : cases) {
        const char byte = static_cast<char>(c.byte);
        EXPECT_EQ(Screen_Dos_Text(&byte, 1), QString(QChar(c.character))) << int(c.byte);
        EXPECT_EQ(Screen_Dos_Byte(c.character), c.byte) << int(c.byte);
    }
    EXPECT_EQ(Screen_Dos_Byte(u'\u4E00'), 0);
}

TEST_F(Screen, ScriptedWaitsReturnAsTheMaskSays)
{
    NUV_MESSAGE m;
    // A move is passed over by a mask for buttons, but the mouse follows it.
    Screen_Script_Move(40, 50);
    Screen_Script_Down(41, 51);
    EXPECT_EQ(GetNUVMessage(NUV_MSG_LEFT_DOWN, &m), NUV_MSG_LEFT_DOWN);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(M_XPOS, 41);
    EXPECT_EQ(m.word[2], 51);
    Screen_Script_Up(41, 51);
    Screen_Script_Wheel(-2);
    EXPECT_EQ(GetNUVMessage(NUV_MSG_WHEEL, &m), NUV_MSG_WHEEL);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(M_SCROLL, -2);
    // A key is queued for hitkey and getkey.
    Screen_Script_Key(KEY_ESC);
    EXPECT_EQ(GetNUVMessage(NUV_MSG_KEY, &m), NUV_MSG_KEY);
    EXPECT_EQ(hitkey(), KEY_ESC);
    EXPECT_EQ(getkey(), KEY_ESC);
    EXPECT_EQ(hitkey(), -1);
    // A tick ends a wait with a timeout; without the timeout bit it is
    // passed over.
    Screen_Script_Tick();
    Screen_Script_Tick();
    Screen_Script_Move(300, 300);
    InitNUVMessage(&m);
    m.word[NUV_MESSAGE_TIMEOUT_WORD] = 50;
    EXPECT_EQ(GetNUVMessage(NUV_MSG_TIMEOUT | NUV_MSG_MOVE, &m), NUV_MSG_TIMEOUT);
    EXPECT_EQ(GetNUVMessage(NUV_MSG_MOVE, &m), NUV_MSG_MOVE);
    EXPECT_EQ(M_XPOS, 300);
    // The confinement holds the mouse inside its rectangle.
    Pop_Mouse_Move_Restriction(0, 0, 100, 100);
    Screen_Script_Move(300, 20);
    GetNUVMessage(NUV_MSG_MOVE, &m);
    EXPECT_EQ(M_XPOS, 100);
    Push_Mouse_Move_Restriction();
    // An exhausted script ends every wait.
    EXPECT_EQ(getkeymask(), 0);
    EXPECT_EQ(GetNUVMessage(NUV_MSG_KEY, &m), NUV_MSG_CLOSE);
    EXPECT_EQ(getkeymask(), 1);
}

TEST_F(Screen, WithoutAUserAWaitEndsAtOnce)
{
    EXPECT_EQ(getkeymask(), 1);
    EXPECT_EQ(GetNUVMessage(NUV_MSG_LEFT_DOWN, nullptr), NUV_MSG_CLOSE);
}

TEST_F(Screen, QuestionsTakeTheUsersAnswer)
{
    struct Case {
        const char* what;
        int scripted;   // 0/1 a scripted answer, -1 no script, 2/4/5 keys
        int expected;
    } cases[] = {
        {"scripted yes", 1, 1},
        {"scripted no", 0, 0},
        {"headless", -1, 0},
        {"another key, then Enter", 2, 1},
        {"Enter takes yes", 4, 1},
        {"Esc takes no", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen_Script_Clear();
        Init_Message();
        Set_Message_Title("Frage");
        Fill_Message("Soll die Datei \x81" "berschrieben werden?");
        Set_Message_Symbol(2, 0, 0, 0);
        if (c.scripted == 0 || c.scripted == 1)
            Screen_Script_Answer(c.scripted);
        else if (c.scripted == 4)
            Screen_Script_Key(KEY_ENTER);
        else if (c.scripted == 5)
            Screen_Script_Key(KEY_ESC);
        testing::internal::CaptureStderr();
        int answer;
        if (c.scripted == 2) {
            Screen_Script_Key('x');
            Screen_Script_Key(KEY_ENTER);
        }
        answer = Answer_is_Yes(0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(said.find("berschrieben") != std::string::npos, c.scripted == -1) << said;
    }
}

TEST_F(Screen, TheBoxIsDrawnOnTheScreenAndTakenAwayAgain)
{
    pxFgc(0x445566);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Message();
    Fill_Message("Hinweis am Bildschirm");
    Screen_Script_Key(KEY_ENTER);
    Show_Message();
    EXPECT_NE(Rgb(NPIXEL_X / 2, NPIXEL_Y / 2), 0x445566u);
    Quit_Message();
    EXPECT_EQ(Rgb(NPIXEL_X / 2, NPIXEL_Y / 2), 0x445566u);
}

// A line longer than the screen is wide, of words (the annex warning with a
// long path) or one word: the box breaks it into lines inside itself, draws
// nothing beyond its frame, and loses no character.
TEST_F(Screen, ALongLineIsBrokenInsideTheBox)
{
    const std::string pfad = "/home/benutzer/Projekte/Dachstuhl_Nord/Knotenpunkte/DATA/NAD/1.NAD";
    struct Case {
        const char* was;
        std::string text;
    } faelle[] = {
        {"words", "Die NAD-Datei " + pfad + " ist unvollst\x84ndig: sie endet im Abschnitt #EC5. Die Parameter "
                  "ab dort sind nicht die des NAD \"Deutschland\". Die Parameter ab dort sind nicht die des NAD."},
        {"one word", std::string(260, 'W')},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.was);
        pxFgc(0x445566);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Init_Message();
        Set_Message_Symbol(1, 0, 0, 0);
        Fill_Message(c.text.c_str());
        Screen_Script_Key(KEY_ENTER);
        Show_Message();
        if (const char* dir = std::getenv("KARN07_SHOT_DIR"))
            Screen_Image_Copy().save(QString::fromLocal8Bit(dir) + QStringLiteral("/meldung_lange_zeile_") +
                                     QString::fromLatin1(c.was).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                     QStringLiteral(".png"));
        int r[4];
        Message_Box_Rect(r);
        EXPECT_GE(r[0], 0);
        EXPECT_LT(r[2], NPIXEL_X);
        // Outside the box the screen is as it was.
        int fremd = 0;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x)
                if ((x < r[0] || x > r[2] || y < r[1] || y > r[3]) && Rgb(x, y) != 0x445566u)
                    ++fremd;
        EXPECT_EQ(fremd, 0);
        // Each shown line fits the room beside the symbol; together they
        // hold the text.
        Pop_RFont(0x1000);
        const std::vector<std::string> zeilen = Message_Box_Lines({c.text}, 58);
        std::string zusammen;
        for (const std::string& z : zeilen) {
            int a, b, e[2], h;
            pxQTxX(z.c_str(), -1, &a, &b, e, &h);
            EXPECT_LE(e[1] - e[0], r[2] - r[0] - 58 - 20 + 1) << z;
            zusammen += zusammen.empty() || c.text.find(' ') == std::string::npos ? z : " " + z;
        }
        Push_RFont();
        EXPECT_GT(zeilen.size(), 1u);
        EXPECT_EQ(zusammen, c.text);
        Quit_Message();
    }
}

TEST_F(Screen, TheWindowTakesQTestEventsDuringAWait)
{
    Screen_Force_Window(1);
    Screen_Show("Test");
    QWidget* widget = static_cast<QWidget*>(Screen_Window_Widget());
    ASSERT_NE(widget, nullptr);
    QTimer::singleShot(10, [widget] { QTest::mouseMove(widget, QPoint(70, 80)); });
    QTimer::singleShot(20, [widget] { QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(70, 80)); });
    EXPECT_EQ(GetNUVMessage(NUV_MSG_LEFT_DOWN, nullptr), NUV_MSG_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 70);
    EXPECT_EQ(M_YPOS, 80);
    QTimer::singleShot(10, [widget] { QTest::keyClick(widget, Qt::Key_End, Qt::ControlModifier); });
    EXPECT_EQ(GetNUVMessage(NUV_MSG_KEY, nullptr), NUV_MSG_KEY);
    EXPECT_EQ(getkey(), KEY_CTRL_END);
    QTimer::singleShot(10, [widget] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QString(QChar(0xE4)));
        QApplication::sendEvent(widget, &e);
    });
    EXPECT_EQ(GetNUVMessage(NUV_MSG_KEY, nullptr), NUV_MSG_KEY);
    EXPECT_EQ(getkey(), 0x84);   // the DOS byte of the umlaut
    // A wait with a timeout returns after it.
    NUV_MESSAGE m;
    InitNUVMessage(&m);
    m.word[NUV_MESSAGE_TIMEOUT_WORD] = 30;
    while (hitkey() != -1)
        getkey();
    EXPECT_EQ(GetNUVMessage(NUV_MSG_TIMEOUT | NUV_MSG_LEFT_DOWN, &m), NUV_MSG_TIMEOUT);
    // Closing the window ends every wait.
    QTimer::singleShot(10, [widget] { widget->close(); });
    EXPECT_EQ(GetNUVMessage(NUV_MSG_LEFT_DOWN, nullptr), NUV_MSG_CLOSE);
    EXPECT_EQ(getkeymask(), 1);
}

TEST(CloseAfter, OnlyAWholeNumberOfMillisecondsSetsATime)
{
    struct Case {
        const char* text;
        int ms;
    } cases[] = {
        {"30", 30},
        {"0", 0},
        {" +1500", 1500},
        {"1500 ", 1500},    // blanks after the number as before it
        {"2147483647", 2147483647},
        {"", -1},           // not set
        // Any other text is refused: not taken as no time (the run then
        // waited for ever), nor as the number it begins with.
        {"2147483648", SCREEN_CLOSE_REFUSED}, // beyond int
        {"99999999999999999999", SCREEN_CLOSE_REFUSED},
        {"-1", SCREEN_CLOSE_REFUSED},
        {"-5", SCREEN_CLOSE_REFUSED},
        {"abc", SCREEN_CLOSE_REFUSED},
        {"100ms", SCREEN_CLOSE_REFUSED},
        {"10 s", SCREEN_CLOSE_REFUSED},
        {"1.5", SCREEN_CLOSE_REFUSED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Screen_Close_After_Ms(c.text), c.ms) << c.text;
    EXPECT_EQ(Screen_Close_After_Ms(nullptr), -1);
}

TEST_F(Screen, CloseAfterEndsTheWaits)
{
    ::setenv("KARN07_CLOSE_AFTER_MS", "30", 1);
    Screen_Reset();
    Screen_Force_Window(1);
    Screen_Show("Test");
    EXPECT_EQ(GetNUVMessage(NUV_MSG_LEFT_DOWN, nullptr), NUV_MSG_CLOSE);
    EXPECT_EQ(getkeymask(), 1);
    ::unsetenv("KARN07_CLOSE_AFTER_MS");
}

// The message output: on the console always; in a box with "OK" where a
// person sees the screen, the box ending by the answer or by itself.
TEST_F(Screen, PrintMessageShowsABoxWhereAPersonSeesTheScreen)
{
    pxFgc(0x445566);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // Offscreen and no forced window: the console only, the screen as it was.
    testing::internal::CaptureStderr();
    PrintMessage("Nur auf der Konsole");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Nur auf der Konsole\n");
    EXPECT_EQ(Rgb(NPIXEL_X / 2, NPIXEL_Y / 2), 0x445566u);

    // A window a person sees: the box is up while PrintMessage waits, Enter
    // answers it and the screen below comes back.
    Screen_Force_Window(1);
    Screen_Show("Test");
    QWidget* widget = static_cast<QWidget*>(Screen_Window_Widget());
    ASSERT_NE(widget, nullptr);
    // Enter once the box's face is on the screen.
    const unsigned face = static_cast<unsigned>(GetNUVColor(-1)) & 0xFFFFFFu;
    testing::internal::CaptureStderr();
    const bool gezeigt = modalbox::waehrend([] { PrintMessage("Zeile eins\nZeile zwei\n"); },
                                            [widget, face] {
                                                if (Rgb(NPIXEL_X / 2 + 100, NPIXEL_Y / 2 - 20) != face)
                                                    return false;
                                                QTest::keyClick(widget, Qt::Key_Return);
                                                return true;
                                            },
                                            "the message box on the screen");
    // (Qt may add notes of its offscreen platform after the text.)
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("Zeile eins\nZeile zwei\n\n", 0), 0u);
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(Rgb(NPIXEL_X / 2, NPIXEL_Y / 2), 0x445566u);
    EXPECT_EQ(getkeymask(), 0);
}

TEST_F(Screen, PrintMessageEndsByItselfAfterCloseAfter)
{
    ::setenv("KARN07_CLOSE_AFTER_MS", "30", 1);
    Screen_Reset();
    Screen_Force_Window(1);
    testing::internal::CaptureStderr();
    PrintMessage("Unbeaufsichtigt");
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("Unbeaufsichtigt\n", 0), 0u);
    EXPECT_EQ(getkeymask(), 1);
    ::unsetenv("KARN07_CLOSE_AFTER_MS");
}

// Under xvfb-run with the X11 platform: the shown window is the image.
TEST_F(Screen, ShownWindowEqualsTheImage)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) != "xcb" || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs QT_QPA_PLATFORM=xcb and a display";
    pxFgc(0x2080C0);
    pxRect(100, 100, 400, 300);
    pxFgc(0);
    Pop_RFont(0x1000);
    pxText(120, 150, "Fenster und Bild", -1);
    Push_RFont();
    Screen_Show("Vergleich");
    QWidget* widget = static_cast<QWidget*>(Screen_Window_Widget());
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    QApplication::processEvents();
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(NPIXEL_X, NPIXEL_Y));
    int differ = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            differ += (shown.pixel(x, y) & 0xFFFFFFu) != Rgb(x, y);
    EXPECT_EQ(differ, 0);
}
