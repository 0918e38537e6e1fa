#include "annex/nad.h"
#include "annex/nadinternal.h"

#include "core/zahllesen.h"
#include "platform/numformat.h"

int ec5_print_items[EC5_PRINT_ITEMS] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

EC5_PARAMETER* Init_EC5_Parameters(EC5_PARAMETER* set)
{
    if (set)
        *set = EC5_PARAMETER{};
    return set;
}

void Write_EC5_Section(FILE* file, const EC5_PARAMETER* p)
{
    if (!file || !p)
        return;
    NUMERIC_C_SCOPE c_numbers;
    // Line 4 is a line of an older body layout (crack factor with its old
    // switch); readers skip it, but older programs still expect it there.
    const bool ok =
        std::fprintf(file, " %d\n", EC5_FORMAT_VERSION) >= 0
        && std::fprintf(file, " %d\n", p->annex_version) >= 0
        && std::fprintf(file, " %d\n", p->use_table_na1) >= 0
        && std::fprintf(file, " %d %lf %lf %lf\n", p->k_cr_rule == 0 ? 1 : 0, p->k_cr_solid_glulam,
                        p->k_cr_solid_glulam, p->k_cr_other) >= 0
        && std::fprintf(file, " %d\n", p->use_na11) >= 0
        && std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", p->gamma_m_solid_timber, p->gamma_m_glulam,
                        p->gamma_m_lvl_plywood_osb, p->gamma_m_particleboard,
                        p->gamma_m_hard_fibreboard, p->gamma_m_medium_fibreboard) >= 0
        && std::fprintf(file, " %lf %lf %lf %lf %lf\n", p->gamma_m_mdf, p->gamma_m_soft_fibreboard,
                        p->gamma_m_connections, p->gamma_m_punched_plates, p->gamma_m_accidental) >= 0
        && std::fprintf(file, " %lf %lf\n", p->gamma_m_steel_in_connections, p->gamma_m_gypsum) >= 0
        && std::fprintf(file, " %d\n", p->use_table_na4) >= 0
        && std::fprintf(file, " %d\n", p->use_table_na15) >= 0
        && std::fprintf(file, " %d\n", p->allow_threaded_rods) >= 0
        && std::fprintf(file, " %d %d\n", p->ltb_na_de, p->simplified_fasteners_na_de) >= 0
        && std::fprintf(file, " %d %.2f %.2f %.2f\n", p->kmod_na1_index_b, p->gamma_m_solid_timber,
                        p->gamma_m_glulam, p->gamma_m_accidental) >= 0;
    if (!ok)
        return;
    // k_mod is stored by service class, each line over the load-duration
    // classes.
    for (int nkl = 0; nkl < EC5_NKL_COUNT; ++nkl)
        if (std::fprintf(file, " %.2f %.2f %.2f %.2f %.2f\n", p->k_mod[0][nkl], p->k_mod[1][nkl],
                         p->k_mod[2][nkl], p->k_mod[3][nkl], p->k_mod[4][nkl]) < 0)
            return;
    const bool ok2 =
        std::fprintf(file, " %.2f %.2f %.2f\n", p->k_def[0], p->k_def[1], p->k_def[2]) >= 0
        && std::fprintf(file, " %.0f %.0f %.0f", p->w_limits[0][0], p->w_limits[1][0], p->w_limits[2][0]) >= 0
        && std::fprintf(file, " %.0f %.0f %.0f", p->w_limits[0][1], p->w_limits[1][1], p->w_limits[2][1]) >= 0
        && std::fprintf(file, " %d %.2f %.2f", p->k_cr_rule, p->k_cr_solid_glulam, p->k_cr_other) >= 0
        && std::fprintf(file, " %d", p->w_net_fin_combination) >= 0
        && std::fprintf(file, " %d %.2f\n", p->fire_switch, p->gamma_m_fire) >= 0
        && std::fprintf(file, " %d  \n", p->increase_sill_bearing_na21) >= 0
        && std::fprintf(file, " %d  \n", p->reduce_wall_capacity_na20) >= 0
        && std::fprintf(file, " %d  \n", p->reduce_tension_na816) >= 0
        && std::fprintf(file, " %d  \n", p->enlarge_holes_na7) >= 0
        && std::fprintf(file, " %f %f %f\n", p->k_shape_factor, p->k_shape_max, p->ltb_glulam_factor) >= 0;
    if (!ok2)
        return;
    std::fprintf(file, " %lf \n", p->gamma_m_clt);
}

