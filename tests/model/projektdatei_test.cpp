#include "annex/nad.h"
#include "model/karn07data.h"
#include "core/meldung.h"
#include "model/projektdatei.h"
#include "core/startup.h"
#include "materials/lochblech.h"
#include "materials/vmkatalog.h"
#include "platform/varnwin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_all(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string temp_dir()
{
    char tmpl[] = "/tmp/karn07_projekt_XXXXXX";
    const char* d = mkdtemp(tmpl);
    return d ? d : "/tmp";
}

std::string data(const char* name)
{
    return std::string(KARN07_TEST_DIR) + "/data/" + name;
}

std::unique_ptr<KARN07_MODELL> fresh_model()
{
    std::unique_ptr<KARN07_MODELL> m(new KARN07_MODELL);
    Init_Model_Defaults(*m);
    return m;
}

// A model with a value other than the default in the fields that a wrong
// slot or a lost field would show.
std::unique_ptr<KARN07_MODELL> busy_model()
{
    auto m = fresh_model();
    KARN07_STAB* s = m->knoten.stab;
    for (int k = 0; k < ANZAHL_STAEBE; ++k) {
        s[k].t = 100.0 + k;
        s[k].a1 = 41.5 + k;
        s[k].vm.typ = k == 4 ? 0 : 30;
        s[k].vm.d = 12.0 + k;
        s[k].vm.frei_fuk = 400.0 + k;
        s[k].klammer_frei_br = 0.25 * k;
        s[k].unterleg_art = k;
        s[k].stab_flag = k % 2;
        s[k].versetzt_1d = 1;
        s[k].zugstab = k == 1 ? 1 : 0;
    }
    s[GURT_RECHTS].zugstab = 0; // the right chord follows the left one
    s[GURT_LINKS].zugstab = 1;
    s[GURT_RECHTS].zugstab = 1;
    s[STIEL].loch_auswahl = {4, 9, 11};
    // A blank inside a product name; umlauts as DOS bytes.
    std::snprintf(s[0].vm.schraube_assy.name, sizeof s[0].vm.schraube_assy.name,
                  "%-26s", "Assy VG \x84\x94");
    s[0].vm.schraube_assy.du_auto = 0;
    s[0].vm.schraube_spax.du_auto = 1;
    s[0].vm.schraube_spax.d = 6.25;
    m->knoten.blech.dz = -12.5;
    m->knoten.blech.lochblech_typ = 42;
    m->knoten.blech.limit_fem_loch = 9.0;
    m->methode = 2;
    m->zug_na4 = 1;
    m->blech_span_g = 1;
    KNOTEN_SCHNITTGROESSEN a;
    a.name = QString::fromUtf8("Schnee und Wind \u00fcber");
    a.klasse = 4;
    a.stab[2].n_d = -35.125;
    a.stab[3].bezeichnung = QStringLiteral("D links");
    a.stab[3].m_d = 1.5;
    KNOTEN_SCHNITTGROESSEN b;
    b.name.clear();
    b.stab[4].kmod = 0.6;
    m->lasten = {a, b};
    return m;
}

class ProjectFile : public ::testing::Test {
protected:
    void SetUp() override { dir = temp_dir(); }
    std::string dir;
};

