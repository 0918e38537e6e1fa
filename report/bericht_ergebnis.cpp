/*
 * Prints the results chapter of the joint report: fastener spacings and forces, net-section checks
 * of the members, the plate check and the bearing at the plate's holes. print_ergebnisse drives
 * it, taking the model's switches and the members present and calling one print function per
 * block. Apart from the spacings, stored check records are read and laid out as column arrays; a
 * check table ends in a utilisation line or in a line saying the check stayed open. Records can be
 * shorter than the list of combinations, so sizes are tested before a lookup. The sketch flag is
 * the one state kept between calls, cleared when the chapter starts.
 */
#include "report/bericht.h"
#include "report/bericht_intern.h"

#include "annex/nad.h"
#include "connection/vmregeln.h"
#include "recordops/stabhelp.h"
#include "outputlist/iulxwrt.h"
#include "outputlist/sketches/randabst.h"
#include "platform/ulxlayout.h"
#include "report/bericht_fem.h"
#include "verification/femlauf.h"
#include "verification/geometrie.h"
#include "records/nachweise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The embedment strength f_h,alpha,k of the timber part of one fastener:
// the design rules give both parts' values, and the one of the part that is
// not a metal plate is printed. The outer part is the plate when it lies
// outside (connection types 1 to 4), else the member; the inner part the
// other way round. Between two timber parts the larger value stands.
double Lochleibung_Holz(const KARN07_STAB& s, const KARN07_BLECH& b, const VM_ERGEBNIS& e)
{
    const bool blech_aussen = b.anschlusstyp != 0;
    const int aussen = blech_aussen ? b.material : s.art;
    const int innen = blech_aussen ? s.art : b.material;
    // fh1_k belongs to the outer part and fh2_k to the inner one, so finding the plate on one side
    // means returning the other side's value. With a timber member and a steel plate, anschlusstyp
    // 2 puts the plate outside and gives fh2_k, while anschlusstyp 0 puts it inside and gives
    // fh1_k.
    if (mat_is_metallblech(aussen))
        return e.fh2_k;
    if (mat_is_metallblech(innen))
        return e.fh1_k;
    return std::max(e.fh1_k, e.fh2_k);
}

// Largest value of the cells that hold numbers.
double Groesster(const std::vector<double>& a, double start)
{
    // The start value is also the result for an empty column or one that holds dashes alone. Half
    // of LIST_DASHES serves as the limit, which sorts out the dash cells without an exact
    // comparison and relies on the marker being a large negative number.
    double u = start;
    for (double x : a)
        if (x > LIST_DASHES / 2 && x > u)
            u = x;
    return u;
}

// The combinations a check prints: all, or its governing one.
std::vector<int> Lastfaelle(const KARN07_MODELL& m, int massgebend)
{
    // The indices returned are valid for m.lasten, so callers may index with them directly. With
    // three combinations and sni_alle off, a governing index of 2 gives {2}, while -1 or 5 falls
    // back to {0}; the list is empty when the model has no combinations.
    std::vector<int> r;
    const int n = static_cast<int>(m.lasten.size());
    if (m.sni_alle) {
        for (int i = 0; i < n; ++i)
            r.push_back(i);
    } else if (massgebend >= 0 && massgebend < n) {
        r.push_back(massgebend);
    } else if (n > 0) {
        r.push_back(0);
    }
    return r;
}

// Remembers across the members of one report that the sketch of the edge distances has been drawn.
struct BERICHT_STAND {
    int skizze_geschrieben = 0;
};
BERICHT_STAND& Stand()
{
    // Built at the first call and kept until the program ends, so a value set for one report is
    // still there for the next unless it is reset.
    static BERICHT_STAND s;
    return s;
}

int Stab_Index(const KARN07_MODELL& m, const KARN07_STAB& s)
{
    // The index comes from the address, so s has to be a reference into m.knoten.stab itself; a
    // copy of the member would make the subtraction meaningless.
    return static_cast<int>(&s - m.knoten.stab);
}

} // namespace

// ---------------------------------------------------------------------------

