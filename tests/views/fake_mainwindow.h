#ifndef KARN07_TESTS_VIEWS_FAKE_MAINWINDOW_H
#define KARN07_TESTS_VIEWS_FAKE_MAINWINDOW_H

// A stand-in for the main window: the 3D view finds it by its class name
// (while main_window is set) and reaches its sliders and form fields by
// object name. The test binary does not link the real main window.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QSlider>

class MainWindow07 : public QMainWindow {
    Q_OBJECT
public:
    MainWindow07();
    int aufrufe = 0; // calls of maske2data
    QSlider* rot_x = nullptr;
    QSlider* rot_y = nullptr;
    QSlider* rot_z = nullptr;
    // A combo of one entry with the given item data.
    QComboBox* combo(const char* name, int daten);
    QGroupBox* gruppe(const char* name, bool an);
public slots:
    void maske2data() { ++aufrufe; }
};

#endif