TEST_F(ProjectFile, WriteReadWriteIsByteIdentical)
{
    auto m = busy_model();
    std::string p1 = dir + "/a.inp", p2 = dir + "/b.inp";
    ASSERT_EQ(Write_Project_File(*m, p1.c_str()), 1);
    auto r = fresh_model();
    int line = -1;
    ASSERT_EQ(Read_Project_File(*r, p1.c_str(), &line), PROJEKT_GELESEN);
    ASSERT_EQ(Write_Project_File(*r, p2.c_str()), 1);
    EXPECT_EQ(read_all(p1), read_all(p2));

    // Fields that a shifted slot would lose.
    EXPECT_EQ(r->knoten.stab[3].t, 103.0);
    EXPECT_EQ(r->knoten.stab[4].vm.typ, 0);
    EXPECT_EQ(r->knoten.stab[4].vm.frei_fuk, 404.0);
    EXPECT_EQ(r->knoten.stab[2].klammer_frei_br, 0.5);
    EXPECT_EQ(r->knoten.stab[3].unterleg_art, 3);
    EXPECT_EQ(r->knoten.stab[STIEL].loch_auswahl, (std::vector<int>{4, 9, 11}));
    EXPECT_STREQ(r->knoten.stab[0].vm.schraube_assy.name, "Assy VG \x84\x94                ");
    EXPECT_EQ(r->knoten.blech.dz, -12.5);
    EXPECT_EQ(r->knoten.blech.lochblech_typ, 42);
    EXPECT_EQ(r->methode, 2);
    EXPECT_EQ(r->zug_na4, 1);
    EXPECT_EQ(r->blech_span_g, 1);
    EXPECT_EQ(r->knoten.stab[GURT_RECHTS].zugstab, 1);
    ASSERT_EQ(r->lasten.size(), 2u);
    EXPECT_EQ(r->lasten[0].name, QString::fromUtf8("Schnee und Wind \u00fcber"));
    EXPECT_EQ(r->lasten[0].klasse, 4);
    EXPECT_EQ(r->lasten[0].stab[2].n_d, -35.125);
    EXPECT_EQ(r->lasten[0].stab[3].bezeichnung, QStringLiteral("D links"));
    EXPECT_EQ(r->lasten[1].stab[4].kmod, 0.6);
}

TEST_F(ProjectFile, UnnamedCombinationIsStoredAsLast)
{
    auto m = busy_model();
    std::string p = dir + "/a.inp";
    ASSERT_EQ(Write_Project_File(*m, p.c_str()), 1);
    EXPECT_EQ(m->lasten[1].name, QStringLiteral("Last"));
    EXPECT_NE(read_all(p).find("\n Last\n"), std::string::npos);
    auto r = fresh_model();
    ASSERT_EQ(Read_Project_File(*r, p.c_str(), nullptr), PROJEKT_GELESEN);
    EXPECT_EQ(r->lasten[1].name, QStringLiteral("Last"));
}

TEST_F(ProjectFile, EachScrewProductKeepsItsWasherAutomatic)
{
    auto m = busy_model();
    std::string p = dir + "/a.inp";
    ASSERT_EQ(Write_Project_File(*m, p.c_str()), 1);
    auto r = fresh_model();
    r->knoten.stab[0].vm.schraube_spax.du_auto = 0;
    r->knoten.stab[0].vm.schraube_assy.du_auto = 1;
    ASSERT_EQ(Read_Project_File(*r, p.c_str(), nullptr), PROJEKT_GELESEN);
    EXPECT_EQ(r->knoten.stab[0].vm.schraube_assy.du_auto, 0);
    EXPECT_EQ(r->knoten.stab[0].vm.schraube_spax.du_auto, 1);
    EXPECT_EQ(r->knoten.stab[0].vm.schraube_spax.d, 6.25);
}

TEST_F(ProjectFile, EmptyLabelDoesNotShiftTheFollowingFields)
{
    auto m = busy_model();
    m->lasten[0].stab[1].bezeichnung.clear();
    std::string p = dir + "/a.inp";
    ASSERT_EQ(Write_Project_File(*m, p.c_str()), 1);
    auto r = fresh_model();
    ASSERT_EQ(Read_Project_File(*r, p.c_str(), nullptr), PROJEKT_GELESEN);
    EXPECT_TRUE(r->lasten[0].stab[1].bezeichnung.isEmpty());
    EXPECT_EQ(r->lasten[0].stab[2].n_d, -35.125);
}

