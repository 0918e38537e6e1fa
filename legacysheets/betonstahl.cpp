/*
 * Supplies material values for concrete and reinforcing steel: records filled from fixed DIN 1045
 * and EC2 tables, strengths and moduli worked out by formula, partial safety factors, and the
 * reading and writing of grade records. Stresses and moduli are in kN/m2, so many formulas first
 * divide f_ck by 1000 to get N/mm2. The table initialisers and the record reader share
 * Compute_Modulus for E_cm. The factor functions share one static copy of the current parameter
 * set, which Load_EC2_Factors refreshes. Each record reader must take its fields in the order in
 * which its writer puts them out.
 */
#include "betonstahl.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "annex/nad.h"
#include "annex/nadparam.h"
#include "core/numhelp.h"
#include "core/ttool.h"
#include "legacysheets/datenfile.h"

namespace {

// The row order is part of the interface: callers pass row indices, the free default takes row 1
// (B25), and Old_Concrete_Grade_EC2 converts the same rows to EC2 records.
const DIN_CONCRETE_GRADE DIN_CONCRETE[DIN_CONCRETE_GRADES] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

const DIN_REBAR_GRADE DIN_REBAR[DIN_REBAR_GRADES] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 210000000},
    {"BSt 420 S", 420000, 0.005, 1.3, 210000000},
    {"BSt 500 S", 500000, 0.005, 1.4, 210000000},
};

struct EC2_Row {
    const char* normal;
    const char* lightweight;
    double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

// Rows must stay in ascending f_ck, because Concrete_Stress_Strain_Params searches them upwards
// and interpolates between neighbours. Compressive strains are negative.
const EC2_Row EC2_GRADES[EC2_CONCRETE_GRADES] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 1.9},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.8},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.7},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.6},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.55},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

// All zero until Load_EC2_Factors has found a parameter set; a zero gamma_c is what
// EC2_Design_Strength takes as "not loaded".
EC2_FACTORS factors = {};

// f_cm = f_ck + 8 N/mm2, in N/mm2.
double F_Cm(double f_ck)
{
    return f_ck * 0.001 + 8.0;
}

double Alpha_I(double f_ck)
{
    // 0.00227... is 1/440, so the line reaches 0.8 + 88/440 = 1.0 exactly at f_ck = 80000, where
    // the constant branch takes over without a jump. For f_ck = 30000 it gives 0.8 + 38/440 =
    // 0.886.
    return f_ck < 79999.99999999997 ? 0.8 + F_Cm(f_ck) * 0.002272727272727273 : 1.0;
}

// E_cm of a record from its strength, kind and density; lightweight
// concrete also gets its strain at peak stress.
void Compute_Modulus(CONCRETE_GRADE* r)
{
    const double root = std::cbrt(F_Cm(r->f_ck));
    r->e_cm = 9500000.0 * root * Alpha_I(r->f_ck);
    // The density factor is (density/2200) squared, since 2.066e-7 is 1/2200²; a density of 1100
    // leaves a quarter of the modulus. The strain constant is 1.2/9500000, and the check on root
    // keeps the division from meeting a zero root at f_ck = -8000.
    if (r->lightweight) {
        // eps_lc1 = 1.2 f_lcm / E_lcm with f_lcm = f_ck + 8 N/mm2 in the
        // record's unit (kN/m2): f_ck + 8000.
        const double eps =
            std::fabs(root) <= 1.0526315789473685e-12 ? 0.0 : -1.263157894736842e-7 * (r->f_ck + 8000.0) / root;
        r->eps_c1 = r->eps_c1u = eps;
        r->e_cm = r->e_cm * r->density * r->density * 2.0661157024793388e-7;
    }
}

void Free_Default_Message(const char* what, const char* grade)
{
    // \x81 and \x94 are the DOS code page bytes for the two umlauts. Each escape ends only because
    // the next letter is no hex digit; a letter from a to f there would be drawn into it.
    std::printf("Freie %s f\x81r %s nicht m\x94glich!\nIntialiesierung mit %s.", what, "DIN 1045 (7.88)", grade);
    // The text ends without a newline, so a line-buffered stdout would hold it back without the
    // flush.
    std::fflush(stdout);
}

}  // namespace

// Returns 0 for a null record or a negative index, otherwise the used row plus 5. Too large an
// index falls back to the last row: index 7 fills in B55 and returns 9.
int Init_Concrete_Grade_DIN1045(DIN_CONCRETE_GRADE* record, int index)
{
    if (!record || index < 0)
        return 0;
    if (index > DIN_CONCRETE_GRADES - 1)
        index = DIN_CONCRETE_GRADES - 1;
    *record = DIN_CONCRETE[index];
    return index + 5;
}

