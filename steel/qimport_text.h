#ifndef KARN07_STEEL_QIMPORT_TEXT_H
#define KARN07_STEEL_QIMPORT_TEXT_H

// Inside module qimport: the readers of the blocks of a section's text,
// shared by the output list, the geometry, the preview and the check of a
// section that the cross-section program hands back.
//
// A section is taken only with numbers that are numbers: a coordinate,
// thickness or value that is not a finite number (nan, inf, 1e999, abc)
// refuses it, and so do coordinates that are finite one by one but leave
// the section's sizes beyond a double (nodes 1e165 cm apart: the margin of
// the picture squares their distance). A refused section names the line of
// its text that holds the number.

#include <string>
#include <vector>

#include "steel/qimport.h"

// Why a section was refused: the line of its text (1 its first line; a
// text from the exchange file is that file from its first byte, so the
// line is also the file's; 0 when no line of the text is to blame) and
// the reason, German in the program's code page.
struct Section_Fault {
    int line = 0;
    std::string reason;
};

// The line of the record's text at which p stands.
int Section_Text_Line(const Imported_Section* record, const char* p);

// The line of the text that the value lookup reads for the key (the first
// one after "VALUES" that starts with it); null when there is none.
const char* Imported_Section_Value_Line(const Imported_Section* record, const char* key);

// The reference point (".EY_", ".EZ_"; 0 when the text lacks one) with the
// lines of the text that hold it (null for none).
struct Section_Reference {
    double y = 0.0, z = 0.0;
    const char* at_y = nullptr;
    const char* at_z = nullptr;
};
Section_Reference Read_Section_Reference(const Imported_Section* record);

// The values that the library reads (area, angle, moments, moduli and the
// reference point): each one the text has must be a finite number.
bool Check_Section_Values(const Imported_Section* record, Section_Fault* fault);

// Finds the number that makes a section's sizes not finite although each
// number is: the one of largest magnitude among those offered.
// (The lines are kept as places in the text and counted only for the
// fault: a section of many nodes is not read in quadratic time.)
class Largest_Number {
public:
    void Offer(double value, const char* at, const char* name, const char* unit = " cm");
    // "<sizes> sind mit <name> = <value> cm keine endlichen Zahlen", with
    // the line of that number.
    Section_Fault Fault(const Imported_Section* record, const char* sizes) const;

private:
    double magnitude_ = -1.0;
    double value_ = 0.0;
    const char* at_ = nullptr;
    const char* name_ = "";
    const char* unit_ = "";
};

// The walls of a thin-walled section: "NODES" n with n lines of number,
// y, z and "LINES" m with m lines of number, node A, node B, thickness.
struct Section_Node {
    int number;
    double y, z;     // as the text has them, in cm
    const char* at;  // its line in the text
};
struct Section_Wall {
    int number;
    double thickness;
    int a, b;  // indexes into the nodes
    const char* at;
};
enum class Walls_Read {
    read,
    missing,  // no block, the text ends early, or a line names an unknown node
    refused   // a number that is not one; the fault says where
};
// With an origin, the section's box (its nodes widened by the thickest
// wall) must also be finite measured from that point: the geometry holds
// the nodes relative to the reference point.
Walls_Read Read_Section_Walls(const Imported_Section* record, const Section_Reference* origin,
                              std::vector<Section_Node>* nodes, std::vector<Section_Wall>* walls, Section_Fault* fault);

// The geometry caches let go of a record whose text changes or that is
// deleted (a new record may later stand at the same address).
void Forget_Imported_Geometry(const Imported_Section* record);

// The checks of the geometry and preview readers and of the output-list
// graphic: true when the section passes (also when it lacks the blocks);
// else the fault.
bool Check_Section_Polygons(const Imported_Section* record, Section_Fault* fault);
bool Check_Section_Preview(const Imported_Section* record, Section_Fault* fault);
bool Check_Section_Picture(const Imported_Section* record, Section_Fault* fault);

#endif
