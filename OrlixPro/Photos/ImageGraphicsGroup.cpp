/*
 * Draws one day header of the photo grid and keeps that day's selection totals. Its cells report
 * each selection change through cellSelectionChanged, which updates the checked count and size
 * here and forwards the change to the view; updateCheckState then turns the count into the none,
 * some or all state the check box shows. A click on the check box goes through selectAll, which
 * sets every cell without per-cell signals and notifies the view once. The group deletes its cells
 * in its destructor.
 */
#include "ImageGraphicsGroup.h"

#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageListGraphicsView.h"
#include "Photos/PhotoGridImages.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

// The number's start moves left by 4, 5 and 5 pixels at 10, 100 and 1000, and by 9.5 for each
// further power of ten, while the rectangle widens leftward by one digit advance per power from
// 10000 on. Count 25 in a 690 header gives textX 683 and a rectangle from x 672, 38 wide; 12345
// gives 663.5, truncated to 663, and a rectangle one digit wider.
ImageGraphicsGroup::Badge ImageGraphicsGroup::badgeGeometry(int count, int headerWidth, const QFontMetricsF &metrics)
{
    qreal textX = headerWidth - 3;
    if (count >= 10) {
        textX -= 4;
    }
    if (count >= 100) {
        textX -= 5;
    }
    if (count >= 1000) {
        textX -= 5;
    }
    int extraPowers = 0;
    // A qint64 power cannot overflow when multiplied past the int range near large counts.
    for (qint64 power = 10000; power <= count; power *= 10) {
        textX -= 9.5;
        ++extraPowers;
    }
    const qreal extra = extraPowers * metrics.horizontalAdvance(QLatin1Char('0'));
    Badge badge;
    badge.rect = QRectF(headerWidth - extra - 18, 6, extra + 38, 18);
    badge.textX = static_cast<int>(textX);
    return badge;
}

ImageGraphicsGroup::ImageGraphicsGroup(const QString &date, ImageListGraphicsView *view)
    : m_pView(view)
    , m_strDate(date)
{
    setZValue(0);
    setFlag(ItemIsPanel);
    setAcceptHoverEvents(true);
}

ImageGraphicsGroup::~ImageGraphicsGroup()
{
    qDeleteAll(m_obLImages);
}

QRectF ImageGraphicsGroup::boundingRect() const
{
    // The item covers only the 30-pixel header strip at the current width.
    return QRectF(0, 0, m_nHeaderWidth, 30);
}

QPainterPath ImageGraphicsGroup::shape() const
{
    QPainterPath path;
    // Hit testing uses an area inset by 2 pixels at the top and left.
    path.addRect(2, 2, m_nHeaderWidth - 2, 28);
    return path;
}

QFont ImageGraphicsGroup::headerFont() const
{
    // Without a view the default font is used; size and bold are forced either way, so the badge
    // is measured with the font paint draws with.
    QFont font = m_pView ? m_pView->font() : QFont();
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

void ImageGraphicsGroup::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const int w = m_nHeaderWidth;
    painter->save();
    // Read-only days draw no check box, and mousePressEvent ignores clicks on it too.
    if (!m_bForNoSelected) {
        const PhotoGridImages::Picture box = m_nCheckState == AllChecked ? PhotoGridImages::HeaderChecked
            : m_nCheckState == SomeChecked                               ? PhotoGridImages::HeaderPartial
                                                                         : PhotoGridImages::HeaderUnchecked;
        painter->drawImage(QRectF(17, 8, 12, 12), PhotoGridImages::Get(box));
    }

    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor(190, 203, 190));
    painter->drawLine(38, 7, 38, 21);

    painter->setRenderHint(QPainter::Antialiasing, true);
    const QFont font = headerFont();
    painter->setFont(font);
    painter->setPen(QColor(Qt::gray));
    painter->drawText(QPointF(44, 20), m_strDate);

    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor(219, 234, 219));
    painter->drawLine(5, 27, w + 23, 27);

    const int count = m_obLImages.size();
    // Measured with the same font as the number, so the badge grows with the digit count.
    const Badge badge = badgeGeometry(count, w, QFontMetricsF(font));
    painter->setBrush(QColor(213, 213, 213));
    painter->setPen(Qt::white);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawRoundedRect(badge.rect, 5, 5, Qt::AbsoluteSize);
    painter->drawText(QPointF(badge.textX, 20), QString::number(count));
    painter->restore();
}

void ImageGraphicsGroup::setHeaderWidth(int width)
{
    if (width == m_nHeaderWidth) {
        return;
    }
    // Must come before the width changes, because boundingRect and shape read it; an equal width
    // returns early and skips the scene update.
    prepareGeometryChange();
    m_nHeaderWidth = width;
}

void ImageGraphicsGroup::addImage(ImageGraphicsItem *item)
{
    m_obLImages.append(item);
}

void ImageGraphicsGroup::setCheckState(int state)
{
    if (state == m_nCheckState) {
        return;
    }
    m_nCheckState = state;
    update();
}

void ImageGraphicsGroup::updateCheckState()
{
    // Relies on the checked count matching the cells really selected; an empty day has count 0 and
    // reads as none.
    if (m_nCheckedCount == 0) {
        setCheckState(NoneChecked);
    } else if (m_nCheckedCount == m_obLImages.size()) {
        setCheckState(AllChecked);
    } else {
        setCheckState(SomeChecked);
    }
}

void ImageGraphicsGroup::selectAllData(bool b)
{
    for (ImageGraphicsItem *item : qAsConst(m_obLImages)) {
        item->setSelectedForAll(b);
    }
    // The state is set directly; the counts still change per cell, because writeSelection calls
    // cellSelectionChanged for each cell that actually changes.
    setCheckState(b ? AllChecked : NoneChecked);
}

void ImageGraphicsGroup::selectAll(bool b)
{
    // An empty day does nothing: no state change and no signal.
    if (m_obLImages.isEmpty()) {
        return;
    }
    selectAllData(b);
    if (m_pView) {
        m_pView->updateViewport();
        // One signal for the whole day instead of one per cell.
        emit m_pView->selectionChanged();
    }
}

void ImageGraphicsGroup::cellSelectionChanged(ImageGraphicsItem *item, bool selected)
{
    // Count and size change together, so they stay right only if each real change is reported
    // exactly once, which writeSelection's early return ensures.
    const quint64 size = item->fileSize();
    if (selected) {
        ++m_nCheckedCount;
        m_nCheckedSize += size;
    } else {
        --m_nCheckedCount;
        m_nCheckedSize -= size;
    }
    if (m_pView) {
        m_pView->selectionTotalsChanged(selected, size);
    }
}

void ImageGraphicsGroup::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
}

void ImageGraphicsGroup::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
}

void ImageGraphicsGroup::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    // Accepted whatever the button, so a press on the header is taken here in every case.
    if (m_bForNoSelected || event->button() != Qt::LeftButton) {
        return;
    }
    const QPointF p = event->pos();
    // The hit box, 12 to 28 by 8 to 24, is a little larger than the drawn box; a partial day turns
    // to all, and only a full day turns to none.
    if (p.x() > 12 && p.x() < 28 && p.y() > 8 && p.y() < 24) {
        selectAll(m_nCheckState != AllChecked);
    }
}

void ImageGraphicsGroup::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
}
