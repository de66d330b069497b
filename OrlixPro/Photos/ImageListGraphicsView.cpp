#include "ImageListGraphicsView.h"

#include "Global_Class/Records.h"
#include "Photos/ImageGraphicsGroup.h"
#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageItemLoader.h"
#include "Photos/PhotoData.h"
#include "Photos/QtSignalLocker.h"

#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>

namespace {

const int kCell = 115;
const int kDayHeaderHeight = 30;
const int kLeft = 20;
// Cells built per event when building in slices: a few milliseconds' work in a release build.
const int kSliceCells = 1000;

} // namespace

ImageListGraphicsView::ImageListGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
    , m_pScene(new QGraphicsScene(this))
    , m_pLoader(new ImageItemLoader(this))
{
    // Without a spatial index: the cells never move, and the tree Qt would build grows with every
    // part of the scene painted for the first time, outside the thumbnails' memory bound; looking
    // the cells of a screen up in the list of items is quick enough for paints and clicks.
    m_pScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(m_pScene);
    // The scene is as wide as the view: the content never scrolls sideways, and it starts at the
    // top left corner rather than centred.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_pLoader, &ImageItemLoader::imageLoadFinished, this, &ImageListGraphicsView::updateViewport);
    connect(m_pScene, &QGraphicsScene::selectionChanged, this, &ImageListGraphicsView::selectionChanged);
    setMouseTracking(true);
    m_buildTimer.setSingleShot(true);
    m_buildTimer.setInterval(0);
    connect(&m_buildTimer, &QTimer::timeout, this, &ImageListGraphicsView::buildSlice);
}

ImageListGraphicsView::~ImageListGraphicsView()
{
    clearContent({});
    // A decode in hand may take long; the window must not wait for it. The program's end counts a
    // loader left running with its other threads.
    m_pLoader->deleteWhenStopped();
}

void ImageListGraphicsView::setForNoSelected(bool readOnly)
{
    m_bForNoSelected = readOnly;
}

void ImageListGraphicsView::setDefaultColumnsVariable(int columns)
{
    m_nDefaultColumnsVariable = columns;
}

void ImageListGraphicsView::setBuildInSlices(bool sliced)
{
    m_bBuildInSlices = sliced;
}

void ImageListGraphicsView::clearContent(const QList<PHOTO_DATA *> &keep)
{
    // The days still to build point at records that go now, and at their PHOTO_INFO, which the
    // host may free once the grid is emptied.
    m_buildTimer.stop();
    m_pendingDays.clear();
    m_nNextDay = 0;
    m_nPendingSelectedCount = 0;
    m_nPendingSelectedSize = 0;
    // No cell may be deleted while the loader thread may still hand it a thumbnail: clear() drops
    // every request and every result of the old content. The decode in hand works on a copy of
    // its path, so the thread goes on to the new content's requests without a stop.
    m_pLoader->clear();
    m_shownThumbnails.clear();
    m_shownIndex.clear();
    qDeleteAll(m_obLGroups);
    m_obLGroups.clear();
    m_pScene->clear();
    const QSet<PHOTO_DATA *> kept(keep.cbegin(), keep.cend());
    QSet<PHOTO_DATA *> freed;
    for (PHOTO_DATA *record : qAsConst(m_obLRecords)) {
        if (!kept.contains(record) && !freed.contains(record)) {
            freed.insert(record);
            delete record;
        }
    }
    m_obLRecords.clear();
    m_nSelectedCount = 0;
    m_nSelectedSize = 0;
}

