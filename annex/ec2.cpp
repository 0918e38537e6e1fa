/*
 * Keeps one parameter set of Eurocode 2 concrete design: fills it with defaults or German values,
 * writes and reads it as text, checks, compares and copies it. The text has no field names, so
 * writer and reader agree only through the order of the values and a version number after the
 * seventh line. Reading starts from defaults, takes the groups the version held, fills in later
 * ones according to the annex and ends with the check. The German values that callers fetch come
 * from a record cached in this translation unit, which is loaded on first use and again after it
 * has been forgotten.
 */
#include "annex/nad.h"
#include "annex/nadinternal.h"
#include "annex/standards.h"

#include "core/zahllesen.h"
#include "platform/numformat.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

// Overwrites the whole set with the defaults of its type, so earlier contents are lost. The same
// pointer comes back, null included, which lets calls be chained.
EC2_PARAMETER* Init_EC2_Parameters(EC2_PARAMETER* set)
{
    if (set)
        *set = EC2_PARAMETER{};
    return set;
}

// Changes the version number alone; no coefficient is adapted to it. Reading and checking treat 0
// as the recommended values and any other number as the German annex, so the number decides which
// values they later force or complete.
EC2_PARAMETER* Set_EC2_Annex_Version(EC2_PARAMETER* set, int version)
{
    if (set)
        set->annex_version = version;
    return set;
}