int print_abstaende(FILE* f, KARN07_MODELL& m, KARN07_STAB& s)
{
    // The switch covers the table as well as the sketch. The 0 says that nothing was printed;
    // print_ergebnisse does not use it.
    if (!m.skizze_randabstaende)
        return 0;
    const int k = Stab_Index(m, s);
    VM_ABSTAENDE r1, r2;
    // The distances are worked out twice because they depend on the direction of the force: along
    // 0 degrees, and for a member marked druckstab also at 90 degrees. For other members both
    // calls get the same angle.
    cal_vm_abstaende_richtung(m.knoten, k, r1, 0.0);
    cal_vm_abstaende_richtung(m.knoten, k, r2, s.druckstab ? 90.0 : 0.0);

    const bool zwei = s.vm.scherigkeit == 2;
    const char* z1;
    const char* z2;
    // z1 names the outer part and z2 the inner or second one, in the order in which werte is
    // indexed below; swapping them would put the values beside the wrong part. Two shear planes
    // turn the outer part into a pair, hence the plural, and the inner one into the middle timber.
    if (mat_is_metallblech(s.vm.art_a)) {
        z1 = zwei ? "Bleche" : "Blech";
        z2 = zwei ? "Mittenholz" : "Seitenholz";
    } else if (mat_is_metallblech(s.vm.art_b)) {
        z1 = zwei ? "Seitenh\x94lzer" : "Seitenholz 1";
        z2 = "Blech";
    } else {
        z1 = zwei ? "Seitenh\x94lzer" : "Seitenholz 1";
        z2 = zwei ? "Mittenholz  " : "Seitenholz 2";
    }
    BERICHT_TEXTSPALTE bauteil(2, BERICHT_BAUTEIL_CHARS);
    bauteil.setze(0, z1);
    bauteil.setze(1, z2);
    // Values of a part: a1, a2, a3t, a3c, a4t, a4c; the columns take a1 and
    // the end distances from the first direction, a2 and the edge
    // distances from the second.
    std::vector<double> a1(2), a2(2), a3t(2), a4t(2), a3c(2), a4c(2);
    for (int t = 0; t < 2; ++t) {
        a1[t] = r1.werte[t][0];
        a2[t] = r2.werte[t][1];
        a3t[t] = r1.werte[t][2];
        a3c[t] = r1.werte[t][3];
        a4t[t] = r2.werte[t][4];
        a4c[t] = r2.werte[t][5];
    }
    // The loaded design code decides the headings and the sketch but not the values: the same a3t
    // array stands under 3t with the ec5 parameters and under 1t without them.
    const bool ec5 = ec5_params != nullptr;
    BERICHT_SPALTEN c(7);
    Bericht_Textspalte(c[0], "Bauteil", bauteil);
    Bericht_Spalte(c[1], "a\xCE\\1\xCEr", "mm", 5, 1, a1.data());
    Bericht_Spalte(c[2], "a\xCE\\2\xCEr", "mm", 5, 1, a2.data());
    Bericht_Spalte(c[3], ec5 ? "a\xCE\\3t\xCEr" : "a\xCE\\1t\xCEr", "mm", 5, 1, a3t.data());
    Bericht_Spalte(c[4], ec5 ? "a\xCE\\4t\xCEr" : "a\xCE\\2t\xCEr", "mm", 5, 1, a4t.data());
    Bericht_Spalte(c[5], ec5 ? "a\xCE\\3" "c\xCEr" : "a\xCE\\1" "c\xCEr", "mm", 5, 1, a3c.data());
    Bericht_Spalte(c[6], ec5 ? "a\xCE\\4" "c\xCEr" : "a\xCE\\2" "c\xCEr", "mm", 5, 1, a4c.data());
    UlxTabelle(f, 7, 2, c.c, nullptr, nullptr, 0, 0x40, nullptr, nullptr, 0, nullptr);

    // The sketch is general and not tied to a member, so it follows the first table alone; later
    // members get just their table. The flag outlives the call, which is why print_ergebnisse
    // clears it first.
    if (!Stand().skizze_geschrieben) {
        if (ec5)
            Draw_Randabstaende_EN1995(f, 1, 0.1);
        else
            Draw_Randabstaende_DIN1052(f, 1, 0.1);
        Stand().skizze_geschrieben = 1;
    }
    return 1;
}