// Prints the notice and returns 1 even for a null record. The grade named in the message and the
// row copied must be changed together.
int Init_Free_Concrete_Default(DIN_CONCRETE_GRADE* record)
{
    Free_Default_Message("Betondef.", "B25");
    if (record)
        *record = DIN_CONCRETE[1];
    return 1;
}

// Clamps a large index to the last row like the concrete variant, but returns nothing, so a caller
// cannot tell when a null record or negative index left the data untouched.
void Init_Rebar_Grade_DIN1045(DIN_REBAR_GRADE* record, int index)
{
    if (!record || index < 0)
        return;
    if (index > DIN_REBAR_GRADES - 1)
        index = DIN_REBAR_GRADES - 1;
    *record = DIN_REBAR[index];
}

int Init_Free_Rebar_Default(DIN_REBAR_GRADE* record)
{
    Free_Default_Message("Stahldef.", "BSt 500 S");
    if (record)
        *record = DIN_REBAR[2];
    return 1;
}

int Concrete_Grade_Hook()
{
    return 1;
}

int Rebar_Grade_Hook()
{
    return 1;
}

double Negated_Product_Ratio(double a, double b, double c)
{
    // A divisor smaller than 0.00001 in size yields 0 instead of a huge quotient; 2, 3 and 4 give
    // -1.5.
    return std::fabs(c) < 0.00001 ? 0.0 : -a * b / c;
}

// An index outside the table leaves the record unchanged; unlike the DIN initialisers, nothing is
// clamped.
void Init_Concrete_Grade_EC2(CONCRETE_GRADE* r, int index, int lightweight, double density)
{
    if (!r || index < 0 || index >= EC2_CONCRETE_GRADES)
        return;
    const EC2_Row& row = EC2_GRADES[index];
    r->lightweight = lightweight;
    r->density = lightweight ? density : NORMAL_CONCRETE_DENSITY;
    Copy_String_Bounded(r->name, lightweight ? row.lightweight : row.normal, GRADE_NAME_SIZE);
    r->alpha = lightweight ? 0.80 : 0.85;
    r->f_ck = row.f_ck;
    // For lightweight concrete these two strains come from Compute_Modulus, which needs f_ck, the
    // kind and the density, and so has to run after they are set.
    if (!lightweight) {
        r->eps_c1 = row.eps_c1;
        r->eps_c1u = row.eps_c1u;
    }
    r->e_automatic = 1;
    r->eps_c2 = row.eps_c2;
    r->eps_c2u = row.eps_c2u;
    r->n = row.n;
    Compute_Modulus(r);
}

// Copies field by field, so a field added to the record has to be added here too, or the
// destination keeps its old value.
void Copy_Concrete_Grade(CONCRETE_GRADE* destination, const CONCRETE_GRADE* source)
{
    if (!destination || !source)
        return;
    Copy_String_Bounded(destination->name, source->name, GRADE_NAME_SIZE);
    destination->f_ck = source->f_ck;
    destination->alpha = source->alpha;
    destination->eps_c1 = source->eps_c1;
    destination->eps_c1u = source->eps_c1u;
    destination->eps_c2 = source->eps_c2;
    destination->eps_c2u = source->eps_c2u;
    destination->n = source->n;
    destination->lightweight = source->lightweight;
    destination->density = source->density;
    destination->e_automatic = source->e_automatic;
    destination->e_cm = source->e_cm;
}

// Interpolates linearly between the table rows and holds the end rows' values outside them. For
// f_ck = 42500, halfway between 40000 and 45000, eps_c1 is -0.002525 and eps_c1u stays -0.0035.
// Either output pointer may be null.
void Concrete_Stress_Strain_Params(double f_ck, double* eps_c1, double* eps_c1u)
{
    double e1 = EC2_GRADES[0].eps_c1, e1u = EC2_GRADES[0].eps_c1u;
    if (f_ck > EC2_GRADES[EC2_CONCRETE_GRADES - 1].f_ck) {
        e1 = EC2_GRADES[EC2_CONCRETE_GRADES - 1].eps_c1;
        e1u = EC2_GRADES[EC2_CONCRETE_GRADES - 1].eps_c1u;
    } else if (f_ck > EC2_GRADES[0].f_ck) {
        for (int k = 1; k < EC2_CONCRETE_GRADES; ++k) {
            const EC2_Row& lo = EC2_GRADES[k - 1];
            const EC2_Row& hi = EC2_GRADES[k];
            if (f_ck <= hi.f_ck) {
                const double u = (f_ck - lo.f_ck) / (hi.f_ck - lo.f_ck);
                e1 = lo.eps_c1 + u * (hi.eps_c1 - lo.eps_c1);
                e1u = lo.eps_c1u + u * (hi.eps_c1u - lo.eps_c1u);
                break;
            }
        }
    }
    if (eps_c1)
        *eps_c1 = e1;
    if (eps_c1u)
        *eps_c1u = e1u;
}

