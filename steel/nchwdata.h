#ifndef KARN07_STEEL_NCHWDATA_H
#define KARN07_STEEL_NCHWDATA_H

#include <cstdio>

// Rolled steel profiles by name from the profile catalogue "PROFIL" in the
// folder of DATA, the shape of a profile from its name, the closed-form
// section values of the standard shapes and the check-data object of the
// steel check records.
//
// The catalogue is a file of 160-byte records without header, sorted by name
// with Profile_Name_Greater:
//   offset   0  16 bytes  name, blank padded, no terminator
//   offset  16  35 x 4    single-precision values, little-endian
//   offset 156   4 bytes  type (shape family of the row)
// Lengths in cm, areas cm2, moduli cm3, second moments cm4, warping cm6.

constexpr int PROFIL_RECORD_BYTES = 160;
constexpr int PROFIL_NAME_BYTES = 16;
constexpr int PROFIL_NAME_SIGNIFICANT = 15;
constexpr int PROFIL_VALUES = 35;
constexpr int PROFIL_TYPE_BYTES = 4;
// The largest catalogue that the search is sure to cover in its rounds.
constexpr int PROFIL_MAX_RECORDS = 2364;
constexpr int PROFIL_SEARCH_ROUNDS = 11;
// Buffers of the normalised names: Find_Profile keeps at most 36
// characters, Profile_Type_Of_Name at most 35.
constexpr int PROFIL_LOOKUP_NAME_SIZE = 37;
constexpr int PROFIL_SHAPE_NAME_SIZE = 36;
// Result of Find_Profile for a profile the host supplied.
constexpr int PROFIL_HOST_RECORD = 65536;
constexpr const char* PROFIL_FILE_NAME = "PROFIL";

// Indexes of the values that the steel library reads.
enum Profile_Value_Index {
    PW_H = 0,          // overall depth (outer diameter of round tubes)
    PW_B = 1,          // overall width
    PW_S = 2,          // web thickness (wall of tubes)
    PW_T = 3,          // flange thickness
    PW_A = 4,          // area
    PW_MASS = 5,       // mass per metre in kg/m (carried along, not read)
    PW_E_Z = 6,        // centroid offset from the top face (builder's origin)
    PW_E_Y = 7,        // centroid offset from the back face (builder's origin)
    PW_TAN_ALPHA = 8,  // tan of the principal angle
    PW_I_1 = 13,       // second moment about the major principal axis
    PW_W_1_NEG = 14,   // elastic modulus, major axis, negative fibre
    PW_W_1_POS = 15,   // elastic modulus, major axis, positive fibre
    PW_S_1 = 16,       // read by the partial internal forces method
    PW_W_PL_Y = 17,    // plastic modulus about y
    PW_I_2 = 18,       // second moment about the minor principal axis
    PW_W_2_NEG = 19,   // elastic modulus, minor axis, negative fibre
    PW_W_2_POS = 20,   // elastic modulus, minor axis, positive fibre
    PW_S_2 = 21,       // read by the partial internal forces method
    PW_W_PL_Z = 22,    // plastic modulus about z
    PW_I_T = 23,       // torsion constant
    PW_I_OMEGA = 24,   // warping constant
    PW_R = 25          // root radius
};

// Shape codes of Profile_Type_Of_Name.
enum Profile_Shape {
    PROFIL_FORM_UNBEKANNT = 0,
    PROFIL_FORM_I = 1,
    PROFIL_FORM_T = 2,
    PROFIL_FORM_U = 3,
    PROFIL_FORM_HOHL_RECHTECK = 4,
    PROFIL_FORM_L = 5,
    PROFIL_FORM_Z = 6,
    PROFIL_FORM_ROHR = 7,
    PROFIL_FORM_Q31 = 8,
    PROFIL_FORM_Q23 = 9,
    PROFIL_FORM_Q24 = 10,
    PROFIL_FORM_FLACH = 11,
    PROFIL_FORM_RUND = 12,
    PROFIL_FORM_Q22 = 13,
    PROFIL_FORM_I_GEDREHT = 14
};

// One catalogue record as the program holds it.
struct Profile_Record {
    char name[PROFIL_NAME_BYTES + 1];  // terminated, without the padding
    float values[PROFIL_VALUES];
    char type[PROFIL_TYPE_BYTES + 1];  // terminated
};

