#pragma once

#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "Global_Class/Records.h"

#include <QScopedPointer>

class QLabel;

namespace Ui {
class ContactView;
}

// The contacts of the scan result browser. Contacts are erased as a whole category with the
// browser's box, so the viewer keeps no check state per contact: a row box changes only itself,
// and the header box and the browser's box set every row box without touching a record.
class ContactView : public ZmRecordTableOf<CONTACT_INFO>
{
    Q_OBJECT
public:
    ContactView(int eraseType, QList<CONTACT_INFO> *list, QWidget *parent);
    ~ContactView() override;

    // Limits of the name, company and phone cells, measured in the table's font: the room their
    // columns (190, 160 and 150 px) leave beside the avatar and the cell margins. Texts at least
    // this wide are cut to fit.
    static constexpr int kNameColumnWidth = 190;
    static constexpr int kNameWidth = kNameColumnWidth - 26 - 16;
    static constexpr int kCompanyWidth = 160 - 16;
    static constexpr int kPhoneWidth = 150 - 16;

protected:
    void InsertRow(int row) override;
    // Always true: the header box starts checked, also for an empty list.
    bool GetAllCheckBoxStatus() const override;

private:
    void InitCtrl();
    void SetTableRough();
    void InsertItemToTable(const CONTACT_INFO &record, int row);

    const QScopedPointer<Ui::ContactView> ui;
};