int print_vm_kraefte(FILE* f, KARN07_MODELL& m, int lk, KARN07_STAB& s)
{
    // An index outside the combinations prints nothing at all, not even the heading, and still
    // returns 1.
    if (lk < 0 || lk >= static_cast<int>(m.lasten.size()))
        return 1;
    const std::string name = Bericht_Dos(m.lasten[static_cast<size_t>(lk)].name);
    List_Write_Heading(f, 3, "%s", name.c_str());

    const VM_GRUPPE& g = s.vm_gruppe;
    // Stands in when the fastener group has no forces for this combination. It is declared in the
    // function's own scope because sg refers to it until the end.
    STAB_SCHNITTGROESSEN leer;
    const STAB_SCHNITTGROESSEN& sg =
        lk < static_cast<int>(g.kraefte.size()) ? g.kraefte[static_cast<size_t>(lk)] : leer;
    const int n = static_cast<int>(g.positionen.size());
    // Null means that the combination has no check record. The table is still printed with its
    // forces, and the check line further down draws on the member's maximum instead.
    const NW_VM* r = lk < static_cast<int>(s.nw_vm.size()) ? &s.nw_vm[static_cast<size_t>(lk)] : nullptr;

    // Moment about the centroid: the member moment plus the shear force
    // and the normal force on their eccentricities (m, kN, kNm).
    // A force out of all proportion prints in the exponent form, not as a
    // line of digits.
    const auto z = [](double w) { return Bericht_Zahl(w, 3); };
    // Forces are held in N, lengths in mm and moments in Nmm, hence the factors 0.001 and
    // 0.000001. With v = 5000 and e_laengs = -120 the term reads 0.12 x 5 and adds 0.6 kNm. The
    // sum after the equals sign is the stored m_v and is not recomputed here, so the signs of the
    // printed terms must match the way it was formed. The strings made by z live until the call
    // ends, which keeps their c_str pointers valid.
    List_Write_Paragraph(f,
                         "N\xCE\\" "d\xCEr = %s kN, V\xCE\\" "d\xCEr = %s kN, M\xCE\\v,d\xCEr = %s + "
                         "%s x %s + %s x %s = %s kNm",
                         z(sg.n * 0.001).c_str(), z(sg.v * 0.001).c_str(), z(sg.m * 0.000001).c_str(),
                         z(-sg.e_laengs * 0.001).c_str(), z(sg.v * 0.001).c_str(), z(-sg.e_quer * 0.001).c_str(),
                         z(sg.n * 0.001).c_str(), z(sg.m_v * 0.000001).c_str());

    const int nk = m.tabelle_nachkomma;
    // The force columns start at zero and the result columns at LIST_DASHES, so a fastener without
    // a usable result shows dashes and cannot be mistaken for one with a utilisation of 0.
    std::vector<double> fm(n), fmx(n), fmy(n), fmn(n), fmv(n), fth(n), ftv(n), ft(n), alpha(n),
        fh(n, LIST_DASHES), fvrd(n, LIST_DASHES), unef(n, LIST_DASHES), ufv(n, LIST_DASHES);
    // Largest utilisation of the combination. A fastener that the design
    // rules rejected has no resistance: its cells stay empty and it fails
    // the check with the combination's own value for it.
    double u = 0.0;
    bool abgelehnt = false;
    for (int j = 0; j < n; ++j) {
        VM_KRAFT kr;
        // The number of rows follows the fastener positions, not the force list; a position beyond
        // that list keeps a default VM_KRAFT.
        if (j < static_cast<int>(sg.vm_kraefte.size()))
            kr = sg.vm_kraefte[static_cast<size_t>(j)];
        fm[j] = kr.f_m;
        fmx[j] = kr.f_mx;
        fmy[j] = kr.f_my;
        fmn[j] = kr.f_mn;
        fmv[j] = kr.f_mv;
        fth[j] = kr.f_tot_h;
        ftv[j] = kr.f_tot_v;
        ft[j] = kr.f_tot;
        // Held in radians and printed in degrees, so pi/2 appears as 90.
        alpha[j] = kr.alpha_tot * 180.0 / M_PI;
        const NW_VM_LK* e = r && j < static_cast<int>(r->vm.size()) ? &r->vm[static_cast<size_t>(j)] : nullptr;
        if (!e)
            continue;
        // Filled before the rejection test, so a rejected fastener still shows its embedment
        // strength while resistance and utilisations stay dashes. The record's ergebnis is
        // dereferenced without a test and has to be set.
        fh[j] = Lochleibung_Holz(s, m.knoten.blech, *e->ergebnis);
        // Written as a negated comparison so that a resistance that is not a number counts as
        // rejected too; fv_rd <= 0.0 would let it through. A negative utilisation is likewise
        // taken as no result.
        if (e->fehler != 0 || !(e->fv_rd > 0.0) || e->ausnutzung < 0.0) {
            abgelehnt = true;
            continue;
        }
        fvrd[j] = e->fv_rd;
        unef[j] = e->ausnutzung_n_ef;
        ufv[j] = e->ausnutzung_fv;
        // The row check counts whether or not its column is shown.
        u = std::max({u, e->ausnutzung_fv, e->ausnutzung_n_ef});
    }

    // The detailed form fills at most 14 columns: number, eight forces, angle, embedment strength,
    // resistance and two utilisations. The short form fills two. A new column has to stay within
    // the 16 reserved here.
    BERICHT_SPALTEN c(16);
    int nc = 0;
    Bericht_Spalte(c[nc++], "Nr", "ZZ", 3, 0, nullptr);
    if (m.nw_vm_ausfuehrlich) {
        const char* kopf[8] = {"F\xCE\\Mi\xCEr", "F\xCE\\Mxi\xCEr", "F\xCE\\Myi\xCEr",
                               "F\xCE\\MNi\xCEr", "F\xCE\\MVi\xCEr", "F\xCE\\totHi\xCEr",
                               "F\xCE\\totVi\xCEr", "F\xCE\\toti\xCEr"};
        const std::vector<double>* werte[8] = {&fm, &fmx, &fmy, &fmn, &fmv, &fth, &ftv, &ft};
        // Heading i belongs to array i, so both lists must be changed together. The factor
        // converts N to kN for output and leaves the arrays as they are.
        for (int i = 0; i < 8; ++i) {
            Bericht_Spalte(c[nc], kopf[i], "kN", 7, nk, werte[i]->data());
            c[nc++].factor = 0.001;
        }
        Bericht_Spalte(c[nc++], "\xBA\xCE\\toti\xCEr", "\xF8", 7, 1, alpha.data());
        // The embedment strength is shown just for these fastener types, and for type 0 when
        // methode is 1. It is computed for every fastener with a record, so the condition governs
        // the display alone.
        const int typ = s.vm.typ;
        if (typ == 26 || typ == 27 || typ == 28 || typ == 29 || typ == 30 || typ == 32 ||
            typ == 33 || (typ == 0 && s.vm.methode == 1))
            Bericht_Spalte(c[nc++], "f\xCE\\h,\xBA,k\xCEr", "N/mm\xCE/2\xCEr", 7, 2, fh.data());
        char kopf_fv[BERICHT_TEXT_CHARS];
        print_sprintf(kopf_fv, "%sd\xCEr", text_fv_r());
        Bericht_Spalte(c[nc], kopf_fv, "kN", 8, 4, fvrd.data());
        c[nc++].factor = 0.001;
        Bericht_Spalte(c[nc], "U\xCE\\n,ef\xCEr", "-", 5, 2, unef.data());
        c[nc++].mark_1 = 1;
    }
    // Stands outside the detailed block, so the short table still shows a utilisation per
    // fastener.
    Bericht_Spalte(c[nc], "U\xCE\\" "F,v\xCEr", "-", 5, 2, ufv.data());
    c[nc++].mark_1 = 1;
    UlxTabelle(f, nc, n, c.c, nullptr, nullptr, nc + 1, 0x40, nullptr, nullptr, 0, nullptr);

    // A combination the checks did not reach (no record) takes the
    // member's governing value, never a 0 that would read as verified.
    if (!r) {
        u = s.nw_vm_max.max_ausnutzung;
        abgelehnt = s.nw_vm_max.fehler != 0;
    }
    // A fastener without resistance has no utilisation: the check of the
    // member could not be carried out, and the line says so.
    if (abgelehnt)
        print_pruefzeile_offen(f, "der Verbindungsmittel", "Verbindungsmittel " + Bericht_Dos(s.name));
    else
        print_pruefzeile(f, "der Verbindungsmittel", u);
    // The design rules' reason for a rejected fastener, under the check line
    // of the combination in which it was found; it is printed as it stands.
    if (s.nw_vm_max.fehler != 0 && s.nw_vm_max.lk_index == lk && !s.nw_vm_max.meldung.empty())
        List_Write_Warning(f, s.nw_vm_max.meldung.c_str(), 1);
    return 1;
}

