#pragma once

#include "ToolkitTestSkin.h"

#include "ScreenShot.h"

#include "CommonControl/ZmMessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The text of the page's label name, or a marker naming the missing label.
inline QString labelText(QWidget *page, const char *name)
{
    auto *label = child<QLabel>(page, name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

// Whether the page's widget name would show with the page.
inline bool isShown(QWidget *page, const char *name)
{
    auto *widget = child<QWidget>(page, name);
    return widget && widget->isVisibleTo(page);
}

// Runs during the next modal Stop question of page (a real one, not a scripted answer): first
// meanwhile, then a click on the question's OK.
inline void AnswerOkAfter(QWidget *page, std::function<void()> meanwhile)
{
    QTimer::singleShot(0, page, [page, meanwhile] {
        meanwhile();
        auto *box = page->findChild<ZmMessageBox *>();
        auto *ok = box ? box->findChild<QPushButton *>(QStringLiteral("pushButton_ok")) : nullptr;
        if (ok) {
            ok->click();
        } else if (box) {
            box->reject();
        }
        QVERIFY(ok);
    });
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
