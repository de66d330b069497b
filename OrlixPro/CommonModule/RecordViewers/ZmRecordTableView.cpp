#include "ZmRecordTableView.h"

#include "CommonControl/ZmStyleCheckBoxDH.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace {

const char kGridTableStyle[] =
    "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, 255);"
    "gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, 238);border: 0px solid #eeeeee;";
const char kGridHeaderStyle[] =
    "QHeaderView::section {background-color: transparent;border: 1px solid #eeeeee;border-width: 1px 0.5px 1px "
    "0.5px;}";

// The item delegate's text margins on both sides, and a little air.
const int kCellPadding = 12;
// Above and below the lines of a cell.
const int kRowPadding = 4;

// The wider line of text broken into two lines at its best blank; the whole text when it has none.
int TwoLineWidth(const QFontMetrics &metrics, const QString &text)
{
    int best = metrics.horizontalAdvance(text);
    for (int blank = text.indexOf(QLatin1Char(' ')); blank > 0; blank = text.indexOf(QLatin1Char(' '), blank + 1)) {
        best = qMin(best,
                    qMax(metrics.horizontalAdvance(text.left(blank)), metrics.horizontalAdvance(text.mid(blank + 1))));
    }
    return best;
}

} // namespace

QString PlainToolTip(const QString &text)
{
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

ZmRecordTableView::ZmRecordTableView(int eraseType, QWidget *parent)
    : QWidget(parent)
    , m_nEraseType(eraseType)
{
}

ZmRecordTableView::~ZmRecordTableView() = default;

bool ZmRecordTableView::GetAllCheckBoxStatus() const
{
    if (HasList() && RecordCount() == 0) {
        return false;
    }
    return AllRecordsChecked();
}

bool ZmRecordTableView::AllRecordsChecked() const
{
    const int count = RecordCount();
    for (int i = 0; i < count; ++i) {
        if (!IsRecordChecked(i)) {
            return false;
        }
    }
    return true;
}

void ZmRecordTableView::UseTable(QTableWidget *table)
{
    m_pTable = table;
    m_pHeadCheckBox = nullptr;
    m_pTable->clear();
}

void ZmRecordTableView::CreateHeadCheckBox()
{
    m_pHeadCheckBox = new ZmStyleCheckBoxDH(m_pTable);
    m_pHeadCheckBox->setChecked(GetAllCheckBoxStatus());
    m_pHeadCheckBox->setGeometry(4, 10, 15, 15);
    connect(m_pHeadCheckBox, qOverload<bool>(&ZmStyleCheckBoxDH::clicked), this,
            &ZmRecordTableView::headerClicked_Slot);
}

void ZmRecordTableView::ApplyEraseType(bool boxesAllowed)
{
    const bool shown = boxesAllowed && m_nEraseType != 0;
    m_pTable->setColumnHidden(0, !shown);
    m_pHeadCheckBox->setVisible(shown);
}

void ZmRecordTableView::ConnectTable(bool cellsCheck)
{
    connect(m_pTable->verticalScrollBar(), &QScrollBar::valueChanged, this, &ZmRecordTableView::LoadData);
    if (cellsCheck) {
        connect(m_pTable, &QTableWidget::cellClicked, this, &ZmRecordTableView::isCheckedRow);
    }
}

void ZmRecordTableView::ApplyGridLook(const QStringList &headers, const QList<int> &widths, int hiddenColumn)
{
    m_pTable->setStyleSheet(QLatin1String(kGridTableStyle));
    m_pTable->setColumnCount(headers.size());
    if (hiddenColumn >= 0) {
        m_pTable->setColumnHidden(hiddenColumn, true);
    }
    m_pTable->verticalHeader()->setVisible(false);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setFixedHeight(40);
    m_pTable->setFont(FormFont(QStringLiteral("Avenir"), 12));
    for (int column = 0; column < widths.size(); ++column) {
        m_pTable->setColumnWidth(column, widths.at(column));
    }
    m_pTable->setHorizontalHeaderLabels(headers);
    m_pTable->horizontalHeader()->setFont(FormFont(QStringLiteral("Avenir"), 12, QFont::Bold));
    m_pTable->horizontalHeader()->setStyleSheet(QLatin1String(kGridHeaderStyle));
}

QTableWidgetItem *ZmRecordTableView::GridItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(QColor(120, 120, 120));
    item->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    return item;
}

QTableWidgetItem *ZmRecordTableView::CentredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

int ZmRecordTableView::ColumnWidthFor(const QStringList &texts, int lines, int minimum) const
{
    const QFontMetrics metrics(m_pTable->font(), m_pTable);
    int width = 0;
    for (const QString &text : texts) {
        width = qMax(width, lines > 1 ? TwoLineWidth(metrics, text) : metrics.horizontalAdvance(text));
    }
    return qMax(minimum, width + kCellPadding);
}

int ZmRecordTableView::HeaderWidthFor(int column) const
{
    const QHeaderView *header = m_pTable->horizontalHeader();
    const QTableWidgetItem *label = m_pTable->horizontalHeaderItem(column);
    const int text = label ? QFontMetrics(header->font(), header).horizontalAdvance(label->text()) : 0;
    return text + kCellPadding;
}

int ZmRecordTableView::RowHeightFor(int lines, int minimum) const
{
    const QFontMetrics metrics(m_pTable->font(), m_pTable);
    return qMax(minimum, lines * metrics.lineSpacing() + kRowPadding);
}

