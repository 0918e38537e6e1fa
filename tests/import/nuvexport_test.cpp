#include "import/nuvexport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

FILE* Stream_With(const std::string& bytes)
{
    FILE* f = std::tmpfile();
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    return f;
}

std::string Contents(FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s.push_back(static_cast<char>(c));
    return s;
}

struct File_Guard {
    FILE* f;
    explicit File_Guard(FILE* file) : f(file) {}
    ~File_Guard()
    {
        if (f)
            std::fclose(f);
    }
};

struct Object_Guard {
    KVQ_OBJECT* o;
    explicit Object_Guard(KVQ_OBJECT* object) : o(object) {}
    ~Object_Guard() { NUVExport_Free_Object(o); }
};

std::string Written(const KVQ_OBJECT* object)
{
    FILE* f = std::tmpfile();
    EXPECT_EQ(NUVExport_Write_Object(f, object), 1);
    std::string s = Contents(f);
    std::fclose(f);
    return s;
}

// A member cut as the internal-force selection tool writes it: type 3,
// number 7, name "Stab 1", ID 12; 16 doubles (control point 1000, 2000, 0;
// the identity as axes; no section rotation; the point at the member's end;
// length 3000); member data: timber (int 0 = 1), material 7013, grade 4,
// section 10 x 24 cm, the text "Kantholz".
const std::string MEMBER =
    "\n"
    "0x3 7 \xAEStab 1\xAF 12 0\n"
    "1\n"
    "0 16 0\n"
    " 0.000000e+00 1.000000e+03 2.000000e+03 0.000000e+00 1.000000e+00 0.000000e+00"
    " 0.000000e+00 0.000000e+00 1.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00"
    " 1.000000e+00 0.000000e+00 1.000000e+00 3.000000e+03\n"
    "1\n"
    "5 8 1\n"
    " 1 0 0 7013 4\n"
    " 1.000000e+01 2.400000e+01 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00"
    " 0.000000e+00 -2.500000e-01\n"
    "\xAEKantholz\xAF\n"
    "\n"
    "#KVQ_OBJECT_EOD\n";

// ---------------------------------------------------------------------------
// Objects.

TEST(ExchangeObject, MemberCutReadsAndWritesBackByteForByte)
{
    File_Guard in(Stream_With(MEMBER));
    Object_Guard o(NUVExport_Read_Object(in.f));
    ASSERT_NE(o.o, nullptr);
    EXPECT_EQ(o.o->header.id, 3);
    EXPECT_EQ(o.o->header.value, 7);
    EXPECT_EQ(o.o->header.flags, 12);
    EXPECT_STREQ(o.o->header.name, "Stab 1");
    EXPECT_EQ(o.o->header.text, nullptr);
    EXPECT_EQ(o.o->comment, nullptr);
    EXPECT_EQ(o.o->type, NUVExport_Bar_Data_Type());
    EXPECT_DOUBLE_EQ(NUVExport_Object_Double(o.o, 3, 15), 3000.0);
    EXPECT_DOUBLE_EQ(NUVExport_Object_Double(o.o, 4, 15), 0.0);    // other header type
    EXPECT_DOUBLE_EQ(NUVExport_Object_Double(o.o, 3, 16), 0.0);    // outside the set
    EXPECT_STREQ(NUVExport_Object_Text(o.o, 3, 0), "");

    KVQ_BAR_DATA bar;
    ASSERT_EQ(NUVExport_Bar_Forces(o.o, &bar), 1);
    EXPECT_EQ(bar.ints[0], 1);
    EXPECT_EQ(bar.ints[3], 7013);
    EXPECT_EQ(bar.ints[4], 4);
    EXPECT_DOUBLE_EQ(bar.doubles[0], 10.0);
    EXPECT_DOUBLE_EQ(bar.doubles[1], 24.0);
    EXPECT_DOUBLE_EQ(bar.doubles[7], -0.25);
    EXPECT_STREQ(bar.text, "Kantholz");

    EXPECT_EQ(Written(o.o), MEMBER);
}