namespace {

// One line of the body: every value a blank and the number, ints "%d",
// reals "%lf".
struct Line_Writer {
    FILE* file;
    // Once a write fails this stays false and the short-circuit in the methods below suppresses
    // further output, so no value can follow a gap.
    bool ok = true;
    void i(int v) { ok = ok && std::fprintf(file, " %d", v) >= 0; }
    // "%lf" prints six decimals: 1/3.6 goes out as 0.277778. The loss is far below the 0.0001 that
    // Compare_EC2_Parameters tolerates, so a set still compares equal after a round trip.
    void d(double v) { ok = ok && std::fprintf(file, " %lf", v) >= 0; }
    void d2(double v) { ok = ok && std::fprintf(file, "  %lf", v) >= 0; }
    void end() { ok = ok && std::fputc('\n', file) != EOF; }
};

// Counterpart of Line_Writer. After the first failure ok stays false and later calls neither
// consume input nor touch their targets, so a long run of reads needs just one test at its end.
// Line breaks count as ordinary white space; only the order of the values matters.
struct Reader {
    FILE* file;
    bool ok = true;
    void i(int* v) { ok = ok && std::fscanf(file, "%d", v) == 1; }
    void d(double* v) { ok = ok && Scan_Finite(file, "%lf", v) == 1; }
    // A value taken as a word and dropped.
    void skip_word()
    {
        // The width 511 in the format is a literal and needs 512 bytes with the terminator. It has
        // to be changed together with EC2_WORD_CHARS, or the buffer and the format no longer fit
        // each other.
        char word[EC2_WORD_CHARS + 1];
        ok = ok && std::fscanf(file, "%511s", word) == 1;
    }
};

void Lines_1_To_7(EC2_PARAMETER* p, Reader& r, std::string& word_114)
{
    // The order is that of the file, not of the record, and must match the first loop of
    // Write_EC2_Section. A swapped pair would still read without an error, but into the wrong
    // fields.
    int* ints[9] = {&p->form_k2, &p->form_k4, &p->form_as_min_beam, &p->form_v_min, &p->form_nu,
                    &p->form_v_l_min, &p->form_nu_l, &p->form_nu_1, &p->form_rho_w_min};
    for (int* v : ints)
        r.i(v);
    for (double* v : {&p->dc_dev, &p->dc_dur_st, &p->dc_dur_add, &p->gamma_f_fat, &p->alpha_ct})
        r.d(v);
    for (double* v : {&p->as_min_beam, &p->rho_w_min, &p->cot_theta_f_tension, &p->cot_theta_f_compression,
                      &p->k1_redist, &p->k2_redist, &p->k3_redist, &p->k4_redist})
        r.d(v);
    for (double* v : {&p->k5_redist, &p->k6_redist, &p->nu_torsion, &p->c_rd_c, &p->v_min, &p->k1_shear,
                      &p->nu_shear, &p->c_lrd_c, &p->v_l_min, &p->k_l1})
        r.d(v);
    for (double* v : {&p->nu_l_shear, &p->cot_theta_min, &p->cot_theta_max})
        r.d(v);
    // The fourth value of line 4 is read as a word: format 12 wrote a text
    // there, so the word is converted only once the version is known.
    if (r.ok) {
        // Room for 512 characters and the terminator, provided EC2_WORD_CHARS is at least 511.
        // With a limit of 511, a word of 511 characters passes, while one of 512 or more fills the
        // buffer to length 512 and makes the read fail.
        char word[EC2_WORD_CHARS + 2];
        // One more character than allowed tells a word that is too long.
        if (std::fscanf(r.file, "%512s", word) != 1 || std::strlen(word) > static_cast<size_t>(EC2_WORD_CHARS))
            r.ok = false;
        else
            word_114 = word;
    }
    for (double* v : {&p->nu_1, &p->alpha_cw, &p->k_flange, &p->k1_fatigue, &p->k3_crack, &p->k4_crack})
        r.d(v);
    // The values lie in pairs, c then mu for one joint kind, before the next kind follows. Two
    // separate loops would mix up the columns.
    for (int k = 0; k < EC2_JOINT_KINDS; ++k) {
        r.d(&p->joint_c[k]);
        r.d(&p->joint_mu[k]);
    }
    for (double& v : p->c_min_dur)
        r.d(&v);
    for (double& v : p->dc_dur_gamma)
        r.d(&v);
}

// Converts the whole word to a real, locale-free; false for a non-number
// and for one that is not finite.
bool Word_To_Real(const std::string& word, double* value)
{
    // An empty word is refused here, so the parser is handed at least one character.
    if (word.empty())
        return false;
    return Parse_Finite_Token(word.data(), word.data() + word.size(), *value);
}

// Fills in, for sections without the German annex, what formats before 17 did not hold: the second
// table of partial factors and the factors r. Only the fourth concrete factor differs from the
// German table, 1.2 against 1.3 in German_Completion_C.
void Recommended_Completion(EC2_PARAMETER* p)
{
    const double gc[4] = {1.5, 1.5, 1.5, 1.2};
    const double gs[4] = {1.15, 1.15, 1.15, 1.0};
    // The literal 4 matches the two tables above, whereas reading and writing loop to
    // EC2_SITUATIONS. If that constant changes, the tables and this loop have to follow.
    for (int k = 0; k < 4; ++k) {
        p->gamma_c_2[k] = gc[k];
        p->gamma_s_2[k] = gs[k];
    }
    p->r_sup_pre = p->r_sup_post = p->r_inf_pre = 1.0;
}

// The German values are split into three parts by the format that first stored them: this part
// came with format 15, part B with 16 and part C with 17. Read_EC2_Section calls just the parts a
// section lacks, so that values read from the file are not overwritten.
void German_Completion_A(EC2_PARAMETER* p)
{
    p->brg_alpha_cc = 0.85;
    p->brg_alpha_ct = 1.0;
    p->brg_c_rd_c = 0.15;
    p->brg_v_min = 0.0525;
    p->brg_k1_shear = 0.12;
    p->brg_cot_theta_min = 1.0;
    p->brg_cot_theta_max = 1.75;
    p->brg_alpha_cw = 1.0;
    p->brg_nu_1 = 0.75;
    p->brg_k1_fatigue = 1.0;
    p->brg_as_min_column = 0.15;
    p->brg_as_min_column_lower = 0.003;
    p->form_brg_as_min_column = 2;
    p->form_brg_v_min = 2;
    p->form_brg_nu_1 = 1;
}

void German_Completion_B(EC2_PARAMETER* p)
{
    p->brg_k1_stress = 0.6;
    p->brg_k2 = 0.45;
    p->brg_k3 = 0.8;
    p->brg_k4 = 1.0;
    p->brg_k5 = 0.65;
}

void German_Completion_C(EC2_PARAMETER* p)
{
    const double gc[4] = {1.5, 1.5, 1.5, 1.3};
    const double gs[4] = {1.15, 1.15, 1.15, 1.0};
    for (int k = 0; k < 4; ++k) {
        p->gamma_c_2[k] = gc[k];
        p->gamma_s_2[k] = gs[k];
    }
    p->r_sup_pre = 1.05;
    p->r_sup_post = 1.10;
    p->r_inf_pre = 0.95;
    p->r_inf_post = 0.90;
}

// Lists the switches that share the permitted range 1 to 2, so one loop can check them. Index 0 to
// 15 gives a switch; from 16 on the result is nullptr, which ends the loop in
// Check_EC2_Parameters. A new switch needs both a place in the list and a higher bound.
int* Form_Switches(EC2_PARAMETER* p, int index)
{
    int* switches[16] = {&p->form_as_min_beam, &p->form_as_min_column, &p->form_as_vmin_wall, &p->form_k2,
                         &p->form_k4, &p->form_v_min, &p->form_nu, &p->form_v_l_min, &p->form_nu_l,
                         &p->form_nu_1, &p->form_nu_1l, &p->form_rho_w_min, &p->form_lambda_lim,
                         &p->form_brg_as_min_column, &p->form_brg_v_min, &p->form_brg_nu_1};
    return index < 16 ? switches[index] : nullptr;
}

} // namespace