void ImageListGraphicsView::loadPhotos(const QMap<QString, QList<PHOTO_DATA *>> &photos)
{
    QList<PHOTO_DATA *> records;
    for (auto day = photos.cbegin(); day != photos.cend(); ++day) {
        records += day.value();
    }
    clearContent(records);
    m_obLRecords = records;

    // Keys ascend, so the newest day is the last. The scene gets its final height at once: days
    // built later do not move the scroll bar.
    const int columns = m_nDefaultColumnsVariable + 6;
    int contentHeight = 0;
    m_pendingDays.reserve(photos.size());
    for (auto day = photos.cend(); day != photos.cbegin();) {
        --day;
        m_pendingDays.append(qMakePair(day.key(), day.value()));
        int cells = 0;
        for (const PHOTO_DATA *record : day.value()) {
            if (!record) {
                continue;
            }
            ++cells;
            if (record->bChecked) {
                ++m_nPendingSelectedCount;
                m_nPendingSelectedSize += record->nFileSize;
            }
        }
        contentHeight += kDayHeaderHeight + (cells + columns - 1) / columns * kCell;
    }
    m_nNextY = 0;
    if (contentHeight < height() - 5) {
        m_pScene->setSceneRect(0, 0, width(), height() - 5);
    } else {
        m_pScene->setSceneRect(0, 0, width(), contentHeight);
    }
    if (m_bBuildInSlices) {
        buildSlice();
    } else {
        finishBuild();
    }
}

void ImageListGraphicsView::buildSlice()
{
    int built = 0;
    while (isBuilding() && built < kSliceCells) {
        built += m_pendingDays.at(m_nNextDay).second.size();
        buildNextDay();
    }
    if (isBuilding()) {
        m_buildTimer.start();
    } else {
        finishBuild();
    }
}

void ImageListGraphicsView::finishBuild()
{
    m_buildTimer.stop();
    while (isBuilding()) {
        buildNextDay();
    }
    m_pendingDays.clear();
    m_nNextDay = 0;
}

void ImageListGraphicsView::buildNextDay()
{
    const int c = m_nDefaultColumnsVariable;
    const int lastX = kCell * (c + 5) + kLeft;
    const QPair<QString, QList<PHOTO_DATA *>> day = m_pendingDays.at(m_nNextDay++);
    int x = kLeft;
    int y = m_nNextY;
    auto *group = new ImageGraphicsGroup(day.first, this);
    group->setForNoSelected(m_bForNoSelected);
    m_pScene->addItem(group);
    m_obLGroups.append(group);
    group->setPos(kLeft, y);
    y += kDayHeaderHeight;
    group->setHeaderWidth(kCell * c + 690);

    for (PHOTO_DATA *record : day.second) {
        if (!record) {
            continue;
        }
        auto *item = new ImageGraphicsItem(group, record);
        item->setStaticForSelected(m_bForNoSelected);
        connect(item, &ImageGraphicsItem::selectionChanged, this, &ImageListGraphicsView::selectionChanged);
        ImageItemLoader *loader = m_pLoader;
        item->setImageLoadCallback([loader](ImageGraphicsItem *cell) { loader->doLoadImageItem(cell); });
        group->addImage(item);
        m_pScene->addItem(item);
        item->setPos(x + 10, y);
        if (x == lastX) {
            x = kLeft;
            y += kCell;
        } else {
            x += kCell;
        }
        // The record leaves the totals of those still to build; its cell's selection counts it
        // among the built ones.
        if (record->bChecked) {
            --m_nPendingSelectedCount;
            m_nPendingSelectedSize -= record->nFileSize;
        }
        item->setSelected(record->bChecked);
    }
    // A cell checked while later cells of its day were not yet added saw a smaller day: the
    // state is worked out again over the whole day.
    group->updateCheckState();
    emit selectionChanged();
    if (group->imageCount() % (c + 6) != 0) {
        y += kCell;
    }
    m_nNextY = y;
}

void ImageListGraphicsView::scrollTo(const QString &day)
{
    for (int i = m_nNextDay; i < m_pendingDays.size(); ++i) {
        if (m_pendingDays.at(i).first == day) {
            while (isBuilding() && m_nNextDay <= i) {
                buildNextDay();
            }
            break;
        }
    }
    for (ImageGraphicsGroup *group : qAsConst(m_obLGroups)) {
        if (group->date() == day) {
            verticalScrollBar()->setValue(static_cast<int>(group->y()));
            return;
        }
    }
}

