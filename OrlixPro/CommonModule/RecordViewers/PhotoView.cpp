/*
 * Builds the photo viewer page and keeps its select-all and current-date boxes in step with the
 * day groups. Records are sorted into days, newest first, with one group made per day. Thumbnails
 * load lazily: a first fill at start, then a step each time scrolling passes the next threshold,
 * or a larger batch when a single day is picked. Groups report their box changes through
 * groupBoxChanged, so the page keeps counts of Checked and Unchecked groups instead of polling
 * them. User clicks that change record flags leave through recordsChanged, and the combined state
 * through checkCheckSignal.
 */
#include "PhotoView.h"

#include "ImagePreviewControls.h"

#include "CommonControl/ZmStyleComboBox.h"
#include "CommonControl/ZmStyleScrollArea.h"
#include "UI_Framework/CSkin.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Seconds from 1970-01-01 to 2001-01-01, where device times start.
const quint32 kDeviceEpoch = 978307200;
// Thumbnails of the first fill, of a scroll step and of a day pick; pixels of scrolling per step.
const int kFirstFill = 30;
// Counts of thumbnails, not of days. A batch can go past them, because each day is asked for up to
// the whole limit.
const int kStep = 20;
const int kDayPick = 40;
const int kStepPixels = 270;

// Device seconds are shifted to Unix seconds and formatted as a day in local time, so a day key
// changes at local midnight.
QString DayOfDeviceTime(quint32 deviceSeconds)
{
    const quint32 unixSeconds = deviceSeconds + kDeviceEpoch;
    return QDateTime::fromSecsSinceEpoch(unixSeconds).toString(QStringLiteral("yyyy-MM-dd"));
}

QString PageBoxStyle()
{
    const QString root = gSkin.GetImagePath();
    return QStringLiteral("QCheckBox::indicator:unchecked { border-image: url(%1);}").arg(root + "checkState1.png")
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {border-image: url(%1);}").arg(root + "checkState4.png")
        + QStringLiteral("QCheckBox::indicator:checked {border-image: url(%1);}").arg(root + "checkState2.png")
        + QStringLiteral("QCheckBox::indicator:checked:hover {border-image: url(%1);}").arg(root + "checkState5.png")
        + QStringLiteral("QCheckBox::indicator:indeterminate {border-image: url(%1);}").arg(root + "checkState3.png")
        + QStringLiteral("QCheckBox::indicator:indeterminate:hover {border-image: url(%1);}")
              .arg(root + "checkState6.png");
}

// Tri-state only while partly checked, so a click on the box goes between all and none.
void SetBoxState(QCheckBox *box, Qt::CheckState state)
{
    box->setTristate(state == Qt::PartiallyChecked);
    box->setCheckState(state);
}

} // namespace

// Without an index id the page uses 12-pixel indicators and m_nIndexId 0, so it emits the form of
// checkCheckSignal that has no id.
PhotoView::PhotoView(int eraseType, QList<PHOTO_INFO> *list, QWidget *parent)
    : QWidget(parent)
    , m_nEraseType(eraseType)
    , m_pPhotoList(list)
    , m_nIndexId(0)
{
    build(true);
}

// With an index id the indicators keep the skin's default size, and the id tags the emitted state
// and filters incoming requests.
PhotoView::PhotoView(int eraseType, QList<PHOTO_INFO> *list, int indexId, QWidget *parent)
    : QWidget(parent)
    , m_nEraseType(eraseType)
    , m_pPhotoList(list)
    , m_nIndexId(indexId)
{
    build(false);
}

