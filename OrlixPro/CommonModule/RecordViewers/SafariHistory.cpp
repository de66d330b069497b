/*
 * Fills the base view's grid with one row per Safari history entry, each built when the base view
 * first needs it, with a check box in column 0.
 */
#include "SafariHistory.h"
#include "ui_SafariHistory.h"

#include "UI_Framework/FormFont.h"

#include <QHeaderView>

SafariHistory::SafariHistory(int eraseType, QList<STSafariHistoryData> *list, QWidget *parent)
    : ZmRecordTableOf<STSafariHistoryData>(eraseType, list, &STSafariHistoryData::bIsChecked, parent)
    , ui(new Ui::SafariHistory)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
}

SafariHistory::~SafariHistory() = default;

void SafariHistory::InitCtrl()
{
    UseTable(ui->SafariHistory_2);
    // Column 1, 20 px wide, is hidden; it holds each entry's ID.
    ApplyGridLook({QString(), QString(), tr("Title"), tr("URL")}, {60, 20, 200, 200}, 1);
    CreateHeadCheckBox();
    ApplyEraseType();
    ConnectTable();
}

void SafariHistory::InsertRow(int row)
{
    InsertItemToTable(m_pDataList->at(row), row);
}

void SafariHistory::InsertItemToTable(STSafariHistoryData record, int row)
{
    QTableWidget *table = ui->SafariHistory_2;
    // The box starts from the record's flag, so ticks made before the row was built still show.
    MakeRowBox(row, record.bIsChecked ? Qt::Checked : Qt::Unchecked);
    table->setItem(row, 1, GridItem(QString::number(record.nID)));
    table->setItem(row, 2, GridItem(record.strTitle));
    table->setItem(row, 3, GridItem(record.strURL));
    for (int column = 1; column <= 3; ++column) {
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    }
}