// Always writes the newest layout, whatever format the set was read from; p->format_version is not
// consulted. A change of order or a new value needs a new format number and a matching branch in
// Read_EC2_Section, because older files keep their layout.
void Write_EC2_Section(FILE* file, const EC2_PARAMETER* p)
{
    if (!file || !p)
        return;
    // fprintf takes the decimal character from the locale in force, so this has to stand before
    // the first number is written.
    NUMERIC_C_SCOPE c_numbers;
    Line_Writer w{file};
    for (int v : {p->form_k2, p->form_k4, p->form_as_min_beam, p->form_v_min, p->form_nu, p->form_v_l_min,
                  p->form_nu_l, p->form_nu_1, p->form_rho_w_min})
        w.i(v);
    for (double v : {p->dc_dev, p->dc_dur_st, p->dc_dur_add, p->gamma_f_fat, p->alpha_ct})
        w.d(v);
    w.end();                                                                      // 1
    for (double v : {p->as_min_beam, p->rho_w_min, p->cot_theta_f_tension, p->cot_theta_f_compression,
                     p->k1_redist, p->k2_redist, p->k3_redist, p->k4_redist})
        w.d(v);
    w.end();                                                                      // 2
    for (double v : {p->k5_redist, p->k6_redist, p->nu_torsion, p->c_rd_c, p->v_min, p->k1_shear,
                     p->nu_shear, p->c_lrd_c, p->v_l_min, p->k_l1})
        w.d(v);
    w.end();                                                                      // 3
    // The fourth value, reserve_2, is the one the reader first takes as a word, because format 12
    // had text in its place.
    for (double v : {p->nu_l_shear, p->cot_theta_min, p->cot_theta_max, p->reserve_2, p->nu_1, p->alpha_cw,
                     p->k_flange, p->k1_fatigue, p->k3_crack, p->k4_crack})
        w.d(v);
    w.end();                                                                      // 4
    for (int k = 0; k < EC2_JOINT_KINDS; ++k) {
        w.d(p->joint_c[k]);
        w.d(p->joint_mu[k]);
    }
    w.end();                                                                      // 5
    for (double v : p->c_min_dur)
        w.d(v);
    w.end();                                                                      // 6
    for (double v : p->dc_dur_gamma)
        w.d(v);
    w.end();                                                                      // 7
    // The version comes after seven lines, not at the start. Its position must not move, since the
    // reader finds it by counting the values before it.
    w.i(EC2_FORMAT_VERSION);
    w.end();                                                                      // 8
    w.i(p->form_nu_1l); w.d(p->nu_1l); w.d(p->reserve_1);
    w.end();                                                                      // 9
    w.i(p->form_as_min_column); w.d(p->as_min_column); w.i(p->form_as_vmin_wall); w.d(p->as_vmin_wall);
    w.end();                                                                      // 10
    w.i(p->conductivity_mode); w.d(p->conductivity_factor); w.i(p->steel_class_fire);
    w.end();                                                                      // 11
    for (double v : p->k_system)
        w.d(v);
    w.end();                                                                      // 12
    w.d(p->alpha_cc); w.d(p->alpha_cc_pl); w.d(p->alpha_ct_pl);
    w.end();                                                                      // 13
    w.d(p->k_p);
    w.end();                                                                      // 14
    for (double v : {p->beta_1, p->nu_l_torsion, p->k1_bar_spacing, p->beta_2, p->gamma_c_sls, p->gamma_s_sls,
                     p->as_min_column_lower, p->as_min_beam_lower})
        w.d(v);
    w.end();                                                                      // 15
    for (int k = 0; k < EC2_SITUATIONS; ++k) {
        w.d(p->gamma_c[k]);
        w.d(p->gamma_s[k]);
    }
    w.end();                                                                      // 16
    w.i(p->selector); w.i(p->annex_version);
    w.end();                                                                      // 17
    for (double v : p->joint_nu)
        w.d(v);
    w.end();                                                                      // 18
    w.d(p->alpha_lcc); w.d(p->alpha_lct);
    w.end();                                                                      // 19
    w.i(p->high_strength_class); w.d(p->k_high_strength);
    w.end();                                                                      // 20
    w.d(p->gamma_ce);
    w.end();                                                                      // 21
    w.d(p->k_m);
    w.end();                                                                      // 22
    w.i(p->form_lambda_lim); w.d(p->lambda_lim);
    w.end();                                                                      // 23
    w.d(p->extra_coefficient);
    w.end();                                                                      // 24
    for (double v : {p->brg_alpha_cc, p->brg_alpha_ct, p->brg_c_rd_c, p->brg_v_min, p->brg_k1_shear,
                     p->brg_cot_theta_min, p->brg_cot_theta_max, p->brg_alpha_cw, p->brg_nu_1,
                     p->brg_k1_fatigue, p->brg_as_min_column, p->brg_as_min_column_lower})
        w.d(v);
    w.end();                                                                      // 25
    w.i(p->form_brg_as_min_column); w.i(p->form_brg_v_min); w.i(p->form_brg_nu_1);
    w.end();                                                                      // 26
    w.d(p->brg_k1_stress); w.d2(p->brg_k2); w.d2(p->brg_k3); w.d2(p->brg_k4); w.d(p->brg_k5);
    w.end();                                                                      // 27
    for (int k = 0; k < EC2_SITUATIONS; ++k) {
        w.d(p->gamma_c_2[k]);
        w.d(p->gamma_s_2[k]);
    }
    w.end();                                                                      // 28
    // Before and after alternate with sup and inf here: r_sup_pre, r_inf_pre, r_sup_post,
    // r_inf_post. Other places in this code list the same four in another order, so copying a list
    // from there would exchange two values.
    w.d(p->r_sup_pre); w.d(p->r_inf_pre); w.d(p->r_sup_post); w.d(p->r_inf_post);
    w.end();                                                                      // 29
    w.d(p->theta_0_denominator); w.d(p->gamma_m_fi);
    w.end();                                                                      // 30
}