int print_lochleibung(FILE* f, KARN07_MODELL& m, int lk, KARN07_STAB& s)
{
    if (lk < 0 || lk >= static_cast<int>(m.lasten.size()))
        return 1;
    const std::string name = Bericht_Dos(m.lasten[static_cast<size_t>(lk)].name);
    List_Write_Heading(f, 3, "%s", name.c_str());
    const int n = static_cast<int>(s.vm_gruppe.positionen.size());
    // Null when the combination has no bearing record; every cell then stays a dash and the check
    // line takes the member's maximum.
    const NW_LOCHLEIBUNG_LK* r =
        lk < static_cast<int>(s.nw_lochleibung.size()) ? &s.nw_lochleibung[static_cast<size_t>(lk)] : nullptr;
    const NW_LOCHLEIBUNG_MAX& mx = s.nw_lochleibung_max;
    std::vector<double> ft(n, LIST_DASHES), fv(n, LIST_DASHES), u(n, LIST_DASHES);
    for (int j = 0; j < n; ++j) {
        if (!r || j >= static_cast<int>(r->vm.size()))
            continue;
        // Three cases follow. With kraft 0 the utilisation is printed and the resistance stays a
        // dash; with kraft 5000 and no resistance just the force of 5.00 kN appears; with kraft
        // 5000 and fb_rd 10000 all three cells are filled.
        const NW_LOCHLEIBUNG_VM& v = r->vm[static_cast<size_t>(j)];
        ft[j] = v.kraft;
        // A fastener without force gets no bearing resistance worked out; a
        // loaded one that the rule gives none has no utilisation either.
        if (v.kraft > 0.0 && !(v.fb_rd > 0.0))
            continue;
        u[j] = v.ausnutzung;
        if (v.kraft > 0.0)
            fv[j] = v.fb_rd;
    }
    BERICHT_SPALTEN c(4);
    Bericht_Spalte(c[0], "Nr", "ZZ", 3, 0, nullptr);
    Bericht_Spalte(c[1], "F\xCE\\toti\xCEr", "kN", 7, 2, ft.data());
    c[1].factor = 0.001;
    // The bearing resistance of the plate at the hole, F_b,Rd.
    Bericht_Spalte(c[2], "F\xCE\\b,Rd\xCEr", "kN", 7, 2, fv.data());
    c[2].factor = 0.001;
    Bericht_Spalte(c[3], "U", "-", 5, 2, u.data());
    c[3].mark_1 = 1;
    UlxTabelle(f, 4, n, c.c, nullptr, nullptr, 5, 0x40, nullptr, nullptr, 0, nullptr);
    // The message belongs to the member and not to one combination, so while it is set each
    // combination printed for this member ends with the open line. The table above it is still
    // printed, as the forces are known.
    if (!mx.meldung.empty()) {
        // The check could not be carried out: the line says so, and the
        // reason follows it.
        print_pruefzeile_offen(f, "der Lochleibungskr\x84" "fte", "Lochleibung " + Bericht_Dos(s.name),
                               mx.meldung.c_str());
        return 1;
    }
    // Dash cells are skipped. Without a record the column holds nothing but dashes and would yield
    // 0, which would read as verified, so the member's governing value replaces it.
    double umax = Groesster(u, 0.0);
    if (!r)
        umax = mx.max_ausnutzung;
    print_pruefzeile(f, "der Lochleibungskr\x84" "fte", umax);
    return 1;
}

