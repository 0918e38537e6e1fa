// Compare and copy of the parameter sets, standard by standard. Reals agree
// when they differ by at most 0.0001, ints when they are equal; a copy
// takes every value but the set's format version. Sets written by old
// versions of the annex files (EN 1993-1-1 below 2, EN 1993-1-8 below 1,
// EN 1995 at 9 or less) compare as equal: their values were never edited
// with the program.

#include "annex/nadtables.h"

#include <cmath>

namespace {

constexpr double TOLERANCE = 0.0001;

bool Differs(double a, double b)
{
    return std::fabs(a - b) > TOLERANCE;
}

template <size_t N>
bool Differs(const double (&a)[N], const double (&b)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (Differs(a[i], b[i]))
            return true;
    return false;
}

template <size_t R, size_t C>
bool Differs(const double (&a)[R][C], const double (&b)[R][C])
{
    for (size_t i = 0; i < R; ++i)
        if (Differs(a[i], b[i]))
            return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// EN 1990.

int EC0_Params_Differ(const EC0_PARAMETER* a, const EC0_PARAMETER* b)
{
    if (!a || !b)
        return 1;
    return Differs(a->bld_gamma_persistent, b->bld_gamma_persistent) ||
                   Differs(a->bld_gamma_accidental, b->bld_gamma_accidental) ||
                   Differs(a->bld_gamma_seismic, b->bld_gamma_seismic) ||
                   Differs(a->bld_gamma_sls, b->bld_gamma_sls) || Differs(a->bld_psi, b->bld_psi) ||
                   Differs(a->brg_gamma_persistent, b->brg_gamma_persistent) ||
                   Differs(a->brg_gamma_accidental, b->brg_gamma_accidental) ||
                   Differs(a->brg_gamma_seismic, b->brg_gamma_seismic) ||
                   Differs(a->brg_gamma_sls, b->brg_gamma_sls) || Differs(a->road_psi, b->road_psi) ||
                   Differs(a->foot_psi, b->foot_psi) || Differs(a->rail_psi, b->rail_psi) ||
                   Differs(a->rail_alpha, b->rail_alpha)
               ? 1
               : 0;
}

void EC0_Params_Copy(EC0_PARAMETER* target, const EC0_PARAMETER* source)
{
    if (!target || !source)
        return;
    const int version = target->format_version;
    *target = *source;
    target->format_version = version;
}

// ---------------------------------------------------------------------------
// EN 1993-1-1 and -1-2.

int EC3_1_Params_Differ(const EC3_1_PARAMETER* p, const EC3_1_PARAMETER* q)
{
    if (!p || !q)
        return 1;
    if (p->format_version < 2 || q->format_version < 2)
        return 0;
    return Differs(p->gamma_m0, q->gamma_m0) || Differs(p->gamma_m1, q->gamma_m1) ||
                   Differs(p->gamma_m2, q->gamma_m2) || Differs(p->gamma_m0_acc, q->gamma_m0_acc) ||
                   Differs(p->gamma_m1_acc, q->gamma_m1_acc) || Differs(p->gamma_m2_acc, q->gamma_m2_acc) ||
                   p->ltb_modify_chi != q->ltb_modify_chi || Differs(p->gamma_m_fi, q->gamma_m_fi) ||
                   Differs(p->lambda_lt0, q->lambda_lt0) || Differs(p->beta_lt, q->beta_lt) ||
                   p->use_factor_f != q->use_factor_f || Differs(p->factor_f, q->factor_f) ||
                   p->kc_from_table_6_6 != q->kc_from_table_6_6 || Differs(p->kc, q->kc) ||
                   Differs(p->e0_elastic, q->e0_elastic) || Differs(p->e0_plastic, q->e0_plastic)
               ? 1
               : 0;
}

void EC3_1_Params_Copy(EC3_1_PARAMETER* target, const EC3_1_PARAMETER* source)
{
    if (!target || !source)
        return;
    const int version = target->format_version;
    *target = *source;
    target->format_version = version;
}

// ---------------------------------------------------------------------------
// EN 1993-1-8, -1-5, -1-9 and -6.

int EC3_8_Params_Differ(const EC3_8_PARAMETER* r, const EC3_8_PARAMETER* s)
{
    if (!r || !s)
        return 1;
    if (r->format_version < 1 || s->format_version < 1)
        return 0;
    return Differs(r->gamma_m3, s->gamma_m3) || Differs(r->gamma_m4, s->gamma_m4) ||
                   Differs(r->gamma_m5, s->gamma_m5) || Differs(r->gamma_m6_ser, s->gamma_m6_ser) ||
                   Differs(r->gamma_m7, s->gamma_m7) || Differs(r->gamma_m3_ser, s->gamma_m3_ser) ||
                   r->shear_lag_note != s->shear_lag_note || Differs(r->eta, s->eta) ||
                   Differs(r->gamma_mf, s->gamma_mf) || Differs(r->gamma_m_ser_crane, s->gamma_m_ser_crane)
               ? 1
               : 0;
}

void EC3_8_Params_Copy(EC3_8_PARAMETER* target, const EC3_8_PARAMETER* source)
{
    if (!target || !source)
        return;
    const int version = target->format_version;
    *target = *source;
    target->format_version = version;
}

// ---------------------------------------------------------------------------
// EN 1995: exact, without the fire factor and the switch stored with it.

int EC5_Params_Differ(const EC5_PARAMETER* a, const EC5_PARAMETER* b)
{
    if (!a || !b)
        return 1;
    if (a->format_version <= 9 || b->format_version <= 9)
        return 0;
    // Every field but the format version, the fire switch and the fire
    // factor, one by one.
    const EC5_PARAMETER& p = *a;
    const EC5_PARAMETER& q = *b;
    const int ints_p[] = {p.annex_version, p.use_table_na1, p.use_na11, p.use_table_na4, p.use_table_na15,
                          p.allow_threaded_rods, p.ltb_na_de, p.simplified_fasteners_na_de, p.kmod_na1_index_b,
                          p.k_cr_rule, p.w_net_fin_combination, p.reduce_wall_capacity_na20,
                          p.increase_sill_bearing_na21, p.reduce_tension_na816, p.enlarge_holes_na7};
    const int ints_q[] = {q.annex_version, q.use_table_na1, q.use_na11, q.use_table_na4, q.use_table_na15,
                          q.allow_threaded_rods, q.ltb_na_de, q.simplified_fasteners_na_de, q.kmod_na1_index_b,
                          q.k_cr_rule, q.w_net_fin_combination, q.reduce_wall_capacity_na20,
                          q.increase_sill_bearing_na21, q.reduce_tension_na816, q.enlarge_holes_na7};
    for (size_t i = 0; i < sizeof ints_p / sizeof ints_p[0]; ++i)
        if (ints_p[i] != ints_q[i])
            return 1;
    const double reals_p[] = {p.gamma_m_lvl_plywood_osb, p.gamma_m_particleboard, p.gamma_m_hard_fibreboard,
                              p.gamma_m_medium_fibreboard, p.gamma_m_mdf, p.gamma_m_soft_fibreboard,
                              p.gamma_m_connections, p.gamma_m_punched_plates, p.gamma_m_steel_in_connections,
                              p.gamma_m_gypsum, p.gamma_m_solid_timber, p.gamma_m_glulam, p.gamma_m_accidental,
                              p.k_cr_solid_glulam, p.k_cr_other, p.k_shape_factor, p.k_shape_max,
                              p.ltb_glulam_factor, p.gamma_m_clt};
    const double reals_q[] = {q.gamma_m_lvl_plywood_osb, q.gamma_m_particleboard, q.gamma_m_hard_fibreboard,
                              q.gamma_m_medium_fibreboard, q.gamma_m_mdf, q.gamma_m_soft_fibreboard,
                              q.gamma_m_connections, q.gamma_m_punched_plates, q.gamma_m_steel_in_connections,
                              q.gamma_m_gypsum, q.gamma_m_solid_timber, q.gamma_m_glulam, q.gamma_m_accidental,
                              q.k_cr_solid_glulam, q.k_cr_other, q.k_shape_factor, q.k_shape_max,
                              q.ltb_glulam_factor, q.gamma_m_clt};
    for (size_t i = 0; i < sizeof reals_p / sizeof reals_p[0]; ++i)
        if (reals_p[i] != reals_q[i])
            return 1;
    for (int k = 0; k < EC5_KLED_COUNT; ++k)
        for (int n = 0; n < EC5_NKL_COUNT; ++n)
            if (p.k_mod[k][n] != q.k_mod[k][n])
                return 1;
    for (int n = 0; n < EC5_NKL_COUNT; ++n)
        if (p.k_def[n] != q.k_def[n])
            return 1;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            if (p.w_limits[r][c] != q.w_limits[r][c])
                return 1;
    return 0;
}

void EC5_Params_Copy(EC5_PARAMETER* target, const EC5_PARAMETER* source)
{
    if (!target || !source)
        return;
    const int version = target->format_version;
    *target = *source;
    target->format_version = version;
}

// ---------------------------------------------------------------------------
// EN 1996 and EN 1999.

int EC6_Params_Equal(const EC6_PARAMETER* a, const EC6_PARAMETER* b)
{
    if (!a || !b)
        return 0;
    return a->annex_version == b->annex_version && !Differs(a->gamma_m, b->gamma_m) &&
                   !Differs(a->gamma_m_acc, b->gamma_m_acc) && !Differs(a->gamma_m_seismic, b->gamma_m_seismic) &&
                   !Differs(a->gamma_m_sls, b->gamma_m_sls)
               ? 1
               : 0;
}

void EC6_Params_Copy(EC6_PARAMETER* target, const EC6_PARAMETER* source)
{
    // The set has no format version of its own: everything is copied.
    if (target && source)
        *target = *source;
}

int EC9_Params_Equal(const EC9_PARAMETER* a, const EC9_PARAMETER* b)
{
    if (!a || !b)
        return 0;
    const double pa[] = {a->gamma_m_cross_section, a->gamma_m_stability, a->gamma_m_tension_rupture, a->gamma_mp,
                         a->gamma_mw, a->gamma_ms_ser, a->gamma_ms_ult, a->gamma_ma, a->gamma_mp_ser, a->c_6_15};
    const double pb[] = {b->gamma_m_cross_section, b->gamma_m_stability, b->gamma_m_tension_rupture, b->gamma_mp,
                         b->gamma_mw, b->gamma_ms_ser, b->gamma_ms_ult, b->gamma_ma, b->gamma_mp_ser, b->c_6_15};
    if (a->annex_version != b->annex_version)
        return 0;
    for (size_t i = 0; i < sizeof pa / sizeof pa[0]; ++i)
        if (Differs(pa[i], pb[i]))
            return 0;
    return 1;
}

void EC9_Params_Copy(EC9_PARAMETER* target, const EC9_PARAMETER* source)
{
    if (!target || !source)
        return;
    const int version = target->format_version;
    *target = *source;
    target->format_version = version;
}