void Old_Concrete_Grade_EC2(CONCRETE_GRADE* r, int index)
{
    if (!r || index < 0 || index >= DIN_CONCRETE_GRADES)
        return;
    const DIN_CONCRETE_GRADE& old = DIN_CONCRETE[index];
    // The precision of 27 and the 22 fixed characters limit the text to 49 characters, and
    // snprintf cuts it further if the field is shorter.
    std::snprintf(r->name, GRADE_NAME_SIZE, "%.27s (nicht mehr genormt!)", old.name);
    // 0.78125 is 1/1.28; a beta_wn of 25000 becomes f_ck = 19531.25, which lies between table
    // rows, hence the interpolated strains below.
    r->f_ck = 0.78125 * old.beta_wn;
    r->alpha = 0.85;
    Concrete_Stress_Strain_Params(r->f_ck, &r->eps_c1, &r->eps_c1u);
    r->eps_c2 = -0.002;
    r->eps_c2u = -0.0035;
    r->n = 2.0;
    r->lightweight = 0;
    r->density = NORMAL_CONCRETE_DENSITY;
    r->e_automatic = 1;
    // E_cm is taken over from the old grade's table row, not computed from the converted f_ck.
    r->e_cm = old.e;
}

double Lightweight_Eta1(double density)
{
    // The slope is 0.6/2200, so a density of 2200 gives 1.0 and 1100 gives 0.7.
    return 0.4 + density * 0.00027272727272727274;
}

namespace {

double Tensile_Strength(double f_ck, double density, double scale)
{
    // The formula changes at 55000, and rounding f_ck first keeps a value a hair below it on the
    // logarithmic side. The choice matters: at 55000 the logarithm gives 4.2 N/mm2, the power 4.3.
    const double f = Round_To_Decimals(f_ck, 0) < 55000 ? 0.3 * std::pow(std::cbrt(f_ck / 1000.0), 2)
                                                        : 2.12 * std::log(1.0 + (f_ck / 1000.0 + 8.0) * 0.1);
    // Rounding to 0.1 N/mm2 comes before scaling, so the 5 % value is exactly 0.7 times the
    // rounded mean. With f_ck = 30000 and density 2200, 2.896 becomes 2.9, giving 2900 and 2030
    // kN/m2.
    return Round_To_Decimals(f, 1) * (Lightweight_Eta1(density) * scale);
}

}  // namespace

double Concrete_Fctm(double f_ck, double density)
{
    return Tensile_Strength(f_ck, density, 1000.0);
}

double Concrete_Fctk005(double f_ck, double density)
{
    return Tensile_Strength(f_ck, density, 700.0);
}

double Strength_Gain_Factor(double age_days, int cement_class)
{
    const double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.20 : 0.21;
    if (age_days <= 1.0)
        return 1.0;
    // The exponent is zero at 28 days, so the factor is 1 there, smaller before and larger after.
    // At 7 days the root is 2, and class 2 gives exp(-0.25) = 0.78.
    return std::exp(s * (1.0 - std::sqrt(28.0 / age_days)));
}

double Concrete_Ec0m(double f_ck)
{
    return 9500000.0 * std::cbrt(F_Cm(f_ck));
}

double Concrete_Ecm(double f_ck)
{
    // Same product as Compute_Modulus for normal-weight concrete, so the two must change together.
    // For f_ck = 30000 it gives about 28.3 million kN/m2.
    return Alpha_I(f_ck) * Concrete_Ec0m(f_ck);
}

double Concrete_Gamma_C(double f_ck, int situation)
{
    const double base = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    // The increase starts above f_ck = 50000, where the bracket drops below 1; at 100000 it is
    // 1/0.9, raising 1.5 to 1.667.
    return base * std::fmax(1.0, 1.0 / (1.1 - f_ck * 0.000002));
}

double Steel_Gamma_S(int situation)
{
    return situation == 1 ? 1.0 : 1.15;
}