int print_nw_holz(FILE* f, KARN07_MODELL& m, KARN07_STAB& s)
{
    // Unlike the fastener and bearing checks, which print one table per combination, this one
    // prints one table per member with a row per combination. The net section in the heading is
    // therefore common to all rows.
    const NW_HOLZ_MAX& mx = s.nw_holz_max;
    const std::string name = Bericht_Dos(s.name);
    List_Write_Heading(f, 3,
                       "%s\xCEr mit A\xCE\\n\xCEr = %.0lf mm\xCE/2\xCEr, W\xCE\\n\xCEr = %.0lf mm\xCE/3\xCEr, "
                       "I\xCE\\n\xCEr = %.0lf mm\xCE/4\xCEr, k\xCE\\h\xCEr = %.3lf",
                       name.c_str(), mx.a_n, mx.w_n, mx.i_n, s.kh_m);
    const int k = Stab_Index(m, s);
    const std::vector<int> lks = Lastfaelle(m, mx.lk_index);
    const int n = static_cast<int>(lks.size());
    // nd, md and vd need no dashes because both branches of the loop fill them; the remaining
    // columns are filled when there is a record.
    std::vector<double> fmd(n, LIST_DASHES), ftd(n, LIST_DASHES), fcd(n, LIST_DASHES),
        fvd(n, LIST_DASHES), nd(n), md(n), s0(n, LIST_DASHES), smo(n, LIST_DASHES),
        smu(n, LIST_DASHES), vd(n), tau(n, LIST_DASHES), us(n, LIST_DASHES), ut(n, LIST_DASHES);
    for (int i = 0; i < n; ++i) {
        const int lk = lks[static_cast<size_t>(i)];
        if (lk >= static_cast<int>(s.nw_holz.size())) {
            // Not checked: the member forces of the combination, no result.
            const int w = s.position >= 0 && s.position < LASTWERTE_STAEBE ? s.position : k;
            const STAB_LASTWERTE& lw = m.lasten[static_cast<size_t>(lk)].stab[w];
            nd[i] = lw.n_d;
            md[i] = lw.m_d;
            vd[i] = lw.v_d;
            continue;
        }
        // The forces the section check took: the moment about the fastener
        // group's centroid and the shear force with the group's local share.
        const NW_HOLZ_LK& r = s.nw_holz[static_cast<size_t>(lk)];
        nd[i] = r.schnittgroessen.N;
        md[i] = r.schnittgroessen.My;
        vd[i] = r.schnittgroessen.Vz;
        fmd[i] = r.f_m_d;
        ftd[i] = r.f_t_d;
        fcd[i] = r.f_c_d;
        fvd[i] = r.f_v_d;
        // A check that could not be carried out has no utilisation, and
        // without a net section no stresses either: those cells stay empty.
        if (!mx.meldung.empty() && !(mx.a_n > 0.0))
            continue;
        // Rows fill in three stages. Forces and strengths are always set when there is a record;
        // stresses need either a check without a message or a net area above zero; utilisations
        // need a check without a message. With a message and a_n = 0, the stresses and both
        // utilisations stay dashes.
        s0[i] = r.pruefergebnis.sigma_n;
        smo[i] = r.pruefergebnis.sigma_m_y_oben;
        smu[i] = r.pruefergebnis.sigma_m_y_unten;
        tau[i] = r.pruefergebnis.tau_v;
        if (!mx.meldung.empty())
            continue;
        us[i] = r.ausnutzung_sigma;
        ut[i] = r.ausnutzung_tau;
    }
    // No factor is set on the force and moment columns, so both sources of nd, md and vd must
    // already deliver kN and kNm, unlike the fastener forces, which are held in N and scaled on
    // output.
    BERICHT_SPALTEN c(15);
    Bericht_Spalte(c[0], "Last", "ZZ", 3, 0, nullptr);
    Bericht_Spalte(c[1], "f\xCE\\m,d\xCEr", "N/mm\xCE/2\xCEr", 6, 2, fmd.data());
    Bericht_Spalte(c[2], "f\xCE\\t,d\xCEr", "N/mm\xCE/2\xCEr", 6, 2, ftd.data());
    Bericht_Spalte(c[3], "f\xCE\\" "c,d\xCEr", "N/mm\xCE/2\xCEr", 6, 2, fcd.data());
    Bericht_Spalte(c[4], "f\xCE\\v,d\xCEr", "N/mm\xCE/2\xCEr", 6, 2, fvd.data());
    Bericht_Spalte(c[5], "N\xCE\\" "d\xCEr", "kN", 7, 3, nd.data());
    Bericht_Spalte(c[6], "M\xCE\\" "d\xCEr", "kNm", 7, 3, md.data());
    Bericht_Spalte(c[7], "\xCC\xCE\\" "0,d\xCEr", "N/mm\xCE/2\xCEr", 7, 2, s0.data());
    Bericht_Spalte(c[8], "\xCC\xCE\\mo,d\xCEr", "N/mm\xCE/2\xCEr", 7, 2, smo.data());
    c[8].mark_2 = 2;
    Bericht_Spalte(c[9], "\xCC\xCE\\mu,d\xCEr", "N/mm\xCE/2\xCEr", 7, 2, smu.data());
    c[9].mark_2 = 2;
    Bericht_Spalte(c[10], "V\xCE\\" "d\xCEr", "kN", 7, 3, vd.data());
    Bericht_Spalte(c[11], "\xD6\xCE\\" "d\xCEr", "N/mm\xCE/2\xCEr", 5, 2, tau.data());
    c[11].mark_2 = 2;
    Bericht_Spalte(c[12], "U\xCE\\\xCC\xCEr", "-", 5, 2, us.data());
    c[12].mark_1 = 1;
    Bericht_Spalte(c[13], "U\xCE\\\xD6\xCEr", "-", 5, 2, ut.data());
    c[13].mark_1 = 1;
    UlxTabelle(f, 14, n, c.c, nullptr, nullptr, 15, 0x40, nullptr, nullptr, 0, nullptr);
    // As with the bearing check, the message is the sign that the check could not be carried out;
    // max_ausnutzung is then not printed.
    if (!mx.meldung.empty()) {
        print_pruefzeile_offen(f, "des Stabes", "Tragf\x84higkeit " + name, mx.meldung.c_str());
        return 1;
    }
    // The stored maximum of the member is printed rather than the largest value of the rows, so
    // the line does not depend on how many combinations the table shows.
    print_pruefzeile(f, "des Stabes", mx.max_ausnutzung);
    return 1;
}

