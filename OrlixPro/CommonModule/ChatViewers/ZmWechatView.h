#pragma once

#include "CommonModule/ChatViewers/WeChatContentShow.h"
#include "CommonModule/ChatViewers/ZmConversationView.h"
#include "Global_Class/ChatRecords.h"

#include <QFont>
#include <QList>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QVector>

namespace Ui {
class ZmWechatView;
}

// The WeChat conversations of one account of the scan, in the result browser's right pane: a table
// of conversations (box with the contact's head image, hidden key, name with the newest message's
// date and text) and the chosen conversation as WeChat bubbles, 20 messages at a time. The account
// is entry indexId of the global account list, taken again whenever the table scrolls; the page
// keeps the conversations it shows alive, so a new load never frees them under it.
//
// A tick on a row marks the conversation, every message of it and every message's library item
// (the selection flag the erase step reads) and the bubbles shown of it. A row box shows all the
// listed messages of its conversation, shown in the pane or not (ticked, partial, clear), and the
// conversation's flag is set while any of them is ticked. Rows and bubbles report which messages
// they changed, so that the attachment tile of the same message follows. Erase type 0 hides the
// boxes' check squares.
class ZmWechatView : public ZmConversationView, public WeChatContentOwner
{
    Q_OBJECT
public:
    // list is not read: the account is taken from the global data.
    ZmWechatView(int eraseType, QList<WeChatAccount> &list, QWidget *parent);
    ZmWechatView(int eraseType, QList<WeChatAccount> &list, int indexId, QWidget *parent);
    ~ZmWechatView() override;

    int IndexId() const { return m_nIndexId; }

    // A bubble of the conversation in the pane was ticked or unticked: its row box becomes
    // Checked, partial or Unchecked by the ticks of all its listed messages, and the conversation
    // is marked when any of them is ticked.
    void checkSingleContentCheckBox(QString sessionKey) override;

signals:
    // The ticks of the table changed: 0 none, 1 some, 2 all; indexId is the account.
    void checkCheckSignal(int check, int indexId);
    // A click on a row or a bubble wrote the flags of these messages (by their nID) of account
    // indexId.
    void messagesTicked(int indexId, const QVector<quint64> &messageIds);

public slots:
    // The category box of account 0: every row box, conversation, message and library item takes
    // checked, and then the bubbles shown, so that their reports find every flag settled.
    void receiveLeftCheckBoxState(bool checked);
    // The category box of account indexId: acts only on the page of that account.
    void receiveLeftCheckBoxState(bool checked, int indexId);

protected:
    int RecordCount() const override;
    QString RecordKey(int index) const override;
    bool IsRecordChecked(int index) const override;
    Qt::CheckState RecordCheckState(int index) const override;
    void SetRecordChecked(int index, bool checked) override;
    void FillRowCells(int row, int index) override;
    void ReportCheckState(int state) override;
    int MessageCount(int index) const override;
    void AddMessageBubbles(int index, int message) override;
    void PageAdded() override;
    void RereadPane() override;
    void ShowFirstRecord() override;
    void ShowChosenRecord(int index) override;
    bool CanShowRecord(int index) const override;

private:
    void InitCtrl();
    // The conversations of the account, from the global list.
    void TakeAccount();
    // Makes the bubble of message show its content, by the message's kind.
    static void ShowContent(WeChatContentShow *bubble, WeChatSMSBase *message);
    // Sets the row box and the flag of the conversation in the pane from its listed messages.
    void RecountPaneTicks();
    void SetShownBubbles(bool checked);

    const QScopedPointer<Ui::ZmWechatView> ui;
    const int m_nIndexId;
    QString m_strImagePath;
    QVector<QSharedPointer<WeChatSession>> m_obLSessions;
    // The conversation in the pane, held while its bubbles point at its messages, and its index.
    QSharedPointer<WeChatSession> m_pPaneSession;
    int m_nPaneIndex = -1;
    QVector<WeChatContentShow *> m_vecContentShow;
    // Bubble reports that arrive while a page is built or while the page sets the bubbles itself
    // are settled once afterwards.
    bool m_bHoldReports = false;
    bool m_bReportHeld = false;
    // While the category box sets every record, the bubbles wait for the end.
    bool m_bSettingAll = false;
    QFont m_nameFont;
};
