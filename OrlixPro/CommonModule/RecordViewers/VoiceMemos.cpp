/*
 * Lays out a scan's voice memos as picture tiles in a five-column table and turns the category box
 * and a right-button menu into all-or-none reports to the browser. ShowAllVoiceMemo runs the steps
 * in order: InitData takes the addresses of the list's records, UpdateVoiceMemoView sizes the
 * grid, and SltAddShowCtrl puts a tile in each cell up to the memo count. Reports go out only
 * after the scan is over and only for a non-empty list.
 */
#include "VoiceMemos.h"
#include "ui_VoiceMemos.h"

#include "CommonModule/RecordViewers/CommomImgCtrlLabel.h"
#include "Global_Class/AppGlobals.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

VoiceMemos::VoiceMemos(int eraseType, QList<VOICEMEMO> *list, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VoiceMemos)
    , m_nEraseType(eraseType)
    , m_pDataList(list)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
}

VoiceMemos::~VoiceMemos() = default;

void VoiceMemos::InitCtrl()
{
    m_strImagePath = gSkin.GetImagePath() + QStringLiteral("default_audio.png");

    QTableWidget *table = ui->tableWidget;
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setVisible(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameShape(QFrame::NoFrame);
    table->setShowGrid(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);

    m_pMenu = new QMenu(this);
    m_pActionCheckAll = new QAction(tr("Check All"), m_pMenu);
    m_pActionUncheckAll = new QAction(tr("Uncheck All"), m_pMenu);
    m_pMenu->addAction(m_pActionCheckAll);
    m_pMenu->addAction(m_pActionUncheckAll);
    connect(m_pActionCheckAll, &QAction::triggered, this, &VoiceMemos::SltSelectAllVoiceMemo);
    connect(m_pActionUncheckAll, &QAction::triggered, this, &VoiceMemos::SltUnSelectVoiceMemo);
    connect(ui->tableWidget, &JStyleTableWidget::SglRightBtnClicked, this, &VoiceMemos::ShowMenu);

    table->setStyleSheet(QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, "
        "255);gridline-color: rgb(238, 238, 238);border-color: rgb(203, 197, 197);border: 0px solid #cbc5c5;"));
    table->installEventFilter(this);
}

QString VoiceMemos::TileName(const VOICEMEMO &memo)
{
    return memo.strID.isEmpty() ? memo.strName : memo.strID;
}

void VoiceMemos::ShowAllVoiceMemo()
{
    InitData();
    UpdateVoiceMemoView();
    SltAddShowCtrl();
}

bool VoiceMemos::DataIsChange() const
{
    return m_pDataList->size() != m_obLShowVoiceMemo.size();
}

void VoiceMemos::LoadChangedData()
{
    ShowAllVoiceMemo();
}

void VoiceMemos::InitData()
{
    m_obLShowVoiceMemo.clear();
    for (VOICEMEMO &memo : *m_pDataList) {
        m_obLShowVoiceMemo.append(&memo);
    }
}

void VoiceMemos::UpdateVoiceMemoView()
{
    QTableWidget *table = ui->tableWidget;
    table->clearContents();
    // On an early return the row and column counts stay as they were, and SltAddShowCtrl still
    // walks them, placing tiles only up to the memo count.
    if (m_obLShowVoiceMemo.isEmpty() || width() < 1) {
        return;
    }
    const int memos = m_obLShowVoiceMemo.size();
    table->setColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        table->setColumnWidth(column, kColumnWidth);
    }
    // Rounds up: 12 memos give 2 + 1 = 3 rows, the last holding two tiles.
    table->setRowCount(memos / kColumns + (memos % kColumns != 0 ? 1 : 0));
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setRowHeight(row, kRowHeight);
    }
}

void VoiceMemos::SltAddShowCtrl()
{
    QTableWidget *table = ui->tableWidget;
    const int memos = m_obLShowVoiceMemo.size();
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            // Row-major: row 2, column 1 shows memo 11.
            const int index = row * kColumns + column;
            if (index >= memos) {
                break;
            }
            // Made without a parent; setCellWidget hands the tile to the table, and its fixed
            // 116-px width sits inside the 120-px column.
            auto *tile = new CommomImgCtrlLabel(m_strImagePath, TileName(*m_obLShowVoiceMemo.at(index)), nullptr);
            tile->setMinimumSize(116, kRowHeight);
            tile->setMaximumSize(116, kRowHeight);
            table->setCellWidget(row, column, tile);
        }
    }
}

void VoiceMemos::ReportAllOrNone(int check)
{
    // ScanIsOverFlag is a global; before it is set, and for an empty list, a click goes
    // unanswered.
    if (!ScanIsOverFlag || m_pDataList->isEmpty()) {
        return;
    }
    // No record's flag is written here.
    emit checkCheckSignal(check);
}

void VoiceMemos::SltSelectAllVoiceMemo()
{
    ReportAllOrNone(Qt::Checked);
}

void VoiceMemos::SltUnSelectVoiceMemo()
{
    ReportAllOrNone(Qt::Unchecked);
}

void VoiceMemos::receiveLeftCheckBoxState(bool checked)
{
    if (checked) {
        SltSelectAllVoiceMemo();
    } else {
        SltUnSelectVoiceMemo();
    }
}

void VoiceMemos::PopupMenuAtCursor()
{
    // Shown without an event loop of its own, so the page keeps running while it is open.
    m_pMenu->show();
    m_pMenu->move(QCursor::pos());
}

void VoiceMemos::ShowMenu()
{
    if (!ScanIsOverFlag) {
        return;
    }
    PopupMenuAtCursor();
}

bool VoiceMemos::eventFilter(QObject *watched, QEvent *event)
{
    // A right press sent to the table itself opens the menu without ShowMenu's scan check and is
    // consumed, so the table never sees it; the menu's actions still check the scan state in
    // ReportAllOrNone.
    if (watched == ui->tableWidget && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        PopupMenuAtCursor();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
