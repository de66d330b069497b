/*
 * Shows the device's apps in a five-column table and removes the ticked ones. Each row's tick cell
 * holds a copy of its app's record, and row i matches m_listApps[i] because both are built in the
 * same order. A tick change is written to m_listApps and to the matching record in the global scan
 * result, under the global list mutex. Remove collects the ticked rows into m_listUninstall, asks
 * for confirmation, locks the controls and posts the job to the controller. After that, UpdateView
 * handles one report per app, and SLOT_UninstallFinshed unlocks the controls and rebuilds the
 * queue from the rows still ticked.
 */
#include "AppManagerView.h"

#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmDrawLabel.h"
#include "CommonControl/ZmLineDelegate.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "Controller/Controller.h"
#include "DeviceConnect/DeviceDialog.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/QuickCleanColours.h"
#include "OneKeyClear/ScanResultBack.h"
#include "UI_Framework/CSkin.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMutexLocker>
#include <QVBoxLayout>

namespace {
using QuickCleanColours::kBlue;
using QuickCleanColours::kWhite;
// UpdateView treats this status as a successful removal. Any other status means the app is still
// on the device.
const int kStatusRemoved = 99;
// isSafeFileName rejects names longer than this, so IconPathFor falls back to the default icon for
// them.
const int kMaxIconNameLength = 200;
// SetRemoveEnabled always sets one of these two text colours together with the button's enabled
// state.
const QString kRemoveEnabledStyle = QStringLiteral("QPushButton{color:#ffffff;}");
const QString kRemoveDisabledStyle = QStringLiteral("QPushButton{color:#999999;}");
// The tick column, the row box's margin and the box itself (the indicator's size): the select-all box
// over the column stands where the row boxes stand.
const int kTickColumnWidth = 96;
const int kRowBoxMargin = 11;
const int kTickBoxSize = 12;
// The header height is used three times: it fixes the header, centres the App label on it, and
// starts the row count in eventFilter.
const int kTableHeaderHeight = 40;
// eventFilter counts how many whole rows of this height fit in the holder.
const int kRowHeight = 50;

// Builds the indicator style for each state from pictures in the skin folder, including the
// half-ticked state that the select-all box uses; the 12px size matches kTickBoxSize.
QString checkBoxStyle()
{
    const QString root = gSkin.GetImagePath();
    return QStringLiteral("QCheckBox::indicator:unchecked { border-image: url(%1);}")
               .arg(root + QStringLiteral("/checkbox2_normal.png"))
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {border-image: url(%1);}")
              .arg(root + QStringLiteral("/checkbox2_hover.png"))
        + QStringLiteral("QCheckBox::indicator:checked {border-image: url(%1);}")
              .arg(root + QStringLiteral("/checkbox2_selected.png"))
        + QStringLiteral("QCheckBox::indicator:checked:hover {border-image: url(%1);}")
              .arg(root + QStringLiteral("/checkbox2_selected_hover.png"))
        + QStringLiteral("QCheckBox::indicator:indeterminate {border-image: url(%1);}")
              .arg(root + QStringLiteral("/checkbox2_half_selected.png"))
        + QStringLiteral("QCheckBox::indicator:indeterminate:hover {border-image: url(%1);}")
              .arg(root + QStringLiteral("/checkbox2_half_selected_hover.png"))
        + QStringLiteral("QCheckBox::indicator{width: 12px; height: 12px;}");
}

// The name comes from the device: only a single harmless path component may name a file.
bool isSafeFileName(const QString &name)
{
    // Rejects the two directory names and names too long to accept as an icon file name.
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.size() > kMaxIconNameLength) {
        return false;
    }
    for (const QChar c : name) {
        // A single slash, backslash or control character rejects the name, so the result stays one
        // component inside appIconTemp.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}
} // namespace

ZmTableSubWidget::ZmTableSubWidget(QWidget *parent)
    : QWidget(parent)
{
    resize(493, 70);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 11, 11, 11);
    m_pIcon = new ZmDrawLabel(this);
    // The icon is scaled into a fixed 28 by 28 square, whatever size the picture is.
    m_pIcon->setFixedSize(28, 28);
    m_pIcon->setScaledContents(true);
    m_pName = new QLabel(this);
    m_pName->setMaximumHeight(50);
    // The name comes from the device.
    m_pName->setTextFormat(Qt::PlainText);
    m_pName->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_pIcon->setAttribute(Qt::WA_TranslucentBackground);
    m_pName->setAttribute(Qt::WA_TranslucentBackground);
    layout->addWidget(m_pIcon);
    layout->addWidget(m_pName);
}

