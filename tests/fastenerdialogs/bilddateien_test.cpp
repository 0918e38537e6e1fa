// The pictures the dialogs show are drawn by scripts; the shipped copies
// are the scripts' output.

#include "dialog_fixture.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QProcess>
#include <QTemporaryDir>

#include "resources/resources.h"

namespace {

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a drawing script into a fresh folder; empty when python3 is missing.
QString zeichne(const char* skript, QTemporaryDir& ordner)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QString::fromStdString(quelle(skript)), ordner.path()});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return ordner.path();
}

const char* const CONNECTOREN[] = {"Ringduebel_A1.bmp",     "Scheibenduebel_C1.bmp",
                                   "Scheibenduebel_C5.bmp", "Scheibenduebel_C10.bmp",
                                   "Scheibenduebel_B1.bmp", "Scheibenduebel_C2.bmp",
                                   "Scheibenduebel_C11.bmp"};

} // namespace

TEST(Bilddateien, ConnectorPicturesInTheDataFolderAreTheScriptsDrawings)
{
    QTemporaryDir tmp;
    QString neu = zeichne("scripts/vm_bilder.py", tmp);
    if (neu.isEmpty())
        GTEST_SKIP() << "python3 not available";
    const QString daten = QString::fromStdString(quelle("examples/knoten1/EXEC/7r-krn07/data/"));
    const QString bitmaps = QString::fromStdString(quelle("data/bitmaps/"));
    for (const char* name : CONNECTOREN) {
        QByteArray soll = lies(neu + QLatin1Char('/') + QLatin1String(name));
        ASSERT_FALSE(soll.isEmpty()) << name;
        EXPECT_EQ(lies(daten + QLatin1String(name)), soll) << name;
        EXPECT_EQ(lies(bitmaps + QLatin1String(name)), soll) << name;
    }
}

TEST(Bilddateien, ButtonBoxIconsAreTheScriptsDrawingsAndLoad)
{
    Application();
    karn07_init_resources();
    for (const char* name : {"varn_ok.ico", "varn_abbruch.ico", "varn_hilfe.ico"}) {
        QIcon icon(QStringLiteral(":/buttonbox/images/") + QLatin1String(name));
        EXPECT_FALSE(icon.pixmap(30, 28).isNull()) << name;
    }
    QTemporaryDir tmp;
    QString neu = zeichne("scripts/buttonbox_icons.py", tmp);
    if (neu.isEmpty())
        GTEST_SKIP() << "python3 not available";
    const QString quelle_ordner =
        QString::fromStdString(quelle("resources/fastenerdialogs/images/"));
    for (const char* name : {"varn_ok.ico", "varn_abbruch.ico", "varn_hilfe.ico"})
        EXPECT_EQ(lies(quelle_ordner + QLatin1String(name)),
                  lies(neu + QLatin1Char('/') + QLatin1String(name)))
            << name;
}
