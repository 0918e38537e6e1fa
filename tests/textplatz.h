#ifndef KARN07_TESTS_TEXTPLATZ_H
#define KARN07_TESTS_TEXTPLATZ_H

// Whether every text of a window is shown whole: walks the widgets of a
// window that is shown and laid out, and lists each text that needs more
// room than its widget gives it, each widget that sticks out of its parent
// (and is cut there), each two sibling widgets that lie over each other,
// and each text that runs into the widget beside it. A finding names the widget by its object name (or, for a widget
// without one, by the named widget it lies in and its class) with its text.
//
// What a text needs is what the style says it needs, measured with the
// widget's own font: a label's least size (its whole text, rich text
// included), a check or radio box's size hint, the text and icon of a push
// button inside the button's content rectangle, the longest item of a
// combo box inside its edit field, a group box's title and contents, a tab
// text, a header text and every cell of an item view, with the text that
// the cell's delegate shows.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QThread>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace textplatz {

// A shown text without its shortcut marks ("&neue" shows "neue", "&&" one "&").
inline QString gezeigt(const QString& t)
{
    QString r;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size()) {
            ++i;
        }
        r += t[i];
    }
    return r;
}

inline bool intern(const QWidget* w)
{
    return w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"));
}

// The widget's object name; for one without a name, the nearest named
// widget around it followed by the classes down to it.
inline QString name(const QWidget* w)
{
    QStringList teile;
    const QWidget* x = w;
    while (x && intern(x)) {
        teile.prepend(QString::fromLatin1(x->metaObject()->className()));
        x = x->parentWidget();
    }
    if (x)
        teile.prepend(x->objectName());
    return teile.join(QLatin1Char('/'));
}

