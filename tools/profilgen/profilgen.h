#ifndef KARN07_TOOLS_PROFILGEN_H
#define KARN07_TOOLS_PROFILGEN_H

#include <string>
#include <vector>

#include "steel/nchwdata.h"

// The catalogue generator: reads dimension tables (mm) and computes every
// section value from the exact outline of the profile with its fillets.
//
// A table is a text file: the first line "# <standard and table>", the
// second the column heads "name;h;b;s;t;r;r2", then one profile per line.
// h depth, b width, s web (or wall) thickness, t flange thickness, r root
// radius (outer corner radius of hollow sections), r2 toe radius (inner
// corner radius of hollow sections). The name decides the shape.

struct Profile_Dimensions {
    std::string name;
    double h = 0, b = 0, s = 0, t = 0, r = 0, r2 = 0;  // mm
};

// Section values computed from an outline, in cm-based units.
struct Outline_Values {
    double a = 0;           // cm2
    double e_y = 0, e_z = 0;  // centroid from the back (y = 0) and top (z = 0) faces, cm
    double i_y = 0, i_z = 0, i_yz = 0;  // about the centroid, cm4
    double alpha = 0, i_1 = 0, i_2 = 0;
    double w_1_neg = 0, w_1_pos = 0, w_2_neg = 0, w_2_pos = 0;  // cm3, magnitudes
    double w_pl_y = 0, w_pl_z = 0;                              // cm3
};

// Reads one table; appends its rows. Returns false with a message on a
// malformed line.
bool Read_Profile_Table(const std::string& path, std::vector<Profile_Dimensions>* rows, std::string* error);
// The values of one profile; false when the shape of its name is not one
// that the generator knows.
bool Profile_Outline_Values(const Profile_Dimensions& d, Outline_Values* v);
// The catalogue record of one profile.
bool Make_Profile_Record(const Profile_Dimensions& d, Profile_Record* record, std::string* error);
// Every table "*.csv" of the folder, sorted into catalogue order and written
// to out. Returns the number of records, -1 with a message on failure.
int Write_Profile_Catalogue(const std::string& table_folder, const std::string& out, std::string* error);

#endif
