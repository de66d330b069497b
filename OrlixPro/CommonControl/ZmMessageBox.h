#pragma once

#include "ZmStyleDialog.h"

#include <QPoint>
#include <QScopedPointer>

namespace Ui {
class ZmMessageBox;
}

// The modal message box of every screen: a title, an icon, a message and up to four buttons chosen
// by a mask of bits (1 Yes, 2 No, 4 OK, 8 Cancel), standing left to right as Yes, OK, No, Cancel.
// After exec(), GetClickedBtn() is the bit of the button that closed the box, 0 when it was closed
// otherwise. An empty title shows the product name. The message is rich text: callers escape any
// outside text they place in it, or use changePlainText. Web links open in the
// browser, or a box gives the address; other links are ignored.
class ZmMessageBox : public ZmStyleDialog
{
    Q_OBJECT
public:
    enum Button { eYes = 1, eNo = 2, eOK = 4, eCancel = 8 };

    ZmMessageBox(const QString &text, const QString &title, int buttons, QWidget *parent = nullptr);
    ~ZmMessageBox() override;

    void setIcon(QString name);
    void setButtonText(QString yes, QString no, QString ok, QString cancel);
    void changeText(QString text);
    // Shows text literally, whatever markup it contains (for text from the device, files or network).
    void changePlainText(const QString &text);
    // Lets the user select and copy the message (an address or a path to copy elsewhere).
    void setTextSelectable();
    int GetClickedBtn();

    QString Title() const { return m_strTitle; }
    QString Text() const { return m_strText; }

    // Test seam: the next box that runs exec() returns this bit at once without showing itself,
    // and records its title and text in ModalScript. One answer serves one box.
    static void SetNextAnswer(int answer);

public slots:
    int exec() override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void slotClose_yes();
    void slotClose_no();
    void slotClose_ok();
    void slotClose_cancel();
    void slotMove(QPoint point);

private:
    QString m_strTitle;
    QString m_strText;
    int m_nButtons = 0;
    int m_nClickedBtn = 0;
    const QScopedPointer<Ui::ZmMessageBox> ui;
};
