#include "platform/render/ulxview.h"

#include "platform/render/ulxrender.h"
#include "platform/varnwin.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <clocale>
#include <memory>
#include <string>

namespace {

using Document = std::shared_ptr<ULX_DOCUMENT>;

Document Load(const char* document)
{
    Document doc(ULX_Render_Load(document), ULX_Render_Free);
    if (!doc)
        PrintMessage((std::string("Die Druckliste ") + document + " kann nicht gelesen werden.\n").c_str());
    return doc;
}

// A widget application for the call: the running one, or one made for the
// duration of a call from a program that has none.
struct APPLICATION {
    std::unique_ptr<QApplication> own;
    bool usable = false;

    APPLICATION()
    {
        if (QCoreApplication::instance()) {
            usable = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
            return;
        }
        static int argc = 1;
        static char name[] = "karn07";
        static char* argv[] = {name, nullptr};
        own = std::make_unique<QApplication>(argc, argv);
        // Qt has just set the user's locale; numbers stay in "C".
        std::setlocale(LC_NUMERIC, "C");
        usable = true;
    }
};

void Setup_Printer(QPrinter& printer, const char* component_id)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(QString::fromLocal8Bit(component_id && *component_id ? component_id : "karn07"));
}

bool Paint(const Document& doc, QPrinter* printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const int result = ULX_Render_Paint(doc.get(), &painter, printer);
    painter.end();
    return result == ULX_RENDER_OK;
}

} // namespace

int Quick_ULX_View(const char* component_id, const char* document)
{
    if (!document)
        return 0;
    APPLICATION app;
    if (!app.usable)
        return 0;
    const Document doc = Load(document);
    if (!doc)
        return 0;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    Setup_Printer(*printer, component_id);
    auto* dialog = new QPrintPreviewDialog(printer.get());
    dialog->setWindowTitle(QStringLiteral("Druckvorschau %1").arg(QString::fromLocal8Bit(component_id ? component_id : "")));
    dialog->resize(900, 1000);
    // The lambda keeps the document and the printer as long as the window.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [doc, printer](QPrinter* target) { Paint(doc, target); });
    if (app.own) {
        // No event loop of the program: the window runs its own and goes
        // before the application made for it.
        dialog->exec();
        delete dialog;
        return 1;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return 1;
}

int Quick_ULX_Print(const char* component_id, const char* document)
{
    if (!document)
        return 0;
    APPLICATION app;
    if (!app.usable)
        return 0;
    const Document doc = Load(document);
    if (!doc)
        return 0;
    QPrinter printer(QPrinter::HighResolution);
    Setup_Printer(printer, component_id);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    return Paint(doc, &printer) ? 1 : 0;
}
