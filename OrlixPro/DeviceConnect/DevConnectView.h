#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>

class QMovie;

namespace Ui {
class DevConnectView;
}

// Page 1 of the connection model: a device arrived and is being connected.
class DevConnectView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit DevConnectView(QWidget *parent = nullptr);
    ~DevConnectView() override;

private:
    void InitImage();

    const QScopedPointer<Ui::DevConnectView> ui;
    QMovie *m_pMovie = nullptr; // child of the page
};
