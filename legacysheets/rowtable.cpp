// Editable row tables on the legacy sheets.

#include "legacysheets/rowtable.h"

#include "legacysheets/sheet.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/screen.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

namespace {

// One row of a table in a doubly linked list. The node owns data, a malloc block of the table's
// row_size bytes; New_Node makes the two together and Free_Node releases them together.
struct ROW_NODE {
    unsigned char* data = nullptr;
    ROW_NODE* previous = nullptr;
    ROW_NODE* next = nullptr;
};

// One column button, with the place of the double it stands for in each row. Columns form a singly
// linked list whose order gives the 1-based position that chosen_column refers to.
struct TABLE_COLUMN {
    char format[ROW_TABLE_FORMAT_CHARS] = {};
    // The centre of the column's button in sheet coordinates, absolute and not relative to the
    // table, which is why Move_Row_Table has to shift it.
    int x = 0, y = 0;
    int value = 0;
    // Byte offset of the column's double in the row block. Add_Table_Column has checked that all
    // of its bytes lie inside row_size, and the sorting and filling code relies on that.
    int offset = 0;
    int sortable = 0;
    int fillable = 0;
    TABLE_COLUMN* next = nullptr;
};

// Whether a row element is shown, and its offset from the table's left edge and the top of its
// row.
struct BUTTON_OPTION {
    int on = 0;
    int dx = 0, dy = 0;
};

// The slots that the owner items of the sheet fill: our sheet control
// stores an int, so a row is named by its 1-based number and a column by
// its 1-based position (0 = nothing chosen).
struct ROW_TABLE {
    int in_use = 0;
    int sheet = -1;
    // Kept in step with the list by Link_After and Unlink; nothing else should change the links.
    int row_count = 0;
    int row_size = 0;
    int top = 0, left = 0, right = 0;
    int row_height = 20;
    int append_requested = 0;
    // Zero or less means no limit. It governs which buttons Add_Row_Table_Items offers, while
    // Append_Row adds rows regardless of it.
    int max_rows = 0;
    BUTTON_OPTION delete_button, duplicate_button, append_button, row_numbers;
    int row_to_delete = 0;
    int row_to_duplicate = 0;
    ROW_TABLE_FCT callback = nullptr;
    TABLE_COLUMN* columns = nullptr;
    int chosen_column = 0;
    // A private copy of the row that the append button inserts, or null while none has been set.
    unsigned char* template_row = nullptr;
    ROW_NODE* head = nullptr;
    ROW_NODE* tail = nullptr;
    // The row last handed out by First_Row or Next_Row. There is one per table, so two walks over
    // the same table at the same time disturb each other.
    ROW_NODE* cursor = nullptr;
};

// The slots stay at fixed addresses: the sheet's owner items point into them.
std::array<ROW_TABLE, ROW_TABLE_MAX> tables;
bool initialised = false;

// Set by Edit_Row_Table just while the column menu runs. Outside it both pointers are null, and
// the public sort and fill functions then return without doing anything.
ROW_TABLE* current_table = nullptr;
TABLE_COLUMN* current_column = nullptr;

// The common check of handles: a number out of range or a free slot gives null. Slots are used
// again, so an old handle may name a newer table after its own was deleted.
ROW_TABLE* Table(int handle)
{
    if (handle < 0 || handle >= ROW_TABLE_MAX || !tables[handle].in_use)
        return nullptr;
    return &tables[handle];
}

// ---------------------------------------------------------------------------
// Pictures: one-bit planes of one size, one plane per colour, drawn in
// plane order. The art below names the plane of each pixel ('.' leaves the
// sheet's background).

struct ROW_TABLE_PLANE {
    int width = 0;
    int height = 0;
    int bytes_per_row = 0;   // (width + 7) / 8: 2, 3, 4 or 5
    std::vector<unsigned char> bits;
};

struct ROW_TABLE_PICTURE {
    int plane_count = 0;
    const int* colours = nullptr;
    int reserved = 0;
    ROW_TABLE_PLANE* planes = nullptr;
};

constexpr int PICTURE_HEIGHT = 16;
constexpr int PLANES_MAX = 7;

// A waste bin: black outline, yellow body with darker ribs, white light.
const char* const DELETE_ART[PICTURE_HEIGHT] = {
    "....00000....", "...0111110...", "0000000000000", "0122222222230", "0000000000000", ".01232323240.",
    ".01232323240.", ".01232323240.", ".01232323240.", ".01232323240.", ".01232323240.", ".01232323240.",
    ".01232323240.", ".01232323240.", ".04444444440.", "..000000000..",
};
// Two sheets, the front one with a red cross and a light red foot, grey shadow.
const char* const DUPLICATE_ART[PICTURE_HEIGHT] = {
    "000000000........", "011111110........", "012222210........", "011111110........",
    "0122220000000000.", "01111101111111104", "01222201222222104", "01111101111111104",
    "00000001222222104", "......01111511104", "......01225552104", "......01111511104",
    "......01222222104", "......03333333304", "......00000000004", ".......4444444444",
};
// The greyed duplicate button is the same drawing in the pale colours:
// outline grey 176, face 240, lines light teal, cross teal, foot and
// shadow grey 208.
const char GREYED_PLANE_OF[6] = {'4', '1', '3', '0', '0', '2'};
// A raised beige button: blue value lines and a menu arrow.
const char* const COLUMN_ART[PICTURE_HEIGHT] = {
    "000000000000000000000000000", "011111111111111111111111110", "015555555555555555555555540",
    "015555555555555555555555540", "015552222222555666666655540", "015555555555555566666555540",
    "015552222222555556665555540", "015555555555555555655555540", "015552222222555555555555540",
    "015555555555555333333355540", "015552222222555533333555540", "015555555555555553335555540",
    "015555555555555555355555540", "015555555555555555555555540", "014444444444444444444444440",
    "000000000000000000000000000",
};
// A new row under a framed one, with a red plus.
const char* const APPEND_ART[PICTURE_HEIGHT] = {
    "00000000000000000000000000000000000", "01111111111111111111111111111111110",
    "01000000000000000000000000000000010", "01011111111111111111111111111111010",
    "01011111111111111111111111111111010", "01000000000000000000000000000000010",
    "01111111111111111222111111111111110", "01111111111111111222111111111111110",
    "01111111111112222222222211111111110", "01111111111112222222222211111111110",
    "01111111111111111222111111111111110", "01111111111111111222111111111111110",
    "01111111111111111111111111111111110", "01111111111111111111111111111111110",
    "01111111111111111111111111111111110", "00000000000000000000000000000000000",
};

enum PICTURE_ID { PIC_DELETE, PIC_DUPLICATE, PIC_DUPLICATE_GREYED, PIC_COLUMN, PIC_APPEND, PIC_COUNT };

// A picture with all the storage it points to. The picture and images members hold addresses
// inside the same object and its vectors, so a copied set would still point into the set it was
// copied from.
struct PICTURE_SET {
    ROW_TABLE_PICTURE picture;
    int colours[PLANES_MAX] = {};
    ROW_TABLE_PLANE planes[PLANES_MAX];
    // The same planes as tree images of the sheet control (rows of 16-bit
    // words): one sheet item per plane, in the plane's colour.
    ULX_TREE_IMAGE images[PLANES_MAX];
    std::vector<unsigned char> word_bits[PLANES_MAX];
};

std::array<PICTURE_SET, PIC_COUNT> pictures;

// Splits the art into one bit plane per digit. A pixel belongs to the plane its digit names, after
// plane_of has translated it if given, so plane_of needs an entry for each digit in the art. The
// width comes from the first row, and the other rows must be as long.
void Build_Picture(PICTURE_SET& set, const char* const* art, const char* plane_of, int plane_count)
{
    const int width = static_cast<int>(std::strlen(art[0]));
    set.picture.plane_count = plane_count;
    set.picture.colours = set.colours;
    set.picture.reserved = 0;
    set.picture.planes = set.planes;
    for (int p = 0; p < plane_count; ++p) {
        ROW_TABLE_PLANE& plane = set.planes[p];
        plane.width = width;
        plane.height = PICTURE_HEIGHT;
        plane.bytes_per_row = (width + 7) / 8;
        plane.bits.assign(static_cast<size_t>(plane.bytes_per_row) * PICTURE_HEIGHT, 0);
        // Rows here are padded to whole 16-bit words, unlike the byte rows above. A picture 17
        // pixels wide takes 3 bytes a row in bits but (17 + 15) / 16 * 2 = 4 in word_bits.
        const int word_row = (width + 15) / 16 * 2;
        set.word_bits[p].assign(static_cast<size_t>(word_row) * PICTURE_HEIGHT, 0);
        for (int r = 0; r < PICTURE_HEIGHT; ++r)
            for (int c = 0; c < width; ++c) {
                const char ch = art[r][c];
                if (ch < '0' || ch > '6')
                    continue;
                // With GREYED_PLANE_OF, digit 0 goes to plane 4 and digits 3 and 4 share plane 0,
                // so six digits need just five planes.
                const char mapped = plane_of ? plane_of[ch - '0'] : ch;
                if (mapped - '0' != p)
                    continue;
                // The leftmost pixel is the highest bit: column 9 lands in byte 1 of its row with
                // the mask 0x80 >> 1 = 0x40.
                const unsigned char bit = static_cast<unsigned char>(0x80u >> (c % 8));
                plane.bits[static_cast<size_t>(r * plane.bytes_per_row + c / 8)] |= bit;
                set.word_bits[p][static_cast<size_t>(r * word_row + c / 8)] |= bit;
            }
        set.images[p].width = width;
        set.images[p].height = PICTURE_HEIGHT;
        // The pointer stays good as long as word_bits[p] is not resized or assigned again.
        set.images[p].bits = set.word_bits[p].data();
    }
}

// Fills the plane colours in order from plane 0. The list must hold one entry per plane and no
// more than PLANES_MAX.
void Set_Colours(PICTURE_SET& set, std::initializer_list<std::array<int, 3>> rgb)
{
    int i = 0;
    for (const auto& c : rgb)
        set.colours[i++] = Nearest_Color_Index(c[0], c[1], c[2]);
}

// The first call ever: all slots free, the pictures and their colours found.
void Initialise()
{
    if (initialised)
        return;
    // Reset_Row_Tables leaves this flag set, so the pictures and their colour indices are worked
    // out once and then kept.
    initialised = true;
    for (ROW_TABLE& t : tables)
        t = ROW_TABLE();
    Build_Picture(pictures[PIC_DELETE], DELETE_ART, nullptr, 5);
    Set_Colours(pictures[PIC_DELETE], {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}});
    Build_Picture(pictures[PIC_DUPLICATE], DUPLICATE_ART, nullptr, 6);
    Set_Colours(pictures[PIC_DUPLICATE],
                {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}});
    // Replaces the index Set_Colours has just stored for the red cross, so this line must come
    // after that call.
    pictures[PIC_DUPLICATE].colours[5] = Nearest_RGB_Color(255, 0, 0);
    Build_Picture(pictures[PIC_DUPLICATE_GREYED], DUPLICATE_ART, GREYED_PLANE_OF, 5);
    Set_Colours(pictures[PIC_DUPLICATE_GREYED],
                {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}});
    Build_Picture(pictures[PIC_COLUMN], COLUMN_ART, nullptr, 7);
    Set_Colours(pictures[PIC_COLUMN], {{0, 0, 0},
                                       {255, 255, 255},
                                       {0, 0, 255},
                                       {0, 128, 128},
                                       {128, 128, 128},
                                       {200, 200, 170},
                                       {0, 160, 192}});
    Build_Picture(pictures[PIC_APPEND], APPEND_ART, nullptr, 3);
    Set_Colours(pictures[PIC_APPEND], {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}});
}

