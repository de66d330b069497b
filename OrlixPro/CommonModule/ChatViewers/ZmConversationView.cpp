#include "ZmConversationView.h"

#include "CommonControl/ZmStyleScrollArea.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "Global_Class/AppGlobals.h"

#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Rows built per pass of the table, and messages per page of the pane.
const int kRowBatch = 51;
const int kPageSize = 20;
// The height of the stack the pages stand in: the largest a widget can have.
const int kStackHeight = QWIDGETSIZE_MAX;

} // namespace

ZmConversationView::ZmConversationView(int eraseType, QWidget *parent)
    : QWidget(parent)
    , m_nEraseType(eraseType)
{
}

ZmConversationView::~ZmConversationView() = default;

void ZmConversationView::SetUpTable(ZmStyleTableWidget *table)
{
    m_pTable = table;
    // A table that grows may show rows not built yet.
    table->viewport()->installEventFilter(this);
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &ZmConversationView::LoadData);
    connect(table, &QTableWidget::cellClicked, this, &ZmConversationView::isCheckedRow);
}

void ZmConversationView::SetUpPane(ZmStyleScrollArea *pane, QVBoxLayout *column)
{
    m_pPane = pane;
    m_pColumn = column;
    // The content grows with its column at once, rather than being laid out first in the height it
    // had before.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    // The pages stand in a stack anchored at the bottom of a holder at the top of the column (see
    // the class's members); the holder is hidden while the pane is empty.
    m_pPageHolder = new QWidget(column->parentWidget());
    m_pPageHolder->setFixedHeight(0);
    m_pPageHolder->hide();
    column->insertWidget(0, m_pPageHolder);
    m_pPageStack = new QWidget(m_pPageHolder);
    m_pPageStack->setGeometry(0, -kStackHeight, 0, kStackHeight);
    m_pPageHolder->installEventFilter(this);
    m_pPageStack->installEventFilter(this);
    connect(pane, &ZmStyleScrollArea::signalScrollPoint, this, &ZmConversationView::onSliderChanged);
    connect(pane->verticalScrollBar(), &QScrollBar::rangeChanged, this, &ZmConversationView::SetScrollBar);
    // A pane that grows may have room for older pages.
    pane->viewport()->installEventFilter(this);
}

void ZmConversationView::LoadStartData()
{
    const int count = RecordCount();
    if (count == 0) {
        return;
    }
    m_pTable->setRowCount(count);
    m_obBuilt.fill(false, count);
    m_nRowsFilled = 0;
    BuildBatch(0, 1);
    BuildRowsInView();
    m_pTable->setCurrentCell(0, 2);
    ShowFirstRecord();
}

int ZmConversationView::RowLimit() const
{
    return qMin(qMin(RecordCount(), m_pTable->rowCount()), int(m_obBuilt.size()));
}

bool ZmConversationView::RowIsBuilt(int row) const
{
    return row >= 0 && row < m_obBuilt.size() && m_obBuilt.testBit(row);
}

int ZmConversationView::BuildBatch(int from, int step)
{
    // A batch of up to 51 rows, walked from the given row instead of from row 0: rows already built are
    // skipped, and the walk stops after the 51st new row or at the end of the list.
    const int limit = RowLimit();
    int built = 0;
    for (int row = from; row >= 0 && row < limit && built < kRowBatch; row += step) {
        if (!m_obBuilt.testBit(row)) {
            BuildRow(row);
            ++built;
        }
    }
    return built;
}

void ZmConversationView::BuildRow(int row)
{
    auto *box = new ZmStyleTabelWidgetCheckBox(m_pTable->viewport());
    box->SetUserNumber(row, 0);
    box->setCheckState(RecordCheckState(row));
    connect(box, &ZmStyleTabelWidgetCheckBox::clickedTable, this, &ZmConversationView::isCheckedRow);
    m_pTable->setCellWidget(row, 0, box);
    m_pTable->setItem(row, 1, new QTableWidgetItem(RecordKey(row)));
    // Marked before the viewer's cells: they may look up the row's box.
    m_obBuilt.setBit(row);
    ++m_nRowsFilled;
    FillRowCells(row, row);
}

QPair<int, int> ZmConversationView::RowsInView() const
{
    const int limit = RowLimit();
    if (limit == 0 || m_pTable->viewport()->height() <= 0) {
        return {0, -1};
    }
    int first = m_pTable->rowAt(0);
    if (first < 0) {
        return {0, -1};
    }
    int last = m_pTable->rowAt(m_pTable->viewport()->height() - 1);
    if (last < 0) {
        last = m_pTable->rowCount() - 1;
    }
    return {first, qMin(last, limit - 1)};
}

