#pragma once

#include <QGraphicsItem>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

class ImageGraphicsGroup;
struct PHOTO_DATA;

// One square cell of the photo grid: the thumbnail (the stand-in picture until the loader has
// delivered one), a play mark for videos and, unless read-only, the check box of its selection.
// The selection is written through to its record and to the record's PHOTO_INFO.
class ImageGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
    Q_DISABLE_COPY(ImageGraphicsItem)
public:
    enum { Type = UserType + 1 };
    using LoadCallback = std::function<void(ImageGraphicsItem *)>;

    ImageGraphicsItem(ImageGraphicsGroup *group, PHOTO_DATA *data);
    ~ImageGraphicsItem() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Called from paint while the cell has no thumbnail and its last load did not fail.
    void setImageLoadCallback(LoadCallback callback) { m_fnLoadCallback = std::move(callback); }

    // The picture file, copied at construction; read by the loader thread.
    QString path() const { return m_strPath; }
    // GUI thread: the loader hands thumbnails over there.
    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const;
    void setLoadFailed(bool failed);
    bool loadFailed() const;
    // Forgets the thumbnail so that the next paint asks for it again; true when there was one.
    bool dropThumbnail();

    quint64 fileSize() const;
    bool isSelected() const { return m_bSelected; }
    // Selects or clears the cell, writes it through, emits selectionChanged() and refreshes the
    // day's check state; nothing when the state is already b.
    void setSelected(bool b);
    // The same writes, without the signal and without refreshing the day's check state.
    void setSelectedForAll(bool b);
    void setStaticForSelected(bool readOnly) { m_bStaticForSelected = readOnly; }

    PHOTO_DATA *data() const { return m_pData; }
    ImageGraphicsGroup *group() const { return m_pGroup; }

signals:
    void selectionChanged();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // The writes both selection calls share; false when nothing changed.
    bool writeSelection(bool b);

    bool m_bLoadFailed = false;
    QPixmap m_pixmap;
    const QString m_strPath;
    const int m_nVideo;
    // Guards m_pixmap and m_bLoadFailed; taken before the loader's lock, never after it.
    mutable QMutex m_mutex;
    PHOTO_DATA *const m_pData;
    ImageGraphicsGroup *const m_pGroup;
    bool m_bHoverCheck = false;
    bool m_bSelected = false;
    bool m_bStaticForSelected = false;
    LoadCallback m_fnLoadCallback;
};
