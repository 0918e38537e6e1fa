// The three-plate section of a member for the partial internal forces
// method, from its rolled profile or its parametric section, with the
// plastic shape factors computed by the same method.

#include "steel/stahlnw.h"

#include <cmath>
#include <cstring>

#include "materials/stahlguete.h"
#include "steel/dwqb.h"
#include "steel/profil.h"

namespace {

struct Plates {
    int type = 0;
    double y_o = 0, z_o = 0, b_o = 0, t_o = 0;
    double y_u = 0, z_u = 0, b_u = 0, t_u = 0;
    double y_s = 0, z_s = 0, h_s = 0, t_s = 0;
    double y0 = 0, z0 = 0;
};

// The catalogue's fillet-corrected plates of a rolled I section.
bool Fillet_Corrected_I(const float* v, Plates& p)
{
    const double h = v[PW_H], b = v[PW_B], s = v[PW_S], t = v[PW_T];
    const double a = v[PW_A], c16 = v[PW_S_1], c21 = v[PW_S_2], r = v[PW_R];
    if (!(a > 0 && c16 > 0 && c21 > 0 && r >= 0))
        return false;
    const double a_f = b * t, a_w0 = (2 * r + s) * t;
    const double a_w = a_w0 - 2 * a_f + a;
    const double st = (t - h) * a_f + c16 + (h - 1.5 * t) * a_w0 / 2;
    if (!(a_w > 0 && a_w < a && st > 0 && st < c16))
        return false;
    const double a_flange = 2 * a_f - a_w0;
    if (!(a_flange > 0))
        return false;
    p.type = TSV_PLATE_TWO_FLANGES;
    p.h_s = 4 * st / a_w;
    p.t_s = a_w / p.h_s;
    p.b_o = p.b_u = 4 * c21 / a_flange;
    p.t_o = p.t_u = a_flange / (2 * p.b_o);
    p.z_u = (c16 - st) / a_flange;
    p.z_o = -p.z_u;
    return true;
}

bool Catalogue_Plates(const float* v, int shape, bool turned, bool option, bool fillets, Plates& p)
{
    const double h = v[PW_H], b = v[PW_B], s = v[PW_S], t = v[PW_T];
    switch (shape) {
    case PROFIL_FORM_I:
        if (turned && option) {
            p.type = TSV_PLATE_ONE_FLANGE;
            p.b_u = h - t;
            p.t_u = s;
            p.h_s = b;
            p.t_s = 2 * t;
        } else if (!(fillets && Fillet_Corrected_I(v, p))) {
            p.type = TSV_PLATE_TWO_FLANGES;
            p.z_u = (h - t) / 2;
            p.z_o = -p.z_u;
            p.b_o = p.b_u = b;
            p.t_o = p.t_u = t;
            p.h_s = h - t;
            p.t_s = s;
        }
        return true;
    case PROFIL_FORM_T:
        if (turned && option)
            return false;
        p.type = TSV_PLATE_ONE_FLANGE;
        p.z_o = (t - h) / 2;
        p.z_s = t / 2;
        p.b_o = b;
        p.t_o = t;
        p.h_s = h - t;
        p.t_s = s;
        return true;
    case PROFIL_FORM_U:
        if (option && turned) {
            p.type = TSV_PLATE_ONE_FLANGE;
            p.z_u = (b - s) / 2;
            p.b_u = h - 2 * t;
            p.t_u = s;
            p.h_s = b;
            p.t_s = 2 * t;
            return true;
        }
        if (option)
            return false;
        p.type = TSV_PLATE_TWO_FLANGES;
        p.z_u = (h - t) / 2;
        p.z_o = -p.z_u;
        p.y_s = (b - s) / 2;
        p.b_o = p.b_u = b;
        p.t_o = p.t_u = t;
        p.h_s = h - 2 * t;
        p.t_s = s;
        return true;
    case PROFIL_FORM_HOHL_RECHTECK: {
        if (!option)
            return false;
        const double hh = turned ? b : h, bb = turned ? h : b, tf = turned ? s : t, tw = turned ? t : s;
        p.type = TSV_PLATE_TWO_FLANGES;
        p.z_u = (hh - tf) / 2;
        p.z_o = -p.z_u;
        p.b_o = p.b_u = bb;
        p.t_o = p.t_u = tf;
        p.h_s = hh - 2 * tf;
        p.t_s = 2 * tw;
        return true;
    }
    case PROFIL_FORM_L:
        if (option)
            return false;
        p.type = TSV_PLATE_ONE_FLANGE;
        p.z_u = (h - t) / 2;
        p.y_s = (b - s) / 2;
        p.z_s = -t / 2;
        p.b_u = b;
        p.t_u = t;
        p.h_s = h - t;
        p.t_s = s;
        return true;
    case PROFIL_FORM_Z:
        if (option)
            return false;
        p.type = TSV_PLATE_TWO_FLANGES;
        p.y_o = (b - s / 2) / 2;
        p.y_u = -p.y_o;
        p.z_u = (h - t) / 2;
        p.z_o = -p.z_u;
        p.b_o = p.b_u = (b + s) / 2;
        p.t_o = p.t_u = t;
        p.h_s = h - 2 * t;
        p.t_s = s;
        return true;
    case PROFIL_FORM_ROHR:
        p.type = TSV_PLATE_TUBE;
        p.h_s = h;
        p.t_s = s;
        return true;
    case PROFIL_FORM_FLACH:
        p.type = TSV_PLATE_RECTANGLE;
        p.h_s = turned ? b : h;
        p.t_s = turned ? h : b;
        return true;
    case PROFIL_FORM_RUND:
        p.type = TSV_PLATE_ROUND;
        p.h_s = h;
        p.t_s = h / 2;
        return true;
    default: return false;
    }
}

bool Parametric_Plates(const float* dims, int type, bool option, Plates& p)
{
    const double d1 = dims[0], d2 = dims[1], d3 = dims[2], d4 = dims[3], d5 = dims[4], d6 = dims[5],
                 d7 = dims[6], d8 = dims[7];
    auto i_section = [&]() {
        p.type = TSV_PLATE_TWO_FLANGES;
        p.z_u = (d1 - d4) / 2;
        p.z_o = -p.z_u;
        p.b_o = p.b_u = d2;
        p.t_o = p.t_u = d4;
        p.h_s = d1 - 2 * d4;
        p.t_s = d3;
    };
    switch (type) {
    case 1: i_section(); return true;
    case 2:
        p.type = TSV_PLATE_ONE_FLANGE;
        p.z_o = (d4 - d1) / 2;
        p.z_s = d4 / 2;
        p.b_o = d2;
        p.t_o = d4;
        p.h_s = d1 - d4;
        p.t_s = d3;
        p.z0 = d4 / 2;
        return true;
    case 3:
        i_section();
        p.y_s = (d2 - d3) / 2;
        p.y0 = p.y_s;
        return true;
    case 4:
        if (!option)
            return false;
        i_section();
        p.t_s = 2 * d3;
        return true;
    case 5:
        if (option)
            return false;
        p.type = TSV_PLATE_ONE_FLANGE;
        p.z_u = (d1 - d4) / 2;
        p.y_s = (d2 - d3) / 2;
        p.z_s = -d4 / 2;
        p.b_u = d2;
        p.t_u = d4;
        p.h_s = d1 - d4;
        p.t_s = d3;
        p.y0 = p.y_s;
        p.z0 = p.z_s;
        return true;
    case 6:
        if (option)
            return false;
        p.type = TSV_PLATE_TWO_FLANGES;
        p.y_o = (2 * d2 - d4) / 4;
        p.y_u = -p.y_o;
        p.z_u = (d1 - d4) / 2;
        p.z_o = -p.z_u;
        p.b_o = p.b_u = (2 * d2 - d4) / 2;
        p.t_o = p.t_u = d4;
        p.h_s = d1 - 2 * d4;
        p.t_s = d3;
        return true;
    case 7:
        p.type = TSV_PLATE_TUBE;
        p.h_s = d1;
        p.t_s = d3;
        return true;
    case 8:
    case 9:
        if (!option)
            return false;
        p.type = TSV_PLATE_TWO_FLANGES;
        p.z_u = (d8 - d2) / 2;
        p.z_o = (d6 - d8) / 2;
        p.z_s = (d6 - d2) / 2;
        p.b_o = d5;
        p.t_o = d6;
        p.b_u = type == 9 ? 2 * d1 : d1;
        p.t_u = d2;
        p.h_s = d8 - d2 - d6;
        p.t_s = d7;
        p.z0 = p.z_s;
        return true;
    case 10:
        if (!option)
            return false;
        p.type = TSV_PLATE_TWO_FLANGES;
        p.z_u = d8 / 2 - d4;
        p.z_o = (d6 - d8) / 2;
        p.z_s = d6 / 2;
        p.b_o = d5;
        p.t_o = d6;
        p.b_u = d5 - (d7 / 2 + 2 * d3);
        p.t_u = d2;
        p.h_s = d8 - d6;
        p.t_s = d7;
        p.z0 = p.z_s;
        return true;
    case 11:
        p.type = TSV_PLATE_RECTANGLE;
        p.h_s = d1;
        p.t_s = d2;
        return true;
    case 12:
        p.type = TSV_PLATE_ROUND;
        p.h_s = d1;
        p.t_s = (d1 - d3) / 2;
        return true;
    case 13:
        p.type = TSV_PLATE_TWO_FLANGES;
        p.z_u = (d1 - d3) / 2;
        p.z_o = (d2 - d1) / 2;
        p.z_s = (d2 - d3) / 2;
        p.b_o = d5;
        p.t_o = d2;
        p.b_u = d6;
        p.t_u = d3;
        p.h_s = d1 - d3 - d2;
        p.t_s = d4;
        p.z0 = p.z_s;
        return true;
    case 14:
        if (!option)
            return false;
        p.type = TSV_PLATE_ONE_FLANGE;
        p.b_u = d1 - 2 * d4;
        p.t_u = d3;
        p.h_s = d2;
        p.t_s = 2 * d4;
        return true;
    default: return false;
    }
}

// 1/U of the method under the elastic limit moment about one axis; 0 when it
// cannot be computed.
double Shape_Factor(const STAHL_QUERSCHNITT* section, STAHL_NACHWEIS* check, const char* name,
                    const double strength[2], bool about_y)
{
    const DWQB_SECTION_VALUES& v = dwqb_values;
    TSV_SCHNITTGROESSEN forces = {};
    const double f = strength[1];
    if (about_y)
        forces.m_y = f * std::fmin(std::fabs(v.w_1_pos), std::fabs(v.w_1_neg));
    else
        forces.m_z = f * std::fmin(std::fabs(v.w_2_pos), std::fabs(v.w_2_neg));
    TSV_ERGEBNIS r;
    if (!TSV_Input_From_Member(&forces, strength, section, check, name, &r))
        return 0;
    const double u = r.slot[38];
    if (!(r.flags & TSV_SHEAR_REACHED) || !(u > 0) || !std::isfinite(u))
        return 0;
    return 1 / u;
}

}   // namespace