namespace {

// The NA switches that bodies before format 15 do not hold follow the annex
// version: a German body of an older format meant the German rules, and the
// German torsion factor k_shape = 1 + 0.05 h/b <= 1.3 with them.
void Complete_Old_EC5_Body(EC5_PARAMETER* p, int v, int annex_version)
{
    const int s = annex_version != 0 ? 1 : 0;
    if (v <= 10)
        p->increase_sill_bearing_na21 = s;
    if (v <= 11)
        p->reduce_wall_capacity_na20 = s;
    if (v <= 12)
        p->reduce_tension_na816 = s;
    if (v <= 13)
        p->enlarge_holes_na7 = s;
    if (s) {
        p->k_shape_factor = 0.05;
        p->k_shape_max = 1.3;
    }
}

} // namespace

int Read_EC5_Section(FILE* file, EC5_PARAMETER* p, int current_format)
{
    if (!p)
        return 0;
    Init_EC5_Parameters(p);
    if (!file) {
        p->format_version = 0;
        return 0;
    }
    if (current_format == 0 && Find_NAD_Keyword(file, " EC5 Parameter", "#NAD", nullptr) != 1)
        return 0;

    NUMERIC_C_SCOPE c_numbers;
    int n;
    int v = 0, annex = 0;
    // fscanf counts the items it converted; fewer than asked ends the read
    // with that count, the fields read so far kept.
    if ((n = std::fscanf(file, "%d", &v)) != 1)
        return n;
    p->format_version = v;
    if ((n = std::fscanf(file, "%d", &annex)) != 1)
        return n;
    p->annex_version = annex;

    int i[4];
    double d[16];
    if (v == 0) {
        if ((n = Scan_Finite(file, "%lf", &d[0])) != 1)
            return n;
        Complete_Old_EC5_Body(p, v, annex);
        return 0;
    }
    if (v < 0) {
        Complete_Old_EC5_Body(p, v, annex);
        return 0;
    }
    if ((n = std::fscanf(file, "%d", &p->use_table_na1)) != 1)
        return n;
    if ((n = Scan_Finite(file, " %d %lf %lf %lf", &i[0], &d[0], &d[1], &d[2])) != 4)
        return n;
    if (v >= 2 && (n = std::fscanf(file, "%d", &p->use_na11)) != 1)
        return n;
    if (v >= 3) {
        n = Scan_Finite(file, " %lf %lf %lf %lf %lf %lf", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
        double* g1[6] = {nullptr, nullptr, &p->gamma_m_lvl_plywood_osb, &p->gamma_m_particleboard,
                         &p->gamma_m_hard_fibreboard, &p->gamma_m_medium_fibreboard};
        for (int k = 0; k < n && k < 6; ++k)
            if (g1[k])
                *g1[k] = d[k];
        if (n != 6)
            return n;
        n = Scan_Finite(file, " %lf %lf %lf %lf %lf", &d[0], &d[1], &d[2], &d[3], &d[4]);
        double* g2[5] = {&p->gamma_m_mdf, &p->gamma_m_soft_fibreboard, &p->gamma_m_connections,
                         &p->gamma_m_punched_plates, nullptr};
        for (int k = 0; k < n && k < 5; ++k)
            if (g2[k])
                *g2[k] = d[k];
        if (n != 5)
            return n;
        if ((n = Scan_Finite(file, " %lf %lf", &p->gamma_m_steel_in_connections, &p->gamma_m_gypsum)) != 2)
            return n;
        if ((n = std::fscanf(file, "%d", &p->use_table_na4)) != 1)
            return n;
    }
    if (v >= 4 && (n = std::fscanf(file, "%d", &p->use_table_na15)) != 1)
        return n;
    if (v >= 5 && (n = std::fscanf(file, "%d", &p->allow_threaded_rods)) != 1)
        return n;
    if (v >= 6 && (n = std::fscanf(file, " %d %d", &p->ltb_na_de, &p->simplified_fasteners_na_de)) != 2)
        return n;
    if (v >= 7) {
        if ((n = Scan_Finite(file, "%d%lf%lf%lf", &p->kmod_na1_index_b, &p->gamma_m_solid_timber,
                            &p->gamma_m_glulam, &p->gamma_m_accidental)) != 4)
            return n;
        for (int nkl = 0; nkl < EC5_NKL_COUNT; ++nkl)
            if ((n = Scan_Finite(file, "%lf%lf%lf%lf%lf", &p->k_mod[0][nkl], &p->k_mod[1][nkl],
                                &p->k_mod[2][nkl], &p->k_mod[3][nkl], &p->k_mod[4][nkl])) != 5)
                return n;
        if ((n = Scan_Finite(file, "%lf%lf%lf", &p->k_def[0], &p->k_def[1], &p->k_def[2])) != 3)
            return n;
        if ((n = Scan_Finite(file, "%lf%lf%lf", &p->w_limits[0][0], &p->w_limits[1][0], &p->w_limits[2][0])) != 3)
            return n;
        if ((n = Scan_Finite(file, "%lf%lf%lf", &p->w_limits[0][1], &p->w_limits[1][1], &p->w_limits[2][1])) != 3)
            return n;
    }
    if (v >= 8 && (n = Scan_Finite(file, "%d%lf%lf", &p->k_cr_rule, &p->k_cr_solid_glulam, &p->k_cr_other)) != 3)
        return n;
    if (v >= 9 && (n = std::fscanf(file, "%d", &p->w_net_fin_combination)) != 1)
        return n;
    if (v >= 10 && (n = Scan_Finite(file, "%d%lf", &p->fire_switch, &p->gamma_m_fire)) != 2)
        return n;
    if (v >= 11 && (n = std::fscanf(file, " %d", &p->increase_sill_bearing_na21)) != 1)
        return n;
    if (v >= 12 && (n = std::fscanf(file, " %d", &p->reduce_wall_capacity_na20)) != 1)
        return n;
    if (v >= 13 && (n = std::fscanf(file, " %d", &p->reduce_tension_na816)) != 1)
        return n;
    if (v >= 14 && (n = std::fscanf(file, " %d", &p->enlarge_holes_na7)) != 1)
        return n;
    if (v < 15) {
        Complete_Old_EC5_Body(p, v, annex);
        return 0;
    }
    if ((n = Scan_Finite(file, "%lf%lf", &p->k_shape_factor, &p->k_shape_max)) != 2)
        return n;
    if (v >= 16 && (n = Scan_Finite(file, "%lf", &p->ltb_glulam_factor)) != 1)
        return n;
    if (v >= 17 && (n = Scan_Finite(file, " %lf ", &p->gamma_m_clt)) != 1)
        return n;
    return 0;
}

void EC5_Print_Item_Flags()
{
    for (int& flag : ec5_print_items)
        flag = 1;
    if (NAD_Uses_Item_Lists()) {
        for (int k = 0; k < EC5_PRINT_ITEMS; ++k)
            ec5_print_items[k] = NAD_Item_Is_Used(5, k);
        return;
    }
    const int a = Current_Application_Number();
    if (NAD_Show_All_Items())
        return;
    if (a >= 73 && a <= 76) {
        for (int k = 0; k < EC5_PRINT_ITEMS; ++k)
            ec5_print_items[k] = k == 7 ? 1 : 0;
    } else if (a == 220) {
        ec5_print_items[7] = 0;
        ec5_print_items[8] = 0;
    } else if (a == 242) {
        ec5_print_items[7] = 0;
    }
}
