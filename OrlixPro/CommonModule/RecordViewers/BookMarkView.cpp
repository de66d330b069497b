/*
 * The bookmark viewer on ZmRecordTableOf. It binds the form's table, applies the grid look with a
 * header box and the erase type, and builds each row from the shared bookmark list.
 */
#include "BookMarkView.h"
#include "ui_BookMarkView.h"

#include "UI_Framework/FormFont.h"

BookMarkView::BookMarkView(int eraseType, QList<BOOKMARK> *list, QWidget *parent)
    : ZmRecordTableOf<BOOKMARK>(eraseType, list, nullptr, parent)
    , ui(new Ui::BookMarkView)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
}

BookMarkView::~BookMarkView() = default;

bool BookMarkView::GetAllCheckBoxStatus() const
{
    return !m_pDataList || !m_pDataList->isEmpty();
}

void BookMarkView::InitCtrl()
{
    UseTable(ui->bookMarkTWdgt);
    InitDialogTable();
}

void BookMarkView::InitDialogTable()
{
    ApplyGridLook({QString(), QString(), tr("Title"), tr("URL")}, {60, 20, 200}, 1);
    CreateHeadCheckBox();
    ApplyEraseType();
    ConnectTable();
}

void BookMarkView::InsertRow(int row)
{
    // The row indexes the shared list, so the list must hold at least row + 1 bookmarks.
    InsertItemToTable(m_pDataList->at(row), row);
}

void BookMarkView::InsertItemToTable(BOOKMARK record, int row)
{
    QTableWidget *table = ui->bookMarkTWdgt;
    MakeRowBox(row, Qt::Unchecked);
    auto *hidden = new QTableWidgetItem(record.strTitle);
    hidden->setTextAlignment(Qt::AlignCenter);
    auto *title = new QTableWidgetItem(record.strTitle);
    title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *url = new QTableWidgetItem(record.strURL);
    url->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Column 0 holds the row box made above. Column 1 gets a centred copy of the title, and
    // columns 2 and 3 get the title and the URL.
    table->setItem(row, 1, hidden);
    table->setItem(row, 2, title);
    table->setItem(row, 3, url);
}