// The picture as one tree item per plane over the rectangle (centred in it).
void Add_Picture(int sheet, int id, int x1, int y1, int x2, int y2)
{
    const PICTURE_SET& set = pictures[id];
    for (int p = 0; p < set.picture.plane_count; ++p)
        Sheet_Add_Tree_Item(sheet, &set.images[p], x1, y1, x2, y2, set.colours[p]);
}

// An owner item for a table button: the click stores value into the slot;
// the hand cursor and the button's text while the mouse rests on it.
void Add_Button_Owner(int sheet, int x1, int y1, int x2, int y2, int value, int* slot, const char* text)
{
    Sheet_Add_Owner_Item(sheet, x1, y1, x2, y2, value, slot);
    Sheet_Set_Owner_Cursor(sheet, 1);
    if (text)
        Sheet_Set_Owner_Text(sheet, text, 266246, BLACK_CI, 1);
}

// ---------------------------------------------------------------------------
// Rows.

ROW_NODE* New_Node(const ROW_TABLE& t, const void* data)
{
    auto* block = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(t.row_size)));
    if (!block)
        return nullptr;
    auto* node = new (std::nothrow) ROW_NODE;
    if (!node) {
        std::free(block);
        return nullptr;
    }
    if (data)
        std::memcpy(block, data, static_cast<size_t>(t.row_size));
    else
        std::memset(block, 0, static_cast<size_t>(t.row_size));
    node->data = block;
    return node;
}