void ImageListGraphicsView::selectAll(bool select)
{
    {
        Utils::QtSignalLocker locker(m_pScene);
        for (ImageGraphicsGroup *group : qAsConst(m_obLGroups)) {
            group->selectAllData(select);
        }
    }
    // The records still to build: their cells take the selection from them when built.
    m_nPendingSelectedCount = 0;
    m_nPendingSelectedSize = 0;
    for (int i = m_nNextDay; i < m_pendingDays.size(); ++i) {
        for (PHOTO_DATA *record : qAsConst(m_pendingDays.at(i).second)) {
            if (!record) {
                continue;
            }
            record->bChecked = select;
            if (record->pPhotoInfo) {
                record->pPhotoInfo->bIsChecked = select;
            }
            if (select) {
                ++m_nPendingSelectedCount;
                m_nPendingSelectedSize += record->nFileSize;
            }
        }
    }
    updateViewport();
    emit selectionChanged();
}

QList<ImageGraphicsItem *> ImageListGraphicsView::selectedItems()
{
    finishBuild();
    QList<ImageGraphicsItem *> selected;
    selected.reserve(m_nSelectedCount);
    for (ImageGraphicsGroup *group : m_obLGroups) {
        if (group->checkedCount() == 0) {
            continue;
        }
        const QList<ImageGraphicsItem *> cells = group->allImages();
        for (ImageGraphicsItem *item : cells) {
            if (item->isSelected()) {
                selected.append(item);
            }
        }
    }
    return selected;
}

void ImageListGraphicsView::updateViewport()
{
    viewport()->update();
}

void ImageListGraphicsView::selectionTotalsChanged(bool selected, quint64 size)
{
    if (selected) {
        ++m_nSelectedCount;
        m_nSelectedSize += size;
    } else {
        --m_nSelectedCount;
        m_nSelectedSize -= size;
    }
}

void ImageListGraphicsView::thumbnailStored(ImageGraphicsItem *item)
{
    const auto found = m_shownIndex.find(item);
    if (found != m_shownIndex.end()) {
        m_shownThumbnails.splice(m_shownThumbnails.end(), m_shownThumbnails, found.value());
    } else {
        m_shownIndex.insert(item, m_shownThumbnails.insert(m_shownThumbnails.end(), item));
    }
    if (static_cast<int>(m_shownThumbnails.size()) > kThumbnailCap) {
        trimThumbnails();
    }
}

void ImageListGraphicsView::thumbnailShown(ImageGraphicsItem *item)
{
    const auto found = m_shownIndex.find(item);
    if (found != m_shownIndex.end()) {
        m_shownThumbnails.splice(m_shownThumbnails.end(), m_shownThumbnails, found.value());
    }
}

void ImageListGraphicsView::trimThumbnails()
{
    // Cells within a screen above or below the visible part are kept: they are the next to show.
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    const QRectF near = visible.adjusted(0, -visible.height(), 0, visible.height());
    auto it = m_shownThumbnails.begin();
    while (static_cast<int>(m_shownThumbnails.size()) > kThumbnailCap && it != m_shownThumbnails.end()) {
        ImageGraphicsItem *item = *it;
        if (item->sceneBoundingRect().intersects(near)) {
            ++it;
            continue;
        }
        item->dropThumbnail();
        m_shownIndex.remove(item);
        it = m_shownThumbnails.erase(it);
    }
}

void ImageListGraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (itemAt(event->pos())) {
        QGraphicsView::mousePressEvent(event);
    }
}

void ImageListGraphicsView::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_A) {
        selectAll(true);
    }
}

void ImageListGraphicsView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!qgraphicsitem_cast<ImageGraphicsItem *>(itemAt(event->pos()))) {
        return;
    }
    QMenu menu(this);
    menu.setStyleSheet(QStringLiteral("QMenu { background-color: white; border: 1px solid white; }"
                                      "QMenu::item { background-color: transparent; padding: 4px 10px;"
                                      " margin: 2px 2px; border-bottom: 0px solid #DBDBDB; }"
                                      "QMenu::item:selected { background-color: #88aaff; }"));
    QAction *selectAllAction = menu.addAction(tr("Select All"));
    QAction *clearAllAction = menu.addAction(tr("Cancel All Selections"));
    connect(selectAllAction, &QAction::triggered, this, [this] { selectAll(true); });
    connect(clearAllAction, &QAction::triggered, this, [this] { selectAll(false); });
    menu.exec(viewport()->mapToGlobal(event->pos()));
}
