#ifndef KARN07_TESTS_REPORT_VM_FAMILIEN_H
#define KARN07_TESTS_REPORT_VM_FAMILIEN_H

// Every fastener family, from the catalogue and in its user-defined form,
// as the program stores it in a member of the example component (C24,
// 140 mm, steel plates of 8 mm outside on both faces): the catalogue rows
// are those of the shipped catalogues. The engine's and the window's round
// trips of a project file run over this table.

#include "model/karn07data.h"

#include <functional>
#include <string>

namespace vm_familien {

using Setzen = std::function<void(KARN07_STAB&)>;

struct Familie {
    const char* name;
    Setzen setzen;   // the fastener as the program stores it
    Setzen aendern;  // a user value changed (null for a catalogue fastener)
};

// Each family as the program stores it: d and l with the catalogue's
// indices, or the user's values with the flag of the user-defined form.
inline const Familie familien[] = {
    {"Nagel", [](KARN07_STAB& s) { s.vm.typ = 0; s.vm.vm_d = 6; s.vm.vm_l = 0; s.vm.d = 4.2; s.vm.laenge = 100.0; }, nullptr},
    {"Nagel frei",
     [](KARN07_STAB& s) {
         s.vm.typ = 0; s.vm.vm_d = 6; s.vm.vm_l = 0;
         s.nagel_frei = 1; s.nagel_frei_d = 4.2; s.nagel_frei_l = 100.0; s.nagel_frei_dk = 9.0;
     },
     [](KARN07_STAB& s) { s.nagel_frei_d = 3.8; }},
    {"Sondernagel",
     [](KARN07_STAB& s) {
         s.vm.typ = 16; s.vm.vm_d = 3; s.vm.vm_l = 0; s.vm.d = 4.2; s.vm.laenge = 100.0;
         s.vm.vorgebohrt = 0;
     },
     nullptr},
    {"Sondernagel frei",
     [](KARN07_STAB& s) {
         s.vm.typ = 16; s.vm.vm_d = 3; s.vm.vm_l = 0; s.vm.vorgebohrt = 0;
         s.sondernagel_frei = 1; s.sondernagel_frei_d = 4.2; s.sondernagel_frei_l = 100.0;
         s.sondernagel_frei_lef = 75.0; s.sondernagel_frei_dk = 9.0;
     },
     [](KARN07_STAB& s) { s.sondernagel_frei_lef = 50.0; }},
    {"CNA", [](KARN07_STAB& s) { s.vm.typ = 45; s.vm.vm_d = 0; s.vm.vm_l = 4; s.vm.d = 4.0; s.vm.laenge = 75.0; s.vm.vorgebohrt = 0; }, nullptr},
    {"CSA", [](KARN07_STAB& s) { s.vm.typ = 46; s.vm.vm_d = 1; s.vm.vm_l = 0; s.vm.d = 5.0; s.vm.laenge = 60.0; s.vm.vorgebohrt = 0; }, nullptr},
    {"Klammer", [](KARN07_STAB& s) { s.vm.typ = 1; s.vm.vm_d = 1; s.vm.vm_l = 1; s.vm.d = 1.83; s.vm.laenge = 60.0; s.vm.vorgebohrt = 0; }, nullptr},
    {"Klammer frei",
     [](KARN07_STAB& s) {
         s.vm.typ = 1; s.vm.vm_d = 1; s.vm.vm_l = 1; s.vm.vorgebohrt = 0; s.klammer_frei = 1;
         s.klammer_frei_d = 2.0; s.klammer_frei_l = 64.0; s.klammer_frei_lef = 56.0;
         s.klammer_frei_br = 12.0;
     },
     [](KARN07_STAB& s) { s.klammer_frei_d = 1.6; }},
    {"Holzschraube",
     [](KARN07_STAB& s) { s.vm.typ = 2; s.vm.vm_d = 3; s.vm.vm_l = 0; s.vm.d = 6.0; s.vm.laenge = 60.0; s.vm.vm_guete = 24; },
     nullptr},
    {"Holzschraube frei mit Scheibe",
     [](KARN07_STAB& s) {
         s.vm.typ = 2; s.vm.vm_d = 4; s.vm.vm_l = 0; s.vm.vm_guete = 24; s.schraube_frei = 1;
         s.schraube_frei_d = 8.0; s.schraube_frei_d1 = 5.6; s.schraube_frei_l = 140.0;
         s.schraube_frei_lef = 80.0; s.schraube_frei_dk = 14.0; s.schraube_unterleg = 1;
         s.schraube_du_auto = 0; s.schraube_du = 30.0;
     },
     [](KARN07_STAB& s) { s.schraube_frei_d = 7.0; }},
    {"SPAX", [](KARN07_STAB& s) { s.vm.typ = 11; s.vm.vm_d = 3; s.vm.vm_l = 1; s.vm.d = 6.0; s.vm.laenge = 100.0; }, nullptr},
    {"ASSY mit Scheibe",
     [](KARN07_STAB& s) {
         s.vm.typ = 15; s.vm.vm_d = 1; s.vm.vm_l = 1; s.vm.d = 8.0; s.vm.laenge = 160.0;
         s.spax_assy_unterleg = 1; s.spax_assy_du_auto = 1; s.unterleg_art = 2;
     },
     nullptr},
    {"ASSY frei",
     [](KARN07_STAB& s) {
         s.vm.typ = 43;
         SCHRAUBE_PRODUKT& p = s.vm.schraube_assy;
         p.d = 8.0; p.d1 = 5.0; p.dk = 14.5; p.l = 160.0; p.lef_k = 0.0; p.lef_s = 120.0;
         p.kopf = 4; p.gewinde = 0; p.unterlegscheibe = 0;
     },
     [](KARN07_STAB& s) { s.vm.schraube_assy.d = 6.0; }},
    {"SPAX frei",
     [](KARN07_STAB& s) {
         s.vm.typ = 44;
         SCHRAUBE_PRODUKT& p = s.vm.schraube_spax;
         p.d = 6.0; p.d1 = 3.9; p.dk = 12.0; p.l = 120.0; p.lef_k = 0.0; p.lef_s = 70.0;
         p.kopf = 0; p.gewinde = 0; p.unterlegscheibe = 0;
     },
     [](KARN07_STAB& s) { s.vm.schraube_spax.d = 5.0; }},
    {"Stabduebel", [](KARN07_STAB& s) { s.vm.typ = 29; s.vm.vm_d = 3; s.vm.d = 12.0; s.vm.vm_guete = 29; }, nullptr},
    {"Bolzen mit eigener Scheibe",
     [](KARN07_STAB& s) {
         s.vm.typ = 30; s.vm.vm_d = 3; s.vm.d = 12.0; s.unterleg_aktiv = 1; s.unterleg_du_auto = 0;
         s.unterleg_du = 50.0; s.vm.rax_erhoehung = 1;
     },
     nullptr},
    {"C2 mit M16",
     [](KARN07_STAB& s) {
         s.vm.typ = 32; s.vm.vm_d = 1; s.zeilen = 1; s.spalten = 2; s.a1 = 80.0;
         s.vm.d = 62.0; s.vm.bolzen_index = 4; s.unterleg_aktiv = 1;
         s.vorhanden = s.position == STIEL ? 0 : s.vorhanden; // no room in the post
         s.duebel_du_auto = 1; s.vm.vm_guete = 23; s.vm.rax_erhoehung = 1;
     },
     [](KARN07_STAB& s) { s.vm.bolzen_index = 3; }},
    {"C11 mit M12",
     [](KARN07_STAB& s) {
         s.vm.typ = 33; s.vm.vm_d = 1; s.zeilen = 1; s.spalten = 2; s.a1 = 80.0;
         s.vm.d = 65.0; s.vm.bolzen_index = 3; s.unterleg_aktiv = 1;
         s.vorhanden = s.position == STIEL ? 0 : s.vorhanden; // no room in the post
         s.duebel_du_auto = 0; s.duebel_du = 44.0; s.vm.vm_guete = 23;
     },
     [](KARN07_STAB& s) { s.duebel_du = 60.0; }},
};

// The family of the name; the table's first entry for an unknown name.
inline const Familie& familie(const char* name)
{
    for (const Familie& f : familien)
        if (std::string(f.name) == name)
            return f;
    return familien[0];
}

} // namespace vm_familien

#endif
