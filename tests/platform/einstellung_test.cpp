#include "platform/curob.h"
#include "platform/einstellung.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <QString>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

// The refusal line as the console shows it: the words written out here,
// the local encoding as the console has it.
std::string zeile(const char* variable, const char* wert, const char* rest)
{
    return std::string(variable) + " = \"" + wert
        + QString::fromUtf8(rest).toLocal8Bit().toStdString() + "\n";
}

// The same texts that users set, for every reader of a whole number.
struct Case {
    const char* text;
    int stand;
    long long wert;
};

}  // namespace

TEST(Einstellung, TheWholeTextIsTheNumberOrItIsRefused)
{
    // Range 0 .. INT_MAX, as for a time in milliseconds.
    const Case cases[] = {
        {"1000", EINSTELLUNG_GUELTIG, 1000},
        {"0", EINSTELLUNG_GUELTIG, 0},
        {"+15", EINSTELLUNG_GUELTIG, 15},
        // Blanks around the number count alike on both sides.
        {" 1000", EINSTELLUNG_GUELTIG, 1000},
        {"1000 ", EINSTELLUNG_GUELTIG, 1000},
        {"\t1000\n", EINSTELLUNG_GUELTIG, 1000},
        {"2147483647", EINSTELLUNG_GUELTIG, 2147483647},
        {"", EINSTELLUNG_FEHLT, 0},
        {"abc", EINSTELLUNG_UNGUELTIG, 0},
        {"-5", EINSTELLUNG_UNGUELTIG, 0},     // below the range
        {"1.5", EINSTELLUNG_UNGUELTIG, 0},
        {"10 s", EINSTELLUNG_UNGUELTIG, 0},
        {"10 min", EINSTELLUNG_UNGUELTIG, 0},
        {"600 abc", EINSTELLUNG_UNGUELTIG, 0},
        {"10 20", EINSTELLUNG_UNGUELTIG, 0},
        {"2147483648", EINSTELLUNG_UNGUELTIG, 0},   // above the range
        {"99999999999999999999", EINSTELLUNG_UNGUELTIG, 0},   // beyond 64 bits
        {"   ", EINSTELLUNG_UNGUELTIG, 0},
        {"+", EINSTELLUNG_UNGUELTIG, 0},
        {"- 5", EINSTELLUNG_UNGUELTIG, 0},
        {"0x10", EINSTELLUNG_UNGUELTIG, 0},
        {"1e3", EINSTELLUNG_UNGUELTIG, 0},
        {"\xA0" "5", EINSTELLUNG_UNGUELTIG, 0},   // no blank of ours
    };
    for (const Case& c : cases) {
        long long wert = -77;
        EXPECT_EQ(Einstellung_Ganzzahl(c.text, 0, INT_MAX, &wert), c.stand) << '"' << c.text << '"';
        EXPECT_EQ(wert, c.stand == EINSTELLUNG_GUELTIG ? c.wert : -77) << '"' << c.text << '"';
    }
    EXPECT_EQ(Einstellung_Ganzzahl(nullptr, 0, 1, nullptr), EINSTELLUNG_FEHLT);
    // The ends of a range that holds the whole of 64 bits.
    long long wert = 0;
    EXPECT_EQ(Einstellung_Ganzzahl("-9223372036854775808", LLONG_MIN, LLONG_MAX, &wert), EINSTELLUNG_GUELTIG);
    EXPECT_EQ(wert, LLONG_MIN);
    EXPECT_EQ(Einstellung_Ganzzahl("9223372036854775808", LLONG_MIN, LLONG_MAX, &wert), EINSTELLUNG_UNGUELTIG);
    EXPECT_EQ(Einstellung_Ganzzahl("-5", -10, 10, &wert), EINSTELLUNG_GUELTIG);
    EXPECT_EQ(wert, -5);
}

TEST(Einstellung, ALongValueIsCutOutsideACharacter)
{
    const std::string vierzig(40, 'x');
    EXPECT_EQ(Einstellung_Wert(vierzig.c_str()), vierzig);
    EXPECT_EQ(Einstellung_Wert((vierzig + "y").c_str()), vierzig + "...");
    // "ü" in UTF-8 over bytes 39 and 40: it goes whole.
    const std::string geteilt = std::string(39, 'x') + "\xC3\xBC" + "zz";
    EXPECT_EQ(Einstellung_Wert(geteilt.c_str()), std::string(39, 'x') + "...");
    EXPECT_EQ(Einstellung_Wert(nullptr), "");
}

