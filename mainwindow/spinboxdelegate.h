#ifndef KARN07_MAINWINDOW_SPINBOXDELEGATE_H
#define KARN07_MAINWINDOW_SPINBOXDELEGATE_H

// Item delegates of the load table: number cells edited in a decimal spin
// box, a combo box of load-duration classes and a delete button.

#include <QStringList>
#include <QStyledItemDelegate>

class SpinBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SpinBoxDelegate(QObject* parent, int nachkomma, double minimum, double maximum, double schritt);
    ~SpinBoxDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

    void set_nachkomma(int n) { nachkomma = n; }
    void set_range(double min, double max)
    {
        minimum = min;
        maximum = max;
    }

    int druck_limit = 0;
    int nachkomma;
    double minimum;
    double maximum;
    double schritt;

public slots:
    void valueChanged(double);
};

class tv_ComboBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    tv_ComboBoxDelegate(QObject* parent, int art);
    ~tv_ComboBoxDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    QStringList liste;

public slots:
    void currentIndexChanged(int index);
};

class tv_ButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit tv_ButtonDelegate(QObject* parent);
    ~tv_ButtonDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif
