#ifndef KARN07_MATERIALS_LOCHBLECH_H
#define KARN07_MATERIALS_LOCHBLECH_H

#include <QString>
#include <string>
#include <vector>

// The catalogue of punched perforated plates ("lochblech.dat" in the
// component's private data folder): makers, plate types with their
// dimensions, hole geometry and strength, and the hole pattern of a type.
//
// File layout (text, Windows 8-bit; fields separated by blanks):
//   header:      <number> <makers> <types>
//   maker lines: <maker id> <name without blanks>
//   type lines:  15 fields: maker number (0 = first maker line), type id,
//                name, W, L, thickness, d, e1, e2, p1, p2 [mm], stagger mode,
//                strength [N/mm2], value A, value B
// Lines of another field count are skipped.

constexpr const char* LOCHBLECH_DATEI = "lochblech.dat";
// Size of the label buffer of typ_name, with the closing zero byte.
constexpr int LOCHBLECH_NAME_PUFFER = 224;
// Pitches below this make no hole pattern (a pitch of 0 would never end).
constexpr double LOCHBLECH_TEILUNG_MIN = 1.0;
// A pattern of more holes than this is refused: no real plate has them, and
// a field of absurd size must not exhaust the memory.
constexpr int LOCHBLECH_LOECHER_MAX = 200000;
// Net-section factor of a plate whose holes leave no net section: any
// stress on it then gives an utilisation far above 1.
constexpr double LOCHBLECH_NETTOFAKTOR_MAX = 1.0e6;

// One hole of a generated pattern.
struct LOCHBLECH_LOCH {
    double x = 0.0;
    double y = 0.0;
    double r = 2.5;
    double flaeche = 0.0;
    int flag = 0;
    int spalte = 0;
    int reihe = 0;
    int nummer = 0;

    LOCHBLECH_LOCH() = default;
    // r = d/2 and the area pi r^2 follow from the diameter.
    LOCHBLECH_LOCH(double x, double y, double d, int spalte, int reihe, int nummer);
};

struct LOCHBLECH_TYP {
    int hersteller = 0;   // position of the maker in the maker list
    int id = 0;           // key of the type; projects store it
    QString name;
    int int_wert = 0;     // always 0
    double breite = 40.0; // W, mm
    double laenge = 120.0; // L, mm
    double dicke = 1.5;
    double d = 5.0;       // hole diameter, mm
    double e1 = 10.0;     // first row from the plate end (along L)
    double e2 = 10.0;     // first hole from the plate edge (across W)
    double p1 = 20.0;     // spacing within a row (across W)
    double p2 = 20.0;     // row spacing (along L)
    double fy = 297.0;    // yield strength, N/mm2
    double nettofaktor = 1.0;
    // 0: every second row moves along by p2/2; 1: every second row moves
    // across by p1/2; any other value: plain grid.
    int versatz = 1;
    int wert_a = -1;
    int wert_b = -1;
    int pro_reihe = 0;     // holes in the last generated row
    int reihen = 0;        // rows generated
    int max_pro_reihe = 0; // holes in the fullest generated row
    std::vector<LOCHBLECH_LOCH> loecher;

    // Pattern over the type's own W x L; over a field of the given size.
    // Both return 0 after generating, -1 when the type's pitches or the field
    // refuse a pattern (the hole list is then empty and the factor 1).
    int make_loecher_typ(double winkel, double x0, double y0);
    int make_loecher(double winkel, double feld_breite, double feld_laenge, double x0, double y0);
};

class LOCHBLECH_KATALOG {
public:
    int kopf_nummer = -1;
    int geladen = 0;
    std::vector<QString> hersteller_namen;
    std::vector<int> hersteller_ids;
    std::vector<LOCHBLECH_TYP> typen;
    // Why the last reading failed, as 8-bit text; "" after a reading that
    // succeeded and before the first.
    std::string fehler;

    // 2 when already loaded, 1 after reading, 0 when the file cannot be
    // opened, holds nothing, has a malformed header or ends before the lines
    // its header announces (the catalogue then stays empty).
    int read();
    // Reads the given file (the private data folder's file for read()).
    int read_file(const char* pfad);
    // Index of the first type with the id, -1 when none has it.
    int find_typ(int id) const;
    int get_anzahl_reihen(int id) const;
    int get_anzahl_pro_reihe(int id) const;
    double get_nettofaktor(int id) const;
    double get_breite(int id) const;
    double get_laenge(int id) const;
    double get_dicke(int id) const;
    double get_fy(int id) const;
    // -1 for an unknown id, else the generator's result.
    int make_loecher_typ(int id, double winkel, double x0, double y0);
    void make_loecher(int id, double winkel, double feld_breite, double feld_laenge, double x0,
                      double y0);
    // "maker type" in 8-bit text, cut to the label buffer; the empty text
    // for an unknown id. The buffer is overwritten by the next call.
    const char* typ_name(int id);

private:
    char name_puffer[LOCHBLECH_NAME_PUFFER] = {};
};

// The catalogue's file in the component's private data folder.
std::string Lochblech_Pfad();

// How the forms name a stored type that the catalogue lacks.
QString Lochblech_Nicht_Im_Katalog(int typ);

// The one catalogue. It is built on first use, so that the model object's
// constructor, which reads it before main runs, never meets it unbuilt.
LOCHBLECH_KATALOG& Lochblech_Katalog();
extern LOCHBLECH_KATALOG& lochblech_katalog;

#endif
