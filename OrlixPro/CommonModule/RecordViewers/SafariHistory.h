#pragma once

#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "Global_Class/Records.h"

#include <QScopedPointer>

namespace Ui {
class SafariHistory;
}

// The Safari history of the scan result browser: title and URL per entry in the grid look, ticked
// row by row with erase type 1.
class SafariHistory : public ZmRecordTableOf<STSafariHistoryData>
{
    Q_OBJECT
public:
    SafariHistory(int eraseType, QList<STSafariHistoryData> *list, QWidget *parent);
    ~SafariHistory() override;

protected:
    void InsertRow(int row) override;

private:
    void InitCtrl();
    void InsertItemToTable(STSafariHistoryData record, int row);

    const QScopedPointer<Ui::SafariHistory> ui;
};
