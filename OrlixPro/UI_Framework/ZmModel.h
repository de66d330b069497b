#pragma once

#include <QWidget>

class QStackedWidget;

// Base of every feature model: a stack of full-size CCustomWidget pages of which one is visible.
// Pages ask for another page with a signal of their own carrying its index, connected to
// SwitchPage; only SwitchPage changes the current page, so the page hooks always run.
class ZmModel : public QWidget
{
    Q_OBJECT
public:
    explicit ZmModel(QWidget *parent = nullptr);

    // Places page at index (appended when index is past the end; ignored when index is negative or
    // page is null). Returns the index the page got, or -1 when it was ignored.
    int AddWidget(int index, QWidget *page);

public slots:
    // Makes page nIndex current: the leaving page's InitHideEventData runs first, the new page's
    // InitShowEventData after it is current. The current index or an index that names no page does
    // nothing.
    void SwitchPage(int nIndex);

protected:
    QStackedWidget *m_pStackedWidget = nullptr;
};
