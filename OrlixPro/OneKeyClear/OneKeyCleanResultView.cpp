#include "OneKeyCleanResultView.h"

OneKeyCleanResultView::OneKeyCleanResultView(QWidget *parent)
    : CCustomWidget(parent)
{ }

void OneKeyCleanResultView::UpdateClearSize(qulonglong size, int mode)
{
    Q_UNUSED(size)
    Q_UNUSED(mode)
}

void OneKeyCleanResultView::UpdateResultInfo(int nTaskType)
{
    Q_UNUSED(nTaskType)
}