ZmTableSubWidget::~ZmTableSubWidget() = default;

void ZmTableSubWidget::SetAppIcon(const QString &path)
{
    m_strIconPath = path;
    m_pIcon->setImages(path);
}

void ZmTableSubWidget::SetAppName(const QString &name)
{
    m_pName->setText(name);
}

AppManagerSubWidget::AppManagerSubWidget(QWidget *parent)
    : QWidget(parent)
{
    resize(94, 44);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(kRowBoxMargin, kRowBoxMargin, kRowBoxMargin, kRowBoxMargin);
    // The stretch pushes the box to the cell's right edge, leaving kRowBoxMargin to its right; in
    // the 96-pixel column the box spans x = 73 to 85.
    layout->addStretch();
    m_pCheckBox = new QCheckBox(this);
    // Only the indicator: an empty text still adds the style's spacing, which moved the box off the
    // select-all box above it.
    m_pCheckBox->setFixedSize(kTickBoxSize, kTickBoxSize);
    layout->addWidget(m_pCheckBox);
    // Only clicks are forwarded, and setCheckedState from code emits no click. So SetAppChecked
    // does not start a recount for every row it changes.
    connect(m_pCheckBox, &QCheckBox::clicked, this, &AppManagerSubWidget::onCheckedState);
    setStyleSheet(
        QStringLiteral("background-color: transparent;alternate-background-color: #ffffff;selection-color: black;"
                       "selection-background-color: #ffffff;gridline-color: #A0CDFF;border: 0px solid #A0CDFF;"
                       "border-color: #A0CDFF;"));
    m_pCheckBox->setStyleSheet(checkBoxStyle());
    m_pCheckBox->setFont(gSkin.GetFontStyle(CSkin::eFont14));
}

AppManagerSubWidget::~AppManagerSubWidget() = default;

bool AppManagerSubWidget::getCheckedState() const
{
    // Reports unticked when the box is missing.
    return m_pCheckBox && m_pCheckBox->isChecked();
}

void AppManagerSubWidget::setCheckedState(bool check)
{
    m_pCheckBox->setChecked(check);
}

void AppManagerSubWidget::SetInfo(const AppResultInfo &info)
{
    // The row keeps its own copy of the record, and GetAppByRow and SLOT_UninstallCheckedApp find
    // apps through it.
    m_obInfo = info;
}

AppManagerView::AppManagerView(QWidget *parent)
    : CCustomWidget(parent)
{
}

AppManagerView::~AppManagerView() = default;

