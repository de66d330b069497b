#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>

namespace Ui {
class EraseTabPage;
}

// The first page of each erase feature: the connected device's panel, the feature's title and
// description, its action button and a note linking to help on turning off Find My iPhone.
// The button runs the checks a run needs (device activated, Find My iPhone off for Erase All Data,
// backup not password-encrypted) and then asks the feature's model for its next page; the two scan
// features also lock the other tabs and start the device backup.
class EraseTabPage : public CCustomWidget
{
    Q_OBJECT
public:
    // modelIndex: the ModelIndex of the feature that owns the page.
    EraseTabPage(QWidget *parent, int modelIndex);
    ~EraseTabPage() override;

    // Button text, title and description; called once by the owning model.
    void initView(const QString &buttonText, const QString &title, const QString &content);
    // Shows the device record of CGlobalData on the panel.
    void InitDeviceInfo();
    // True when the run may go on: Find My iPhone is off. Otherwise shows the tip and answers false.
    bool IsShowFindMyiPhone();

    void InitShowEventData() override;
    void InitHideEventData() override;

signals:
    void SignalSwitchPage(int page);

public slots:
    void SetDeviceInfo(QString title, qulonglong freeSize, qulonglong totalSize);
    void slotNext();

private slots:
    void slotNoteLink();

private:
    bool DeviceUnactivated() const;

    const QScopedPointer<Ui::EraseTabPage> m_ui;
    const int m_nModelIndex;
};