TEST_F(ProjectFile, WrittenFileEndsWithTheAnnexBlock)
{
    auto m = busy_model();
    std::string p = dir + "/a.inp";
    ASSERT_EQ(Write_Project_File(*m, p.c_str()), 1);
    std::string text = read_all(p);
    std::string tail = " 1 1 1 1 1 1 1\n\n\nACTIV_NADNAME\n\xAE";
    EXPECT_NE(text.find(tail), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "\xAF\n" "0\n");
    EXPECT_EQ(text.substr(0, 6), " 1005\n");
}

// A perforated plate is stored by its type id; its maker is the maker of
// that type. Files written with the maker's id from the catalogue file (1
// for the first maker) in place of its position would otherwise list the
// second maker's types beside a type of the first.
TEST_F(ProjectFile, PerforatedPlateMakerFollowsItsType)
{
    LOCHBLECH_KATALOG& kat = Lochblech_Katalog();
    const size_t vorher = kat.typen.size();
    LOCHBLECH_TYP erster, zweiter;
    erster.hersteller = 0;
    erster.id = 9104;
    zweiter.hersteller = 1;
    zweiter.id = 9201;
    kat.typen.push_back(erster);
    kat.typen.push_back(zweiter);
    struct Case {
        const char* name;
        int hersteller, typ; // as written
        int gelesen;         // maker after reading
    };
    const Case faelle[] = {
        {"first maker's type stored with the maker's id", 1, 9104, 0},
        {"first maker's type stored with its position", 0, 9104, 0},
        {"second maker's type", 1, 9201, 1},
        {"type the catalogue lacks keeps the stored maker", 1, 999999, 1},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.name);
        auto m = busy_model();
        m->knoten.blech.form = 3;
        m->knoten.blech.lochblech_hersteller = c.hersteller;
        m->knoten.blech.lochblech_typ = c.typ;
        m->knoten.stab[GURT_LINKS].loch_auswahl = {0, 3, 17};
        const std::string p = dir + "/lochblech.inp";
        ASSERT_EQ(Write_Project_File(*m, p.c_str()), 1);
        auto r = fresh_model();
        ASSERT_EQ(Read_Project_File(*r, p.c_str(), nullptr), PROJEKT_GELESEN);
        EXPECT_EQ(r->knoten.blech.form, 3);
        EXPECT_EQ(r->knoten.blech.lochblech_typ, c.typ);
        EXPECT_EQ(r->knoten.blech.lochblech_hersteller, c.gelesen);
        EXPECT_EQ(r->knoten.stab[GURT_LINKS].loch_auswahl, (std::vector<int>{0, 3, 17}));
    }
    kat.typen.resize(vorher);
}

// Files of older versions, assembled by hand from the layout; the expected
// values follow from the migration rules.
TEST(ProjectFileMigration, Version53)
{
    auto r = fresh_model();
    r->knoten.stab[0].vm.frei_fuk = 50.0; // no line 25: the model's value counts
    r->knoten.stab[2].loch_auswahl = {5};
    r->system_3d = 0;
    ASSERT_EQ(Read_Project_File(*r, data("projekt_v0053.inp").c_str(), nullptr), PROJEKT_GELESEN);
    EXPECT_EQ(r->knoten.stab[0].vm.frei_fuk, 600.0); // below 100 → 600
    EXPECT_EQ(r->knoten.stab[1].vm.frei_fuk, 360.0); // 360 stays
    EXPECT_EQ(r->knoten.stab[2].loch_auswahl, (std::vector<int>{5})); // no list in the file
    EXPECT_EQ(r->methode, 1);              // 96 → 1
    EXPECT_EQ(r->knoten.stab[3].vm.methode, 1);
    EXPECT_EQ(r->eq_all_mat, 0);           // 96 → 0
    EXPECT_EQ(r->eq_all_vm, 0);
    EXPECT_EQ(r->knoten.blech.dx, 0.0);    // 96.0 → 0 below version 1000
    EXPECT_EQ(r->knoten.blech.lochblech_drehwinkel, 0.0);
    EXPECT_EQ(r->knoten.blech.faserwinkel, 0.0);
    EXPECT_EQ(r->knoten.blech.lochblech_typ, 57); // 96 → 57 with dz 130
    EXPECT_EQ(r->knoten.blech.dz, 130.0);
    EXPECT_EQ(r->knoten.blech.mit_einrueck, 0);
    EXPECT_EQ(r->knoten.blech.lochblech_hersteller, 0);
    EXPECT_EQ(r->knoten.blech.limit_fem_loch, 8.0); // recomputed below 1002
    EXPECT_DOUBLE_EQ(r->knoten.blech.fem_smooth, 4.8); // bolts of 12 and 16 mm: 0.4 · 12
    EXPECT_EQ(r->zug_na1, 1);
    EXPECT_EQ(r->system_3d, 1);
    ASSERT_EQ(r->lasten.size(), 1u);
    EXPECT_EQ(r->lasten[0].name, QStringLiteral("Volllast mit Wind"));
    EXPECT_EQ(r->lasten[0].klasse, 2);
    EXPECT_EQ(r->lasten[0].stab[4].n_d, -20.0);
    EXPECT_EQ(r->lasten[0].stab[4].kmod, 0.9);
}

