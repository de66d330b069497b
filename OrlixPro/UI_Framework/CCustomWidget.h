#pragma once

#include <QWidget>

// Base of every page of a feature's page stack. The stack (ZmModel::SwitchPage) calls
// InitShowEventData when the page has just become current and InitHideEventData just before it is
// left; pages refresh what they show, or reset inputs and stop timers, there.
class CCustomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCustomWidget(QWidget *parent = nullptr);

    virtual void InitShowEventData();
    virtual void InitHideEventData();
};
