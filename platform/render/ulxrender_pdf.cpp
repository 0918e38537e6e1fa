// PDF output of the report viewer: the pages through QPdfWriter, then the
// outline of the document's bookmarks, which Qt's writer does not offer,
// appended to the file as an incremental update (new objects, a catalog that
// names them, an xref section and a trailer that points back to Qt's).

#include "platform/render/ulxrender_internal.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Appends the file to text in 64 KB pieces. A file larger than ULX_RENDER_FILE_BYTES_MAX fails
// before the piece that would pass the limit is added, so text may hold a partial file when the
// result is false.
bool Read_All(const char* path, std::string& text)
{
    File file(std::fopen(path, "rb"), std::fclose);
    if (!file)
        return false;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (static_cast<long long>(text.size() + got) > ULX_RENDER_FILE_BYTES_MAX)
            return false;
        text.append(buffer, got);
    }
    // fread returns 0 both at the end of the file and on a read error; only ferror tells the two
    // apart.
    return !std::ferror(file.get());
}

// The number after a key inside a dictionary text ("/Root 2 0 R" gives 2).
bool Number_After(const std::string& text, const std::string& key, long long* value)
{
    size_t at = text.find(key);
    while (at != std::string::npos) {
        const size_t after = at + key.size();
        // The key must end here ("/Pages" is not "/PagesX").
        if (after < text.size() && (std::isalnum(static_cast<unsigned char>(text[after])) != 0)) {
            at = text.find(key, after);
            continue;
        }
        size_t i = after;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        size_t j = i;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
            ++j;
        // The first whole-word match decides: if no digit follows it, later matches are not tried.
        // A minus sign is not a digit, so the result is never negative.
        if (j == i)
            return false;
        *value = std::stoll(text.substr(i, j - i));
        return true;
    }
    return false;
}

// Offsets of the objects from the xref table that startxref names.
bool Read_Xref(const std::string& pdf, long long xref, std::vector<long long>& offsets)
{
    if (xref < 0 || static_cast<size_t>(xref) >= pdf.size() || pdf.compare(static_cast<size_t>(xref), 4, "xref") != 0)
        return false;
    size_t pos = static_cast<size_t>(xref) + 4;
    for (;;) {
        while (pos < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[pos])))
            ++pos;
        if (pos >= pdf.size() || !std::isdigit(static_cast<unsigned char>(pdf[pos])))
            return true;   // "trailer"
        long long first = 0, count = 0;
        int used = 0;
        // The count limit keeps a damaged header from driving a huge loop; %n tells how many
        // characters the two numbers took.
        if (std::sscanf(pdf.c_str() + pos, "%lld %lld%n", &first, &count, &used) != 2 || first < 0 ||
            count < 0 || count > 10000000)
            return false;
        pos += static_cast<size_t>(used);
        for (long long k = 0; k < count; ++k) {
            while (pos < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[pos])))
                ++pos;
            long long offset = 0, generation = 0;
            char kind = 0;
            if (pos + 18 > pdf.size() ||
                std::sscanf(pdf.c_str() + pos, "%lld %lld %c", &offset, &generation, &kind) != 3)
                return false;
            // An entry is 10 digits, a blank, 5 digits, a blank and the kind letter, 18 characters
            // together; its line end is skipped as white space before the next entry.
            pos += 18;
            const size_t number = static_cast<size_t>(first + k);
            if (offsets.size() <= number)
                offsets.resize(number + 1, -1);
            // Free entries ("f") keep -1, which Object_Dictionary refuses.
            if (kind == 'n')
                offsets[number] = offset;
        }
    }
}

// The dictionary of object n: the text from its first "<<" to the last ">>"
// before "endobj".
bool Object_Dictionary(const std::string& pdf, const std::vector<long long>& offsets, long long n,
                       std::string& dict)
{
    if (n < 0 || static_cast<size_t>(n) >= offsets.size() || offsets[static_cast<size_t>(n)] < 0)
        return false;
    const size_t at = static_cast<size_t>(offsets[static_cast<size_t>(n)]);
    const size_t end = pdf.find("endobj", at);
    if (end == std::string::npos)
        return false;
    const size_t open = pdf.find("<<", at);
    // Searching backwards from "endobj" finds the outermost ">>", so dictionaries nested inside
    // stay whole. The test on open below rejects a "<<" that belongs to a later object.
    const size_t close = pdf.rfind(">>", end);
    if (open == std::string::npos || close == std::string::npos || close < open || open > end)
        return false;
    // Both brackets are part of the result; ULX_Pdf_Add_Outline counts on the last two characters
    // being ">>" when it extends the catalog.
    dict = pdf.substr(open, close + 2 - open);
    return true;
}