TEST(ProjectFileMigration, Version999KeepsLowStrengthAndHasNoList)
{
    auto r = fresh_model();
    ASSERT_EQ(Read_Project_File(*r, data("projekt_v0999.inp").c_str(), nullptr), PROJEKT_GELESEN);
    // Line 25 is there; the 600 rule holds only below 999.
    EXPECT_EQ(r->knoten.stab[0].vm.frei_fuk, 50.0);
    EXPECT_TRUE(r->knoten.stab[2].loch_auswahl.empty());
    EXPECT_EQ(r->knoten.stab[0].stab_flag, 0); // cleared up to 1002
    EXPECT_EQ(r->knoten.stab[0].anordnung_art, 2); // 96 above 90 → 2
}

TEST(ProjectFileMigration, Version1001)
{
    auto r = fresh_model();
    r->zuganschluss = 1;
    ASSERT_EQ(Read_Project_File(*r, data("projekt_v1001.inp").c_str(), nullptr), PROJEKT_GELESEN);
    EXPECT_EQ(r->knoten.stab[0].vm.frei_fuk, 50.0);
    EXPECT_EQ(r->knoten.stab[2].loch_auswahl, (std::vector<int>{3, 7}));
    EXPECT_EQ(r->knoten.blech.dx, 96.0); // from 1000 on 96.0 is a value
    EXPECT_EQ(r->knoten.blech.limit_fem_loch, 8.0);
    EXPECT_DOUBLE_EQ(r->knoten.blech.fem_smooth, 4.8);
    EXPECT_EQ(r->knoten.blech.fem_loch_last, 0);
    EXPECT_EQ(r->koor_vm, 1);
    EXPECT_EQ(r->knoten.blech.fem_auto, 1);
    EXPECT_EQ(r->zug_na1, 1);
    EXPECT_EQ(r->zug_na4, 0); // line 14 held 1; reset up to 1002
    EXPECT_EQ(r->zuganschluss, 0);
    for (const KARN07_STAB& s : r->knoten.stab)
        EXPECT_EQ(s.zugstab, 0);
}

TEST(ProjectFileMigration, Version50EndsAfterLine8)
{
    auto r = fresh_model();
    r->system_3d = 1;
    r->blech_verf = 1;
    r->show_allowd_vm_area = 1;
    ASSERT_EQ(Read_Project_File(*r, data("projekt_v0050.inp").c_str(), nullptr), PROJEKT_GELESEN);
    EXPECT_EQ(r->alpha_holz, 40);
    EXPECT_EQ(r->tabelle_nachkomma, 3);
    EXPECT_EQ(r->system_3d, 1);
    EXPECT_EQ(r->blech_verf, 1);
    EXPECT_EQ(r->show_allowd_vm_area, 1);
}