void PhotoView::build(bool smallIndicators)
{
    setObjectName(QStringLiteral("PhotoView"));
    resize(802, 590);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    grid->addLayout(column, 0, 0);

    m_pSelectAllBar = new QWidget(this);
    m_pSelectAllBar->setObjectName(QStringLiteral("widget_12"));
    m_pSelectAllBar->setMinimumSize(0, 30);
    m_pSelectAllBar->setMaximumSize(16777215, 30);
    auto *barLayout = new QHBoxLayout(m_pSelectAllBar);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(15, 0, 0, 0);
    m_pSelectAll = new QCheckBox(tr("Select All"), m_pSelectAllBar);
    m_pSelectAll->setObjectName(QStringLiteral("checkBox_selectAll"));
    m_pSelectAll->setMinimumHeight(30);
    barLayout->addWidget(m_pSelectAll);
    barLayout->addStretch();
    column->addWidget(m_pSelectAllBar);

    auto *frame = new ImagePreviewScrollAreaStyle(this);
    frame->setObjectName(QStringLiteral("widget_13"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    auto *dayRow = new QHBoxLayout;
    dayRow->setSpacing(0);
    auto *dayBar = new QWidget(frame);
    dayBar->setObjectName(QStringLiteral("widget_14"));
    dayBar->setFixedSize(680, 30);
    dayBar->setStyleSheet(QStringLiteral("background-color: rgb(229, 239, 250);"));
    auto *dayBarLayout = new QHBoxLayout(dayBar);
    dayBarLayout->setSpacing(20);
    dayBarLayout->setContentsMargins(20, 0, 0, 0);
    m_pCurrentDate = new QCheckBox(dayBar);
    m_pCurrentDate->setObjectName(QStringLiteral("checkBox_currentDatePhoto"));
    m_pComboBox = new ZmStyleComboBox(dayBar);
    m_pComboBox->setObjectName(QStringLiteral("comboBox"));
    m_pComboBox->setFixedSize(120, 25);
    dayBarLayout->addWidget(m_pCurrentDate);
    dayBarLayout->addWidget(m_pComboBox);
    dayBarLayout->addStretch();
    dayRow->addWidget(dayBar);
    dayRow->addStretch();
    frameLayout->addLayout(dayRow);
    m_pScrollArea = new ZmStyleScrollArea(frame);
    m_pScrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Made without a parent; setWidget hands it to the scroll area.
    m_pContents = new QWidget;
    m_pContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_pContents->setGeometry(0, 0, 777, 520);
    m_pScrollArea->setWidget(m_pContents);
    frameLayout->addWidget(m_pScrollArea);
    column->addWidget(frame);

    // The order matters. InitCtrl makes the content layout that clearGridLayout and addGroup use,
    // InitComboBox finds the days, and InitData makes their groups.
    InitCtrl();
    InitComboBox();
    InitData();

    m_pSelectAll->setFont(gSkin.GetFontStyle(CSkin::eFont13Bold));
    m_pComboBox->setFont(gSkin.GetFontStyle(CSkin::eFont13));
    // Empty for the indexed form, so its indicators keep the skin's size.
    const QString indicatorSize = smallIndicators ? QStringLiteral("QCheckBox::indicator{width: 12px; height: 12px;}")
                                                  : QString();
    m_pSelectAll->setStyleSheet(PageBoxStyle() + QStringLiteral("QCheckBox{spacing: 10px;color: QColor(78, 78, 78);}")
                                + indicatorSize);
    m_pCurrentDate->setStyleSheet(PageBoxStyle() + indicatorSize);
}

void PhotoView::InitCtrl()
{
    m_pContentLayout = new QVBoxLayout(m_pContents);
    // The day groups stand at their own height one under the other; the room below the last one
    // stays empty rather than making the groups taller than their tiles.
    m_pContentLayout->addStretch();
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Erase type 0 has no selection, so the select-all bar is squeezed to zero height and the
    // current-date box is hidden.
    if (m_nEraseType == 0) {
        m_pSelectAllBar->setMinimumHeight(0);
        m_pSelectAllBar->setMaximumHeight(0);
        m_pCurrentDate->hide();
    }
    connect(m_pScrollArea, &ZmStyleScrollArea::signalScrollPoint, this, &PhotoView::onSliderChanged);
    connect(m_pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PhotoView::slotComboBox);
    connect(m_pCurrentDate, &QCheckBox::clicked, this, &PhotoView::slotCheckBoxCurrentDate);
    connect(m_pSelectAll, &QCheckBox::clicked, this, &PhotoView::slotCheckBoxSelectAll);
}

QString PhotoView::DayKey(const PHOTO_INFO &record)
{
    // Device time takes precedence over any text. For example, nTime 86400 gives the day after the
    // first device day.
    if (record.nTime != 0) {
        return DayOfDeviceTime(record.nTime);
    }
    if (record.strDate.isEmpty()) {
        // A record with neither time nor text is put under today's date.
        return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    }
    // A day text is the key as it stands; read as a number it would give the first device day.
    static const QRegularExpression dayText(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (dayText.match(record.strDate).hasMatch()) {
        return record.strDate;
    }
    // Any other text is taken as device seconds written as a number.
    return DayOfDeviceTime(record.strDate.toUInt());
}

void PhotoView::InitComboBox()
{
    m_obLDate.clear();
    m_obLDateCount.clear();
    m_obLDateRecords.clear();
    clearGridLayout();
    if (m_pPhotoList == nullptr || m_pPhotoList->isEmpty()) {
        return;
    }
    QSet<QString> seen;
    for (PHOTO_INFO &record : *m_pPhotoList) {
        // Each record's strDate is overwritten with its day key, so groups can later match records
        // to days by plain text comparison.
        record.strDate = DayKey(record);
        if (!seen.contains(record.strDate)) {
            seen.insert(record.strDate);
            m_obLDate.append(record.strDate);
        }
    }
    // Zero-padded yyyy-MM-dd keys sort by text in date order, so this puts the newest day first.
    std::sort(m_obLDate.begin(), m_obLDate.end(), std::greater<QString>());
    QHash<QString, int> dayIndex;
    for (int i = 0; i < m_obLDate.size(); ++i) {
        dayIndex.insert(m_obLDate.at(i), i);
        m_obLDateCount.append(0);
        m_obLDateRecords.append(QVector<int>());
    }
    for (int i = 0; i < m_pPhotoList->size(); ++i) {
        // Every record's key was collected above, so the lookup always finds its day. Positions
        // within a day stay in list order.
        const int day = dayIndex.value(m_pPhotoList->at(i).strDate);
        ++m_obLDateCount[day];
        m_obLDateRecords[day].append(i);
    }
    // Picker index 0 is All Files, and index i above it is day i - 1; the slots rely on this
    // offset.
    m_pComboBox->AddItems(QStringList(tr("All Files")) + m_obLDate);
}

ImagePreviewControls *PhotoView::addGroup(int day)
{
    auto *group = new ImagePreviewControls(m_pPhotoList, m_obLDate.at(day), m_obLDateCount.at(day), m_nEraseType, this,
                                           this);
    // A new group starts Checked, then shows its records' flags.
    ++m_nGroupsChecked;
    // SetDayRecords recounts, and through groupBoxChanged moves the group from Checked to its real
    // state. Erase type 0 skips the count, so its groups stay Checked.
    group->SetDayRecords(m_obLDateRecords.at(day));
    m_obLPreviewControls.append(group);
    // Above the closing stretch.
    m_pContentLayout->insertWidget(m_obLPreviewControls.size() - 1, group, 0, Qt::AlignTop);
    return group;
}

void PhotoView::InitData()
{
    clearGridLayout();
    if (m_obLDate.isEmpty()) {
        return;
    }
    for (int day = 0; day < m_obLDate.size(); ++day) {
        // Every day gets a group up front, hidden until it holds tiles, so the page counters cover
        // all days from the start.
        addGroup(day)->hide();
    }
    ShowPageBoxes();
    int total = 0;
    // Days are filled in order until 30 thumbnails are reached, and each day may load up to 30.
    // For example, days of 12 and 25 records load 37 in all before the loop stops.
    for (int day = 0; day < m_obLPreviewControls.size() && total < kFirstFill; ++day) {
        ImagePreviewControls *group = m_obLPreviewControls.at(day);
        total += group->initData(0, std::min(m_obLDateCount.at(day), kFirstFill));
        group->show();
    }
    // The first fill counts as page 1, so the next load comes after 270 pixels of scrolling.
    ++m_nLoadPage;
    m_pScrollArea->verticalScrollBar()->setValue(0);
}

int PhotoView::loadStep(int limit)
{
    int total = 0;
    for (int day = 0; day < m_obLDate.size() && total < limit; ++day) {
        // Normally InitData has already made every group; a missing one is made here.
        if (day >= m_obLPreviewControls.size()) {
            addGroup(day);
        }
        ImagePreviewControls *group = m_obLPreviewControls.at(day);
        if (!group->loadFinshed()) {
            // A -1 from initData counts as none. Finished groups are passed over, so each step
            // goes on from the first day that is still loading.
            total += std::max(0, group->initData(0, std::min(m_obLDateCount.at(day), limit)));
            group->show();
        }
    }
    return total;
}

void PhotoView::onSliderChanged(int, int y)
{
    // y is compared with the negated scroll maximum, so lower values are further down and bottom
    // is the lowest value.
    const int bottom = -m_pScrollArea->verticalScrollBar()->maximum();
    // Single-day mode loads only on reaching the bottom.
    if (m_nShowMode == 1) {
        if (y != bottom) {
            return;
        }
    } else {
        // All-files mode loads each time y passes another 270 pixels. After page 2 the threshold
        // is -540; a y of -600 loads a step and moves the threshold to -810.
        const int threshold = -kStepPixels * m_nLoadPage;
        // When the whole scroll range is shorter than the next step, its end takes the step's place,
        // so that every record can still be reached.
        const bool atShortEnd = y == bottom && bottom > threshold;
        // For example, with a scroll maximum of 400 against a threshold of -540, a y of -400 is
        // the end and still loads.
        if (y > threshold && !atShortEnd) {
            return;
        }
    }
    if (m_obLDate.isEmpty() || m_obLPreviewControls.isEmpty()) {
        return;
    }
    if (m_nShowMode == 0) {
        loadStep(kStep);
        ++m_nLoadPage;
        return;
    }
    // value() gives null for an index past the last group.
    ImagePreviewControls *group = m_obLPreviewControls.value(m_nCurrentDateIndex);
    if (group != nullptr && !group->loadFinshed()) {
        group->initData(0, std::min(m_obLDateCount.at(m_nCurrentDateIndex), kStep));
    }
}

void PhotoView::slotComboBox(int index)
{
    // The index may be one above the last group index, because index 0 is All Files.
    if (index < 0 || index > m_obLPreviewControls.size()) {
        return;
    }
    if (index == 0) {
        for (ImagePreviewControls *group : qAsConst(m_obLPreviewControls)) {
            group->show();
        }
        // In All Files mode the current-date box stands for all days together.
        setPhotoDataCheck();
        m_nShowMode = 0;
    } else {
        m_nCurrentDateIndex = index - 1;
        for (ImagePreviewControls *group : qAsConst(m_obLPreviewControls)) {
            group->hide();
        }
        ImagePreviewControls *group = m_obLPreviewControls.at(m_nCurrentDateIndex);
        // A picked day that is not yet finished loads up to 40 more thumbnails at once.
        if (!group->loadFinshed()) {
            group->initData(0, std::min(m_obLDateCount.at(m_nCurrentDateIndex), kDayPick));
        }
        // The current-date box mirrors the picked day's own box.
        SetBoxState(m_pCurrentDate, static_cast<Qt::CheckState>(group->getPreviewControlCheckBoxStates()));
        m_nShowMode = 1;
        group->show();
    }
    // Both modes start at the top after a pick.
    m_pScrollArea->verticalScrollBar()->setValue(0);
}

void PhotoView::groupBoxChanged(Qt::CheckState from, Qt::CheckState to)
{
    // Each count moves only by the change itself. For example, Checked to PartiallyChecked lowers
    // the checked count by one and leaves the unchecked count as it is.
    m_nGroupsChecked += (to == Qt::Checked ? 1 : 0) - (from == Qt::Checked ? 1 : 0);
    m_nGroupsUnchecked += (to == Qt::Unchecked ? 1 : 0) - (from == Qt::Unchecked ? 1 : 0);
}

// Counted as the groups change rather than read from every group, so that select-all over many
// days does not cost the square of their number.
Qt::CheckState PhotoView::groupsState() const
{
    const int groups = m_obLPreviewControls.size();
    // With no groups both counts equal 0, so the state is Checked.
    return m_nGroupsChecked == groups  ? Qt::Checked
        : m_nGroupsUnchecked == groups ? Qt::Unchecked
                                       : Qt::PartiallyChecked;
}

void PhotoView::setPhotoDataCheck()
{
    SetBoxState(m_pCurrentDate, groupsState());
}

void PhotoView::getImagePreviewControlStates()
{
    const Qt::CheckState state = groupsState();
    SetBoxState(m_pSelectAll, state);
    // An id below 1 comes from the constructor without an id, so the signal goes out in its short
    // form.
    if (m_nIndexId < 1) {
        emit checkCheckSignal(state);
    } else {
        emit checkCheckSignal(state, m_nIndexId);
    }
}

void PhotoView::ShowPageBoxes()
{
    const int index = m_pComboBox->currentIndex();
    // A picked day shows that day's box; All Files, or an index outside the groups, shows the
    // combined state.
    if (index > 0 && index <= m_obLPreviewControls.size()) {
        SetBoxState(m_pCurrentDate,
                    static_cast<Qt::CheckState>(m_obLPreviewControls.at(index - 1)->getPreviewControlCheckBoxStates()));
    } else {
        setPhotoDataCheck();
    }
    SetBoxState(m_pSelectAll, groupsState());
}

void PhotoView::setTwoCheckBoxStates()
{
    const int index = m_pComboBox->currentIndex();
    if (index < 0 || index > m_obLPreviewControls.size()) {
        return;
    }
    // Shows the boxes, then emits the combined state through checkCheckSignal.
    ShowPageBoxes();
    getImagePreviewControlStates();
}

void PhotoView::ReportClicked(const QVector<int> &positions)
{
    // Nothing is emitted when no flag changed, for example select-all on records that are already
    // all set.
    if (!positions.isEmpty()) {
        emit recordsChanged(positions);
    }
}

void PhotoView::RereadRecords()
{
    // Nothing is reported here, because the records were written elsewhere.
    for (ImagePreviewControls *group : qAsConst(m_obLPreviewControls)) {
        group->RereadRecords();
    }
    ShowPageBoxes();
}

QVector<int> PhotoView::SelectAll(bool checked)
{
    QVector<int> changed;
    // Every group, shown or not, writes its records, so select-all also covers days whose tiles
    // are not loaded yet.
    for (ImagePreviewControls *group : qAsConst(m_obLPreviewControls)) {
        changed += group->SetAllRecords(checked);
    }
    update();
    setTwoCheckBoxStates();
    return changed;
}

void PhotoView::slotCheckBoxSelectAll(bool b)
{
    // Only a user click reports the changed positions. Outside requests through
    // receiveLeftCheckBoxState do not.
    ReportClicked(SelectAll(b));
}

void PhotoView::slotCheckBoxCurrentDate(bool b)
{
    if (m_nEraseType == 0) {
        // With erase type 0 the box is hidden and kept checked.
        SetBoxState(m_pCurrentDate, Qt::Checked);
        return;
    }
    const int index = m_pComboBox->currentIndex();
    if (index < 0 || index > m_obLPreviewControls.size()) {
        return;
    }
    QVector<int> changed;
    for (int i = 0; i < m_obLPreviewControls.size(); ++i) {
        // All Files applies the click to every day; a picked day applies it to that group alone.
        if (index == 0 || i == index - 1) {
            changed += m_obLPreviewControls.at(i)->SetAllRecords(b);
        }
    }
    setTwoCheckBoxStates();
    ReportClicked(changed);
}

void PhotoView::receiveLeftCheckBoxState(bool checked)
{
    if (m_nEraseType == 0) {
        return;
    }
    // The result is dropped: an outside request updates records and boxes and emits
    // checkCheckSignal, but not recordsChanged.
    SelectAll(checked);
}

void PhotoView::receiveLeftCheckBoxState(bool checked, int indexId)
{
    // Requests meant for another index id are logged and ignored.
    if (indexId != m_nIndexId) {
        qDebug() << "m_nIndexId========" << m_nIndexId << "=====indexId====" << indexId;
        return;
    }
    receiveLeftCheckBoxState(checked);
}

void PhotoView::clearGridLayout()
{
    // Tiles go first, then the group leaves the layout and is deleted. The counters restart at 0
    // because no group is left.
    for (ImagePreviewControls *group : qAsConst(m_obLPreviewControls)) {
        group->deleteImageControl();
        m_pContentLayout->removeWidget(group);
        delete group;
    }
    m_obLPreviewControls.clear();
    m_nGroupsChecked = 0;
    m_nGroupsUnchecked = 0;
}
