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
