// The words that select the steel checks, the label sets of their texts and
// the small services around the host's check records.

#include "steel/stahlnw.h"

#include <cstring>

const STEEL_LABELS steel_labels_en = {{"c/t", "V", "T\xCE\\t\xCEr", "T\xCE\\w\xCEr", "B"}};
const STEEL_LABELS steel_labels_din = {{"b/t", "Q", "T\xCE\\p\xCEr", "T\xCE\\s\xCEr", "M\xCE\\\xD0\xCEr"}};
const STEEL_LABELS* current_steel_labels = &steel_labels_din;

namespace {

int label_switch = 0;

// Shape of the host's profile string: sign, three characters, then the name.
int Shape_Of_Profile_Name(const char* profile_name)
{
    if (!profile_name || std::strlen(profile_name) < 4)
        return PROFIL_FORM_UNBEKANNT;
    return Profile_Type_Of_Name(profile_name + 4);
}

}   // namespace

const STEEL_LABELS* Choose_Steel_Labels(int standard_code)
{
    current_steel_labels =
        (standard_code == STAHL_NORM_EN || (label_switch & 1)) ? &steel_labels_en : &steel_labels_din;
    return current_steel_labels;
}

int Option_Half(std::int32_t word, int standard_code)
{
    const std::uint32_t w = static_cast<std::uint32_t>(word);
    return static_cast<int>(standard_code == STAHL_NORM_EN ? w >> 16 : w & 0xffff);
}

int Steel_Check_Selection(const STAHL_NORM* norm, const STAHL_QUERSCHNITT* section,
                          const char* profile_name, const STAHL_NACHWEIS* check, int spatial)
{
    if (!section || !check)
        return 0;
    const int w = norm ? norm->standard_word : 0;
    const int s = w & 0xffff;
    const bool only_buckling = (w & STAHL_NORM_NO_SECTION) != 0;
    const bool en = s == STAHL_NORM_EN;
    const int a = Option_Half(check->option_a, s);
    const int b = Option_Half(check->option_b, s);
    const int c = Option_Half(check->option_c, s);
    const int d = Option_Half(check->option_d, s);
    const int fallback = en ? 0x10 : 0x3fc;
    const int k1 = en ? 0x11 : 0x3fd;
    const int k2 = en ? 0x100011 : 0x1003fd;

    int word = 0;
    bool buckling_only = false;
    if (section->section_type < 0) {
        word = !only_buckling && (c & 0x5) ? SEL_SIGMA : 0;
        if (!spatial)
            return word;
        buckling_only = true;
    } else if (only_buckling) {
        buckling_only = true;
    }

    if (!buckling_only) {
        word = a == 1 ? 0x1001 : a == 3 ? 0x101000 : 0x1000;
        if (b == 0)
            word &= ~SEL_B_T;
        if (c & 1)
            word |= SEL_SIGMA;
        if (c & 2)
            word |= SEL_TAU;
        if (c & 4)
            word |= SEL_SIGMA_V;
        if (d & 1)
            word |= SEL_EL_747;
        if (d & 2)
            word |= SEL_EL_749;
        if (d & 4)
            word |= SEL_EL_750;

        if (word & SEL_PLASTIC) {
            if (section->interaction < 1 || section->interaction > 5 || spatial)
                word = (word & ~SEL_PLASTIC) | fallback;
            else
                // The elastic checks and the method bit give way; the
                // plastic check itself stays selected.
                word = (word & ~k2) | SEL_PLASTIC;
        } else if (word & SEL_TSV) {
            const int plate = check->method_word & 0xf;
            const bool prepared = (check->method_word & TSV_METHOD_PREPARED) &&
                                  (plate == 1 || plate == 2 || plate == 3 || plate == 14 || plate == 15);
            if (prepared) {
                word = ((word & ~(SEL_TSV | SEL_PLASTIC)) & ~k1) | SEL_TSV;
                if (d & 0x1000)
                    word |= SEL_NO_MOMENT_LIMIT;
            } else {
                word = (word & ~(SEL_TSV | SEL_PLASTIC)) | fallback;
            }
        }

        if (word & (SEL_EL_747 | SEL_EL_749 | SEL_EL_750)) {
            word |= 0x31c;
            if (!(section->profile_number >= 1 && Shape_Of_Profile_Name(profile_name) == PROFIL_FORM_I))
                word &= ~SEL_EL_750;
        }

        if (word & SEL_B_T) {
            const int shape = section->profile_number >= 1 ? Shape_Of_Profile_Name(profile_name)
                                                           : section->section_type;
            if (shape == PROFIL_FORM_FLACH || shape == PROFIL_FORM_RUND)
                word &= ~SEL_B_T;
        }
    }

    // Buckling: EN checks only.
    if (en && !(w & STAHL_NORM_NO_BUCKLING)) {
        if (!(spatial && (w & STAHL_NORM_NO_BUCKLING_PLANE)) && (d & 0x200))
            word |= SEL_BUCKLING_2;
        if (!(w & STAHL_NORM_NO_BUCKLING_PLANE) && (d & 0x100))
            word |= SEL_BUCKLING_1;
        if (d & 0x400)
            word |= SEL_BUCKLING_BLOCK;
    }
    return word;
}