TEST(ExchangeObject, FlagWordsDecideCommentTypeDataAndEndLine)
{
    // Flag word 268435457 = 0x10000000 + 1: set, comment up to its end line,
    // then the member data and the end line.
    const std::string commented =
        "\n0x3 1 \xAE" "B\xAF 2 0\n268435457\n1 0 0\n 5\nTXB8\n\xAEZeile\x01" "2 \xAF\n#KVQ_OBJECT_EOC\n"
        "1\n1 0 0\n 9\n\n#KVQ_OBJECT_EOD\n";
    // Flag word 0: complete after the set; the next object follows at once.
    const std::string plain = "\n0x4 1 \xAE" "K\xAF 3 0\n0\n0 0 0\n";
    // Flag word 5: no descriptor; everything up to the end line is passed over.
    const std::string foreign = "\n0x3 2 \xAE" "F\xAF 4 0\n5\n0 0 0\nirgendwas 1 2 \xAE\n#KVQ_OBJECT_EOD\n";
    const std::string after = "\n3 9 \xAE" "Danach\xAF 5 0\n0\n1 0 0\n 42\n";

    File_Guard in(Stream_With(commented + plain + foreign + after));
    Object_Guard a(NUVExport_Read_Object(in.f));
    Object_Guard b(NUVExport_Read_Object(in.f));
    Object_Guard c(NUVExport_Read_Object(in.f));
    Object_Guard d(NUVExport_Read_Object(in.f));
    ASSERT_TRUE(a.o && b.o && c.o && d.o);

    EXPECT_STREQ(NUVExport_Get_Comment(a.o), "Zeile\n2 ");
    EXPECT_EQ(Param_Set_Get_Int(&a.o->param, 0), 5);
    ASSERT_NE(a.o->type_data, nullptr);
    EXPECT_EQ(static_cast<KVQ_TYPE_DATA*>(a.o->type_data)->set.ints[0], 9);
    EXPECT_EQ(Written(a.o), commented);

    EXPECT_EQ(b.o->header.id, 4);
    EXPECT_EQ(b.o->type, nullptr);
    EXPECT_EQ(Written(b.o), plain);

    EXPECT_EQ(c.o->type, nullptr);
    EXPECT_EQ(c.o->type_data, nullptr);

    // Written with the type in decimal; it reads as 0x3 does.
    EXPECT_EQ(d.o->header.id, 3);
    EXPECT_STREQ(d.o->header.name, "Danach");
    EXPECT_EQ(Param_Set_Get_Int(&d.o->param, 0), 42);
    EXPECT_EQ(NUVExport_Read_Object(in.f), nullptr);   // end of the stream
}