// Returns -1 if a value is missing or unreadable, otherwise the number of switches out of range,
// so 0 means a clean read. Null arguments also give 0, and then nothing is read. After -1 the set
// is partly filled: values before the failure are from the file, the rest are defaults.
int Read_EC2_Section(FILE* file, EC2_PARAMETER* p)
{
    if (!file || !p)
        return 0;
    Init_EC2_Parameters(p);
    // Set to the real version only at the very end, so it is still 0 after a failed read.
    // Compare_EC2_Parameters reports no difference for such a set.
    p->format_version = 0;
    NUMERIC_C_SCOPE c_numbers;
    Reader r{file};
    std::string word_114;
    Lines_1_To_7(p, r, word_114);
    int v = 0;
    r.i(&v);                                                                      // 8
    if (!r.ok)
        return -1;
    if (v != 12) {
        if (!Word_To_Real(word_114, &p->reserve_2))
            return -1;
    }
    // Format 12 wrote texts in three places; they are dropped.
    if (v >= 1) {
        // From here on each group is tied to the format that introduced it. The tests must stay in
        // file order: a format 9 section, for example, is read up to gamma_ce and the groups after
        // that keep their defaults or are completed below.
        r.i(&p->form_nu_1l); r.d(&p->nu_1l);
        if (v == 12) r.skip_word(); else r.d(&p->reserve_1);                      // 9
    }
    if (v >= 2) { r.i(&p->form_as_min_column); r.d(&p->as_min_column); r.i(&p->form_as_vmin_wall); r.d(&p->as_vmin_wall); }
    if (v >= 3) { r.i(&p->conductivity_mode); r.d(&p->conductivity_factor); r.i(&p->steel_class_fire); }
    // Format 19 held gamma_M,fi right after line 11.
    if (v == 19) r.d(&p->gamma_m_fi);
    // In format 19 the extra value before this group has to be consumed although the check later
    // sets gamma_m_fi to 1.0 anyway. Left in the stream, it would become the first k_system value
    // and shift whatever follows by one place.
    if (v >= 4) for (double& k : p->k_system) r.d(&k);                            // 12
    if (v >= 5) { r.d(&p->alpha_cc); r.d(&p->alpha_cc_pl); r.d(&p->alpha_ct_pl); }
    if (v >= 6) r.d(&p->k_p);
    if (v >= 7) {
        r.d(&p->beta_1); r.d(&p->nu_l_torsion); r.d(&p->k1_bar_spacing); r.d(&p->beta_2);
        // Format 12 had two words here instead of two numbers. Both have to be consumed so that
        // as_min_column_lower is read from its own place; the two factors are set to 1.0 further
        // down.
        if (v == 12) { r.skip_word(); r.skip_word(); }
        else { r.d(&p->gamma_c_sls); r.d(&p->gamma_s_sls); }
        r.d(&p->as_min_column_lower); r.d(&p->as_min_beam_lower);                 // 15
        for (int k = 0; k < EC2_SITUATIONS; ++k) { r.d(&p->gamma_c[k]); r.d(&p->gamma_s[k]); }
        // The annex version first appears in format 7. Older sections keep the default, and the
        // choice between German and recommended completion can be made only after this line.
        r.i(&p->selector); r.i(&p->annex_version);                                // 17
        for (double& k : p->joint_nu) r.d(&k);
        r.d(&p->alpha_lcc); r.d(&p->alpha_lct);                                   // 19
    }
    if (v >= 8) { r.i(&p->high_strength_class); r.d(&p->k_high_strength); }
    if (v >= 9) r.d(&p->gamma_ce);
    if (v >= 10) r.d(&p->k_m);
    if (v >= 11) { r.i(&p->form_lambda_lim); r.d(&p->lambda_lim); }
    if (v >= 12) r.d(&p->extra_coefficient);
    if (v >= 15) {
        for (double* x : {&p->brg_alpha_cc, &p->brg_alpha_ct, &p->brg_c_rd_c, &p->brg_v_min, &p->brg_k1_shear,
                          &p->brg_cot_theta_min, &p->brg_cot_theta_max, &p->brg_alpha_cw, &p->brg_nu_1,
                          &p->brg_k1_fatigue, &p->brg_as_min_column, &p->brg_as_min_column_lower})
            r.d(x);
        r.i(&p->form_brg_as_min_column); r.i(&p->form_brg_v_min); r.i(&p->form_brg_nu_1);
    }
    if (v >= 16) for (double* x : {&p->brg_k1_stress, &p->brg_k2, &p->brg_k3, &p->brg_k4, &p->brg_k5}) r.d(x);
    if (v >= 17) {
        for (int k = 0; k < EC2_SITUATIONS; ++k) { r.d(&p->gamma_c_2[k]); r.d(&p->gamma_s_2[k]); }
        r.d(&p->r_sup_pre); r.d(&p->r_inf_pre); r.d(&p->r_sup_post); r.d(&p->r_inf_post);
    }
    if (v >= 18) r.d(&p->theta_0_denominator);
    if (v >= 20) r.d(&p->gamma_m_fi);
    if (!r.ok)
        return -1;

    // Older formats did not hold the later values; they are completed with
    // the values of the annex the section belongs to.
    const bool german = p->annex_version != 0;
    if (v <= 6) {
        // Up to format 6 v_min was stored without the factor 1.5 of
        // 0.035 k^1.5 fck^0.5 = 0.0525/gamma_c k^1.5 fck^0.5, and the
        // torsion reductions equalled those of shear.
        p->v_min *= 1.5;
        p->nu_torsion = p->nu_shear;
        p->nu_l_torsion = p->nu_l_shear;
        p->gamma_c_sls = p->gamma_s_sls = 1.0;
        Recommended_Completion(p);
    } else if (v <= 14) {
        // Also replaces numbers that were read: formats 7 to 11 and 13 did hold these two factors,
        // but they are not used. Only from format 14 on do the values in the file count.
        if (v <= 13)
            p->gamma_c_sls = p->gamma_s_sls = 1.0;
        if (!german)
            Recommended_Completion(p);
        else {
            German_Completion_A(p);
            German_Completion_B(p);
            German_Completion_C(p);
        }
    } else if (v == 15) {
        if (!german)
            Recommended_Completion(p);
        else {
            German_Completion_B(p);
            German_Completion_C(p);
        }
    } else if (v == 16) {
        if (!german)
            Recommended_Completion(p);
        else
            German_Completion_C(p);
    }
    p->format_version = v;
    // Repair is off, so switches out of range are counted but stay as read. The caller can repair
    // them with a second call.
    return Check_EC2_Parameters(p, 0);
}

