// The echo texts of the steel checks: the section with its values, the
// material with the interaction condition or the three-plate section, the
// check method with its limits, and the material and method of a steel
// plate check. They write to the echo list file and take the host's records
// through the check hook.

#include "steel/stahlnw.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "core/textfile.h"
#include "materials/holznw.h"
#include "materials/stahlguete.h"
#include "outputlist/iulxwrt.h"
#include "steel/profil.h"

namespace {

// The indent of the echo lines, passed as the first %s of their formats.
const char* const IN = "  ";
const char* const SIGMA = "\xCC";
const char* const TAU = "\xD6";
const char* const GAMMA = "\xC0";
// Used for two things: the factor in front of L in the buckling lines and the stress with index S
// in the plastic ones. A change of this byte changes both.
const char* const LENGTH = "\xBB";
// Stands for the rotation of the principal axes and also for the plastic shape factors.
const char* const ANGLE = "\xBA";
const char* const AXIS_1 = "\xC1";
const char* const AXIS_2 = "\xD3";
// Marks a flange's offset from the web, relative to half the flange width.
const char* const ECC = "\xBD";
// Degrees per radian, 180 / pi; the angle in dwqb_values is in radians.
constexpr double DEG = 57.29577951308232;

// Declared apart from the definition because GCC takes the format attribute here on a declaration
// only. With it the compiler checks the arguments against literal formats.
int Echo(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
// Returns what vfprintf returns, the number of characters or a negative value, and 0 without an
// echo file. The public functions pass on the result of one such call, not a total for their whole
// text.
int Echo(const char* format, ...)
{
    FILE* f = holz_text_beschreibung;
    if (!f)
        return 0;
    va_list args;
    va_start(args, format);
    const int r = std::vfprintf(f, format, args);
    va_end(args);
    return r;
}

// Gives null outside 0 to 14, while type 0 has a name made of question marks. The caller relies on
// the difference: null also prints question marks for the geometry, type 0 an empty geometry.
const char* Type_Name(int type)
{
    static const char* const names[15] = {"?????",
                                          "I-Querschnitt",
                                          "T-Querschnitt",
                                          "U-Querschnitt",
                                          "M-Querschnitt",
                                          "L-Querschnitt",
                                          "Z-Querschnitt",
                                          "Rohr",
                                          "doppeltsymm. Kasten",
                                          "Pi-Querschnitt",
                                          "einfachsymm. Kasten",
                                          "Flacheisen",
                                          "Rundstahl",
                                          "allg. I-Querschnitt",
                                          "gedrehter I-Querschnitt"};
    return type >= 0 && type <= 14 ? names[type] : nullptr;
}

// Conditions count from 1 and the table from 0, so condition 3 reads names[2]. Other numbers give
// an empty text, never null.
const char* Condition_Name(int condition)
{
    static const char* const names[5] = {"  Biegung um y-Achse - doppeltsymmetrische I-Profile",
                                         "  Biegung um y-Achse - einfachsymmetrisch",
                                         "  Biegung um y-Achse - doppeltsymmetrisch",
                                         "  Biegung um z-Achse - doppeltsymmetrisch",
                                         "  Biegung um y- und z-Achse - Kreisring"};
    return condition >= 1 && condition <= 5 ? names[condition - 1] : "";
}

// The three answers of the check hook for a steel section. They are plain pointers that nobody
// here frees, and both users give up when one of them is null.
struct Hooked {
    STAHL_QUERSCHNITT* section = nullptr;
    STAHL_NACHWEIS* check = nullptr;
    const char* name = nullptr;
};

Hooked Ask_Hook(int item_code)
{
    // Set to null beforehand, so that a slot the hook does not fill reads as no answer.
    void* slots[3] = {nullptr, nullptr, nullptr};
    Call_Check_Hook(item_code, &slots[0], &slots[1], &slots[2]);
    Hooked h;
    // The slots carry no type. The casts are right for an item with a steel section; the plate
    // functions below read other records from the same hook and therefore call it themselves.
    h.section = static_cast<STAHL_QUERSCHNITT*>(slots[0]);
    h.check = static_cast<STAHL_NACHWEIS*>(slots[1]);
    h.name = static_cast<const char*>(slots[2]);
    return h;
}

// Calculates the section and reports success. The results are not returned: they are read
// afterwards from the global dwqb_values, which belongs to the section calculated last. Call this
// before using those values for another section.
bool Section_Values_Of(const STAHL_QUERSCHNITT* s, const STAHL_NACHWEIS* c, const char* name, int spatial)
{
    const PROFILE_SECTION d = {s->section_type, s->profile_number};
    return Profile_Values(&d, name, c->dimensions, Section_Calc_Mode(s->section_type, spatial), nullptr, nullptr) == 0;
}

}   // namespace

// The item code is not used. The function calculates the section itself, so callers need not
// prepare dwqb_values, but they find it overwritten afterwards.
void Print_Section_Description(const STAHL_NORM* norm, int, const STAHL_QUERSCHNITT* s, const STAHL_NACHWEIS* c,
                               const char* name, int spatial)
{
    if (!holz_text_beschreibung || !s || !c)
        return;
    if (!Section_Values_Of(s, c, name, spatial)) {
        // A section whose numbers the analysis refused is named; other
        // failures leave the description out as before.
        if (model_status == DWQB_NOT_FINITE)
            Echo(" %sQuerschnittswerte nicht berechnet:  %s\n", IN, DWQB_NOT_FINITE_TEXT);
        return;
    }
    // The low 16 bits of the standard word name the standard; without a norm 0 is passed.
    Choose_Steel_Labels(norm ? norm->standard_word & 0xffff : 0);
    // What each entry means depends on the section type. The general section below has its values
    // in m, the typed sections have their dimensions in cm.
    const float* d = c->dimensions;
    Echo(" %s", IN);
    // A negative type has no shape, just values: the area in d[0] and two moduli in d[2] and d[3],
    // converted from m to cm. An area of 0.005 prints as 50.0. The moduli are printed without
    // their sign, and no further values follow.
    if (s->section_type < 0) {
        Echo("Allgemeiner Querschnitt:  A = %.1f cm\xCE/2\xCEr,  W\xCE\\o\xCEr = %.1f cm\xCE/3\xCEr,  W\xCE\\u\xCEr = %.1f "
             "cm\xCE/3\xCEr\n",
             d[0] * 1e4, std::fabs(d[2]) * 1e6, std::fabs(d[3]) * 1e6);
        return;
    }
    if (s->section_type == 99) {
        Echo("Benutzerdefinierter Querschnitt aus 7R-ZELO: %s\n", dwqb_model.section_name);
    } else if (s->profile_number > 0) {
        // The first four characters of the name are not part of the printed profile name; a
        // shorter or null name prints as empty. The buffer takes 36 characters and the terminating
        // zero.
        char trimmed[37] = {};
        Copy_String_Fit(name && std::strlen(name) >= 4 ? name + 4 : "", trimmed, sizeof trimmed,
                        TRIM_LEADING | TRIM_TRAILING);
        Echo("Profil %s", trimmed);
        // A leading '-' in the skipped part marks bending about z. In the spatial case both axes
        // act, so no axis is named.
        if (!spatial)
            Echo(", Biegung um die %s-Achse", name && name[0] == '-' ? "z" : "y");
        Echo("\n");
        // Type 0 ends here, without the line of section values.
        if (s->section_type == 0)
            return;
    } else {
        const int t = s->section_type;
        if (spatial) {
            // The spatial numbering differs for three types, which change places in a ring: 11 is
            // shown as 12, 12 as 13 and 13 as 11.
            Echo("Querschnitts-Typ S%d", t == 11 ? 12 : t == 12 ? 13 : t == 13 ? 11 : t);
        } else {
            // Maps the internal type to the printed number. Several types share one, for example 2
            // and 4 both print 2, and 3 and 13 both print 3; the name behind the number tells them
            // apart.
            static const int display[15] = {0, 1, 2, 3, 2, 5, 6, 8, 6, 4, 5, 9, 10, 3, 7};
            Echo("Querschnitts-Typ %d", t >= 0 && t <= 14 ? display[t] : t);
        }
        const char* type_name = Type_Name(t);
        Echo(":  %s\n %sQuerschnittsgeometrie:  ", type_name ? type_name : "?????", IN);
        if (!type_name) {
            Echo("?????\n");
        } else {
            // The order of the dimensions changes from case to case, so an index must not be
            // carried over from one case to another.
            switch (t) {
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
            case 14: Echo("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm\n", d[0], d[2], d[1], d[3]); break;
            // d[0] is the outer diameter and d[2] the wall thickness: 20 and 1 print the radii
            // 10.0 and 9.0.
            case 7: Echo("r\xCE\\a\xCEr = %.1f cm,  r\xCE\\i\xCEr = %.1f cm\n", d[0] / 2, d[0] / 2 - d[2]); break;
            case 8:
                // d[6] holds both webs of the box together, hence the half for a single web.
                Echo("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b\xCE\\\x81\xCEr = %.1f cm,  t = %.1f cm\n", d[7], d[6] / 2,
                     d[4], d[2], d[5]);
                break;
            case 9:
                // Height, web and upper flange use the same entries as the box of type 8; the
                // lower flange comes from d[0], d[3] and d[1].
                Echo("h = %.1f cm,  s = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  b\xCE\\o\x81\xCEr = %.1f cm,  t\xCE\\o\xCEr = %.1f cm\n"
                     " %s    b\xCE\\u\xCEr = %.1f cm,  b\xCE\\u\x81\xCEr = %.1f cm,  t\xCE\\u\xCEr = %.1f cm\n",
                     d[7], d[6] / 2, d[4], d[2], d[5], IN, d[0], d[3], d[1]);
                break;
            case 10:
                Echo("h = %.1f cm,  s = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  b\xCE\\o\x81\xCEr = %.1f cm,  t\xCE\\o\xCEr = %.1f cm\n"
                     " %s    t\xCE\\u\x81\xCEr = %.1f cm,  t\xCE\\u\xCEr = %.1f cm\n",
                     d[7], d[6] / 2, d[4], d[2], d[5], IN, d[3], d[1]);
                break;
            case 11: Echo("h = %.1f cm,  b = %.1f cm\n", d[0], d[1]); break;
            case 12: Echo("d = %.1f cm\n", d[0]); break;
            case 13:
                Echo("h = %.1f cm,  s = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  t\xCE\\o\xCEr = %.1f cm,  b\xCE\\u\xCEr = %.2f cm,  "
                     "t\xCE\\u\xCEr = %.1f cm\n",
                     d[0], d[3], d[4], d[1], d[5], d[2]);
                break;
            // Reached by type 0 alone, since the other named types have a case.
            default: Echo("\n"); break;
            }
        }
        if (t == 0)
            return;
    }
    // Still the values that Section_Values_Of calculated at the start; nothing in between may
    // calculate another section.
    const DWQB_SECTION_VALUES& v = dwqb_values;
    Echo(" %sQuerschnittswerte:  ", IN);
    if (!spatial) {
        Echo("A = %.1f cm\xCE/2\xCEr,  I\xCE\\m\xCEr = %.1f cm\xCE/4\xCEr\n", v.area, v.i_y);
        return;
    }
    Echo("A = %.1f cm\xCE/2\xCEr,  I\xCE\\m\xCEr = %.1f cm\xCE/4\xCEr,  I\xCE\\n\xCEr = %.1f cm\xCE/4\xCEr,  I\xCE\\mn\xCEr = %.1f "
         "cm\xCE/4\xCEr\n",
         v.area, v.i_y, v.i_z, v.i_yz);
    // The angle is in radians, so the limit is about 0.06 degrees. Below it the principal axes
    // practically coincide with m and n, and the line would repeat the moments just printed.
    if (std::fabs(v.alpha) > 0.001)
        Echo(" %sQuerschnittswerte (Hauptachsen):  I\xCE\\%s\xCEr = %.1f cm\xCE/4\xCEr,  I\xCE\\%s\xCEr = %.1f cm\xCE/4\xCEr,  %s = "
             "%.2f \xF8\n",
             IN, AXIS_1, v.i_1, AXIS_2, v.i_2, ANGLE, v.alpha * DEG);
    Echo(" %sQuerschnittswerte (Torsion):  I\xCE\\T\xCEr = %.2f cm\xCE/4\xCEr,  I\xCE\\w\xCEr = %.2f cm\xCE/6\xCEr\n", IN, v.i_t,
         v.i_w);
}

// Writes the material line, then the section, then either the interaction values or the plates of
// the section, depending on the selected check. An elastic check gets no third part.
void Print_Material_And_Interaction(const STAHL_NORM* norm, int item_code, int spatial)
{
    if (!holz_text_beschreibung)
        return;
    const Hooked h = Ask_Hook(item_code);
    if (!h.section || !h.check || !h.name)
        return;
    const STAHL_QUERSCHNITT* s = h.section;
    STAHL_NACHWEIS* c = h.check;
    // The selection word decides which check applies. Print_Check_Method asks for it in the same
    // way, which keeps both texts on the same check.
    const int word = Steel_Check_Selection(norm, s, h.name, c, spatial);
    const bool en = norm && (norm->standard_word & 0xffff) == STAHL_NORM_EN;
    // Bit 16 tells the grade lookup to use the EN grades; the index itself is confined to the low
    // 16 bits.
    const int grade = (s->grade_index & 0xffff) | (en ? 0x10000 : 0);
    // The yield strength depends on the thickness, so the section is calculated first. The factor
    // 10 makes mm of cm: 1.5 becomes 15. If the calculation fails, thickness 0 is printed and used
    // for the lookup.
    const double t = Section_Values_Of(s, c, h.name, spatial) ? 10 * dwqb_values.t_max : 0;
    Echo(" %sMaterial", IN);
    if (norm)
        Echo(" (%s)", en ? "DIN EN 1993" : "DIN 18800");
    Echo(":  Stahl %s,  t\xCE\\max\xCEr = %.0f mm,  f\xCE\\y,k\xCEr = %.0f MN/m\xCE/2\xCEr\n", Steel_Grade_Name(grade), t,
         Steel_Yield_Strength(grade, t));
    Print_Section_Description(norm, item_code, s, c, h.name, spatial);
    if (word & SEL_PLASTIC) {
        // A number outside 1 to 5 prints neither a condition nor its values, but the line is still
        // completed by the stress after the switch.
        const int k = s->interaction;
        if (k >= 1 && k <= 5)
            Echo(" %sInteraktionsbedingung %d:%s", IN, k, Condition_Name(k));
        Echo("\n %sInteraktionswerte:  ", IN);
        // The meaning of the entries changes with the condition. They are in m, so lengths are
        // multiplied by 1e2, areas by 1e4 and moduli by 1e6: a length of 0.19 prints as 19.0 cm.
        const float* w = c->interaction_values;
        switch (k) {
        case 1:
            Echo("A = %.1f cm\xCE/2\xCEr,  h\xCE\\S\xCEr = %.1f cm,  s = %.1f cm,  W\xCE\\pl\xCEr = %.1f cm\xCE/3\xCEr", w[0] * 1e4,
                 w[1] * 1e2, w[2] * 1e2, w[3] * 1e6);
            break;
        case 2:
            Echo("A\xCE\\1\xCEr = %.1f cm\xCE/2\xCEr,  A\xCE\\2\xCEr = %.1f cm\xCE/2\xCEr,  A\xCE\\3\xCEr = %.1f cm\xCE/2\xCEr,  "
                 "h\xCE\\S\xCEr = %.1f cm",
                 w[0] * 1e4, w[1] * 1e4, w[2] * 1e4, w[3] * 1e2);
            break;
        case 3:
            Echo("A = %.1f cm\xCE/2\xCEr,  A\xCE\\S\xCEr = %.1f cm\xCE/2\xCEr,  h\xCE\\S\xCEr = %.1f cm", w[0] * 1e4, w[1] * 1e4,
                 w[2] * 1e2);
            break;
        case 4:
            Echo("A\xCE\\G\xCEr = %.1f cm\xCE/2\xCEr,  A\xCE\\S\xCEr = %.1f cm\xCE/2\xCEr,  b = %.1f cm", w[0] * 1e4, w[1] * 1e4,
                 w[2] * 1e2);
            break;
        case 5: Echo("d\xCE\\M\xCEr = %.1f cm,  t = %.1f cm", w[0] * 1e2, w[1] * 1e2); break;
        default: break;
        }
        // Stored in kN/m2 and printed in MN/m2: 240000 becomes 240.0. This ends the line that the
        // cases above left open.
        Echo(",  %s\xCE\\S\xCEr = %.1f MN/m\xCE/2\xCEr\n", LENGTH, c->f_y_interaction * 0.001);
    } else if (word & SEL_TSV) {
        // The low four bits of the method word name the kind of section; the bits above them hold
        // the option that Print_Check_Method reads.
        const int plate = c->method_word & 0xf;
        const float* p = c->three_plate;
        if (plate == 2 || plate == 3) {
            Echo(" %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f \xF8:\n", IN,
                 plate, ANGLE, dwqb_values.alpha * DEG);
            // A plate without width or thickness does not exist and gets no line. The positions
            // are printed relative to the reference point, which the heading places at the middle
            // of the web. The dimensions are already in cm.
            if (p[TP_B_O] > 0 && p[TP_T_O] > 0)
                Echo(" %s b\xCE\\o\xCEr = %.2f cm,  t\xCE\\o\xCEr = %.2f cm,  y\xCE\\o\xCEr = %.2f cm,  z\xCE\\o\xCEr = %.2f cm\n", IN,
                     p[TP_B_O], p[TP_T_O], p[TP_Y_O] - p[TP_Y0], p[TP_Z_O] - p[TP_Z0]);
            if (p[TP_H_S] > 0 && p[TP_T_S] > 0)
                Echo(" %s h\xCE\\s\xCEr = %.2f cm,  t\xCE\\s\xCEr = %.2f cm\n", IN, p[TP_H_S], p[TP_T_S]);
            if (p[TP_B_U] > 0 && p[TP_T_U] > 0)
                Echo(" %s b\xCE\\u\xCEr = %.2f cm,  t\xCE\\u\xCEr = %.2f cm,  y\xCE\\u\xCEr = %.2f cm,  z\xCE\\u\xCEr = %.2f cm\n", IN,
                     p[TP_B_U], p[TP_T_U], p[TP_Y_U] - p[TP_Y0], p[TP_Z_U] - p[TP_Z0]);
        } else if (plate == 14) {
            // TP_H_S is the outer diameter here. The bar counts as solid when the bore is less
            // than 1e-5 of it, which absorbs the rounding of the floats. For d = 5, a wall of 2.5
            // gives a solid bar, a wall of 0.5 a ring with 4.00 inside.
            if (p[TP_H_S] - 2 * p[TP_T_S] < 1e-5 * p[TP_H_S])
                Echo(" %sRundstahl-Querschnitt:  d = %.2f cm\n", IN, p[TP_H_S]);
            else
                Echo(" %sKreisring-Querschnitt:  d\xCE\\a\xCEr = %.2f cm,  d\xCE\\i\xCEr = %.2f cm\n", IN, p[TP_H_S],
                     p[TP_H_S] - 2 * p[TP_T_S]);
        } else if (plate == 15) {
            Echo(" %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", IN, p[TP_H_S], p[TP_T_S]);
        } else if (plate == 1) {
            Echo(" %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", IN, p[TP_H_S], p[TP_T_S]);
        }
        // Spatial bending needs a shape factor for each principal axis, plane bending the first
        // one alone.
        if (spatial)
            Echo(" %sPlastische Formbeiwerte:  %s\xCE\\pl,%s\xCEr = %.3f,  %s\xCE\\pl,%s\xCEr = %.3f\n", IN, ANGLE, AXIS_1,
                 p[TP_ALPHA_PL_Y], ANGLE, AXIS_2, p[TP_ALPHA_PL_Z]);
        else
            Echo(" %sPlastischer Formbeiwert:  %s\xCE\\pl\xCEr = %.3f\n", IN, ANGLE, p[TP_ALPHA_PL_Y]);
    }
}

// For a plate the hook's first slot is the plate's record and its second a pointer to the
// thickness in cm; the third is ignored. Returns 0 when nothing is written, else the result of the
// last output.
int Print_Steel_Plate_Material(const STAHL_NORM* norm, int item_code)
{
    if (!holz_text_beschreibung)
        return 0;
    void* slots[3] = {nullptr, nullptr, nullptr};
    Call_Check_Hook(item_code, &slots[0], &slots[1], &slots[2]);
    const auto* plate = static_cast<const BLECH_BESCHREIBUNG*>(slots[0]);
    const auto* t = static_cast<const double*>(slots[1]);
    if (!plate || !t)
        return 0;
    const bool en = norm && (norm->standard_word & 0xffff) == STAHL_NORM_EN;
    const int grade = plate->grade_index | (en ? 0x10000 : 0);
    Echo(" %sMaterial", IN);
    if (norm)
        Echo(" (%s)", en ? "DIN EN 1993" : "DIN 18800");
    // The thickness is converted to mm twice, for the text and for the strength lookup, so that
    // both refer to the same plate.
    return Echo(":  Stahl %s,  d = %.1f mm,  f\xCE\\y,k\xCEr = %.0f MN/m\xCE/2\xCEr\n", Steel_Grade_Name(grade), 10 * *t,
                Steel_Yield_Strength(grade, 10 * *t));
}

namespace {

// The first line of the elastic checks and its kinds.
int Elastic_Method_Line(bool en, double gamma_m, int word)
{
    // Both formats take the same three arguments in the same order; a change to one must be made
    // to the other.
    int r = Echo(en ? " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s\xCE\\M\xCEr = %.2f"
                    : " %sElastischer Nachweis (El. 747):  %s\xCE\\M\xCEr = %.2f",
                 IN, GAMMA, gamma_m);
    if (word & 0x31c) {
        Echo(",  Ausnutzung aus ");
        // Empty before the first item and a comma afterwards, so any combination is joined
        // correctly: SIGMA and SIGMA with index v give one comma, a single item none.
        const char* sep = "";
        if (word & SEL_SIGMA) {
            Echo("%s%s", sep, SIGMA);
            sep = ", ";
        }
        if (word & SEL_TAU) {
            Echo("%s%s", sep, TAU);
            sep = ", ";
        }
        if (word & SEL_SIGMA_V)
            r = Echo("%s%s\xCE\\v\xCEr", sep, SIGMA);
    }
    return r;
}

}   // namespace

// The standard comes from the check data instead of a norm record. The plate keeps separate flags
// for EN and DIN, and those matching the standard choose the stresses named in the line.
int Print_Steel_Plate_Method(int item_code, const CHECK_DATA* data)
{
    if (!holz_text_beschreibung)
        return 0;
    void* slots[3] = {nullptr, nullptr, nullptr};
    Call_Check_Hook(item_code, &slots[0], &slots[1], &slots[2]);
    const auto* plate = static_cast<const BLECH_BESCHREIBUNG*>(slots[0]);
    if (!plate)
        return 0;
    const int standard = Standard_Word_Of_Check_Data(data);
    const bool en = (standard & 0xffff) == STAHL_NORM_EN;
    // The first value of the check data is the partial factor. It becomes 0 when the data, the
    // array or its entries are missing, and is then printed as 0.00.
    const double gamma_m = data && data->values && data->n_values > 0 ? data->values[0] : 0;
    Elastic_Method_Line(en, gamma_m, en ? plate->en_flags : plate->din_flags);
    return Echo("\n");
}

// Writes up to two independent parts, the check of the section and the buckling lengths. The
// standard word can switch off either of them.
int Print_Check_Method(int item_code, const CHECK_DATA* data, int spatial)
{
    if (!holz_text_beschreibung)
        return 0;
    const Hooked h = Ask_Hook(item_code);
    if (!h.section || !h.check || !h.name)
        return 0;
    const STAHL_QUERSCHNITT* s = h.section;
    STAHL_NACHWEIS* c = h.check;
    const int standard = Standard_Word_Of_Check_Data(data);
    // The selection expects a norm record, so one is built from the word in the check data.
    const STAHL_NORM norm = {standard, 0};
    const bool en = (standard & 0xffff) == STAHL_NORM_EN;
    const double gamma_m = data && data->values && data->n_values > 0 ? data->values[0] : 0;
    const int word = Steel_Check_Selection(&norm, s, h.name, c, spatial);
    const STEEL_LABELS& labels = *Choose_Steel_Labels(standard & 0xffff);
    // Takes the result of the last line written and stays 0 when both parts are switched off.
    int r = 0;
    if (!(standard & STAHL_NORM_NO_SECTION)) {
        // Three kinds exclude one another: interaction, plate method, elastic. A set SEL_PLASTIC
        // wins over SEL_TSV, the same order as in the material text.
        if (word & SEL_PLASTIC) {
            Echo(en ? " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d"
                    : " %sPlastischer Nachweis (El. 757):  Interaktion %d",
                 IN, s->interaction);
            // A missing partial factor prints 0 as the design stress instead of dividing by zero.
            // With 240000 kN/m2 and 1.1 the result is 218.2 MN/m2.
            r = Echo(",  %s\xCE\\M\xCEr = %.2f,  %s\xCE\\S,d\xCEr = %.1f MN/m\xCE/2\xCEr\n", GAMMA, gamma_m, LENGTH,
                     gamma_m != 0 ? c->f_y_interaction / gamma_m * 0.001 : 0);
        } else if (word & SEL_TSV) {
            const int grade = (s->grade_index & 0xffff) | (en ? 0x10000 : 0);
            // The thickness is found in the same way as for the material line, so the strength
            // reduced here is the one printed there.
            const double t = Section_Values_Of(s, c, h.name, spatial) ? 10 * dwqb_values.t_max : 0;
            const double f = gamma_m != 0 ? Steel_Yield_Strength(grade, t) / gamma_m : 0;
            // Shear yield by von Mises, f / sqrt(3): 218.18 gives 125.97.
            const double tau = f / std::sqrt(3.0);
            // The 20 bits above the section kind. 0 and 1 have a text of their own; other options
            // leave the heading without an addition.
            const int option = (c->method_word >> 4) & 0xfffff;
            Echo(" %sPlastischer Querschnittsnachweis: Teilschnittgr\x94\xE1" "enverfahren%s", IN,
                 option == 0 ? " ohne Umlagerung" : option == 1 ? " mit Umlagerung" : "");
            Echo(":\n %s %s\xCE\\M\xCEr = %.2f,  f\xCE\\y,d\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\R,d\xCEr = %.2f MN/m\xCE/2\xCEr\n", IN,
                 GAMMA, gamma_m, f, TAU, tau);
            const float* p = c->three_plate;
            if (word & SEL_NO_MOMENT_LIMIT) {
                Echo(en ? " %s Keine Begrenzung der Grenzbiegemomente.\n"
                        : " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n",
                     IN);
            } else {
                // A shape factor above 1.25 is brought back to that limit by enlarging the moment:
                // 1.5 gives 1.2. At or below 1.25 the factor is 1 and changes nothing.
                const double k_y = p[TP_ALPHA_PL_Y] > 1.25 ? p[TP_ALPHA_PL_Y] / 1.25 : 1;
                const double k_z = p[TP_ALPHA_PL_Z] > 1.25 ? p[TP_ALPHA_PL_Z] / 1.25 : 1;
                Echo(" %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", IN);
                Echo("  %s\xCE\\M%s\xCEr = %.3f,  %s\xCE\\M%s\xCEr = %.3f\n", GAMMA, AXIS_1, k_y, GAMMA, AXIS_2, k_z);
            }
            // Resistances in kN and m.
            const double fk = f * 1000, tk = tau * 1000;
            const int plate = c->method_word & 0xf;
            const double h_s = p[TP_H_S] * 0.01, t_s = p[TP_T_S] * 0.01;
            if (plate == 1 || plate == 14) {
                // Outer and inner radius. The differences of their squares and cubes serve the
                // ring and the solid bar alike, since a solid bar has the inner radius 0.
                const double ro = h_s / 2, ri = ro - t_s;
                const double a2 = ro * ro - ri * ri, a3 = ro * ro * ro - ri * ri * ri;
                // In order: shear 2 tk a2, torsion 2/3 pi tk a3, axial force pi fk a2 and bending
                // 4/3 fk a3. For fk = 235000 and radii of 0.05 and 0.045, a2 is 0.000475 and the
                // axial force 350.7 kN.
                r = Echo(" %s V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl\xCEr = %.2f "
                         "kNm\n",
                         IN, 2 * tk * a2, 2.0943951023931953 * tk * a3, M_PI * fk * a2, 4.0 / 3.0 * fk * a3);
            } else if (plate == 2 || plate == 3) {
                Echo(" %s plastische Grenzschnittgr\x94\xE1" "en der Querschnittsteile in KN,m:\n", IN);
                // One plate of the section: b is its long side, t its thickness and dy its
                // sideways offset from the reference point. key is the index printed behind the
                // symbols.
                struct Part {
                    const char* key;
                    double b, t, dy;
                    bool flange;
                };
                const Part parts[3] = {{"o", p[TP_B_O] * 0.01, p[TP_T_O] * 0.01, (p[TP_Y_O] - p[TP_Y0]) * 0.01, true},
                                       {"s", h_s, t_s, 0, false},
                                       {"u", p[TP_B_U] * 0.01, p[TP_T_U] * 0.01, (p[TP_Y_U] - p[TP_Y0]) * 0.01, true}};
                // Torsion is shared in proportion to b t^3; the common factor 1/3 cancels. Two
                // flanges of 20 by 1 and a web of 18 by 0.6 give 20, 20 and 3.888, hence shares of
                // 0.46, 0.46 and 0.09. The sum must be complete before the first plate is printed.
                double sum = 0;
                for (const Part& q : parts)
                    if (q.b > 0 && q.t > 0)
                        sum += q.b * q.t * q.t * q.t;
                for (const Part& q : parts) {
                    if (!(q.b > 0 && q.t > 0))
                        continue;
                    // Each plate is treated as a rectangle by itself. The torsion term has the
                    // same form as the one for the flat bar further down.
                    const double v_pl = tk * q.b * q.t, m_xp = tk * q.t * q.t * (2 * q.b - q.t) / 4;
                    // The moment acts in the plane of the plate, b * b * t / 4 times the stress.
                    // With fk = 218182, b = 0.2 and t = 0.01 the axial force is 436.4 kN and the
                    // moment 21.82 kNm.
                    const double n_pl = fk * q.b * q.t, m_pl = n_pl * q.b / 4;
                    const double share = sum > 0 ? q.b * q.t * q.t * q.t / sum : 0;
                    // A flange also gets its offset relative to half its width: b = 0.2 and dy =
                    // 0.05 give 0.50, and 1 would put the web under the flange's edge. The web is
                    // the reference itself and has no such value.
                    if (q.flange)
                        r = Echo(" %s  V\xCE\\pl,%s\xCEr = %.1f,  M\xCE\\pl,xp,%s\xCEr = %.2f,  N\xCE\\pl,%s\xCEr = %.1f,  "
                                 "M\xCE\\pl,%s\xCEr = %.2f,  I\xCE\\T,%s\xCEr/I\xCE\\T\xCEr = %.2f,  %s\xCE\\%s\xCEr = %.2f\n",
                                 IN, q.key, v_pl, q.key, m_xp, q.key, n_pl, q.key, m_pl, q.key, share, ECC, q.key,
                                 2 * q.dy / q.b);
                    else
                        r = Echo(" %s  V\xCE\\pl,s\xCEr = %.1f,  M\xCE\\pl,xp,s\xCEr = %.2f,  N\xCE\\pl,s\xCEr = %.1f,  "
                                 "M\xCE\\pl,s\xCEr = %.2f,  I\xCE\\T,s\xCEr/I\xCE\\T\xCEr = %.2f\n",
                                 IN, v_pl, m_xp, n_pl, m_pl, share);
                }
            } else if (plate == 15) {
                // The flat bar is one rectangle. Its axial force times a quarter of the height or
                // of the thickness gives the moment about either axis.
                const double n_pl = fk * h_s * t_s;
                const double d = t_s * t_s * (2 * h_s - t_s);
                r = Echo(" %s V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  M\xCE\\y,pl\xCEr = %.2f "
                         "kNm,  M\xCE\\z,pl\xCEr = %.2f kNm\n",
                         IN, tk * h_s * t_s, tk * d / 4, n_pl, n_pl * h_s / 4, n_pl * t_s / 4);
            }
        } else {
            Elastic_Method_Line(en, gamma_m, word);
            if (word & 0xe0) {
                // The leading newline ends the elastic line; without one of these bits the newline
                // below does that.
                Echo("\n %s\x99rtlich begrenzte Plastizierung nach ", IN);
                const char* sep = "";
                if (word & SEL_EL_747) {
                    Echo("%sEl. 747", sep);
                    sep = ", ";
                }
                if (word & SEL_EL_749) {
                    Echo("%sEl. 749", sep);
                    sep = ", ";
                }
                if (word & SEL_EL_750)
                    Echo("%sEl. 750", sep);
            }
            r = Echo("\n");
        }
        // Written after all three kinds of check. Without SEL_B_T the word for "no" is put in
        // front, so the text states that the limits are not checked.
        r = Echo(" %s%sGrenzwerte grenz (%s)\n", IN, word & SEL_B_T ? "" : "keine ", labels.text[0]);
    }
    if (!(standard & STAHL_NORM_NO_BUCKLING)) {
        // Direction 0 is the first principal axis, or buckling in the plane, and direction 1 the
        // second, or out of the plane. A direction that is not selected gets no line.
        for (int direction = 0; direction < 2; ++direction) {
            const int bit = direction == 0 ? SEL_BUCKLING_1 : SEL_BUCKLING_2;
            if (!(word & bit))
                continue;
            const double beta = direction == 0 ? c->beta_1 : c->beta_2;
            // From m to cm. With a factor of 0.7 and a length of 5 m the line reads 0.70 * 500 cm
            // = 350 cm.
            const double length = 100 * (direction == 0 ? c->length_1 : c->length_2);
            // The principal axes are named in the spatial case only; plane checks speak of the
            // plane instead.
            if (spatial)
                Echo(" %sKnicken um die %s-Achse", IN, direction == 0 ? AXIS_1 : AXIS_2);
            else
                Echo(direction == 0 ? " %sKnicken in der Ebene" : " %sKnicken aus der Ebene heraus", IN);
            r = Echo(":  L\xCE\\cr\xCEr = %s * L = %.2f * %.0f cm = %.0f cm\n", LENGTH, beta, length, beta * length);
        }
    }
    return r;
}
