#include "annex/nad.h"

#include "core/zahllesen.h"
#include "platform/numformat.h"

#include <algorithm>
#include <cstring>

namespace {

void Set_Pairs(double (*table)[2], int rows, std::initializer_list<double> values)
{
    int k = 0;
    for (double v : values) {
        if (k / 2 >= rows)
            break;
        table[k / 2][k % 2] = v;
        ++k;
    }
}

template <int N>
void Set_Rows(double (*table)[N], int rows, std::initializer_list<double> values)
{
    int k = 0;
    for (double v : values) {
        if (k / N >= rows)
            break;
        table[k / N][k % N] = v;
        ++k;
    }
}

// Rows of the buildings' tables: permanent, variable, liquid pressure and
// machinery, restraint, prestress, accidental actions, earthquake.
void Init_Buildings(EC0_PARAMETER* s)
{
    Set_Pairs(s->bld_gamma_persistent, EC0_BLD_ROWS,
              {1.35, 1.00, 1.50, 0.00, 1.35, 0.00, 1.00, 0.00, 1.00, 1.00, 0.00, 0.00, 0.00, 0.00});
    Set_Pairs(s->bld_gamma_accidental, EC0_BLD_ROWS,
              {1.00, 1.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 1.00, 1.00, 1.00, 0.00, 0.00});
    Set_Pairs(s->bld_gamma_seismic, EC0_BLD_ROWS,
              {1.00, 1.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 1.00, 0.00, 0.00, 1.00, 1.00});
    Set_Pairs(s->bld_gamma_sls, EC0_BLD_ROWS,
              {1.00, 1.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 1.00, 0.00, 0.00, 0.00, 0.00});
    // psi0, psi1, psi2, psi2 seismic; categories A/B, C/D, E, F, G, H, snow
    // up to and above 1000 m, wind, temperature, settlement, others.
    Set_Rows<4>(s->bld_psi, EC0_BLD_PSI_ROWS,
                {0.70, 0.50, 0.30, 0.30, 0.70, 0.70, 0.60, 0.60, 1.00, 0.90, 0.80, 0.80,
                 0.70, 0.70, 0.60, 0.60, 0.70, 0.50, 0.30, 0.30, 0.00, 0.00, 0.00, 0.00,
                 0.50, 0.20, 0.00, 0.50, 0.70, 0.50, 0.20, 0.50, 0.60, 0.20, 0.00, 0.00,
                 0.60, 0.50, 0.00, 0.00, 1.00, 1.00, 1.00, 1.00, 0.80, 0.70, 0.50, 0.50});
}

void Init_Bridges(EC0_PARAMETER* s)
{
    // gamma_F,sup of the persistent situation per row; gamma_F,inf is 1.0 for
    // the permanent and prestressing rows 0 to 3, 0 otherwise. The other
    // situations carry 1.0 / 1.0 or 1.0 / 0.0 in the same rows.
    const double sup[EC0_BRG_ROWS] = {1.35, 1.00, 1.00, 1.20, 1.20, 1.35, 1.50, 1.50,
                                      1.45, 1.20, 1.50, 1.50, 1.50, 0.00, 0.00};
    for (int r = 0; r < 13; ++r) {
        const double inf = r <= 3 ? 1.0 : 0.0;
        s->brg_gamma_persistent[r][0] = sup[r];
        s->brg_gamma_persistent[r][1] = inf;
        for (auto* table : {s->brg_gamma_accidental, s->brg_gamma_seismic, s->brg_gamma_sls}) {
            table[r][0] = 1.0;
            table[r][1] = inf;
        }
    }
    Set_Rows<3>(s->road_psi, EC0_ROAD_ROWS,
                {0.75, 0.75, 0.00, 0.40, 0.40, 0.00, 0.40, 0.40, 0.00, 0.00, 0.75, 0.00,
                 0.00, 0.00, 0.00, 0.00, 0.40, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00,
                 0.60, 0.20, 0.00, 0.80, 0.00, 0.00, 1.00, 0.00, 0.00, 0.60, 0.60, 0.50,
                 0.80, 0.00, 0.00, 1.00, 0.00, 1.00});
    Set_Rows<3>(s->foot_psi, EC0_FOOT_ROWS,
                {0.40, 0.40, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.30, 0.20, 0.00,
                 0.60, 0.60, 0.50, 0.80, 0.00, 0.00, 1.00, 0.00, 1.00});
    // -0.1 and -0.2 stand for the factor "a" of the loaded tracks.
    Set_Rows<3>(s->rail_psi, EC0_RAIL_ROWS,
                {0.80, -0.1, 0.00, 0.80, -0.1, 0.00, 0.00, 1.00, 0.00, 1.00, 0.00, 0.00,
                 1.00, 1.00, 0.00, 1.00, 0.80, 0.00, 0.80, 0.50, 0.00, 1.00, 1.00, 0.00,
                 0.80, -0.2, 0.00, 0.80, 0.50, 0.00, 0.80, 0.80, 0.00, 0.80, 0.80, 0.00,
                 0.80, 0.80, 0.00, 0.80, 0.80, 0.00, 0.80, 0.80, 0.00, 0.80, 0.80, 0.00,
                 0.80, 0.80, 0.00, 0.80, 0.70, 0.00, 0.80, 0.70, 0.00, 0.80, 0.70, 0.00,
                 0.80, 0.70, 0.00, 0.80, 0.70, 0.00, 0.80, 0.70, 0.00, 0.80, 0.60, 0.00,
                 0.80, 0.50, 0.00, 0.80, 0.50, 0.00, 0.75, 0.50, 0.00, 1.00, 0.00, 0.00,
                 0.60, 0.60, 0.50, 0.80, 0.00, 0.00, 1.00, 0.00, 1.00});
    s->rail_alpha[0] = 0.80;
    s->rail_alpha[1] = 0.70;
    s->rail_alpha[2] = 0.60;
}

bool Write_Pairs(FILE* file, const double (*table)[2], int rows)
{
    for (int r = 0; r < rows; ++r)
        if (std::fprintf(file, " %.2f %.2f\n", table[r][0], table[r][1]) < 0)
            return false;
    return true;
}

template <int N>
bool Write_Triples(FILE* file, const double (*table)[N], int rows)
{
    for (int r = 0; r < rows; ++r)
        if (std::fprintf(file, " %.2f %.2f %.2f\n", table[r][0], table[r][1], table[r][2]) < 0)
            return false;
    return true;
}

// The reader does not check the conversions: a short body leaves what the
// set held in the values it lacks.
void Read_Pairs(FILE* file, double (*table)[2], int first, int count)
{
    for (int r = first; r < first + count; ++r)
        Scan_Finite(file, "%lf%lf", &table[r][0], &table[r][1]);
}

template <int N>
void Read_Triples(FILE* file, double (*table)[N], int rows)
{
    for (int r = 0; r < rows; ++r)
        Scan_Finite(file, "%lf%lf%lf", &table[r][0], &table[r][1], &table[r][2]);
}

} // namespace