int Member_Section_From_Profile(int option, const STAHL_QUERSCHNITT* section, STAHL_NACHWEIS* check,
                                const char* profile_name, int option_bits)
{
    if (!section || !check || !profile_name)
        return 2;
    for (float& x : check->three_plate)
        x = 0;
    check->method_word = 0;
    if (section->section_type == 99)
        return 2;

    Plates p;
    const bool turned_use = (option_bits & 1) != 0;
    if (section->profile_number >= 1) {
        const char* name = std::strlen(profile_name) >= 4 ? profile_name + 4 : "";
        const int shape = Profile_Type_Of_Name(name);
        float values[PROFIL_VALUES] = {};
        char type[PROFIL_TYPE_BYTES + 1] = {};
        if (Find_Profile(name, values, type) != section->profile_number)
            return 2;
        if (!Catalogue_Plates(values, shape, profile_name[0] == '-', turned_use, (option_bits & 2) != 0, p))
            return 2;
        p.y0 = p.y_s;
        p.z0 = p.z_s;
    } else if (!Parametric_Plates(check->dimensions, section->section_type, turned_use, p)) {
        return 2;
    }

    float* tp = check->three_plate;
    tp[TP_Y0] = static_cast<float>(p.y0);
    tp[TP_Z0] = static_cast<float>(p.z0);
    tp[TP_Y_O] = static_cast<float>(p.y_o);
    tp[TP_Z_O] = static_cast<float>(p.z_o);
    tp[TP_Y_S] = static_cast<float>(p.y_s);
    tp[TP_Z_S] = static_cast<float>(p.z_s);
    tp[TP_Y_U] = static_cast<float>(p.y_u);
    tp[TP_Z_U] = static_cast<float>(p.z_u);
    tp[TP_B_O] = static_cast<float>(p.b_o);
    tp[TP_T_O] = static_cast<float>(p.t_o);
    tp[TP_H_S] = static_cast<float>(p.h_s);
    tp[TP_T_S] = static_cast<float>(p.t_s);
    tp[TP_B_U] = static_cast<float>(p.b_u);
    tp[TP_T_U] = static_cast<float>(p.t_u);
    Stahl_Set_Value(section, check, (option & 0xfffff) * 16 + p.type + TSV_METHOD_PREPARED);

    const PROFILE_SECTION description = {section->section_type, section->profile_number};
    if (Calc_Profile_Section(nullptr, &description, profile_name, check->dimensions, 1, nullptr, nullptr) == 0) {
        const double f = Steel_Yield_Strength(section->grade_index, 10 * dwqb_values.t_max) * 0.1;
        const double strength[2] = {f, f};
        tp[TP_ALPHA_PL_Y] = static_cast<float>(Shape_Factor(section, check, profile_name, strength, true));
        tp[TP_ALPHA_PL_Z] = static_cast<float>(Shape_Factor(section, check, profile_name, strength, false));
    }
    return 3;
}

int Member_Section_From_Profile_Default(int option, const STAHL_QUERSCHNITT* section, STAHL_NACHWEIS* check,
                                        const char* profile_name)
{
    return Member_Section_From_Profile(option, section, check, profile_name, 0);
}
