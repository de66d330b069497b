#include "ZmErasePrivateDataModel.h"

#include "CommonModule/EraseTabPage.h"
#include "CommonModule/ZmScanResultView.h"
#include "MainView.h"
#include "UI_Framework/CCustomWidget.h"

#include <QDebug>
#include <QStackedWidget>

ZmErasePrivateDataModel *ZmErasePrivateDataModel::s_pInstance = nullptr;

ZmErasePrivateDataModel::ZmErasePrivateDataModel(QWidget *parent)
    : ZmModel(parent)
{
    InitModel();
    SwitchPage(0);
    s_pInstance = this;
}

void ZmErasePrivateDataModel::InitModel()
{
    pEraseTabPage = new EraseTabPage(this, eErasePrivateDataModel);
    pEraseTabPage->initView(tr("Scan"), tr("Erase Private Data "),
                            tr("Erase private data securely and don't worry about security breaches."));
    connect(pEraseTabPage, &EraseTabPage::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(0, pEraseTabPage);

    AddWidget(1, new CCustomWidget(this));

    pScanPrivateFileResultView = new ZmScanResultView(1, eErasePrivateDataModel);
    connect(pScanPrivateFileResultView, &ZmScanResultView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    connect(MainView::GetMainView(), &MainView::SignalSwitchToDiscView, pScanPrivateFileResultView,
            &ZmScanResultView::SlotSwtichToDiscView);
    AddWidget(2, pScanPrivateFileResultView);
}

// A model that is gone is never handed out.
ZmErasePrivateDataModel::~ZmErasePrivateDataModel()
{
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

ZmErasePrivateDataModel *ZmErasePrivateDataModel::GetInstance()
{
    if (!s_pInstance) {
        qDebug() << "has not init privatemodel";
    }
    return s_pInstance;
}
