#pragma once

#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "Global_Class/Records.h"

#include <QScopedPointer>

namespace Ui {
class BookMarkView;
}

// The Safari bookmarks of the scan result browser: title and URL per bookmark in the grid look.
// Bookmarks are erased as a whole category: the viewer keeps no checked state per bookmark and
// never writes a bookmark; its boxes only follow the browser's box.
class BookMarkView : public ZmRecordTableOf<BOOKMARK>
{
    Q_OBJECT
public:
    BookMarkView(int eraseType, QList<BOOKMARK> *list, QWidget *parent);
    ~BookMarkView() override;

protected:
    void InsertRow(int row) override;
    // True for a null list, false for an empty one, else true: no bookmark is looked at.
    bool GetAllCheckBoxStatus() const override;

private:
    void InitCtrl();
    void InitDialogTable();
    void InsertItemToTable(BOOKMARK record, int row);

    const QScopedPointer<Ui::BookMarkView> ui;
};
