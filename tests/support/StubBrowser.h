#pragma once

#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonModule/ChatViewers/MessageView.h"
#include "CommonModule/ChatViewers/MyMessageControl.h"
#include "CommonModule/ChatViewers/ZmWechatView.h"
#include "Global_Class/GlobalData.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>

// The part of the result browser a conversation viewer meets: a right-hand pane with a box layout,
// the viewer built into it with the pane's rectangle, its check-state signal connected to the
// category's synchronising slot (recorded here) and the category box's change signal connected to
// the viewer, then the first fill and show.
class StubBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit StubBrowser(const QSize &size = QSize(800, 560))
    {
        auto *outer = new QHBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        m_pPane = new QWidget(this);
        outer->addWidget(m_pPane);
        m_pPaneLayout = new QHBoxLayout(m_pPane);
        m_pPaneLayout->setContentsMargins(0, 0, 0, 0);
        // The main window's page stack gives every page this ground.
        setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
        resize(size);
    }

    template <class View = MessageView>
    View *AddMessageView(int eraseType, QList<SMS_SESSION> *list)
    {
        auto *view = new View(eraseType, list, m_pPane);
        view->setGeometry(m_pPane->rect());
        m_pPaneLayout->addWidget(view);
        connect(view, &MessageView::checkCheckSignal, this, &StubBrowser::synchronizeMsgCheckSlot);
        connect(this, &StubBrowser::checkBoxChangeMessageSignal, view, &MessageView::receiveLeftCheckBoxState);
        view->LoadStartData();
        view->show();
        return view;
    }

    // A viewer of another category, built by make with the pane as parent, wired the same way.
    template <class View, class Make>
    View *AddView(Make make)
    {
        View *view = make(m_pPane);
        view->setGeometry(m_pPane->rect());
        m_pPaneLayout->addWidget(view);
        connect(view, &View::checkCheckSignal, this, &StubBrowser::synchronizeMsgCheckSlot);
        connect(this, &StubBrowser::checkBoxChangeMessageSignal, view, &View::receiveLeftCheckBoxState);
        view->LoadStartData();
        view->show();
        return view;
    }

    // The WeChat page of account indexId (the three-argument form for account 0), wired and filled
    // as the browser does; the pages of further accounts are hidden after their fill.
    ZmWechatView *AddWechatView(int eraseType, int indexId)
    {
        QList<WeChatAccount> &accounts = CGlobalData::GetInstance()->m_obLWeChatAccount;
        auto *view = indexId == 0 ? new ZmWechatView(eraseType, accounts, m_pPane)
                                  : new ZmWechatView(eraseType, accounts, indexId, m_pPane);
        view->setGeometry(m_pPane->rect());
        m_pPaneLayout->addWidget(view);
        connect(view, &ZmWechatView::checkCheckSignal, this, &StubBrowser::synchronizeWechatCheckSlot);
        connect(this, &StubBrowser::checkBoxChangeWechatSignal, view,
                qOverload<bool, int>(&ZmWechatView::receiveLeftCheckBoxState));
        view->LoadStartData();
        view->setVisible(indexId == 0);
        return view;
    }

    // The states the viewer reported, oldest first.
    QList<int> m_obLStates;
    // The states the WeChat pages reported with their account, oldest first.
    QList<QPair<int, int>> m_obLWechatStates;

signals:
    void checkBoxChangeMessageSignal(bool checked);
    void checkBoxChangeWechatSignal(bool checked, int indexId);

public slots:
    void synchronizeMsgCheckSlot(int check) { m_obLStates.append(check); }
    void synchronizeWechatCheckSlot(int check, int indexId) { m_obLWechatStates.append({check, indexId}); }

private:
    QWidget *m_pPane;
    QHBoxLayout *m_pPaneLayout;
};

namespace ViewerProbe {

inline QTableWidget *Table(QWidget *view)
{
    return view->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
}

inline QScrollArea *PaneArea(QWidget *view)
{
    return view->findChild<QScrollArea *>(QStringLiteral("table_Detail"));
}

inline QScrollBar *PaneBar(QWidget *view)
{
    QScrollArea *pane = PaneArea(view);
    return pane ? pane->verticalScrollBar() : nullptr;
}

// A row is built once it has its box and its key.
inline bool RowBuilt(QTableWidget *table, int row)
{
    return table->cellWidget(row, 0) && table->item(row, 1);
}

inline ZmStyleTabelWidgetCheckBox *RowBox(QTableWidget *table, int row)
{
    return qobject_cast<ZmStyleTabelWidgetCheckBox *>(table->cellWidget(row, 0));
}

inline int BuiltRows(QTableWidget *table)
{
    int built = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        built += RowBuilt(table, row) ? 1 : 0;
    }
    return built;
}

