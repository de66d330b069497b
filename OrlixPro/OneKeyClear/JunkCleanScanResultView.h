#pragma once

#include "UI_Framework/CCustomWidget.h"

// The result page of the junk-file scan (page 4): one row per junk kind.
// So far the page has only the calls and signals the quick-cleanup model uses; it shows nothing yet.
class JunkCleanScanResultView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit JunkCleanScanResultView(QWidget *parent = nullptr);
    void UpdateResult(int flag);
    quint64 GetCleanAllSize() const { return m_nCleanAllSize; }
    quint64 GetCleanFileCount() const { return m_nCleanFileCount; }

signals:
    void onShowJunkCleanProess(int page);
    void onBack(int page);

private:
    quint64 m_nCleanAllSize = 0;
    quint64 m_nCleanFileCount = 0;
};
