#pragma once

#include <QGraphicsView>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QVector>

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
//
// A grid told to build in slices makes the cells of a large content from the event loop: loadPhotos
// builds the first days at once and the rest follow, a slice of days per event, so that tens of
// thousands of photos do not hold up the window. The selection totals and select-all count every
// record, built or not; a new load or an empty one drops the days still to build.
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
    // Whether the next loads build their cells in slices from the event loop; off by default.
    void setBuildInSlices(bool sliced);
    // Replaces the content: key the day "yyyy-MM-dd", value the day's records in display order.
    // The grid takes the records over: it frees them at the next load and in its destructor.
    void loadPhotos(const QMap<QString, QList<PHOTO_DATA *>> &photos);
    // Scrolls the first header of the day to the top; nothing when no header has that day. A day
    // still to build is built first, with the days before it.
    void scrollTo(const QString &day);
    // Selects or clears every record, also those whose cells are still to be built.
    void selectAll(bool select);
    // Headers in display order, within a day the cells in display order. Builds every day still to
    // build first, so that each selected record has its cell.
    QList<ImageGraphicsItem *> selectedItems();
    // Over every record of the content, built or not.
    int selectedItemsCount() const { return m_nSelectedCount + m_nPendingSelectedCount; }
    quint64 getSelectedItemsSize() const { return m_nSelectedSize + m_nPendingSelectedSize; }
    void updateViewport();

    // The headers built so far.
    QList<ImageGraphicsGroup *> groups() const { return m_obLGroups; }
    // True while days of the content are still to be built.
    bool isBuilding() const { return m_nNextDay < m_pendingDays.size(); }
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
    // Builds the header and cells of the next day still to build.
    void buildNextDay();
    // One slice of days from the event loop; schedules the next while days remain.
    void buildSlice();
    // Builds every day still to build at once.
    void finishBuild();
    void trimThumbnails();

    QGraphicsScene *m_pScene;
    QList<ImageGraphicsGroup *> m_obLGroups;
    ImageItemLoader *m_pLoader;
    int m_nDefaultColumnsVariable = 0;
    bool m_bForNoSelected = false;
    bool m_bBuildInSlices = false;
    QList<PHOTO_DATA *> m_obLRecords;
    // Totals of the built cells; the selected records still to build are counted apart.
    int m_nSelectedCount = 0;
    quint64 m_nSelectedSize = 0;
    int m_nPendingSelectedCount = 0;
    quint64 m_nPendingSelectedSize = 0;
    // The content's days newest first, with the next one to build and where its header goes.
    QVector<QPair<QString, QList<PHOTO_DATA *>>> m_pendingDays;
    int m_nNextDay = 0;
    int m_nNextY = 0;
    QTimer m_buildTimer;
    // Cells holding a thumbnail, the one shown longest ago first.
    std::list<ImageGraphicsItem *> m_shownThumbnails;
    QHash<ImageGraphicsItem *, std::list<ImageGraphicsItem *>::iterator> m_shownIndex;
};
