#pragma once

#include <QGraphicsView>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <list>

class ImageGraphicsGroup;
class ImageGraphicsItem;
class ImageItemLoader;
class QGraphicsScene;
struct PHOTO_DATA;

// The photo grid: one header per day, newest day first, and square cells of 115 px in rows of six
// (plus the default columns variable). Cells are selected one by one, a day at a time or all at
// once; every change is written through to the cell's record and its PHOTO_INFO. Thumbnails come
// from the grid's own loader thread, only for painted cells, and those of cells far from the
// viewport are dropped again beyond a fixed number.
class ImageListGraphicsView : public QGraphicsView
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageListGraphicsView)
public:
    // Thumbnails kept at most, unless more than that lie near the viewport.
    static const int kThumbnailCap = 256;

    explicit ImageListGraphicsView(QWidget *parent = nullptr);
    ~ImageListGraphicsView() override;

    // Read-only mode for the headers and cells of the next loadPhotos.
    void setForNoSelected(bool readOnly);
    // Columns added to the standard six in the next loadPhotos (headers widen by 115 each).
    void setDefaultColumnsVariable(int columns);
    // Replaces the content: key the day "yyyy-MM-dd", value the day's records in display order.
    // The grid takes the records over: it frees them at the next load and in its destructor.
    void loadPhotos(const QMap<QString, QList<PHOTO_DATA *>> &photos);
    // Scrolls the first header of the day to the top; nothing when no header has that day.
    void scrollTo(const QString &day);
    void selectAll(bool select);
    // Headers in display order, within a day the cells in display order.
    QList<ImageGraphicsItem *> selectedItems() const;
    int selectedItemsCount() const { return m_nSelectedCount; }
    quint64 getSelectedItemsSize() const { return m_nSelectedSize; }
    void updateViewport();

    QList<ImageGraphicsGroup *> groups() const { return m_obLGroups; }
    ImageItemLoader *loader() const { return m_pLoader; }
    int thumbnailCount() const { return static_cast<int>(m_shownThumbnails.size()); }

    // Called by the headers when a cell's selection changed.
    void selectionTotalsChanged(bool selected, quint64 size);
    // Called by a cell when it receives a thumbnail: beyond the cap, the thumbnails shown longest
    // ago of cells away from the viewport are dropped.
    void thumbnailStored(ImageGraphicsItem *item);
    // Called by a cell each time it paints its thumbnail.
    void thumbnailShown(ImageGraphicsItem *item);

signals:
    void selectionChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Drops the loader's requests and results, deletes headers, cells and records.
    void clearContent(const QList<PHOTO_DATA *> &keep);
    void trimThumbnails();

    QGraphicsScene *m_pScene;
    QList<ImageGraphicsGroup *> m_obLGroups;
    ImageItemLoader *m_pLoader;
    int m_nDefaultColumnsVariable = 0;
    bool m_bForNoSelected = false;
    QList<PHOTO_DATA *> m_obLRecords;
    int m_nSelectedCount = 0;
    quint64 m_nSelectedSize = 0;
    // Cells holding a thumbnail, the one shown longest ago first.
    std::list<ImageGraphicsItem *> m_shownThumbnails;
    QHash<ImageGraphicsItem *, std::list<ImageGraphicsItem *>::iterator> m_shownIndex;
};
