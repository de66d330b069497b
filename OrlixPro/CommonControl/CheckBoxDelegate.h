#pragma once

#include <QScopedPointer>
#include <QStyledItemDelegate>

class QCheckBox;

// Draws the tick column (a 12 x 12 check box picture at (x + 28, y + 20) of the cell) and the
// thumbnail column (the row's picture at 48 x 40) of the large-file table, and flips a row's tick
// when any mouse button is pressed inside its box. Pictures are kept in the application-wide
// QPixmapCache: check boxes by selection and tick, thumbnails by path. GUI thread only.
class CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CheckBoxDelegate(QObject *parent = nullptr);
    ~CheckBoxDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The tick box of a cell.
    static QRect CheckBoxRect(const QRect &cell);
    // How many thumbnail files this delegate has read from disk.
    int ThumbnailReads() const { return m_nThumbnailReads; }

private:
    Q_DISABLE_COPY(CheckBoxDelegate)

    void PaintCheckBox(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void PaintThumbnail(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // Never shown: the source of the tick column's pictures.
    const QScopedPointer<QCheckBox> m_pTemplate;
    mutable int m_nThumbnailReads = 0;
};