// Each QChar is one UTF-16 unit, so a character outside the basic plane comes out as its two
// surrogates, as UTF-16BE requires. "A" gives <FEFF0041>.
std::string Pdf_Text_String(const std::string& utf8)
{
    // UTF-16BE with its byte order mark, in hexadecimal: any title is safe.
    const QString text = QString::fromUtf8(utf8.c_str());
    std::string out = "<FEFF";
    char hex[8];
    for (const QChar c : text) {
        std::snprintf(hex, sizeof hex, "%04X", c.unicode());
        out += hex;
    }
    return out + ">";
}

std::string Real(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    // Locale-free: a comma of a German numeric locale becomes a point.
    for (char& c : buffer)
        if (c == ',')
            c = '.';
    return buffer;
}

} // namespace

// The whole update is built in memory and the file is opened for writing only at the end, so a
// document whose structure is not understood is left as it was. An empty outline counts as success
// and touches nothing.
int ULX_Pdf_Add_Outline(const char* pdf_path, const std::vector<ULX_OUTLINE_ENTRY>& outline)
{
    if (outline.empty())
        return ULX_RENDER_OK;
    std::string pdf;
    if (!pdf_path || !Read_All(pdf_path, pdf))
        return ULX_RENDER_NO_OUTLINE;

    // The last occurrences count, because each incremental update appends its own trailer and
    // startxref after the older ones.
    const size_t startxref = pdf.rfind("startxref");
    const size_t trailer = pdf.rfind("trailer");
    if (startxref == std::string::npos || trailer == std::string::npos || trailer > startxref)
        return ULX_RENDER_NO_OUTLINE;
    long long xref = -1;
    if (std::sscanf(pdf.c_str() + startxref + 9, "%lld", &xref) != 1)
        return ULX_RENDER_NO_OUTLINE;
    const std::string trailer_text = pdf.substr(trailer, startxref - trailer);
    long long size = 0, root = 0, info = -1;
    if (!Number_After(trailer_text, "/Size", &size) || !Number_After(trailer_text, "/Root", &root))
        return ULX_RENDER_NO_OUTLINE;
    // /Info is optional: without it info stays -1 and the new trailer leaves the key out.
    Number_After(trailer_text, "/Info", &info);

    std::vector<long long> offsets;
    std::string catalog, pages_dict;
    long long pages = 0;
    // The order matters: the offsets must be read before an object can be found, and the catalog
    // before its /Pages. A catalog that already names /Outlines is refused, so a second call on
    // the same file adds no second outline.
    if (!Read_Xref(pdf, xref, offsets) || !Object_Dictionary(pdf, offsets, root, catalog) ||
        catalog.find("/Outlines") != std::string::npos || !Number_After(catalog, "/Pages", &pages) ||
        !Object_Dictionary(pdf, offsets, pages, pages_dict))
        return ULX_RENDER_NO_OUTLINE;
    // The page objects in their order: the references of /Kids.
    std::vector<long long> page_objects;
    {
        // npos is handed on from search to search, so the one test of close covers a missing key
        // or bracket.
        const size_t kids = pages_dict.find("/Kids");
        const size_t open = kids == std::string::npos ? kids : pages_dict.find('[', kids);
        const size_t close = open == std::string::npos ? open : pages_dict.find(']', open);
        if (close == std::string::npos)
            return ULX_RENDER_NO_OUTLINE;
        const std::vector<std::string> w = ulxrender::Words(pages_dict.substr(open + 1, close - open - 1));
        // A reference is three words: "4 0 R 9 0 R" gives the objects 4 and 9. An outline entry's
        // page number indexes this list, which requires /Kids to name the pages directly, without
        // nodes in between.
        for (size_t i = 0; i + 2 < w.size(); i += 3)
            if (w[i + 2] == "R")
                page_objects.push_back(std::stoll(w[i]));
    }
    if (page_objects.empty())
        return ULX_RENDER_NO_OUTLINE;

    // The tree from the levels: each entry goes under the last entry one
    // level up; a jump of more than one level is taken as one.
    const size_t n = outline.size();
    std::vector<long long> parent(n, -1);
    std::vector<std::vector<size_t>> kids(n);
    std::vector<size_t> top_kids;
    // The chain of open ancestors: path[k] is the latest entry at level k.
    std::vector<size_t> path;
    for (size_t i = 0; i < n; ++i) {
        // Levels 0, 2, 1 show the clamping: the second entry is taken as level 1 under the first,
        // and the third cuts the path back to one element and becomes the second's sibling. The
        // first entry meets an empty path and so lands at level 0, which keeps top_kids from being
        // empty.
        const size_t level = std::min(static_cast<size_t>(std::max(outline[i].level, 0)), path.size());
        path.resize(level);
        if (level == 0) {
            top_kids.push_back(i);
        } else {
            parent[i] = static_cast<long long>(path.back());
            kids[path.back()].push_back(i);
        }
        path.push_back(i);
    }
    std::vector<int> descendants(n, 0);
    // Parents come before their children in the outline, so going backwards an entry's own total
    // is complete before it is added to its parent. Levels 0, 1, 2 give 2, 1, 0.
    for (size_t i = n; i-- > 0;)
        if (parent[i] >= 0)
            descendants[static_cast<size_t>(parent[i])] += 1 + descendants[i];

    // /Size is one more than the highest object number and thus the first free one. With /Size 20
    // and three entries the outline root is object 20, the entries are 21 to 23 and the new /Size
    // is 24.
    const long long outlines_object = size;
    const auto object_of = [&](size_t i) { return size + 1 + static_cast<long long>(i); };
    const auto siblings_of = [&](size_t i) -> const std::vector<size_t>& {
        return parent[i] < 0 ? top_kids : kids[static_cast<size_t>(parent[i])];
    };

    std::string update = "\n";
    std::vector<std::pair<long long, size_t>> written;   // object, offset
    // Must be called before any text of the object is added: the offset noted is the place in the
    // finished file, which holds the old bytes followed by update.
    const auto begin_object = [&](long long object) {
        written.emplace_back(object, pdf.size() + update.size());
        update += std::to_string(object) + " 0 obj\n";
    };
    begin_object(outlines_object);
    // A positive /Count means opened, so the root counts the entries of all levels, not just the
    // top ones.
    update += "<< /Type /Outlines /First " + std::to_string(object_of(top_kids.front())) + " 0 R /Last " +
              std::to_string(object_of(top_kids.back())) + " 0 R /Count " + std::to_string(n) +
              " >>\nendobj\n";
    const double page_height_pt = ULX_PAGE_HEIGHT_CM / 2.54 * 72.0;
    for (size_t i = 0; i < n; ++i) {
        const std::vector<size_t>& sib = siblings_of(i);
        const size_t at = static_cast<size_t>(std::find(sib.begin(), sib.end(), i) - sib.begin());
        const int page = std::min(std::max(outline[i].page, 0), static_cast<int>(page_objects.size()) - 1);
        // PDF measures upwards from the bottom edge in points, y_cm downwards from the top: an
        // entry a quarter of the way down lands at three quarters of the height.
        const double top = page_height_pt * (1.0 - outline[i].y_cm / ULX_PAGE_HEIGHT_CM);
        begin_object(object_of(i));
        update += "<< /Title " + Pdf_Text_String(outline[i].title) + " /Parent " +
                  std::to_string(parent[i] < 0 ? outlines_object : object_of(static_cast<size_t>(parent[i]))) +
                  " 0 R";
        if (at > 0)
            update += " /Prev " + std::to_string(object_of(sib[at - 1])) + " 0 R";
        if (at + 1 < sib.size())
            update += " /Next " + std::to_string(object_of(sib[at + 1])) + " 0 R";
        if (!kids[i].empty())
            update += " /First " + std::to_string(object_of(kids[i].front())) + " 0 R /Last " +
                      std::to_string(object_of(kids[i].back())) + " 0 R /Count " + std::to_string(descendants[i]);
        // The null in /XYZ keeps the zoom the reader has set.
        update += " /Dest [" + std::to_string(page_objects[static_cast<size_t>(page)]) + " 0 R /XYZ 0 " +
                  Real(top) + " null] >>\nendobj\n";
    }
    // The catalog again, now naming the outline and opening it.
    const std::string new_catalog = catalog.substr(0, catalog.size() - 2) + " /Outlines " +
                                    std::to_string(outlines_object) + " 0 R /PageMode /UseOutlines >>";
    // The catalog keeps its object number; the newer xref entry takes precedence over the old
    // copy, which stays in the file.
    begin_object(root);
    update += new_catalog + "\nendobj\n";

    const size_t xref_at = pdf.size() + update.size();
    // The catalog was written last, but its number lies below the new ones. Sorting gives
    // ascending numbers, so that the loop can gather consecutive ones into subsections: catalog 1
    // and objects 20 to 22 give "1 1" and "20 3".
    std::sort(written.begin(), written.end());
    update += "xref\n";
    char entry[32];
    for (size_t i = 0; i < written.size();) {
        size_t j = i;
        while (j + 1 < written.size() && written[j + 1].first == written[j].first + 1)
            ++j;
        update += std::to_string(written[i].first) + " " + std::to_string(j - i + 1) + "\n";
        for (size_t k = i; k <= j; ++k) {
            // An xref entry must be exactly 20 bytes, hence the blank before the newline.
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", written[k].second);
            update += entry;
        }
        i = j + 1;
    }
    update += "trailer\n<< /Size " + std::to_string(size + 1 + static_cast<long long>(n)) + " /Root " +
              std::to_string(root) + " 0 R";
    if (info >= 0)
        update += " /Info " + std::to_string(info) + " 0 R";
    // /Prev leads to the older table, where the objects not rewritten here are still found.
    update += " /Prev " + std::to_string(xref) + " >>\nstartxref\n" + std::to_string(xref_at) + "\n%%EOF\n";

    // Binary append leaves the existing bytes in place and keeps newlines from being expanded,
    // which would shift the offsets noted above.
    File file(std::fopen(pdf_path, "ab"), std::fclose);
    if (!file || std::fwrite(update.data(), 1, update.size(), file.get()) != update.size())
        return ULX_RENDER_NO_OUTLINE;
    // Buffered data may fail to reach the disk only here; the result of the closing fclose is not
    // seen.
    if (std::fflush(file.get()) != 0)
        return ULX_RENDER_NO_OUTLINE;
    return ULX_RENDER_OK;
}

