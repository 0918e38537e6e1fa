// Main window: window settings, fonts, colours and style sheets.
#include "mainwindow/mainwindow07.h"
#include "mainwindow/mainwindow07_intern.h"

#include "core/startup.h"
#include "mainwindow/optionsdialog.h"
#include "mainwindow/spinboxdelegate.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QGraphicsView>
#include <QScreen>
#include <QSettings>

// Keeps the main window's layout, fonts, background colour and style sheet, and carries them
// between runs in an INI file. Saving and loading use the same keys, so a key changed on one side
// must change on the other. The load table has its own font beside the application font, and the
// walk over the widgets leaves tree views out. Applying a style sheet ends by setting both fonts
// back to the default.
void MainWindow07::loadSettings()
{
    QSettings s(Window_Settings_Path(), QSettings::IniFormat);
    if (!restoreGeometry(s.value(QStringLiteral("mainwindowGeometry"), QByteArray()).toByteArray())) {
        const QRect sc = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
        const QRect w = frameGeometry();
        move((sc.right() - sc.left()) / 2 - (w.right() - w.left()) / 2,
             (sc.bottom() - sc.top()) / 2 - (w.bottom() - w.top()) / 2);
    }
    // The version 0 must equal the one given to saveState, or Qt rejects the stored layout of
    // docks and toolbars.
    restoreState(s.value(QStringLiteral("mainwindowState")).toByteArray(), 0);
    // This one key stands for all three values, since saveSettings writes the fonts and the
    // background together.
    if (s.contains(QStringLiteral("Font"))) {
        setFont(s.value(QStringLiteral("Font")).value<QFont>());
        ui.tv_lasten->setFont(s.value(QStringLiteral("FontTable")).value<QFont>());
        updateAllWidgets(s.value(QStringLiteral("Font")).value<QFont>());
        // A file without a background keeps the default white: an invalid
        // colour would paint the view black.
        const QColor c = s.value(QStringLiteral("SystemBackground")).value<QColor>();
        color_system = c.isValid() ? c : QColor(255, 255, 255);
        // Without a 2D view the colour is still kept in color_system, which is also what gets
        // saved.
        if (ansicht_2d) {
            ansicht_2d->setBackgroundBrush(QBrush(color_system, Qt::SolidPattern));
            ansicht_2d->update();
        }
    } else {
        set_application_default_color();
    }
}

void MainWindow07::saveSettings()
{
    QSettings s(Window_Settings_Path(), QSettings::IniFormat);
    s.setValue(QStringLiteral("mainwindowGeometry"), saveGeometry());
    s.setValue(QStringLiteral("mainwindowState"), saveState(0));
    s.setValue(QStringLiteral("Font"), font());
    s.setValue(QStringLiteral("FontTable"), ui.tv_lasten->font());
    s.setValue(QStringLiteral("SystemBackground"), color_system);
}

void MainWindow07::updateAllWidgets(QFont font)
{
    for (QWidget* w : QApplication::allWidgets()) {
        // A tree view's font is set separately, so a new application font must not overwrite it.
        if (qobject_cast<QTreeView*>(w) || w->objectName() == QStringLiteral("pb_font_default"))
            continue;
        w->setFont(font);
        w->update();
    }
}

void MainWindow07::set_application_font()
{
    bool ok = false;
    // On cancel Qt returns the font passed in, so the current font is simply applied again.
    QFont f = QFontDialog::getFont(&ok, font(), nullptr, QString(), QFontDialog::FontDialogOptions());
    updateAllWidgets(f);
}

void MainWindow07::set_tabellen_font()
{
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, ui.tv_lasten->font(), nullptr, QString(), QFontDialog::FontDialogOptions());
    ui.tv_lasten->setFont(f);
}

void MainWindow07::set_application_default_font()
{
    QFont f(QStringLiteral("Arial"), 10, QFont::Normal, false);
    ui.tv_lasten->setFont(f);
    updateAllWidgets(f);
}

void MainWindow07::set_application_color_system()
{
    const QColor c = QColorDialog::getColor(color_system, this, QString(), QColorDialog::ColorDialogOptions());
    // A cancelled dialog returns an invalid colour; the old background then stays.
    if (!c.isValid())
        return;
    color_system = c;
    if (ansicht_2d) {
        ansicht_2d->setBackgroundBrush(QBrush(color_system, Qt::SolidPattern));
        ansicht_2d->update();
    }
}

void MainWindow07::set_application_default_color()
{
    color_system = QColor(255, 255, 255);
    color_green = QColor(188, 255, 207, 255);
    color_red = QColor(255, 153, 153, 255);
    color_yellow = QColor(249, 255, 186, 255);
}

void MainWindow07::set_tabelle_nachkomma()
{
    const int n = karn07_data.tabelle_nachkomma;
    delegate_nd->set_nachkomma(n);
    delegate_vd->set_nachkomma(n);
    delegate_md->set_nachkomma(n);
    // The minimum width depends on the decimals: with n = 2 it is measured on "-9999.00", so it
    // must be taken anew here.
    mainwindow07_intern::Lasten_Spalten_Minimum(ui.tv_lasten);
    ui.tv_lasten->viewport()->update();
}

QString MainWindow07::read_css_files()
{
    return Lies_Css_Dateien();
}

void MainWindow07::apply_css(const QString& text)
{
    // The files' rules come last, so they win over equally specific rules in text.
    css_text = text + read_css_files();
    setStyleSheet(css_text);
    set_application_default_font();
}

void MainWindow07::reapply_css()
{
    // Uses the text kept by apply_css; the files are not read again.
    setStyleSheet(css_text);
    set_application_default_font();
}
