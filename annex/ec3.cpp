#include "annex/nad.h"
#include "annex/nadtables.h"
#include "annex/nadinternal.h"

#include "core/zahllesen.h"
#include "platform/numformat.h"

#include <cmath>

int ec3_print_items[EC3_PRINT_ITEMS] = {};

EC3_1_PARAMETER* Init_EC3_1_Parameters(EC3_1_PARAMETER* part)
{
    if (part)
        *part = EC3_1_PARAMETER{};
    return part;
}

// The German national annex to EN 1993-1-1: gamma_M1 = 1.1, the modified
// chi_LT of 6.3.2.2(2) and the larger bow imperfections of table NA.1.
EC3_1_PARAMETER* Init_EC3_1_Parameters_Version1(EC3_1_PARAMETER* part)
{
    if (!part)
        return part;
    *part = EC3_1_PARAMETER{};
    part->gamma_m1 = 1.1;
    part->gamma_m2_acc = 1.15;
    part->ltb_modify_chi = 1;
    const double e0[5] = {600, 550, 350, 250, 150};
    for (int k = 0; k < 5; ++k) {
        part->e0_elastic[k] = e0[k];
        part->e0_plastic[k] = e0[k];
    }
    return part;
}

EC3_8_PARAMETER* Init_EC3_8_Parameters(EC3_8_PARAMETER* part)
{
    if (part)
        *part = EC3_8_PARAMETER{};
    return part;
}

EC3_PARAMETER* Init_EC3_Parameters(EC3_PARAMETER* set)
{
    if (set)
        *set = EC3_PARAMETER{};
    return set;
}

EC3_PARAMETER* Init_EC3_Parameters_Version1(EC3_PARAMETER* set)
{
    if (!set)
        return set;
    *set = EC3_PARAMETER{};
    set->annex_version = 1;
    Init_EC3_1_Parameters_Version1(&set->ec3_1);
    return set;
}

int Write_EC3_1_Body(FILE* file, const EC3_1_PARAMETER* q)
{
    if (!file || !q)
        return 1;
    NUMERIC_C_SCOPE c_numbers;
    if (std::fprintf(file, " %d", EC3_1_FORMAT_VERSION) < 0
        || std::fprintf(file, " %lf %lf %lf", q->gamma_m0, q->gamma_m1, q->gamma_m2) < 0
        || std::fprintf(file, " %lf %lf %lf", q->gamma_m0_acc, q->gamma_m1_acc, q->gamma_m2_acc) < 0
        || std::fprintf(file, " %d %lf\n", q->ltb_modify_chi, q->gamma_m_fi) < 0
        || std::fprintf(file, " %lf %lf %d %lf %d %lf\n", q->lambda_lt0, q->beta_lt, q->use_factor_f,
                        q->factor_f, q->kc_from_table_6_6, q->kc) < 0)
        return 1;
    for (double e : q->e0_elastic)
        if (std::fprintf(file, " %lf", e) < 0)
            return 1;
    for (double e : q->e0_plastic)
        if (std::fprintf(file, " %lf", e) < 0)
            return 1;
    return 0;
}

int Write_EC3_8_Body(FILE* file, const EC3_8_PARAMETER* q)
{
    if (!file || !q)
        return 1;
    NUMERIC_C_SCOPE c_numbers;
    if (std::fprintf(file, " %d", EC3_8_FORMAT_VERSION) < 0
        || std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", q->gamma_m3, q->gamma_m4, q->gamma_m5,
                        q->gamma_m6_ser, q->gamma_m7, q->gamma_m3_ser) < 0
        || std::fprintf(file, " %d %lf\n", q->shear_lag_note, q->eta) < 0
        || std::fprintf(file, " %lf %lf %lf %lf\n", q->gamma_mf[0][0], q->gamma_mf[0][1],
                        q->gamma_mf[1][0], q->gamma_mf[1][1]) < 0
        || std::fprintf(file, " %lf\n", q->gamma_m_ser_crane) < 0)
        return 1;
    return 0;
}

