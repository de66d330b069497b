#pragma once

#include <QBitArray>
#include <QPair>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class ZmStyleScrollArea;
class ZmStyleTabelWidgetCheckBox;
class ZmStyleTableWidget;

// What the conversation viewers of the result browser share. On the left a table with one row per
// conversation: column 0 the row's box, column 1 (hidden) the record's key, then the viewer's own
// cells. Its row count covers every record from the start, but rows are built 51 at a time, when
// the table is scrolled down, and only where the view is: a drag over thousands of rows builds the
// rows it lands on, not those it passed over, and no row in view is ever left unbuilt. On the right
// a chat pane that shows the chosen conversation 20 messages at a time, newest at the bottom; older
// pages are added at the top each time the pane is scrolled to its top, and the view stays on the
// message that was at the top.
//
// The records belong to someone else (the global data or the result browser): the viewer reads
// them and writes only their checked flags, which the erase step reads later. Row n shows record n;
// rows, the pane and the choice go by the record's index, never by its key, which two records may
// share (two WeChat conversations with one contact identifier, say).
//
// A viewer builds its form, then hands the table and the pane over (SetUpTable, SetUpPane) and
// describes its records through the operations below. GUI thread only.
class ZmConversationView : public QWidget
{
    Q_OBJECT
public:
    ~ZmConversationView() override;

    // First fill: the row count, the first 51 rows, the first conversation in the pane. Nothing
    // for an empty list.
    void LoadStartData();
    // The built rows' boxes and what the pane shows take the records' flags again, after someone
    // else wrote them; nothing is reported.
    void RereadRecords();
    // What the row box of the record at index shows, when it depends on more than the record's
    // flag: the result browser's, where a conversation's files go with it. Set before the first
    // fill.
    void SetRecordCheckStateRule(std::function<Qt::CheckState(int index)> rule);
    // The category box's state over rows, of which checked are Checked and cleared Unchecked (the
    // rest partial): Checked when every row is (so for no rows), Unchecked when every row is,
    // otherwise PartiallyChecked.
    static Qt::CheckState StateOfRows(int checked, int cleared, int rows);

signals:
    // A click on a row's box wrote the flag of the record at index. The category box's changes are
    // not reported: the result browser makes those itself.
    void recordTicked(int index);

public slots:
    // The table's scroll bar moved to value: each move down builds the next 51 rows not built yet
    // from the top of the view on (after a short scroll, the 51 below those built so far); a move
    // up builds only when it brings rows not built yet into view, 51 from the bottom of the view
    // upward. Either way, every row in view is built afterwards.
    void LoadData(int value);
    // A click on a built row. While the scan still runs, the row's box is ticked first. Column 0
    // (the box) writes the box's state into the record when the click changed it and reports the
    // ticks of the whole table; any other column shows the row's conversation unless it is the one
    // chosen already.
    void isCheckedRow(int row, int column);
    // The pane scrolled; y is 0 at its top and negative below it. At the top the next older page
    // of the conversation in the pane is added.
    void onSliderChanged(int x, int y);
    // The result browser's category box: every built row box and every record take checked.
    virtual void receiveLeftCheckBoxState(bool checked);
    // The range of the pane's scroll bar changed: a first page shows its newest message at the
    // bottom, an older page keeps the message that was at the top in place.
    void SetScrollBar();

protected:
    ZmConversationView(int eraseType, QWidget *parent);

    // The table's scroll bar and clicks reach LoadData and isCheckedRow.
    void SetUpTable(ZmStyleTableWidget *table);
    // column is the layout of the pane's content widget; it holds an expanding space at its end.
    void SetUpPane(ZmStyleScrollArea *pane, QVBoxLayout *column);

    int EraseType() const { return m_nEraseType; }

    // Shows the conversation of the record at index in the pane from its newest page. An index of
    // no record leaves the pane empty.
    void ShowConversation(int index);
    // Adds one message's bubble at the top of the page being built: the bubble's layout gets a
    // fixed size and the bubble stands at side (Qt::AlignLeft or Qt::AlignRight) of the pane.
    void AddBubble(QWidget *bubble, Qt::Alignment side);
    // The parent for the bubbles of the page being built.
    QWidget *BubbleParent() const;
    bool IsRecordIndex(int index) const { return index >= 0 && index < RecordCount(); }
    ZmStyleTabelWidgetCheckBox *RowBox(int row) const;
    // Shows the record of a built row in the detail pane unless it is the one chosen already.
    void ShowRowRecord(int row);
    // A click on column of a row whose box is box while the scan still runs: by default the box is
    // ticked and the click then handled as usual. True when the click needs nothing further.
    virtual bool HandleClickWhileScanning(ZmStyleTabelWidgetCheckBox *box, int column);
    // Reports the state of all rows: a built row by its box, a row not built yet by its record
    // (a partial one counts as neither); 2 when every row is ticked (so for an empty table), 1 when
    // some are, 0 when none is.
    void checkTitleCheckBox();

