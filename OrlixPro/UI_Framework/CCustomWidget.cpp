#include "CCustomWidget.h"

CCustomWidget::CCustomWidget(QWidget *parent)
    : QWidget(parent)
{
}

void CCustomWidget::InitShowEventData() {}

void CCustomWidget::InitHideEventData() {}