void AppManagerView::BuildForm()
{
    // Three grid rows: the table holder, a one-pixel separator, and the Back and Remove buttons.
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setVerticalSpacing(26);
    grid->setContentsMargins(0, 0, 0, 24);
    // The table stands in a holder that takes the layout's room and is as high as its header and the
    // rows that fit whole: the last row in view is never cut at the table's edge.
    m_pTableHolder = new QWidget(this);
    m_pTable = new ZmStyleTableWidget(m_pTableHolder);
    m_pTable->verticalHeader()->setMinimumSectionSize(25);
    // Each time the holder is resized, eventFilter refits the table to it.
    m_pTableHolder->installEventFilter(this);
    grid->addWidget(m_pTableHolder, 0, 0);
    auto *line = new QLabel(this);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
    grid->addWidget(line, 1, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(32, 0, 32, 0);
    m_pBack = new ZmCustomNOButton(this);
    m_pBack->setFixedSize(110, 30);
    m_pUninstall = new ZmCustomNOButton(this);
    m_pUninstall->setFixedSize(90, 30);
    buttons->addWidget(m_pBack);
    buttons->addStretch();
    buttons->addWidget(m_pUninstall);
    grid->addLayout(buttons, 2, 0);
    // The arrow is part of the button picture.
    m_pBack->setText(tr("     Back"));
    m_pUninstall->setText(tr("Remove"));
    InitImage();

    m_pTable->setColumnCount(5);
    m_pTable->setRowCount(0);
    // Column 0 holds the tick boxes, 1 the icon and name, 2 the version, 3 the size, and 4 the
    // removal-state picture.
    const int widths[5] = {kTickColumnWidth, 230, 200, 270, 85};
    // The headers of columns 0 and 1 stay blank because the select-all box and the App label are
    // laid over them as children of the table.
    const QStringList labels = {QStringLiteral("      "), QString(), tr("Version"), tr("Size"), QString()};
    m_pTable->setHorizontalHeaderLabels(labels);
    for (int i = 0; i < 5; ++i) {
        m_pTable->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Fixed);
        m_pTable->setColumnWidth(i, widths[i]);
        m_pTable->horizontalHeaderItem(i)->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    }

    m_pCheckAll = new QCheckBox(m_pTable);
    m_pCheckAll->setChecked(true);
    // x = 96 - 11 - 12 = 73, the same left edge as every row box below it.
    m_pCheckAll->setGeometry(kTickColumnWidth - kRowBoxMargin - kTickBoxSize, 15, kTickBoxSize, kTickBoxSize);
    m_pCheckAll->setAttribute(Qt::WA_TranslucentBackground);
    m_pCheckAll->setStyleSheet(checkBoxStyle());
    // The click carries the box's new state, and SetAppChecked applies it to every row.
    connect(m_pCheckAll, &QCheckBox::clicked, this, &AppManagerView::SetAppChecked);
    auto *appLabel = new QLabel(tr("App"), m_pTable);
    appLabel->setFont(gSkin.GetFontStyle(CSkin::eFont14Bold));
    appLabel->setStyleSheet(QStringLiteral("color: #616c72"));
    appLabel->setAttribute(Qt::WA_TranslucentBackground);
    appLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Centred on the header like the "Version" and "Size" headings beside it.
    appLabel->setGeometry(143, (kTableHeaderHeight - 20) / 2, 100, 20);

    // A disabled header takes no clicks.
    m_pTable->horizontalHeader()->setEnabled(false);
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_pTable->setItemDelegate(new ZmLineDelegate(m_pTable));
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->horizontalHeader()->setFixedHeight(kTableHeaderHeight);
    m_pTable->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: #FFFFFF;color: #616c72;border: 0px solid #e8e8e8;"
                       "border-width:0px 0px 0.5px 0px;border-color: #e8e8e8;}"));
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setShowGrid(false);
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setAlternatingRowColors(true);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only one row can be selected; AddToAppList selects row 0 when it adds the first row.
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setStyleSheet(QStringLiteral("background-color: #f5f5f5;alternate-background-color:#FFFFFF;"
                                           "selection-background-color:#e5f2ff;selection-color:#000000;"));

    connect(m_pUninstall, &QPushButton::clicked, this, &AppManagerView::SLOT_UninstallCheckedApp);
    connect(m_pBack, &QPushButton::clicked, this, &AppManagerView::slotShowBackView);
    // Remove starts disabled and stays so until a row is ticked.
    m_pUninstall->setStyleSheet(kRemoveDisabledStyle);
    // The movie runs from here on; setItemState shows it in the row whose removal is in progress.
    m_movieUnloading.setFileName(gSkin.GetImagePath() + QStringLiteral("/unloading_white.gif"));
    m_movieUnloading.start();
}

bool AppManagerView::eventFilter(QObject *watched, QEvent *event)
{
    // Example: a 400-pixel holder fits (400 - 40) / 50 = 7 rows, so the table is 390 high and the
    // last 10 pixels stay empty. Below one whole row, such as 80 pixels, the table takes the whole
    // height.
    if (watched == m_pTableHolder && event->type() == QEvent::Resize) {
        const int room = m_pTableHolder->height();
        const int rows = (room - kTableHeaderHeight) / kRowHeight;
        m_pTable->setGeometry(0, 0, m_pTableHolder->width(), rows > 0 ? kTableHeaderHeight + rows * kRowHeight : room);
    }
    // The event is always passed on, so the holder still resizes normally.
    return CCustomWidget::eventFilter(watched, event);
}

void AppManagerView::InitImage()
{
    m_pBack->SetCustomButtonBkFileName(
        QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
        QStringLiteral("back_button_pressing.png"), QString(), QStringLiteral("back_button_disable.png"));
    m_pBack->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    m_pBack->SetCustomButtonTextColor(kBlue, kWhite, kWhite, kWhite, kWhite);
    m_pBack->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    m_pUninstall->SetCustomButtonBkFileName(
        QStringLiteral("common1_button_normal.png"), QStringLiteral("common_button_hover.png"),
        QStringLiteral("common_button_pressing.png"), QString(), QStringLiteral("common_button_disable.png"));
    m_pUninstall->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    m_pUninstall->SetCustomButtonTextColor(kWhite, kWhite, kWhite, kWhite, kWhite);
    m_pUninstall->setFont(gSkin.GetFontStyle(CSkin::eFont16));
}

