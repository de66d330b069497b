/*
 * Fills the base view's grid with one row per Safari cookie, each built when the base view first
 * needs it.
 */
#include "SafariCookie.h"
#include "ui_SafariCookie.h"

#include "UI_Framework/FormFont.h"

#include <QHeaderView>

SafariCookie::SafariCookie(int eraseType, QList<STSafariCookieData> *list, QWidget *parent)
    : ZmRecordTableOf<STSafariCookieData>(eraseType, list, &STSafariCookieData::bIsChecked, parent)
    , ui(new Ui::SafariCookie)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
}

SafariCookie::~SafariCookie() = default;

bool SafariCookie::GetAllCheckBoxStatus() const
{
    return AllRecordsChecked();
}

void SafariCookie::InitCtrl()
{
    UseTable(ui->SafariCookieTable);
    // -1 hides no column through the grid look.
    ApplyGridLook({QString(), tr("Name"), tr("Created"), tr("Expired"), tr("Size")}, {60, 200, 100, 100}, -1);
    CreateHeadCheckBox();
    // false keeps column 0 and the header box hidden whatever the erase type.
    ApplyEraseType(false);
    ConnectTable();
}

void SafariCookie::InsertRow(int row)
{
    InsertItemToTable(m_pDataList->at(row), row);
}

void SafariCookie::InsertItemToTable(STSafariCookieData record, int row)
{
    QTableWidget *table = ui->SafariCookieTable;
    // The hidden box marks the row as built and shows the cookie's flag should the column ever show.
    MakeRowBox(row, record.bIsChecked ? Qt::Checked : Qt::Unchecked);
    // The three texts are joined with no separator; the tooltip escapes them and keeps their
    // spacing.
    const QString name = QStringLiteral("%1%2%3").arg(record.strText1, record.strText2, record.strText3);
    QTableWidgetItem *nameItem = GridItem(name);
    nameItem->setToolTip(PlainToolTip(name));
    table->setItem(row, 1, nameItem);
    table->setItem(row, 2, GridItem(record.strCreateDate));
    table->setItem(row, 3, GridItem(record.strExpireDate));
    table->setItem(row, 4, GridItem(tr("%1 B").arg(record.nSize)));

    // Set again on each built row; these widths replace the 200, 100 and 100 that InitCtrl gave
    // columns 1 to 3.
    const int widths[] = {200, 150, 150, 100};
    for (int column = 1; column <= 4; ++column) {
        table->setColumnWidth(column, widths[column - 1]);
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    }
}
