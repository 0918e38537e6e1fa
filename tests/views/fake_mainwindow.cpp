#include "fake_mainwindow.h"

MainWindow07::MainWindow07()
{
    rot_x = new QSlider(this);
    rot_x->setObjectName("rotXSlider");
    rot_x->setRange(0, 360);
    rot_y = new QSlider(this);
    rot_y->setObjectName("rotYSlider");
    rot_y->setRange(0, 180);
    rot_z = new QSlider(this);
    rot_z->setObjectName("rotZSlider");
    rot_z->setRange(20, 200);
}

QComboBox* MainWindow07::combo(const char* name, int daten)
{
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->addItem(QStringLiteral("x"), daten);
    return c;
}

QGroupBox* MainWindow07::gruppe(const char* name, bool an)
{
    auto* g = new QGroupBox(this);
    g->setObjectName(name);
    g->setCheckable(true);
    g->setChecked(an);
    return g;
}
