/*
 * Constructs an empty page whose UpdateResult ignores the flag it receives.
 */
#include "JunkCleanScanResultView.h"

JunkCleanScanResultView::JunkCleanScanResultView(QWidget *parent)
    : CCustomWidget(parent)
{ }

void JunkCleanScanResultView::UpdateResult(int flag)
{
    Q_UNUSED(flag)
}
