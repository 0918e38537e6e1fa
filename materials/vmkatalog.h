#ifndef KARN07_MATERIALS_VMKATALOG_H
#define KARN07_MATERIALS_VMKATALOG_H

// The fastener product catalogues: one reader per product file in the
// component's private data folder, the built-in dowel and bolt diameter
// lists, and the lookups by fastener type code and row.
//
// Grammar of every product file (8-bit text, one record per line):
//   - a line whose first byte is '#' is a comment, wherever it stands;
//     every other line (an empty one too) is a data line;
//   - data line 1: the kind (an integer), data line 2: the row count;
//   - then one data line per row (two for staples): leading values, then
//     lengths and effective lengths as each family's reader describes.
// A data line holds at most VM_KATALOG_ZEILE_MAX characters.

#include "materials/matnamen.h"

#include <string>

constexpr int VM_KATALOG_ZEILEN = 30;          // rows of a catalogue
constexpr int VM_KATALOG_ZEILE_MAX = 499;      // characters of a file line
constexpr int VM_PRODUKT_SLOTS = 70;           // doubles of a product row
constexpr int VM_PRODUKT_LAENGEN = 30;         // lengths of a row (with lef)
constexpr int VM_NAGEL_LAENGEN = 60;           // lengths of a nail row (no lef)
constexpr int VM_DURCHMESSER_MAX = 31;         // entries of a diameter list
constexpr int VM_KATALOG_FEHLER_MAX = 200;     // reason of a failed reading, with its 0

// One product (one diameter) with its lengths, all in mm. The 70 slots of
// the file grammar: 0 d, 1 d1, 2 dk, 3 ds, 4 fak_lef, 5 k, 6 xLE100,
// 7 xLE200, 8 xGT200, 9 n_l, 10-39 l, 40-69 lef. Nails use slots 10-69 for
// up to 60 lengths and have no effective lengths.
struct VM_PRODUKT_ZEILE {
    double d = 0.0;       // nominal diameter
    double d1 = 0.0;      // core diameter
    double dk = 0.0;      // head diameter; back width of a staple
    double ds = 0.0;      // shank diameter
    double fak_lef = 0.0; // factor of the effective length
    double k = 0.0;       // product value that no computation reads
    double xLE100 = 0.0;  // SPAX full thread: taken off below 100 mm
    double xLE200 = 0.0;  // ... from 100 to below 200 mm
    double xGT200 = 0.0;  // ... from 200 mm on
    double n_l = 0.0;     // number of lengths (an int held as a double)
    double l[VM_NAGEL_LAENGEN] = {}; // lengths; for all but nails l[0..29]

    // Effective lengths belonging to l[0..29] (slots 40-69).
    double* lef() { return l + VM_PRODUKT_LAENGEN; }
    const double* lef() const { return l + VM_PRODUKT_LAENGEN; }
};
static_assert(sizeof(VM_PRODUKT_ZEILE) == VM_PRODUKT_SLOTS * sizeof(double),
              "a product row is 70 slots");

struct VM_KATALOG {
    int art = 0;    // the first number of the file
    int anzahl = 0; // rows
    VM_PRODUKT_ZEILE zeile[VM_KATALOG_ZEILEN];
};

// One ring or shear-plate connector size; lengths in mm, F in mm2.
struct VM_DUEBEL_BB_ZEILE {
    double dc = 0.0, hc = 0.0, he = 0.0, t = 0.0, r = 0.0, t1 = 0.0, a1 = 0.0, a2 = 0.0;
    double d1 = 0.0, d2 = 0.0, d3 = 0.0, d4 = 0.0, d5 = 0.0, h1 = 0.0, h2 = 0.0, h3 = 0.0;
    double db_min = 0.0, db_max = 0.0; // bolt diameters offered with the connector
    double F = 0.0;                    // area the connector takes out of the section
    int zahl2 = 0, zahl1 = 0;
};

struct VM_DUEBEL_KATALOG {
    int art = 0;
    int anzahl = 0;
    VM_DUEBEL_BB_ZEILE zeile[VM_KATALOG_ZEILEN];
};

struct VM_DURCHMESSER_LISTE {
    int anzahl = 0;
    double d[VM_DURCHMESSER_MAX] = {};
};