    virtual int RecordCount() const = 0;
    virtual QString RecordKey(int index) const = 0;
    virtual bool IsRecordChecked(int index) const = 0;
    // What the row box of the record at index shows: by default the rule set, else Checked or
    // Unchecked by its flag.
    virtual Qt::CheckState RecordCheckState(int index) const;
    virtual void SetRecordChecked(int index, bool checked) = 0;
    // Fills the viewer's cells, from column 2 on, of row with the record at index.
    virtual void FillRowCells(int row, int index) = 0;
    // Sends the state of the ticks (Qt::CheckState values) to the result browser.
    virtual void ReportCheckState(int state) = 0;
    virtual int MessageCount(int index) const = 0;
    // Adds the bubbles of message (0 the newest) of the record at index with AddBubble.
    virtual void AddMessageBubbles(int index, int message) = 0;
    // A page of bubbles is in the pane now.
    virtual void PageAdded() {}
    // The bubbles in the pane show their records' flags again; by default they show none.
    virtual void RereadPane() {}
    // Shows the first record in the pane at the first fill.
    virtual void ShowFirstRecord() = 0;
    // Shows the conversation of the record at index, a valid index, as the chosen one.
    virtual void ShowChosenRecord(int index) = 0;
    // Whether the conversation of the record at index, a valid index, may be shown at all; a
    // refused one leaves the pane and the choice as they are.
    virtual bool CanShowRecord(int index) const;
    // Shows the conversation of the record at index as the chosen one, unless it is chosen already,
    // refused or no record's.
    void ChooseRecord(int index);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The rows that may be built: those of the table that have a record.
    int RowLimit() const;
    bool RowIsBuilt(int row) const;
    // Builds up to 51 rows not built yet, walking from row from by step (1 down, -1 up); returns
    // how many.
    int BuildBatch(int from, int step);
    void BuildRow(int row);
    // The first and last row in view (first > last when none is).
    QPair<int, int> RowsInView() const;
    // -1 when every row in view is built.
    int FirstUnbuiltRowInView() const;
    // Builds the rows in view that are not built yet, in batches from the first of them down.
    void BuildRowsInView();
    void EmptyPane();
    void LoadPage(int index);
    static int PageHeight(QWidget *page, int width);
    // Shows page above the pages shown, moving none of them.
    void AddPageAtTop(QWidget *page);
    // Places every page anew (the pane's width or a page's height changed).
    void PlacePages();
    void LoadWhileRoom();
    bool PaneHasRoom() const;
    // Lowers the pane's viewport so that its top edge cuts no bubble: the topmost bubble shown is
    // whole, the column's spacing below the caption (see the definition).
    void KeepTopBubbleWhole();

    const int m_nEraseType;
    std::function<Qt::CheckState(int index)> m_recordCheckStateRule;
    ZmStyleTableWidget *m_pTable = nullptr;
    ZmStyleScrollArea *m_pPane = nullptr;
    QVBoxLayout *m_pColumn = nullptr;
    // One widget per loaded page, each holding that page's bubbles, newest first. The pages stand
    // in a stack as tall as a widget can be, placed from its bottom up, which never moves a page
    // once placed; the stack is the child of a holder in the pane's column that is as tall as the
    // pages, with the stack's bottom at the holder's bottom. A page added at the top grows the
    // holder and moves the stack, one widget whatever the pages shown, not every page below it
    // (and every bubble in them), as a page in the column itself would.
    QVector<QWidget *> m_obLPages;
    QWidget *m_pPageHolder = nullptr;
    QWidget *m_pPageStack = nullptr;
    int m_nPagesHeight = 0;
    QWidget *m_pPageBeingBuilt = nullptr;
    QVBoxLayout *m_pPageColumn = nullptr;
    // Which rows are built, and how many: a long drag builds the rows it lands on, not those it
    // passed over.
    QBitArray m_obBuilt;
    int m_nRowsFilled = 0;
    int m_nLastTableScroll = 0;
    // The record last chosen in the table or paged; -1 until then. A click on its row changes
    // nothing.
    int m_nShownIndex = -1;
    // The record now in the pane, which the pages follow; -1 while the pane shows none.
    int m_nPaneRecord = -1;
    int m_nPageOffset = 0;
    int m_nOldScrollMax = 0;
    // The blank strip between the pane's caption and its viewport.
    int m_nPaneTopMargin = 0;
};
