#include "CacheCleanProcessView.h"

CacheCleanProcessView::CacheCleanProcessView(QWidget *parent)
    : CCustomWidget(parent)
{ }
