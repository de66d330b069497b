#pragma once

#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "Global_Class/Records.h"

#include <QScopedPointer>
#include <QVector>

class QTableWidgetItem;

namespace Ui {
class SafariCache;
}

// The Safari cache of the scan result browser, one row per site with the site's entries as rows
// below it. A click on a site row opens its entries (built on the first opening) and the next one
// closes them; the hidden column 1 of a site row holds "1" while it is open, else "0". The check
// state belongs to the site; entry rows have no box.
//
// The list does not change while the viewer exists, so each site's row is kept as a running sum.
class SafariCache : public ZmRecordTableOf<STSafariCacheSession>
{
    Q_OBJECT
public:
    SafariCache(int eraseType, QList<STSafariCacheSession> *list, QWidget *parent);
    ~SafariCache() override;

    // The table's rows: every site's row and its entries' rows.
    int GetShowRecordNums() const;
    // The row of site `site` (0 without a list).
    int FindInsertCachesPageHeaderRowNo(int site) const;
    // The site whose row is `row`, -1 for an entry row or without a list.
    int FindCachesPageAccordingToRowNo(int row) const;

protected:
    void InsertRow(int row) override;
    int TableRowCount() const override { return GetShowRecordNums(); }
    int RowOfRecord(int index) const override { return FindInsertCachesPageHeaderRowNo(index); }
    int RecordCoveringRow(int row) const override;
    // True for a null or an empty list, else whether every site is checked.
    bool GetAllCheckBoxStatus() const override;

private slots:
    void AddSubItemShow(QTableWidgetItem *item);

private:
    void InitCtrl();
    void InsertItemToTable(const STSafariCacheSession &site, int row);
    void InsertSubItemToTable(const STCacheData &entry, int row);
    void HiddenOrShowSomeItems(int row, int count, bool hide);

    const QScopedPointer<Ui::SafariCache> ui;
    // Entry i is the row of site i; the last entry is the row count.
    QVector<int> m_siteRows;
};