ZmStyleTableWidget *AppManagerView::Table()
{
    // Each accessor calls EnsureForm before returning its widget, as SetAppList, initCheckBox and
    // SLOT_UninstallFinshed also do.
    EnsureForm();
    return m_pTable;
}

QCheckBox *AppManagerView::CheckAllBox()
{
    EnsureForm();
    return m_pCheckAll;
}

ZmCustomNOButton *AppManagerView::RemoveButton()
{
    EnsureForm();
    return m_pUninstall;
}

ZmCustomNOButton *AppManagerView::BackButton()
{
    EnsureForm();
    return m_pBack;
}

AppManagerSubWidget *AppManagerView::RowBox(int row) const
{
    // Null when the form is not built or the row has no tick cell.
    return m_pTable ? qobject_cast<AppManagerSubWidget *>(m_pTable->cellWidget(row, 0)) : nullptr;
}

void AppManagerView::initCheckBox()
{
    EnsureForm();
    // Only the select-all box is cleared; the row boxes keep their state.
    m_pCheckAll->setCheckState(Qt::Unchecked);
}

void AppManagerView::SetRemoveEnabled(bool enabled)
{
    // The custom enable state and the text colour always change together.
    m_pUninstall->SetCustomButtonEnable(enabled);
    m_pUninstall->setStyleSheet(enabled ? kRemoveEnabledStyle : kRemoveDisabledStyle);
}

// Uses appIconTemp/<name>.png under the skin's temp folder when the name is safe and the file
// exists, and app_default.png otherwise. For example, "Maps" gives appIconTemp/Maps.png if that
// file is there.
QString AppManagerView::IconPathFor(const QString &appName)
{
    if (isSafeFileName(appName)) {
        const QString path =
            QDir(gSkin.GetTempFilePath()).filePath(QStringLiteral("appIconTemp/") + appName + QStringLiteral(".png"));
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return gSkin.GetImagePath() + QStringLiteral("/app_default.png");
}

void AppManagerView::SetAppList(const QList<AppResultInfo> &list)
{
    EnsureForm();
    // Rows start unticked, so Remove is disabled until a tick is made.
    SetRemoveEnabled(false);
    // The list is stored before the rows are built so that row i and m_listApps[i] describe the
    // same app; both tick handlers rely on this.
    m_listApps = list;
    AppSortList(m_listApps);
}

void AppManagerView::AppSortList(const QList<AppResultInfo> &list)
{
    // Clears every row, then adds one row per record, in the list's order.
    m_pTable->setRowCount(0);
    for (const AppResultInfo &record : list) {
        AddToAppList(&record, IconPathFor(record.strAppName));
    }
}

void AppManagerView::AddToAppList(const AppResultInfo *info, const QString &iconPath)
{
    // The new row goes after the last one. Column 0 holds a copy of the record in its tick cell,
    // column 1 the icon and name, and columns 2 and 3 centred text items.
    const int row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    auto *nameCell = new ZmTableSubWidget(m_pTable);
    nameCell->SetAppIcon(iconPath);
    nameCell->SetAppName(info->strAppName);
    m_pTable->setCellWidget(row, 1, nameCell);
    const QString texts[2] = {info->strVersion,
                              CommonTools::GetSizeText(quint64(qMax<qint64>(0, info->llTotalSize)), 2)};
    for (int i = 0; i < 2; ++i) {
        auto *item = new QTableWidgetItem(texts[i]);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(gSkin.GetFontStyle(CSkin::eFont14));
        m_pTable->setItem(row, 2 + i, item);
    }
    auto *boxCell = new AppManagerSubWidget(m_pTable);
    boxCell->SetInfo(*info);
    // A click on any row box recounts every tick and updates both Remove and the select-all box.
    connect(boxCell, &AppManagerSubWidget::onCheckedState, this, &AppManagerView::SetUnintallPushButtonState);
    m_pTable->setCellWidget(row, 0, boxCell);
    m_pTable->setRowHeight(row, kRowHeight);
    // Only the first row added is selected, so a rebuilt table starts with its top row
    // highlighted.
    if (row == 0) {
        m_pTable->selectRow(0);
    }
}

int AppManagerView::GetAppByRow(const AppResultInfo &info) const
{
    if (!m_pTable) {
        return -1;
    }
    // Rows are matched with AppResultInfo's equality against each tick cell's record. The method
    // returns -1 when no row matches, and setItemState ignores that value.
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        AppManagerSubWidget *box = RowBox(row);
        if (box && *box->GetInfo() == info) {
            return row;
        }
    }
    return -1;
}

