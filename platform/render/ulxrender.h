#ifndef KARN07_PLATFORM_RENDER_ULXRENDER_H
#define KARN07_PLATFORM_RENDER_ULXRENDER_H

// Our viewer of output-list documents: it reads a document (paragraph
// blocks, tables, graphic blocks, the layout records of platform/ulxlayout.h)
// and lays it out on A4 pages, which it paints with Qt onto a PDF file, a
// printer or a print preview.
//
// Loading a document reads and lays it out once; the loaded document keeps
// nothing of the file, so the program may rewrite the file while a preview
// stays open. Pages are laid out in centimetres and painted at the device's
// resolution. What the viewer makes of records and values that the writers
// only carry is described in platform/README.md ("Report viewer").
//
// The program's 8-bit text is turned into Unicode by the code-page table of
// core (dos_to_qstring): a program that calls the viewer links core.

#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// Limits of what the reader takes from a document. Longer lines are cut;
// a file, a picture or a polygon beyond its limit is refused or dropped.
constexpr long long ULX_RENDER_FILE_BYTES_MAX = 256LL * 1024 * 1024;
constexpr int ULX_RENDER_LINE_CHARS = 1 << 20;
constexpr int ULX_RENDER_PICTURE_BYTES_MAX = 32 * 1024 * 1024;
constexpr int ULX_RENDER_POLYGON_POINTS_MAX = 100000;
constexpr int ULX_RENDER_Y_SLOTS = 16;          // slots of ULX_storeYPosition
constexpr int ULX_RENDER_TAB_STOPS_MAX = 100;   // tab stops of one paragraph format
constexpr int ULX_RENDER_BOOKMARK_DEPTH = 16;   // deeper bookmarks are held at this level

// The page: A4 portrait; a text area of 17 cm between the page margins;
// a header line with the document title and the page number above the body.
constexpr double ULX_PAGE_WIDTH_CM = 21.0;
constexpr double ULX_PAGE_HEIGHT_CM = 29.7;
constexpr double ULX_TEXT_LEFT_CM = 2.5;
constexpr double ULX_TEXT_WIDTH_CM = 17.0;
constexpr double ULX_BODY_TOP_CM = 2.2;
constexpr double ULX_BODY_HEIGHT_CM = 26.0;

// Largest magnitude of a number the reader takes from a record.
constexpr double ULX_RENDER_NUMBER_MAX = 1e9;

// Results of the render calls.
constexpr int ULX_RENDER_OK = 0;
constexpr int ULX_RENDER_NO_DOCUMENT = -1;   // the document cannot be read (or is too large)
constexpr int ULX_RENDER_NO_OUTPUT = -2;     // the PDF cannot be written or the painter not started
constexpr int ULX_RENDER_NO_OUTLINE = -3;    // the PDF stands, but its outline could not be added

// One bookmark of the document: its depth (0 for the top level), the text
// (UTF-8, escapes removed), the page (from 0) and the height on the page in
// cm from the page's top edge.
struct ULX_OUTLINE_ENTRY {
    int level = 0;
    std::string title;
    int page = 0;
    double y_cm = 0.0;
};

struct ULX_DOCUMENT;

// Reads and lays out a document; null when the file cannot be read or is
// larger than ULX_RENDER_FILE_BYTES_MAX. Needs a Qt Gui application object.
ULX_DOCUMENT* ULX_Render_Load(const char* path);
void ULX_Render_Free(ULX_DOCUMENT* document);

int ULX_Render_Page_Count(const ULX_DOCUMENT* document);
// The document's title (first line of "#CONTENTS"), UTF-8.
std::string ULX_Render_Title(const ULX_DOCUMENT* document);
std::vector<ULX_OUTLINE_ENTRY> ULX_Render_Outline(const ULX_DOCUMENT* document);

// Paints every page onto the started painter of a paged device (a printer
// or a PDF writer set to A4 with the full page as its paint area), calling
// newPage between the pages. Returns ULX_RENDER_OK or ULX_RENDER_NO_OUTPUT.
int ULX_Render_Paint(const ULX_DOCUMENT* document, QPainter* painter, QPagedPaintDevice* device);

// Writes the document as PDF, with a PDF outline from its bookmarks.
int ULX_Render_To_Pdf(const ULX_DOCUMENT* document, const char* pdf_path);
// Reads the document and writes the PDF: ULX_Render_Load and
// ULX_Render_To_Pdf.
int ULX_Render_File_To_Pdf(const char* document_path, const char* pdf_path);

// Adds an outline to a PDF file written by Qt, as an incremental update
// appended to the file; the pages are those of the file in their order.
// Returns ULX_RENDER_OK (also for an empty outline, which changes nothing)
// or ULX_RENDER_NO_OUTLINE when the file cannot be read, parsed or written.
int ULX_Pdf_Add_Outline(const char* pdf_path, const std::vector<ULX_OUTLINE_ENTRY>& outline);

#endif
