/*
 * Builds and drives one day group of the photo page: a header with the day's box or a date label
 * and an item count, over a five-column grid of tiles. The page gives the group the list positions
 * of its day's records through SetDayRecords, then calls initData in batches to make tiles, and
 * each tile reports its clicks through TileClicked. Every box change goes through setBoxState,
 * which tells the owning PhotoView the old and new state, so the page can keep per-state group
 * counts without reading each group. The box counts the records' bIsChecked flags in the shared
 * list, and bHasTile marks records that already have a tile.
 */
#include "ImagePreviewControls.h"

#include "EraseImageControls.h"
#include "PhotoView.h"

#include "UI_Framework/CSkin.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Tiles per grid row, and the number of columns the short-row spacer fills up to.
const int kColumns = 5;

// Style sheet for the day box: one skin image for each indicator state and its hover, a separate
// pair for the partly checked state, and a 12 x 12 indicator.
QString GroupBoxStyle()
{
    const QString root = gSkin.GetImagePath();
    return QStringLiteral("QCheckBox::indicator:unchecked { border-image: url(%1);}").arg(root + "checkbox2_normal.png")
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {border-image: url(%1);}")
              .arg(root + "checkbox2_hover.png")
        + QStringLiteral("QCheckBox::indicator:checked {border-image: url(%1);}").arg(root + "checkbox2_selected.png")
        + QStringLiteral("QCheckBox::indicator:checked:hover {border-image: url(%1);}")
              .arg(root + "checkbox2_selected_hover.png")
        + QStringLiteral("QCheckBox::indicator:indeterminate {border-image: url(%1);}")
              .arg(root + "checkbox2_half_selected.png")
        + QStringLiteral("QCheckBox::indicator:indeterminate:hover {border-image: url(%1);}")
              .arg(root + "checkbox2_half_selected_hover.png")
        + QStringLiteral("QCheckBox{spacing: 10px;color: QColor(78, 78, 78);}"
                         "QCheckBox::indicator{width: 12px; height: 12px;}");
}

} // namespace

