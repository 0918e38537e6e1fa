#include "fastenerdialogs/vmsicherung.h"

void copy_vm_dialog_block(KARN07_STAB& z, const KARN07_STAB& q)
{
    z.vm = q.vm;
    // Arrangement.
    z.zeilen = q.zeilen;
    z.spalten = q.spalten;
    z.nicht_orthogonal = q.nicht_orthogonal;
    z.gruppieren = q.gruppieren;
    z.a1 = q.a1;
    z.a2 = q.a2;
    z.a3 = q.a3;
    z.a3_ist = q.a3_ist;
    z.a1_gruppe = q.a1_gruppe;
    z.a1_min = q.a1_min;
    z.a2_min = q.a2_min;
    z.a3_min = q.a3_min;
    z.nicht_wechselseitig = q.nicht_wechselseitig;
    z.anordnung_art = q.anordnung_art;
    z.anordnung_wert = q.anordnung_wert;
    // User-defined fasteners and washers.
    z.nagel_frei = q.nagel_frei;
    z.nagel_frei_d = q.nagel_frei_d;
    z.nagel_frei_l = q.nagel_frei_l;
    z.nagel_frei_dk = q.nagel_frei_dk;
    z.sondernagel_frei = q.sondernagel_frei;
    z.sondernagel_frei_d = q.sondernagel_frei_d;
    z.sondernagel_frei_l = q.sondernagel_frei_l;
    z.sondernagel_frei_lef = q.sondernagel_frei_lef;
    z.sondernagel_frei_dk = q.sondernagel_frei_dk;
    z.klammer_frei = q.klammer_frei;
    z.klammer_frei_d = q.klammer_frei_d;
    z.klammer_frei_l = q.klammer_frei_l;
    z.klammer_frei_lef = q.klammer_frei_lef;
    z.klammer_frei_br = q.klammer_frei_br;
    z.schraube_frei = q.schraube_frei;
    z.schraube_unterleg = q.schraube_unterleg;
    z.schraube_du_auto = q.schraube_du_auto;
    z.schraube_frei_d = q.schraube_frei_d;
    z.schraube_frei_d1 = q.schraube_frei_d1;
    z.schraube_frei_l = q.schraube_frei_l;
    z.schraube_frei_lef = q.schraube_frei_lef;
    z.schraube_frei_dk = q.schraube_frei_dk;
    z.schraube_du = q.schraube_du;
    z.spax_assy_rostfrei = q.spax_assy_rostfrei;
    z.spax_assy_unterleg = q.spax_assy_unterleg;
    z.spax_assy_du = q.spax_assy_du;
    z.spax_assy_du_auto = q.spax_assy_du_auto;
    z.spax_assy_winkel = q.spax_assy_winkel;
    z.unterleg_du = q.unterleg_du;
    z.duebel_du = q.duebel_du;
    z.unterleg_du_auto = q.unterleg_du_auto;
    z.duebel_du_auto = q.duebel_du_auto;
    z.sondernagel_tfkl = q.sondernagel_tfkl;
    z.sondernagel_tfkl_buchstabe = q.sondernagel_tfkl_buchstabe;
    z.unterleg_aktiv = q.unterleg_aktiv;
    z.du_auto = q.du_auto;
    z.benutzerdefiniert = q.benutzerdefiniert;
    z.unterleg_art = q.unterleg_art;
    z.versetzt_1d = q.versetzt_1d;
}
