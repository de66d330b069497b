#pragma once

#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "Global_Class/Records.h"

#include <QScopedPointer>

namespace Ui {
class SafariCookie;
}

// The Safari cookies of the scan result browser: name, creation, expiry and size per cookie in the
// grid look. Cookies are chosen only as a whole with the browser's box, so the check column and the
// header box stay hidden and only receiveLeftCheckBoxState writes the cookies' flags.
class SafariCookie : public ZmRecordTableOf<STSafariCookieData>
{
    Q_OBJECT
public:
    SafariCookie(int eraseType, QList<STSafariCookieData> *list, QWidget *parent);
    ~SafariCookie() override;

protected:
    void InsertRow(int row) override;
    // True for a null or an empty list, else whether every cookie is checked.
    bool GetAllCheckBoxStatus() const override;

private:
    void InitCtrl();
    void InsertItemToTable(STSafariCookieData record, int row);

    const QScopedPointer<Ui::SafariCookie> ui;
};
