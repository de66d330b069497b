/*
 * Builds and registers the Erase Deleted Files feature's page stack. The constructor records the
 * model as the single instance. InitModel then creates pages 0 to 9 in stack order and routes each
 * page's page request to SwitchPage, except on page 1, leaving the stack on page 0. The main
 * window and the erase pages reach the built pages through the public pointers, and GetInstance
 * hands the model out through BuiltModel.
 */
#include "ZmEraseDeletedFilesModel.h"

#include "CommonModule/ErasePages/CompleteEraseView.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseAllDataFailureView.h"
#include "CommonModule/ErasePages/EraseAllDataFinishedView.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "CommonModule/ErasePages/ErasingReturnView.h"
#include "CommonModule/ResultBrowser/ScanAnalyzeView.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "MainView.h"

#include <QStackedWidget>

ZmEraseDeletedFilesModel *ZmEraseDeletedFilesModel::s_pInstance = nullptr;

ZmEraseDeletedFilesModel::ZmEraseDeletedFilesModel(QWidget *parent)
    : ZmModel(parent)
{
    // Recorded before any page exists; callers go through GetInstance, which passes the pointer
    // through BuiltModel rather than returning it as is.
    s_pInstance = this;
}

void ZmEraseDeletedFilesModel::InitModel()
{
    pEraseTabPage = new EraseTabPage(this, eEraseDeletedDataModel);
    pEraseTabPage->initView(tr("Scan"), tr("Erase Deleted Files "),
                            tr("Erase deleted files outright and your secrets are gone forever."));
    connect(pEraseTabPage, &EraseTabPage::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(0, pEraseTabPage);

    // Built for the stack's numbering; the start page goes straight to the result browser.
    auto *analyze = new ScanAnalyzeView(eEraseDeletedDataModel);
    analyze->StartGfi();
    analyze->SetNextStepText(tr("Next Process: Analyze Data"));
    AddWidget(1, analyze);

    pScanDeleteFileResultView = new ZmScanResultView(0, eEraseDeletedDataModel);
    connect(pScanDeleteFileResultView, &ZmScanResultView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    // The main window's switch-to-disc request goes straight to the result browser, not through
    // this model.
    connect(MainView::GetMainView(), &MainView::SignalSwitchToDiscView, pScanDeleteFileResultView,
            &ZmScanResultView::SlotSwtichToDiscView);
    AddWidget(2, pScanDeleteFileResultView);

    pEraseSafeConfirm = new EraseSafeConfirm(eEraseDeletedDataModel, this);
    pEraseSafeConfirm->SetEraseTitleText(tr("Erase Deleted Files"));
    pEraseSafeConfirm->SetChangeIcon(QStringLiteral("erase_deleted_files_icon.png"));
    connect(pEraseSafeConfirm, &EraseSafeConfirm::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(3, pEraseSafeConfirm);

    // Pages 4 and 5 are the same view class, told apart only by eEraseProcessType and
    // eRestartType.
    pDeviceEraseView = new DeviceRestartView(eEraseDeletedDataModel, eEraseProcessType, this);
    pDeviceEraseView->SetNextStepText(tr("Next Process: Analyze Data"));
    connect(pDeviceEraseView, &DeviceRestartView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(4, pDeviceEraseView);

    pDeviceRestartView = new DeviceRestartView(eEraseDeletedDataModel, eRestartType, this);
    pDeviceRestartView->InitUpdateWid();
    connect(pDeviceRestartView, &DeviceRestartView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(5, pDeviceRestartView);

    auto *fill = new CompleteEraseView(eEraseDeletedDataModel, this);
    fill->SetNextStepText(tr("Next Process: Finish"));
    connect(fill, &CompleteEraseView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(6, fill);

    auto *stopped = new ErasingReturnView(this);
    stopped->SetReturnShowImage(ErasingReturnView::eDeletionDone);
    // The lambda captures the erase page pointer by value when the stopped page is built, so page
    // 4 must already exist here; moved above its construction, the lambda would hold null. The
    // stopped page gets its answer by asking page 4 whether it erased anything.
    stopped->SetDeletionQuery([erasing = pDeviceEraseView] { return erasing->ErasedSome(); });
    connect(stopped, &ErasingReturnView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(7, stopped);

    auto *failed = new EraseAllDataFailureView(this);
    connect(failed, &EraseAllDataFailureView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(8, failed);
    // Published only after the page is in the stack, for the main window and the erase pages to
    // reach.
    pEraseFailureView = failed;

    auto *finished = new EraseAllDataFinishedView(this);
    finished->setLabelText(tr("Selected files have been erased thoroughly."));
    finished->ShowSetUpHint(false);
    connect(finished, &EraseAllDataFinishedView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(9, finished);
    // Building ends with the stack showing the start page.
    SwitchPage(0);
}

// A model that is gone is never handed out.
ZmEraseDeletedFilesModel::~ZmEraseDeletedFilesModel()
{
    // Clears the registration only when it is this model's, so destroying an older model leaves a
    // newer one registered.
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

ZmEraseDeletedFilesModel *ZmEraseDeletedFilesModel::GetInstance()
{
    return BuiltModel(s_pInstance);
}