// The bubbles of the chat pane, top to bottom.
inline QList<MyMessageControl *> Bubbles(QWidget *view)
{
    QList<MyMessageControl *> bubbles = view->findChildren<MyMessageControl *>();
    QWidget *content = PaneArea(view)->widget();
    std::sort(bubbles.begin(), bubbles.end(), [content](MyMessageControl *a, MyMessageControl *b) {
        return a->mapTo(content, QPoint()).y() < b->mapTo(content, QPoint()).y();
    });
    return bubbles;
}

// The text of a text bubble as shown (its line breaks removed), top to bottom.
inline QStringList BubbleTexts(QWidget *view)
{
    QStringList texts;
    for (MyMessageControl *bubble : Bubbles(view)) {
        texts.append(bubble->findChild<QLabel *>(QStringLiteral("label"))->text().remove(QLatin1Char('\n')));
    }
    return texts;
}

// What is wrong with the caption above the chat pane: the two rules beside it (QFrames "line" and
// "line_2") share the free width equally, so the caption (the QLabel named caption) stands centred
// and is as wide as its text. Empty when nothing is.
inline QString CaptionCentringFault(QWidget *view, const char *caption)
{
    auto *label = view->findChild<QLabel *>(QLatin1String(caption));
    auto *left = view->findChild<QFrame *>(QStringLiteral("line"));
    auto *right = view->findChild<QFrame *>(QStringLiteral("line_2"));
    if (!label || !left || !right) {
        return QStringLiteral("caption or rules missing");
    }
    if (qAbs(left->width() - right->width()) > 1 || label->width() > label->sizeHint().width()) {
        return QStringLiteral("rules %1 and %2 px wide beside a %3 px caption whose text needs %4 px")
            .arg(left->width())
            .arg(right->width())
            .arg(label->width())
            .arg(label->sizeHint().width());
    }
    return QString();
}

// What is wrong with the top of the chat pane, scrolled to its newest message: a bubble of type
// Bubble cut by the viewport's top edge, or the topmost bubble in view closer to the caption
// (the QLabel named caption) than the column's spacing. Empty when nothing is.
template <class Bubble>
QString PaneTopFault(QWidget *view, const char *caption)
{
    QScrollArea *pane = PaneArea(view);
    auto *label = view->findChild<QLabel *>(QLatin1String(caption));
    if (!pane || !label) {
        return QStringLiteral("no pane or no caption");
    }
    const QRect shown(pane->viewport()->mapTo(view, QPoint()), pane->viewport()->size());
    const int captionBottom = label->mapTo(view, QPoint(0, label->height())).y();
    const int spacing = pane->widget()->layout()->spacing();
    int first = shown.bottom() + 1;
    for (Bubble *bubble : view->findChildren<Bubble *>()) {
        const QRect rect(bubble->mapTo(view, QPoint()), bubble->size());
        if (!bubble->isVisibleTo(view) || !rect.intersects(shown)) {
            continue;
        }
        if (rect.top() < shown.top()) {
            return QStringLiteral("a bubble at %1 is cut by the pane's top edge at %2")
                .arg(rect.top())
                .arg(shown.top());
        }
        first = qMin(first, rect.top());
    }
    if (first > shown.bottom()) {
        return QStringLiteral("no bubble in view");
    }
    if (first < captionBottom + spacing) {
        return QStringLiteral("the first bubble at %1 is less than %2 pixels below the caption's end at %3")
            .arg(first)
            .arg(spacing)
            .arg(captionBottom);
    }
    return QString();
}

inline void ClickCell(QTableWidget *table, int row, int column)
{
    table->scrollToItem(table->item(row, 1));
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

inline void ClickBox(QTableWidget *table, int row)
{
    QWidget *image = table->cellWidget(row, 0)->findChild<QWidget *>(QStringLiteral("widgetCheckBoxButton"));
    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
}

} // namespace ViewerProbe
