#pragma once

#include "CommonControl/ZmFrameDialog.h"
#include "Controller/ConnectionGuard.h"

#include <QScopedPointer>

namespace Ui {
class CDecodingCheckDig;
}

// Asks for the password of the device's encrypted backup. Submitting (the small button, Return or
// the keypad's Enter) hands a non-empty password to the device library and accepts, so exec()
// returns 1; whether it was right is for the caller to test. An empty field only warns. Escape
// does nothing: the title bar's close button is the way to give up, and exec() then returns 0.
// The typed text stays in the field between runs of the same dialog object and goes with it.
// The password is for the phone connected when the dialog was made: once a device has come or gone
// since, submitting closes the dialog as given up and hands nothing over.
class CDecodingCheckDig : public ZmFrameDialog
{
    Q_OBJECT
public:
    explicit CDecodingCheckDig(QWidget *parent = nullptr);
    ~CDecodingCheckDig() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void SlotButtonClicked(bool checked = false);

private:
    const QScopedPointer<Ui::CDecodingCheckDig> m_ui;
    const ConnectionGuard m_connection;
};