TEST_F(ProjectFile, TruncatedFileReportsItsLineAndChangesNothing)
{
    std::string full = read_all(data("projekt_v1001.inp"));
    // The version line and three lines of the first member: line 5 fails.
    size_t pos = 0;
    for (int i = 0; i < 4; ++i)
        pos = full.find('\n', pos) + 1;
    std::string p = dir + "/cut.inp";
    write_all(p, full.substr(0, pos));
    auto r = fresh_model();
    r->knoten.stab[0].guete = 9;
    int line = 0;
    EXPECT_EQ(Read_Project_File(*r, p.c_str(), &line), PROJEKT_LESEFEHLER);
    EXPECT_EQ(line, 5);
    EXPECT_EQ(r->knoten.stab[0].guete, 9);
    EXPECT_NE(ec5_params, nullptr);
}

// A number that is not finite is a read error of its line, as "abc" is: a
// NaN force would pass every check ("Nachweis erfüllt"), an infinite plate
// thickness would become the form's 999 mm.
TEST_F(ProjectFile, NonFiniteNumberIsAReadErrorOfItsLine)
{
    auto m = busy_model();
    m->knoten.blech.t = 7.125;
    const std::string good = dir + "/gut.inp";
    ASSERT_EQ(Write_Project_File(*m, good.c_str()), 1);
    const std::string full = read_all(good);
    // The line of a field: its number from 1 (the file writes one layout
    // line per record) and the field's text in it.
    auto line_of = [&full](const std::string& field, size_t& at) {
        at = full.find(field);
        int n = 1;
        for (size_t i = 0; i < at && at != std::string::npos; ++i)
            n += full[i] == '\n';
        return n;
    };
    struct Field {
        const char* what;
        std::string text;  // as written, unique in the file
    };
    const Field fields[] = {
        {"N_d of the post in the first combination", " -35.125000 "},
        {"plate thickness", "   7.125000 "},
    };
    for (const Field& field : fields) {
        size_t at = 0;
        const int expected_line = line_of(field.text, at);
        ASSERT_NE(at, std::string::npos) << field.what;
        for (const char* bad : {"nan", "-nan", "inf", "-inf", "infinity", "1e999", "3E686", "abc"}) {
            SCOPED_TRACE(std::string(field.what) + ": " + bad);
            const std::string p = dir + "/kaputt.inp";
            // The field keeps its blanks; only its number is replaced.
            const size_t blanks = field.text.find_first_not_of(' ');
            write_all(p, full.substr(0, at + blanks) + bad + " " + full.substr(at + field.text.size()));
            auto r = fresh_model();
            int line = 0;
            EXPECT_EQ(Read_Project_File(*r, p.c_str(), &line), PROJEKT_LESEFEHLER);
            EXPECT_EQ(line, expected_line);
            // Nothing of the file reaches the model.
            EXPECT_EQ(r->lasten.size(), fresh_model()->lasten.size());
            EXPECT_EQ(r->knoten.blech.t, fresh_model()->knoten.blech.t);
        }
    }
}

TEST_F(ProjectFile, OverlongTokenIsAReadErrorNotAnOverrun)
{
    std::string full = read_all(data("projekt_v1001.inp"));
    size_t name = full.find(" Volllast");
    ASSERT_NE(name, std::string::npos);
    std::string p = dir + "/long.inp";
    write_all(p, full.substr(0, name) + " " + std::string(5000, 'x') + full.substr(name + 18));
    auto r = fresh_model();
    int line = 0;
    EXPECT_EQ(Read_Project_File(*r, p.c_str(), &line), PROJEKT_LESEFEHLER);
    EXPECT_EQ(r->lasten.size(), 0u);
}

TEST_F(ProjectFile, MissingFileIsNotOpened)
{
    auto r = fresh_model();
    EXPECT_EQ(Read_Project_File(*r, (dir + "/none.inp").c_str(), nullptr), PROJEKT_NICHT_OFFEN);
}

QString last_title, last_text;
void record_box(const QString& t, const QString& x)
{
    last_title = t;
    last_text = x;
}

