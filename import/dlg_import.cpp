#include "import/dlg_import.h"

#include "core/startup.h"
#include "core/ttool.h"
#include "core/widgets/fensterplatz.h"
#include "core/widgets/rollflaeche.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QString box_style(const QColor& background, const char* colour)
{
    return QStringLiteral("QGroupBox { background-color: ") + background.name() + QStringLiteral("; color : ") +
           QLatin1String(colour) + QStringLiteral(";  border-width: 1px; border-color: ") + QLatin1String(colour) +
           QStringLiteral("; border-style: solid; border-radius: 4px;}");
}

// A style-sheet file of the program folder; a missing file gives nothing.
QString style_file(const char* name)
{
    const std::string path = NUV_Path(program_dir.toLocal8Bit().constData(), name);
    QFile f(QString::fromLocal8Bit(path.c_str()));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readAll());
}

}  // namespace

Dlg_Import::Dlg_Import() : QDialog(nullptr)
{
    setModal(true);
    const QFont arial(QStringLiteral("Arial"), 10);
    set_style_sheet(QString());
    setFont(arial);

    lb_protokoll = new QLabel;
    lb_warnungen = new QLabel;
    lb_fehler = new QLabel;
    pb_abbruch = new QPushButton(QStringLiteral("Import &abbrechen"));
    pb_ersetzen = new QPushButton(QStringLiteral("Lastkombinationen &ersetzen"));
    pb_anfuegen = new QPushButton(QString::fromUtf8("Lastkombinationen &anfügen"));
    gb_protokoll = new QGroupBox(QStringLiteral("Protokoll"));
    gb_warnungen = new QGroupBox(QStringLiteral("Warnungen"));
    gb_fehler = new QGroupBox(QStringLiteral("Fehler"));
    sa_protokoll = new QScrollArea;

    gb_protokoll->setStyleSheet(box_style(QColor(188, 255, 207), "green"));
    gb_warnungen->setStyleSheet(box_style(QColor(249, 255, 186), "grey"));
    gb_fehler->setStyleSheet(box_style(QColor(255, 153, 153), "red"));

    lb_protokoll->setFont(arial);
    lb_warnungen->setFont(arial);
    lb_fehler->setFont(arial);
    lb_protokoll->setStyleSheet(QStringLiteral("QLabel { color : DarkGreen; }"));
    lb_warnungen->setStyleSheet(QStringLiteral("QLabel { color : OrangeRed; }"));
    lb_fehler->setStyleSheet(QStringLiteral("QLabel { color : DarkRed; }"));
    for (QWidget* w : std::initializer_list<QWidget*>{gb_protokoll, gb_warnungen, gb_fehler, pb_abbruch,
                                                      pb_ersetzen, pb_anfuegen})
        w->setFont(arial);

    auto* layout_protokoll = new QVBoxLayout(gb_protokoll);
    layout_protokoll->addWidget(lb_protokoll);
    auto* layout_warnungen = new QVBoxLayout(gb_warnungen);
    layout_warnungen->addWidget(lb_warnungen);
    auto* layout_fehler = new QVBoxLayout(gb_fehler);
    layout_fehler->addWidget(lb_fehler);
    sa_protokoll->setWidget(gb_protokoll);
    sa_protokoll->setWidgetResizable(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pb_abbruch);
    buttons->addWidget(pb_ersetzen);
    buttons->addWidget(pb_anfuegen);
    // A long protocol scrolls in its own area; long lists of warnings and
    // errors scroll with it where the screen is smaller than the dialog,
    // the buttons below them always in view.
    sa_import = new Rollflaeche(this);
    sa_import->setObjectName(QStringLiteral("sa_import"));
    auto* inhalt = new QWidget(sa_import);
    auto* meldungen = new QVBoxLayout(inhalt);
    meldungen->setContentsMargins(0, 0, 0, 0);
    meldungen->addWidget(sa_protokoll);
    meldungen->addWidget(gb_warnungen);
    meldungen->addWidget(gb_fehler);
    sa_import->inhalt_setzen(inhalt);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sa_import);
    layout->addLayout(buttons);

    setWindowTitle(tr("Import"));
    pb_abbruch->hide();

    connect(pb_abbruch, &QPushButton::clicked, this, &Dlg_Import::abbruch_clicked);
    connect(pb_ersetzen, &QPushButton::clicked, this, &Dlg_Import::import_clear_clicked);
    connect(pb_anfuegen, &QPushButton::clicked, this, &Dlg_Import::import_add_clicked);
}

Dlg_Import::~Dlg_Import() = default;

void Dlg_Import::set_style_sheet(const QString& text)
{
    css_text = text + style_file("varn.css") + style_file("karn07.css");
    setStyleSheet(css_text);
}

void Dlg_Import::set_style_sheet()
{
    setStyleSheet(css_text);
}

void Dlg_Import::import_add_clicked()
{
    emit import_add();
    done(IMPORT_ANFUEGEN);
}

void Dlg_Import::import_clear_clicked()
{
    emit import_clear();
    done(IMPORT_ERSETZEN);
}

void Dlg_Import::abbruch_clicked()
{
    setResult(IMPORT_VERWERFEN);
    emit abbruch();
    done(IMPORT_VERWERFEN);
}

void Dlg_Import::showEvent(QShowEvent* event)
{
    lb_fehler->setAlignment(Qt::AlignLeft);
    if (lb_protokoll->text().isEmpty() && lb_warnungen->text().isEmpty() && lb_fehler->text().isEmpty()) {
        lb_fehler->setText(QStringLiteral("Import abgebrochen"));
        lb_fehler->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        pb_anfuegen->hide();
        pb_ersetzen->hide();
        pb_abbruch->setText(QStringLiteral("&Ok"));
        pb_abbruch->show();
    } else if (!lb_fehler->text().isEmpty()) {
        pb_anfuegen->hide();
        pb_ersetzen->hide();
        pb_abbruch->setText(QStringLiteral("Import &abbrechen"));
        pb_abbruch->show();
    } else {
        gb_fehler->hide();
    }
    if (lb_warnungen->text().isEmpty())
        gb_warnungen->hide();
    if (lb_protokoll->text().isEmpty())
        gb_protokoll->hide();
    Dialog_Einpassen(*this, {sa_import});
    if (QWidget* active = QApplication::activeWindow(); active && active != this) {
        move(active->x() + (active->width() - width()) / 2, active->y() + (active->height() - height()) / 2);
    }
    QDialog::showEvent(event);
    Auf_Den_Bildschirm(*this);
}
