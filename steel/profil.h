#ifndef KARN07_STEEL_PROFIL_H
#define KARN07_STEEL_PROFIL_H

// Profiles of the steel checks (module profil): the registry of the profiles
// a calculation uses, the reader of the cross-section program's profile
// blocks, the section builder that turns a member's cross-section into the
// one section model of dwqb with its unit stress tables, the stresses of a
// set of internal forces and the c/t classification of the plates.
// Lengths in cm, forces in kN, stresses in kN/cm2 (the classification works
// in N/mm2).

#include <cstdio>

#include "steel/dwqb.h"
#include "steel/nchwdata.h"

// ---------------------------------------------------------------------------
// Registry.
constexpr int PROFIL_REGISTRY_ID_BIT = 0x20000;
constexpr int PROFIL_REGISTRY_GROWTH = 10;
constexpr int PROFIL_REGISTRY_NAME_SIZE = 36;

struct REGISTERED_PROFILE {
    int id;
    int shape;
    char name[PROFIL_REGISTRY_NAME_SIZE];
    float values[PROFIL_VALUES];
};

// Id of the profile (registered on first use), 0 when it cannot be found
// or the registry cannot grow.
int Profile_Entry(const char* name);
int Registered_Profile_By_Name(const char* name, float values[], int n, int* shape_out);
int Registered_Profile_By_Id(int id, char name_out[], int name_len, float values[], int n,
                             int* shape_out);
// Entry points with by-reference arguments and blank-padded name fields.
void Find_Host_Profile_Ref(int* result, float values[PROFIL_VALUES], const char* name, const int* len);
void Profile_Entry_Ref(int* id, const char* name, const int* len);
void Registered_Profile_By_Name_Ref(int* id, float* values, const int* n, int* shape, const char* name,
                                    const int* len);
void Registered_Profile_By_Id_Ref(int* id_out, const int* id, float* values, const int* n, int* shape,
                                  char* name_field, const int* field_len);
// Entries and capacity of the registry; the reset empties it (tests).
int Profile_Registry_Count();
int Profile_Registry_Capacity();
void Reset_Profile_Registry();

// ---------------------------------------------------------------------------
// Profile blocks of the cross-section program.
constexpr int PROFIL_BLOCK_MAX = 100;
constexpr int PROFIL_BLOCK_NAME_CHARS = 27;
constexpr int PROFIL_LINE_DATA = 9;

// Reads the block behind the name line into the export arrays of the
// section model (name, nodes, lines, counts), the wall-line kinds and data
// and the given values. 0 on success, 1 on any failure.
int Read_Section_Program_Profile(FILE* file, FILE* message_file, int kinds[PROFIL_BLOCK_MAX],
                                 double data[PROFIL_BLOCK_MAX][PROFIL_LINE_DATA]);

// ---------------------------------------------------------------------------
// Section builder.
constexpr int PROFIL_SECTION_VALUES_ONLY = -1;
constexpr int PROFIL_SECTION_CATALOGUE = 0;
constexpr int PROFIL_SECTION_BLOCK = 99;
constexpr int PROFIL_REQUEST_FRESH = 99999;
// Given values of catalogue profiles handed to the analysis.
constexpr int PROFIL_GIVEN_SELECTION = 30;
// Result of a block that cannot be read.
constexpr int PROFIL_BLOCK_UNREADABLE = 99;

// The caller's description of a member's cross-section: its type (negative
// values only, 0 catalogue, 1..14 user shape, 99 profile block) and the
// catalogue record number that Find_Profile gave for the name (positive:
// taken by name).
struct PROFILE_SECTION {
    int type;
    int record;
};

struct PROFILE_PLACEMENT {
    double move_y, move_z, angle;
};

// The name field: sign character ('-' turns the section by 90 degrees),
// three further characters, then the name. user_values: eight values; for
// a negative type area m2, I m4, W of the negative and the positive fibre
// m3. Result 0 on success; 1 the cached section has no valid result; 99 the
// block cannot be read; otherwise the analysis status.
int Calc_Profile_Section(const PROFILE_PLACEMENT* placement, const PROFILE_SECTION* section,
                         const char* name_field, const float* user_values, int calc_mode,
                         FILE* profile_file, FILE* message_file);
int Profile_Values(const PROFILE_SECTION* section, const char* name_field, const float* user_values,
                   int calc_mode, FILE* profile_file, FILE* message_file);
// Values and name of a user shape; the number of values. Code 14 sets the
// sign to '-' when sign is given.
int User_Section_Name(int shape, float values[36], const float* user_values, char* name_out,
                      char* sign = nullptr);
void Invalidate_Section_Request();
int Rebuild_Result_Buffer();
// The request last built (tests).
const Section_Request* Cached_Section_Request();

// ---------------------------------------------------------------------------
// Stresses.
struct STRESS_EXTREMES {
    double sigma_min, sigma_max;
    int i_sigma_min, i_sigma_max;
    double tau_min, tau_max;
    int i_tau_min, i_tau_max;
    double sigma_v_min, sigma_v_max;
    int i_sigma_v_min, i_sigma_v_max;
    double sigma_abs, tau_abs, sigma_v_abs;
    int i_sigma_abs, i_tau_abs, i_sigma_v_abs;
};
extern STRESS_EXTREMES stress_extremes;

int Reset_Stress_Tables();
int Evaluate_Section_Stresses(double n, double v1, double v2, double t, double m1, double m2,
                              double t_w, double b);
int Evaluate_Section_Stresses_No_Warping(double n, double v1, double v2, double t, double m1,
                                         double m2, double b);
int Forces_To_Section_Axes(double* n, double* v1, double* v2, double* t, double* m1, double* m2,
                           double* t_w, double* b, double angle, int mode);
int Shift_Rotate_Forces(double unused, double y0, double z0, double c, double theta, double y1,
                        double z1, double y2, double z2, double* f1, double* f2, double* f3,
                        double* f4, double* f5, double* f6, double* f7, double* f8);
int Rotate_Shift_Forces(double unused, double y0, double z0, double c, double theta, double y1,
                        double z1, double y2, double z2, double* f1, double* f2, double* f3,
                        double* f4, double* f5, double* f6, double* f7, double* f8);

// ---------------------------------------------------------------------------
// Plate classification.
constexpr int PLATE_NORM_EN = 1;
constexpr int PLATE_FLAG_RAISE_CLASS_3 = 1;
constexpr int PLATE_FLAG_NO_TENSION = 2;
constexpr int PLATE_FLAG_EPS_FACTOR = 4;

struct PLATE_LIMIT_INPUT {
    int norm;
    int flags;
    int kind;
    double f_y;
    double gamma;
    double sigma_a, sigma_b;
    double reserved;
    double eps_factor;
};

struct PLATE_LIMITS {
    double eps, alpha, psi, k_sigma;
    double limit[3];
};

struct PLATE_CHECK_SETTINGS {
    int norm;
    int flags;
    double f_y;
    double gamma;
    double eps_factor;
    const DWQB_STRESS_TABLES* tables;   // null: the current tables
};

// 0..2 outstands, 3..5 internal parts and tube walls, 6..8 all plates:
// the largest c/t over the limit of classes 1, 2 and 3.
struct PLATE_CLASS_RATIOS {
    double ratio[9];
};

int Plate_Row_Stresses(int row, double* ratio, double* sigma_first, double* sigma_second);
int Plate_Width_Limits(const PLATE_LIMIT_INPUT* input, PLATE_LIMITS* limits);
int Classify_Section_Plates(const PLATE_CHECK_SETTINGS* settings, PLATE_CLASS_RATIOS* ratios);

#endif