void Free_Node(ROW_NODE* node)
{
    std::free(node->data);
    delete node;
}

// Links node after the given one (at the head for null).
void Link_After(ROW_TABLE& t, ROW_NODE* after, ROW_NODE* node)
{
    node->previous = after;
    node->next = after ? after->next : t.head;
    if (node->next)
        node->next->previous = node;
    else
        t.tail = node;
    if (after)
        after->next = node;
    else
        t.head = node;
    ++t.row_count;
}

// Takes the node out of the list and frees it with its block, so the caller must not touch the
// node or a row pointer taken from it afterwards.
void Unlink(ROW_TABLE& t, ROW_NODE* node)
{
    if (node->previous)
        node->previous->next = node->next;
    else
        t.head = node->next;
    if (node->next)
        node->next->previous = node->previous;
    else
        t.tail = node->previous;
    // A walk standing on the deleted row ends here: the next Next_Row returns null instead of
    // following a freed node.
    if (t.cursor == node)
        t.cursor = nullptr;
    --t.row_count;
    Free_Node(node);
}

// Finds a row by its 1-based number by walking from the head; a number below 1 or beyond the last
// row gives null.
ROW_NODE* Node_At(const ROW_TABLE& t, int number)
{
    if (number < 1)
        return nullptr;
    ROW_NODE* node = t.head;
    for (int i = 1; node && i < number; ++i)
        node = node->next;
    return node;
}

// Copies the bytes rather than casting the pointer, because the offset need not be aligned for a
// double.
double Column_Value(const ROW_NODE* node, const TABLE_COLUMN* column)
{
    double v = 0.0;
    std::memcpy(&v, node->data + column->offset, sizeof v);
    return v;
}

void Set_Column_Value(ROW_NODE* node, const TABLE_COLUMN* column, double v)
{
    std::memcpy(node->data + column->offset, &v, sizeof v);
}

TABLE_COLUMN* Column_At(const ROW_TABLE& t, int number)
{
    if (number < 1)
        return nullptr;
    TABLE_COLUMN* column = t.columns;
    for (int i = 1; column && i < number; ++i)
        column = column->next;
    return column;
}

