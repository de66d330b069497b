#pragma once

#include <QWidget>

// A page that builds its form while it is already on screen gets its new widgets shown by Qt only
// later, from the event loop; this shows them at once. Widgets the form hid stay hidden.
inline void ShowLateFormChildren(QWidget *page)
{
    if (!page->isVisible()) {
        return;
    }
    for (QWidget *child : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            child->show();
        }
    }
}
