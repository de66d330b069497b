/*
 * Keeps a model's pages in one QStackedWidget that fills the model. Showing, AddWidget and
 * SwitchPage each pass through BuildPages first, so InitModel has filled the stack before they
 * touch it.
 */
#include "ZmModel.h"

#include "CCustomWidget.h"

#include <QHBoxLayout>
#include <QStackedWidget>

ZmModel::ZmModel(QWidget *parent)
    : QWidget(parent)
    , m_pStackedWidget(new QStackedWidget(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pStackedWidget->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pStackedWidget, 0);
}

void ZmModel::BuildPages()
{
    if (m_eBuild != eNotBuilt) {
        return;
    }
    // Marking the build as under way first lets InitModel call AddWidget and SwitchPage, which
    // call BuildPages again, without starting a second build.
    m_eBuild = eBuilding;
    InitModel();
    m_eBuild = eBuilt;
}

void ZmModel::showEvent(QShowEvent *event)
{
    BuildPages();
    QWidget::showEvent(event);
}

int ZmModel::AddWidget(int index, QWidget *page)
{
    BuildPages();
    if (index < 0 || page == nullptr) {
        return -1;
    }
    // With 3 pages, index 5 appends at 3; index 3 also lands at the end, through insertWidget.
    if (index > m_pStackedWidget->count()) {
        return m_pStackedWidget->addWidget(page);
    }
    return m_pStackedWidget->insertWidget(index, page);
}

void ZmModel::SwitchPage(int nIndex)
{
    BuildPages();
    // Taken before the index changes, so the hide hook reaches the page being left.
    QWidget *leaving = m_pStackedWidget->currentWidget();
    if (m_pStackedWidget->count() == 0 || nIndex == m_pStackedWidget->currentIndex()) {
        return;
    }
    // An index that names no page keeps the current page, and neither hook runs.
    if (nIndex < 0 || nIndex >= m_pStackedWidget->count()) {
        return;
    }
    if (auto *page = qobject_cast<CCustomWidget *>(leaving)) {
        page->InitHideEventData();
    }
    m_pStackedWidget->setCurrentIndex(nIndex);
    if (auto *page = qobject_cast<CCustomWidget *>(m_pStackedWidget->currentWidget())) {
        page->InitShowEventData();
    }
}