void Write_EC3_Section(FILE* file, const EC3_PARAMETER* set)
{
    if (!file || !set)
        return;
    // The EC3-8 keyword continues the line of the e0 values: older readers
    // search it from the current position, not at a line start.
    if (std::fprintf(file, " EC3-1 Parameter\n") < 0 || Write_EC3_1_Body(file, &set->ec3_1) != 0
        || std::fprintf(file, " EC3-8 Parameter\n") < 0)
        return;
    Write_EC3_8_Body(file, &set->ec3_8);
}

int Read_EC3_1_Body(FILE* file, EC3_1_PARAMETER* q)
{
    if (!q)
        return 1;
    Init_EC3_1_Parameters(q);
    q->format_version = 0;
    if (!file)
        return 1;
    NUMERIC_C_SCOPE c_numbers;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1)
        return 1;
    q->format_version = v;
    if (Scan_Finite(file, "%lf%lf%lf", &q->gamma_m0, &q->gamma_m1, &q->gamma_m2) != 3)
        return 1;
    if (v >= 1 && Scan_Finite(file, "%lf%lf%lf", &q->gamma_m0_acc, &q->gamma_m1_acc, &q->gamma_m2_acc) != 3)
        return 1;
    if (v >= 2 && std::fscanf(file, "%d", &q->ltb_modify_chi) != 1)
        return 1;
    if (v >= 3 && Scan_Finite(file, "%lf", &q->gamma_m_fi) != 1)
        return 1;
    if (v >= 4 && Scan_Finite(file, "%lf%lf%d%lf%d%lf", &q->lambda_lt0, &q->beta_lt, &q->use_factor_f,
                             &q->factor_f, &q->kc_from_table_6_6, &q->kc) != 6)
        return 1;
    if (v >= 5) {
        // The imperfection tables are the last values of the body; a short
        // table keeps the defaults of the values it lacks.
        for (double& e : q->e0_elastic)
            if (Scan_Finite(file, " %lf", &e) != 1)
                break;
        for (double& e : q->e0_plastic)
            if (Scan_Finite(file, " %lf", &e) != 1)
                break;
    }
    return 0;
}

int Read_EC3_8_Body(FILE* file, EC3_8_PARAMETER* q)
{
    if (!q)
        return 1;
    Init_EC3_8_Parameters(q);
    q->format_version = 0;
    if (!file)
        return 1;
    NUMERIC_C_SCOPE c_numbers;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1)
        return 1;
    if (Scan_Finite(file, "%lf%lf%lf%lf%lf%lf", &q->gamma_m3, &q->gamma_m4, &q->gamma_m5,
                   &q->gamma_m6_ser, &q->gamma_m7, &q->gamma_m3_ser) != 6)
        return 1;
    if (v >= 2 && Scan_Finite(file, "%d%lf", &q->shear_lag_note, &q->eta) != 2)
        return 1;
    if (v >= 3 && Scan_Finite(file, "%lf%lf%lf%lf", &q->gamma_mf[0][0], &q->gamma_mf[0][1],
                             &q->gamma_mf[1][0], &q->gamma_mf[1][1]) != 4)
        return 1;
    if (v >= 4 && Scan_Finite(file, "%lf", &q->gamma_m_ser_crane) != 1)
        return 1;
    q->format_version = v;
    return 0;
}

