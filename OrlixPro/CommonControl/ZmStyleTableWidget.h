#pragma once

#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTreeWidget>

// Paints items without the focus frame.
class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NoFocusDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The table of the record viewers and the app list: styled header and scroll bars, white selection,
// no focus frame, hidden vertical header, no editing, single whole-row selection.
class ZmStyleTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit ZmStyleTableWidget(QWidget *parent = nullptr);
};

// A table that reacts to the right mouse button only: a right press emits SglRightBtnClicked and
// every press is kept from the table, so rows cannot be clicked, selected or edited with the mouse.
class JStyleTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit JStyleTableWidget(QWidget *parent = nullptr);

signals:
    void SglRightBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The category tree of the scan result browser: a QTreeWidget with the styled vertical scroll bar.
// Its viewport ends below the last row that fits whole, so no row is ever cut at the bottom edge;
// the few pixels left over stay blank. An item widget taller than its cell's room inside the item
// margins is centred in its row instead of hanging below it.
class ZmStyleTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ZmStyleTreeWidget(QWidget *parent = nullptr);

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void updateEditorGeometries() override;

private:
    void FitViewportToWholeRows();
    void KeepItemWidgetsInTheirRows();
};