int Standard_Word_Of_Check_Data(const CHECK_DATA* data)
{
    if (!data)
        return 0;
    int word;
    if (data->kind == 211) {
        if (!data->flags || data->n_flags < 1)
            return 1;
        word = 1 | (data->flags[0] ? 0x10000 : 0);
    } else if (data->kind == 212 || data->kind == 213) {
        if (!data->flags)
            return 0x10001;
        word = 0x10001;
    } else {
        return 0;
    }
    if (data->n_flags >= 2 && data->flags[1])
        word |= 0x20000;
    if (data->n_flags >= 3 && data->flags[2])
        word |= 0x40000;
    return word;
}

int Standard_Word_Of_Check_Data_2(const CHECK_DATA* data)
{
    return Standard_Word_Of_Check_Data(data);
}

int Standard_Word_Of_Owner(const CHECK_DATA_OWNER* owner)
{
    return Standard_Word_Of_Check_Data(Get_Check_Data(owner));
}

int Standard_Word_Of_Owner_2(const CHECK_DATA_OWNER* owner)
{
    return Standard_Word_Of_Owner(owner);
}

int Set_Label_Switch(int value)
{
    const int previous = label_switch;
    label_switch = value;
    return previous;
}

int Get_Label_Switch()
{
    return label_switch;
}

int Steel_Grade_Code(const STAHL_NORM* norm, int grade_index)
{
    if (!norm)
        return grade_index;
    return (grade_index & 0xffff) | ((norm->standard_word & 0xffff) == STAHL_NORM_EN ? 0x10000 : 0);
}

int Section_Calc_Mode(int section_type, int spatial)
{
    if (spatial)
        return section_type == PROFIL_FORM_RUND ? 7 : 1;
    return 4;
}

void Stahl_Set_Value(const STAHL_QUERSCHNITT*, STAHL_NACHWEIS* check, int value)
{
    if (check)
        check->method_word = value;
}

int Stahl_Get_Value(const STAHL_QUERSCHNITT*, const STAHL_NACHWEIS* check)
{
    return check ? check->method_word : 0;
}

float* Stahl_Get_Data(const STAHL_QUERSCHNITT*, STAHL_NACHWEIS* check)
{
    return check ? check->three_plate : nullptr;
}

int TSV_Applicable(const STAHL_QUERSCHNITT* section, int spatial, const char* profile_name, int turned_option)
{
    if (!spatial || !profile_name || !section || section->section_type == 99)
        return 0;
    const bool option = turned_option != 0;
    if (section->profile_number >= 1) {
        const bool turned = profile_name[0] == '-';
        switch (Shape_Of_Profile_Name(profile_name)) {
        case 1:
        case 7:
        case 11:
        case 12: return 1;
        case 2: return !(turned && option);
        case 3: return !(!turned && option);
        case 4: return option;
        case 5:
        case 6: return !option;
        default: return 0;
        }
    }
    switch (section->section_type) {
    case 1:
    case 3:
    case 6:
    case 7:
    case 11:
    case 12:
    case 13: return 1;
    case 4:
    case 8:
    case 9:
    case 10:
    case 14: return option;
    case 2:
    case 5: return !option;
    default: return 0;
    }
}

int TSV_Section_Supported(const STAHL_QUERSCHNITT* section, int spatial, const char* profile_name)
{
    if (!spatial || !profile_name || !section || section->section_type == 99)
        return 0;
    if (section->profile_number >= 1) {
        switch (Shape_Of_Profile_Name(profile_name)) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 11:
        case 12: return 1;
        default: return 0;
        }
    }
    switch (section->section_type) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 11:
    case 12:
    case 13: return 1;
    default: return 0;
    }
}

int Int_Table_Entry(int index, const int* table, int count)
{
    if (!table || index < 0 || index >= count)
        return 5;
    return table[index];
}