TEST_F(ProjectFile, FailedSaveKeepsTheOldFileAndReportsZero)
{
    // A path through a regular file: no temporary file can be created,
    // whatever the permissions.
    std::string regular = dir + "/regular";
    write_all(regular, "x");
    std::string target = regular + "/POS_01.inp";
    auto m = busy_model();
    EXPECT_EQ(Write_Project_File(*m, target.c_str()), 0);

    Set_Fehler_Box_Handler(record_box);
    std::snprintf(inp_file, sizeof inp_file, "%s", target.c_str());
    int saved = 0;
    // The connection goes with the test: later saves must not count into a
    // variable that is gone.
    const QMetaObject::Connection zaehler =
        QObject::connect(&karn07_data, &KARN07_DATA::data_saved, [&saved] { ++saved; });
    last_title.clear();
    EXPECT_EQ(karn07_data.write_data(), 0);
    EXPECT_EQ(last_title, QStringLiteral("Fehler"));
    EXPECT_EQ(saved, 0);

    // A save that works replaces the old file and leaves no temporary.
    std::string good = dir + "/POS_01.inp";
    write_all(good, "old");
    std::snprintf(inp_file, sizeof inp_file, "%s", good.c_str());
    EXPECT_EQ(karn07_data.write_data(), 1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(read_all(good).substr(0, 6), " 1005\n");
    int entries = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                ++entries;
        closedir(d);
    }
    EXPECT_EQ(entries, 2); // regular and POS_01.inp
    QObject::disconnect(zaehler);
    Set_Fehler_Box_Handler(nullptr);
    inp_file[0] = 0;
}

} // namespace

// Version 51 adds the 3D switch and the twelve plate-result switches after
// line 8 (one line each group: displacements, forces, stresses,
// utilisation), but not yet the block of version 52: the fields of that
// block keep the model's values.
TEST(ProjectFileMigration, Version51ReadsTheResultSwitchesOnly)
{
    auto r = fresh_model();
    r->eq_all_mat = 1;
    r->methode = 0;
    r->knoten.blech.lochblech_typ = 12;
    ASSERT_EQ(Read_Project_File(*r, data("projekt_v0051.inp").c_str(), nullptr), PROJEKT_GELESEN);
    EXPECT_EQ(r->system_3d, 1);
    // "1 0 0 0", "0 1 0 0", "0 0 1 0": main switches, graphics, tables.
    EXPECT_EQ(r->blech_verf, 1);
    EXPECT_EQ(r->blech_norm, 0);
    EXPECT_EQ(r->blech_norm_g, 1);
    EXPECT_EQ(r->blech_verf_g, 0);
    EXPECT_EQ(r->blech_span_t, 1);
    EXPECT_EQ(r->blech_ausn_t, 0);
    EXPECT_EQ(r->eq_all_mat, 1);
    EXPECT_EQ(r->methode, 0);
    EXPECT_EQ(r->knoten.blech.lochblech_typ, 12);
    ASSERT_EQ(r->lasten.size(), 1u);
    EXPECT_EQ(r->lasten[0].stab[4].n_d, -20.0);
}

