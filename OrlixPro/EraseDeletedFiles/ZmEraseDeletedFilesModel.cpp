#include "ZmEraseDeletedFilesModel.h"

#include "CommonModule/EraseTabPage.h"
#include "CommonModule/ZmScanResultView.h"
#include "MainView.h"
#include "UI_Framework/CCustomWidget.h"

#include <QStackedWidget>

ZmEraseDeletedFilesModel *ZmEraseDeletedFilesModel::s_pInstance = nullptr;

ZmEraseDeletedFilesModel::ZmEraseDeletedFilesModel(QWidget *parent)
    : ZmModel(parent)
{
    InitModel();
    SwitchPage(0);
    s_pInstance = this;
}

void ZmEraseDeletedFilesModel::InitModel()
{
    pEraseTabPage = new EraseTabPage(this, eEraseDeletedDataModel);
    pEraseTabPage->initView(tr("Scan"), tr("Erase Deleted Files "),
                            tr("Erase deleted files outright and your secrets are gone forever."));
    connect(pEraseTabPage, &EraseTabPage::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(0, pEraseTabPage);

    AddWidget(1, new CCustomWidget(this));

    pScanDeleteFileResultView = new ZmScanResultView(0, eEraseDeletedDataModel);
    connect(pScanDeleteFileResultView, &ZmScanResultView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    connect(MainView::GetMainView(), &MainView::SignalSwitchToDiscView, pScanDeleteFileResultView,
            &ZmScanResultView::SlotSwtichToDiscView);
    AddWidget(2, pScanDeleteFileResultView);
}

// A model that is gone is never handed out.
ZmEraseDeletedFilesModel::~ZmEraseDeletedFilesModel()
{
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

ZmEraseDeletedFilesModel *ZmEraseDeletedFilesModel::GetInstance()
{
    return s_pInstance;
}
