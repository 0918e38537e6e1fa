#include "recordops/lastkombi.h"

#include <cmath>

namespace {
constexpr double PI = 3.141592653589793;

const char* const kled_namen[ANZAHL_KLED] = {
    "st\u00e4ndig", "lang", "mittel", "kurz", "sehr kurz",
    "kurz/sehr kurz", "au\u00dfergew\u00f6hnlich", "Erdbeben", "frei"};
const char* const kled_ohne_kombination = "--------------";
}

QString kled_text(int index, int kombiniert)
{
    if (index < 0 || index >= ANZAHL_KLED)
        return QString();
    if (index == 5 && !kombiniert)
        return QString::fromUtf8(kled_ohne_kombination);
    return QString::fromUtf8(kled_namen[index]);
}

int kled_index(const QString& text)
{
    for (int i = 0; i < ANZAHL_KLED; ++i)
        if (text.compare(QString::fromUtf8(kled_namen[i]), Qt::CaseInsensitive) == 0)
            return i;
    if (text == QString::fromUtf8(kled_ohne_kombination))
        return 5;
    return 0;
}

void cal_last_summen(KNOTEN_SCHNITTGROESSEN& lk)
{
    // Resolve each member's forces into the node's axes: N along the member
    // axis, V across it; the moments add directly.
    double h = 0.0, v = 0.0, m = 0.0;
    for (const STAB_LASTWERTE& s : lk.stab) {
        double a = s.winkel * PI / 180.0;
        h += s.n_d * std::cos(a) - s.v_d * std::sin(a);
        v += s.n_d * std::sin(a) + s.v_d * std::cos(a);
        m += s.m_d;
    }
    lk.summen[0] = h;
    lk.summen[1] = v;
    lk.summen[2] = m;
}
