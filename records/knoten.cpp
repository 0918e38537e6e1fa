// The records whose construction or copy is more than their members'
// defaults: a load combination numbers its member entries, and a fastener
// result of the check owns its record of the design rules.

#include "records/vmergebnis_daten.h"
#include "records/knoten.h"

KNOTEN_SCHNITTGROESSEN::KNOTEN_SCHNITTGROESSEN()
{
    for (int i = 0; i < LASTWERTE_STAEBE; ++i)
        stab[i].index = i;
}

NW_VM_LK::NW_VM_LK() : ergebnis(new VM_ERGEBNIS) {}

NW_VM_LK::NW_VM_LK(const NW_VM_LK& o)
    : ergebnis(new VM_ERGEBNIS(*o.ergebnis)), ausnutzung(o.ausnutzung), fv_rd(o.fv_rd),
      fv_rk(o.fv_rk), n_ef(o.n_ef), ausnutzung_fv(o.ausnutzung_fv),
      ausnutzung_n_ef(o.ausnutzung_n_ef), fehler(o.fehler)
{
}

// A moved-from record keeps a result of its own, so that no reader ever
// meets a null result.
NW_VM_LK::NW_VM_LK(NW_VM_LK&& o) noexcept : NW_VM_LK(static_cast<const NW_VM_LK&>(o)) {}

NW_VM_LK& NW_VM_LK::operator=(const NW_VM_LK& o)
{
    if (this != &o) {
        *ergebnis = *o.ergebnis;
        ausnutzung = o.ausnutzung;
        fv_rd = o.fv_rd;
        fv_rk = o.fv_rk;
        n_ef = o.n_ef;
        ausnutzung_fv = o.ausnutzung_fv;
        ausnutzung_n_ef = o.ausnutzung_n_ef;
        fehler = o.fehler;
    }
    return *this;
}

NW_VM_LK& NW_VM_LK::operator=(NW_VM_LK&& o) noexcept
{
    return *this = static_cast<const NW_VM_LK&>(o);
}

NW_VM_LK::~NW_VM_LK() = default;