int Read_EC3_Section(FILE* file, EC3_PARAMETER* set, int current_format)
{
    if (!set)
        return 1;
    Init_EC3_Parameters(set);
    set->ec3_1.format_version = 0;
    set->ec3_8.format_version = 0;
    if (!file)
        return 1;
    if (current_format == 0) {
        NUMERIC_C_SCOPE c_numbers;
        if (Find_NAD_Keyword(file, " EC3 Parameter", "#NAD", nullptr) == 1) {
            if (std::fscanf(file, "%d", &set->annex_version) != 1)
                return 1;
        } else {
            // The oldest files hold the steel part without a keyword of its
            // own, behind " EC3-8 Parameter" with the first six EN 1993-1-8
            // factors after it.
            if (Find_NAD_Keyword(file, " EC3-8 Parameter", "#NAD", nullptr) != 1)
                return 1;
            if (std::fscanf(file, "%d", &set->annex_version) != 1)
                return 1;
            if (Read_EC3_1_Body(file, &set->ec3_1) != 0)
                return 1;
            EC3_8_PARAMETER& q = set->ec3_8;
            Scan_Finite(file, "%lf%lf%lf%lf%lf%lf", &q.gamma_m3, &q.gamma_m4, &q.gamma_m5,
                       &q.gamma_m6_ser, &q.gamma_m7, &q.gamma_m3_ser);
            return 0;
        }
    }
    if (Find_NAD_Keyword(file, " EC3-1 Parameter", "#NAD", nullptr) != 1)
        return 1;
    if (Read_EC3_1_Body(file, &set->ec3_1) != 0)
        return 1;
    if (Find_NAD_Keyword(file, " EC3-8 Parameter", "#NAD", nullptr) == 1)
        return Read_EC3_8_Body(file, &set->ec3_8);
    return 0;
}

void Copy_EC3_Parameters(EC3_PARAMETER* target, const EC3_PARAMETER* source)
{
    if (!target || !source)
        return;
    // Both parts' values; the annex version and the parts' format versions
    // stay the target's.
    EC3_1_Params_Copy(&target->ec3_1, &source->ec3_1);
    EC3_8_Params_Copy(&target->ec3_8, &source->ec3_8);
}

int EC3_Params_Differ(const EC3_PARAMETER* a, const EC3_PARAMETER* b)
{
    if (!a || !b)
        return 1;
    if (a->annex_version != b->annex_version)
        return 1;
    return EC3_1_Params_Differ(&a->ec3_1, &b->ec3_1) || EC3_8_Params_Differ(&a->ec3_8, &b->ec3_8) ? 1 : 0;
}

void EC3_Print_Item_Flags()
{
    for (int& flag : ec3_print_items)
        flag = 0;
    if (NAD_Uses_Item_Lists()) {
        for (int k = 0; k < EC3_PRINT_ITEMS; ++k)
            ec3_print_items[k] = NAD_Item_Is_Used(3, k);
        return;
    }
    auto set = [](std::initializer_list<int> items) {
        for (int k : items)
            ec3_print_items[k] = 1;
    };
    switch (Current_Application_Number()) {
    case 34:
    case 242: set({0, 4}); break;
    case 150: set({0, 1, 2, 3}); break;
    case 151: set({0, 1, 4, 5}); break;
    case 152:
    case 153: set({0, 1, 2}); break;
    case 154: set({0, 1, 2, 6}); break;
    default: break;
    }
    if (NAD_Show_All_Items())
        for (int& flag : ec3_print_items)
            flag = 1;
}

// ---------------------------------------------------------------------------
// EN 1996-1-1.

EC6_PARAMETER* Init_EC6_Parameters(EC6_PARAMETER* set)
{
    if (set)
        *set = EC6_PARAMETER{};
    return set;
}

EC6_PARAMETER* Init_EC6_Parameters_Version1(EC6_PARAMETER* set)
{
    if (!set)
        return set;
    *set = EC6_PARAMETER{};
    set->annex_version = 1;
    set->gamma_m = 1.5;
    set->gamma_m_acc = 1.3;
    set->gamma_m_seismic = 1.2;
    set->gamma_m_sls = 1.0;
    return set;
}

void Write_EC6_Section(FILE* file, const EC6_PARAMETER* set)
{
    if (!file || !set)
        return;
    NUMERIC_C_SCOPE c_numbers;
    if (std::fprintf(file, " %d\n", EC6_FORMAT_VERSION) < 0 || std::fprintf(file, " %d\n", set->annex_version) < 0
        || std::fprintf(file, " %lf", set->gamma_m) < 0 || std::fprintf(file, " %lf", set->gamma_m_acc) < 0
        || std::fprintf(file, " %lf", set->gamma_m_seismic) < 0)
        return;
    std::fprintf(file, " %lf\n", set->gamma_m_sls);
}

