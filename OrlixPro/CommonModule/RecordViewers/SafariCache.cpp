/*
 * Lists Safari cache sites as table rows, each followed by rows for its cache entries, and leaves
 * scrolling, check boxes and record flags to the base table view. A running row sum built in the
 * constructor answers every lookup between site index and table row. Entry rows are built only
 * when their site is first clicked open; every later click on the site row hides or shows them.
 */
#include "SafariCache.h"
#include "ui_SafariCache.h"

#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QHeaderView>

#include <algorithm>

namespace {

const int kFlagColumn = 1;
const int kNameColumn = 2;

QTableWidgetItem *entryItem(const QString &text)
{
    // Unlike GridItem, it sets no grey foreground, so entry text takes the table's own colour.
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    return item;
}

// While the rows' header paints, it works out every row's position again for each row hidden or
// shown, so a run of rows would cost time in proportion to all rows of the cache; with its updates
// off the run costs only its own rows, and the table repaints the rows once afterwards.
class RowHeaderQuiet
{
public:
    explicit RowHeaderQuiet(QTableWidget *table)
        : m_header(table->verticalHeader())
        , m_wasEnabled(m_header->updatesEnabled())
    {
        m_header->setUpdatesEnabled(false);
    }
    // Puts back the state seen at construction, so when AddSubItemShow's guard wraps the one in
    // HiddenOrShowSomeItems, the inner guard restores false and only the outer one turns updates
    // on again.
    ~RowHeaderQuiet() { m_header->setUpdatesEnabled(m_wasEnabled); }
    RowHeaderQuiet(const RowHeaderQuiet &) = delete;
    RowHeaderQuiet &operator=(const RowHeaderQuiet &) = delete;

private:
    QHeaderView *m_header;
    bool m_wasEnabled;
};

} // namespace

SafariCache::SafariCache(int eraseType, QList<STSafariCacheSession> *list, QWidget *parent)
    : ZmRecordTableOf<STSafariCacheSession>(eraseType, list, &STSafariCacheSession::bIsChecked, parent)
    , ui(new Ui::SafariCache)
{
    // Built before setupUi and InitCtrl, which already reach the row lookups. Sites with 2 and 0
    // entries give [0, 3, 4]: site 0 on row 0 with entries on rows 1 and 2, site 1 on row 3, four
    // rows in all.
    m_siteRows.append(0);
    if (m_pDataList) {
        m_siteRows.reserve(m_pDataList->size() + 1);
        for (const STSafariCacheSession &site : qAsConst(*m_pDataList)) {
            m_siteRows.append(m_siteRows.last() + site.obLCacheData.size() + 1);
        }
    }
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
}

SafariCache::~SafariCache() = default;

int SafariCache::GetShowRecordNums() const
{
    return m_siteRows.last();
}

int SafariCache::FindInsertCachesPageHeaderRowNo(int site) const
{
    if (!m_pDataList || site < 0 || site >= m_siteRows.size()) {
        return 0;
    }
    return m_siteRows.at(site);
}

int SafariCache::RecordCoveringRow(int row) const
{
    if (row < 0 || row >= GetShowRecordNums()) {
        return -1;
    }
    // The last site whose row is at or above `row`.
    const auto after = std::upper_bound(m_siteRows.cbegin(), m_siteRows.cend() - 1, row);
    return int(after - m_siteRows.cbegin()) - 1;
}

int SafariCache::FindCachesPageAccordingToRowNo(int row) const
{
    if (!m_pDataList) {
        return -1;
    }
    const int site = RecordCoveringRow(row);
    // Entry rows fail the equality: with [0, 3, 4], row 2 gives -1.
    return site >= 0 && m_siteRows.at(site) == row ? site : -1;
}

bool SafariCache::GetAllCheckBoxStatus() const
{
    // An empty list counts as all checked here, whereas the base view's version answers false for
    // an existing empty list.
    return AllRecordsChecked();
}

void SafariCache::InitCtrl()
{
    UseTable(ui->SafariCacheTable);
    QTableWidget *table = ui->SafariCacheTable;
    ApplyGridLook({QString(), QString(), tr("Item"), tr("Count"), tr("Size")}, {60}, kFlagColumn);
    table->setColumnWidth(2, 200);
    table->setColumnWidth(3, 100);
    table->setColumnWidth(4, 100);
    CreateHeadCheckBox();
    ApplyEraseType();
    ConnectTable();
    // Only cells holding items emit this, and AddSubItemShow ignores any row that is not a site
    // row.
    connect(table, &QTableWidget::itemClicked, this, &SafariCache::AddSubItemShow);
}

void SafariCache::InsertRow(int row)
{
    InsertItemToTable(m_pDataList->at(row), m_siteRows.at(row));
}

void SafariCache::InsertItemToTable(const STSafariCacheSession &site, int row)
{
    QTableWidget *table = ui->SafariCacheTable;
    MakeRowBox(row, site.bIsChecked ? Qt::Checked : Qt::Unchecked);
    table->setItem(row, kFlagColumn, GridItem(QStringLiteral("0")));
    table->setItem(row, kNameColumn, GridItem(site.strSiteName));
    table->setItem(row, 3, GridItem(QString::number(site.obLCacheData.size())));
    table->setItem(row, 4, GridItem(tr("%1 B").arg(site.nSize)));
    for (int column = 1; column <= 4; ++column) {
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    }
    // Entry rows start hidden and empty; AddSubItemShow fills them on the first click.
    HiddenOrShowSomeItems(row, site.obLCacheData.size(), true);
}

void SafariCache::HiddenOrShowSomeItems(int row, int count, bool hide)
{
    QTableWidget *table = ui->SafariCacheTable;
    const RowHeaderQuiet quiet(table);
    for (int r = row + 1; r <= row + count; ++r) {
        table->setRowHidden(r, hide);
    }
}

// The first click on a site row builds and opens its entries; later clicks close and reopen them.
void SafariCache::AddSubItemShow(QTableWidgetItem *item)
{
    const int site = FindCachesPageAccordingToRowNo(item->row());
    if (site < 0) {
        return;
    }
    QTableWidget *table = ui->SafariCacheTable;
    const RowHeaderQuiet quiet(table);
    const int row = m_siteRows.at(site);
    const QList<STCacheData> &entries = m_pDataList->at(site).obLCacheData;
    for (int j = 0; j < entries.size(); ++j) {
        if (!table->item(row + 1 + j, kNameColumn)) {
            InsertSubItemToTable(entries.at(j), row + 1 + j);
        }
    }
    QTableWidgetItem *flag = table->item(row, kFlagColumn);
    // On a first click the flag is "0", so the entries just built stay shown and the flag becomes
    // "1"; the next click hides them and writes "0" again.
    const bool open = flag->text().toInt() != 0;
    HiddenOrShowSomeItems(row, entries.size(), open);
    flag->setText(open ? QStringLiteral("0") : QStringLiteral("1"));
}

void SafariCache::InsertSubItemToTable(const STCacheData &entry, int row)
{
    QTableWidget *table = ui->SafariCacheTable;
    table->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    // URLs are record text: table items never read markup.
    table->setItem(row, kNameColumn, entryItem(entry.strURL));
    table->setItem(row, 4, entryItem(tr("%1 B").arg(entry.nSize)));
    table->setRowHidden(row, false);
}
