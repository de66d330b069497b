#pragma once

#include "Controller/CtrlDefine.h"
#include "ModelIndex.h"
#include "UI_Framework/CCustomWidget.h"

#include <QMap>
#include <QScopedPointer>
#include <QString>

#include <functional>
#include <vector>

class CController;
class CStrangeCheckbox;
class ZmScanResultView;

namespace Ui {
class EraseSafeConfirm;
}

// Page 3 of the three record-erasing features (Erase Deleted Files, Erase Private Data, Erase
// Private Fragments), one instance per feature: three safety notes, the security level as a link
// to the level dialog, and the word the user types to confirm. Erase Now refuses while Find My
// iPhone is on, checks the word, fixes the number of fill passes from the level, shows the time
// estimate and, on Continue, starts the erase: Erase Deleted Files and Erase Private Data post one
// erase task per ticked category and go on to the erase progress page; the fragments feature is
// handed the start through SignalSwitchPage(7).
class EraseSafeConfirm : public CCustomWidget
{
    Q_OBJECT
public:
    EraseSafeConfirm(ModelIndex index, QWidget *parent = nullptr);
    ~EraseSafeConfirm() override;

    void SetEraseTitleText(QString text);
    // The big picture, a name under the skin's image folder.
    void SetChangeIcon(QString name);

    // The line edit shows, the tabs are locked and the link follows the program's level.
    void InitShowEventData() override;
    // The typed word is dropped.
    void InitHideEventData() override;

    // The erase map of the last run: erase-type key to whether that category's task was posted.
    // A key that is absent or false leaves nothing for the progress page to wait for.
    QMap<QString, bool> m_mapEraseType;
    // Fill passes of the last confirmed Erase Now: 2 High, 1 Medium, 0 Low.
    int m_nFillTimes = 1;

signals:
    void signalClickedCancelBtn(int page);
    void SignalSwitchPage(int page);

public slots:
    void onConfirmSettingLevel(int level);

private slots:
    void OnClickedCancelBtn();
    void OnClickedEraseNowBtn();
    void OnLinkLevel();

private:
    using Ids = std::vector<unsigned long long>;
    using PostIds = void (CController::*)(ERASE_TYPE, const Ids &);
    // Reads the chosen identifiers of a category; runs under the data lists' lock.
    using Collect = std::function<Ids(ZmScanResultView *view)>;

    void InitCtrl();
    void ReadLevelInfo();
    // 2 shows Low, 0 High, anything else Medium; the value is kept whatever it is.
    void SettingLevel(int level);
    bool IsShowFindMyiPhone();
    bool IsChecked(CStrangeCheckbox *box) const;
    // The erase of models 2 and 3: every category of the model, the browser's reset, the map to
    // the progress page, page 4.
    void PostEraseRun(int model);

    // Mode 1 reads the Erase Deleted Files browser and erases remnants of deleted records (type 0);
    // mode 0 reads the Erase Private Data browser and erases the chosen records (type 1).
    static ZmScanResultView *ResultView(int mode);
    // Posts the category's chosen records when its box in the mode's browser is ticked, and enters
    // key with whether a task was posted. Nothing when the browser or the box is missing or unticked.
    void PostRecords(int mode, CStrangeCheckbox *ZmScanResultView::*box, const QString &key, PostIds post,
                     const Collect &collect);
    // The same for the categories of Erase Deleted Files erased without identifiers (contacts,
    // bookmarks, voice memos): posted when the scanned list is not empty.
    void PostWhole(CStrangeCheckbox *ZmScanResultView::*box, const QString &key, void (CController::*post)(),
                   const std::function<bool()> &hasRecords);

    void PostEraseMsgTask(int mode);
    void PostEraseContactTask();
    void PostEraseCalendarTask(int mode);
    void PostEraseCallHistoryTask(int mode);
    void PostEraseNoteTask(int mode);
    void PostEraseSafariHistoryTask(int mode);
    void PostEraseSafariCookieTask();
    void PostEraseSafariCacheTask();
    void PostEraseBookmarkTask();
    void PostErasePhotoVideosTask(int mode);
    void PostEraseVoiceTask();
    void PostEraseMsgAttachTask();
    void PostEraseNoteAttachTask();
    void PostEraseWhatsAppTask(int mode);
    void PostEraseWhatsAppAttachTask();
    void PostEraseWechatTask(int mode);
    void PostEraseWechatAttachmentTask(int mode);
    void PostEraseViberTask(int mode);
    void PostEraseLineTask(int mode);
    void PostEraseKikTask(int mode);
    void PostEraseKikAttachmentTask();

    int m_iSafeLevel = 1;
    const QScopedPointer<Ui::EraseSafeConfirm> ui;
    int m_nAboutEraseDataTime = 0;
    const ModelIndex m_eModelIndex;
};