// Counts the switches outside their range and, if repair is nonzero, replaces them. The count
// covers what was found before repair, so a repaired set returns 0 only on the next call. The fire
// factors below are overwritten even without repair, so this is never a purely reading check.
int Check_EC2_Parameters(EC2_PARAMETER* p, int repair)
{
    if (!p)
        return 0;
    // gamma_M,fi is 1.0 in every annex; under the German annex k and k_m of
    // the fire part are 1.0 as well.
    p->gamma_m_fi = 1.0;
    if (p->annex_version != 0) {
        p->k_high_strength = 1.0;
        p->k_m = 1.0;
    }
    int count = 0;
    // Both bounds are permitted values. With the range 1 to 2 and repair value 2, a switch of 0 or
    // 3 adds one to the count and becomes 2 under repair.
    auto check = [&](int* v, int low, int high, int repair_value) {
        if (*v < low || *v > high) {
            ++count;
            if (repair)
                *v = repair_value;
        }
    };
    for (int k = 0; int* s = Form_Switches(p, k); ++k)
        check(s, 1, 2, 2);
    check(&p->steel_class_fire, 0, 1, 0);
    check(&p->high_strength_class, 1, 3, 1);
    check(&p->selector, 0, 2, 1);
    return count;
}

// The comparison walks the reals 6 to 93 (135 values) and the ints 94 to 112
// (19 values) as two runs without gaps.
static_assert(offsetof(EC2_PARAMETER, r_inf_post) - offsetof(EC2_PARAMETER, c_min_dur) == 134 * sizeof(double),
              "reals of the concrete set must lie without gaps");
