#pragma once

#include "CommonModule/ChatViewers/ZmConversationView.h"
#include "Global_Class/Records.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QScopedPointer>

namespace Ui {
class MessageView;
}

// The text-message conversations of a scan in the result browser's right pane: a table of
// conversations (box, hidden id, default avatar, name with the newest message's date and text) and
// the chosen conversation as message bubbles under a header with the partner's name. Erase type 0
// (remnants of deleted messages) hides the boxes; rows still open their conversations. The ticks go
// into the conversations' checked flags of the list handed in, which the viewer does not own.
class MessageView : public ZmConversationView
{
    Q_OBJECT
public:
    MessageView(int eraseType, QList<SMS_SESSION> *list, QWidget *parent);
    ~MessageView() override;

signals:
    // The ticks of the table changed: 0 none, 1 some, 2 all.
    void checkCheckSignal(int check);

protected:
    int RecordCount() const override;
    QString RecordKey(int index) const override;
    bool IsRecordChecked(int index) const override;
    void SetRecordChecked(int index, bool checked) override;
    void FillRowCells(int row, int index) override;
    void ReportCheckState(int state) override;
    int MessageCount(int index) const override;
    void AddMessageBubbles(int index, int message) override;
    void ShowFirstRecord() override;
    void ShowChosenRecord(int index) override;

private:
    void InitCtrl();
    void InitMiddleTable();
    // The header for session: the contact names, else the address (in bold when boldAddress), cut
    // at 180 px with the whole name as tool tip; empty when both are empty.
    void ShowHeaderName(const SMS_SESSION &session, bool boldAddress);
    // Shows the conversation of the record at index, a valid index, with its header.
    void ShowPane(int index, bool boldAddress);

    const QScopedPointer<Ui::MessageView> ui;
    QString m_strImagePath;
    QList<SMS_SESSION> *m_pList;
    QIcon m_avatar;
    QFont m_rowNameFont;
};