// Readers: 1 when the file has been read completely (also on a repeated
// call), 0 when it cannot be opened, holds no kind and count, ends before
// the rows its count announces, or a line is malformed or exceeds the
// tables. A catalogue is taken over whole or not at all: after a 0 the
// family is empty and VM_Katalog_Fehler says why.
int Read_EC5_Nagel();
int Read_EC5_Klammer();
int Read_EC5_Schraube();
int Read_EC5_ASSY_VG_Z();
int Read_EC5_ASSY_VG_S();
int Read_EC5_SPAX_S_VG();
int Read_EC5_SPAX_S_TG();
int Read_EC5_SPAX_T_TG();
int Read_EC5_Sondernagel();
int Init_Stabduebel_Bolzen_Durchmesser();
int Read_EC5_Ringduebel_A1();
int Read_EC5_Scheibenduebel_C1();
int Read_EC5_Scheibenduebel_C5();
int Read_EC5_Scheibenduebel_C10();
int Read_EC5_Scheibenduebel_B1();
int Read_EC5_Scheibenduebel_C2();
int Read_EC5_Scheibenduebel_C11();
int Read_EC5_Simpson_CNA();
int Read_EC5_Simpson_CSA();

// The catalogue of a type code, null for a code without one (direct access
// by row and slot for the dialogs and the model).
const VM_KATALOG* VM_Produkt_Katalog(int typ);
const VM_DUEBEL_KATALOG* VM_Duebel_Katalog(int typ);
const VM_DURCHMESSER_LISTE* VM_Durchmesser_Katalog(int typ);

// Number of rows of the catalogue of a type code (0 for codes without one).
int VM_Produkt_Anzahl(int typ);
// Diameter of a row: d of a product row, dc of a connector row, the list
// value for dowels and bolts; 0.0 otherwise (also for a row outside the
// catalogue).
double VM_Produkt_Durchmesser(int typ, int zeile);
// A connector row's field named by the key ("dc", "hc", ... "F"); 0.0 for a
// code without a connector catalogue or another key.
double VM_Duebel_Kennwert(int typ, int zeile, const char* key);
int VM_Produkt_Laengen_Anzahl(int typ, int zeile);
double VM_Produkt_Laenge(int typ, int zeile, int j);
// Effective length j of a product row; 0.0 when it does not exist.
double VM_Produkt_Lef(int typ, int zeile, int j);
// A named value of a product row ("d", "d1", "dk", "ds", "fak_lef", "k",
// "xLE100", "xLE200", "xGT200", "n_l"); 0.0 for another key.
double VM_Produkt_Kennwert(int typ, int zeile, const char* key);
// Index of the last row whose diameter lies within 0.001 of x; 0 if none.
int VM_Produkt_Index(int typ, double x);
// Index of the last length of the row within 0.01 of x; 0 if none.
int VM_Laengen_Index(int typ, int zeile, double x);
// Fill the first product work list with "%3.0lf mm" of the row's lengths
// (at most the list's 50 entries); *anzahl = n_l.
MATERIAL_LISTE* VM_Laengen_Liste(int typ, int zeile, int farbe, int* anzahl);
// Fill the second / third work list with "%6.2lf mm" of the catalogue's
// diameters; *anzahl = VM_Produkt_Anzahl.
MATERIAL_LISTE* VM_Durchmesser_Liste(int typ, int farbe, int* anzahl);
MATERIAL_LISTE* VM_Durchmesser_Liste_2(int typ, int farbe, int* anzahl);
// Increments *index when it is greater than 1; returns the new value.
int VM_Index_Verschieben(int* index);

// The kind (first number) of the catalogue file of a type code as loaded;
// 0 when the catalogue is empty or the code has none.
int VM_Katalog_Art(int typ);

// The file of the catalogue of a type code ("ec5_nagel.dat") and its path
// in the private data folder; null and "" for a code without a file
// (dowels, bolts, the user-defined screws).
const char* VM_Katalog_Datei(int typ);
std::string VM_Katalog_Pfad(int typ);
// Why the last reading of that file failed, as 8-bit text ("Datei oder
// Ordner nicht vorhanden", "Zeile 5 fehlerhaft", ...); "" when it was read,
// was not read yet, or the code has no file.
const char* VM_Katalog_Fehler(int typ);

// For tests: forget every catalogue (all zero, loaded flags clear).
void VM_Kataloge_Zuruecksetzen();

#endif