void AppManagerView::setItemState(int row, int state)
{
    // Rows out of range, including the -1 from GetAppByRow, change nothing.
    if (!m_pTable || row < 0 || row >= m_pTable->rowCount()) {
        return;
    }
    m_pTable->removeCellWidget(row, 4);
    auto *label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // State 1 shows the finished picture; any other state shows the shared running movie.
    if (state == 1) {
        label->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("/unloading_completed.png")));
    } else {
        label->setMovie(&m_movieUnloading);
    }
    m_pTable->setCellWidget(row, 4, label);
}

void AppManagerView::SetUnintallPushButtonState(bool check)
{
    Q_UNUSED(check)
    int ticked = 0;
    // Only rows present in both the table and m_listApps are read, so a size mismatch cannot index
    // past the list.
    const int rows = qMin(m_pTable->rowCount(), m_listApps.size());
    CGlobalData *global = CGlobalData::GetInstance();
    {
        // Only the copy loop runs under the global list mutex; the button and select-all updates
        // come after the lock is released.
        QMutexLocker locker(&global->ListMutex());
        QList<AppResultInfo> &shared = global->m_obOneKeyScanResult.m_obLApps;
        for (int i = 0; i < rows; ++i) {
            AppManagerSubWidget *box = RowBox(i);
            const bool state = box && box->getCheckedState();
            m_listApps[i].bIsChecked = state;
            // The shared list loses the apps being removed while a removal runs; match by identity.
            const int index = shared.indexOf(m_listApps[i]);
            if (index >= 0) {
                shared[index].bIsChecked = state;
            }
            ticked += state ? 1 : 0;
        }
    }
    SetRemoveEnabled(ticked > 0);
    // For example, 3 of 5 ticked gives a half-ticked box, 5 of 5 a ticked box, and 0 an empty box
    // with Remove disabled.
    if (ticked > 0 && ticked == m_pTable->rowCount()) {
        m_pCheckAll->setCheckState(Qt::Checked);
    } else if (ticked > 0) {
        m_pCheckAll->setCheckState(Qt::PartiallyChecked);
    } else {
        m_pCheckAll->setCheckState(Qt::Unchecked);
    }
}

void AppManagerView::SetAppChecked(bool check)
{
    // With no rows, the select-all box goes back to empty whatever was clicked.
    if (m_pTable->rowCount() == 0) {
        m_pCheckAll->setCheckState(Qt::Unchecked);
        SetRemoveEnabled(false);
        return;
    }
    m_pCheckAll->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    SetRemoveEnabled(check);
    const int rows = qMin(m_pTable->rowCount(), m_listApps.size());
    CGlobalData *global = CGlobalData::GetInstance();
    // Here the lock is held to the end of the method, including the box updates; setCheckedState
    // emits no click, so no recount runs while it is held.
    QMutexLocker locker(&global->ListMutex());
    QList<AppResultInfo> &shared = global->m_obOneKeyScanResult.m_obLApps;
    for (int i = 0; i < rows; ++i) {
        if (AppManagerSubWidget *box = RowBox(i)) {
            box->setCheckedState(check);
        }
        m_listApps[i].bIsChecked = check;
        const int index = shared.indexOf(m_listApps[i]);
        if (index >= 0) {
            shared[index].bIsChecked = check;
        }
    }
}

