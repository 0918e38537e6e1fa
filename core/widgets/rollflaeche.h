#ifndef KARN07_WIDGETS_ROLLFLAECHE_H
#define KARN07_WIDGETS_ROLLFLAECHE_H

// A scroll area around a tab page's content and around the view panel of
// the main window, and around the forms of the dialogs. It asks the window
// for the least size of its content, so that on a screen with room for the
// whole window nothing scrolls and the window is as large as before; but
// for no more than a bound that the window sets from the room the screen
// leaves it. Beyond that bound the content keeps its least size and
// scrolls, so that every control stays reachable on a small screen.

#include <QScrollArea>
#include <QSize>
#include <QWidget>

class Rollflaeche : public QScrollArea {
    Q_OBJECT
public:
    explicit Rollflaeche(QWidget* parent = nullptr);

    // Puts a form into the area as a part of the window around it: the
    // form keeps the window's background (the area draws none of its own)
    // and the area takes no focus, so that the tab order stays the form's.
    void inhalt_setzen(QWidget* inhalt);

    // The largest least size the area asks of its window (unbounded after
    // construction).
    void set_grenze(const QSize& grenze);
    QSize grenze() const { return grenze_; }
    bool hat_grenze() const { return grenze_ != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }
    // The least size of the content with the area's frame, unbounded.
    QSize inhalt_minimum() const;
    // Has the content's layouts measure their widgets anew. A layout keeps
    // what it measured until a widget in it tells it of a change, and a
    // widget that is hidden before it was ever shown (on a page not yet
    // shown) tells nobody: the page would count it as it was.
    void neu_messen();

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // Tells every widget and layout from `w` up to its window that the
    // least size below them changed, also where a tab page that is not
    // shown lies between: such a page tells nobody by itself, and the
    // window would grow only when the page is first shown.
    static void weitergeben(QWidget* w);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QSize begrenzt(QSize inhalt) const;
    QSize grenze_;
};

#endif