ZmStyleTabelWidgetCheckBox *ZmRecordTableView::MakeRowBox(int row, Qt::CheckState state, bool wired)
{
    auto *box = new ZmStyleTabelWidgetCheckBox(m_pTable);
    // The cell is made for 44-px rows; these rows are lower, and the box centres in the row only
    // when the cell may shrink to it.
    box->setMinimumHeight(0);
    box->SetUserNumber(row, 0);
    if (wired) {
        connect(box, &ZmStyleTabelWidgetCheckBox::clickedTable, this, &ZmRecordTableView::isCheckedRow);
    }
    box->setCheckState(state);
    m_pTable->setCellWidget(row, 0, box);
    m_rowBoxes[RecordCoveringRow(row)] = box;
    return box;
}

void ZmRecordTableView::LoadStartData()
{
    ScrollLoadData(true);
}

void ZmRecordTableView::LoadData(int value)
{
    const bool grew = m_nScrollValue < value;
    m_nScrollValue = value;
    ScrollLoadData(grew);
}

// A pass builds the next kRowsPerPass unbuilt records in list order; every call also builds the
// records whose rows are in view, so a long drag, or a step back up after one, never shows empty
// rows. Rows only ever get built: nothing is rebuilt or removed.
void ZmRecordTableView::ScrollLoadData(bool nextPass)
{
    if (!HasList()) {
        return;
    }
    const int count = RecordCount();
    const int rows = TableRowCount();
    if (m_pTable->rowCount() != rows) {
        m_pTable->setRowCount(rows);
    }
    m_rowBoxes.resize(count);
    m_nNextRow = qMin(m_nNextRow, count);
    if (nextPass) {
        int built = 0;
        for (; m_nNextRow < count && built < kRowsPerPass; ++m_nNextRow) {
            if (!m_rowBoxes.at(m_nNextRow)) {
                InsertRow(m_nNextRow);
                ++built;
            }
        }
    }
    // A table not laid out yet has no rows in view.
    const int height = m_pTable->viewport()->height();
    const int first = m_pTable->rowAt(0);
    if (height > 0 && first >= 0) {
        // Past the last row the view is empty: every row from first on is in view.
        const int last = m_pTable->rowAt(height - 1);
        const int lastRecord = last < 0 ? count - 1 : RecordCoveringRow(last);
        for (int index = RecordCoveringRow(first); index <= lastRecord; ++index) {
            if (!m_rowBoxes.at(index)) {
                InsertRow(index);
            }
        }
    }
    while (m_nNextRow < count && m_rowBoxes.at(m_nNextRow)) {
        ++m_nNextRow;
    }
}

void ZmRecordTableView::isCheckedRow(int row, int column)
{
    if (column != 0 || row < 0 || row >= m_pTable->rowCount()) {
        return;
    }
    const int index = RecordCoveringRow(row);
    // Rows below a heading row carry no box and no check state.
    if (index < 0 || index >= m_rowBoxes.size() || RowOfRecord(index) != row) {
        return;
    }
    const ZmStyleTabelWidgetCheckBox *box = m_rowBoxes.at(index);
    if (box) {
        SetRecordChecked(index, box->checkState() != Qt::Unchecked);
    }
    checkTitleCheckBox();
}

// Built records count by their boxes (a partly checked box counts neither way), unbuilt ones by
// their flags.
void ZmRecordTableView::checkTitleCheckBox()
{
    const int records = RecordCount();
    int checked = 0;
    int unchecked = 0;
    for (int index = 0; index < records; ++index) {
        const ZmStyleTabelWidgetCheckBox *box = index < m_rowBoxes.size() ? m_rowBoxes.at(index) : nullptr;
        if (box) {
            const Qt::CheckState state = box->checkState();
            if (state == Qt::Checked) {
                ++checked;
            } else if (state == Qt::Unchecked) {
                ++unchecked;
            }
        } else if (IsRecordChecked(index)) {
            ++checked;
        } else {
            ++unchecked;
        }
    }
    int result = 1;
    if (checked == records) {
        result = 2;
    } else if (unchecked == records) {
        result = 0;
    }
    m_pHeadCheckBox->setCheckState(static_cast<Qt::CheckState>(result));
    emit checkCheckSignal(result);
}

void ZmRecordTableView::SetAllBoxes(bool checked)
{
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    for (ZmStyleTabelWidgetCheckBox *box : qAsConst(m_rowBoxes)) {
        if (box) {
            box->setCheckState(state);
        }
    }
    m_pHeadCheckBox->setCheckState(state);
}

// The browser hears of the change before the flags are written, as it does from every viewer.
void ZmRecordTableView::headerClicked_Slot(bool checked)
{
    SetAllBoxes(checked);
    emit checkCheckSignal(checked ? 2 : 0);
    synchronizationOrgDataIsCheck(checked);
}

void ZmRecordTableView::receiveLeftCheckBoxState(bool checked)
{
    SetAllBoxes(checked);
    synchronizationOrgDataIsCheck(checked);
}

void ZmRecordTableView::synchronizationOrgDataIsCheck(bool checked)
{
    const int count = RecordCount();
    for (int i = 0; i < count; ++i) {
        SetRecordChecked(i, checked);
    }
}
