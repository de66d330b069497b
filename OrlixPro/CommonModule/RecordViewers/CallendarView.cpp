#include "CallendarView.h"
#include "ui_CallendarView.h"

#include "CommonControl/ElideText.h"
#include "CommonControl/ZmLineDelegate.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

namespace {

// The hidden record id column.
const int kIdColumnWidth = 90;
const int kTitleElideWidth = 60;

// A wrapped tip shown as written: each line escaped, lines joined by breaks.
QString WrappedToolTip(const QString &wrapped)
{
    QStringList lines = wrapped.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        line = line.toHtmlEscaped();
    }
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(lines.join(QStringLiteral("<br>")));
}

// The loader marks an event without a start or end with the untranslated word "unknown".
QString ShownTime(const QString &time)
{
    return time == QLatin1String("unknown") ? CallendarView::tr("unknown") : time;
}

} // namespace

QString ChangeStr(const QString &text, const QWidget *widget)
{
    const QFontMetrics metrics(QToolTip::font(), widget);
    QString result;
    QString line;
    for (int i = 0; i < text.size(); ++i) {
        line += text.at(i);
        if (metrics.horizontalAdvance(line) > kTipLineWidth) {
            result += line + QLatin1Char('\n');
            line.clear();
        } else if (i == text.size() - 1) {
            result += line;
        }
    }
    return result;
}

CallendarView::CallendarView(int eraseType, QList<CALENDAR> *list, QWidget *parent)
    : ZmRecordTableOf<CALENDAR>(eraseType, list, &CALENDAR::bIsChecked, parent)
    , ui(new Ui::CallendarView)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
}

CallendarView::~CallendarView() = default;

QPoint CallendarView::TipPosition(const QPoint &globalPos, int xInTable, int tableWidth, int textWidth)
{
    if (xInTable < tableWidth / 2) {
        return globalPos;
    }
    const int shift = textWidth <= kTipLineWidth ? textWidth : kTipLineWidth + 100;
    return globalPos - QPoint(shift, 0);
}

void CallendarView::InitCtrl()
{
    UseTable(ui->roughTWdg);
    QTableWidget *table = ui->roughTWdg;
    table->setStyleSheet(QStringLiteral(
        "#roughTWdg{background-color:rgb(255,255,255);alternate-background-color:rgb(245,245,245);"
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, "
        "255);gridline-color: rgb(255,255,255);border-color: rgb(238, 238, 238);border-bottom: none;border-top: "
        "none;border-left: none;border-right: 1px solid #eeeeee;}"));
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::NoFocus);
    InitMiddleTable();

    const QFont labelFont = gSkin.GetFontStyle(CSkin::eFont13);
    ui->label->setFont(labelFont);
    ui->label_2->setFont(labelFont);
    ui->label_3->setFont(labelFont);
    ui->label_4->setFont(labelFont);
    // Titles are record text, shown as written even when they look like markup.
    ui->label_2->setTextFormat(Qt::PlainText);
    ui->label_4->setTextFormat(Qt::PlainText);
    ui->label_4->setMargin(5);
    ui->label_4->SetPaddingWidth(10);
}

void CallendarView::InitMiddleTable()
{
    QTableWidget *table = ui->roughTWdg;
    table->setColumnCount(6);
    table->setColumnHidden(1, true);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFont(FormFont(QStringLiteral("Avenir"), 12));
    table->setItemDelegate(new ZmLineDelegate(table));
    InitHead();
    CreateHeadCheckBox();
    ApplyEraseType();
    // Cell clicks show the event; only the row boxes change check states.
    ConnectTable(false);
    connect(table, &QTableWidget::cellClicked, this, &CallendarView::UpdateDetailForClicked);
    FitColumns();
}