// Exchange sort: every later row whose value comes before the row's current
// value swaps its whole block with it. The nodes stay where they are.
void Sort_Rows(bool ascending)
{
    ROW_TABLE* t = current_table;
    const TABLE_COLUMN* column = current_column;
    if (!t || !column || !t->in_use)
        return;
    auto* swap = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(t->row_size)));
    if (!swap)
        return;
    const size_t n = static_cast<size_t>(t->row_size);
    for (ROW_NODE* a = t->head; a; a = a->next)
        for (ROW_NODE* b = a->next; b; b = b->next) {
            const double va = Column_Value(a, column), vb = Column_Value(b, column);
            // Strict comparisons, so equal values are not swapped; a value that is not a number
            // compares false both ways and is not swapped either.
            if (ascending ? vb < va : vb > va) {
                std::memcpy(swap, a->data, n);
                std::memcpy(a->data, b->data, n);
                std::memcpy(b->data, swap, n);
            }
        }
    std::free(swap);
}

// Menu actions take no arguments, so this and the next two reach their table and column through
// current_table and current_column.
int Menu_Sort_Ascending()
{
    Sort_Rows_Ascending();
    return 1;
}

int Menu_Sort_Descending()
{
    Sort_Rows_Descending();
    return 1;
}

int Menu_Fill()
{
    Fill_Table_Column_Sheet();
    return 1;
}

// Waits until the press that was just dealt with is over, so that the caller's next look at M_LEFT
// does not take it for a new one. A key mask of 1 also ends the wait.
void Wait_Left_Release()
{
    while (M_LEFT && getkeymask() != 1)
        GetNUVMessage(NUV_MSG_LEFT_UP, nullptr);
}

// The column menu: "Spalte sortieren" with its submenu, "Spalte belegen".
NUV_MENU_ENTRY sort_entries[2];
NUV_MENU sort_menu;
NUV_MENU_ENTRY column_entries[2];
NUV_MENU column_menu;

// Builds both menus afresh on each run, as the enabled flags depend on the column. current_table
// and current_column must be set beforehand, because the chosen action runs from within
// Menue_Manager.
void Run_Column_Menu(const TABLE_COLUMN* column)
{
    sort_entries[0] = NUV_MENU_ENTRY();
    sort_entries[0].text = "aufsteigend";
    sort_entries[0].action = Menu_Sort_Ascending;
    sort_entries[1] = NUV_MENU_ENTRY();
    sort_entries[1].text = "absteigend";
    sort_entries[1].action = Menu_Sort_Descending;
    sort_menu = NUV_MENU();
    sort_menu.count = 2;
    sort_menu.entries = sort_entries;
    column_entries[0] = NUV_MENU_ENTRY();
    column_entries[0].text = "Spalte sortieren";
    column_entries[0].enabled = column->sortable ? 1 : 0;
    column_entries[0].submenu = &sort_menu;
    column_entries[1] = NUV_MENU_ENTRY();
    column_entries[1].text = "Spalte belegen";
    column_entries[1].enabled = column->fillable ? 1 : 0;
    column_entries[1].action = Menu_Fill;
    column_menu = NUV_MENU();
    column_menu.count = 2;
    column_menu.entries = column_entries;
    Menue_Manager(&column_menu);
}

// Draws an element again with its new value (a change of state draws it).
void Refresh_Element(int element)
{
    const int state = ActivState_of_Button_PS(element);
    // The detour must go to a different state to count as a change: 1 goes by way of -1, any other
    // state by way of 1. The second call then restores the state found.
    Change_Activity_PS(element, state == 1 ? -1 : 1);
    Change_Activity_PS(element, state);
}

// The centre of the fill sheet, kept across its runs.
bool fill_centre_set = false;
int fill_centre_x = 0, fill_centre_y = 0;

}  // namespace

// ---------------------------------------------------------------------------

int Create_Row_Table(int sheet, int top, int left, int right, int row_height, int row_size, ROW_TABLE_FCT callback)
{
    Initialise();
    if (row_size < 1)
        return -1;
    for (int i = 0; i < ROW_TABLE_MAX; ++i) {
        ROW_TABLE& t = tables[i];
        if (t.in_use)
            continue;
        t = ROW_TABLE();
        t.in_use = 1;
        t.sheet = sheet;
        t.top = top;
        t.left = left;
        t.right = right;
        t.row_height = row_height;
        t.row_size = row_size;
        t.callback = callback;
        return i;
    }
    return -1;
}

// Shifts the table's stored coordinates, not the items already on the sheet. Moving left from 10
// to 30 gives dx = 20, so a right edge of 200 becomes 220 and each column button moves by 20 as
// well. The differences must be taken before top and left are overwritten.
void Move_Row_Table(int handle, int top, int left)
{
    ROW_TABLE* t = Table(handle);
    if (!t)
        return;
    const int dx = left - t->left, dy = top - t->top;
    t->right += dx;
    for (TABLE_COLUMN* c = t->columns; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
    t->top = top;
    t->left = left;
}

// Frees all rows, so row pointers handed out earlier become invalid; columns, options and the
// template row stay.
void Clear_Rows(int handle)
{
    ROW_TABLE* t = Table(handle);
    if (!t)
        return;
    while (t->head)
        Unlink(*t, t->head);
    t->cursor = nullptr;
}

// Adds a copy of row_size bytes at the end, or a zeroed row for null data. When memory runs out
// the row is silently left out, which Row_Count can show.
void Append_Row(int handle, const void* data)
{
    ROW_TABLE* t = Table(handle);
    if (!t)
        return;
    if (ROW_NODE* node = New_Node(*t, data))
        Link_After(*t, t->tail, node);
}

// Switches one of the row elements on and places it; an unknown kind is ignored. Calling it again
// for the same kind just moves the element.
void Set_Row_Table_Option(int handle, int kind, int dx, int dy)
{
    ROW_TABLE* t = Table(handle);
    if (!t)
        return;
    BUTTON_OPTION* option = kind == ROW_TABLE_DELETE      ? &t->delete_button
                            : kind == ROW_TABLE_DUPLICATE ? &t->duplicate_button
                            : kind == ROW_TABLE_APPEND    ? &t->append_button
                            : kind == ROW_TABLE_ROW_NUMBERS ? &t->row_numbers
                                                            : nullptr;
    if (!option)
        return;
    option->on = 1;
    option->dx = dx;
    option->dy = dy;
}

// Copies row_size bytes from data. The block is allocated on the first call and overwritten by
// later ones, so the caller keeps ownership of its own row.
void Set_Template_Row(int handle, const void* data)
{
    ROW_TABLE* t = Table(handle);
    if (!t || !data)
        return;
    if (!t->template_row) {
        t->template_row = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(t->row_size)));
        if (!t->template_row)
            return;
    }
    std::memcpy(t->template_row, data, static_cast<size_t>(t->row_size));
}

