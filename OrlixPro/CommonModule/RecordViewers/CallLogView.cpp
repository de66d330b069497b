/*
 * Shows call records as a seven-column table built on the shared record-table base: a check box
 * column, a hidden id column, then name, number, date, call type and duration. The constructor
 * builds the form, then InitCtrl styles the table and InitMiddleTable sets it up in this order:
 * header, column widths, header check box, erase type, table connections. InsertRow fills the row
 * at a given position from the record at the same position in m_pDataList, and its box mirrors
 * that record's bIsChecked. FitColumns measures the whole list once and stores the row height that
 * each inserted row reuses.
 */
#include "CallLogView.h"
#include "ui_CallLogView.h"

#include "CommonControl/ZmLineDelegate.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QHeaderView>
#include <QIcon>

namespace {

// The narrowest each column is; number, date, type and duration grow to their text. The number
// column is held to its label and numbers alone (0 here): its designed 130 px left the name too
// little room for a name of two words.
const int kCallColumnWidths[] = {ZmRecordTableView::kBoxColumnWidth, 10, 146, 0, 130, 100, 60};

} // namespace

CallLogView::CallLogView(int eraseType, QList<CALL_LOG_SESSION> *list, QWidget *parent)
    : ZmRecordTableOf<CALL_LOG_SESSION>(eraseType, list, &CALL_LOG_SESSION::bIsChecked, parent)
    , ui(new Ui::CallLogView)
{
    // setupUi must run first: ApplyFormFontSizes and InitCtrl both work on the widgets the form
    // creates, and InitCtrl reads ui->callLogTableWidget.
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
}

CallLogView::~CallLogView() = default;

QString CallLogView::CallTypeText(int callType)
{
    // Codes 1 and 9 share one label, and any code not listed gives "unknown". FitColumns sizes the
    // type column from this same text, so changing a label also changes that column's width.
    switch (callType) {
    case 0:
        return tr("incoming");
    case 1:
    case 9:
        return tr("outgoing");
    case 17:
        return tr("outgoing facetime");
    case 64:
        return tr("incoming facetime missed");
    case 65:
        return tr("incoming missed");
    default:
        return tr("unknown");
    }
}

void CallLogView::InitCtrl()
{
    // The table is handed to the base before InitMiddleTable calls the base helpers, such as
    // CreateHeadCheckBox, ApplyEraseType and ConnectTable.
    UseTable(ui->callLogTableWidget);
    ui->callLogTableWidget->setAlternatingRowColors(true);
    ui->callLogTableWidget->setStyleSheet(QStringLiteral(
        "background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);color: rgb(97, 108, "
        "114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229,242,255);gridline-color: "
        "rgb(255,255,255);border-color: rgb(238, 238, 238);border: none;"));
    ui->callLogTableWidget->setShowGrid(false);
    InitMiddleTable();
}

void CallLogView::InitMiddleTable()
{
    QTableWidget *table = ui->callLogTableWidget;
    // The columns are 0 box, 1 id (hidden), 2 name, 3 number, 4 date, 5 type and 6 duration.
    // kCallColumnWidths and FitColumns index them in this order.
    table->setColumnCount(7);
    table->setColumnHidden(1, true);
    table->setIconSize(QSize(26, 26));
    table->verticalHeader()->setVisible(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setFixedHeight(40);
    // The delegate is parented to the table, so Qt deletes it with the table.
    table->setItemDelegate(new ZmLineDelegate(table));
    table->setFont(FormFont(QStringLiteral("Avenir"), 12));
    InitHead();
    // This runs after InitHead so the header labels already exist when FitColumns reads
    // HeaderWidthFor(3) for the number column's minimum.
    FitColumns();
    CreateHeadCheckBox();
    ApplyEraseType();
    ConnectTable();
}

void CallLogView::InitHead()
{
    QTableWidget *table = ui->callLogTableWidget;
    table->setHorizontalHeaderLabels(
        {QString(), QString(), tr("Name"), tr("Phone Number"), tr("Date"), tr("Type"), tr("Time")});
    table->horizontalHeader()->setFont(FormFont(QStringLiteral("Avenir"), 12, QFont::Bold));
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: transparent;border: 0px solid #eeeeee;color: #616c72;border-width:0px "
        "0px 0.5px 0px;border-color: #e8e8e8;}"));
}