// Start and end are read whole on one line: their columns take what their dates and labels need
// in the table's and the header's fonts, and no more, so that title and location share all the
// room that is left (short titles stay on one line), in up to two lines that the rows are high
// enough for; the tool tip and the detail pane show them whole.
void CallendarView::FitColumns()
{
    QTableWidget *table = ui->roughTWdg;
    QStringList dates;
    if (m_pDataList) {
        for (const CALENDAR &record : qAsConst(*m_pDataList)) {
            dates << ShownTime(record.strStartDate) << ShownTime(record.strEndDate);
        }
    }
    const int dateWidth = ColumnWidthFor(dates, 1, qMax(HeaderWidthFor(4), HeaderWidthFor(5)));
    table->setColumnWidth(0, kBoxColumnWidth);
    table->setColumnWidth(1, kIdColumnWidth);
    table->setColumnWidth(4, dateWidth);
    table->setColumnWidth(5, dateWidth);
    QHeaderView *header = table->horizontalHeader();
    header->setStretchLastSection(false);
    for (int column = 0; column < 6; ++column) {
        const bool text = column == 2 || column == 3;
        header->setSectionResizeMode(column, text ? QHeaderView::Stretch : QHeaderView::Fixed);
    }
    table->verticalHeader()->setDefaultSectionSize(RowHeightFor(2, 40));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CallendarView::InitHead()
{
    QTableWidget *table = ui->roughTWdg;
    table->setHorizontalHeaderLabels({QString(), QString(), tr("Title"), tr("Location"), tr("Start"), tr("End")});
    table->horizontalHeader()->setFont(gSkin.GetFontStyle(CSkin::eFont13Bold));
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {color: #616c72;background-color: transparent;border: 0px solid #eeeeee;border-width: "
        "0px 0px 1px 0px;border-color: #e8e8e8;}"));
}

void CallendarView::LoadStartData()
{
    ZmRecordTableView::LoadStartData();
    LoadFirstData();
}

void CallendarView::LoadFirstData()
{
    if (m_pDataList && !m_pDataList->isEmpty()) {
        ShowDetail(m_pDataList->first());
    }
}

void CallendarView::ShowDetail(const CALENDAR &record)
{
    ui->label_2->setText(
        ElideFrom(QFontMetrics(ui->label_2->font()), record.strTitle, kTitleElideWidth, kTitleElideWidth));
    ui->label_4->SetContent(record.strTitle);
    // The blank at which a line was broken is not shown at the start of the next line.
    ui->label_4->setText(ui->label_4->text().replace(QStringLiteral("\n "), QStringLiteral("\n")));
}

// The row's own record, found by its position like the check paths do; rows not built yet and the
// check column (which has no item) show nothing.
void CallendarView::UpdateDetailForClicked(int row, int column)
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    QTableWidget *table = ui->roughTWdg;
    if (!table->currentItem()) {
        return;
    }
    const int current = table->currentRow();
    if (!table->item(current, 1) || !m_pDataList || current >= m_pDataList->size()) {
        return;
    }
    ShowDetail(m_pDataList->at(current));
}

void CallendarView::InsertRow(int row)
{
    InsertItemToTable(m_pDataList->at(row), row);
}

void CallendarView::InsertItemToTable(const CALENDAR &record, int row)
{
    QTableWidget *table = ui->roughTWdg;
    MakeRowBox(row, record.bIsChecked ? Qt::Checked : Qt::Unchecked);
    auto *location = new QTableWidgetItem(record.strLocation);
    location->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setItem(row, 1, CentredItem(QString::number(record.nID)));
    table->setItem(row, 2, CentredItem(record.strTitle));
    table->setItem(row, 3, location);
    table->setItem(row, 4, CentredItem(ShownTime(record.strStartDate)));
    table->setItem(row, 5, CentredItem(ShownTime(record.strEndDate)));
}

bool CallendarView::event(QEvent *e)
{
    if (e->type() != QEvent::ToolTip) {
        return QWidget::event(e);
    }
    ShowCellToolTip(static_cast<QHelpEvent *>(e)->globalPos());
    return true;
}

// Table cells carry no tool tips of their own, so their requests reach the viewer.
bool CallendarView::ShowCellToolTip(const QPoint &globalPos)
{
    QTableWidget *table = ui->roughTWdg;
    const QTableWidgetItem *item = table->itemAt(table->viewport()->mapFromGlobal(globalPos));
    if (!item) {
        return false;
    }
    const QString text = item->text();
    const int textWidth = QFontMetrics(QToolTip::font(), table).horizontalAdvance(text);
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::Inactive, QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::ToolTipText, QColor(72, 72, 72));
    QToolTip::setPalette(palette);
    const QPoint position = TipPosition(globalPos, table->mapFromGlobal(globalPos).x(), table->width(), textWidth);
    QToolTip::showText(position, WrappedToolTip(ChangeStr(text, table)));
    return true;
}