// Returns 1 when the column was added, else 0. With a row_size of 24 the offsets 0 to 16 are
// accepted and 17 is refused, since its eight bytes would end at 25. The sum is formed in long
// long so that a huge offset cannot overflow. A null format selects the default one, and a long
// one is cut to the field's size.
int Add_Table_Column(int handle, int x, int y, int value, int flags, const char* format, int offset)
{
    ROW_TABLE* t = Table(handle);
    if (!t)
        return 0;
    // The column's double must lie wholly inside the row block: sorting and
    // filling read and write it there.
    if (offset < 0 || static_cast<long long>(offset) + static_cast<long long>(sizeof(double)) > t->row_size)
        return 0;
    auto* column = new (std::nothrow) TABLE_COLUMN;
    if (!column)
        return 0;
    std::snprintf(column->format, sizeof column->format, "%s", format ? format : ROW_TABLE_DEFAULT_FORMAT);
    column->x = x;
    column->y = y;
    column->value = value;
    column->offset = offset;
    column->sortable = (flags & ROW_TABLE_SORTABLE) ? 1 : 0;
    column->fillable = (flags & ROW_TABLE_FILLABLE) ? 2 : 0;
    // Walks to the last link, which is t->columns itself for an empty list, so the first column
    // needs no case of its own. Appending keeps the positions of earlier columns unchanged.
    TABLE_COLUMN** end = &t->columns;
    while (*end)
        end = &(*end)->next;
    *end = column;
    return 1;
}

void Set_Max_Rows(int handle, int n)
{
    if (ROW_TABLE* t = Table(handle))
        t->max_rows = n;
}

// Puts the items of the whole table on its sheet: row backgrounds, the callback's fields, row
// buttons and numbers, the append row, then the column buttons. Row numbers are fixed in the owner
// items as they are added, so after a row is inserted or deleted the items have to be built anew
// to match the list.
void Add_Row_Table_Items(int handle)
{
    ROW_TABLE* t = Table(handle);
    if (!t)
        return;
    const int sheet = t->sheet;
    const int background = Nearest_Color_Index(232, 232, 232);
    const int number_colour = Nearest_Color_Index(130, 130, 130);
    // At the limit the duplicate button is drawn greyed without an owner item, so a click on it
    // stores nothing, and the append row is left out.
    const bool at_maximum = t->max_rows > 0 && t->row_count >= t->max_rows;
    int y = t->top;
    int number = 1;
    for (ROW_NODE* node = t->head; node; node = node->next, ++number) {
        // The first row's background starts 6 pixels higher than the row itself. With top 100 and
        // a row height of 20, row 1 covers 100 - 6 = 94 to 120 and row 2 covers 120 to 140.
        Sheet_Add_Area(sheet, t->left, number == 1 ? y - 6 : y, t->right, y + t->row_height, background);
        if (t->callback)
            t->callback(1, sheet, t->left, y, node->data);
        if (t->delete_button.on) {
            const int x1 = t->left + t->delete_button.dx, y1 = y + t->delete_button.dy;
            Add_Picture(sheet, PIC_DELETE, x1, y1, x1 + 14, y1 + 16);
            // The hex escape ends at the first character that is not a hex digit, here the s; a
            // following letter from a to f would be read as part of it.
            Add_Button_Owner(sheet, x1, y1, x1 + 14, y1 + 16, number, &t->row_to_delete, "Zeile l\x94schen");
        }
        if (t->duplicate_button.on) {
            const int x1 = t->left + t->duplicate_button.dx, y1 = y + t->duplicate_button.dy;
            if (at_maximum)
                Add_Picture(sheet, PIC_DUPLICATE_GREYED, x1, y1, x1 + 18, y1 + 16);
            else {
                Add_Picture(sheet, PIC_DUPLICATE, x1, y1, x1 + 18, y1 + 16);
                Add_Button_Owner(sheet, x1, y1, x1 + 18, y1 + 16, number, &t->row_to_duplicate, "Zeile duplizieren");
            }
        }
        if (t->row_numbers.on) {
            char text[16];
            std::snprintf(text, sizeof text, "%d:", number);
            Sheet_Add_Text(sheet, t->left + t->row_numbers.dx, y + t->row_numbers.dy, text, 4096, number_colour, 1);
        }
        y += t->row_height;
    }
    if (t->append_button.on && !at_maximum) {
        Sheet_Add_Area(sheet, t->left, y, t->right, y + t->row_height - 5, background);
        const int x1 = t->left + t->append_button.dx, y1 = y + t->append_button.dy;
        Add_Picture(sheet, PIC_APPEND, x1, y1, x1 + 35, y1 + 16);
        Add_Button_Owner(sheet, x1, y1, x1 + 35, y1 + 16, 1, &t->append_requested, "neue Zeile anf\x81gen");
    }
    int position = 1;
    for (TABLE_COLUMN* c = t->columns; c; c = c->next, ++position) {
        Add_Picture(sheet, PIC_COLUMN, c->x - 14, c->y - 8, c->x + 14, c->y + 8);
        Add_Button_Owner(sheet, c->x - 14, c->y - 8, c->x + 14, c->y + 8, position, &t->chosen_column, nullptr);
    }
}

