// A number of a file is finite: nan, inf and values beyond the range of a
// double are refused by every way the readers read a number, as "abc" is.

#include "core/textfile.h"
#include "core/zahllesen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The texts that are no number, with "abc", the refusal the readers always
// made, as the known-good case.
const char* const KEINE_ZAHLEN[] = {"nan", "-nan", "NaN", "inf", "-inf", "infinity", "INF",
                                    "1e999", "-1e999", "3E686", "abc"};

struct File_Closer {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, File_Closer>;

File Stream(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return File(f);
}

TEST(FiniteNumber, TokensThatAreNumbers)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1.5", 1.5}, {"+2", 2.0}, {"-0.25e1", -2.5}, {".5", 0.5}, {"+.5", 0.5},
        {"1.7976931348623157e308", 1.7976931348623157e308},  // the largest double
    };
    for (const Case& c : cases) {
        double v = 9.0;
        EXPECT_TRUE(Parse_Finite_Token(c.text, c.text + std::strlen(c.text), v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(FiniteNumber, TokensThatAreNoNumbersLeaveTheValue)
{
    for (const char* text : KEINE_ZAHLEN) {
        double v = 9.0;
        EXPECT_FALSE(Parse_Finite_Token(text, text + std::strlen(text), v)) << text;
        EXPECT_EQ(v, 9.0) << text;
        EXPECT_EQ(Parse_Finite_Double(text, text + std::strlen(text), v), nullptr) << text;
        EXPECT_EQ(v, 9.0) << text;
    }
    // A number with text behind it is a number only as a prefix.
    const char* text = "2.5mm";
    double v = 0.0;
    EXPECT_FALSE(Parse_Finite_Token(text, text + 5, v));
    EXPECT_EQ(Parse_Finite_Double(text, text + 5, v), text + 3);
    EXPECT_EQ(v, 2.5);
}

// The scanf readers: the count ends before the refused value, which keeps
// what its target held, exactly where "abc" would end it.
TEST(FiniteNumber, ScanfFormatsStopAtANumberThatIsNotFinite)
{
    for (const char* bad : KEINE_ZAHLEN) {
        SCOPED_TRACE(bad);
        const std::string text = std::string("7 ") + bad + " 2.5";
        int i = 0;
        double a = 9.0, b = 9.0;
        EXPECT_EQ(Sscan_Finite(text.c_str(), "%d%lf%lf", &i, &a, &b), 1);
        EXPECT_EQ(i, 7);
        EXPECT_EQ(a, 9.0);

        File f = Stream(text);
        i = 0;
        a = 9.0;
        EXPECT_EQ(Scan_Finite(f.get(), "%d%lf", &i, &a), 1);
        EXPECT_EQ(a, 9.0);

        // A float of the section tables, and a suppressed conversion
        // before it.
        float g = 4.0f;
        EXPECT_EQ(Sscan_Finite(text.c_str(), "%*d%f", &g), 0);
        EXPECT_EQ(g, 4.0f);
    }
    // A value beyond a float's range is no float, though a double.
    float g = 4.0f;
    double d = 0.0;
    EXPECT_EQ(Sscan_Finite("1e39 1e39", "%f%lf", &g, &d), 0);
    EXPECT_EQ(g, 4.0f);
    EXPECT_EQ(Sscan_Finite("1e38 1e39", "%f%lf", &g, &d), 2);
    EXPECT_EQ(d, 1e39);

    // Good numbers, other conversions and the end of the text as scanf.
    char word[8] = {};
    int n = 0, c = 0;
    EXPECT_EQ(Sscan_Finite("ab 1.5 3", "%7s%lf%n%d", word, &d, &c, &n), 3);
    EXPECT_STREQ(word, "ab");
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(c, 6);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Sscan_Finite("", "%lf", &d), EOF);
    EXPECT_EQ(Sscan_Finite("100%", "%lf%%", &d), 1);
    EXPECT_EQ(d, 100.0);
}

// The line and stream readers of the 8-bit formats keep the rule.
TEST(FiniteNumber, LineAndStreamReadersStopThere)
{
    for (const char* bad : KEINE_ZAHLEN) {
        SCOPED_TRACE(bad);
        File f = Stream(std::string("1.5 ") + bad + " 3\n");
        double values[3] = {9, 9, 9};
        EXPECT_EQ(Read_Double_Line(f.get(), values, 3), 1);
        EXPECT_EQ(values[0], 1.5);
        EXPECT_EQ(values[1], 0.0);
        EXPECT_EQ(values[2], 0.0);
    }
    File f = Stream("1.5\n3E686 4");
    double values[3] = {9, 9, 9};
    EXPECT_EQ(Read_Doubles(f.get(), values, 3), 1);
    EXPECT_EQ(values[0], 1.5);
}

}  // namespace
