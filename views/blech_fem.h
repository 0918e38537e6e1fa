#ifndef KARN07_VIEWS_BLECH_FEM_H
#define KARN07_VIEWS_BLECH_FEM_H

// The plate result view of the tab "FEM-Blech": the plate's finite-element
// mesh, the colour contours of one result component, the deformed shape
// and the principal-stress crosses of one load case, read afresh from the
// plate record of karn07_data at every paint. The view also writes the
// four legend labels of the tab.

#include <QColor>
#include <QWidget>

class QLabel;
class QPaintEvent;
class QPainter;
struct BLECHFEM_TRANSFORM;

// Display modes, the item data of the main window's mode combo. Any other
// value is drawn as the mesh.
enum blechfem_modus {
    BLECHFEM_NETZ = 0,       // "FEM-Netz"
    BLECHFEM_KONTUREN = 1,   // "Konturen"
    BLECHFEM_VERFORMUNG = 2, // "Verformung"
    BLECHFEM_VEKTOREN = 3    // "Vektoren"
};

class BlechFem : public QWidget {
    Q_OBJECT
public:
    // The labels for minimum, maximum, unit and colour bar; not owned, any
    // of them may be null.
    BlechFem(QLabel* lbl_min, QLabel* lbl_max, QLabel* lbl_einheit, QLabel* lbl_skala);

    double massstab = 0.0; // pixels per model length unit
    double x_mitte = 0.0;  // model point mapped to the view centre
    double y_mitte = 0.0;
    double px_mitte = 0.0; // pixel position of the view centre
    double py_mitte = 0.0;
    int modus = BLECHFEM_KONTUREN;
    int auto_scale = 1;
    double Min = 0.0;
    double Max = 0.0;
    QLabel* lbl_min = nullptr;
    QLabel* lbl_max = nullptr;
    QLabel* lbl_einheit = nullptr;
    QLabel* lbl_skala = nullptr;

public slots:
    void Draw_System();
    void Draw_Contours(int auto_scale, double Min, double Max);
    void Draw_Contours(int auto_scale, double Min);
    void Draw_Contours(int auto_scale);
    void Draw_Contours();
    void Draw_Defplo_Membrane();
    void Draw_Vecplo();
    void set_modus(blechfem_modus typ, int lastfall, int ergebnis);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Background and fitting of every drawing: false when the drawing ends
    // with the background (no areas, nothing to fit).
    bool einrichten(QPainter& p, const double* box, BLECHFEM_TRANSFORM* t);
};

// The rainbow table of the plate contours: colour i for x = i / 100, dark
// blue through cyan, green and yellow to dark red (beyond i = 100 the
// formula goes on and reaches black). Fills the first n colours; nothing
// for n < 1.
void fill_farbskala(QColor* farben, int n);

// Unit label of a result component code ("[mm]", "[N/mm²]", "[-]").
QString Blechfem_Einheit(int ergebnis);

#endif
