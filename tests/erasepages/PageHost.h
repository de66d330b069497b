#pragma once

#include "../toolkit/ToolkitTestSkin.h"

#include "ScreenShot.h"

#include <QVBoxLayout>
#include <QWidget>

template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The white page area of the main window, for pages shown on their own: same size and ground.
class PageHost : public QWidget
{
public:
    explicit PageHost(QWidget *page)
    {
        setObjectName(QStringLiteral("PageHost"));
        setFixedSize(876, 620);
        setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        page->setParent(this);
        layout->addWidget(page);
        move(0, 0);
    }

    // Shows the page and, when screenshots were asked for, saves the screen as name.
    void ShowAndSave(const QString &name)
    {
        show();
        saveScreenIfAsked(this, name);
    }
};
