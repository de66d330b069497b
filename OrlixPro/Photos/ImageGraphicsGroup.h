#pragma once

#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QList>
#include <QString>

class ImageGraphicsItem;
class ImageListGraphicsView;

// The header of one day of the photo grid: the day's check box (none, some or all of its cells
// selected), the day key and a badge with the number of cells. It owns the day's cells.
class ImageGraphicsGroup : public QGraphicsItem
{
public:
    enum { Type = UserType + 2 };
    enum CheckState { NoneChecked = 0, SomeChecked = 1, AllChecked = 2 };

    // Where the count badge goes in a header of the given width: its rounded rectangle and the
    // left end of the number's baseline (y 20), measured with the font the number is drawn in.
    struct Badge
    {
        QRectF rect;
        int textX = 0;
    };
    static Badge badgeGeometry(int count, int headerWidth, const QFontMetricsF &metrics);

    ImageGraphicsGroup(const QString &date, ImageListGraphicsView *view);
    ~ImageGraphicsGroup() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setHeaderWidth(int width);
    int headerWidth() const { return m_nHeaderWidth; }
    QString date() const { return m_strDate; }
    void addImage(ImageGraphicsItem *item);
    int imageCount() const { return m_obLImages.size(); }
    QList<ImageGraphicsItem *> allImages() const { return m_obLImages; }
    void setForNoSelected(bool readOnly) { m_bForNoSelected = readOnly; }
    int checkState() const { return m_nCheckState; }
    int checkedCount() const { return m_nCheckedCount; }
    quint64 checkedSize() const { return m_nCheckedSize; }
    ImageListGraphicsView *view() const { return m_pView; }

    // The state from the checked count: 0 none, 2 all, 1 otherwise; repaints when it changed.
    void updateCheckState();
    // A click on the day's check box: every cell set to b, the view's selectionChanged() once.
    void selectAll(bool b);
    // Every cell set to b without signals; the state forced to 2 or 0.
    void selectAllData(bool b);
    // Keeps the day's and the view's running totals when one cell's selection changed.
    void cellSelectionChanged(ImageGraphicsItem *item, bool selected);

    // The font the day key and the badge number are drawn in.
    QFont headerFont() const;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void setCheckState(int state);

    ImageListGraphicsView *const m_pView;
    QList<ImageGraphicsItem *> m_obLImages;
    const QString m_strDate;
    int m_nCheckState = NoneChecked;
    int m_nHeaderWidth = 690;
    int m_nCheckedCount = 0;
    quint64 m_nCheckedSize = 0;
    bool m_bForNoSelected = false;
};