void CallLogView::InsertRow(int row)
{
    // row must be a valid index into m_pDataList; at() is not bounds-checked here.
    InsertItemToTable(m_pDataList->at(row), row);
}

void CallLogView::InsertItemToTable(CALL_LOG_SESSION record, int row)
{
    QTableWidget *table = ui->callLogTableWidget;
    // The box starts in the record's stored state, so a rebuilt row keeps its tick.
    MakeRowBox(row, record.bIsChecked ? Qt::Checked : Qt::Unchecked);

    // An empty contact name shows the translated "unknown", and the tool tip repeats the shown
    // text.
    const QString name = record.strContactName.isEmpty() ? tr("unknown") : record.strContactName;
    QIcon avatar;
    avatar.addFile(gSkin.GetImagePath() + QStringLiteral("avatar_mini_def.png"), QSize(26, 26), QIcon::Normal,
                   QIcon::Off);
    QTableWidgetItem *nameItem = CentredItem(name);
    nameItem->setIcon(avatar);
    nameItem->setToolTip(PlainToolTip(name));
    QTableWidgetItem *phoneItem = CentredItem(record.strPhoneNumber);
    phoneItem->setToolTip(PlainToolTip(record.strPhoneNumber));

    table->setItem(row, 1, CentredItem(QString::number(record.nID)));
    table->setItem(row, 2, nameItem);
    table->setItem(row, 3, phoneItem);
    table->setItem(row, 4, CentredItem(record.strDate));
    table->setItem(row, 5, CentredItem(CallTypeText(record.nCallType)));
    table->setItem(row, 6, CentredItem(record.strDuration));

    // This uses the height FitColumns stored; it stays 40 if FitColumns has not run.
    table->setRowHeight(row, m_nRowHeight);
    // Once any row is inserted, this replaces the 40 px header height set in InitMiddleTable.
    table->horizontalHeader()->setFixedHeight(36);
}

// Number, date, type and duration are read whole: their columns grow to what the table's font
// needs (a date or a type may take two lines, the row is high enough for them) and the name, which
// is elided with its full text in the tool tip, takes the room that is left.
void CallLogView::FitColumns()
{
    QTableWidget *table = ui->callLogTableWidget;
    QStringList phones;
    QStringList dates;
    QStringList types;
    QStringList durations;
    // With no list, every text list stays empty and each column falls back to its minimum from
    // kCallColumnWidths. For the number column, the header label width is used instead.
    if (m_pDataList) {
        for (const CALL_LOG_SESSION &record : qAsConst(*m_pDataList)) {
            phones << record.strPhoneNumber;
            dates << record.strDate;
            types << CallTypeText(record.nCallType);
            durations << record.strDuration;
        }
    }
    table->setColumnWidth(0, kCallColumnWidths[0]);
    table->setColumnWidth(1, kCallColumnWidths[1]);
    table->setColumnWidth(2, kCallColumnWidths[2]);
    // The number column's table minimum is 0, so it is as wide as its widest number on one line,
    // but never narrower than its header label.
    table->setColumnWidth(3, ColumnWidthFor(phones, 1, qMax(kCallColumnWidths[3], HeaderWidthFor(3))));
    // Dates and types may wrap to two lines (second argument 2), which the two-line row height
    // below leaves room for.
    table->setColumnWidth(4, ColumnWidthFor(dates, 2, kCallColumnWidths[4]));
    table->setColumnWidth(5, ColumnWidthFor(types, 2, kCallColumnWidths[5]));
    table->setColumnWidth(6, ColumnWidthFor(durations, 1, kCallColumnWidths[6]));
    QHeaderView *header = table->horizontalHeader();
    header->setStretchLastSection(false);
    for (int column = 0; column < 7; ++column) {
        // Only the name column stretches. Every other column is fixed, so the name takes whatever
        // width is left and is the text that gets elided.
        header->setSectionResizeMode(column, column == 2 ? QHeaderView::Stretch : QHeaderView::Fixed);
    }
    // The height is kept in m_nRowHeight so InsertItemToTable gives every row the same two-line
    // height.
    m_nRowHeight = RowHeightFor(2, 40);
    table->verticalHeader()->setDefaultSectionSize(m_nRowHeight);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