EC0_PARAMETER* Init_EC0_Parameters(EC0_PARAMETER* set)
{
    if (!set)
        return set;
    *set = EC0_PARAMETER{};
    Init_Buildings(set);
    Init_Bridges(set);
    return set;
}

void Write_EC0_Section(FILE* file, const EC0_PARAMETER* s)
{
    if (!file || !s)
        return;
    NUMERIC_C_SCOPE c_numbers;
    if (!Write_Pairs(file, s->bld_gamma_persistent, EC0_BLD_ROWS)
        || !Write_Pairs(file, s->bld_gamma_accidental, EC0_BLD_ROWS)
        || !Write_Pairs(file, s->bld_gamma_seismic, EC0_BLD_ROWS)
        || !Write_Pairs(file, s->bld_gamma_sls, EC0_BLD_ROWS) || !Write_Triples<4>(file, s->bld_psi, EC0_BLD_PSI_ROWS)
        || std::fprintf(file, " %d\n", EC0_FORMAT_VERSION) < 0
        || !Write_Pairs(file, s->brg_gamma_persistent, EC0_BRG_ROWS)
        || !Write_Pairs(file, s->brg_gamma_accidental, EC0_BRG_ROWS)
        || !Write_Pairs(file, s->brg_gamma_seismic, EC0_BRG_ROWS)
        || !Write_Pairs(file, s->brg_gamma_sls, EC0_BRG_ROWS) || !Write_Triples<3>(file, s->road_psi, EC0_ROAD_ROWS)
        || !Write_Triples<3>(file, s->foot_psi, EC0_FOOT_ROWS) || !Write_Triples<3>(file, s->rail_psi, EC0_RAIL_ROWS)
        || std::fprintf(file, " %.2f %.2f %.2f\n", s->rail_alpha[0], s->rail_alpha[1], s->rail_alpha[2]) < 0)
        return;
    // psi2 of the seismic situation came with format 5, at the end.
    for (int r = 0; r < EC0_BLD_PSI_ROWS; ++r)
        if (std::fprintf(file, " %.2f", s->bld_psi[r][3]) < 0)
            return;
}

void Read_EC0_Section(FILE* file, EC0_PARAMETER* s, int current_format)
{
    if (!file || !s)
        return;
    int k = 1;
    if (current_format == 0 && Find_NAD_Keyword(file, " Lastfaktoren", "#NAD", &k) != 1)
        return;
    NUMERIC_C_SCOPE c_numbers;
    Read_Pairs(file, s->bld_gamma_persistent, 0, EC0_BLD_ROWS);
    if (k > 0) {
        Read_Pairs(file, s->bld_gamma_accidental, 0, EC0_BLD_ROWS);
        Read_Pairs(file, s->bld_gamma_seismic, 0, EC0_BLD_ROWS);
        Read_Pairs(file, s->bld_gamma_sls, 0, EC0_BLD_ROWS);
    }
    Read_Triples<4>(file, s->bld_psi, EC0_BLD_PSI_ROWS);
    s->format_version = 2;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1)
        return;
    s->format_version = v;
    double (*bridges[4])[2] = {s->brg_gamma_persistent, s->brg_gamma_accidental, s->brg_gamma_seismic,
                               s->brg_gamma_sls};
    for (auto* table : bridges) {
        if (v >= 4) {
            Read_Pairs(file, table, 0, EC0_BRG_ROWS);
        } else {
            // Older tables lack the row of pedestrian traffic (7); it takes
            // the factors of road traffic (6).
            Read_Pairs(file, table, 0, 7);
            Read_Pairs(file, table, 8, 7);
            table[7][0] = table[6][0];
            table[7][1] = table[6][1];
        }
    }
    Read_Triples<3>(file, s->road_psi, EC0_ROAD_ROWS);
    Read_Triples<3>(file, s->foot_psi, EC0_FOOT_ROWS);
    Read_Triples<3>(file, s->rail_psi, EC0_RAIL_ROWS);
    Scan_Finite(file, "%lf%lf%lf", &s->rail_alpha[0], &s->rail_alpha[1], &s->rail_alpha[2]);
    if (v >= 5)
        for (int r = 0; r < EC0_BLD_PSI_ROWS; ++r)
            Scan_Finite(file, "%lf", &s->bld_psi[r][3]);
}