// Handles a mouse press on the table. Returns 0 when there is no press or it lies outside, 2 when
// a row was deleted, duplicated or appended, and 1 when the press was dealt with otherwise or the
// table has gone. Sheet_Run passes the click to the items, whose owner slots then tell which
// button was hit.
int Edit_Row_Table(int handle)
{
    ROW_TABLE* t = Table(handle);
    if (!t)
        return 0;
    const int sheet = t->sheet;
    if (!M_LEFT) {
        // The button is looked at again after the redraw, so a press that arrives meanwhile is
        // still handled in this call.
        Sheet_Redraw(sheet);
        if (!M_LEFT)
            return 0;
    }
    // One press, and then as long as a field edit ends on the arrow up or
    // down: the press is taken again one row higher or lower, so that the
    // user walks the column with the arrows, the sheet scrolling along.
    for (;;) {
        int width = 0, height = 0, ox = 0, oy = 0, ux = 0, uy = 0;
        Sheet_Get_Size(sheet, &width, &height);
        Sheet_Get_Screen_Origin(sheet, &ox, &oy);
        Sheet_Inquire_Area(sheet, &ux, &uy);
        // Sheet coordinates become screen coordinates by adding the sheet's screen origin and
        // taking off the scrolled offset. With top 100, oy 50 and uy 30 the rows start at 120;
        // three rows of 20 and an append row then end at 200, and with columns the area starts 25
        // higher, at 95.
        const int x1 = t->left + ox - ux, x2 = t->right + ox - ux;
        const int y1 = t->top + oy - uy - (t->columns ? 25 : 0);
        const int y2 = t->top + oy - uy + (t->row_count + (t->append_button.on ? 1 : 0)) * t->row_height;
        // This is tested for each turn of the loop, so an arrow step that leaves the table also
        // ends here with 0.
        if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2)
            return 0;
        // Cleared before the sheet runs, so that an arrow key left from an earlier edit does not
        // move the row now.
        LAST_SHEET_EDIT_KEY = 0;
        if (!Sheet_Run(sheet)) {
            Wait_Left_Release();
            return 1;
        }
        // The sheet's callbacks may have deleted the table.
        t = Table(handle);
        if (!t)
            return 1;
        if (t->delete_button.on && t->row_to_delete) {
            ROW_NODE* node = Node_At(*t, t->row_to_delete);
            // The slot is cleared before anything else happens, otherwise the same click would be
            // carried out again on the next call. A number that names no row falls through to the
            // checks below.
            t->row_to_delete = 0;
            if (node) {
                Unlink(*t, node);
                return 2;
            }
        }
        if (t->duplicate_button.on && t->row_to_duplicate) {
            ROW_NODE* node = Node_At(*t, t->row_to_duplicate);
            t->row_to_duplicate = 0;
            if (node) {
                if (ROW_NODE* copy = New_Node(*t, node->data)) {
                    // The copy goes directly below its original, and the rows after it move up by
                    // one number.
                    Link_After(*t, node, copy);
                    return 2;
                }
                return 1;
            }
        }
        if (t->append_button.on && t->append_requested) {
            t->append_requested = 0;
            // Without a template there is nothing to copy: the request is refused.
            if (!t->template_row)
                return 1;
            if (ROW_NODE* node = New_Node(*t, t->template_row)) {
                Link_After(*t, t->tail, node);
                return 2;
            }
            return 1;
        }
        if (t->columns && t->chosen_column) {
            TABLE_COLUMN* column = Column_At(*t, t->chosen_column);
            t->chosen_column = 0;
            if (column) {
                // Both are set just for the time of the menu and cleared straight after, so that
                // no later call works on a table or column that has been deleted since.
                current_table = t;
                current_column = column;
                Run_Column_Menu(column);
                current_table = nullptr;
                current_column = nullptr;
                Sheet_Layout(sheet);
            }
            return 1;
        }
        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if ((key != KEY_UP && key != KEY_DOWN) || getkeymask() == 1)
            return 1;
        // The field editor left the mouse on the field it edited.
        int y = M_YPOS;
        int dx = 0, dy = 0;
        if (key == KEY_UP) {
            y -= t->row_height;
            // Near the sheet's top edge of a scrolled sheet: one row back.
            if (!(y > oy + 9 || uy <= 0))
                dy = -t->row_height;
        } else {
            // The next row lies one row height lower. If that comes within about a row of the
            // sheet's lower edge, the sheet is asked to scroll by one row as well.
            y += t->row_height;
            if (y > oy + height - t->row_height + 10)
                dy = t->row_height;
        }
        if (dy != 0) {
            // The row moves on the screen by what the sheet could scroll:
            // nothing at the end of its range, or on a sheet without a
            // slider in that direction.
            Sheet_Get_Scroll_Position(sheet, &dx, &dy);
            Sheet_Layout(sheet);
            int sx = ux, sy = uy;
            Sheet_Inquire_Area(sheet, &sx, &sy);
            // Takes off the distance really scrolled. For a step down of 20, a full scroll of 20
            // leaves y where it was, with the next row now under it; if just 12 were possible, y
            // ends 8 lower.
            y -= sy - uy;
        }
        // Puts the press on the new row, which the next turn of the loop handles like a click of
        // the user; if the button does not count as held, the walk ends.
        Screen_Hold_Left(M_XPOS, y);
        if (!M_LEFT)
            return 1;
    }
}