namespace {

unsigned Grafik_Flags(const KARN07_MODELL& m, bool platte)
{
    // A plot needs two switches, one for the result and one for its graphic output. The first case
    // assigns 0x11 where the later ones add, so it has to stay in front or it would wipe out their
    // bits. Deformation and stress plots together give 0x11 + 0x40 = 0x51 for a metal plate and
    // 0x11 + 0x100 = 0x111 for a panel.
    unsigned flags = 0x1;
    if (m.blech_verf && m.blech_verf_g)
        flags = 0x11;
    if (m.blech_norm && m.blech_norm_g)
        flags += 0x20;
    if (m.blech_span && m.blech_span_g)
        flags += platte ? 0x100 : 0x40;
    if (m.blech_ausn && m.blech_ausn_g)
        flags += platte ? 0x200 + 0x80 : 0x80;
    return flags;
}

unsigned Tabellen_Flags(const KARN07_MODELL& m, bool platte)
{
    // Same scheme as Grafik_Flags with the table switches, but starting from 0x2 and with 0x400
    // set in every case. Deformations alone give 0x2 + 0x10 + 0x400 = 0x412. Each bit is added at
    // most once, which is what lets += stand in for a bitwise or.
    unsigned flags = 0x2;
    if (m.blech_verf && m.blech_verf_t)
        flags += 0x10;
    if (m.blech_norm && m.blech_norm_t)
        flags += 0x20;
    if (m.blech_span && m.blech_span_t)
        flags += platte ? 0x100 : 0x40;
    if (m.blech_ausn && m.blech_ausn_t)
        flags += platte ? 0x200 + 0x80 : 0x80;
    return flags + 0x400;
}

int Blech_Ergebnisse(FILE* f, KARN07_MODELL& m, bool platte)
{
    // A failed analysis leaves nothing to draw or tabulate, so the function ends here with 0,
    // before the outline and the combinations are touched, and no utilisation is printed.
    if (m.fem_fehler) {
        List_Write_Title_Line(f, "Nachweis konnte nicht gef\x81hrt werden, Fehler-Nr.: %d", m.fem_fehler);
        // The number alone tells the engineer nothing: the reason follows.
        List_Write_Warning(f, Fem_Fehler_Text(m.fem_fehler), 1);
        // What happened: how the solver ended, or the exchange file and
        // the system's reason.
        if (!m.fem_fehler_grund.empty())
            List_Write_Warning(f, m.fem_fehler_grund.c_str(), 1);
        Bericht_Blech_Fehlgeschlagen(m.fem_fehler);
        return 0;
    }
    KARN07_BLECH& b = m.knoten.blech;
    // Outline and flags do not depend on the combination, so they are formed once ahead of the
    // loop.
    const QPolygonF umriss = polygon_blech(m.knoten, nullptr, 0.0, 0.0);
    const unsigned gf = Grafik_Flags(m, platte);
    const unsigned tf = Tabellen_Flags(m, platte);
    for (int c : Lastfaelle(m, b.nw_blech_max.lastfall)) {
        const std::string name = Bericht_Dos(m.lasten[static_cast<size_t>(c)].name);
        List_Write_Heading(f, 3, "%s", name.c_str());
        // A panel's design strengths depend on the combination's k_mod and
        // partial factor; a combination without results prints no line
        // rather than zeros.
        if (platte && c < static_cast<int>(b.fem_ergebnisse.size())) {
            const FEM_LASTFALL_ERGEBNIS& e = b.fem_ergebnisse[static_cast<size_t>(c)];
            List_Write_Paragraph(f, "mit f\xCE\\t0,d\xCEr = %.2lf N/mm\xFD, f\xCE\\t90,d\xCEr = %.2lf N/mm\xFD, "
                                    "f\xCE\\" "c0,d\xCEr = %.2lf N/mm\xFD, f\xCE\\" "c90,d\xCEr = %.2lf N/mm\xFD, "
                                    "f\xCE\\v,d\xCEr = %.2lf N/mm\xFD",
                                 e.f_t0_d, e.f_t90_d, e.f_c0_d, e.f_c90_d, e.f_v_d);
        }
        print_blech_fem_grafik(c, -c, b, umriss, gf, f);
        print_blech_fem_tabellen(c, -c, b, tf, f);
    }
    // One line closes all combinations, since nw_blech_max already holds the governing value of
    // the plate.
    print_pruefzeile(f, "des Knotenblechs", b.nw_blech_max.max_ausnutzung);
    return 1;
}

} // namespace

