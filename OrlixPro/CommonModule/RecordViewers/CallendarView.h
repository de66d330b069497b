#pragma once

#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "Global_Class/Records.h"

#include <QPoint>
#include <QScopedPointer>

namespace Ui {
class CallendarView;
}

// The calendar and reminder records of the scan result browser: a table of events with a detail
// pane beside it that shows the event of the last clicked row (the first event until then), its
// title cut to one short line and in full below. Cell texts show as wrapped tool tips.
class CallendarView : public ZmRecordTableOf<CALENDAR>
{
    Q_OBJECT
public:
    CallendarView(int eraseType, QList<CALENDAR> *list, QWidget *parent);
    ~CallendarView() override;

    // The first fill, then the first event in the detail pane.
    void LoadStartData() override;

    // Where a tool tip goes: at the pointer in the left half of the table, else moved left by the
    // width of the unwrapped text, or by kTipLineWidth + 100 for a text wider than one tip line.
    static QPoint TipPosition(const QPoint &globalPos, int xInTable, int tableWidth, int textWidth);

protected:
    bool event(QEvent *e) override;
    void InsertRow(int row) override;

private slots:
    void UpdateDetailForClicked(int row, int column);

private:
    void InitCtrl();
    void InitMiddleTable();
    void InitHead();
    void FitColumns();
    void LoadFirstData();
    void ShowDetail(const CALENDAR &record);
    void InsertItemToTable(const CALENDAR &record, int row);
    bool ShowCellToolTip(const QPoint &globalPos);

    const QScopedPointer<Ui::CallendarView> ui;
};

// Width of a calendar tool-tip line, measured in the tool-tip font (QToolTip::font()).
constexpr int kTipLineWidth = 392;

// text broken into lines for a tool tip shown over widget: characters are added to a line until it
// is wider than kTipLineWidth; the character that makes it too wide ends that line, followed by
// "\n". Lines are measured in the tool-tip font at the resolution of widget's screen, as the tip
// draws them there, so each fits the width the tip is made for.
QString ChangeStr(const QString &text, const QWidget *widget);