// 18 steps between the first and the last int mean 19 values. The asserts test only the distance,
// so a new field inside a run needs a new number here, and exchanging two fields goes unnoticed.
static_assert(offsetof(EC2_PARAMETER, form_brg_nu_1) - offsetof(EC2_PARAMETER, form_as_min_beam) == 18 * sizeof(int),
              "form switches of the concrete set must lie without gaps");

// Returns 1 for different and 0 for equal. A null pointer counts as different, even if both are
// null. Annex version and selector are compared exactly; texts, reserves and the format version
// itself do not count as differences.
int Compare_EC2_Parameters(const EC2_PARAMETER* a, const EC2_PARAMETER* b)
{
    if (!a || !b)
        return 1;
    // A set without a valid format has nothing to compare with, so this reports no difference. The
    // test stands before the one for annex and selector and thus hides differences there too.
    if (a->format_version < 1 || b->format_version < 1)
        return 0;
    if (a->annex_version != b->annex_version || a->selector != b->selector)
        return 1;
    // Fields 6 to 93 are the reals from c_min_dur to r_inf_post, fields 94 to
    // 112 the ints after them; each run lies contiguous in the record and is
    // read value by value from the record's bytes.
    const char* ba = reinterpret_cast<const char*>(a);
    const char* bb = reinterpret_cast<const char*>(b);
    // The upper bound is the offset of the last value itself, hence "<=": with "<" r_inf_post
    // would be left out.
    for (size_t at = offsetof(EC2_PARAMETER, c_min_dur); at <= offsetof(EC2_PARAMETER, r_inf_post);
         at += sizeof(double)) {
        double x, y;
        // Copying the bytes avoids walking a double pointer from one member into the next, which
        // the language does not define.
        std::memcpy(&x, ba + at, sizeof x);
        std::memcpy(&y, bb + at, sizeof y);
        // The tolerance is absolute, not relative: 0.75 and 0.75005 count as equal, but so do
        // small ratios such as 0.0015 and 0.00155.
        if (std::fabs(x - y) > 0.0001)
            return 1;
    }
    for (size_t at = offsetof(EC2_PARAMETER, form_as_min_beam); at <= offsetof(EC2_PARAMETER, form_brg_nu_1);
         at += sizeof(int)) {
        int x, y;
        std::memcpy(&x, ba + at, sizeof x);
        std::memcpy(&y, bb + at, sizeof y);
        if (x != y)
            return 1;
    }
    return 0;
}

// Takes over the source, annex version and texts included, but leaves the destination its own
// format version and reserves. These three are read before the assignment, so the destination must
// already be initialized.
void Copy_EC2_Parameters(EC2_PARAMETER* destination, const EC2_PARAMETER* source)
{
    if (!destination || !source)
        return;
    const int format_version = destination->format_version;
    const double reserve_1 = destination->reserve_1;
    const double reserve_2 = destination->reserve_2;
    *destination = *source;
    destination->format_version = format_version;
    destination->reserve_1 = reserve_1;
    destination->reserve_2 = reserve_2;
}

void Copy_EC2_Parameters_If_Both(EC2_PARAMETER* destination, const EC2_PARAMETER* source)
{
    if (destination && source)
        Copy_EC2_Parameters(destination, source);
}