int print_nw_blech(FILE* f, KARN07_MODELL& m)
{
    // The false selects the metal plate: its own stress and utilisation bits, and no line of
    // design strengths per combination.
    return Blech_Ergebnisse(f, m, false);
}

int print_nw_blech_holzwerkstoff(FILE* f, KARN07_MODELL& m)
{
    // The true selects the panel, which adds the design strengths per combination and the panel's
    // bits for stresses and utilisations.
    return Blech_Ergebnisse(f, m, true);
}

namespace {

void Lochleibung_Stab(FILE* f, KARN07_MODELL& m, KARN07_STAB& s, const char* titel)
{
    // The literal is split after \x84 because a hex escape takes in every hex digit that follows;
    // the f of the next syllable would otherwise become part of the character code.
    List_Write_Heading(f, 2, "Lochleibungskr\x84" "fte %s", titel);
    const NW_LOCHLEIBUNG_MAX& r = s.nw_lochleibung_max;
    // The characteristic resistance is given twice, first for an inner fastener and then for one
    // at the edge. Both lines share e1, e2 and p2 and differ in alpha_b, k1 and the result. These
    // values hold for the member as a whole, so they stand ahead of the combinations.
    List_Write_Paragraph(f,
                         "p\xCE\\1\xCEr = %.0lf mm, e\xCE\\1\xCEr = %.0lf mm, e\xCE\\2\xCEr = %.0lf mm, "
                         "p\xCE\\2\xCEr = %.2lf mm, %s\xCE\\" "b\xCEr = %.2lf, k\xCE\\1\xCEr = %.2lf => "
                         "F\xCE\\" "b,Rk\xCEr = %.2lf kN",
                         s.a1, r.e1, r.e2, r.p2, "\xBA", r.alpha_b_innen, r.k1_innen,
                         r.fb_rk_innen * 0.001);
    List_Write_Paragraph(f,
                         "e\xCE\\1\xCEr = %.0lf mm, e\xCE\\2\xCEr = %.0lf mm, p\xCE\\2\xCEr = %.0lf mm, "
                         "%s\xCE\\" "b\xCEr = %.2lf, k\xCE\\1\xCEr = %.2lf => F\xCE\\" "b,Rk,Rand\xCEr = %.2lf kN",
                         r.e1, r.e2, r.p2, "\xBA", r.alpha_b_rand, r.k1_rand, r.fb_rk_rand * 0.001);
    for (int lk : Lastfaelle(m, r.lk_index))
        print_lochleibung(f, m, lk, s);
}

} // namespace

