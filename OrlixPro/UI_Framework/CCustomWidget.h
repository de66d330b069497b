#pragma once

#include <QWidget>

// Base of every page of a feature's page stack. The stack (ZmModel::SwitchPage) calls
// InitShowEventData when the page has just become current and InitHideEventData just before it is
// left; pages refresh what they show, or reset inputs and stop timers, there.
//
// A page may build its widgets late, in BuildForm: a model makes all its pages at once (the quick
// cleanup 32 of them on the first connection), and a late form costs only when the page is used.
// BuildForm runs once, before the page is first shown (the widgets it makes are shown with the
// page), or earlier when a setter that writes to the form calls EnsureForm.
class CCustomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCustomWidget(QWidget *parent = nullptr);

    virtual void InitShowEventData();
    virtual void InitHideEventData();

    void setVisible(bool visible) override;

protected:
    // Makes the page's widgets; pages that make them in their constructor leave it empty.
    virtual void BuildForm() {}
    // Runs BuildForm unless it has run; calls made while it runs do nothing.
    void EnsureForm();
    bool FormBuilt() const { return m_bFormBuilt; }

private:
    bool m_bFormBuilt = false;
};
