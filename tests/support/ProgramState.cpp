#include "ProgramState.h"

#include "CommonControl/ModalScript.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Global_Class/AppGlobals.h"
#include "MainView.h"
#include "Network/HeadDownload.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "Platform/UrlOpener.h"
#include "StartUp.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> &installedTranslation()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &installedQtTranslation()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool InstallTranslation(const QString &file, const QString &language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    installedTranslation() = std::move(translator);
    // Qt's own dialogs follow the language as at start-up; one of an earlier language goes.
    auto qtTranslator = std::make_unique<QTranslator>();
    LoadQtTranslator(qtTranslator.get(), language);
    installedQtTranslation() = std::move(qtTranslator);
    g_sAppLanguage = language;
    return true;
}

void ResetProgramState(Phone phone)
{
    // Removing the translation first: the language reset below then matches what the screens show.
    installedTranslation().reset();
    installedQtTranslation().reset();
    ResetCoreState(phone);
    ModalScript::Reset();
    MainView::s_iSetLevel = 1;
    MainView::SetRestrartingFlag(false);
    // A window a test keeps open gives back the lock a feature of it took.
    if (MainView::GetMainView()) {
        for (int model = eOneKeyClearModel; model <= eDeviceConnectModel; ++model) {
            MainView::SetTabsLocked(model, false);
        }
    }
    ScanIsOverFlag = false;
    g_bIsOneKeyScan = false;
    ExportFolderChoice::SetNextChooser({});
    ExportFolderChoice::SetNextWriteTest({});
    CHeadDownload::SetEmojiCapture(nullptr);
    CHeadDownload::SetHeadCapture(nullptr);
    UrlOpener::setCapture(nullptr);
}
