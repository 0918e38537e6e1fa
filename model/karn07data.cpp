/*
 * Builds the program's single model object and fills it: the constructor reads the product
 * catalogues, then sets the defaults of the members and their fasteners. Unreadable catalogues do
 * not stop the construction; their reasons collect in a list that stays available afterwards. The
 * init functions reset a record completely before filling it, so values a caller wants to keep
 * have to be set after the call.
 */
#include "model/karn07data.h"

#include "connection/vmregeln.h"
#include "materials/lochblech.h"
#include "materials/stahlguete.h"
#include "materials/vmkatalog.h"

#include <cstdlib>
#include <cstring>

namespace {
const char* const stab_namen[ANZAHL_STAEBE] = {"Gurt links", "Gurt rechts", "Stiel",
                                               "Diagonale links", "Diagonale rechts"};

// Null before the first Global_Model call and again after destroy_global_model.
KARN07_DATA* global_model = nullptr;

// Held in a function so that the list exists even when the model is built during static
// initialisation.
std::vector<std::string>& lesefehler()
{
    static std::vector<std::string> liste;
    return liste;
}
}

QString Stab_Name(int position)
{
    // Valid positions are 0 to 4; -1 or 5 gives a null string.
    if (position < 0 || position >= ANZAHL_STAEBE)
        return QString();
    return QString::fromLatin1(stab_namen[position]);
}

int init_schraube_produkt(SCHRAUBE_PRODUKT& produkt)
{
    produkt = SCHRAUBE_PRODUKT{};
    return 1;
}

int init_verbindungsmittel(VERBINDUNGSMITTEL& vm, int art_a, int guete_a, double t_a,
                           int art_b, int guete_b, double t_b)
{
    vm = VERBINDUNGSMITTEL{};
    vm.art_a = art_a;
    vm.guete_a = guete_a;
    vm.t_a = t_a;
    vm.art_b = art_b;
    vm.guete_b = guete_b;
    vm.t_b = t_b;
    vm.gamma_m_a = get_gamma_m(art_a, guete_a, 0);
    vm.gamma_m_b = get_gamma_m(art_b, guete_b, 0);
    // The default bolt carries the round washer of its diameter.
    vm.du = get_vm_mindestdicke(VM_Produkt_Durchmesser(30, vm.bolzen_index), 0);
    // The pointer is used at once, so the default vm_guete has to be a grade the lookup knows.
    vm.frei_fuk = Get_Steel_Grade(vm.vm_guete)->fu;
    init_schraube_produkt(vm.schraube_assy);
    init_schraube_produkt(vm.schraube_spax);
    // Both steps need the products reset above, and the second works on the result of the first.
    vm = vm_uebernehme_assy_benutzer(vm);
    vm = vm_uebernehme_spax_benutzer(vm);
    return 1;
}

int init_stab(KARN07_STAB& stab, int position, const QString& name)
{
    stab = KARN07_STAB{};
    stab.name = name;
    stab.position = position;
    switch (position) {
    case STIEL:
        stab.b = 120.0;
        stab.winkel = 0.0;
        stab.seite = 3;
        break;
    case DIAGONALE_LINKS:
    case DIAGONALE_RECHTS:
        stab.b = 80.0;
        stab.winkel = 45.0;
        stab.seite = 3;
        break;
    // The chords keep the width, angle and side of a fresh record.
    default:
        break;
    }
    init_verbindungsmittel(stab.vm, 0, 5, 120.0, 12, 5, 3.0);
    return 1;
}

void Init_Model_Defaults(KARN07_MODELL& model)
{
    // Only the plain record is replaced: a KARN07_DATA passed in keeps its projekt_stand and
    // eingabe_unlesbar.
    model = KARN07_MODELL{};
    for (int k = 0; k < ANZAHL_STAEBE; ++k)
        init_stab(model.knoten.stab[k], k, Stab_Name(k));
    // Has to follow the loop, since init_stab would reset both values.
    model.knoten.stab[GURT_LINKS].zweiteilig = 1;
    model.knoten.stab[GURT_LINKS].seite = 0;
    model.methode = 1;
    model.graf_breite = 15.0;
    model.graf_hoehe = 10.0;
    model.print_bits = 0;
}

void Read_Model_Catalogues()
{
    // The order of the families is that of the catalogue stamps; the
    // perforated-plate catalogue is built on first use, so it exists here
    // even before its own static initialiser has run. Each reader comes
    // with a type code of its family, by which its file and reason are
    // asked for.
    const struct {
        int (*lesen)();
        int typ;
    } leser[] = {
        {Read_EC5_Nagel, 0},           {Read_EC5_Klammer, 1},
        {Read_EC5_Schraube, 2},        {Read_EC5_ASSY_VG_Z, 14},
        {Read_EC5_ASSY_VG_S, 15},      {Read_EC5_SPAX_S_VG, 13},
        {Read_EC5_SPAX_S_TG, 11},      {Read_EC5_SPAX_T_TG, 12},
        {Read_EC5_Sondernagel, 16},    {Init_Stabduebel_Bolzen_Durchmesser, 29},
        {Read_EC5_Ringduebel_A1, 25},  {Read_EC5_Scheibenduebel_C1, 26},
        {Read_EC5_Scheibenduebel_C5, 27}, {Read_EC5_Scheibenduebel_C10, 28},
        {Read_EC5_Scheibenduebel_B1, 31}, {Read_EC5_Scheibenduebel_C2, 32},
        {Read_EC5_Scheibenduebel_C11, 33}, {Read_EC5_Simpson_CNA, 45},
        {Read_EC5_Simpson_CSA, 46},
    };
    std::vector<std::string>& fehler = lesefehler();
    // A repeated read lists only its own failures.
    fehler.clear();
    for (const auto& l : leser)
        if (l.lesen() == 0)
            fehler.push_back(VM_Katalog_Pfad(l.typ) + ": " + VM_Katalog_Fehler(l.typ));
    LOCHBLECH_KATALOG& lochblech = Lochblech_Katalog();
    if (lochblech.read() == 0)
        fehler.push_back(Lochblech_Pfad() + ": " + lochblech.fehler);
}

const std::vector<std::string>& Katalog_Lesefehler()
{
    return lesefehler();
}

KARN07_DATA::KARN07_DATA()
{
    Read_Model_Catalogues();
    Init_Model_Defaults(*this);
}

KARN07_DATA::~KARN07_DATA() = default;

void destroy_global_model()
{
    // Deleting null does nothing, so a second call is harmless.
    delete global_model;
    global_model = nullptr;
}

KARN07_DATA& Global_Model()
{
    if (!global_model) {
        global_model = new KARN07_DATA;
        // Registered after construction, so at exit the model goes before the error list created
        // while it was built.
        std::atexit(destroy_global_model);
    }
    return *global_model;
}

// Bound once: it does not follow a model built after destroy_global_model.
KARN07_DATA& karn07_data = Global_Model();