// Starts a walk and returns the first row's block, or null for an empty table or a bad handle. The
// pointer leads to the table's own data, so writing through it changes the row.
void* First_Row(int handle)
{
    ROW_TABLE* t = Table(handle);
    if (!t)
        return nullptr;
    t->cursor = t->head;
    return t->cursor ? t->cursor->data : nullptr;
}

// Returns null at the end, and goes on doing so until First_Row starts a new walk.
void* Next_Row(int handle)
{
    ROW_TABLE* t = Table(handle);
    if (!t || !t->cursor)
        return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->data : nullptr;
}

int Row_Count(int handle)
{
    ROW_TABLE* t = Table(handle);
    return t ? t->row_count : 0;
}

// Compares addresses and not contents: data must be a pointer obtained from this table, and a copy
// of a row gives 0.
int Row_Number(int handle, const void* data)
{
    ROW_TABLE* t = Table(handle);
    if (!t || !data)
        return 0;
    int number = 1;
    for (ROW_NODE* node = t->head; node; node = node->next, ++number)
        if (node->data == data)
            return number;
    return 0;
}

// Frees rows, template and columns before the slot is reset, since the reset drops the pointers to
// them. Resetting also clears in_use, which makes the handle invalid and the slot free for the
// next table.
void Delete_Row_Table(int handle)
{
    ROW_TABLE* t = Table(handle);
    if (!t)
        return;
    Clear_Rows(handle);
    std::free(t->template_row);
    while (t->columns) {
        TABLE_COLUMN* next = t->columns->next;
        delete t->columns;
        t->columns = next;
    }
    if (current_table == t) {
        current_table = nullptr;
        current_column = nullptr;
    }
    *t = ROW_TABLE();
}

void Delete_Row_Tables_Of_Sheet(int sheet)
{
    for (int i = 0; i < ROW_TABLE_MAX; ++i)
        if (tables[i].in_use && tables[i].sheet == sheet)
            Delete_Row_Table(i);
}

// Free slots are skipped by the handle check in Delete_Row_Table. The fill sheet will open in the
// middle of the screen again.
void Reset_Row_Tables()
{
    for (int i = 0; i < ROW_TABLE_MAX; ++i)
        Delete_Row_Table(i);
    current_table = nullptr;
    current_column = nullptr;
    fill_centre_set = false;
}

void Sort_Rows_Ascending()
{
    Sort_Rows(true);
}

void Sort_Rows_Descending()
{
    Sort_Rows(false);
}

