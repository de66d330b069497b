#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>

namespace Ui {
class OneKeyCleanView;
}

// The home page of the quick cleanup (page 0): the device panel, one button per category, "Quick
// Scan", and the date and total of the device's last cleanup. The page does no device work: its
// buttons ask the model, by signals, for a scan or the temporary-files clean. It reads the device
// record and the cleanup history again each time it is shown.
class OneKeyCleanView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit OneKeyCleanView(QWidget *parent = nullptr);
    ~OneKeyCleanView() override;

    // Fills the device panel from the cached record of the connected device.
    void RefreshDevInfo();
    // Fills the date and the total of the device's last cleanup from "CleanSizeConfig.ini".
    void RefreshLastClearInfo();

signals:
    void ShowNextView(int page);
    void onScanJunk(int page);
    void onScanCache(int page);
    void onScanImage(int page);
    void onScanLargeFile(int page);
    void onScanApps(int page);

protected:
    // Builds the form the first time it is needed. The window starts on the connection page, and
    // laying out this page (its large title above all) would lengthen the start-up.
    void BuildForm() override;
    void showEvent(QShowEvent *event) override;

private slots:
    void ClickedNextButton();
    void slotScanJunk();
    void slotScanCache();
    void slotScanImage();
    void slotScanLargeFile();
    void slotScanApps();

private:
    const QScopedPointer<Ui::OneKeyCleanView> ui;
};
