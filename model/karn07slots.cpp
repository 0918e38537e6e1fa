// The slots of the model object: each runs the subsystem that does the work
// on the plain model (the operations on the records, the verification
// engine, the report), so that none of them needs the model object.

#include "model/karn07data.h"

#include "core/meldung.h"
#include "recordops/stabhelp.h"
#include "platform/dostext.h"
#include "report/bericht.h"
#include "verification/femlauf.h"
#include "verification/holznachweis.h"
#include "verification/lochleibung.h"
#include "verification/verifikation.h"

#include <QCoreApplication>
#include <string>

void KARN07_DATA::init_l_blech_rechteck()
{
    Init_L_Blech_Rechteck(*this);
}

void KARN07_DATA::set_fem_default()
{
    Set_Fem_Default(*this);
}

// The calculation slots of the single checks of one member of this model:
// the same engines the driver runs, on the group forces that the
// plausibility check distributed.
void KARN07_DATA::cal_nw_verbindungsmittel(KARN07_STAB& stab)
{
    Cal_Nw_Verbindungsmittel(*this, stab);
}
void KARN07_DATA::cal_nw_lochleibung(KARN07_STAB& stab)
{
    Cal_Nw_Lochleibung(*this, stab);
}
// With stab_sni the member is checked with the forces and k_mod of the
// second member (a continuous chord with the forces of its right side).
void KARN07_DATA::cal_nw_holz(KARN07_STAB& stab, KARN07_STAB* stab_sni)
{
    Cal_Nw_Holz(*this, stab, stab_sni);
}
void KARN07_DATA::cal_nw_holz(KARN07_STAB& stab)
{
    Cal_Nw_Holz(*this, stab, nullptr);
}
// The plate slots act on the node's own plate: the run writes the model
// file of this object's node and the check reads the results of that run.
void KARN07_DATA::cal_nw_blech(KARN07_BLECH&)
{
    Cal_Nw_Blech(*this);
}
void KARN07_DATA::cal_FEM_blech(KARN07_BLECH&)
{
    Cal_FEM_Blech(*this);
}

int KARN07_DATA::cal_nachweise(int nachweis_cal)
{
    if (ergebnisse_gueltig == 1)
        return 1;
    // Let the window repaint before the checks run.
    QCoreApplication::processEvents();
    return Cal_Nachweise_Geprueft(*this, nachweis_cal, nullptr);
}

int KARN07_DATA::cal_nachweise()
{
    return cal_nachweise(1);
}

int KARN07_DATA::check_nachweise(int show_message)
{
    std::string text;
    int fehler = Check_Nachweise_Modell(*this, &text);
    if (fehler && show_message)
        Show_Fehler_Box(QStringLiteral("Fehler"), dos_to_qstring(text.c_str()));
    return fehler;
}

int KARN07_DATA::Calculate_Print_Results(int no_cal)
{
    return Bericht_Liste_Schreiben(*this, no_cal);
}

int KARN07_DATA::Calculate_Print_Results()
{
    return Calculate_Print_Results(0);
}

void KARN07_DATA::Print_UlxView()
{
    Bericht_Zeigen(*this, 0);
}

void KARN07_DATA::Print_UlxPrint()
{
    Bericht_Zeigen(*this, 1);
}

void KARN07_DATA::Plan_Export()
{
    Bericht_Plan_Export(*this);
}