int ULX_Render_To_Pdf(const ULX_DOCUMENT* document, const char* pdf_path)
{
    if (!document || !pdf_path)
        return ULX_RENDER_NO_OUTPUT;
    {
        // The block ends the writer's life before the outline is added, since ULX_Pdf_Add_Outline
        // needs the finished file on disk.
        QPdfWriter writer(QString::fromLocal8Bit(pdf_path));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        // Without margins the painter's origin is the corner of the paper, matching outline
        // positions that count from the page's top edge.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setResolution(1200);
        writer.setTitle(document->title);
        writer.setCreator(QStringLiteral("karn07"));
        QPainter painter;
        if (!painter.begin(&writer))
            return ULX_RENDER_NO_OUTPUT;
        const int result = ULX_Render_Paint(document, &painter, &writer);
        // painter.end() stands first so that it runs even when painting has failed.
        if (!painter.end() || result != ULX_RENDER_OK)
            return ULX_RENDER_NO_OUTPUT;
    }
    // ULX_RENDER_NO_OUTLINE from here means that the pages were written and only the bookmarks
    // failed, unlike ULX_RENDER_NO_OUTPUT.
    return ULX_Pdf_Add_Outline(pdf_path, ULX_Render_Outline(document));
}

int ULX_Render_File_To_Pdf(const char* document_path, const char* pdf_path)
{
    // The deleter frees the document on each way out, whatever the PDF step returns.
    std::unique_ptr<ULX_DOCUMENT, void (*)(ULX_DOCUMENT*)> doc(ULX_Render_Load(document_path), ULX_Render_Free);
    if (!doc)
        return ULX_RENDER_NO_DOCUMENT;
    return ULX_Render_To_Pdf(doc.get(), pdf_path);
}
