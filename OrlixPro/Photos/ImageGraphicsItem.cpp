#include "ImageGraphicsItem.h"

#include "Global_Class/Records.h"
#include "Photos/ImageGraphicsGroup.h"
#include "Photos/ImageListGraphicsView.h"
#include "Photos/PhotoData.h"
#include "Photos/PhotoGridImages.h"
#include "UI_Framework/CSkin.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

// The picture fills 110 of the 115-pixel cell, 5 down from the top; the check box sits in its
// lower right.
const QRectF kPictureRect(0, 5, 110, 110);
const QRectF kCheckRect(75, 85, 20, 20);

// The inner area where a press clears a selected cell and where hovering shows the check box.
bool inDeselectArea(const QPointF &p)
{
    return p.x() >= 9 && p.x() <= 100 && p.y() >= 20 && p.y() <= 105;
}

// Differs from inDeselectArea only at the bottom edge, 110 against 105.
bool inHoverArea(const QPointF &p)
{
    return p.x() >= 9 && p.x() <= 100 && p.y() >= 20 && p.y() <= 110;
}

} // namespace

ImageGraphicsItem::ImageGraphicsItem(ImageGraphicsGroup *group, PHOTO_DATA *data)
    : m_strPath(data->strPath)
    , m_nVideo(data->nType != 0 ? 1 : 0)
    , m_pData(data)
    , m_pGroup(group)
{
    setZValue(0);
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
}

ImageGraphicsItem::~ImageGraphicsItem() = default;

QRectF ImageGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, 115, 115);
}

QPainterPath ImageGraphicsItem::shape() const
{
    QPainterPath path;
    path.addRect(2, 2, 113, 113);
    return path;
}

void ImageGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    painter->save();
    bool thumbnailShown = false;
    {
        // The lock is held while the load callback runs, so the callback must not call this cell's
        // locked members, which would block on the non-recursive mutex.
        QMutexLocker locker(&m_mutex);
        if (m_pixmap.isNull()) {
            painter->drawImage(kPictureRect, PhotoGridImages::Get(PhotoGridImages::DefaultPhoto));
            // A failed load is not retried from paint until setLoadFailed(false).
            if (!m_bLoadFailed && m_fnLoadCallback) {
                m_fnLoadCallback(this);
            }
        } else {
            painter->drawPixmap(kPictureRect, m_pixmap, QRectF(m_pixmap.rect()));
            thumbnailShown = true;
        }
    }
    // Reported after the lock is released, so the view's handler may use this cell's locked
    // members.
    if (thumbnailShown && m_pGroup && m_pGroup->view()) {
        m_pGroup->view()->thumbnailShown(this);
    }
    if (m_nVideo == 1) {
        const QImage &play = PhotoGridImages::Get(PhotoGridImages::PlayMark);
        // On 4K the mark is drawn at half its pixel size.
        const QSizeF size = g_bIsCurrent4k ? QSizeF(play.size()) / 2 : QSizeF(play.size());
        painter->drawImage(QRectF(QPointF(30, 35), size), play);
    }
    if (!m_bStaticForSelected) {
        if (option->state & QStyle::State_MouseOver) {
            // The empty box shows from the second paint under the pointer on.
            if (m_bHoverCheck) {
                painter->drawImage(kCheckRect, PhotoGridImages::Get(PhotoGridImages::CellUnchecked));
            } else {
                m_bHoverCheck = true;
            }
        }
        if (m_bSelected) {
            painter->drawImage(kCheckRect, PhotoGridImages::Get(PhotoGridImages::CellChecked));
        }
    }
    painter->restore();
}

void ImageGraphicsItem::setPixmap(const QPixmap &pixmap)
{
    {
        QMutexLocker locker(&m_mutex);
        m_pixmap = pixmap;
    }
    // Only a real thumbnail is reported, and outside the lock.
    if (!pixmap.isNull() && m_pGroup && m_pGroup->view()) {
        m_pGroup->view()->thumbnailStored(this);
    }
}

QPixmap ImageGraphicsItem::pixmap() const
{
    QMutexLocker locker(&m_mutex);
    return m_pixmap;
}

void ImageGraphicsItem::setLoadFailed(bool failed)
{
    QMutexLocker locker(&m_mutex);
    m_bLoadFailed = failed;
}

bool ImageGraphicsItem::loadFailed() const
{
    QMutexLocker locker(&m_mutex);
    return m_bLoadFailed;
}

bool ImageGraphicsItem::dropThumbnail()
{
    QMutexLocker locker(&m_mutex);
    if (m_pixmap.isNull()) {
        return false;
    }
    m_pixmap = QPixmap();
    return true;
}

quint64 ImageGraphicsItem::fileSize() const
{
    // Read from the record every time, so the record must stay alive as long as the cell.
    return m_pData->nFileSize;
}

bool ImageGraphicsItem::writeSelection(bool b)
{
    if (m_bSelected == b) {
        return false;
    }
    m_bSelected = b;
    // Written to the record and, when present, its photo info, so readers of either see the
    // selection.
    m_pData->bChecked = b;
    if (m_pData->pPhotoInfo) {
        m_pData->pPhotoInfo->bIsChecked = b;
    }
    if (m_pGroup) {
        // Keeps the day's and the view's totals in step with this change.
        m_pGroup->cellSelectionChanged(this, b);
    }
    return true;
}

void ImageGraphicsItem::setSelected(bool b)
{
    if (!writeSelection(b)) {
        return;
    }
    emit selectionChanged();
    if (m_pGroup) {
        m_pGroup->updateCheckState();
    }
}

void ImageGraphicsItem::setSelectedForAll(bool b)
{
    writeSelection(b);
}

void ImageGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsItem::hoverEnterEvent(event);
}

void ImageGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_bStaticForSelected) {
        return;
    }
    // Leaving the inner area resets the hover flag, so after returning the empty box again waits
    // one paint before showing.
    if (!inHoverArea(event->pos())) {
        m_bHoverCheck = false;
    }
    update();
}

void ImageGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_bHoverCheck = false;
    QGraphicsItem::hoverLeaveEvent(event);
}

void ImageGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (m_bStaticForSelected || event->button() != Qt::LeftButton) {
        return;
    }
    // A press anywhere selects an unselected cell; a selected cell is cleared only inside the
    // inner area, so a press on its border keeps it selected.
    if (!m_bSelected) {
        setSelected(true);
    } else if (inDeselectArea(event->pos())) {
        setSelected(false);
    }
    update();
}

void ImageGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
}

void ImageGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
}

void ImageGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
}