void AppManagerView::SLOT_UninstallCheckedApp()
{
    // The queue is rebuilt from the ticked rows in table order, so its head is the topmost ticked
    // app.
    m_listUninstall.clear();
    int first = -1;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        AppManagerSubWidget *box = RowBox(row);
        if (box && box->getCheckedState()) {
            m_listUninstall.append(*box->GetInfo());
            if (first < 0) {
                first = row;
            }
        }
    }
    // With nothing ticked, no dialog is shown and nothing is posted.
    if (m_listUninstall.isEmpty()) {
        return;
    }
    ZmMessageBox box(tr("Remove the selected apps?"), QString(), ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setButtonText(tr("Remove"), tr("Cancel"), tr("OK"), tr("Cancel"));
    // A false return from DeviceDialog::Exec, or any answer other than Remove, counts as a cancel
    // and leaves the ticks as they were.
    if (!DeviceDialog::Exec(box) || box.GetClickedBtn() != ZmMessageBox::eYes) {
        AjustUiAfterTaskCanceled();
        return;
    }
    // first is the row of the queue's head, the app UpdateView expects to finish first, so it
    // shows the running movie.
    setItemState(first, 0);
    // The freed size is summed from zero for each removal run.
    m_ullAllUninstallSize = 0;
    // The ticks, both buttons and the tabs stay locked until SLOT_UninstallFinshed; it re-enables
    // the ticks and Back, and the tabs are not unlocked in this file.
    SetTicksEnabled(false);
    m_pUninstall->SetCustomButtonEnable(false);
    m_pBack->SetCustomButtonEnable(false);
    MainView::SetTabsLocked(eOneKeyClearModel, true);
    CController::GetInstance()->PostOneKeyClearTask(16);
}

void AppManagerView::AjustUiAfterTaskCanceled()
{
    // Re-enables the view and shows Remove's text as enabled; the ticks and the queue are kept as
    // they are.
    setEnabled(true);
    m_pUninstall->setStyleSheet(kRemoveEnabledStyle);
}

// Handles one removal report and returns true while apps remain queued.
bool AppManagerView::UpdateView(int status, const AppResultInfo *reported)
{
    // A report without a queued app has nothing to mark.
    if (m_listUninstall.isEmpty()) {
        return false;
    }
    // Removals run in queue order; a report that names its app is matched by identity.
    int index = reported ? m_listUninstall.indexOf(*reported) : 0;
    if (index < 0) {
        index = 0;
    }
    const AppResultInfo done = m_listUninstall.takeAt(index);
    if (status == kStatusRemoved) {
        // A negative size adds nothing.
        m_ullAllUninstallSize += quint64(qMax<qint64>(0, done.llTotalSize));
        setItemState(GetAppByRow(done), 1);
    } else {
        // The app is still on the device: it goes back into the shared list with its own record.
        m_pTable->removeCellWidget(GetAppByRow(done), 4);
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        QList<AppResultInfo> &shared = global->m_obOneKeyScanResult.m_obLApps;
        // contains uses AppResultInfo's equality, so an app already back in the list is not added
        // twice; the record that goes back is unticked.
        if (!shared.contains(done)) {
            AppResultInfo record = done;
            record.bIsChecked = false;
            shared.append(record);
        }
    }
    if (!m_listUninstall.isEmpty()) {
        // The next app in queue order shows the running movie.
        setItemState(GetAppByRow(m_listUninstall.first()), 0);
    }
    return !m_listUninstall.isEmpty();
}

void AppManagerView::SetTicksEnabled(bool enabled)
{
    // Enables or disables the select-all box and every row box together; the callers handle the
    // buttons.
    m_pCheckAll->setEnabled(enabled);
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (AppManagerSubWidget *box = RowBox(row)) {
            box->CheckBox()->setEnabled(enabled);
        }
    }
}

void AppManagerView::SLOT_UninstallFinshed()
{
    EnsureForm();
    // Re-enables the view, the ticks and Back, but not Remove or the tabs.
    setEnabled(true);
    SetTicksEnabled(true);
    m_pBack->SetCustomButtonEnable(true);
    m_listUninstall.clear();
    // Refills m_listUninstall with the apps still ticked, in table order, taking their records
    // from m_listApps.
    const int rows = qMin(m_pTable->rowCount(), m_listApps.size());
    for (int i = 0; i < rows; ++i) {
        AppManagerSubWidget *box = RowBox(i);
        if (box && box->getCheckedState()) {
            m_listUninstall.append(m_listApps[i]);
        }
    }
}

void AppManagerView::slotShowBackView()
{
    // ScanResultBack::Leave decides when the callback runs; the page it passes is forwarded
    // unchanged in onShowBackView.
    ScanResultBack::Leave(this, [this](int page) { emit onShowBackView(page); });
}
