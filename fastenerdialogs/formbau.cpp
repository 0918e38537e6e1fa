#include "fastenerdialogs/formbau.h"

#include <QGroupBox>
#include <QWidget>

namespace formbau {

const char* const SUB_12PT = " font-size:12pt; vertical-align:sub;";
const char* const SUB_11PT = " font-size:11pt; vertical-align:sub;";
const char* const SUB_PLAIN = " vertical-align:sub;";

QFont arial10()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    return f;
}

QFont pt10(bool bold)
{
    QFont f;
    f.setPointSize(10);
    f.setBold(bold);
    f.setWeight(bold ? 75 : 50);
    // Only size and weight are the form's; the family stays the dialog's.
    f.resolve(QFont::SizeResolved | QFont::WeightResolved);
    return f;
}

QString sub_html(const QString& symbol, const QString& sub, const char* style, const QString& tail)
{
    return QStringLiteral("<html><head/><body><p>") + symbol + QStringLiteral("<span style=\"")
        + QString::fromLatin1(style) + QStringLiteral("\">") + sub + QStringLiteral("</span>")
        + tail + QStringLiteral("</p></body></html>");
}

QString html_par(const QString& text)
{
    return QStringLiteral("<html><head/><body><p>") + text + QStringLiteral("</p></body></html>");
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setText(text);
    return l;
}

QLabel* label_r(QWidget* parent, const char* name, const QString& text)
{
    QLabel* l = label(parent, name, text);
    l->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return l;
}

VARNSpinBox* spin(QWidget* parent, const char* name, int decimals, double min, double max,
                  double step, bool right)
{
    auto* s = new VARNSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setDecimals(decimals);
    s->setMinimum(min);
    s->setMaximum(max);
    s->setSingleStep(step);
    if (right)
        s->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    else
        s->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return s;
}

QGroupBox* gruppe(QWidget* parent, const char* name, const QString& titel)
{
    auto* g = new QGroupBox(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setFont(arial10());
    g->setTitle(titel);
    g->setFlat(true);
    return g;
}

namespace {
QString stil(const char* rand, const char* oben, const char* unten)
{
    return QStringLiteral("QGroupBox {\nborder: 1px solid ") + QString::fromLatin1(rand)
        + QStringLiteral(";\nborder-radius: 5px;\nmargin-top: 1ex;\n"
                         "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 ")
        + QString::fromLatin1(oben) + QStringLiteral(", stop: 1 ") + QString::fromLatin1(unten)
        + QStringLiteral(");\n}");
}
}

QString ergebnis_stil()
{
    return stil("green", "#DEFFDE", "#BFFFBF");
}

QString fehler_stil()
{
    return stil("red", "#FFDEDE", "#FFBFBF");
}

} // namespace formbau
