#ifndef KARN07_TESTS_LEGACYSHEETS_NADBILDER_FIXTURE_H
#define KARN07_TESTS_LEGACYSHEETS_NADBILDER_FIXTURE_H

// Runs the annex picture tool (tools/nadbilder) and reads its cell list:
// the sizes of the pictures and the cells their number fields stand in.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <sstream>
#include <string>
#include <vector>

struct NADBILDER_PICTURE {
    int width = 0;
    int height = 0;
    std::map<std::string, QRect> cells;
};

// The tool with its arguments; its standard output, or "" with ok false.
inline std::string Run_Nadbilder(const QStringList& arguments, bool* ok)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(KARN07_NADBILDER), arguments);
    *ok = tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return *ok ? tool.readAllStandardOutput().toStdString() : std::string();
}

// The pictures by file name, from "nadbilder --zellen".
inline std::map<std::string, NADBILDER_PICTURE> Nadbilder_Cells(bool* ok)
{
    std::map<std::string, NADBILDER_PICTURE> pictures;
    std::istringstream lines(Run_Nadbilder({QStringLiteral("--zellen")}, ok));
    std::string kind, file, name;
    while (lines >> kind >> file) {
        if (kind == "bild") {
            NADBILDER_PICTURE& p = pictures[file];
            lines >> p.width >> p.height;
        } else {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            lines >> name >> x1 >> y1 >> x2 >> y2;
            pictures[file].cells[name] = QRect(QPoint(x1, y1), QPoint(x2, y2));
        }
    }
    return pictures;
}

#endif