// The significant name of a record's 16 name bytes: cut at the first blank,
// a name without blank cut to 15 characters. out holds 16 characters.
void Profile_Record_Name(const char raw[PROFIL_NAME_BYTES], char out[PROFIL_NAME_BYTES]);
// 1 when the sought name is greater than the record name in the
// catalogue's order: the sought name's characters are upper-cased, the
// record's are compared as stored; a record name that ends first is less,
// a sought name that ends first (equal or a prefix) is not greater.
int Profile_Name_Greater(const char* sought, const char* record_name);

// Writes one record field by field (name blank padded, values little-endian).
// Returns 1 on success.
int Write_Profile_Record(FILE* file, const Profile_Record& record);
// Reads record k (1-based). Returns 1 on success.
int Read_Profile_Record(FILE* file, int k, Profile_Record* record);
// Number of records of an open catalogue from its size: -1 when the size is
// not a multiple of the record size or the file cannot be measured; at most
// PROFIL_MAX_RECORDS.
int Profile_File_Records(FILE* file);

// Searches the open catalogue of n records for name (cut at its first
// blank, in place). Hit: the record number, values and type filled.
// Miss: 0, values 0 and type "ERR".
int Search_Profile_File(char* name, FILE* file, int n, float values[PROFIL_VALUES], char type[5]);
int Profile_Not_Found(char* name, FILE* file, int n, float values[PROFIL_VALUES], char type[5]);
// Looks a profile up: host first, then the catalogue of DATA. Result: the
// record number, PROFIL_HOST_RECORD for a host profile, 0 when not found.
// With DATA unset or the catalogue missing, 0 and values and type untouched.
int Find_Profile(const char* name, float values[PROFIL_VALUES], char type[5]);
int Profile_Type_Of_Name(const char* name);
// Forgets the cached lookup (tests).
void Profile_Cache_Clear();
// Number of times the catalogue was opened (tests).
int Profile_File_Opens();

// Host hooks. This program has no host cross-sections.
int Host_User_Sections_Enabled();
const float* Host_Get_User_Section(const char* name);
int Host_User_Section_Flag(const float* host_record);

// ---------------------------------------------------------------------------
// Check data of the steel check records.
struct CHECK_DATA {
    int kind;
    int n_values;
    double* values;
    int n_flags;
    int* flags;
    int* extra;
    void* source;
    int reserved;
};
// Every owning check record starts with its check data pointer.
struct CHECK_DATA_OWNER {
    CHECK_DATA* check_data;
};
// Count callback: given the kind, a record whose third int counts the extra
// ints, or null.
typedef void* (*Check_Data_Count_Func)(int kind);

CHECK_DATA* Check_Data(int kind, int n_values, int n_flags, Check_Data_Count_Func count);
void Free_Check_Data(CHECK_DATA* data);
CHECK_DATA* Get_Check_Data(const CHECK_DATA_OWNER* owner);
void* Check_Data_Source(const CHECK_DATA_OWNER* owner);
int Check_Data_Kind(const CHECK_DATA_OWNER* owner);

// ---------------------------------------------------------------------------
// Closed-form values of the standard shapes, without fillets.
constexpr int ROLLED_REQUEST_VALUES = 0x2;
constexpr int ROLLED_REQUEST_TORSION = 0x4;
struct ROLLED_PROFILE_VALUES {
    int served;        // slot 0: the bits actually served
    double werte[17];  // slots 1..16 as doubles (werte[0] unused)
};
// Slots: 1, 2 reference dimensions; 3 A; 4 y_s; 5 z_s (from the centre of
// the outer box); 6 I_T; 7 alpha; 8 I_1; 9 I_2; 10 W_1 positive fibre;
// 11 W_1 negative fibre (negative); 12 W_2 positive; 13 W_2 negative.
enum Rolled_Slot {
    RPF_REF_1 = 1, RPF_REF_2 = 2, RPF_A = 3, RPF_Y_S = 4, RPF_Z_S = 5, RPF_I_T = 6,
    RPF_ALPHA = 7, RPF_I_1 = 8, RPF_I_2 = 9, RPF_W_1_POS = 10, RPF_W_1_NEG = 11,
    RPF_W_2_POS = 12, RPF_W_2_NEG = 13
};
int Rolled_Profile_Formulas(int shape, const float* values, int request, ROLLED_PROFILE_VALUES* out);
// Principal axes from the second moments about the centroid, as the section
// analysis turns them: alpha within -pi/4..pi/4, i_1 about the axis that
// lies nearest to y; a negligible product moment leaves alpha 0.
void Profile_Principal_Axes(double i_y, double i_z, double i_yz, double* alpha, double* i_1, double* i_2);

#endif
