#pragma once

#include "ZmStyleWidget.h"

class QHBoxLayout;
class QLabel;
class ZmStyleButton;

// Title bar of the frameless dialogs: a close button at the left and a centred title (the logo
// beside it stays hidden). The dialog calls setEnabledMouseDrag(dialog, barPosition, true); only
// then do dragging and the close button act on it.
class ZmStyleWidgetTitle : public ZmStyleWidget
{
    Q_OBJECT
public:
    explicit ZmStyleWidgetTitle(QWidget *parent = nullptr);

    void setText(const QString &text);
    void ClearLogo();
    QString text() const;
    ZmStyleButton *CloseButton() const { return m_pCloseButton; }

private:
    QLabel *m_pLogo = nullptr;
    QLabel *m_pTitle = nullptr;
    ZmStyleButton *m_pCloseButton = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
};