int Read_EC6_Section(FILE* file, EC6_PARAMETER* set)
{
    if (!set)
        return 1;
    // Cleared, not defaulted: a damaged body leaves zeros, as it always did.
    *set = EC6_PARAMETER{};
    set->gamma_m = set->gamma_m_acc = set->gamma_m_seismic = set->gamma_m_sls = 0.0;
    if (!file)
        return 1;
    NUMERIC_C_SCOPE c_numbers;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1 || std::fscanf(file, "%d", &set->annex_version) != 1)
        return 1;
    if (v < 1)
        return 0;
    double* values[4] = {&set->gamma_m, &set->gamma_m_acc, &set->gamma_m_seismic, &set->gamma_m_sls};
    for (double* value : values)
        if (Scan_Finite(file, "%lf", value) != 1)
            return 1;
    return 0;
}

// ---------------------------------------------------------------------------
// EN 1999-1-1.

EC9_PARAMETER* Init_EC9_Parameters(EC9_PARAMETER* set)
{
    if (set)
        *set = EC9_PARAMETER{};
    return set;
}

EC9_PARAMETER* Init_EC9_Parameters_Version1(EC9_PARAMETER* set)
{
    if (!set)
        return set;
    *set = EC9_PARAMETER{};
    set->annex_version = 1;
    return set;
}

void Write_EC9_Section(FILE* file, const EC9_PARAMETER* set)
{
    if (!file || !set)
        return;
    NUMERIC_C_SCOPE c_numbers;
    if (std::fprintf(file, " %d\n", EC9_FORMAT_VERSION) < 0 || std::fprintf(file, " %d\n", set->annex_version) < 0)
        return;
    const double values[8] = {set->gamma_m_cross_section, set->gamma_m_stability, set->gamma_m_tension_rupture,
                              set->gamma_mp, set->gamma_mw, set->gamma_ms_ser, set->gamma_ms_ult, set->gamma_ma};
    for (double value : values)
        if (std::fprintf(file, " %lf", value) < 0)
            return;
    if (std::fprintf(file, " %lf\n", set->gamma_mp_ser) < 0)
        return;
    std::fprintf(file, " %lf\n", set->c_6_15);
}

int Read_EC9_Section(FILE* file, EC9_PARAMETER* set)
{
    if (!set)
        return 1;
    Init_EC9_Parameters(set);
    if (!file)
        return 1;
    NUMERIC_C_SCOPE c_numbers;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1 || std::fscanf(file, "%d", &set->annex_version) != 1)
        return 1;
    set->format_version = v;
    if (v <= 0)
        return 0;
    if (v <= 3) {
        // Bodies before format 4 had one factor for cross-section and
        // stability failure.
        if (Scan_Finite(file, "%lf", &set->gamma_m_cross_section) != 1)
            return 1;
        set->gamma_m_stability = set->gamma_m_cross_section;
        if (Scan_Finite(file, "%lf", &set->gamma_m_tension_rupture) != 1)
            return 1;
    } else if (Scan_Finite(file, "%lf%lf%lf", &set->gamma_m_cross_section, &set->gamma_m_stability,
                          &set->gamma_m_tension_rupture) != 3) {
        return 1;
    }
    if (Scan_Finite(file, "%lf", &set->gamma_mp) != 1)
        return 1;
    if (v >= 2) {
        double* values[5] = {&set->gamma_mw, &set->gamma_ms_ser, &set->gamma_ms_ult, &set->gamma_ma,
                             &set->gamma_mp_ser};
        for (double* value : values)
            if (Scan_Finite(file, "%lf", value) != 1)
                return 1;
    }
    if (v >= 3 && Scan_Finite(file, "%lf", &set->c_6_15) != 1)
        return 1;
    return 0;
}