// A time to close that is no number: once the window waited for ever. Now
// every reader takes it as 0 (the run ends at once) after one line that
// names the variable and the value.
TEST(Einstellung, ARefusedTimeToCloseEndsTheRunAtOnceWithItsLine)
{
    Einstellung_Ablehnungen_Vergessen();
    const Case cases[] = {
        {nullptr, EINSTELLUNG_FEHLT, -1},
        {"", EINSTELLUNG_FEHLT, -1},
        {"1500 ", EINSTELLUNG_GUELTIG, 1500},
        {"0", EINSTELLUNG_GUELTIG, 0},
        {"abc", EINSTELLUNG_UNGUELTIG, 0},
        {"-5", EINSTELLUNG_UNGUELTIG, 0},
        {"1.5", EINSTELLUNG_UNGUELTIG, 0},
        {"10 s", EINSTELLUNG_UNGUELTIG, 0},
        {"99999999999999999999", EINSTELLUNG_UNGUELTIG, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(nicht gesetzt)");
        if (c.text)
            ::setenv("KARN07_CLOSE_AFTER_MS", c.text, 1);
        else
            ::unsetenv("KARN07_CLOSE_AFTER_MS");
        bool refused = false;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Screen_Close_After_Setting(&refused), c.wert);
        // Read again (every box reads it): the line is not repeated.
        EXPECT_EQ(Screen_Close_After_Setting(), c.wert);
        const std::string out = testing::internal::GetCapturedStderr();
        EXPECT_EQ(refused, c.stand == EINSTELLUNG_UNGUELTIG);
        EXPECT_EQ(out, c.stand == EINSTELLUNG_UNGUELTIG
                           ? zeile("KARN07_CLOSE_AFTER_MS", c.text,
                                   "\" ist ung\u00fcltig: erwartet wird eine ganze Zahl von Millisekunden von 0 "
                                   "bis 2147483647; der unbeaufsichtigte Lauf endet sofort.")
                           : std::string());
    }
    ::unsetenv("KARN07_CLOSE_AFTER_MS");
}

// The identities of the component: "600 abc" was application 600.
TEST(Einstellung, IdentitiesOfTheComponentAreReadWhole)
{
    Einstellung_Ablehnungen_Vergessen();
    struct Zahl {
        const char* variable;
        int (*lesen)();
        const char* erwartet;
    } zahlen[] = {
        {"NUV_APPLICATION_NUMBER", CurOb_Application_Number, "eine ganze Zahl von 0 bis 1000000"},
        {"NUV_OBJECT_ID", CurOb_Object_Id, "eine ganze Zahl von -2147483648 bis 2147483647"},
    };
    // Refused: 0 after the line.
    constexpr int ABGELEHNT = INT_MIN;
    struct Fall {
        const char* text;
        int anwendung;   // NUV_APPLICATION_NUMBER
        int objekt;      // NUV_OBJECT_ID
    } faelle[] = {
        {"", 0, 0},
        {"0", 0, 0},
        {" 1000", 1000, 1000},
        {"1000 ", 1000, 1000},
        {"-5", ABGELEHNT, -5},
        {"abc", ABGELEHNT, ABGELEHNT},
        {"1.5", ABGELEHNT, ABGELEHNT},
        {"10 s", ABGELEHNT, ABGELEHNT},
        {"10 min", ABGELEHNT, ABGELEHNT},
        {"600 abc", ABGELEHNT, ABGELEHNT},
        {"1000001", ABGELEHNT, 1000001},
        {"99999999999999999999", ABGELEHNT, ABGELEHNT},
    };
    for (const Zahl& z : zahlen) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(z.variable) + "=\"" + f.text + "\"");
            const int soll = z.lesen == CurOb_Application_Number ? f.anwendung : f.objekt;
            ::setenv(z.variable, f.text, 1);
            testing::internal::CaptureStderr();
            EXPECT_EQ(z.lesen(), soll == ABGELEHNT ? 0 : soll);
            const std::string out = testing::internal::GetCapturedStderr();
            EXPECT_EQ(out, soll == ABGELEHNT
                               ? zeile(z.variable, f.text,
                                       (std::string("\" ist ung\u00fcltig: erwartet wird ") + z.erwartet
                                        + "; es gilt 0.")
                                           .c_str())
                               : std::string());
        }
        ::unsetenv(z.variable);
        EXPECT_EQ(z.lesen(), 0);
    }
}