// Asks for a start value, an increment and the rows to fill, then writes the numbers into the
// current column. It does nothing unless Edit_Row_Table has set the current table and column.
void Fill_Table_Column_Sheet()
{
    ROW_TABLE* t = current_table;
    const TABLE_COLUMN* column = current_column;
    if (!t || !column || !t->in_use)
        return;
    if (!fill_centre_set) {
        fill_centre_set = true;
        fill_centre_x = NPIXEL_X / 2;
        fill_centre_y = NPIXEL_Y / 2;
    }
    const int buffered = pxBuff(-1);
    // The sheet is 326 by 238 pixels round the remembered centre. With a centre at x = 512 it
    // reaches from 349 to 675; the frame check may change the edges, so the centre is worked out
    // again from the left and top ones.
    int l = fill_centre_x - 163, top = fill_centre_y - 119;
    int r = fill_centre_x + 163, b = fill_centre_y + 119;
    Check_Prop_Sheet_Frames(&l, &top, &r, &b);
    fill_centre_x = l + 163;
    fill_centre_y = top + 119;
    const int ps = Define_Prop_Sheet(l, top, r, b, 1, 1, "Tabellenspalte belegen", 11, 1);
    if (ps < 0) {
        // The value that pxBuff returned is handed back on this way out too, as it is after the
        // sheet has been activated.
        pxBuff(buffered);
        return;
    }
    const int black = BLACK_CI;
    Draw_Funny_Text_to_PS(l + 21, top + 60, "anwenden auf", 4096, black);
    Draw_Funny_Text_to_PS(l + 21, top + 104, "erste Zeile", 4096, black);
    Draw_Funny_Text_to_PS(l + 168, top + 104, "letzte Zeile", 4096, black);
    Draw_Funny_Text_to_PS(l + 21, top + 141, "Startwert", 4096, black);
    Draw_Funny_Text_to_PS(l + 22, top + 153, "(f\x81r erste Zeile)", 4098, black);
    Draw_Funny_Text_to_PS(l + 21, top + 173, "Inkrement", 4096, black);
    Draw_Funny_Text_to_PS(l + 22, top + 185, "(Zuwachs f\x81r jede weitere Zeile)", 4098, black);

    int mode = 1;
    double start = 1.0, increment = 0.0, first = 1.0, last = 1000.0;
    // A field of n characters: their width in the field font and a margin.
    auto field_width = [](const char* sample) { return Sheet_Text_Width(sample, 4096) + 12; };
    const int row_width = field_width("00000");
    const int first_field =
        Add_Float_to_PS(l + 90, top + 91, l + 90 + row_width, top + 109, &first, "%5.0f", 1.0, 0.0, 4);
    const int last_field =
        Add_Float_to_PS(l + 237, top + 91, l + 237 + row_width, top + 109, &last, "%5.0f", 1.0, 0.0, 5);
    // The row fields start inactive because mode 1, the whole column, is preselected; choosing
    // mode 2 activates them below.
    Change_Activity_PS(first_field, -1);
    Change_Activity_PS(last_field, -1);
    Add_Alternativ_Button_to_PS(l + 110, top + 50, l + 240, top + 66, "gesamte Spalte", &mode, 1,
                                RADIO_BUTTON_LAYOUT, 3);
    Add_Alternativ_Button_to_PS(l + 110, top + 67, l + 240, top + 83, "Zeilenausschnitt", &mode, 2,
                                RADIO_BUTTON_LAYOUT, 3);
    char sample[SHEET_NUMBER_BUFFER];
    // The column's format is applied to a single double here, so the text given to
    // Add_Table_Column must ask for just that.
    std::snprintf(sample, sizeof sample, column->format, 1.0);
    const int value_width = field_width(sample);
    Add_Float_to_PS(l + 197, top + 133, l + 197 + value_width, top + 151, &start, column->format, 1.0, 0.0, 0);
    Add_Float_to_PS(l + 197, top + 165, l + 197 + value_width, top + 183, &increment, column->format, 1.0, 0.0, 0);
    Add_Single_Button_to_PS(l + 19, top + 210, 0, 0, SYMBOLIC_BREAK_RASTER, nullptr, 2);
    Add_Help_to_PS(l + 152, top + 210, "", PS_CODE_NONE);
    Add_Single_Button_to_PS(l + 285, top + 210, 0, 0, SYMBOLIC_OK_RASTER, nullptr, 1);
    msStCu(l + 27, top + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet(ps);
    pxBuff(buffered);
    int result = 0;
    for (;;) {
        // The result is the code given to the element when it was added: 1 OK, 2 break, 3 the mode
        // buttons, 4 the first row and 5 the last row.
        result = Edit_Prop_Sheet(ps);
        if (result == 1 || result == 2)
            break;
        if (result == 3) {
            Change_Activity_PS(first_field, mode == 2 ? 1 : -1);
            Change_Activity_PS(last_field, mode == 2 ? 1 : -1);
            // Continues as if the first row had been edited, so the order of the two numbers is
            // checked after a change of mode too.
            result = 4;
        }
        // The field just edited wins and the other follows. With first 12 and last 5, an edit of
        // first raises last to 12, while an edit of last lowers first to 5.
        if (result == 4 && first > last) {
            last = first;
            Refresh_Element(last_field);
        } else if (result == 5 && first > last) {
            first = last;
            Refresh_Element(first_field);
        }
        if (getkeymask() == 1 && result != 1) {
            // A key mask of 1 counts as a cancel, unless OK has already been chosen.
            result = 2;
            break;
        }
    }
    int dx = 0, dy = 0;
    // Read before the sheet is undefined, and after a cancel as well, so that the next run opens
    // where the user has dragged this one.
    Prop_Sheet_Displacement(ps, &dx, &dy);
    fill_centre_x += dx;
    fill_centre_y += dy;
    Undefine_Prop_Sheet(ps);
    // The sheet's own callbacks cannot reach the table, but the menu's
    // current table is what the values go into.
    if (result != 1 || current_table != t || current_column != column)
        return;
    if (mode == 1) {
        int k = 0;
        // Each value is computed from the start instead of adding up, so rounding errors do not
        // pile up: start 1 and increment 0.5 give 1, 1.5, 2.
        for (ROW_NODE* node = t->head; node; node = node->next, ++k)
            Set_Column_Value(node, column, start + k * increment);
        return;
    }
    // Rows first ... last, 1-based; a first row between two numbers starts
    // at the next whole row.
    const double from = std::ceil(first);
    // number counts all rows while k counts the filled ones, so the first row in the range gets
    // the start value itself. First 2.4 and last 5.7 fill rows 3, 4 and 5, with k running from 0
    // to 2.
    int number = 1, k = 0;
    for (ROW_NODE* node = t->head; node; node = node->next, ++number) {
        if (number < from || number > last)
            continue;
        Set_Column_Value(node, column, start + k * increment);
        ++k;
    }
}
