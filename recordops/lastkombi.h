#ifndef KARN07_RECORDOPS_LASTKOMBI_H
#define KARN07_RECORDOPS_LASTKOMBI_H

// Load combinations: the names of the load-duration classes and the sums of
// a combination over its members (the records are records/lastwerte.h).

#include "records/lastwerte.h"

#include <QString>

// Name of a load-duration class; index 5 is "kurz/sehr kurz" when the
// combined class is asked for, else "--------------"; other indices give
// an empty text.
QString kled_text(int index, int kombiniert);
// Index of a class name, compared without regard to case; 0 for any text
// that is not a class name.
int kled_index(const QString& text);
// Sums of one combination over all five entries.
void cal_last_summen(KNOTEN_SCHNITTGROESSEN& lk);

#endif
