/*
 * Shows up to twenty app tiles in a five-by-four table, built from a PHOTO_INFO list that the view
 * keeps by pointer and writes ticks into. The constructor styles the table and watches its
 * viewport. initData then stores the list, rebuilds the grid, fits the rows and adds the tiles. A
 * tile's tick signal updates the matching entry by id and re-checks whether Erase Now may be
 * enabled, and viewport resizes refit the row heights. Back asks for confirmation before it
 * requests page 0, Erase Now requests page 3, and the show and hide hooks keep the flag
 * FragmentIsShow reports.
 */
#include "ZmFragmentAppView.h"
#include "ui_ZmFragmentAppView.h"

#include "AppShowWidget.h"
#include "CommonControl/ZmMessageBox.h"
#include "DeviceConnect/DeviceDialog.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QEvent>
#include <QHeaderView>
#include <QPixmap>

namespace {

// Five columns by four rows, so the grid holds at most twenty tiles; initControl gives no tile to
// any entry past the twentieth.
const int kColumns = 5;
const int kRows = 4;
// Tiles are fixed at 130 by 78; columns are 150 wide and FitRows never makes a row lower than 78.
const int kTileWidth = 130;
const int kTileHeight = 78;
// The rows' height where the grid has room for it.
const int kRowHeight = 140;

} // namespace

ZmFragmentAppView::ZmFragmentAppView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::ZmFragmentAppView)
{
    // setupUi must run first, because initView and the connects below use the widgets it creates.
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    initView();
    connect(ui->pushButton_back, &QPushButton::clicked, this, &ZmFragmentAppView::slotClickedBackBtn);
    connect(ui->pushButton_eraseNow, &QPushButton::clicked, this, &ZmFragmentAppView::slotClickedEraseNowBtn);
}

ZmFragmentAppView::~ZmFragmentAppView() = default;

void ZmFragmentAppView::initView()
{
    QTableWidget *table = ui->tableWidget;
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameShape(QFrame::NoFrame);
    table->setShowGrid(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The fifth column takes whatever width is left beyond the 150 px each column is given in
    // initData.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setStyleSheet(QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, 255);"
        "gridline-color: rgb(238, 238, 238);border-color: rgb(203, 197, 197);border: 0px solid #cbc5c5;"));
    // Without this filter, eventFilter never sees viewport resizes and rows would keep the heights
    // set at load time.
    table->viewport()->installEventFilter(this);

    ui->label_image->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("fragment_app.png")));

    const QColor white(255, 255, 255, 255);
    // The disabled image matters because checkEreaseButtonState disables this button while no
    // entry is ticked.
    ui->pushButton_eraseNow->SetCustomButtonBkFileName(
        QStringLiteral("button110_2_normal.png"), QStringLiteral("button110_hover.png"),
        QStringLiteral("button110_pressing.png"), QString(), QStringLiteral("button110_disable.png"));
    ui->pushButton_eraseNow->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_eraseNow->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui->pushButton_back->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
                                                   QStringLiteral("back_button_hover.png"),
                                                   QStringLiteral("back_button_pressing.png"), QString(), QString());
    ui->pushButton_back->SetCustomButtonTextColor(QColor(41, 144, 255), white, white, white, white);
    ui->pushButton_back->SetCustomButtonTextPos(QRect(0, 0, 110, 30));

    ui->label->setFont(gSkin.GetFontStyle(CSkin::eFont13));
    ui->pushButton_back->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->pushButton_eraseNow->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
}

void ZmFragmentAppView::initData(QList<PHOTO_INFO> *list)
{
    // Only the pointer is stored, so the list must stay alive while tiles can still emit ticks
    // into it.
    m_pAppList = list;
    QTableWidget *table = ui->tableWidget;
    table->clear();
    // The column and row counts are fixed whatever the list's size, so an empty list still leaves
    // a blank five-by-four grid.
    table->setColumnCount(kColumns);
    table->setRowCount(kRows);
    for (int column = 0; column < kColumns; ++column) {
        table->setColumnWidth(column, 150);
    }
    // Rows are fitted before the tiles are placed, using the viewport's current height.
    FitRows();
    initControl();
}

