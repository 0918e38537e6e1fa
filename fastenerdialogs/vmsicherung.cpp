#include "fastenerdialogs/vmsicherung.h"

#include "recordops/stabhelp.h"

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
    copy_vm_benutzer_block(z, q);
    z.versetzt_1d = q.versetzt_1d;
}
