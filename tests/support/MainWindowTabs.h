#pragma once

#include "CommonControl/ZmTabControlWidget.h"
#include "MainView.h"

#include <QWidget>

// The main window's feature tab buttons, as the user can reach them.
inline ZmTabControlWidget *mainWindowTabs(MainView *view)
{
    return view->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
}

inline bool allTabsEnabled(MainView *view)
{
    ZmTabControlWidget *tabs = mainWindowTabs(view);
    for (int i = 0; i < tabs->GetTabControlBtnNum(); ++i) {
        if (!tabs->GetTabBtnPointer(i)->isEnabled()) {
            return false;
        }
    }
    return true;
}

// Whether any tab but the one at except (-1: none left out) is enabled.
inline bool anyTabEnabled(MainView *view, int except = -1)
{
    ZmTabControlWidget *tabs = mainWindowTabs(view);
    for (int i = 0; i < tabs->GetTabControlBtnNum(); ++i) {
        if (i != except && tabs->GetTabBtnPointer(i)->isEnabled()) {
            return true;
        }
    }
    return false;
}
