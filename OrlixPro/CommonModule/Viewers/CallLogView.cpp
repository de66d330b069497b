/*
 * Shows a list of call records as a seven-column table, built on ZmRecordTableOf, which reads and
 * sets each record's check mark through the bIsChecked member passed to it. The constructor builds
 * the form and then calls InitCtrl. InitCtrl styles the table and calls InitMiddleTable.
 * InitMiddleTable sets up the columns, the header, the head check box, the erase type and the
 * connections, in that order. InsertRow fills one table row from the record at the same index: a
 * check box, a hidden ID, then name, phone number, date, type text and duration.
 */
#include "CallLogView.h"
#include "ui_CallLogView.h"

#include "CommonControl/ZmLineDelegate.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "UI_Framework/CSkin.h"

#include <QHeaderView>
#include <QIcon>

namespace
{

// One width for each of the seven columns; the loop in InitMiddleTable reads all seven entries, so
// this list must stay as long as the column count.
const int kColumnWidths[] = { 60, 10, 146, 130, 130, 100, 60 };

} // namespace

// The list goes to the base by pointer, and InsertRow later reads records through m_pDataList
// rather than from a copy made here.
CallLogView::CallLogView(int eraseType, QList<CALL_LOG_SESSION> *list, QWidget *parent)
    : ZmRecordTableOf<CALL_LOG_SESSION>(eraseType, list, &CALL_LOG_SESSION::bIsChecked, parent)
    , ui(new Ui::CallLogView)
{
    ui->setupUi(this);
    // InitCtrl uses callLogTableWidget, which only exists once setupUi has run.
    InitCtrl();
}

CallLogView::~CallLogView() = default;

// Maps the record's numeric call type to a translated label; 1 and 9 both give outgoing, and any
// code not listed, such as 2, gives unknown.
QString CallLogView::CallTypeText(int callType)
{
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
    // Column 0 carries the row check box under an empty header, and column 1 holds the record ID,
    // hidden from view.
    table->setColumnCount(7);
    table->setColumnHidden(1, true);
    table->setIconSize(QSize(26, 26));
    table->verticalHeader()->setVisible(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setFixedHeight(40);
    table->verticalHeader()->setDefaultSectionSize(40);
    // The delegate is parented to the table, so it is freed along with the table.
    table->setItemDelegate(new ZmLineDelegate(table));
    QFont font(QStringLiteral("Avenir"), 12);
    font.setWeight(QFont::Normal);
    table->setFont(font);
    for (int column = 0; column < 7; ++column) {
        table->setColumnWidth(column, kColumnWidths[column]);
    }
    // These run only after the column count and widths are set, since the header labels and head
    // check box need the seven columns to exist.
    InitHead();
    CreateHeadCheckBox();
    ApplyEraseType();
    ConnectTable();
}

void CallLogView::InitHead()
{
    QTableWidget *table = ui->callLogTableWidget;
    table->setHorizontalHeaderLabels(
        { QString(), QString(), tr("Name"), tr("Phone Number"), tr("Date"), tr("Type"), tr("Time") });
    QFont font(QStringLiteral("Avenir"), 12);
    font.setWeight(QFont::Bold);
    table->horizontalHeader()->setFont(font);
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: transparent;border: 0px solid #eeeeee;color: #616c72;border-width:0px "
        "0px 0.5px 0px;border-color: #e8e8e8;}"));
}

void CallLogView::InsertRow(int row)
{
    // row serves as both the index into the data list and the table row, so the table must already
    // have that row and the list at least row+1 entries.
    InsertItemToTable(m_pDataList->at(row), row);
}

void CallLogView::InsertItemToTable(CALL_LOG_SESSION record, int row)
{
    QTableWidget *table = ui->callLogTableWidget;
    MakeRowBox(row, record.bIsChecked ? Qt::Checked : Qt::Unchecked);

    // An empty contact name shows as the translated unknown, in the cell and in its tooltip.
    const QString name = record.strContactName.isEmpty() ? tr("unknown") : record.strContactName;
    QIcon avatar;
    avatar.addFile(
        gSkin.GetImagePath() + QStringLiteral("avatar_mini_def.png"), QSize(26, 26), QIcon::Normal, QIcon::Off);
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

    // Each insert fixes all seven columns, resets the date width, and sets the header to 36, so
    // once any row exists the header is lower than the 40 set in InitMiddleTable.
    for (int column = 0; column < 7; ++column) {
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    }
    table->setColumnWidth(4, 130);
    table->setRowHeight(row, 40);
    table->horizontalHeader()->setFixedHeight(36);
}