inline QString groesse(const QSize& s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

class Pruefung {
public:
    std::vector<std::string> funde;

    // Walks the shown widgets of the window `fenster`.
    void fenster(QWidget* fenster) { gehen(fenster); }

private:

    void fund(const QWidget* w, const QString& text, const QString& was)
    {
        funde.push_back((name(w) + QStringLiteral(" \"") + text + QStringLiteral("\": ") + was).toStdString());
    }

    void zu_klein(const QWidget* w, const QString& text, const QSize& braucht, const QSize& hat)
    {
        if (hat.width() < braucht.width() || hat.height() < braucht.height())
            fund(w, text, QStringLiteral("braucht ") + groesse(braucht) + QStringLiteral(", hat ") + groesse(hat));
    }

    void gehen(QWidget* w)
    {
        pruefen(w);
        lage(w);
        for (QObject* o : w->children()) {
            QWidget* k = qobject_cast<QWidget*>(o);
            if (k && !k->isWindow() && k->isVisible())
                gehen(k);
        }
    }

    void pruefen(QWidget* w)
    {
        if (QLabel* l = qobject_cast<QLabel*>(w))
            label(l);
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            kaestchen(static_cast<QAbstractButton*>(w));
        else if (QPushButton* b = qobject_cast<QPushButton*>(w))
            knopf(b);
        else if (QToolButton* t = qobject_cast<QToolButton*>(w))
            werkzeug(t);
        else if (QComboBox* c = qobject_cast<QComboBox*>(w))
            auswahl(c);
        else if (QGroupBox* g = qobject_cast<QGroupBox*>(w))
            zu_klein(g, g->title(), g->minimumSizeHint(), g->size());
        else if (QTabBar* t = qobject_cast<QTabBar*>(w))
            reiter(t);
        else if (QHeaderView* h = qobject_cast<QHeaderView*>(w))
            kopf(h);
        else if (QAbstractItemView* v = qobject_cast<QAbstractItemView*>(w))
            zellen(v);
    }

    void label(QLabel* l)
    {
        if (l->text().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull() || l->movie())
            return;
        QSize braucht = l->minimumSizeHint();
        if (l->wordWrap())
            braucht.setHeight(l->heightForWidth(l->width()));
        zu_klein(l, l->text(), braucht, l->size());
    }

    void kaestchen(QAbstractButton* b)
    {
        if (!b->text().isEmpty())
            zu_klein(b, b->text(), b->sizeHint(), b->size());
    }

    // Icon and text of a push button inside its content rectangle; the
    // icon stands 4 pixels before the text.
    void knopf(QPushButton* b)
    {
        const QString text = gezeigt(b->text());
        if (text.isEmpty())
            return;
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        if (b->isFlat())
            o.features |= QStyleOptionButton::Flat;
        const QRect inhalt = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        const QFontMetrics fm = b->fontMetrics();
        QSize braucht(fm.horizontalAdvance(text), fm.height());
        if (!b->icon().isNull()) {
            braucht.rwidth() += b->iconSize().width() + 4;
            braucht.setHeight(std::max(braucht.height(), b->iconSize().height()));
        }
        zu_klein(b, b->text(), braucht, inhalt.size());
    }

    void werkzeug(QToolButton* t)
    {
        if (t->text().isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        zu_klein(t, t->text(), t->sizeHint(), t->size());
    }

    // Every item of a combo box, with its icon, inside the edit field.
    void auswahl(QComboBox* c)
    {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        o.frame = c->hasFrame();
        const QRect feld = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm = c->fontMetrics();
        for (int i = 0; i < c->count(); ++i) {
            const QString text = c->itemText(i);
            QSize braucht(fm.horizontalAdvance(text), fm.height());
            if (!c->itemIcon(i).isNull()) {
                braucht.rwidth() += c->iconSize().width() + 4;
                braucht.setHeight(std::max(braucht.height(), c->iconSize().height()));
            }
            if (!text.isEmpty())
                zu_klein(c, text, braucht, feld.size());
        }
    }

    void reiter(QTabBar* t)
    {
        const QFontMetrics fm = t->fontMetrics();
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            QStyleOptionTab o;
            o.initFrom(t);
            o.text = t->tabText(i);
            const int rand = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &o, t);
            const QSize braucht(fm.size(Qt::TextShowMnemonic, t->tabText(i)).width() + rand, fm.height());
            zu_klein(t, t->tabText(i), braucht, t->tabRect(i).size());
        }
    }

    void kopf(QHeaderView* h)
    {
        QAbstractItemModel* m = h->model();
        if (!m)
            return;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i))
                continue;
            const QString text = m->headerData(i, h->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            // The header measures its sections in the bold font it shows a
            // highlighted section in.
            QFont fett = h->font();
            fett.setBold(true);
            QStyleOptionHeader o;
            o.initFrom(h);
            o.fontMetrics = QFontMetrics(fett);
            o.section = i;
            o.text = text;
            o.orientation = h->orientation();
            o.textAlignment = h->defaultAlignment();
            const QSize braucht = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), h);
            const QSize hat = h->orientation() == Qt::Horizontal ? QSize(h->sectionSize(i), h->height())
                                                                : QSize(h->width(), h->sectionSize(i));
            zu_klein(h, text, braucht, hat);
        }
    }

    // Every cell of an item view (in a tree the rows of the open branches):
    // the text that the cell's delegate shows, with its icon, as the
    // delegate measures it, inside the cell. A cell with a widget over it
    // is the widget's.
    void zellen(QAbstractItemView* v)
    {
        QAbstractItemModel* m = v->model();
        if (!m)
            return;
        QTreeView* baum = qobject_cast<QTreeView*>(v);
        std::vector<QModelIndex> eltern{QModelIndex()};
        while (!eltern.empty()) {
            const QModelIndex p = eltern.back();
            eltern.pop_back();
            for (int r = 0; r < m->rowCount(p); ++r) {
                const QModelIndex erste = m->index(r, 0, p);
                if (baum && baum->isRowHidden(r, p))
                    continue;
                if (m->hasChildren(erste) && (!baum || baum->isExpanded(erste)))
                    eltern.push_back(erste);
                const bool ueber_alle = baum && baum->isFirstColumnSpanned(r, p);
                for (int c = 0; c < (ueber_alle ? 1 : m->columnCount(p)); ++c)
                    zelle(v, m->index(r, c, p));
            }
        }
    }

    void zelle(QAbstractItemView* v, const QModelIndex& i)
    {
        if (v->indexWidget(i))
            return;
        if (QTreeView* baum = qobject_cast<QTreeView*>(v))
            if (baum->isColumnHidden(i.column()))
                return;
        QAbstractItemDelegate* d = v->itemDelegate(i);
        QStyleOptionViewItem o;
        o.initFrom(v);
        o.widget = v;
        o.font = v->font();
        o.locale = v->locale();
        o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        o.decorationAlignment = Qt::AlignCenter;
        o.decorationPosition = QStyleOptionViewItem::Left;
        const int pm = v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v);
        o.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(pm, pm);
        QString text = i.data(Qt::DisplayRole).toString();
        if (QStyledItemDelegate* s = qobject_cast<QStyledItemDelegate*>(d))
            text = i.data(Qt::DisplayRole).isValid() ? s->displayText(i.data(Qt::DisplayRole), v->locale())
                                                      : QString();
        if (text.isEmpty())
            return;
        zu_klein(v, QStringLiteral("Zeile %1, Spalte %2: ").arg(i.row()).arg(i.column()) + text,
                 d->sizeHint(o, i), v->visualRect(i).size());
    }

    // A child that sticks out of its parent is cut there, and siblings
    // must not lie over each other. What scrolls (the content of a scroll
    // area, the cells' widgets of an item view) lies inside its viewport
    // only as far as it is scrolled to.
    void lage(QWidget* w)
    {
        std::vector<QWidget*> kinder;
        for (QObject* o : w->children()) {
            QWidget* k = qobject_cast<QWidget*>(o);
            if (k && !k->isWindow() && k->isVisible())
                kinder.push_back(k);
        }
        const bool rollt = w->parentWidget() && qobject_cast<QAbstractScrollArea*>(w->parentWidget()) &&
                           static_cast<QAbstractScrollArea*>(w->parentWidget())->viewport() == w;
        for (size_t a = 0; a < kinder.size(); ++a) {
            if (!rollt && !w->rect().contains(kinder[a]->geometry()))
                fund(kinder[a], text_von(kinder[a]),
                     QStringLiteral("ragt aus ") + name(w) + QStringLiteral(" heraus (") +
                         rechteck(kinder[a]->geometry()) + QStringLiteral(" in ") + rechteck(w->rect()) +
                         QStringLiteral(")"));
            for (size_t b = a + 1; b < kinder.size(); ++b) {
                if (kinder[a]->geometry().intersects(kinder[b]->geometry()))
                    fund(kinder[a], text_von(kinder[a]),
                         QStringLiteral("liegt über ") + name(kinder[b]) + QStringLiteral(" \"") +
                             text_von(kinder[b]) + QStringLiteral("\" (") + rechteck(kinder[a]->geometry()) +
                             QStringLiteral(" und ") + rechteck(kinder[b]->geometry()) + QStringLiteral(")"));
                else
                    abstand(kinder[a], kinder[b]);
            }
        }
    }

    // A text and the widget beside it in the same row stand at least a
    // blank of the text's font apart; closer, the eye reads them as one
    // ("fein" and the box "Standard" as "feinStandard").
    void abstand(QWidget* a, QWidget* b)
    {
        const bool text_a = zeigt_text(a), text_b = zeigt_text(b);
        if (!text_a && !text_b)
            return;
        const QRect ra = inhalt(a), rb = inhalt(b);
        if (ra.bottom() < rb.top() || rb.bottom() < ra.top())
            return;
        const int luecke = std::max(rb.left() - ra.right(), ra.left() - rb.right()) - 1;
        const int blank = std::max(text_a ? a->fontMetrics().horizontalAdvance(QLatin1Char(' ')) : 0,
                                   text_b ? b->fontMetrics().horizontalAdvance(QLatin1Char(' ')) : 0);
        if (luecke >= 0 && luecke < blank)
            fund(a, text_von(a),
                 QStringLiteral("stößt an ") + name(b) + QStringLiteral(" \"") + text_von(b) +
                     QStringLiteral("\" (%1 Pixel dazwischen, ein Leerzeichen hat %2)").arg(luecke).arg(blank));
    }

    // A label, check box or radio button that shows a text of its own.
    static bool zeigt_text(const QWidget* w)
    {
        if (const QLabel* l = qobject_cast<const QLabel*>(w))
            return !l->text().isEmpty() && l->pixmap(Qt::ReturnByValue).isNull();
        if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
            return !static_cast<const QAbstractButton*>(w)->text().isEmpty();
        return false;
    }

    // Where in its parent the widget shows something: a label's text as
    // it is aligned, a box's indicator and text from its leading edge, any
    // other widget its whole rectangle.
    static QRect inhalt(const QWidget* w)
    {
        QSize s;
        Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
        if (const QLabel* l = qobject_cast<const QLabel*>(w)) {
            if (!zeigt_text(w) || l->wordWrap())
                return w->geometry();
            s = l->minimumSizeHint();
            ausrichtung = l->alignment();
            if (ausrichtung & Qt::AlignJustify)
                ausrichtung = (ausrichtung & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        } else if (zeigt_text(w)) {
            s = w->sizeHint();
        } else {
            return w->geometry();
        }
        const QRect r = QStyle::alignedRect(w->layoutDirection(), ausrichtung, s.boundedTo(w->size()), w->rect());
        return r.translated(w->pos());
    }

    static QString rechteck(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    static QString text_von(const QWidget* w)
    {
        if (const QLabel* l = qobject_cast<const QLabel*>(w))
            return l->text();
        if (const QAbstractButton* b = qobject_cast<const QAbstractButton*>(w))
            return b->text();
        if (const QComboBox* c = qobject_cast<const QComboBox*>(w))
            return c->currentText();
        if (const QGroupBox* g = qobject_cast<const QGroupBox*>(w))
            return g->title();
        return QString();
    }
};

// Lets the window's layouts settle: waits until its size has stayed the
// same for three looks 30 ms apart (a change of its least size reaches a
// window on a real display through the window system), at most 3 s.
inline void ruhig(QWidget* fenster)
{
    QSize vorher = fenster->size();
    for (int gleich = 0, runde = 0; gleich < 3 && runde < 100; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 30) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
        gleich = fenster->size() == vorher ? gleich + 1 : 0;
        vorher = fenster->size();
    }
}

// The findings in the window `fenster`, one per line.
inline std::string befunde(QWidget* fenster)
{
    Pruefung p;
    p.fenster(fenster);
    std::string s;
    for (const std::string& f : p.funde)
        s += f + "\n";
    return s;
}

} // namespace textplatz

#endif