// Indices 0 and 1 differ only in the name; f_tk comes to 525000 for both. Other indices leave the
// record as it was.
void Init_Rebar_Grade_EC2(REBAR_GRADE* r, int index)
{
    if (!r || index < 0 || index > 1)
        return;
    Copy_String_Bounded(r->name, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)", GRADE_NAME_SIZE);
    r->f_yk = 500000;
    r->f_tk = 1.05 * r->f_yk;
    r->eps_su = 0.025;
    r->e_s = 200000000;
}

void Init_Rebar_Grade_EC2_Short(REBAR_GRADE* r, int index)
{
    if (!r || index < 0 || index > 1)
        return;
    // The full initialiser also writes the long name, so the short one has to be copied after it.
    Init_Rebar_Grade_EC2(r, index);
    Copy_String_Bounded(r->name, index == 0 ? "B500A" : "B500B", GRADE_NAME_SIZE);
}

void Old_Rebar_Grade_EC2(REBAR_GRADE* r, int index)
{
    if (!r || index < 0 || index >= DIN_REBAR_GRADES)
        return;
    // Both arrays are indexed in parallel with DIN_REBAR, which supplies the name, so a row
    // inserted there needs its strengths here.
    static const double f_yk[DIN_REBAR_GRADES] = {220000, 420000, 500000};
    static const double f_tk[DIN_REBAR_GRADES] = {340000, 420000, 500000};
    std::snprintf(r->name, GRADE_NAME_SIZE, "%.27s (nicht mehr genormt!)", DIN_REBAR[index].name);
    r->f_yk = f_yk[index];
    r->f_tk = f_tk[index];
    r->eps_su = 0.005;
    r->e_s = 210000000;
}

// Without a parameter set the previous factors stay in place, or the initial zeros if none was
// ever loaded.
void Load_EC2_Factors()
{
    const EC2_PARAMETER* set = Get_EC2_Parameters();
    if (!set)
        return;
    // The set's order: persistent, fatigue, earthquake, accidental.
    static const int FROM_SET[5] = {0, 3, 2, 1, 3};
    factors.set_id = set->annex_version;
    // Situations 1 and 4 both take the accidental column and 3 takes fatigue, so situation 1 reads
    // the set's entry 3.
    for (int k = 0; k < 5; ++k) {
        factors.gamma_c[k] = set->gamma_c[FROM_SET[k]];
        factors.gamma_s[k] = set->gamma_s[FROM_SET[k]];
    }
    // From slot 5 on, gamma_s no longer follows the situations but holds single values, including
    // one for concrete. EC2_Design_Strength relies on alpha_cc being in slot 7.
    factors.gamma_s[5] = set->gamma_c_sls;
    factors.gamma_s[6] = set->gamma_s_sls;
    factors.gamma_s[7] = set->alpha_cc;
    factors.gamma_s[8] = set->alpha_lct;
}

// Reads the stored factors without refreshing them, as EC2_Steel_Factor does too. Before a first
// load by one of the functions below, the result is 0.0, the same as for an index out of range.
double EC2_Gamma_C(int index)
{
    return index >= 0 && index < 5 ? factors.gamma_c[index] : 0.0;
}

double EC2_Steel_Factor(int index)
{
    return index >= 0 && index < 9 ? factors.gamma_s[index] : 0.0;
}

// The pointer leads to the shared static record, so a later load changes the values a caller sees
// through it.
const EC2_FACTORS* EC2_Factors()
{
    Load_EC2_Factors();
    return &factors;
}

int EC2_Factor_Set_Id()
{
    Load_EC2_Factors();
    return factors.set_id;
}

double EC2_Design_Strength(double x, int situation)
{
    Load_EC2_Factors();
    if (situation < 0 || situation > 4 || factors.gamma_c[situation] == 0.0)
        return 0.0;
    // With alpha_cc = 0.85 and gamma_c = 1.5, an x of 30000 gives 17000.
    return x * factors.gamma_s[7] / factors.gamma_c[situation];
}

// ---------------------------------------------------------------------------

namespace {

// Reads the record's name; a name that begins with a digit is the
// structure-version line of the record, which is then read first.
int Read_Record_Head(char* name, double structure_version)
{
    // The position is kept so that a line found to be a version can be read again as one. It
    // follows that a grade name must not begin with a digit.
    const long at = Read_Position();
    if (Read_Field(name, 't', Current_Version(), 0.0, GRADE_NAME_SIZE))
        return 1;
    // The cast is needed because isdigit is undefined for negative values, which 8-bit letters can
    // have as plain char.
    if (!std::isdigit(static_cast<unsigned char>(name[0]))) {
        Push_Version(0.0);
        return 0;
    }
    Set_Read_Position(at);
    if (Read_Structure_Version(structure_version))
        return 1;
    return Read_Field(name, 't', Current_Version(), 0.0, GRADE_NAME_SIZE);
}

}  // namespace