int print_ergebnisse(FILE* f, KARN07_MODELL& m)
{
    ULX_setBookmark(f, 1, "Ergebnisse");
    List_Write_Heading(f, 1, "Ergebnisse %s",
                       m.sni_alle ? "alle Lastfallkombinationen" : "nur ma\xE1gebende Lastfallkombination");
    // Has to happen before the first print_abstaende, or a second report in the same run would
    // come out without the sketch.
    Stand().skizze_geschrieben = 0;

    KARN07_STAB* s = m.knoten.stab;
    // Both values are read from the first member and apply to the whole chord. For a two-piece
    // chord seite 0 stands for both halves, 1 for the left and 2 for the right one. For a
    // one-piece chord links and rechts are both false, and the blocks headed Gurt take over.
    const int zwei = s[0].zweiteilig;
    const int seite = s[0].seite;
    const bool links = zwei && (seite == 0 || seite == 1);
    const bool rechts = zwei && (seite == 0 || seite == 2);

    if (m.nw_verbindungsmittel) {
        // The spacings come once per member and the forces once per combination. The sketch thus
        // lands under the first member printed.
        auto vm_block = [&](KARN07_STAB& stab, const char* titel) {
            List_Write_Heading(f, 2, "Verbindungsmittel %s", titel);
            print_abstaende(f, m, stab);
            for (int lk : Lastfaelle(m, stab.nw_vm_max.lk_index))
                print_vm_kraefte(f, m, lk, stab);
        };
        if (!zwei)
            vm_block(seite == 2 ? s[GURT_RECHTS] : s[GURT_LINKS], "Gurt");
        if (links)
            vm_block(s[GURT_LINKS], "Gurt links");
        if (rechts)
            vm_block(s[GURT_RECHTS], "Gurt rechts");
        if (s[STIEL].vorhanden)
            vm_block(s[STIEL], "Stiel");
        if (s[DIAGONALE_LINKS].vorhanden)
            vm_block(s[DIAGONALE_LINKS], "Diagonale links");
        if (s[DIAGONALE_RECHTS].vorhanden)
            vm_block(s[DIAGONALE_RECHTS], "Diagonale rechts");
    }

    if (m.nw_staebe) {
        List_Write_Heading(f, 2, "Ergebnisse St\x84" "be");
        // The selection is wider than for the fasteners: a two-piece chord prints both halves
        // whatever seite says, and a one-piece chord with seite 0 prints both as well, where the
        // fastener block shows just the left member.
        if (zwei || seite == 0 || seite == 1)
            print_nw_holz(f, m, s[GURT_LINKS]);
        if (zwei || seite == 0 || seite == 2)
            print_nw_holz(f, m, s[GURT_RECHTS]);
        // Relies on the web members having consecutive indices from STIEL to DIAGONALE_RECHTS; a
        // member index inserted between them would be printed here too.
        for (int k = STIEL; k <= DIAGONALE_RECHTS; ++k)
            if (s[k].vorhanden)
                print_nw_holz(f, m, s[k]);
    }

    if (m.nw_blech) {
        KARN07_BLECH& b = m.knoten.blech;
        const bool platte = mat_is_holzwerkstoff(b.material) != 0;
        // These factors serve the printed paragraphs alone, and no check is repeated with them.
        // The defaults remain when no case below applies, for instance when the parameters of the
        // design code are not loaded. The order matters: form 3 is tested first and so takes
        // precedence over the material.
        double gamma_sv = 1.3, gamma_a = 1.0;
        if ((b.form == 3 || b.material == 12) && ec3_params && ec5_params) {
            gamma_sv = ec3_params->ec3_1.gamma_m0;
            gamma_a = ec5_params->gamma_m_aussergewoehnlich;
        } else if (b.material == 16 && ec9_params && ec5_params) {
            gamma_sv = ec9_params->gamma_m1;
            gamma_a = ec5_params->gamma_m_aussergewoehnlich;
        } else if (platte && ec5_params) {
            gamma_sv = get_gamma_m(b.material, b.guete, 0);
            gamma_a = get_gamma_m(b.material, b.guete, 1);
        }
        List_Write_Heading(f, 2, "Ergebnisse Knotenblech");
        const NW_BLECH_MAX& r = b.nw_blech_max;
        // The strengths and factors of the plate check are those the check
        // used; a plate whose analysis failed was not checked, and its
        // failure lines below say why.
        const bool geprueft = m.fem_fehler == 0;
        if (geprueft && !platte) {
            List_Write_Paragraph(f, "mit \xCC\xCE\\v,R,k\xCEr = %.2lf N/mm\xFD, \xD6\xCE\\R,k\xCEr = %.2lf N/mm\xFD, "
                                    "\xC0\xCE\\S/V\xCEr = %.2lf, \xC0\xCE\\" "A\xCEr = %.2lf",
                                 r.f_y_k, r.tau_k, gamma_sv, gamma_a);
        } else if (geprueft) {
            List_Write_Paragraph(f, "mit f\xCE\\t0,k\xCEr = %.2lf N/mm\xFD, f\xCE\\t90,k\xCEr = %.2lf N/mm\xFD, "
                                    "f\xCE\\" "c0,k\xCEr = %.2lf N/mm\xFD, f\xCE\\" "c90,k\xCEr = %.2lf N/mm\xFD, "
                                    "f\xCE\\v,k\xCEr = %.2lf N/mm\xFD",
                                 r.f_t0_k, r.f_t90_k, r.f_c0_k, r.f_c90_k, r.f_v_k);
            List_Write_Paragraph(f, "mit E\xCE\\" "0,mean\xCEr = %.0lf N/mm\xFD, E\xCE\\" "90,mean\xCEr = %.0lf N/mm\xFD, "
                                    "G\xCE\\mean\xCEr = %.0lf N/mm\xFD, \xC7 = %.4lf, \xC0\xCE\\S/V\xCEr = %.2lf, "
                                    "\xC0\xCE\\" "A\xCEr = %.2lf",
                                 b.e_modul, b.e_modul_90, b.schubmodul, b.querdehnzahl, gamma_sv, gamma_a);
        }
        // Both notes apply only to a tension joint and are tested independently of each other.
        if (m.zuganschluss && m.zug_na1)
            List_Write_Paragraph(f, "Bemessung als Zugsto\xE1 gem\x84\xE1 NCI NA.8.1.6 (NA.1) (Abminderung der "
                                    "Zugtragf\x84higkeit um ein Drittel)");
        if (m.zuganschluss && m.zug_na4)
            List_Write_Paragraph(f, "Bemessung als Zugsto\xE1 gem\x84\xE1 NCI NA.8.1.6 (NA.4) (Abminderung der "
                                    "Zugtragf\x84higkeit um 60 %%%%)");
        if (platte)
            print_nw_blech_holzwerkstoff(f, m);
        else
            print_nw_blech(f, m);

        // Bearing at the holes is reported for plates that are not wood-based panels. It rests on
        // the members' own records, and the return value of the plate print is not used, so these
        // blocks follow even after a failed plate analysis. The choice of chord members matches
        // the fastener blocks above and should be changed together with them.
        if (!platte) {
            if (!zwei)
                Lochleibung_Stab(f, m, seite == 2 ? s[GURT_RECHTS] : s[GURT_LINKS], "Gurt");
            if (links)
                Lochleibung_Stab(f, m, s[GURT_LINKS], "Gurt links");
            if (rechts)
                Lochleibung_Stab(f, m, s[GURT_RECHTS], "Gurt rechts");
            if (s[STIEL].vorhanden)
                Lochleibung_Stab(f, m, s[STIEL], "Stiel");
            if (s[DIAGONALE_LINKS].vorhanden)
                Lochleibung_Stab(f, m, s[DIAGONALE_LINKS], "Diagonale links");
            if (s[DIAGONALE_RECHTS].vorhanden)
                Lochleibung_Stab(f, m, s[DIAGONALE_RECHTS], "Diagonale rechts");
        }
    }
    return 1;
}