// A count below 1 becomes 0. The header shows that number, and initData compares its loaded and
// tile totals with it.
ImagePreviewControls::ImagePreviewControls(QList<PHOTO_INFO> *list, const QString &day, int count, int eraseType,
                                           PhotoView *owner, QWidget *parent)
    : QWidget(parent)
    , m_pPhotoList(list)
    , m_strDate(day)
    , m_nPhotoCount(count < 1 ? 0 : count)
    , m_nEraseType(eraseType)
    , m_pPhotoView(owner)
{
    setObjectName(QStringLiteral("ImagePreviewControls"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    // Only the layout's default right margin is kept, so the header and tiles sit against the
    // group's left and top edges.
    const int defaultRight = outer->contentsMargins().right();
    outer->setContentsMargins(0, 0, defaultRight, 0);
    auto *headerRow = new QHBoxLayout;
    headerRow->setSpacing(0);
    headerRow->setContentsMargins(0, headerRow->contentsMargins().top(), headerRow->contentsMargins().right(),
                                  headerRow->contentsMargins().bottom());
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("widget"));
    header->setFixedHeight(30);
    header->setFixedWidth(600);
    header->setStyleSheet(QStringLiteral("background-color: #e9f3fe;"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(9, 0, 10, 0);
    m_pDateBox = new QCheckBox(header);
    m_pDateBox->setObjectName(QStringLiteral("checkBox_Date"));
    m_pDateLabel = new QLabel(header);
    m_pDateLabel->setObjectName(QStringLiteral("label_DateNum_2"));
    m_pDateLabel->setStyleSheet(QStringLiteral("color: #787878;"));
    m_pCountLabel = new QLabel(header);
    m_pCountLabel->setObjectName(QStringLiteral("label_DateNum"));
    m_pCountLabel->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    headerLayout->addWidget(m_pDateBox);
    headerLayout->addWidget(m_pDateLabel);
    headerLayout->addItem(new QSpacerItem(511, 27, QSizePolicy::Expanding, QSizePolicy::Minimum));
    headerLayout->addWidget(m_pCountLabel);
    // Left-aligned over the tiles rather than centred in a wide page.
    headerRow->addWidget(header, 0, Qt::AlignLeft);
    outer->addLayout(headerRow);
    auto *tileArea = new QWidget(this);
    tileArea->setObjectName(QStringLiteral("widget_2"));
    tileArea->setMinimumWidth(400);
    m_pGrid = new QGridLayout(tileArea);
    m_pGrid->setObjectName(QStringLiteral("gridLayout"));
    m_pGrid->setSpacing(8);
    m_pGrid->setContentsMargins(10, 10, 0, 0);
    // The tiles keep their size and spacing at the top left of a wider or taller area, so a full
    // row stands on the same steps as a short one.
    m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->addWidget(tileArea);

    // Erase type 1 shows the day as the box's text. Erase type 0 has no selection, so the same
    // text goes in a plain label instead.
    if (m_nEraseType == 0) {
        m_pDateBox->hide();
    } else {
        m_pDateLabel->hide();
    }
    const QFont font = gSkin.GetFontStyle(CSkin::eFont14);
    m_pDateBox->setFont(font);
    m_pDateLabel->setFont(font);
    m_pCountLabel->setFont(font);
    m_pDateBox->setText(m_strDate);
    m_pDateLabel->setText(m_strDate);
    // The same groups show chat attachments (audio, documents) as well as photos: one neutral word.
    m_pCountLabel->setText(m_nPhotoCount == 1 ? tr("1 item") : tr("%1 items").arg(m_nPhotoCount));
    // Checked until the day's records are counted.
    m_pDateBox->setChecked(true);
    m_pDateBox->setStyleSheet(GroupBoxStyle());
    connect(m_pDateBox, &QCheckBox::clicked, this, &ImagePreviewControls::slotCheckBoxChange);
}

int ImagePreviewControls::initData(int start, int count)
{
    // The box must reflect the records before any tile reads them. Counting happens once, either
    // here or in SetDayRecords.
    if (!m_bCounted) {
        Recount();
    }
    // start is used only in this comparison. Every call walks the day's records from the first and
    // skips those that already have tiles, so each batch goes on where the last one stopped.
    if (count <= start) {
        return -1;
    }
    int loaded = 0;
    for (int position : dayRecords()) {
        PHOTO_INFO &record = (*m_pPhotoList)[position];
        // A record whose tile already exists, from an earlier batch or from another group sharing
        // the list, gets no second tile.
        if (record.bHasTile) {
            continue;
        }
        // The tile shows the record's flag as it is: a record cleared before its tile comes, here
        // or in another view of the same file, stays cleared.
        record.bHasTile = true;
        auto *tile = new EraseImageControls(&record, m_nEraseType, this);
        // The position is captured per tile, so a click reports the list index of that tile's own
        // record.
        connect(tile, &EraseImageControls::onCheckBoxStateChange, this, [this, position] { TileClicked(position); });
        // Only tiles that still need loading count toward this batch and toward m_nLoadedCount.
        if (!tile->loadFinshed()) {
            tile->initPhotoData();
            tile->loadPhoto();
            ++loaded;
            ++m_nLoadedCount;
        }
        const int index = m_obLImageControls.size();
        // The cell follows from the tile's order: the eighth tile, index 7, goes to row 1, column
        // 2.
        m_pGrid->addWidget(tile, index / kColumns, index % kColumns);
        tile->show();
        m_obLImageControls.append(tile);
        // Once as many thumbnails have loaded as the day has records, the group is finished and
        // the page stops asking it for more.
        if (m_nLoadedCount >= m_nPhotoCount) {
            m_bLoadFinished = true;
            break;
        }
        // Stops when every record has a tile or this batch has loaded count thumbnails. For
        // example, a 45-record day asked for 20 stops after its twentieth load.
        if (m_obLImageControls.size() >= m_nPhotoCount || loaded >= count) {
            break;
        }
    }
    const int tiles = m_obLImageControls.size();
    // Made only once, while the first row is short. With 3 tiles the spacer takes row 0, columns 3
    // and 4, and the right margin grows to 20.
    if (tiles < kColumns && m_pRowSpacer == nullptr) {
        // Keeps a short first row left-aligned; the grid owns it from here.
        m_pRowSpacer = new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_pGrid->addItem(m_pRowSpacer, 0, tiles, 1, kColumns - tiles);
        m_pGrid->setContentsMargins(10, 10, 20, 0);
    }
    return loaded;
}

void ImagePreviewControls::deleteImageControl()
{
    // Only the tiles are deleted and forgotten; the group and its header stay.
    qDeleteAll(m_obLImageControls);
    m_obLImageControls.clear();
}

void ImagePreviewControls::SetDayRecords(const QVector<int> &positions)
{
    // Replaces any list that dayRecords would build, so the group does not scan the list itself.
    m_obLDayRecords = positions;
    m_bDayRecordsKnown = true;
    Recount();
}

const QVector<int> &ImagePreviewControls::dayRecords()
{
    // Built on first use by comparing each record's strDate with the group's day, then cached.
    // Records added to the list after that are not included.
    if (!m_bDayRecordsKnown) {
        for (int i = 0; i < m_pPhotoList->size(); ++i) {
            if (m_pPhotoList->at(i).strDate == m_strDate) {
                m_obLDayRecords.append(i);
            }
        }
        m_bDayRecordsKnown = true;
    }
    return m_obLDayRecords;
}

void ImagePreviewControls::setBoxState(Qt::CheckState state)
{
    // Tri-state only while partly checked, so a click on the box goes between all and none.
    m_pDateBox->setTristate(state == Qt::PartiallyChecked);
    m_pDateBox->setCheckState(state);
    // The page hears only of real changes, together with the old state, so its counts of Checked
    // and Unchecked groups each move by at most one per call.
    if (state != m_eReportedState) {
        if (m_pPhotoView != nullptr) {
            m_pPhotoView->groupBoxChanged(m_eReportedState, state);
        }
        m_eReportedState = state;
    }
}

void ImagePreviewControls::Recount()
{
    // Marked as counted even for erase type 0, so that initData does not call this again.
    m_bCounted = true;
    // Erase type 0 shows no boxes: the records are erased whole and nothing is counted.
    if (m_nEraseType == 0) {
        return;
    }
    const QVector<int> &positions = dayRecords();
    m_nCheckedRecords = 0;
    for (int position : positions) {
        m_nCheckedRecords += m_pPhotoList->at(position).bIsChecked ? 1 : 0;
    }
    // An empty day counts as Checked, because 0 ticked equals 0 records. With 3 of 5 ticked, the
    // box shows partly checked.
    setBoxState(m_nCheckedRecords == positions.size() ? Qt::Checked
                    : m_nCheckedRecords == 0          ? Qt::Unchecked
                                                      : Qt::PartiallyChecked);
}

void ImagePreviewControls::setImagePreviewControlCheckBoxStates(bool b)
{
    if (m_nEraseType == 0) {
        return;
    }
    // Only the box changes, but the page still hears of it through setBoxState.
    setBoxState(b ? Qt::Checked : Qt::Unchecked);
}

void ImagePreviewControls::setImageControlStates(bool b)
{
    SetAllRecords(b);
}

QVector<int> ImagePreviewControls::SetAllRecords(bool checked)
{
    QVector<int> changed;
    if (m_nEraseType == 0) {
        return changed;
    }
    // Only records whose flag differs are written and returned. For example, positions {4, 7, 9}
    // with 7 already set, and checked true, give {4, 9}.
    for (int position : dayRecords()) {
        PHOTO_INFO &record = (*m_pPhotoList)[position];
        if (record.bIsChecked != checked) {
            record.bIsChecked = checked;
            changed.append(position);
        }
    }
    // Tiles take the state without signals, so this does not come back through TileClicked.
    for (EraseImageControls *tile : qAsConst(m_obLImageControls)) {
        tile->SetCheckBoxStatus(checked);
    }
    m_bCounted = true;
    // The count follows from the flags just written, so no rescan is needed.
    m_nCheckedRecords = checked ? dayRecords().size() : 0;
    setBoxState(checked ? Qt::Checked : Qt::Unchecked);
    return changed;
}

void ImagePreviewControls::RereadRecords()
{
    if (m_nEraseType == 0) {
        return;
    }
    // Tiles reread first, then the box is recounted from the same flags. No click is reported to
    // the page.
    for (EraseImageControls *tile : qAsConst(m_obLImageControls)) {
        tile->ShowRecordState();
    }
    Recount();
}

int ImagePreviewControls::getPreviewControlCheckBoxStates() const
{
    // Returned as the int value of Qt::CheckState; the page casts it back.
    return m_pDateBox->checkState();
}

void ImagePreviewControls::slotCheckBoxChange(bool check)
{
    // With erase type 0 the box is hidden and stays checked, whatever the click.
    if (m_nEraseType == 0) {
        m_pDateBox->setChecked(true);
        return;
    }
    // Records are written first. The page then refreshes its boxes from the new group state and
    // reports the positions that changed.
    const QVector<int> changed = SetAllRecords(check);
    if (m_pPhotoView != nullptr) {
        m_pPhotoView->setTwoCheckBoxStates();
        m_pPhotoView->ReportClicked(changed);
    }
}

void ImagePreviewControls::TileClicked(int position)
{
    if (m_nEraseType == 0) {
        return;
    }
    // The tile has already written its record's flag, so a recount gives the new box state before
    // the page is told.
    Recount();
    if (m_pPhotoView != nullptr) {
        m_pPhotoView->setTwoCheckBoxStates();
        m_pPhotoView->ReportClicked({position});
    }
}

ImagePreviewScrollAreaStyle::ImagePreviewScrollAreaStyle(QWidget *parent)
    : QWidget(parent)
{
}

void ImagePreviewScrollAreaStyle::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(238, 238, 238), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Drawing to width - 1 and height - 1 keeps the outline inside the widget, because a rectangle
    // drawn with a 1-pixel pen covers one pixel more than its size in each direction.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.end();
    QWidget::paintEvent(event);
}
