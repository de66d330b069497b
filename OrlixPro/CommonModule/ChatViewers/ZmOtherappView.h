#pragma once

#include "CommonModule/ChatViewers/ZmConversationListView.h"
#include "Global_Class/ChatRecords.h"

#include <QList>
#include <QScopedPointer>

namespace Ui {
class ZmWhatsappView;
}

// The conversations of one chat app (Kik, LINE, Viber or WhatsApp) in the result browser's right
// pane: a table of conversations (box, hidden id, name with the newest message's date and text) and
// the chosen conversation as message bubbles under a header with its names and a caption naming the
// app. LINE's pictures, videos, voice messages and contact cards get their own bubbles. Erase type 0
// (remnants of deleted chats) hides the boxes; rows still open their conversations. The ticks go
// into the conversations' checked flags of the list handed in, which the viewer does not own.
class ZmOtherappView : public ZmConversationListView<OTHER_APP>
{
    Q_OBJECT
public:
    enum OtherAppType { eKik = 0, eLine = 1, eViber = 2, eWhatsApp = 3 };

    ZmOtherappView(int appType, int eraseType, QList<OTHER_APP> *list, QWidget *parent);
    ~ZmOtherappView() override;

signals:
    // The ticks of the table changed: 0 none, 1 some, 2 all.
    void checkCheckSignal(int check);

public slots:
    // The category box, once the scan is over: every row and record takes checked, and the state
    // goes back up (2 or 0). While the scan runs the box changes nothing here.
    void receiveLeftCheckBoxState(bool checked) override;

protected:
    void FillRowCells(int row, int index) override;
    void ReportCheckState(int state) override;
    int MessageCount(int index) const override;
    void AddMessageBubbles(int index, int message) override;
    void ShowFirstRecord() override;
    void ShowChosenRecord(int index) override;

private:
    void InitCtrl();
    void SetTable_Rough();
    // Both names in the header, cut at 210 px; chosen is false for the conversation shown at start,
    // which keeps the form's colour.
    void ShowHeaderName(const OTHER_APP &conversation, bool chosen);

    const QScopedPointer<Ui::ZmWhatsappView> ui;
    const int m_nAppType;
};