int ZmConversationView::FirstUnbuiltRowInView() const
{
    const QPair<int, int> view = RowsInView();
    for (int row = view.first; row <= view.second; ++row) {
        if (!m_obBuilt.testBit(row)) {
            return row;
        }
    }
    return -1;
}

void ZmConversationView::BuildRowsInView()
{
    // A view taller than one batch needs more than one.
    for (int row = FirstUnbuiltRowInView(); row >= 0; row = FirstUnbuiltRowInView()) {
        BuildBatch(row, 1);
    }
}

void ZmConversationView::LoadData(int value)
{
    if (m_nRowsFilled < RowLimit()) {
        if (value > m_nLastTableScroll) {
            // Down: the next 51 rows not built yet from the top of the view on. After a short
            // scroll that is the batch below the rows built so far; after a long drag it is the
            // rows in view and those just below them, never the rows passed over.
            BuildBatch(RowsInView().first, 1);
        } else if (value < m_nLastTableScroll && FirstUnbuiltRowInView() >= 0) {
            // Up into rows a drag passed over: 51 rows from the bottom of the view upward.
            const QPair<int, int> view = RowsInView();
            BuildBatch(view.second, -1);
        }
        // No row in view stays empty and unclickable.
        BuildRowsInView();
    }
    m_nLastTableScroll = value;
}

ZmStyleTabelWidgetCheckBox *ZmConversationView::RowBox(int row) const
{
    return qobject_cast<ZmStyleTabelWidgetCheckBox *>(m_pTable->cellWidget(row, 0));
}

void ZmConversationView::isCheckedRow(int row, int column)
{
    ZmStyleTabelWidgetCheckBox *box = RowBox(row);
    if (!box || !RowIsBuilt(row)) {
        return;
    }
    if (!ScanIsOverFlag && HandleClickWhileScanning(box, column)) {
        return;
    }
    if (column != 0) {
        ShowRowRecord(row);
        return;
    }
    // Only the box's own picture takes a click: one on the rest of its cell (the avatar, the
    // margin) reaches here with the box as it was, and a partly ticked row would be written whole.
    if (IsRecordIndex(row) && box->checkState() != RecordCheckState(row)) {
        SetRecordChecked(row, box->checkState() != Qt::Unchecked);
        emit recordTicked(row);
    }
    checkTitleCheckBox();
}

Qt::CheckState ZmConversationView::RecordCheckState(int index) const
{
    if (m_recordCheckStateRule) {
        return m_recordCheckStateRule(index);
    }
    return IsRecordChecked(index) ? Qt::Checked : Qt::Unchecked;
}

void ZmConversationView::SetRecordCheckStateRule(std::function<Qt::CheckState(int index)> rule)
{
    m_recordCheckStateRule = std::move(rule);
}

void ZmConversationView::RereadRecords()
{
    const int records = RecordCount();
    for (int row = 0; row < m_obBuilt.size() && row < records; ++row) {
        if (ZmStyleTabelWidgetCheckBox *box = RowIsBuilt(row) ? RowBox(row) : nullptr) {
            box->setCheckState(RecordCheckState(row));
        }
    }
    RereadPane();
}

bool ZmConversationView::HandleClickWhileScanning(ZmStyleTabelWidgetCheckBox *box, int column)
{
    Q_UNUSED(column)
    // While the scan still loads categories, nothing may be unticked.
    box->setCheckState(Qt::Checked);
    return false;
}

void ZmConversationView::ShowRowRecord(int row)
{
    if (RowBox(row) && RowIsBuilt(row)) {
        ChooseRecord(row);
    }
}

bool ZmConversationView::CanShowRecord(int index) const
{
    Q_UNUSED(index)
    return true;
}

void ZmConversationView::ChooseRecord(int index)
{
    if (IsRecordIndex(index) && index != m_nShownIndex && CanShowRecord(index)) {
        m_nShownIndex = index;
        ShowChosenRecord(index);
    }
}

void ZmConversationView::checkTitleCheckBox()
{
    const int rows = m_pTable->rowCount();
    const int records = RecordCount();
    int ticked = 0;
    int unticked = 0;
    for (int row = 0; row < rows; ++row) {
        if (const ZmStyleTabelWidgetCheckBox *box = RowIsBuilt(row) ? RowBox(row) : nullptr) {
            const Qt::CheckState state = box->checkState();
            ticked += state == Qt::Checked ? 1 : 0;
            unticked += state == Qt::Unchecked ? 1 : 0;
        } else {
            const Qt::CheckState state = row < records ? RecordCheckState(row) : Qt::Unchecked;
            ticked += state == Qt::Checked ? 1 : 0;
            unticked += state == Qt::Unchecked ? 1 : 0;
        }
    }
    ReportCheckState(StateOfRows(ticked, unticked, rows));
}

