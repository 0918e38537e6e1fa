#ifndef KARN07_TESTS_IMPORT_SCHNITT_FIXTURE_H
#define KARN07_TESTS_IMPORT_SCHNITT_FIXTURE_H

// Result files of the internal-force selection tool for the tests: cut bars
// as exchange objects (written by the format's writer, whose bytes its own
// tests pin down) and result rows.

#include "import/nuvexport.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

struct Schnitt_Stab {
    // Direction from the far end into the node, as an angle in the x-z
    // plane from +x towards +z (degrees), and the turn of the section's
    // y axis out of the plane's normal about the member axis (degrees).
    double winkel = 0.0;
    double verdreht = 0.0;
    double punkt[3] = {0.0, 0.0, 0.0};   // control point (at the node)
    double y_versatz = 0.0;              // far end moved off the plane
    int art = 1;                         // 1 timber
    int material = 4003;
    int guete = 0;
    double d1 = 10.0, d2 = 20.0;         // section in cm
};

inline std::string Schnitt_Objekt(const Schnitt_Stab& s, int id)
{
    const double pi = 3.141592653589793;
    const double a = s.winkel * pi / 180.0;
    const double L = 1000.0;
    // The member ends at the node (g = 1): its axis u points into the node.
    double u[3] = {std::cos(a), 0.0, std::sin(a)};
    if (s.y_versatz != 0.0) {
        // The far end o - L u lies y_versatz off the plane y = 0.
        u[1] = -s.y_versatz / L;
        const double l = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        for (double& c : u)
            c /= l;
    }
    // v: the plane's normal (0, 1, 0) turned about u; w = u x v.
    const double r = s.verdreht * pi / 180.0;
    const double n[3] = {0.0, 1.0, 0.0};
    const double uxn[3] = {u[1] * n[2] - u[2] * n[1], u[2] * n[0] - u[0] * n[2], u[0] * n[1] - u[1] * n[0]};
    double v[3];
    for (int k = 0; k < 3; ++k)
        v[k] = std::cos(r) * n[k] + std::sin(r) * uxn[k];
    const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};

    KVQ_OBJECT* o = NUVExport_New_Object(KVQ_TYPE_BAR, id, id, "Stab", KVQ_KIND_BAR_DATA, nullptr);
    double d[16] = {0, s.punkt[0], s.punkt[1], s.punkt[2]};
    for (int row = 0; row < 3; ++row) {
        d[4 + 3 * row] = u[row];
        d[5 + 3 * row] = v[row];
        d[6 + 3 * row] = w[row];
    }
    d[13] = 0.0;
    d[14] = 1.0;
    d[15] = L;
    Param_Set_Merge(&o->param, nullptr, nullptr, 0, nullptr, d, nullptr, 16, nullptr, nullptr, nullptr, 0, nullptr);
    KVQ_BAR_DATA bar;
    bar.ints[0] = s.art;
    bar.ints[3] = s.material;
    bar.ints[4] = s.guete;
    bar.doubles[0] = s.d1;
    bar.doubles[1] = s.d2;
    NUVExport_Set_Bar_Data(o, &bar);
    FILE* f = std::tmpfile();
    NUVExport_Write_Object(f, o);
    NUVExport_Free_Object(o);
    std::fflush(f);
    std::rewind(f);
    std::string text;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        text.push_back(static_cast<char>(c));
    std::fclose(f);
    return text;
}

struct Schnitt_Zeile {
    std::vector<double> werte;   // six per cut
    int id = 0;
    double wert = 0.8;
    std::string text1, text2;
};

inline std::string Schnitt_Datei(const std::vector<Schnitt_Stab>& staebe, const std::vector<int>& zeilen_je_schnitt,
                                 const std::vector<Schnitt_Zeile>& zeilen, int anzahl = -1)
{
    std::string text = "Kopf des Werkzeugs\nMULTICUT 1\n" +
                       std::to_string(anzahl >= 0 ? anzahl : static_cast<int>(staebe.size())) + "\n";
    for (size_t i = 0; i < staebe.size(); ++i)
        text += Schnitt_Objekt(staebe[i], static_cast<int>(i) + 1);
    text += "\nRESULTS\n";
    for (int n : zeilen_je_schnitt)
        text += " " + std::to_string(n);
    text += "\n";
    for (const Schnitt_Zeile& z : zeilen) {
        for (double v : z.werte) {
            char number[32];
            std::snprintf(number, sizeof number, " %g", v);
            text += number;
        }
        char tail[64];
        std::snprintf(tail, sizeof tail, " %d %g ", z.id, z.wert);
        text += tail;
        text += "\xAE" + z.text1 + "\xAF \xAE" + z.text2 + "\xAF\n";
    }
    return text;
}

#endif
