#pragma once

#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "Global_Class/Records.h"

#include <QScopedPointer>

namespace Ui {
class CallLogView;
}

// The call history of the scan result browser: name with the default avatar, phone number, date,
// call type and duration per call, ticked row by row with erase type 1.
class CallLogView : public ZmRecordTableOf<CALL_LOG_SESSION>
{
    Q_OBJECT
public:
    CallLogView(int eraseType, QList<CALL_LOG_SESSION> *list, QWidget *parent);
    ~CallLogView() override;

    // The shown text of a call type.
    static QString CallTypeText(int callType);

protected:
    void InsertRow(int row) override;

private:
    void InitCtrl();
    void InitMiddleTable();
    void InitHead();
    void InsertItemToTable(CALL_LOG_SESSION record, int row);
    void FitColumns();

    const QScopedPointer<Ui::CallLogView> ui;
    int m_nRowHeight = 40;
};
