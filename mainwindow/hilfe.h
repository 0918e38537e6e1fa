#ifndef KARN07_MAINWINDOW_HILFE_H
#define KARN07_MAINWINDOW_HILFE_H

// The help of the window and its dialogs: the page of the key where the
// help is installed; otherwise a box over the asking window says that no
// help is installed (the console says it too).

class QWidget;

constexpr const char* HILFE_FEHLT_TEXT = "Es ist keine Hilfe installiert.";
constexpr const char* HILFE_TITEL = "Hilfe";

void Hilfe_Zeigen(QWidget* parent, const char* key);

#endif
