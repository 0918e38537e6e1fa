// Pictures of the dialogs for a person to look at: written only when
// KARN07_BILDER names a folder.

#include "dialog_fixture.h"

#include "fastenerdialogs/lochblech_vm_dialog.h"

#include <QPixmap>

namespace {

QString ordner()
{
    const char* o = std::getenv("KARN07_BILDER");
    return o ? QString::fromLocal8Bit(o) : QString();
}

void speichern(QWidget& w, const char* name)
{
    w.adjustSize();
    QCoreApplication::processEvents();
    w.grab().save(ordner() + QLatin1Char('/') + QString::fromLatin1(name));
}

} // namespace

class Bilder : public DialogTest {};

TEST_F(Bilder, FastenerDialogForEachKindOfFastener)
{
    if (ordner().isEmpty())
        GTEST_SKIP() << "KARN07_BILDER not set";
    struct Fall {
        int typ;
        int d_index;
        const char* datei;
    } faelle[] = {{0, 3, "vm_nagel.png"},      {2, 2, "vm_holzschraube.png"},
                  {30, 3, "vm_bolzen.png"},    {31, 0, "vm_duebel_b1.png"},
                  {43, 0, "vm_assy_frei.png"}, {16, 1, "vm_sondernagel.png"},
                  {1, 1, "vm_klammer.png"},    {15, 1, "vm_assy15.png"}};
    blech().anschlusstyp = 1;
    for (const Fall& f : faelle) {
        VerbindungsmittelDialog d;
        d.setWindowFlags(Qt::Window);
        stab(GURT_LINKS).vm.typ = f.typ;
        stab(GURT_LINKS).vm.vm_d = f.d_index;
        d.show_stab(&stab(GURT_LINKS), &blech(), 0);
        speichern(d, f.datei);
        d.hide();
    }
}

TEST_F(Bilder, PerforatedPlateDialogWithSomeHolesFilled)
{
    if (ordner().isEmpty())
        GTEST_SKIP() << "KARN07_BILDER not set";
    blech().form = 3;
    blech().lochblech_typ = 203; // holes of 11 mm
    blech().anschlusstyp = 1;
    KARN07_STAB& s = stab(GURT_LINKS);
    s.vm.typ = 46;
    Lochblech_vm_Dialog d;
    d.setWindowFlags(Qt::Window);
    d.show_stab(&s, &blech(), 0);
    d.ui.sb_n_vm->setValue(5);
    d.set_anzahl_vm();
    if (d.loch_items.size() > 2)
        d.loch_items[1]->setSelected(true);
    speichern(d, "lochblech_teilweise.png");
    d.hide();
}

TEST_F(Bilder, ResultPanelsWithSampleTexts)
{
    if (ordner().isEmpty())
        GTEST_SKIP() << "KARN07_BILDER not set";
    VerbindungsmittelDialog d;
    auto& w = d.vm_erg_widerstand->ui;
    w.lbw_FvRk->setText("1234");
    w.lbw_FvRd->setText("949");
    w.lbw_FaxRk->setText("2640");
    w.lbw_FaxRd->setText("1218");
    w.lbw_FvRk_druck->setText("2500 N");
    w.lbw_FvRd_druck->setText("1154 N");
    w.lb_message->setText("gemäß DIN EN 1995-1-1/NA, (NA.11) 8.3.2(1)P dürfen\nglattschäftige Nägel ...");
    auto& b = d.vm_erg_duebel->ui;
    const char* werte[] = {"9321", "5162", "8420", "4663", "17741", "9825", "5060", "2336"};
    QLabel* zellen[] = {b.lbw_FvRk_db, b.lbw_FvRd_db, b.lbw_FvRk_bo, b.lbw_FvRd_bo,
                        b.lbw_FvRk_su, b.lbw_FvRd_su, b.lbw_FaxRk,  b.lbw_FaxRd};
    for (int i = 0; i < 8; ++i)
        zellen[i]->setText(werte[i]);
    auto& a = d.vm_erg_abstand->ui;
    QLabel* abst[] = {a.lbw_a1_sh, a.lbw_a2_sh, a.lbw_a3t_sh, a.lbw_a4t_sh, a.lbw_a3c_sh, a.lbw_a4c_sh,
                      a.lbw_a1_mh, a.lbw_a2_mh, a.lbw_a3t_mh, a.lbw_a4t_mh, a.lbw_a3c_mh, a.lbw_a4c_mh};
    const char* aw[] = {"60", "48", "84", "36", "48", "36", "31", "31", "16", "16", "16", "16"};
    for (int i = 0; i < 12; ++i)
        abst[i]->setText(aw[i]);
    d.vm_erg_fehler->ui.lb_fehler->setText("Mindestholzdicke (24mm) des Seitenholz unterschritten,\ngem. DIN 1052, 7.2.3(1)\n");
    struct {
        QWidget* panel;
        const char* datei;
    } panels[] = {{d.vm_erg_widerstand, "erg_widerstand.png"},
                  {d.vm_erg_duebel, "erg_duebel.png"},
                  {d.vm_erg_abstand, "erg_abstand.png"},
                  {d.vm_erg_fehler, "erg_fehler.png"}};
    for (const auto& p : panels) {
        p.panel->show();
        p.panel->resize(p.panel->sizeHint().expandedTo(QSize(320, 100)));
        QCoreApplication::processEvents();
        p.panel->grab().save(ordner() + QLatin1Char('/') + QString::fromLatin1(p.datei));
    }
}