// Returns 0 on success and 1 on failure, when fields read up to that point are already stored in
// the record. eps_c1 and eps_c1u are not part of the file record and keep the values they had.
int Read_Concrete_Grade(CONCRETE_GRADE* r)
{
    if (!r || !Read_Stream())
        return 1;
    if (Read_Record_Head(r->name, CONCRETE_STRUCTURE_VERSION))
        return 1;
    const double v = Current_Version();
    // The chain stops at the first failure, and its order is the file's order, which
    // Write_Concrete_Grade must match.
    int failed = Read_Field(&r->f_ck, 'd', v, 0, 0) || Read_Field(&r->alpha, 'd', v, 0, 0) ||
                 Read_Field(&r->eps_c2, 'd', v, 0, 0) || Read_Field(&r->eps_c2u, 'd', v, 0, 0) ||
                 Read_Field(&r->n, 'd', v, 0, 0) || Read_Field(&r->lightweight, 'i', v, 0, 0) ||
                 Read_Field(&r->density, 'd', v, 0, 0);
    if (failed)
        return 1;
    if (!r->lightweight)
        r->density = NORMAL_CONCRETE_DENSITY;
    // The skipped number is the reserved 0.0 that the writer puts after the density.
    if (Skip_Field('d', v) || Read_Field(&r->e_automatic, 'i', 1.2, 1.0, 0))
        return 1;
    // E_cm as the grade would compute it, for records written before it was stored.
    CONCRETE_GRADE computed = *r;
    // Works on a copy because for lightweight concrete Compute_Modulus also overwrites the two
    // peak strains, which must not change in the caller's record.
    Compute_Modulus(&computed);
    if (Read_Field(&r->e_cm, 'd', 1.1, computed.e_cm, 0))
        return 1;
    End_Structure();
    return 0;
}

int Write_Concrete_Grade(const CONCRETE_GRADE* r)
{
    if (!r)
        return 1;
    // Keeps the place that the reader skips; leaving it out would shift the fields after it.
    const double reserved = 0.0;
    return Write_Structure_Version(CONCRETE_STRUCTURE_VERSION) || Write_Field(r->name, 't') ||
                   Write_Field(&r->f_ck, 'd') || Write_Field(&r->alpha, 'd') || Write_Field(&r->eps_c2, 'd') ||
                   Write_Field(&r->eps_c2u, 'd') || Write_Field(&r->n, 'd') || Write_Field(&r->lightweight, 'i') ||
                   Write_Field(&r->density, 'd') || Write_Field(&reserved, 'd') ||
                   Write_Field(&r->e_automatic, 'i') || Write_Field(&r->e_cm, 'd') || Write_End_Of_Record()
               ? 1
               : 0;
}

int Read_Rebar_Grade(REBAR_GRADE* r)
{
    if (!r || !Read_Stream())
        return 1;
    if (Read_Record_Head(r->name, REBAR_STRUCTURE_VERSION))
        return 1;
    const double v = Current_Version();
    // Same order as in Write_Rebar_Grade, with the reserved number skipped last. End_Structure is
    // reached only when every field was read.
    if (Read_Field(&r->f_yk, 'd', v, 0, 0) || Read_Field(&r->f_tk, 'd', v, 0, 0) ||
        Read_Field(&r->eps_su, 'd', v, 0, 0) || Read_Field(&r->e_s, 'd', v, 0, 0) || Skip_Field('d', v))
        return 1;
    End_Structure();
    return 0;
}

int Write_Rebar_Grade(const REBAR_GRADE* r)
{
    if (!r)
        return 1;
    const double reserved = 0.0;
    // The first failing write ends the chain and gives 1, so what was written before it remains as
    // an incomplete record.
    return Write_Structure_Version(REBAR_STRUCTURE_VERSION) || Write_Field(r->name, 't') ||
                   Write_Field(&r->f_yk, 'd') || Write_Field(&r->f_tk, 'd') || Write_Field(&r->eps_su, 'd') ||
                   Write_Field(&r->e_s, 'd') || Write_Field(&reserved, 'd') || Write_End_Of_Record()
               ? 1
               : 0;
}