// From version 1003 the tension-splice settings and the plate-mesh values
// of the file are kept (up to 1002 they were reset and recomputed); only
// version 1005 stores the tension flags of the members (line 15), older
// files give every member the left diagonal's flag.
TEST(ProjectFileMigration, Versions1003To1005KeepTheTensionSettings)
{
    struct Case {
        const char* datei;
        int gurt, stiel, diag_links, diag_rechts; // tension flags
    } faelle[] = {
        {"projekt_v1003.inp", 0, 0, 0, 0},
        {"projekt_v1004.inp", 0, 0, 0, 0},
        // line 15 " 1 0 1 0 1 1 1 1 1 1 1": left chord, post, diagonals
        {"projekt_v1005.inp", 1, 0, 1, 0},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.datei);
        auto r = fresh_model();
        ASSERT_EQ(Read_Project_File(*r, data(c.datei).c_str(), nullptr), PROJEKT_GELESEN);
        // Line 14 "0 1 0 1 0  0 1 ...": zug_na1 0, zug_na4 1; the plate
        // line ends with the tension splice 1.
        EXPECT_EQ(r->zug_na1, 0);
        EXPECT_EQ(r->zug_na4, 1);
        EXPECT_EQ(r->zuganschluss, 1);
        // "6.000000 10.000000 96.000000 25.000000 1.000000 ...": the hole
        // limit 6 and the smoothing 1 stand as written.
        EXPECT_EQ(r->knoten.blech.limit_fem_loch, 6.0);
        EXPECT_EQ(r->knoten.blech.fem_smooth, 1.0);
        const KARN07_STAB* s = r->knoten.stab;
        EXPECT_EQ(s[GURT_LINKS].zugstab, c.gurt);
        EXPECT_EQ(s[GURT_RECHTS].zugstab, c.gurt);
        EXPECT_EQ(s[STIEL].zugstab, c.stiel);
        EXPECT_EQ(s[DIAGONALE_LINKS].zugstab, c.diag_links);
        EXPECT_EQ(s[DIAGONALE_RECHTS].zugstab, c.diag_rechts);
        ASSERT_EQ(r->lasten.size(), 1u);
    }
}

// The ASSY countersunk catalogue of stamp 2 gained a first diameter row:
// a file written with the stamp-1 catalogue (its eighth stamp is 1) moves
// the diameter index of every type-15 member down the list by one and
// gives the 8 mm type-14 screws (diameter index 1) the two shorter lengths
// in front. A file of the new catalogue, or a program whose catalogue is
// not the new one, keeps the indices.
TEST(ProjectFileMigration, AssyCatalogueStampMovesTheIndices)
{
    const std::string vorher = CurOb_Privat_Datapath();
    struct Case {
        const char* stempel;  // the stamps line of the file
        bool katalog;         // the stamp-2 catalogue is loaded
        int d_15, l_14;       // diameter index of type 15, length index of type 14
    } faelle[] = {
        {" 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0", true, 3, 5},  // 2 + 1, 3 + 2
        {" 0 0 0 0 0 0 0 2 0 0 0 0 0 0 0 0", true, 2, 3},  // written with the new one
        {" 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0", false, 2, 3}, // no stamp-2 catalogue here
    };
    std::string text = read_all(data("projekt_v1005_assy.inp"));
    const std::string alt = " 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0";
    const size_t p = text.find(alt);
    ASSERT_NE(p, std::string::npos);
    for (const Case& c : faelle) {
        SCOPED_TRACE(std::string(c.stempel) + (c.katalog ? " mit Katalog" : " ohne Katalog"));
        VM_Kataloge_Zuruecksetzen();
        if (c.katalog) {
            Set_CurOb_Privat_Datapath((std::string(KARN07_SOURCE_DIR) + "/examples/knoten1/DATA/7r-krn07").c_str());
            ASSERT_EQ(Read_EC5_ASSY_VG_S(), 1);
            ASSERT_EQ(VM_Katalog_Art(15), 2);
        }
        std::string datei = text;
        datei.replace(p, alt.size(), c.stempel);
        char name[] = "/tmp/karn07_assy_stempel_XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        std::ofstream(name, std::ios::binary) << datei;
        auto r = fresh_model();
        EXPECT_EQ(Read_Project_File(*r, name, nullptr), PROJEKT_GELESEN);
        std::remove(name);
        EXPECT_EQ(r->knoten.stab[0].vm.typ, 15);
        EXPECT_EQ(r->knoten.stab[0].vm.vm_d, c.d_15);
        EXPECT_EQ(r->knoten.stab[1].vm.typ, 14);
        EXPECT_EQ(r->knoten.stab[1].vm.vm_d, 1);
        EXPECT_EQ(r->knoten.stab[1].vm.vm_l, c.l_14);
    }
    VM_Kataloge_Zuruecksetzen();
    Set_CurOb_Privat_Datapath(vorher.c_str());
}
