#ifndef KARN07_FASTENERDIALOGS_FORMBAU_H
#define KARN07_FASTENERDIALOGS_FORMBAU_H

// Small builders that the hand-written forms of the fastener dialogs and
// their panels share: the fonts, the rich-text labels with a subscript and
// the number fields with their ranges.

#include "core/widgets/varnspinbox.h"

#include <QFont>
#include <QLabel>
#include <QString>

class QGroupBox;
class QWidget;

namespace formbau {

// "Arial" at 10 pt, the font of every group box and of the widgets inside.
QFont arial10();
// 10 pt in the family the widget would inherit (the dialog's own font).
QFont pt10(bool bold = false);

// The style of the subscript span of the input labels, and of the result
// labels.
extern const char* const SUB_12PT;
extern const char* const SUB_11PT;
extern const char* const SUB_PLAIN;

// Rich text: symbol, then the subscript in a span of the given style, then
// an optional plain tail, inside the designer's html wrapper.
QString sub_html(const QString& symbol, const QString& sub, const char* style = SUB_12PT,
                 const QString& tail = QString());
// A paragraph of rich text.
QString html_par(const QString& text);

QLabel* label(QWidget* parent, const char* name, const QString& text);
// A label aligned right and vertically centred.
QLabel* label_r(QWidget* parent, const char* name, const QString& text);

// A number field: decimals, range and step; aligned right and vertically
// centred unless right is false.
VARNSpinBox* spin(QWidget* parent, const char* name, int decimals = 1, double min = 1.0,
                  double max = 999.0, double step = 1.0, bool right = true);

// A flat group box in "Arial" at 10 pt.
QGroupBox* gruppe(QWidget* parent, const char* name, const QString& titel);

// The frame styles of the result panels.
QString ergebnis_stil();
QString fehler_stil();

} // namespace formbau

#endif
