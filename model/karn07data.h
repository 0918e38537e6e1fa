#ifndef KARN07_MODEL_KARN07DATA_H
#define KARN07_MODEL_KARN07DATA_H

// The model object: the plain records of the node (records/knoten.h) with the
// project file's slots, the one instance of the program and the defaults
// and catalogues a model starts from.

#include "records/knoten.h"
#include "recordops/lastkombi.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

// The project file as one window last read or wrote it.
struct PROJEKT_STAND {
    std::string pfad;        // empty: nothing known yet
    bool vorhanden = false;  // the file existed
    QByteArray pruefsumme;   // SHA-256 of its bytes
};

class KARN07_DATA : public QObject, public KARN07_MODELL {
    Q_OBJECT
public:
    KARN07_DATA();
    ~KARN07_DATA() override;

    // 1 while the project file exists but could not be read at the start:
    // the next save keeps it as "<file>.bak" before it writes.
    int eingabe_unlesbar = 0;
    // What this window read at the start and wrote at each save: a save
    // that finds something else on the disk (a second window on the same
    // component saved meanwhile) asks before it replaces it.
    PROJEKT_STAND projekt_stand;

signals:
    void data_saved();

public slots:
    void set_fem_default();
    void init_l_blech_rechteck();
    // The one save of the project file (every road that writes it comes
    // here): 1 when written, 0 when refused or failed, with a message that
    // names the file and the reason.
    int write_data();
    int read_data();
    void Print_UlxView();
    void Print_UlxPrint();
    void Plan_Export();
    int Calculate_Print_Results(int no_cal);
    int Calculate_Print_Results();
    void cal_nw_verbindungsmittel(KARN07_STAB& stab);
    void cal_nw_lochleibung(KARN07_STAB& stab);
    void cal_nw_holz(KARN07_STAB& stab, KARN07_STAB* stab_sni);
    void cal_nw_holz(KARN07_STAB& stab);
    void cal_nw_blech(KARN07_BLECH& blech);
    void cal_FEM_blech(KARN07_BLECH& blech);
    // 1: stored results still valid; 0: calculated; 2: the plausibility
    // check found errors and nothing was checked.
    int cal_nachweise(int nachweis_cal);
    int cal_nachweise();
    int check_nachweise(int show_message);
};

// The one model. Built on first use (before main, by the static
// initialiser of karn07data.cpp) and destroyed by destroy_global_model at
// process exit.
KARN07_DATA& Global_Model();
extern KARN07_DATA& karn07_data;
void destroy_global_model();

// Names of the members by position.
QString Stab_Name(int position);

// The defaults of a model after construction (members, plate, options).
void Init_Model_Defaults(KARN07_MODELL& model);
// Reads the product catalogues and the perforated-plate catalogue once.
// A catalogue that cannot be read is listed in Katalog_Lesefehler.
void Read_Model_Catalogues();
// The catalogues the last Read_Model_Catalogues could not read, in its
// order, one 8-bit line each: "<path>: <reason>". The window shows them
// once after its start.
const std::vector<std::string>& Katalog_Lesefehler();

int init_stab(KARN07_STAB& stab, int position, const QString& name);
int init_verbindungsmittel(VERBINDUNGSMITTEL& vm, int art_a, int guete_a, double t_a,
                           int art_b, int guete_b, double t_b);
int init_schraube_produkt(SCHRAUBE_PRODUKT& produkt);

#endif
