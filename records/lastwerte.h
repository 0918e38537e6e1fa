#ifndef KARN07_RECORDS_LASTWERTE_H
#define KARN07_RECORDS_LASTWERTE_H

// The records of the load combinations: the design internal forces of every
// member at the node for one combination of actions, with its load-duration
// class. The operations on them are recordops/lastkombi.h.

#include <QString>

constexpr int LASTWERTE_STAEBE = 5;
constexpr int ANZAHL_SUMMEN = 6;
constexpr int ANZAHL_KLED = 9;

// Internal forces of one member in one combination (kN, kNm, degrees).
struct STAB_LASTWERTE {
    int index = 5; // member index 0 to 4 inside a combination
    QString bezeichnung = QStringLiteral("Stab");
    int aktiv = 0;
    int zweiteilig = 0;
    double m_d = 0.0;
    double v_d = 0.0;
    double n_d = 0.0; // tension positive
    double kmod = 0.8;
    double winkel = 0.0;
    double reserve = 0.0;
};

// One load combination. summen[0..2]: horizontal force, vertical force and
// moment of all members (cal_last_summen); summen[3..5]: the balancing
// horizontal force, moment and vertical force of the chord.
struct KNOTEN_SCHNITTGROESSEN {
    QString name = QStringLiteral("Last");
    STAB_LASTWERTE stab[LASTWERTE_STAEBE];
    double summen[ANZAHL_SUMMEN] = {};
    int klasse = 3; // load-duration class, "kurz"

    KNOTEN_SCHNITTGROESSEN();
};

#endif