TEST(ExchangeObject, HeaderLines)
{
    struct Case {
        const char* name;
        std::string line;
        int type, number, id;
        std::string object_name;
        const char* comment;
    };
    const std::string long_name(250, 'n');
    const Case cases[] = {
        {"full line", "0x3 7 \xAEStab 1\xAF 12 0\n", 3, 7, 12, "Stab 1", nullptr},
        {"without ID and flag", "0x3 7 \xAEStab 1\xAF\n", 3, 7, 0, "Stab 1", nullptr},
        {"octal type", "012 1 \xAE\xAF 1 0\n", 10, 1, 1, "", nullptr},
        // The name must open with 0xAE: without it the name is empty, and
        // the byte that stood there is lost.
        {"name without quote", "0x3 1 X 8 0\n", 3, 1, 8, "", nullptr},
        // Names are cut at 199 bytes; the rest up to 0xAF is skipped.
        {"long name", "0x3 1 \xAE" + long_name + "\xAF 6 0\n", 3, 1, 6, long_name.substr(0, 199), nullptr},
        {"header comment", "0x2 1 \xAEH\xAF 0 1\nTXB4\n\xAE" "abcd\xAF\n#EOC\n", 2, 1, 0, "H", "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        File_Guard in(Stream_With(c.line + "0\n0 0 0\n"));
        Object_Guard o(NUVExport_Read_Object(in.f));
        ASSERT_NE(o.o, nullptr);
        EXPECT_EQ(o.o->header.id, c.type);
        EXPECT_EQ(o.o->header.value, c.number);
        EXPECT_EQ(o.o->header.flags, c.id);
        EXPECT_EQ(std::string(o.o->header.name), c.object_name);
        if (c.comment)
            EXPECT_STREQ(o.o->header.text, c.comment);
        else
            EXPECT_EQ(o.o->header.text, nullptr);
    }
}

TEST(ExchangeObject, BrokenObjectsReadAsNone)
{
    const char* cases[] = {
        "",                                        // nothing
        "\xAEStab\xAF 1 0\n0\n0 0 0\n",            // no type
        "0x3\n",                                   // no number
        "0x3 1 \xAE" "A\xAF 1 0\n",                // no flag word
        "0x3 1 \xAE" "A\xAF 1 0\nX\n0 0 0\n",      // flag word no number
        "0x3 1 \xAE" "A\xAF 1 0\n0\n2 0\n",        // counts cut off
        "0x3 1 \xAE" "A\xAF 1 0\n0\n2 0 0\n 5\n",  // one int of two
        "0x3 1 \xAE" "A\xAF 1 0\n0\n-1 0 0\n",     // negative count
        "0x3 1 \xAE" "A\xAF 1 0\n0\n0 1 0\n x\n",  // double not a number
    };
    for (const char* bytes : cases) {
        SCOPED_TRACE(bytes);
        File_Guard in(Stream_With(bytes));
        EXPECT_EQ(NUVExport_Read_Object(in.f), nullptr);
    }
    EXPECT_EQ(NUVExport_Read_Object(nullptr), nullptr);
}

TEST(ExchangeObject, MemberWithoutTypeDataGivesNoMemberData)
{
    // Flag word 0: the set holds values, but the object carries no type data.
    File_Guard in(Stream_With("\n0x3 1 \xAE" "A\xAF 1 0\n0\n1 2 0\n 5\n 1.0 2.0\n"));
    Object_Guard o(NUVExport_Read_Object(in.f));
    ASSERT_NE(o.o, nullptr);
    KVQ_BAR_DATA bar;
    bar.ints[0] = 99;
    EXPECT_EQ(NUVExport_Bar_Forces(o.o, &bar), 0);
    EXPECT_EQ(bar.ints[0], 0);   // cleared all the same
    EXPECT_DOUBLE_EQ(NUVExport_Object_Double(o.o, 3, 1), 0.0);
    EXPECT_EQ(NUVExport_Object_Int(o.o, 3, 0), 0);
    // Int 2 does not depend on type data.
    EXPECT_EQ(NUVExport_Object_Int2(o.o), 0);
    EXPECT_EQ(NUVExport_Bar_Forces(nullptr, &bar), 0);
    EXPECT_EQ(NUVExport_Bar_Forces(o.o, nullptr), 0);
}

TEST(ExchangeObject, ForeignTypeDataAreNeverReadAsMemberData)
{
    // An object of another kind holds the caller's reference as it stands;
    // the member accessors must not take it for member data.
    int foreign[4] = {1, 2, 3, 4};
    Object_Guard o(NUVExport_New_Object(3, 1, 1, "X", 7, foreign));
    ASSERT_NE(o.o, nullptr);
    EXPECT_EQ(o.o->type_data, foreign);
    KVQ_BAR_DATA bar;
    EXPECT_EQ(NUVExport_Bar_Forces(o.o, &bar), 0);
    EXPECT_EQ(NUVExport_Set_Bar_Data(o.o, &bar), 0);
    o.o->type_data = nullptr;   // not ours to free
}

TEST(ExchangeObject, EmptyCommentIsWrittenButReadsBackAsNone)
{
    Object_Guard o(NUVExport_New_Object(3, 1, 5, "S", 0, nullptr));
    ASSERT_NE(o.o, nullptr);
    ASSERT_EQ(NUVExport_Set_Comment(o.o, ""), 1);
    ASSERT_NE(NUVExport_Get_Comment(o.o), nullptr);
    const std::string text = Written(o.o);
    // 268435456 = 0x10000000: the comment bit, no type code.
    EXPECT_EQ(text, "\n0x3 1 \xAES\xAF 5 0\n268435456\n0 0 0\nTXB0\n#KVQ_OBJECT_EOC\n");
    File_Guard in(Stream_With(text));
    Object_Guard back(NUVExport_Read_Object(in.f));
    ASSERT_NE(back.o, nullptr);
    EXPECT_EQ(NUVExport_Get_Comment(back.o), nullptr);

    ASSERT_EQ(NUVExport_Set_Comment(o.o, nullptr), 1);
    EXPECT_EQ(NUVExport_Get_Comment(o.o), nullptr);
}

TEST(ExchangeObject, SetBarDataStoresAndClears)
{
    Object_Guard o(NUVExport_New_Object(3, 1, 2, "Stab", 1, nullptr));
    ASSERT_NE(o.o, nullptr);
    KVQ_BAR_DATA in;
    in.ints[0] = 1;
    in.ints[3] = 2006;
    in.doubles[0] = 8.0;
    in.doubles[1] = 16.0;
    in.text = "KVH";
    ASSERT_EQ(NUVExport_Set_Bar_Data(o.o, &in), 1);

    // The written object reads back with the same member data.
    const std::string text = Written(o.o);
    File_Guard f(Stream_With(text));
    Object_Guard back(NUVExport_Read_Object(f.f));
    ASSERT_NE(back.o, nullptr);
    KVQ_BAR_DATA out;
    ASSERT_EQ(NUVExport_Bar_Forces(back.o, &out), 1);
    EXPECT_EQ(out.ints[3], 2006);
    EXPECT_DOUBLE_EQ(out.doubles[1], 16.0);
    EXPECT_STREQ(out.text, "KVH");
    EXPECT_EQ(Written(back.o), text);

    // Clearing: bit 0 off, ints 0 and no text; the doubles stay.
    ASSERT_EQ(NUVExport_Set_Bar_Data(o.o, nullptr), 1);
    auto* d = static_cast<KVQ_TYPE_DATA*>(o.o->type_data);
    EXPECT_EQ(d->flags & 1, 0);
    EXPECT_EQ(d->set.ints[3], 0);
    EXPECT_EQ(d->set.strings[0], nullptr);
    EXPECT_DOUBLE_EQ(d->set.doubles[1], 16.0);
    ASSERT_EQ(NUVExport_Bar_Forces(o.o, &out), 1);   // type data present, no member data
    EXPECT_EQ(out.ints[3], 0);

    Object_Guard other(NUVExport_New_Object(4, 1, 2, "System", 1, nullptr));
    EXPECT_EQ(NUVExport_Set_Bar_Data(other.o, &in), 0);   // not a member
}

TEST(ExchangeObject, HeaderObjectFromTheCurrentObject)
{
    ::setenv("NUV_APPLICATION_NUMBER", "150", 1);
    ::setenv("NUV_OBJECT_ID", "4711", 1);
    ::setenv("NUV_FILERNAME", "Filer", 1);
    ::unsetenv("NUV_BASICNAME");
    ::setenv("NUV_SUFFIXNAME", "EX2", 1);
    ::setenv("NUV_PROGRAMNAME", "karn07", 1);
    ::setenv("NUV_PROGRAMSTRING", "Knoten", 1);
    ::setenv("NUV_VERSIONSTRING", "1.0", 1);
    FILE* f = std::tmpfile();
    ASSERT_EQ(NUVExport_Write_Header(f, nullptr), 1);
    const std::string text = Contents(f);
    std::fclose(f);
    EXPECT_EQ(text,
              "\n0x2 1 \xAENUVExportObject_Header\xAF 0 0\n0\n3 0 6\n 1 150 4711\n"
              "\xAE" "Filer\xAF\n\xAE\xAF\n\xAE" "EX2\xAF\n\xAEkarn07\xAF\n\xAEKnoten\xAF\n\xAE" "1.0\xAF\n");
    for (const char* v : {"NUV_APPLICATION_NUMBER", "NUV_OBJECT_ID", "NUV_FILERNAME", "NUV_SUFFIXNAME",
                          "NUV_PROGRAMNAME", "NUV_PROGRAMSTRING", "NUV_VERSIONSTRING"})
        ::unsetenv(v);

    // A header object of an older writer with fewer texts is filled up.
    File_Guard in(Stream_With("\n0x2 1 \xAEH\xAF 0 0\n0\n1 0 1\n 1\n\xAE" "A\xAF\n"));
    Object_Guard h(NUVExport_Read_Header_Object(in.f));
    ASSERT_NE(h.o, nullptr);
    EXPECT_EQ(h.o->param.int_count, 3);
    EXPECT_EQ(h.o->param.string_count, 6);
    EXPECT_EQ(h.o->param.double_count, 0);
    EXPECT_STREQ(h.o->param.strings[0], "A");
    EXPECT_EQ(h.o->param.strings[5], nullptr);

    File_Guard member(Stream_With(MEMBER));
    EXPECT_EQ(NUVExport_Read_Header_Object(member.f), nullptr);
}

TEST(ExchangeObject, BlocksAndTheirEnds)
{
    EXPECT_STREQ(NUVExport_Block_Keyword(1), "#KVQ_HEADER");
    EXPECT_STREQ(NUVExport_Block_Keyword(4), "#KVQ_PARAM");
    EXPECT_STREQ(NUVExport_Block_Keyword(5), "#KVQ_??????");
    EXPECT_STREQ(NUVExport_Block_Keyword(-1), "#KVQ_??????");

    FILE* f = std::tmpfile();
    ASSERT_EQ(NUVExport_Write_Block_Keyword(f, 3), 1);
    ASSERT_EQ(NUVExport_Write_End_Of_Block(f, 3), 1);
    ASSERT_EQ(NUVExport_Write_Block_Keyword(f, 4), 1);
    ASSERT_EQ(NUVExport_Write_End_Of_Block(f, 4), 1);
    EXPECT_EQ(Contents(f),
              "\n#KVQ_OBJECTS\n\n0x1 3 \xAE" "End_Of_NUVExportBlock\xAF -1 0\n0\n0 0 0\n"
              "\n#KVQ_PARAM\n\n0x1 4 \xAE" "End_Of_NUVExportBlock\xAF -1 0\n0\n0 0 0\n");
    EXPECT_EQ(NUVExport_Find_Block(f, 4, 1), 1);
    Object_Guard end(NUVExport_Read_Object(f));
    ASSERT_NE(end.o, nullptr);
    EXPECT_EQ(end.o->header.value, 4);
    EXPECT_EQ(end.o->header.flags, -1);
    EXPECT_EQ(NUVExport_Find_Block(f, 2, 1), 0);
    std::fclose(f);
}

// ---------------------------------------------------------------------------
// Member frames.

TEST(ExchangeFrame, RotationModesAndTranspose)
{
    // A member whose stored axes are turned: columns u = (0, 1, 0),
    // v = (-1, 0, 0), w = (0, 0, 1), i.e. rows (0, -1, 0), (1, 0, 0), (0, 0, 1).
    auto member = [](double rotation) {
        KVQ_OBJECT* o = NUVExport_New_Object(3, 1, 1, "S", 1, nullptr);
        const double d[16] = {0, 1, 2, 3, 0, -1, 0, 1, 0, 0, 0, 0, 1, rotation, 1, 10};
        Param_Set_Merge(&o->param, nullptr, nullptr, 0, nullptr, d, nullptr, 16, nullptr, nullptr, nullptr, 0,
                        nullptr);
        return o;
    };
    struct Case {
        const char* name;
        double rotation;
        int mode, transpose;
        double m[3][3];
    };
    const double h = M_PI / 2;
    const Case cases[] = {
        {"stored", h, 0, 0, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {"stored, transposed", h, 0, 1, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
        // Mode 1 turns each row (m0, m1, m2) into (m0, c m1 - s m2, s m1 + c m2);
        // with c = 0, s = 1: (m0, -m2, m1).
        {"turned by 90 degrees", h, 1, 0, {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}},
        // 1e-11 lies below the bound of 1e-10: nothing is turned.
        {"rotation 1e-11", 1e-11, 1, 0, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
        // Mode 2: the identity with (1,1) = c, (1,2) = s, (2,1) = -s, (2,2) = c.
        {"rotation only", h, 2, 0, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
        {"rotation only, transposed", h, 2, 1, {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object_Guard o(member(c.rotation));
        KVQ_FRAME frame;
        ASSERT_EQ(NUVExport_Bar_Frame(o.o, &frame, c.mode, c.transpose), 1);
        EXPECT_DOUBLE_EQ(frame.origin[0], 1.0);
        EXPECT_DOUBLE_EQ(frame.origin[2], 3.0);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(frame.m[r][k], c.m[r][k], 1e-15) << r << "," << k;
    }
}

TEST(ExchangeFrame, OtherObjects)
{
    // Coordinate system: origin doubles 0-2, matrix 3-11; modes do not apply.
    Object_Guard cs(NUVExport_New_Object(4, 1, 1, "KS", 0, nullptr));
    const double d[14] = {5, 6, 7, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0.5, 0.5};
    Param_Set_Merge(&cs.o->param, nullptr, nullptr, 0, nullptr, d, nullptr, 14, nullptr, nullptr, nullptr, 0,
                    nullptr);
    KVQ_FRAME frame;
    ASSERT_EQ(NUVExport_Bar_Frame(cs.o, &frame, 1, 0), 1);
    EXPECT_DOUBLE_EQ(frame.origin[1], 6.0);
    EXPECT_DOUBLE_EQ(frame.m[0][2], 1.0);
    EXPECT_DOUBLE_EQ(frame.m[2][0], 1.0);
    EXPECT_DOUBLE_EQ(frame.m[1][1], 1.0);

    // Any other type keeps the default frame, with success.
    Object_Guard other(NUVExport_New_Object(7, 1, 1, "X", 0, nullptr));
    Param_Set_Merge(&other.o->param, nullptr, nullptr, 0, nullptr, d, nullptr, 14, nullptr, nullptr, nullptr,
                    0, nullptr);
    ASSERT_EQ(NUVExport_Bar_Frame(other.o, &frame, 0, 0), 1);
    EXPECT_DOUBLE_EQ(frame.origin[0], 0.0);
    EXPECT_DOUBLE_EQ(frame.m[0][0], 1.0);

    frame.origin[0] = 9;
    EXPECT_EQ(NUVExport_Bar_Frame(nullptr, &frame, 0, 0), 0);   // default frame
    EXPECT_DOUBLE_EQ(frame.origin[0], 0.0);
    EXPECT_EQ(NUVExport_Bar_Frame(cs.o, nullptr, 0, 0), 0);
}

// ---------------------------------------------------------------------------
// Keys and keyed records.

TEST(ExchangeKey, KeyLines)
{
    struct Case {
        const char* line;
        int ok;
        int v[7];
        const char* next;   // what the stream reads next
    };
    const Case cases[] = {
        {"1|2|3\n", 1, {1, 2, 3, -1, -1, -1, -1}, ""},
        {"1|2|3|4|5|6|7\nX", 1, {1, 2, 3, 4, 5, 6, 7}, "X"},
        // After the seventh int a '|' ends the key; the rest is skipped.
        {"1|2|3|4|5|6|7|8\nX", 1, {1, 2, 3, 4, 5, 6, 7}, "X"},
        // Files written on Windows.
        {"4|-5\r\nX", 1, {4, -5, -1, -1, -1, -1, -1}, "X"},
        {"1 2\n", 0, {1, -1, -1, -1, -1, -1, -1}, nullptr},
        {"1|x\n", 0, {1, -1, -1, -1, -1, -1, -1}, nullptr},
        {"1|2", 0, {1, 2, -1, -1, -1, -1, -1}, nullptr},
        {"1\r2\n", 0, {1, -1, -1, -1, -1, -1, -1}, nullptr},
        {"99999999999|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}, nullptr},
        {"", 0, {-1, -1, -1, -1, -1, -1, -1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        File_Guard in(Stream_With(c.line));
        KVQ_KEY key;
        key.v[0] = 77;
        EXPECT_EQ(NUVExport_Read_Key(in.f, &key), c.ok);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(key.v[i], c.v[i]) << i;
        if (c.next) {
            int ch = std::fgetc(in.f);
            EXPECT_EQ(ch == EOF ? std::string() : std::string(1, static_cast<char>(ch)), c.next);
        }
    }
}

TEST(ExchangeKey, GetAndMatch)
{
    KVQ_KEY key;
    for (int i = 0; i < 7; ++i)
        key.v[i] = i + 10;
    key.v[6] = 2;
    EXPECT_EQ(NUVExport_Key_Get(&key, 0), 10);
    EXPECT_EQ(NUVExport_Key_Get(&key, 6), 2);
    EXPECT_EQ(NUVExport_Key_Get(&key, 7), 0);
    EXPECT_EQ(NUVExport_Key_Get(&key, -1), 0);
    EXPECT_EQ(NUVExport_Key_Get(nullptr, 0), 0);

    KVQ_KEY kind2;
    kind2.v[6] = 2;
    EXPECT_EQ(NUVExport_Key_Match(&key, &kind2), 1);
    key.v[6] = 3;
    EXPECT_EQ(NUVExport_Key_Match(&key, &kind2), 0);
    EXPECT_EQ(NUVExport_Key_Match(&key, nullptr), 1);
    EXPECT_EQ(NUVExport_Key_Match(nullptr, &kind2), 0);
}

TEST(ExchangeCut, FindsRecordsByPatternAndGivesTheirComponents)
{
    // Three records: kind 0 (descriptor A), kind 2 (A with kmod) and kind 3
    // (B with kmod). Record values are 100 + index so that each is known.
    auto record = [](const char* key, int n) {
        std::string s = "\n<KVQ\n" + std::string(key) + "\n1 " + std::to_string(n) + " 0\n 8\n";
        for (int i = 0; i < n; ++i) {
            char v[32];
            std::snprintf(v, sizeof v, " %d.0", 100 + i);
            s += v;
        }
        return s + "\n";
    };
    const std::string file = record("1|1|0|0|0|0|0", 6) + "Zwischentext\n" + record("1|2|0|0|0|0|2", 13) +
                             record("1|3|0|0|0|0|3", 13);
    File_Guard in(Stream_With(file));
    KVQ_CUT cut;
    KVQ_KEY pattern;
    pattern.v[6] = 3;
    ASSERT_EQ(NUVExport_Find_Object(in.f, &pattern, &cut), 1);
    EXPECT_EQ(cut.key.v[1], 3);
    EXPECT_EQ(NUVExport_Cut_Descriptor(&cut), NUVExport_Descriptor_For_Kind(1));
    EXPECT_DOUBLE_EQ(NUVExport_Cut_Kmod(&cut), 112.0);
    EXPECT_EQ(NUVExport_Cut_First_Int(&cut), 8);
    // Component 18 ("APr") is entry 6 of descriptor B, 24 ("kmod") entry 12;
    // component 6 ("N") is not in B.
    const int components[3] = {18, 24, 6};
    double values[3] = {1, 1, 1};
    ASSERT_EQ(NUVExport_Cut_Values(&cut, components, 3, values), 1);
    EXPECT_DOUBLE_EQ(values[0], 106.0);
    EXPECT_DOUBLE_EQ(values[1], 112.0);
    EXPECT_DOUBLE_EQ(values[2], 0.0);
    EXPECT_EQ(NUVExport_Find_Object(in.f, &pattern, &cut), 0);   // no further kind 3

    std::rewind(in.f);
    ASSERT_EQ(NUVExport_Find_Object(in.f, nullptr, &cut), 1);
    EXPECT_EQ(cut.key.v[1], 1);
    EXPECT_DOUBLE_EQ(NUVExport_Cut_Kmod(&cut), 0.0);          // kind 0 has none
    EXPECT_EQ(NUVExport_Cut_First_Int(&cut), 0);
    EXPECT_DOUBLE_EQ(NUVExport_Cut_Get_Double(&cut, 5), 105.0);
    EXPECT_DOUBLE_EQ(NUVExport_Cut_Get_Double(&cut, 6), 0.0);
    EXPECT_STREQ(NUVExport_Cut_Get_Text(&cut, 0), "");
    ASSERT_EQ(NUVExport_Find_Object(in.f, nullptr, &cut), 1);
    EXPECT_EQ(cut.key.v[6], 2);
    EXPECT_DOUBLE_EQ(NUVExport_Cut_Kmod(&cut), 112.0);

    // Written back, the record reads again with the same values.
    FILE* out = std::tmpfile();
    ASSERT_EQ(NUVExport_Write_Cut(out, &cut), 1);
    KVQ_CUT again;
    std::rewind(out);
    ASSERT_EQ(NUVExport_Find_Object(out, nullptr, &again), 1);
    EXPECT_EQ(again.key.v[6], 2);
    EXPECT_DOUBLE_EQ(NUVExport_Cut_Get_Double(&again, 12), 112.0);
    std::fclose(out);
    NUVExport_Cut_Clear(&cut);
    NUVExport_Cut_Clear(&again);
}

TEST(ExchangeCut, KindWithoutDescriptor)
{
    KVQ_CUT* cut = NUVExport_New_Cut();
    ASSERT_NE(cut, nullptr);
    cut->key.v[6] = 5;
    ASSERT_EQ(NUVExport_Cut_Resize(cut, 0, 3, 0), 1);
    cut->set.doubles[1] = 7.5;
    EXPECT_EQ(NUVExport_Cut_Descriptor(cut), nullptr);
    const int components[2] = {0, 1};
    double values[2] = {3, 3};
    EXPECT_EQ(NUVExport_Cut_Values(cut, components, 2, values), 0);
    EXPECT_DOUBLE_EQ(values[0], 0.0);
    EXPECT_DOUBLE_EQ(values[1], 0.0);
    // Without component numbers the doubles come in their order.
    EXPECT_EQ(NUVExport_Cut_Values(cut, nullptr, 2, values), 1);
    EXPECT_DOUBLE_EQ(values[1], 7.5);
    EXPECT_EQ(NUVExport_Cut_Values(nullptr, nullptr, 2, values), 0);
    EXPECT_DOUBLE_EQ(values[1], 0.0);

    cut->reserved[1] = 4;
    ASSERT_EQ(NUVExport_Cut_Reset(cut), 1);
    EXPECT_EQ(cut->key.v[6], -1);
    EXPECT_EQ(cut->set.double_count, 0);
    EXPECT_EQ(cut->reserved[1], 4);   // untouched by a reset
    NUVExport_Free_Cut(cut);
}

TEST(ExchangeDescriptor, Tables)
{
    const KVQ_RESULT_DESCRIPTOR* a = NUVExport_Descriptor_For_Kind(2);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->kind_word, 2);
    EXPECT_EQ(NUVExport_Descriptor_Index(a, 24), 12);
    EXPECT_EQ(NUVExport_Descriptor_Index(a, 12), -1);
    ASSERT_NE(NUVExport_Descriptor_Entry(a, 7), nullptr);
    EXPECT_STREQ(NUVExport_Descriptor_Entry(a, 7)->name, "V\xC1");
    EXPECT_STREQ(NUVExport_Descriptor_Entry(a, 11)->name, "M\xD3");
    EXPECT_STREQ(NUVExport_Descriptor_Entry(a, 3)->unit, "\x89");
    EXPECT_EQ(NUVExport_Descriptor_Entry(a, 99), nullptr);
    EXPECT_EQ(NUVExport_Descriptor_Index(nullptr, 0), -1);
    EXPECT_EQ(NUVExport_Descriptor_For_Kind(3), NUVExport_Descriptor_For_Kind(1));
    EXPECT_EQ(NUVExport_Descriptor_For_Kind(-1), nullptr);
    const KVQ_RESULT_DESCRIPTOR* all = NUVExport_Complete_Descriptor();
    EXPECT_EQ(all->kind_word, 0);
    EXPECT_EQ(NUVExport_Descriptor_Index(all, 18), 18);
}

TEST(ExchangeSearch, FindsByTypeAndId)
{
    PTR_ARRAY* list = Ptr_Array_New(4);
    KVQ_OBJECT* a = NUVExport_New_Object(3, 1, 12, "A", 0, nullptr);
    KVQ_OBJECT* b = NUVExport_New_Object(4, 1, 12, "B", 0, nullptr);
    Ptr_Array_Insert(list, 0, a);
    Ptr_Array_Insert(list, 1, b);
    KVQ_PARAM_KEY key;
    key.id = 12;
    key.type = 4;
    EXPECT_EQ(Find_NUVExportParam_Obj(&key, list), b);
    EXPECT_EQ(Find_NUVExportParam_Obj_Silent(3, 12, list), a);

    key.type = 5;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_NUVExportParam_Obj(&key, list), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Find_NUVExportParam_Obj: (type=5, ID=12) nicht gefunden\n");
    EXPECT_EQ(Find_NUVExportParam_Obj_Silent(3, 13, list), nullptr);

    NUVExport_Free_Object(a);
    NUVExport_Free_Object(b);
    Ptr_Array_Delete(list);
}

}  // namespace
