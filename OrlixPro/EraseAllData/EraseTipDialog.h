#pragma once

#include "CommonControl/ZmFrameDialog.h"

#include <QScopedPointer>

class QTimer;

namespace Ui {
class EraseTipDialog;
}

// The small frameless tips of the erase features, in two kinds chosen at construction:
// - the Find My iPhone tip asks the user to turn Find My iPhone off before an erase, with three
//   help links and "Try Again"; its caller runs it with exec() and destroys it afterwards;
// - the device-locked tip asks the user to unlock the device with its passcode, with "Continue";
//   the main window builds it once, shows it with show() while the device is locked and closes it
//   when it is unlocked.
// Every way of closing a tip only hides it; exec() returns 0 however it was closed.
class EraseTipDialog : public ZmFrameDialog
{
    Q_OBJECT
public:
    enum DialogType { eFindMyiPhoneTip = 1, eDeviceLockedTip = 2 };

    // The device-locked tip's check timer.
    static const int kCheckIntervalMs = 40000;

    explicit EraseTipDialog(DialogType type, QWidget *parent = nullptr);
    ~EraseTipDialog() override;

    DialogType Type() const { return m_eType; }

    // The main site's article on turning off Find My iPhone (the tip's first link by default).
    static QString FindMyiPhoneArticleUrl();

    // Test seam: the next tip that runs exec() returns 0 at once without showing itself and is
    // recorded in ModalScript (title and message). The answer's value is not used.
    static void SetNextAnswer(int answer = 0);

signals:
    void onCheckTimer();
    void onCloseDialog();

public slots:
    int exec() override;
    void slotTryAgain();
    void slotContinue();
    void slotTurnOffFindMyiPhone(QString url);
    void slotPopupFindMyiPhone(QString url);
    void slotHowToTurnoffFindMyiPhone(QString url);
    void slotCheckLock();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void DressCommon();
    void SetUpFindMyiPhoneTip();
    void SetUpDeviceLockedTip();

    const QScopedPointer<Ui::EraseTipDialog> m_ui;
    const DialogType m_eType;
    // Made by the device-locked tip only; runs for the dialog's life, shown or not.
    QTimer *m_pCheckTimer = nullptr;
};
