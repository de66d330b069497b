#pragma once

#include <QList>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QTableWidget;
class QTableWidgetItem;
class ZmStyleCheckBoxDH;
class ZmStyleTabelWidgetCheckBox;

// The common mechanics of the record tables of the scan result browser: one row per record with a
// row box in column 0, a select-all box over the header of column 0, rows built on demand, and the
// records' checked flags kept in step with the boxes. The browser sets every row with
// receiveLeftCheckBoxState(bool); the viewer reports 0 (none), 1 (some) or 2 (all checked) with
// checkCheckSignal(int) after a change made in the viewer itself.
//
// A row finds its record by its position, never by an id text that may repeat: by default row r
// shows record r; a viewer whose records take several rows (a heading row with rows below it) maps
// rows and records itself. The list is not owned; the browser keeps it alive while the viewer exists.
class ZmRecordTableView : public QWidget
{
    Q_OBJECT
public:
    ~ZmRecordTableView() override;

    // Sets the row count and builds the first rows.
    virtual void LoadStartData();

    // Rows built in one pass when the table first fills or scrolls down.
    static constexpr int kRowsPerPass = 51;
    // The check column is as wide as the row box and its margins, not the 60 px of the forms: the
    // rest goes to the record's text.
    static constexpr int kBoxColumnWidth = 30;

signals:
    void checkCheckSignal(int check);

public slots:
    void receiveLeftCheckBoxState(bool checked);

protected:
    ZmRecordTableView(int eraseType, QWidget *parent);

    // What a concrete viewer knows of its list.
    virtual bool HasList() const = 0;
    virtual int RecordCount() const = 0;
    virtual bool IsRecordChecked(int index) const = 0;
    virtual void SetRecordChecked(int index, bool checked) = 0;
    // Builds the heading row of record `index`; it calls MakeRowBox first.
    virtual void InsertRow(int index) = 0;
    // Rows and records: the table's row count, the heading row of a record, and the record whose
    // rows include a row. By default each record has one row, its own index.
    virtual int TableRowCount() const { return RecordCount(); }
    virtual int RowOfRecord(int index) const { return index; }
    virtual int RecordCoveringRow(int row) const { return row; }
    // The header box's first state: true for a null list, false for an empty one, else all flags set.
    virtual bool GetAllCheckBoxStatus() const;
    // True when no record's flag is clear, also for a null or an empty list.
    bool AllRecordsChecked() const;

    // Set-up helpers, called by the viewers' InitCtrl in this order: UseTable, the table's own look,
    // then CreateHeadCheckBox, ApplyEraseType and ConnectTable.
    void UseTable(QTableWidget *table);
    void CreateHeadCheckBox();
    // Shows the check column and the header box for erase type 1 (unless the viewer never shows them).
    void ApplyEraseType(bool boxesAllowed = true);
    // Scroll bar to LoadData; with cellsCheck, also the table's cell clicks to isCheckedRow.
    void ConnectTable(bool cellsCheck = true);

    // The shared "grid look" of the browser tables other than call history.
    void ApplyGridLook(const QStringList &headers, const QList<int> &widths, int hiddenColumn);
    static QTableWidgetItem *GridItem(const QString &text);
    // An item centred both ways, in the table's own colour and font.
    static QTableWidgetItem *CentredItem(const QString &text);

    // The widths of the tables are made for 12-px text; these measure what the table's own font
    // needs, so that a column which must be read whole grows to its text.
    // The width a column needs to show each of texts in at most `lines` lines (1 or 2; two lines
    // break at a blank), cell margins included, and never less than minimum.
    int ColumnWidthFor(const QStringList &texts, int lines, int minimum) const;
    // The width column needs to show its header label on one line in the header's font, margins
    // included (the margins alone while it has no label).
    int HeaderWidthFor(int column) const;
    // A row height that holds `lines` lines of the table's font, and never less than minimum.
    int RowHeightFor(int lines, int minimum) const;

    // The row's box, numbered (row, 0), placed into column 0 and, when wired, connected to
    // isCheckedRow; an unwired box changes only itself.
    ZmStyleTabelWidgetCheckBox *MakeRowBox(int row, Qt::CheckState state, bool wired = true);

private slots:
    void headerClicked_Slot(bool checked);
    void LoadData(int value);
    void isCheckedRow(int row, int column);

private:
    void ScrollLoadData(bool nextPass);
    void checkTitleCheckBox();
    void synchronizationOrgDataIsCheck(bool checked);
    void SetAllBoxes(bool checked);

    int m_nEraseType = 0;
    QTableWidget *m_pTable = nullptr;
    ZmStyleCheckBoxDH *m_pHeadCheckBox = nullptr;
    // The last scroll value seen: only a growing value starts a pass.
    int m_nScrollValue = 0;
    // The box of each record's built heading row, null while it is not built; indexed like the list.
    QVector<ZmStyleTabelWidgetCheckBox *> m_rowBoxes;
    // The first record that may still be unbuilt: records before it are all built.
    int m_nNextRow = 0;
};

// A record table over a QList<T>: the flag member names the record's checked flag (null when the
// viewer keeps no checked state per record).
template <class T>
class ZmRecordTableOf : public ZmRecordTableView
{
protected:
    ZmRecordTableOf(int eraseType, QList<T> *list, bool T::*flag, QWidget *parent)
        : ZmRecordTableView(eraseType, parent)
        , m_pDataList(list)
        , m_flag(flag)
    {
    }

    bool HasList() const override { return m_pDataList != nullptr; }
    int RecordCount() const override { return m_pDataList ? m_pDataList->size() : 0; }
    bool IsRecordChecked(int index) const override { return m_flag && m_pDataList->at(index).*m_flag; }
    void SetRecordChecked(int index, bool checked) override
    {
        if (m_flag) {
            (*m_pDataList)[index].*m_flag = checked;
        }
    }

    QList<T> *m_pDataList = nullptr;

private:
    bool T::*m_flag = nullptr;
};

// A tool tip that shows text exactly as written: tool tips are read as rich text when they look
// like it, so record text is escaped inside a paragraph that keeps its spaces.
QString PlainToolTip(const QString &text);
