/*
 * Implements leaving a scan result page. The quick-scan flag chooses an immediate return to page
 * 2; otherwise a Yes/No warning, shown through DeviceDialog, guards the way home.
 */
#include "ScanResultBack.h"

#include "CommonControl/ZmMessageBox.h"
#include "DeviceConnect/DeviceDialog.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"

void ScanResultBack::Leave(QWidget *parent, const std::function<void(int page)> &show)
{
    if (g_bIsOneKeyScan) {
        show(eQuickScanResult);
        g_bIsOneKeyScan = false;
        return;
    }
    if (Confirm(parent)) {
        show(eOneKeyCleanHome);
    }
}

bool ScanResultBack::Confirm(QWidget *parent)
{
    ZmMessageBox box(tr("If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
                     tr("Warning"), ZmMessageBox::eYes | ZmMessageBox::eNo, parent);
    box.setIcon(QStringLiteral("tip_warning.png"));
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    // The && short-circuits, so the clicked button is read only when ExecOnPage returns true.
    return DeviceDialog::ExecOnPage(box, parent) && box.GetClickedBtn() == ZmMessageBox::eYes;
}
