#ifndef KARN07_MAINWINDOW_MAINWINDOW07_INTERN_H
#define KARN07_MAINWINDOW_MAINWINDOW07_INTERN_H

// What the implementation files of the main window share among themselves;
// nothing outside mainwindow/ includes this header.

#include <QComboBox>
#include <QTreeView>
#include <QVariant>

namespace mainwindow07_intern {

// The code a combo box holds for its current item, -1 without one.
inline int data_of(const QComboBox* c)
{
    QVariant v = c->currentData();
    return v.isValid() ? v.toInt() : -1;
}

// The least width of the load table's force columns: their widest number
// and their headings (mainwindow07_lasten.cpp).
void Lasten_Spalten_Minimum(QTreeView* tabelle);
// Keeps that width while the table's font or style changes.
void Lasten_Spalten_Beobachten(QTreeView* tabelle);

// Whether the current 2D view has had its first scale: the construction and
// the switch back to 2D clear it, the first drawing sets it.
extern bool erstskalierung_erledigt;

} // namespace mainwindow07_intern

#endif
