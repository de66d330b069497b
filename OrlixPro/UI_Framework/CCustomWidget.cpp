#include "CCustomWidget.h"

CCustomWidget::CCustomWidget(QWidget *parent)
    : QWidget(parent)
{
}

void CCustomWidget::InitShowEventData() {}

void CCustomWidget::InitHideEventData() {}

// Every way of showing a widget passes here before the widget becomes visible, so a form built now
// is shown by Qt together with the page.
void CCustomWidget::setVisible(bool visible)
{
    if (visible) {
        EnsureForm();
    }
    QWidget::setVisible(visible);
}

void CCustomWidget::EnsureForm()
{
    if (m_bFormBuilt) {
        return;
    }
    m_bFormBuilt = true;
    BuildForm();
}
