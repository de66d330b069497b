#pragma once

#include "CommonControl/ZmFrameDialog.h"

#include <QString>

class libAutoUpdate;
namespace Ui {
class AutoUpdate;
}

// The frameless update dialog: asks the update service for the newest version, shows the
// announcement text of a newer one and offers its download link. It is never modal; closing it only
// hides it. The query chain, answer by answer:
//   "ver" newer than this program  -> ask for "info" (state 1); otherwise "No update is available."
//   "info" or "exinfo" (an address) -> fetch it with a plain GET
//   "link"                          -> ask for "exinfo" (state 1)
//   reply of the plain GET          -> show it, enable both buttons, ask for "plink" (state 4)
//   "plink"                         -> the download link
// A version answer that is not a version (an error page, an empty answer) counts as a failed request;
// other empty answers are ignored. Only http and https addresses are fetched or opened. When a
// request of the chain fails, the dialog says that the check failed (unless the announcement is
// already shown) and enables the close button so the user can leave.
class AutoUpdate : public ZmFrameDialog
{
    Q_OBJECT

public:
    explicit AutoUpdate(QWidget *parent = nullptr);
    ~AutoUpdate() override;

    void initData();

public slots:
    void slotCheckUpdate(int type, QString info);
    void slotUpdateLink();

private:
    void EnableButton(QWidget *button);
    void slotRequestFailed();
    void slotOpenTextLink(const QString &address);

    int state = 0; // 0 idle, 1 waiting for the announcement text, 4 waiting for the download link
    Ui::AutoUpdate *ui;
    libAutoUpdate *m_pAutoUpdate = nullptr;
    QString link;

    Q_DISABLE_COPY(AutoUpdate)
};
