/*
 * Builds the Erase Private Data feature's ten pages into the model's stack at indexes 0 to 9 and
 * keeps one process-wide pointer to the model. The constructor registers the instance, and
 * InitModel creates the pages. Each page except the analysis page routes its SignalSwitchPage to
 * ZmModel::SwitchPage, so the pages move the stack by index. The public page pointers are assigned
 * only once their pages exist, and GetInstance hands out the registered pointer through
 * BuiltModel.
 */
#include "ZmErasePrivateDataModel.h"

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

#include <QDebug>
#include <QStackedWidget>

// Null until a model is constructed; the destructor clears it only when it still points to the
// model being destroyed.
ZmErasePrivateDataModel *ZmErasePrivateDataModel::s_pInstance = nullptr;

ZmErasePrivateDataModel::ZmErasePrivateDataModel(QWidget *parent)
    : ZmModel(parent)
{
    // Registration happens before InitModel builds any page; a later model replaces an earlier
    // one.
    s_pInstance = this;
}

void ZmErasePrivateDataModel::InitModel()
{
    auto *start = new EraseTabPage(this, eErasePrivateDataModel);
    start->initView(tr("Scan"), tr("Erase Private Data "),
                    tr("Erase private data securely and don't worry about security breaches."));
    connect(start, &EraseTabPage::SignalSwitchPage, this, &ZmModel::SwitchPage);
    // The stack indexes 0 to 9 must match the page numbers that pages pass to SwitchPage.
    AddWidget(0, start);
    // The first page added is already current: this runs no page hook.
    SwitchPage(0);

    // Built for the stack's numbering; the start page goes straight to the result browser.
    auto *analyze = new ScanAnalyzeView(eErasePrivateDataModel);
    // The scan analysis is started while this page is built; the page's switch signal is never
    // connected.
    analyze->StartGfi();
    analyze->SetNextStepText(tr("Next Process: Analyze Data"));
    AddWidget(1, analyze);

    pScanPrivateFileResultView = new ZmScanResultView(1, eErasePrivateDataModel);
    connect(pScanPrivateFileResultView, &ZmScanResultView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    // The result view also follows the main window's request to switch to the disc view.
    connect(MainView::GetMainView(), &MainView::SignalSwitchToDiscView, pScanPrivateFileResultView,
            &ZmScanResultView::SlotSwtichToDiscView);
    AddWidget(2, pScanPrivateFileResultView);

    m_pEraseSafeConfirm = new EraseSafeConfirm(eErasePrivateDataModel, this);
    m_pEraseSafeConfirm->SetEraseTitleText(tr("Erase Private Data"));
    m_pEraseSafeConfirm->SetChangeIcon(QStringLiteral("erase_private_data_icon.png"));
    connect(m_pEraseSafeConfirm, &EraseSafeConfirm::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(3, m_pEraseSafeConfirm);

    // The same view class serves both the erasing page (eEraseProcessType) and, at index 5, the
    // restart page (eRestartType).
    auto *erasing = new DeviceRestartView(eErasePrivateDataModel, eEraseProcessType, this);
    erasing->SetNextStepText(tr("Next Process: Analyze Data"));
    connect(erasing, &DeviceRestartView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(4, erasing);

    m_pDeviceRestartView = new DeviceRestartView(eErasePrivateDataModel, eRestartType, this);
    m_pDeviceRestartView->SetNextStepText(tr("Next Process: Restart Device"));
    connect(m_pDeviceRestartView, &DeviceRestartView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(5, m_pDeviceRestartView);

    auto *fill = new CompleteEraseView(eErasePrivateDataModel, this);
    fill->SetNextStepText(tr("Next Process: Finish"));
    connect(fill, &CompleteEraseView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(6, fill);

    auto *stopped = new ErasingReturnView(this);
    stopped->SetReturnShowImage(ErasingReturnView::eDeletionDone);
    // The stopped page asks the erasing page whether anything was erased; both pages are created
    // with this model as parent.
    stopped->SetDeletionQuery([erasing] { return erasing->ErasedSome(); });
    connect(stopped, &ErasingReturnView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(7, stopped);

    auto *failed = new EraseAllDataFailureView(this);
    connect(failed, &EraseAllDataFailureView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(8, failed);
    // The failure page pointer is set as soon as that page exists; the other public pointers are
    // set at the end.
    pEraseFailureView = failed;

    auto *finished = new EraseAllDataFinishedView(this);
    finished->setLabelText(tr("Selected files have been erased thoroughly."));
    // The finished page hides its set-up hint for this feature.
    finished->ShowSetUpHint(false);
    connect(finished, &EraseAllDataFinishedView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(9, finished);

    // pDeviceRestartView and m_pDeviceRestartView, like the two confirm pointers, name the same
    // page.
    pDeviceRestartView = m_pDeviceRestartView;
    pEraseTabPage = start;
    pEraseSafeConfirm = m_pEraseSafeConfirm;
    pDeviceEraseView = erasing;
}

// A model that is gone is never handed out.
ZmErasePrivateDataModel::~ZmErasePrivateDataModel()
{
    // The check stops the destruction of an older model from clearing a newer model's
    // registration.
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

ZmErasePrivateDataModel *ZmErasePrivateDataModel::GetInstance()
{
    if (!s_pInstance) {
        // The log line is only a diagnostic; the null pointer is still passed through BuiltModel.
        qDebug() << "has not init privatemodel";
    }
    return BuiltModel(s_pInstance);
}