// Four rows of 140 px are higher than the grid of our window: the rows shrink so that every app
// shows without scrolling, but never below a tile.
void ZmFragmentAppView::FitRows()
{
    QTableWidget *table = ui->tableWidget;
    // A viewport 400 px high gives room 100, and qBound(78, 100, 140) sets rows to 100. A 600 px
    // viewport gives 150, capped to 140. A 280 px viewport gives 70, raised to 78, so the grid
    // then needs its vertical scroll bar.
    const int room = table->viewport()->height() / kRows;
    const int height = qBound(kTileHeight, room, kRowHeight);
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setRowHeight(row, height);
    }
}

bool ZmFragmentAppView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->tableWidget->viewport() && event->type() == QEvent::Resize) {
        FitRows();
    }
    return CCustomWidget::eventFilter(watched, event);
}

// One tile per entry, five to a row; the table owns the tiles and deletes them on the next clear.
void ZmFragmentAppView::initControl()
{
    if (!m_pAppList || m_pAppList->isEmpty()) {
        return;
    }
    // With 23 entries only the first 20 get tiles, yet all 23 still count in
    // checkEreaseButtonState.
    const int count = qMin(m_pAppList->size(), kRows * kColumns);
    for (int index = 0; index < count; ++index) {
        const PHOTO_INFO &entry = m_pAppList->at(index);
        // nID and llSize are narrowed to int; the tile's tick signal carries back that int id,
        // which slotCheckedSingleAppState compares against int(nID).
        auto *tile = new AppShowWidget(entry.strPath, entry.strText3, entry.bIsChecked, int(entry.nID),
                                       int(entry.llSize));
        tile->setFixedSize(kTileWidth, kTileHeight);
        connect(tile, &AppShowWidget::signalAppIsChecked, this, &ZmFragmentAppView::slotCheckedSingleAppState);
        // Row-major placement: index 7 goes to row 1, column 2.
        ui->tableWidget->setCellWidget(index / kColumns, index % kColumns, tile);
    }
    checkEreaseButtonState();
}

void ZmFragmentAppView::checkEreaseButtonState()
{
    int ticked = 0;
    if (m_pAppList) {
        // Every entry in the list is counted, including those beyond the twentieth that have no
        // tile.
        for (const PHOTO_INFO &entry : qAsConst(*m_pAppList)) {
            ticked += entry.bIsChecked ? 1 : 0;
        }
    }
    ui->pushButton_eraseNow->SetCustomButtonEnable(ticked > 0);
}

void ZmFragmentAppView::slotCheckedSingleAppState(int aId, bool check)
{
    if (!m_pAppList) {
        return;
    }
    // Only the first entry with a matching id is changed; if no id matches, the list stays as it
    // was, but the button is still re-checked.
    for (PHOTO_INFO &entry : *m_pAppList) {
        if (int(entry.nID) == aId) {
            entry.bIsChecked = check;
            break;
        }
    }
    checkEreaseButtonState();
}

void ZmFragmentAppView::slotClickedBackBtn()
{
    ZmMessageBox box(tr("If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
                     tr("Warning"), ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.setIcon(QStringLiteral("/tip_warning.png"));
    // The page stays, and the tabs stay locked, unless the dialog runs and Yes is clicked.
    if (!DeviceDialog::ExecOnPage(box, this) || box.GetClickedBtn() != ZmMessageBox::eYes) {
        return;
    }
    // The feature's tabs are unlocked first, and only then is page 0 requested.
    MainView::SetTabsLocked(eEraseFragmentDataModel, false);
    emit signalClickedBack(0);
}

void ZmFragmentAppView::slotClickedEraseNowBtn()
{
    // Nothing is checked here; the button's enabled state is the only gate before page 3 is
    // requested.
    emit signalClickedErase(3);
}

bool ZmFragmentAppView::FragmentIsShow() const
{
    return m_bIsShow;
}

void ZmFragmentAppView::InitShowEventData()
{
    m_bIsShow = true;
}

void ZmFragmentAppView::InitHideEventData()
{
    m_bIsShow = false;
}
