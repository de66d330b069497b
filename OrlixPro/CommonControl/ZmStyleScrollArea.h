#pragma once

#include <QScrollArea>

// A frameless scroll area with a slim styled vertical scroll bar. After every scroll step it
// reports the running totals of the steps (the negated scroll position: y is 0 at the top and
// grows more negative downwards), before the contents move.
class ZmStyleScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit ZmStyleScrollArea(QWidget *parent = nullptr);

    // Starts the viewport margin pixels below the area's top; the strip above it stays blank.
    void SetViewportTopMargin(int margin);

signals:
    void signalScrollPoint(int x, int y);

protected:
    void scrollContentsBy(int dx, int dy) override;

private:
    int m_nTotalX = 0;
    int m_nTotalY = 0;
};