// Sets the coefficients and form switches of the German annex but not the annex version, selector,
// format, texts or reserves, nor the bridge stress values and the factors r. A caller who wants
// the set treated as German in reading and checking has to set the annex version as well.
void Set_German_EC2_Values(EC2_PARAMETER* p, int din1045_edition)
{
    if (!p)
        return;
    // Cover (DIN EN 1992-1-1/NA table 4.4DE): c_min,dur per exposure class
    // and the safety element for XD1, XD2, XS1, XS2.
    const double c_min[EC2_EXPOSURE_CLASSES] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
    const double dc_gamma[EC2_EXPOSURE_CLASSES] = {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0};
    for (int k = 0; k < EC2_EXPOSURE_CLASSES; ++k) {
        p->c_min_dur[k] = c_min[k];
        p->dc_dur_gamma[k] = dc_gamma[k];
    }
    // Partial factors (NA table 2.1DE): concrete 1.5, accidental 1.3;
    // reinforcing steel 1.15, accidental 1.0 in both tables.
    const double gc[EC2_SITUATIONS] = {1.5, 1.5, 1.5, 1.3};
    const double gs[EC2_SITUATIONS] = {1.15, 1.15, 1.15, 1.0};
    for (int k = 0; k < EC2_SITUATIONS; ++k) {
        // Both tables of partial factors get the same numbers; the second is the one the
        // completion functions fill for older files.
        p->gamma_c[k] = p->gamma_c_2[k] = gc[k];
        p->gamma_s[k] = p->gamma_s_2[k] = gs[k];
    }
    p->gamma_c_sls = 1.0;
    p->gamma_s_sls = 1.0;
    p->dc_dev = 1.5;
    p->dc_dur_st = 0;
    p->dc_dur_add = 0;
    p->alpha_cc = 0.85;
    p->alpha_ct = 1.0;
    p->alpha_cc_pl = 0.85;
    p->alpha_ct_pl = 1.0;
    p->alpha_lcc = 0.75;
    p->alpha_lct = 1.0;
    p->gamma_ce = 1.5;
    p->as_min_beam = 1.0;
    p->as_min_column = 0.15;
    p->as_vmin_wall = 0.0015;
    p->as_min_beam_lower = 0;
    p->as_min_column_lower = 0;
    // Redistribution 5.5(4): delta >= 0.64 + 0.8 x_u/d up to C50/60.
    p->k1_redist = 0.64;
    // k2 multiplies x_u/d: for x_u/d = 0.25 the limit is 0.64 + 0.8 * 0.25 = 0.84.
    p->k2_redist = 0.8;
    p->k3_redist = 0.72;
    p->k4_redist = 0.8;
    p->k5_redist = 0.7;
    p->k6_redist = 0.85;
    p->extra_coefficient = 0.8;
    p->c_rd_c = 0.15;
    p->v_min = 0;
    p->k1_shear = 0.12;
    p->nu_shear = 0.75;
    p->nu_torsion = 0.75;
    p->c_lrd_c = 0.15;
    p->v_l_min = 0;
    p->k_l1 = 0.12;
    p->nu_l_shear = 0.75;
    p->nu_l_torsion = 0.75;
    // Strut inclination 1/sqrt(3) <= cot theta <= 3.0 (theta from 60 down
    // to 18.4 degrees).
    p->cot_theta_min = 1.0 / std::sqrt(3.0);
    p->cot_theta_max = 3.0;
    p->nu_1 = 0.75;
    p->nu_1l = 0.75;
    p->alpha_cw = 1.0;
    p->k_flange = 0;
    // Only edition 1 selects the older table; any other number takes the National Annex. The
    // columns have different scales, 2.4 against 0.5 for the first joint kind, so c, mu and nu
    // must be switched together.
    if (din1045_edition == 1) {
        // DIN 1045-1 (2001) table 13: beta_ct and mu per joint roughness.
        const double c[EC2_JOINT_KINDS] = {2.4, 2.0, 1.4, 0};
        const double mu[EC2_JOINT_KINDS] = {1.0, 0.7, 0.6, 0.5};
        for (int k = 0; k < EC2_JOINT_KINDS; ++k) {
            p->joint_c[k] = c[k];
            p->joint_mu[k] = mu[k];
            p->joint_nu[k] = 0.75;
        }
    } else {
        // DIN EN 1992-1-1/NA 6.2.5(1): c, mu and nu of the joint surfaces.
        const double c[EC2_JOINT_KINDS] = {0.5, 0.4, 0.2, 0};
        const double mu[EC2_JOINT_KINDS] = {0.9, 0.7, 0.6, 0.5};
        const double nu[EC2_JOINT_KINDS] = {0.7, 0.5, 0.2, 0};
        for (int k = 0; k < EC2_JOINT_KINDS; ++k) {
            p->joint_c[k] = c[k];
            p->joint_mu[k] = mu[k];
            p->joint_nu[k] = nu[k];
        }
    }
    p->rho_w_min = 0.16;
    p->cot_theta_f_tension = 1.0;
    p->cot_theta_f_compression = 1.2;
    p->k_p = 1.0;
    p->k3_crack = 0;
    p->k4_crack = 1.0 / 3.6;
    p->k1_fatigue = 1.0;
    p->gamma_f_fat = 1.0;
    const double k_sys[5] = {1.0, 0.8, 0.6, 0.7, 2.4};
    for (int k = 0; k < 5; ++k)
        p->k_system[k] = k_sys[k];
    p->k1_bar_spacing = 1.0;
    p->beta_1 = 0.25;
    p->beta_2 = 0.25;
    p->theta_0_denominator = 200;
    p->gamma_m_fi = 1.0;
    p->conductivity_factor = 0;
    p->k_high_strength = 1.0;
    p->k_m = 1.0;
    p->lambda_lim = 16.0;
    // The bridge values follow their counterparts of buildings.
    p->brg_alpha_cc = p->alpha_cc;
    // These copies must stay below the assignments to the building values, or they would pick up
    // what the set held before. They are not the numbers of German_Completion_A: the upper cot
    // theta is 3.0 here and 1.75 there.
    p->brg_alpha_ct = p->alpha_ct;
    p->brg_c_rd_c = p->c_rd_c;
    p->brg_v_min = p->v_min;
    p->brg_k1_shear = p->k1_shear;
    p->brg_cot_theta_min = p->cot_theta_min;
    p->brg_cot_theta_max = p->cot_theta_max;
    p->brg_alpha_cw = p->alpha_cw;
    p->brg_nu_1 = p->nu_1;
    p->brg_as_min_column = p->as_min_column;
    p->brg_as_min_column_lower = p->as_min_column_lower;
    p->brg_k1_fatigue = 1.0;
    // The switches set from here on lie within the ranges of Check_EC2_Parameters, so none of them
    // adds to its count. The bridge switches are copied last because they depend on the ones
    // above.
    p->form_as_min_beam = p->form_as_min_column = p->form_as_vmin_wall = 2;
    p->form_k2 = p->form_k4 = 1;
    p->form_v_min = p->form_nu = p->form_v_l_min = p->form_nu_l = p->form_nu_1 = p->form_nu_1l =
        p->form_rho_w_min = 2;
    p->conductivity_mode = 1;
    p->steel_class_fire = 0;
    p->high_strength_class = 1;
    p->form_lambda_lim = 2;
    p->form_brg_as_min_column = p->form_as_min_column;
    p->form_brg_v_min = p->form_v_min;
    p->form_brg_nu_1 = p->form_nu_1;
}

