#ifndef KARN07_VERIFICATION_FEMMODELL_H
#define KARN07_VERIFICATION_FEMMODELL_H

// The plate model file of the finite-element solver ("<fem_base>.inp"):
// the writers of its geometry, system and load chapters, and the re-read of
// its geometry with the validation of points, lines and area boundaries.
//
// Writing: the caller opens one file and calls write_fem_geometry,
// write_fem_system and write_fem_loads in this order, then closes it.
// Reading: read_fem_model on the file opened for reading, then
// check_fem_lines. Findings of the validation are shown in the "Info" box
// (Show_Fehler_Box of core/meldung.h) and make the reader return 0; a model
// that fails the validation must not be given to the solver.
//
// The file is 8-bit text. Numbers are written and read without the C
// library's locale: the decimal separator is always a point.

#include "records/knoten.h"
#include "records/femmodell_daten.h"

#include <cstdio>
#include <vector>

// Arc parameter of the four quarter arcs of a fastener hole: sagitta over
// chord of a quarter circle, (sqrt(2) - 1) / 2.
constexpr double FEM_LOCH_BOGEN = 0.20710678;

// Limits of a model file, used by the writer and the reader alike. A node
// whose model would exceed them is not written (the writer returns 1), and a
// file whose counts exceed them is refused by the reader with a message.
constexpr int FEM_PUNKTE_MAX = 200000;
constexpr int FEM_LINIEN_MAX = 200000;
constexpr int FEM_FLAECHEN_MAX = 1000;
// Lines of one boundary (outer outline or hole) that the reader accepts.
constexpr int FEM_UMRANDUNG_LINIEN_MAX = FEM_LINIEN_MAX;
// Characters of one number in the file; a longer word is a format error.
constexpr int FEM_ZAHL_ZEICHEN = 64;
// Characters of a chapter keyword line that the chapter finder compares.
constexpr int FEM_KAPITEL_ZEICHEN = 32;

// Model diameter of a member's fasteners: the bolt diameter for the
// connectors 25 to 28, 32 and 33, the bolt diameter of the catalogue row for
// connector 31, else the fastener diameter.
double fem_modell_durchmesser(const KARN07_STAB& stab);

// Writers. Each returns 1 and writes nothing for a null file, else 0.
// write_fem_geometry regenerates the fastener positions of all members,
// rebuilds every present member's fem_loecher and writes POINTS, LINES,
// AREAS, SCREWHOLES (only when fem_loch_last is 0) and POINTSUPPORT; it also
// returns 1 (nothing written) when the model would exceed the limits above.
int write_fem_geometry(KARN07_KNOTEN& knoten, FILE* file);
// Sets the plate's material fields (fem_system 2, E, E_90, G, nu,
// fem_orthotrop) and writes SYSTEM, DENSITY and MATERIAL.
int write_fem_system(KARN07_KNOTEN& knoten, FILE* file);
// Writes LOADCASES, POINTLOADS, LINELOADS and HOLEBEARING for the load
// combinations lasten (load case i + 1 = lasten[i]) from the fastener forces
// of the members' groups; needs the fem_loecher of the same run of
// write_fem_geometry. Returns 1 and writes nothing when a force is not one
// the file holds (fem_lasten_darstellbar).
int write_fem_loads(KARN07_KNOTEN& knoten, const std::vector<KNOTEN_SCHNITTGROESSEN>& lasten,
                    FILE* file);
// 1 when every fastener force of every load combination (as write_fem_loads
// writes it, also spread over a hole's circumference) is a number the model
// file holds: finite and written in at most FEM_ZAHL_ZEICHEN characters.
// Else 0, with the member and the position in lasten of the first force
// that is not (each output may be null); write_fem_loads then writes
// nothing and returns 1.
int fem_lasten_darstellbar(const KARN07_KNOTEN& knoten, const std::vector<KNOTEN_SCHNITTGROESSEN>& lasten,
                           int* stab, int* lastfall);
// Thermal expansion coefficient that write_fem_system writes (1/K).
double fem_alpha_t(const KARN07_BLECH& blech);
// The grain of a panel plate in the plate model's axes (degrees
// counter-clockwise from x): the model writes every point as (x, -y), so
// the grain that the node drawing shows at g lies at -g there. The
// material's angle and the grain axes of the plate check take it.
double fem_faserwinkel(const KARN07_BLECH& blech);

// Re-read of POINTS, LINES and AREAS into fem_punkte, fem_linien and
// fem_flaechen (emptied first) with modell_bereich. Returns 1 when all three
// chapters were read and are valid, 0 after a finding was shown (the records
// read until then stay).
int read_fem_model(KARN07_BLECH& blech, FILE* file);
// Reads the n line numbers of one boundary of the area with ordinal
// position, chains them and orients the chain (orientierung 1 outer
// boundary: counter-clockwise, -1 hole: clockwise). Returns 1 with the
// boundary in umrandung, or 0 after a finding (umrandung then empty).
int check_fem_areas(KARN07_BLECH& blech, FILE* file, int position, int n, int orientierung,
                    FEM_UMRANDUNG& umrandung);
// Duplicate numbers and identical lines; then widens modell_bereich by a
// fifteenth of its x extent on all four sides and copies it to
// raster_bereich. 1 valid, 0 after a finding.
int check_fem_lines(KARN07_BLECH& blech);
// Discretises the arc of one line (every 5 degrees at most) and widens
// modell_bereich by its points.
void fem_line_geometry(KARN07_BLECH& blech, FEM_LINIE& linie);
// Index of the first point / line with that number, -1 when there is none.
int find_point(const KARN07_BLECH& blech, int nr);
int find_line(const KARN07_BLECH& blech, int nr);
// Empties areas, lines (with their arcs) and points.
void clear_areas(KARN07_BLECH& blech);

// Twice the signed area of a boundary's polygon (shoelace, file frame):
// positive counter-clockwise. 0 for a boundary that was not read.
double fem_umrandung_flaeche2(const KARN07_BLECH& blech, const FEM_UMRANDUNG& umrandung);
// The polygon of a boundary in chain order, as the validation builds it.
void fem_umrandung_polygon(const KARN07_BLECH& blech, const FEM_UMRANDUNG& umrandung,
                           std::vector<double>& x, std::vector<double>& y);

#endif
