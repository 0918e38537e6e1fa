#include "mainwindow/spinboxdelegate.h"

#include "core/widgets/varnspinbox.h"

#include <QComboBox>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

SpinBoxDelegate::SpinBoxDelegate(QObject* parent, int nachkomma_, double minimum_, double maximum_,
                                 double schritt_)
    : QStyledItemDelegate(parent), nachkomma(nachkomma_), minimum(minimum_), maximum(maximum_),
      schritt(schritt_)
{
}

SpinBoxDelegate::~SpinBoxDelegate() = default;

void SpinBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem o(option);
    o.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    QStyledItemDelegate::paint(painter, o, index);
}

QWidget* SpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    VARNSpinBox* e = new VARNSpinBox(parent);
    e->setMinimum(minimum);
    // A compression member's normal force cannot be made positive.
    e->setMaximum(druck_limit ? 0.0 : maximum);
    e->setDecimals(nachkomma);
    e->setSingleStep(schritt);
    e->setFrame(false);
    e->setAlignment(Qt::AlignRight);
    e->setLocale(QLocale(QLocale::German, QLocale::Germany));
    return e;
}

void SpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    VARNSpinBox* e = static_cast<VARNSpinBox*>(editor);
    e->setValue(index.model()->data(index, Qt::EditRole).toDouble());
}

void SpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    VARNSpinBox* e = static_cast<VARNSpinBox*>(editor);
    e->interpretText();
    model->setData(index, e->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

QString SpinBoxDelegate::displayText(const QVariant& value, const QLocale&) const
{
    // Cells hold either the number or its text with a decimal point; both
    // show in the neutral format.
    return QLocale::c().toString(value.toString().toDouble(), 'f', nachkomma).remove(QLatin1Char(','));
}

void SpinBoxDelegate::valueChanged(double)
{
    if (QWidget* w = qobject_cast<QWidget*>(sender()))
        emit commitData(w);
}

tv_ComboBoxDelegate::tv_ComboBoxDelegate(QObject* parent, int art) : QStyledItemDelegate(parent)
{
    if (art == 1)
        liste = QStringList{QStringLiteral("ständig"), QStringLiteral("lang"), QStringLiteral("mittel"),
                            QStringLiteral("kurz"), QStringLiteral("sehr kurz"), QStringLiteral("--------------"),
                            QStringLiteral("außergewöhnlich"), QStringLiteral("Erdbeben"), QStringLiteral("frei")};
    else if (art == 2)
        liste = QStringList{QStringLiteral("ständig"), QStringLiteral("lang"), QStringLiteral("mittel"),
                            QStringLiteral("kurz"), QStringLiteral("sehr kurz"), QStringLiteral("kurz/sehr kurz"),
                            QStringLiteral("außergewöhnlich"), QStringLiteral("Erdbeben"), QStringLiteral("frei")};
    else
        liste = QStringList{QStringLiteral("leer")};
}

tv_ComboBoxDelegate::~tv_ComboBoxDelegate() = default;

QWidget* tv_ComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    QComboBox* c = new QComboBox(parent);
    c->addItems(liste);
    connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &tv_ComboBoxDelegate::currentIndexChanged);
    return c;
}

void tv_ComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (QComboBox* c = qobject_cast<QComboBox*>(editor)) {
        int i = c->findText(index.model()->data(index, Qt::EditRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            c->setCurrentIndex(i);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void tv_ComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (QComboBox* c = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, c->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void tv_ComboBoxDelegate::currentIndexChanged(int)
{
    if (QWidget* w = qobject_cast<QWidget*>(sender()))
        emit commitData(w);
}

tv_ButtonDelegate::tv_ButtonDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

tv_ButtonDelegate::~tv_ButtonDelegate() = default;

void tv_ButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    QPixmap bild(QStringLiteral(":/button/images/trash.png"));
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    const QRect& r = option.rect;
    int xc = (r.left() + r.right()) / 2;
    int yc = (r.top() + r.bottom()) / 2;
    painter->drawPixmap(xc - bild.width() / 2, yc - bild.height() / 2, bild);
}
