#pragma once

#include "CommonModule/ChatViewers/ZmConversationListView.h"
#include "Global_Class/Records.h"

#include <QList>
#include <QScopedPointer>

namespace Ui {
class Note;
}

class MyMessageControl;

// The notes of a scan in the result browser's right pane: a table of notes (box, hidden id, title
// with the note's day and text) and the chosen note's time, title and body, one bubble per text
// piece or picture in reading order. Erase type 0 (remnants of deleted notes) hides the boxes; rows
// still open their notes. The ticks go into the notes' checked flags of the list handed in, which
// the viewer does not own: the erase step reads the same records.
class Note : public ZmConversationListView<STNoteSession>
{
    Q_OBJECT
public:
    Note(int eraseType, QList<STNoteSession> *list, QWidget *parent);
    ~Note() override;

    // The title of note as its row shows it: with the note's flag only the first word of its
    // title, "NULL" when that is empty.
    static QString RowTitle(const STNoteSession &note);
    // The title of note as the detail panel shows it, before it is cut to the panel; empty stands
    // for what an empty title shows there.
    static QString DetailTitle(const STNoteSession &note, const QString &empty);

signals:
    // The ticks of the table changed: 0 none, 1 some, 2 all.
    void checkCheckSignal(int check);

public slots:
    // A click on a cell: shows the note of the table's current row unless it is shown already.
    void UpdateDetailForClicked(int row, int column);

protected:
    void FillRowCells(int row, int index) override;
    void ReportCheckState(int state) override;
    int MessageCount(int index) const override;
    void AddMessageBubbles(int index, int message) override;
    void ShowFirstRecord() override;
    void ShowChosenRecord(int index) override;
    // While the scan runs a click on a box only keeps it ticked; a click on a note's cell opens
    // the note and leaves the box alone.
    bool HandleClickWhileScanning(ZmStyleTabelWidgetCheckBox *box, int column) override;

private:
    void InitCtrl();
    void InitTable();
    void ShowNote(const STNoteSession &note, const QString &emptyTitle);
    void EmptyPanel();

    const QScopedPointer<Ui::Note> ui;
    // The bubbles in the detail panel, top to bottom.
    QList<MyMessageControl *> m_obLBubbles;
};