Qt::CheckState ZmConversationView::StateOfRows(int checked, int cleared, int rows)
{
    return checked == rows ? Qt::Checked : cleared == rows ? Qt::Unchecked : Qt::PartiallyChecked;
}

void ZmConversationView::receiveLeftCheckBoxState(bool checked)
{
    for (int row = 0; row < m_obBuilt.size(); ++row) {
        if (ZmStyleTabelWidgetCheckBox *box = RowIsBuilt(row) ? RowBox(row) : nullptr) {
            box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    const int records = RecordCount();
    for (int index = 0; index < records; ++index) {
        SetRecordChecked(index, checked);
    }
}

void ZmConversationView::ShowConversation(int index)
{
    m_nPaneRecord = IsRecordIndex(index) ? index : -1;
    m_nPageOffset = 0;
    EmptyPane();
    if (m_nPaneRecord >= 0) {
        LoadPage(m_nPaneRecord);
    }
    LoadWhileRoom();
    KeepTopBubbleWhole();
}

void ZmConversationView::EmptyPane()
{
    qDeleteAll(m_obLPages);
    m_obLPages.clear();
    m_nPagesHeight = 0;
    m_pPageHolder->hide();
    m_pPageHolder->setMinimumWidth(0);
    m_pPageHolder->setFixedHeight(0);
}

void ZmConversationView::LoadPage(int index)
{
    const int end = qMin(m_nPageOffset + kPageSize, MessageCount(index));
    if (m_nPageOffset >= end) {
        return;
    }
    m_pPageBeingBuilt = new QWidget(m_pPageStack);
    m_pPageColumn = new QVBoxLayout(m_pPageBeingBuilt);
    m_pPageColumn->setContentsMargins(0, 0, 0, 0);
    m_pPageColumn->setSpacing(m_pColumn->spacing());
    // Newest first, each at the top: the oldest message of the page ends at the top.
    for (int message = m_nPageOffset; message < end; ++message) {
        AddMessageBubbles(index, message);
    }
    AddPageAtTop(m_pPageBeingBuilt);
    m_pPageBeingBuilt = nullptr;
    m_pPageColumn = nullptr;
    PageAdded();
}

int ZmConversationView::PageHeight(QWidget *page, int width)
{
    const int height = page->hasHeightForWidth() ? page->heightForWidth(width) : page->sizeHint().height();
    return qBound(page->minimumHeight(), height, page->maximumHeight());
}

void ZmConversationView::AddPageAtTop(QWidget *page)
{
    if (m_pPageHolder->isHidden()) {
        // The column places the holder now, so its width is known.
        m_pPageHolder->show();
    }
    // Shown at once (polished and laid out): its height is measured now, and the pane measures its
    // content with this page.
    page->show();
    const int width = m_pPageHolder->width();
    const int height = PageHeight(page, width);
    m_nPagesHeight += (m_obLPages.isEmpty() ? 0 : m_pColumn->spacing()) + height;
    // Above the pages shown; none of them moves.
    page->setGeometry(0, kStackHeight - m_nPagesHeight, width, height);
    m_obLPages.append(page);
    m_pPageHolder->setMinimumWidth(qMax(m_pPageHolder->minimumWidth(), page->minimumSizeHint().width()));
    // Grows the holder now, which moves the stack (one widget) down by the page's height.
    m_pPageHolder->setFixedHeight(m_nPagesHeight);
}

void ZmConversationView::PlacePages()
{
    // Newest page at the bottom of the stack, each older one above it.
    const int width = m_pPageHolder->width();
    int top = kStackHeight + m_pColumn->spacing();
    for (QWidget *page : qAsConst(m_obLPages)) {
        const int height = PageHeight(page, width);
        top -= m_pColumn->spacing() + height;
        const QRect place(0, top, width, height);
        if (page->geometry() != place) {
            page->setGeometry(place);
        }
    }
    m_nPagesHeight = m_obLPages.isEmpty() ? 0 : kStackHeight - top;
    m_pPageHolder->setFixedHeight(m_nPagesHeight);
}

QWidget *ZmConversationView::BubbleParent() const
{
    return m_pPageBeingBuilt;
}

void ZmConversationView::AddBubble(QWidget *bubble, Qt::Alignment side)
{
    if (bubble->layout()) {
        bubble->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    m_pPageColumn->insertWidget(0, bubble, 0, side);
}

void ZmConversationView::onSliderChanged(int x, int y)
{
    Q_UNUSED(x)
    if (y < 0 || !IsRecordIndex(m_nPaneRecord)) {
        return;
    }
    // The pages follow the conversation in the pane, whatever row the table has made current since.
    m_nShownIndex = m_nPaneRecord;
    m_nPageOffset += kPageSize;
    if (m_nPageOffset <= MessageCount(m_nPaneRecord) && y == 0) {
        LoadPage(m_nPaneRecord);
    }
}

bool ZmConversationView::PaneHasRoom() const
{
    // The pane scrolls once its content needs more height than the pane shows.
    return m_pPane->widget()->minimumSizeHint().height() <= m_pPane->viewport()->height();
}

void ZmConversationView::LoadWhileRoom()
{
    if (!IsRecordIndex(m_nPaneRecord) || !m_pPane->isVisible()) {
        return;
    }
    // A page that does not fill the pane gives no scroll bar to reach the top with: older pages are
    // added until the pane scrolls or the conversation is exhausted.
    while (m_nPageOffset + kPageSize < MessageCount(m_nPaneRecord) && PaneHasRoom()) {
        m_nPageOffset += kPageSize;
        LoadPage(m_nPaneRecord);
    }
}

bool ZmConversationView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pPageHolder && watched == m_pPageHolder && event->type() == QEvent::Resize) {
        // The stack's bottom stays at the holder's bottom.
        const auto *resize = static_cast<QResizeEvent *>(event);
        m_pPageStack->setGeometry(0, m_pPageHolder->height() - kStackHeight, m_pPageHolder->width(), kStackHeight);
        if (resize->size().width() != resize->oldSize().width()) {
            PlacePages();
        }
    } else if (m_pPageStack && watched == m_pPageStack && event->type() == QEvent::LayoutRequest) {
        // A page's height changed (a picture arrived, say).
        PlacePages();
    } else if (m_pPane && watched == m_pPane->viewport() && event->type() == QEvent::Resize) {
        LoadWhileRoom();
        if (m_nPaneRecord >= 0 && m_nPageOffset == 0) {
            KeepTopBubbleWhole();
        }
    } else if (m_pTable && watched == m_pTable->viewport() && event->type() == QEvent::Resize) {
        BuildRowsInView();
    }
    return QWidget::eventFilter(watched, event);
}

void ZmConversationView::SetScrollBar()
{
    QScrollBar *bar = m_pPane->verticalScrollBar();
    const int maximum = bar->maximum();
    bar->setValue(m_nPageOffset == 0 ? maximum : maximum - m_nOldScrollMax);
    m_nOldScrollMax = maximum;
    if (m_nPageOffset == 0) {
        KeepTopBubbleWhole();
    }
}

void ZmConversationView::KeepTopBubbleWhole()
{
    // A conversation opens on its newest message at the bottom, so wherever its height falls the top
    // edge would cut a bubble (or its time stamp) right under the caption. The viewport starts
    // instead at the end of that bubble: the next one, whole, follows after the column's spacing.
    // Measured from the bottom of the page stack, where the pages are placed at once, and from the
    // pane's whole height, so the result does not depend on the scroll bar or the margin set before.
    const int spacing = m_pColumn->spacing();
    const QMargins column = m_pColumn->contentsMargins();
    const int full = m_pPane->viewport()->height() + m_nPaneTopMargin;
    int margin = 0;
    if (column.top() + m_nPagesHeight + column.bottom() > full) {
        // The pane is scrolled to its end: its top edge, in the stack's coordinates.
        const int top = kStackHeight + column.bottom() - full;
        QVector<int> tops;
        for (QWidget *page : qAsConst(m_obLPages)) {
            // A page made while the pane is hidden keeps the bubble places its layout gave it at
            // the size it had before it was placed, until it is shown: they are renewed here for
            // its size, so that the tops read below are the ones it will show.
            page->layout()->setGeometry(page->contentsRect());
            for (QWidget *bubble : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!bubble->isHidden()) {
                    tops.append(bubble->mapTo(m_pPageStack, QPoint()).y());
                }
            }
        }
        std::sort(tops.begin(), tops.end());
        for (int bubbleTop : qAsConst(tops)) {
            if (bubbleTop - spacing >= top) {
                margin = bubbleTop - spacing - top;
                break;
            }
        }
    }
    if (margin != m_nPaneTopMargin) {
        m_nPaneTopMargin = margin;
        m_pPane->SetViewportTopMargin(margin);
    }
}
