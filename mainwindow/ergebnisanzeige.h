#ifndef KARN07_MAINWINDOW_ERGEBNISANZEIGE_H
#define KARN07_MAINWINDOW_ERGEBNISANZEIGE_H

// The result group of the tab "Nachweise" and the names of its rows. A
// check that was not carried out shows its reason, which may hold a long
// path, and the group's title lists every such check: both are broken into
// lines at the width the window gives them (at word boundaries, a word
// longer than the line anywhere) and ask the window for no more room than
// a row of one line, so that a long reason never widens or lengthens the
// window beyond the size it has without it.

#include <QGroupBox>
#include <QLabel>

class QPainter;

namespace ergebnisanzeige {

// The height of the text broken into lines of the width.
int hoehe(const QString& text, const QFont& font, int breite);

// Draws the text broken into lines of the rectangle's width from its top
// left corner, in the painter's pen.
void zeichnen(QPainter& p, const QString& text, const QFont& font, const QRect& r);

} // namespace ergebnisanzeige

// A row's name; while it wraps (a check not carried out) it breaks its text
// as above.
class ErgebnisName : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int breite) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The group: its title is drawn broken into lines over the rows, which move
// down by the title's lines.
class ErgebnisGruppe : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // Gives the title the room of its lines at the group's width above the
    // rows; called whenever the title or the width changes.
    void titel_raum();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect titel_rechteck(int breite) const;
    int titel_hoehe(int breite) const;
    int weitere_titelzeilen() const;
};

#endif