// Codes 4 and 21 get the plain defaults and lose their earlier contents. Other codes get the
// German values laid over the existing set, where some fields are reset, some overwritten and nine
// kept; the set must therefore be initialized beforehand.
EC2_PARAMETER* Init_EC2_Parameters_For_Code(int code, EC2_PARAMETER* p)
{
    if (!p)
        return p;
    if (code == 4 || code == 21)
        return Init_EC2_Parameters(p);
    // The annex version, format, texts and reserves as after a fresh start;
    // the bridge stress limits (83 to 87) and r_sup, r_inf (90 to 93) stay.
    const EC2_PARAMETER fresh;
    p->annex_version = fresh.annex_version;
    p->format_version = fresh.format_version;
    std::memcpy(p->exposure_names, fresh.exposure_names, sizeof p->exposure_names);
    std::memcpy(p->joint_names, fresh.joint_names, sizeof p->joint_names);
    std::memcpy(p->situation_names, fresh.situation_names, sizeof p->situation_names);
    p->reserve_1 = fresh.reserve_1;
    p->reserve_2 = fresh.reserve_2;
    p->selector = fresh.selector;
    // Holds the nine values over the call below, so they survive whatever that function assigns.
    // This list and the list of pointers after the call must have the same order, since they are
    // matched by index.
    const double kept[9] = {p->brg_k1_stress, p->brg_k2, p->brg_k3, p->brg_k4, p->brg_k5,
                            p->r_sup_pre, p->r_sup_post, p->r_inf_pre, p->r_inf_post};
    Set_German_EC2_Values(p, Get_DIN1045_Edition_Switch());
    double* back[9] = {&p->brg_k1_stress, &p->brg_k2, &p->brg_k3, &p->brg_k4, &p->brg_k5,
                       &p->r_sup_pre, &p->r_sup_post, &p->r_inf_pre, &p->r_inf_post};
    for (int k = 0; k < 9; ++k)
        *back[k] = kept[k];
    return p;
}

namespace {
// True once a load has been tried, not only when it succeeded. It guards german_ec2_record, which
// must not be used while this is false.
bool german_ec2_read = false;
NAD_RECORD german_ec2_record;
} // namespace

// The first call loads the record and later calls only copy from it, so a changed file shows up
// only after Forget_German_EC2_Parameters.
void Get_German_EC2_Parameters(EC2_PARAMETER* set)
{
    if (!set)
        return;
    if (!german_ec2_read) {
        Init_EC2_Parameters(set);
        // Without a readable built-in file the values come from the same
        // built-in record that the shipped file is written from, rather than
        // from an empty record.
        Init_German_NAD_Record(&german_ec2_record);
        // The result is not examined: the record was filled just before, so there are values to
        // hand out even if the file cannot be opened. The order matters, as initializing
        // afterwards would wipe out what was read.
        Read_NAD_File(0, "Deutschland", &german_ec2_record);
        german_ec2_read = true;
    }
    // The copy leaves format version and reserves of the target alone, so from the second call on
    // these remain the caller's own.
    Copy_EC2_Parameters(set, &german_ec2_record.ec2);
}

// Clearing the flag is enough: the old record stays in memory but is initialized and read anew by
// the next Get_German_EC2_Parameters. Sets already handed out are copies and do not change.
void Forget_German_EC2_Parameters()
{
    german_ec2_read = false;
}
