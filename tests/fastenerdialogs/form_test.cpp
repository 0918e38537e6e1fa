// The form of the fastener dialog and its panels: widget names, classes,
// ranges, check states and the fixed combo contents.

#include "dialog_fixture.h"

#include <QAbstractSpinBox>
#include <QStandardItemModel>

namespace {

// A widget of the dialog by object name and class.
template <typename W> W* finde(QWidget& wurzel, const char* name)
{
    W* w = wurzel.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

struct ZAHLFELD {
    const char* panel; // object name of the panel's form
    const char* name;
    int dezimalen;
    double min, max, schritt;
};

} // namespace

class Form : public DialogTest {};

TEST_F(Form, NumberFieldsOfThePanelsHaveTheirRanges)
{
    VerbindungsmittelDialog d;
    const ZAHLFELD felder[] = {
        {"vm_benutzer_nagel", "sb_frei_nagel_d", 1, 1, 999, 1},
        {"vm_benutzer_nagel", "sb_frei_nagel_dk", 1, 1, 999, 1},
        {"vm_benutzer_nagel", "sb_frei_nagel_l", 1, 1, 999, 10},
        {"vm_benutzer_sondernagel", "sb_d", 1, 1, 999, 1},
        {"vm_benutzer_sondernagel", "sb_l", 1, 1, 999, 10},
        {"vm_benutzer_sondernagel", "sb_lef", 1, 1, 999, 1},
        {"vm_benutzer_assy", "sb_ben_d", 1, 1, 999, 1},
        {"vm_benutzer_assy", "sb_ben_l", 1, 1, 999, 10},
        {"vm_benutzer_assy", "sb_ben_du", 1, 1, 999, 1},
        {"vm_benutzer_spax", "sb_ben_lef_k", 1, 1, 999, 1},
        // the staple wire shows two decimals: 1.25 stays 1.25
        {"vm_benutzer_klammer", "sb_d", 2, 1, 999, 1},
        {"vm_benutzer_klammer", "sb_winkel_faser", 1, 0, 90, 1},
        {"vm_benutzer_schraube", "sb_frei_schraube_lef", 1, 1, 999, 1},
        {"vm_spax_assy", "sb_frei_du", 1, 1, 999, 10},
        {"vm_unterleg", "sb_du", 1, 1, 999, 10},
        {"vm_duebel", "sb_du", 1, 1, 999, 10},
        {"VerbindungsmittelDialog", "sb_frei_fuk", 1, 1, 999, 10},
        {"VerbindungsmittelDialog", "sb_a1", 0, 1, 999, 1},
        {"VerbindungsmittelDialog", "sb_a3", 0, -9999, 9999, 10},
        {"VerbindungsmittelDialog", "sb_a1_gruppe", 0, -9999, 9999, 10},
    };
    for (const ZAHLFELD& f : felder) {
        QWidget* form = QString(f.panel) == "VerbindungsmittelDialog"
            ? &d
            : d.findChild<QWidget*>(QString::fromLatin1(f.panel));
        ASSERT_NE(form, nullptr) << f.panel;
        auto* sb = finde<VARNSpinBox>(*form, f.name);
        ASSERT_NE(sb, nullptr);
        EXPECT_EQ(sb->decimals(), f.dezimalen) << f.panel << " " << f.name;
        EXPECT_DOUBLE_EQ(sb->minimum(), f.min) << f.name;
        EXPECT_DOUBLE_EQ(sb->maximum(), f.max) << f.name;
        EXPECT_DOUBLE_EQ(sb->singleStep(), f.schritt) << f.name;
    }
    auto* zeilen = finde<QSpinBox>(d, "sb_zeilen");
    EXPECT_EQ(zeilen->minimum(), 1);
    EXPECT_EQ(zeilen->maximum(), 999);
    // 4,5 and 4.5 both read as 4.5.
    auto* sb = d.vm_ben_nagel->ui.sb_frei_nagel_d;
    EXPECT_DOUBLE_EQ(sb->valueFromText("4,5"), 4.5);
    EXPECT_DOUBLE_EQ(sb->valueFromText("4.5"), 4.5);
}

TEST_F(Form, PanelsStartHiddenWithTheirCheckStates)
{
    VerbindungsmittelDialog d;
    for (QWidget* p : std::initializer_list<QWidget*>{
             d.vm_ben_nagel, d.vm_ben_sondernagel, d.vm_ben_assy, d.vm_ben_spax, d.vm_ben_klammer,
             d.vm_ben_schraube, d.vm_spax_assy, d.vm_unterleg, d.vm_duebel, d.vm_erg_widerstand,
             d.vm_erg_abstand, d.vm_erg_duebel, d.vm_erg_fehler})
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
    // User-defined groups checkable and off, washer groups checkable and on,
    // the bolt and connector washers always present.
    struct {
        QGroupBox* g;
        bool pruefbar, an;
    } gruppen[] = {{d.vm_ben_nagel->ui.gb_frei, true, false},
                   {d.vm_ben_sondernagel->ui.gb_frei, true, false},
                   {d.vm_ben_klammer->ui.gb_frei, true, false},
                   {d.vm_ben_schraube->ui.gb_frei, true, false},
                   {d.vm_ben_schraube->ui.gb_unterlegscheibe, true, true},
                   {d.vm_spax_assy->ui.gb_unterlegscheibe, true, true},
                   {d.vm_ben_assy->ui.gb_unterleg, true, true},
                   {d.vm_ben_spax->ui.gb_unterleg, true, true},
                   {d.vm_unterleg->ui.gb_unterlegscheibe, false, false},
                   {d.vm_duebel->ui.gb_unterlegscheibe, false, false},
                   {d.vm_ben_assy->ui.gb_assy_benutzer, false, false}};
    for (const auto& g : gruppen) {
        EXPECT_EQ(g.g->isCheckable(), g.pruefbar) << g.g->objectName().toStdString();
        if (g.pruefbar) {
            EXPECT_EQ(g.g->isChecked(), g.an) << g.g->objectName().toStdString();
        }
        EXPECT_TRUE(g.g->isFlat());
    }
    EXPECT_EQ(d.vm_ben_assy->ui.le_ben_name->text(), QString("Name"));
    // The class combo boxes are empty and hidden in this dialog.
    EXPECT_EQ(d.vm_ben_sondernagel->ui.cob_TFKL_1->count(), 0);
    EXPECT_TRUE(d.vm_ben_sondernagel->ui.cob_TFKL_1->isHidden());
    EXPECT_TRUE(d.vm_ben_sondernagel->ui.lbl_TFKL->isHidden());
}

TEST_F(Form, GroupBoxesAndWasherBoxesGreyTheirFields)
{
    VerbindungsmittelDialog d;
    auto& n = d.vm_ben_nagel->ui;
    n.sb_frei_nagel_d->setValue(4.2);
    EXPECT_FALSE(n.sb_frei_nagel_d->isEnabled());
    n.gb_frei->setChecked(true);
    EXPECT_TRUE(n.sb_frei_nagel_d->isEnabled());
    EXPECT_DOUBLE_EQ(n.sb_frei_nagel_d->value(), 4.2);
    // The staple angle is outside the user-defined group.
    EXPECT_TRUE(d.vm_ben_klammer->ui.sb_winkel_faser->isEnabled());
    struct {
        QCheckBox* automatisch;
        QWidget* feld;
    } scheiben[] = {{d.vm_ben_schraube->ui.cb_frei_schraube_du_auto, d.vm_ben_schraube->ui.sb_frei_schraube_du},
                    {d.vm_spax_assy->ui.cb_frei_du_auto, d.vm_spax_assy->ui.sb_frei_du},
                    {d.vm_unterleg->ui.cb_du_auto, d.vm_unterleg->ui.sb_du},
                    {d.vm_duebel->ui.cb_du_auto, d.vm_duebel->ui.sb_du},
                    {d.vm_ben_assy->ui.cb_ben_du_auto, d.vm_ben_assy->ui.sb_ben_du},
                    {d.vm_ben_spax->ui.cb_ben_du_auto, d.vm_ben_spax->ui.sb_ben_du}};
    for (const auto& s : scheiben) {
        s.automatisch->setChecked(true);
        EXPECT_FALSE(s.feld->isEnabled()) << s.feld->objectName().toStdString();
        s.automatisch->setChecked(false);
        EXPECT_TRUE(s.feld->isEnabled()) << s.feld->objectName().toStdString();
    }
    // Unchecking a washer group greys its diameter, its automatic box and
    // its kind buttons.
    d.vm_spax_assy->ui.gb_unterlegscheibe->setChecked(false);
    EXPECT_FALSE(d.vm_spax_assy->ui.cb_frei_du_auto->isEnabled());
    EXPECT_FALSE(d.vm_spax_assy->ui.rb_u_gedreht->isEnabled());
}

TEST_F(Form, ClassButtonsOfTheSpecialNailAreTwoIndependentChoices)
{
    VerbindungsmittelDialog d;
    auto& u = d.vm_ben_sondernagel->ui;
    for (QRadioButton* r : {u.rb_TFKL1, u.rb_TFKL2, u.rb_TFKL3, u.rb_TFKLA, u.rb_TFKLF})
        EXPECT_FALSE(r->isChecked());
    u.rb_TFKL1->setChecked(true);
    u.rb_TFKLB->setChecked(true);
    u.rb_TFKL2->setChecked(true); // the letter stays
    EXPECT_TRUE(u.rb_TFKLB->isChecked());
    EXPECT_FALSE(u.rb_TFKL1->isChecked());
    u.rb_TFKLC->setChecked(true); // the digit stays
    EXPECT_TRUE(u.rb_TFKL2->isChecked());
    EXPECT_FALSE(u.rb_TFKLB->isChecked());
    EXPECT_EQ(u.buttonGroup->buttons().size(), 6);
    // The arrangement pairs are button groups of two.
    EXPECT_EQ(d.ui.buttonGroup->buttons().size(), 2);
    EXPECT_EQ(d.ui.buttonGroup_2->buttons().size(), 2);
}

TEST_F(Form, TypeAndGradeListsHoldTheirFixedEntries)
{
    VerbindungsmittelDialog d;
    struct {
        const char* text;
        int code;
    } typen[] = {{"Nagel", 0},
                 {"Sondernagel", 16},
                 {"Simpson CNA", 45},
                 {"Simpson CSA", 46},
                 {"Klammer", 1},
                 {"Holzschraube", 2},
                 {"SPAX Senkkopf Teilgewinde", 11},
                 {"SPAX Tellerkopf Teilgewinde", 12},
                 {"SPAX Senkkopf Vollgewinde", 13},
                 {"SPAX benutzerdefiniert", 44},
                 {"ASSY-plus VG Zylinderkopf", 14},
                 {"ASSY-plus VG Senkfräst.kopf", 15},
                 {"ASSY benutzerdefiniert", 43},
                 {"Stabdübel", 29},
                 {"Bolzen", 30},
                 {"Scheibendübel B1", 31},
                 {"Scheibendübel C2", 32},
                 {"Scheibendübel C11", 33}};
    QComboBox* m = d.ui.cob_vm_method;
    ASSERT_EQ(m->count(), 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(m->itemText(i), QString::fromUtf8(typen[i].text)) << i;
        EXPECT_EQ(m->itemData(i).toInt(), typen[i].code) << i;
    }
    const char* guete[] = {"FK 3.6", "FK 4.6", "FK 4.8", "FK 5.6", "FK 5.8", "FK 8.8",
                           "S235 (1052)", "S275 (1052)", "S355 (1052)", "fuk frei"};
    const int codes[] = {22, 23, 24, 25, 26, 27, 29, 30, 31, -99};
    ASSERT_EQ(d.ui.cob_vm_guete->count(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(d.ui.cob_vm_guete->itemText(i), QString(guete[i])) << i;
        EXPECT_EQ(d.ui.cob_vm_guete->itemData(i).toInt(), codes[i]) << i;
    }
    ASSERT_EQ(d.ui.cob_sd_guete->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d.ui.cob_sd_guete->itemData(i).toInt(), 29 + i);
    // Connector bolts: the bolt list, two decimals, the last the 30 mm bolt.
    QComboBox* b = d.vm_duebel->ui.cob_bolzen;
    ASSERT_EQ(b->count(), 8);
    EXPECT_EQ(b->itemText(3), QString("12.00 mm"));
    EXPECT_DOUBLE_EQ(b->itemData(7).toDouble(), 30.0);
    EXPECT_EQ(d.vm_duebel->ui.cob_guete_bolzen->count(), 6);
    EXPECT_EQ(d.vm_duebel->ui.cob_guete_bolzen->itemData(0).toInt(), 22);
    // Heads, threads and tips of the user-defined screws.
    EXPECT_EQ(d.vm_ben_assy->ui.cob_ben_kopf->count(), 11);
    EXPECT_EQ(d.vm_ben_assy->ui.cob_ben_gewinde->count(), 4);
    EXPECT_EQ(d.vm_ben_spax->ui.cob_ben_kopf->count(), 7);
    EXPECT_EQ(d.vm_ben_spax->ui.cob_ben_spitze->count(), 3);
}

TEST_F(Form, DialogsHoldTheirOwnListsAndButtonsWithoutText)
{
    VerbindungsmittelDialog a, b;
    stab(0).vm.typ = 0;
    stab(2).vm.typ = 30;
    a.show_stab(&stab(0), &blech(), 1);
    b.show_stab(&stab(2), &blech(), 1);
    EXPECT_EQ(a.ui.cob_vm_method->currentData().toInt(), 0);
    EXPECT_EQ(b.ui.cob_vm_method->currentData().toInt(), 30);
    EXPECT_NE(a.ui.cob_vm_d->count(), b.ui.cob_vm_d->count());
    for (QAbstractButton* k : a.ui.buttonBox->buttons()) {
        EXPECT_TRUE(k->text().isEmpty());
        EXPECT_FALSE(k->icon().isNull());
    }
    EXPECT_EQ(a.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(a.objectName(), QString("VerbindungsmittelDialog"));
}

TEST_F(Form, ResultPanelCellsAreRightAlignedWithTheirFonts)
{
    VerbindungsmittelDialog d;
    struct Zelle {
        QWidget* panel;
        const char* name;
        bool fett;
    } zellen[] = {
        {d.vm_erg_widerstand, "lbw_FvRk", true},       {d.vm_erg_widerstand, "lbw_FvRd", true},
        {d.vm_erg_widerstand, "lbw_FaxRk", true},      {d.vm_erg_widerstand, "lbw_FaxRd", true},
        {d.vm_erg_widerstand, "lbw_FvRk_druck", true}, {d.vm_erg_widerstand, "lbw_FvRd_druck", true},
        {d.vm_erg_duebel, "lbw_FvRk_db", false},       {d.vm_erg_duebel, "lbw_FvRd_db", false},
        {d.vm_erg_duebel, "lbw_FvRk_bo", false},       {d.vm_erg_duebel, "lbw_FvRd_bo", false},
        {d.vm_erg_duebel, "lbw_FvRk_su", true},        {d.vm_erg_duebel, "lbw_FvRd_su", true},
        {d.vm_erg_duebel, "lbw_FaxRk", true},          {d.vm_erg_duebel, "lbw_FaxRd", true},
        {d.vm_erg_abstand, "lbw_a1_sh", true},         {d.vm_erg_abstand, "lbw_a2_mh", true},
        {d.vm_erg_abstand, "lbw_a3t_sh", false},       {d.vm_erg_abstand, "lbw_a4c_mh", false},
    };
    for (const Zelle& z : zellen) {
        auto* l = finde<QLabel>(*z.panel, z.name);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->alignment() & (Qt::AlignRight | Qt::AlignVCenter),
                  Qt::AlignRight | Qt::AlignVCenter)
            << z.name;
        EXPECT_EQ(l->font().bold(), z.fett) << z.name;
        EXPECT_TRUE(l->text().isEmpty()) << z.name;
    }
    // The connector panel's spans: the characteristic sum over rows 3 and
    // 4, the design tension value over rows 4 and 5.
    auto* g = d.vm_erg_duebel->ui.gridLayout;
    int zeile, spalte, zeilen, spalten;
    g->getItemPosition(g->indexOf(d.vm_erg_duebel->ui.lbw_FvRk_su), &zeile, &spalte, &zeilen, &spalten);
    EXPECT_EQ(zeile, 3);
    EXPECT_EQ(spalte, 1);
    EXPECT_EQ(zeilen, 2);
    g->getItemPosition(g->indexOf(d.vm_erg_duebel->ui.lbw_FaxRd), &zeile, &spalte, &zeilen, &spalten);
    EXPECT_EQ(zeile, 4);
    EXPECT_EQ(spalte, 2);
    EXPECT_EQ(zeilen, 2);
    // Result frames green, the error frame red with red text.
    EXPECT_TRUE(d.vm_erg_widerstand->ui.gb_erg_widerstand->styleSheet().contains("1px solid green"));
    EXPECT_TRUE(d.vm_erg_fehler->ui.gb_fehler->styleSheet().contains("1px solid red"));
    EXPECT_TRUE(d.vm_erg_fehler->ui.gb_fehler->styleSheet().contains("#FFDEDE"));
    EXPECT_EQ(d.vm_erg_fehler->ui.lb_fehler->styleSheet(), QString("QLabel {  color : red; }"));
}
