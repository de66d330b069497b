#pragma once

#include "Global_Class/ChatRecords.h"
#include "Global_Class/Records.h"
#include "ModelIndex.h"
#include "UI_Framework/CCustomWidget.h"

#include <QHash>
#include <QList>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>

class BookMarkView;
class CImageShowWid;
class ZmConversationView;
class CStrangeCheckbox;
class CallLogView;
class CallendarView;
class ContactView;
class MessageView;
class Note;
class PhotoView;
class QHBoxLayout;
class QMovie;
class QTreeWidget;
class QTreeWidgetItem;
class SafariCache;
class SafariCookie;
class SafariHistory;
class ScanningData;
class VoiceMemos;
class ZmOtherappView;
class ZmWechatView;

namespace Ui {
class ZmScanResultView;
}

// Stores in *out the address of the browser's copy of the message conversations; the address stays
// the same for the life of the process and the list is empty until the first scan has ended.
void getDataPacket(QList<SMS_SESSION> **out);

// The result browser of both record-erasing features, set apart by its erase type (0 remnants of
// deleted records, 1 existing records the user selects) and its model index (2 or 3). On the left a
// tree of record categories, one row per category with a category box, a name and a count; on the
// right the scanning panel or the viewer of the category last opened. The erase pages read the
// category boxes and the converted lists through the model, so they are public.
class ZmScanResultView : public CCustomWidget
{
    Q_OBJECT
public:
    // The "Data Analysis Failed" box of a failed backup with code, modal over parent; closed, or not
    // shown, when a phone leaves or comes.
    static void ShowAnalysisFailure(int code, QWidget *parent);
    // The page of the right pane that a category row opens. Values without a name have no page.
    enum DataType {
        eMessage = 0,
        eMessageAttachment = 1,
        ePhotoAndVideo = 2,
        eCallHistory = 3,
        eCalendar = 4,
        eContact = 5,
        eWhatsApp = 7,
        eWhatsAppAttachment = 8,
        eNote = 10,
        eBookmark = 11,
        eSafariHistory = 15,
        eVoiceMemo = 16,
        eWeChat = 19,
        eWeChatOfAccount = 20, // a further account, the one in m_nWechatIndex
        eWeChatAttachment = 21,
        eKik = 24,
        eSafariCache = 26,
        eSafariCookie = 27,
        eNoteAttachment = 28,
        eViber = 29,
        eLine = 30,
        eKikAttachment = 31,
        eWeChatAttachmentOfAccount = 32, // a further account, the one in m_nWechatIndex
    };
    // The conversations of messages, WhatsApp and Kik and the notes, each with the attachment
    // category of the files its messages hold.
    enum FileOwner { eMessageFiles, eNoteFiles, eWhatsAppFiles, eKikFiles, eFileOwnerCount };

    ZmScanResultView(int eraseType, ModelIndex modelIndex, QWidget *parent = nullptr);
    ~ZmScanResultView() override;

    // Resets the data of a scan: load flags, counts, page pointers (nothing is deleted here) and the
    // status texts; gives the right pane its layout on the first call.
    void InitData();
    // Brings every category row up to date, top to bottom; with bCount false every count is 0.
    void FreshTreeData(bool bCount);
    // Brings one row up to date: its label and tool tip with the current count, its enabled state,
    // and its box's state, indicator and picture. A row whose key names no category is left alone.
    void FreshTreeText(QTreeWidgetItem *item, bool bCount);
    // Deletes what a scan created: every viewer page and the scanning panel, and the rows and boxes
    // of the further WeChat accounts. The fixed rows stay.
    void FreeMemory();
    // Nulls the viewer page pointers and empties the WeChat page lists (the pages themselves are
    // deleted by FreeMemory or were never made).
    void ForgetPages();
    // The page has become current: it counts as shown, Erase Now is no longer pending, and a
    // scanning panel deleted by FreeMemory is built again and shown.
    void InitShowEventData() override;
    // The page is left: after Erase Now only the scanning panel is hidden and the result stays for
    // the confirmation page; any other way resets the page for the next scan and frees the tabs.
    void InitHideEventData() override;
    bool IsShow() const { return m_bIsShow; }
    // The full reset for the next scan: pages, lists, rows, flags and buttons as after construction.
    void InitWhileLeave();
    void InitWhileFinish();
    // Empties the scanned lists, those of CGlobalData under its list lock and the converted ones.
    void InitCenterData();
    // Reopens the page of the current row once the result is presented.
    void ScanInit();
    // Set the scan over, once, when every category of the mode has reported.
    void CheckDeleteScanOver();
    void CheckPrivateScanOver();
    // Test seams: shorter waits before the stop during the backup goes home, and before the result
    // is presented.
    void SetStopWaitInterval(int ms);
    void SetResultWaitInterval(int ms);
    // The row of WeChat account index (1 or more, below the number of accounts).
    void SetWeChatBox(int index);
    // The attachment row of WeChat account index (1 or more, below the number of accounts).
    void SetWeChatAttachmentBox(int index);
    // Selects no row but the clicked one: every other row takes selected; item itself is selected
    // when the count in its label is above 0 and is left as it is otherwise.
    void SetTreeWidgetElseactItemSelectState(QTreeWidget *tree, QTreeWidgetItem *item, const bool &selected);
    // Hides every page, then shows the page of type, creating, wiring and filling it on first use.
    void AddWidgetByType(DataType type);
    // Hides every page and the scanning panel; deletes nothing.
    void HideAllChildView();
    // Chooses the first enabled row now, once per scan and only while the user has opened none, and
    // opens it from the event loop, so that a load report neither builds nor fills a viewer. The
    // row does not open when the user has opened one, the scan was reset or its feature was left
    // in between.
    void NoBodyClickedTree();
    // Opens row as a click does and keeps it selected, unless the user has opened a row.
    void OpenFirstRow(QTreeWidgetItem *row);
    // The first enabled top-level row of tree; null when there is none.
    QTreeWidgetItem *GetTreeFirstEnableItem(QTreeWidget *tree) const;

    // Category boxes of the fixed rows; null when the erase type has no such row.
    CStrangeCheckbox *msgBox = nullptr;
    CStrangeCheckbox *msgAttachmentBox = nullptr;
    CStrangeCheckbox *contactBox = nullptr;
    CStrangeCheckbox *callendarBox = nullptr;
    CStrangeCheckbox *callLogBox = nullptr;
    CStrangeCheckbox *noteBox = nullptr;
    CStrangeCheckbox *noteAttachmentBox = nullptr;
    CStrangeCheckbox *safariHistoryBox = nullptr;
    CStrangeCheckbox *bookMarkBox = nullptr;
    CStrangeCheckbox *photoBox = nullptr;
    CStrangeCheckbox *voiceMemosBox = nullptr;
    CStrangeCheckbox *safariCacheBox = nullptr;
    CStrangeCheckbox *safariCookieBox = nullptr;
    CStrangeCheckbox *whatsAppBox = nullptr;
    CStrangeCheckbox *viberBox = nullptr;
    CStrangeCheckbox *lineBox = nullptr;
    CStrangeCheckbox *kikBox = nullptr;
    CStrangeCheckbox *kikAttachmentBox = nullptr;
    CStrangeCheckbox *whatsAppAttachmentBox = nullptr;
    CStrangeCheckbox *weChatBox = nullptr;
    // Boxes of the rows of WeChat accounts 1 to n-1: entry i-1 belongs to account i.
    QList<CStrangeCheckbox *> weChatBoxList;
    ZmWechatView *m_pWechatView = nullptr;
    QList<ZmWechatView *> m_obLWechatView;
    // The pages of m_obLWechatView not shown yet: their rows are built when first shown, so the
    // WeChat report does not build every account's table on the GUI thread at once.
    QList<ZmWechatView *> m_obLUnfilledWechatView;
    CStrangeCheckbox *weChatAttachmentBox = nullptr;
    QList<CStrangeCheckbox *> weChatAttachmentBoxList;
    PhotoView *m_pWechatAttachmentView = nullptr;
    // The attachment pages of WeChat accounts 1 to n-1: entry i-1 belongs to account i, and is null
    // until the account's attachment row first opens its page.
    QList<PhotoView *> m_obLWechatAttachmentView;
    // Viewer pages, children of the right pane; created when their category is first opened.
    MessageView *m_pMessageView = nullptr;
    PhotoView *m_pMsgAttachmentView = nullptr;
    ContactView *m_pContactView = nullptr;
    CallendarView *m_pCalendarView = nullptr;
    CallLogView *m_pCallLogView = nullptr;
    Note *m_pNoteView = nullptr;
    PhotoView *m_pNoteAttachmentView = nullptr;
    SafariHistory *m_pSafariHistoryView = nullptr;
    BookMarkView *m_pBookmarkView = nullptr;
    CImageShowWid *m_pImageShowWid = nullptr;
    SafariCache *m_pSafariCacheView = nullptr;
    SafariCookie *m_pSafariCookieView = nullptr;
    VoiceMemos *m_pVoiceMemoView = nullptr;
    ScanningData *m_pScanningData = nullptr;
    ZmOtherappView *m_pWhatsAppView = nullptr;
    ZmOtherappView *m_pViberView = nullptr;
    ZmOtherappView *m_pLineView = nullptr;
    ZmOtherappView *m_pKikView = nullptr;
    PhotoView *m_pKikAttachmentView = nullptr;
    PhotoView *m_pWhatsAppAttachmentView = nullptr;
    // Records converted for the viewers and the erase step.
    QList<PHOTO_INFO> m_obLMsgAttachPhoto;
    QList<PHOTO_INFO> m_obLWhatsAppAttachPhoto;
    QList<PHOTO_INFO> m_obLNoteAttachPhoto;
    QList<OTHER_APP> m_obLViberApp;
    QList<OTHER_APP> m_obLLineApp;
    QList<OTHER_APP> m_obLKikApp;
    QList<PHOTO_INFO> m_obLKikAttachPhoto;
    // Entry i holds the attachments of WeChat account i.
    QList<WeChatAccountAttachment> m_obLWeChatAttachPhoto;
    int m_nEraseType = 0;
    QString m_strImagePath;
    int m_nRecordCount = 0;
    QHBoxLayout *m_pViewLayout = nullptr; // layout of the right pane
    QMovie *m_pDeviceMovie = nullptr;     // owned by labelImageMini_2
    QTreeWidgetItem *m_pCurrentItem = nullptr;
    qint16 m_nWechatIndex = 0;
    int m_nModelIndex = 0;
    int m_nProgress = 0;
    int m_nTreeRow = 0; // where the next category row goes
    int m_nFixedRowCount = 0;
    // Set when the load of that category has reported in the current scan. Until then the category
    // counts 0 and its row stays disabled: the tree never counts a list the worker is still filling.
    bool m_bMsgFinished = false;
    bool m_bPhotoFinished = false;
    bool m_bNoteFinished = false;
    bool m_bCallHistoryFinished = false;
    bool m_bWhatsAppFinished = false;
    bool m_bSafariHistoryFinished = false;
    bool m_bSafariCookieFinished = false;
    bool m_bSafariCacheFinished = false;
    bool m_bViberFinished = false;
    bool m_bLineFinished = false;
    bool m_bKikFinished = false;
    bool m_bWeChatFinished = false;
    bool m_bCalendarFinished = false;
    bool m_bBookmarkFinished = false;
    bool m_bVoiceMemoFinished = false;
    bool m_bEraseNowClicked = false;
    // Set when every load of the scan has reported.
    bool m_bAllTaskFinished = false;
    // Set when the scan's result is shown, after the last load or a stop; until then box changes
    // never enable Erase Now.
    bool m_bResultPresented = false;
    // Set once the loads of the scan are posted: from then on a row click opens its page.
    bool m_bLoadTaskPosted = false;
    // Set once the first enabled row has been opened (or looked for) by itself in this scan.
    bool m_bTreeAutoClicked = false;
    // The row NoBodyClickedTree chose, until its page opens; every reset of the scan clears it.
    QTreeWidgetItem *m_pAutoOpenRow = nullptr;

signals:
    void SignalScanOver();
    void signalUpdateBackupProcess(int value);
    // 3: on to the erase confirmation; 0: back to the feature's start page.
    void SignalSwitchPage(int page);
    // The user stopped the loading of the categories.
    void signalClickedStopBtn();
    // Sent to a category's viewer after a click on its box has written the records' flags.
    void checkBoxChangeMessageSignal(bool checked);
    void checkBoxChangeContactSignal(bool checked);
    void checkBoxChangeCalendarSignal(bool checked);
    void checkBoxChangeCallHistorySignal(bool checked);
    void checkBoxChangeNotesSignal(bool checked);
    void checkBoxChangeSafariHistorySignal(bool checked);
    void checkBoxChangeBookmarkSignal(bool checked);
    void checkBoxChangePhotoSignal(bool checked);
    void checkBoxChangeVoiceMemoSignal(bool checked);
    void checkBoxChangeSafariCacheSignal(bool checked);
    void checkBoxChangeSafariCookieSignal(bool checked);
    void checkBoxChangeSMSAttachmentSignal(bool checked);
    void checkBoxChangeNoteAttachmentSignal(bool checked);
    void checkBoxChangeWhatsAppSignal(bool checked);
    void checkBoxChangeWhatsAppAttachmentSignal(bool checked);
    void checkBoxChangeViberSignal(bool checked);
    void checkBoxChangeLineSignal(bool checked);
    void checkBoxChangeKikSignal(bool checked);
    void checkBoxChangeKikAttachmentSignal(bool checked);
    void checkBoxChangeWechatSignal(bool checked);
    void checkBoxChangeWechatListSignal(bool checked, int indexID);
    void checkBoxChangeWechatAttachmentSignal(bool checked);
    void checkBoxChangeWechatListAttachmentSignal(bool checked, int indexID);

public slots:
    void OnClickedStopBtn();
    void OnClickedEraseNowBtn();
    void OnClickedBackBtn();
    // A category row was clicked: once the loads are posted, an enabled row becomes the current row
    // and opens its page when its category has records. The column is not used.
    void TreeItemClicked(QTreeWidgetItem *item, int column);
    void SlotCheckBoxChangeMessage(bool checked);
    void SlotCheckBoxChangeContact(bool checked);
    void SlotCheckBoxChangeCalendar(bool checked);
    void SlotCheckBoxChangeCallHistory(bool checked);
    void SlotCheckBoxChangeNotes(bool checked);
    void SlotCheckBoxChangeSafariHistory(bool checked);
    void SlotCheckBoxChangeBookmark(bool checked);
    void SlotCheckBoxChangePhoto(bool checked);
    void SlotCheckBoxChangeVoiceMemo(bool checked);
    void SlotCheckBoxChangeKik(bool checked);
    void SlotCheckBoxChangeViber(bool checked);
    void SlotCheckBoxChangeLine(bool checked);
    void SlotCheckBoxChangeWhatsApp(bool checked);
    void SlotCheckBoxChangeWechat(bool checked);
    void SlotCheckBoxChangeSafariCookie(bool checked);
    void SlotCheckBoxChangeSafariCache(bool checked);
    void SlotCheckBoxChangeMsgAttachment(bool checked);
    void SlotCheckBoxChangeNoteAttachment(bool checked);
    void SlotCheckBoxChangeKikAttachment(bool checked);
    void SlotCheckBoxChangeWhatsAppAttachment(bool checked);
    void SlotCheckBoxChangeWechatAttachment(bool checked);
    // The box of a numbered WeChat row comes with the click, so no slot needs sender().
    void SlotCheckBoxChangeWechatList(CStrangeCheckbox *box, bool checked);
    void SlotCheckBoxChangeWechatAttachmentList(CStrangeCheckbox *box, bool checked);
    // A viewer's report of how much of its category is checked (0 none, 1 some, 2 all), mirrored
    // in the category box; records are not touched, the viewer has written them.
    void synchronizeMsgCheckSlot(int check);
    void synchronizeContactCheckSlot(int check);
    void synchronizeCalendarCheckSlot(int check);
    void synchronizeCallHistoryCheckSlot(int check);
    void synchronizeNotesCheckSlot(int check);
    void synchronizeSafariHistoryCheckSlot(int check);
    void synchronizeBookmarkCheckSlot(int check);
    void synchronizePhotoCheckSlot(int check);
    void synchronizeVoiceMemoCheckSlot(int check);
    void synchronizeSafariCacheCheckSlot(int check);
    void synchronizeSafariCookieCheckSlot(int check);
    void synchronizeSMSAttachmentCheckSlot(int check);
    void synchronizeNoteAttachmentCheckSlot(int check);
    void synchronizeWhatsAppCheckSlot(int check);
    void synchronizeWhatsAppAttachmentCheckSlot(int check);
    void synchronizeViberCheckSlot(int check);
    void synchronizeLineCheckSlot(int check);
    void synchronizeKikCheckSlot(int check);
    void synchronizeKikAttachmentCheckSlot(int check);
    void synchronizeWechatAttachmentCheckSlot(int check);
    // Account 0's page only: any other index is ignored.
    void synchronizeWechatCheckSlot(int check, int indexID);
    // Pages of accounts 1 and above: account indexID is the box at indexID - 1; index 0 is ignored.
    void synchronizeWechatListCheckSlot(int check, int indexID);
    void synchronizeWechatAttachmentListCheckSlot(int check, int indexID);
    // Enables Erase Now once every load has reported and any box of the mode is not Unchecked. It
    // never disables the button: whoever sets a box Unchecked does that.
    void CheckEraseBtnIsSetDisabled();
    // A report of the device backup: 25 done (the loads are posted), 29 failed, else its progress.
    void ShowDevTaskInitEnd(int type, int nParam);
    void slotUpdateBackupProcess(int value);
    // Presents the result of the scan, once per scan.
    void slotAllTaskEnd();
    void SlotReturnHome();
    // The end of a stop confirmed during the backup.
    void SlotChickStopTask();
    // The device is gone.
    void SlotSwtichToDiscView();
    // A click on a row or a bubble of account's WeChat page wrote these messages (by their nID):
    // in Erase Private Data their attachment tiles follow.
    void SlotWeChatMessagesTicked(int account, const QVector<quint64> &messageIds);
    // A click on account's WeChat attachment page wrote the tiles at positions: in Erase Private
    // Data the messages they show follow.
    void SlotWeChatTilesTicked(int account, const QVector<int> &positions);
    // A click on a row of the owner page of kind (or its category box) wrote the owners at these
    // positions: in Erase Private Data their files follow them.
    void SlotOwnersTicked(ZmScanResultView::FileOwner kind, const QVector<int> &owners);
    // A click on the attachment page of kind (or its category box) wrote the tiles at positions:
    // in Erase Private Data the owner of each file cleared is cleared, and the owner page shows
    // the rows of the files' owners again.
    void SlotFilesTicked(ZmScanResultView::FileOwner kind, const QVector<int> &positions);
    // A category's load has reported (only while this page's model is shown): its records of the
    // mode stay in the loaded lists, chats and attachments are converted, and the scan moves on.
    void SlotScanMsgFinished();
    void SlotScanPhotoFinished();
    void SlotScanNoteFinished();
    void SlotScanCallhistoryFinished();
    void SlotScanCalendarFinished();
    void SlotScanSafariHistoryFinished();
    void SlotScanSafariCookieFinished();
    void SlotScanSafariCacheFinished();
    void SlotScanBookmarkFinished();
    void SlotScanVoiceFinished();
    void SlotScanWhatappsFinished();
    void SlotScanViberFinished();
    void SlotScanLineFinished();
    void SlotScanKikFinished();
    void SlotScanWeChatFinished();

private:
    using BoxSlot = void (ZmScanResultView::*)(bool);
    using BoxSignal = void (ZmScanResultView::*)(bool);

    // A click on a fixed category box: refused until the scan has ended (false); otherwise sets the
    // box, lets writeFlags tick the category's records, applies the Erase Now rule and tells the
    // viewer.
    bool ClickCategory(CStrangeCheckbox *box, bool checked, const std::function<void()> &writeFlags, BoxSignal signal);
    // Sets box from a click (Unchecked also disables Erase Now).
    void SetBoxFromClick(CStrangeCheckbox *box, bool checked);
    // Mirrors a viewer's report in box, then applies the Erase Now rule.
    void ReportCategory(CStrangeCheckbox *box, int check);

    void InitCtrl();
    // Builds the scanning panel in the right pane, its animation playing and its text hidden.
    void CreateScanningPanel();
    void InitDeleteFileTypeCtrl();
    void InitPrivateFileTypeCtrl();
    void InitLoadConnections();
    // Builds one fixed category row at m_nTreeRow: a disabled row with an unchecked, disabled box.
    void AddFixedRow(CStrangeCheckbox *&box, const QString &picture, const QString &label, const QString &key,
                     BoxSlot slot);
    // Inserts item at m_nTreeRow with box in column 0, and sets the column widths after a numbered row.
    void InsertRow(QTreeWidgetItem *item, CStrangeCheckbox *box, int firstColumnWidth);
    void SetMsgBox();
    void SetContactBox();
    void SetCallendarBox();
    void SetCallLogBox();
    void SetNoteBox();
    void SetSafariHistoryBox();
    void SetBookMarkBox();
    void SetPhotoBox();
    void SetVoiceMemosBox();
    void SetKikBox();
    void SetViberBox();
    void SetLineBox();
    void SetWhatsAppBox();
    void SetWeChatBox();
    void SetSafariCookieBox();
    void SetSafariCacheBox();
    void SetMsgAttachmentBox();
    void SetNoteAttachmentBox();
    void SetKikAttachmentBox();
    void SetWhatsAppAttachmentBox();
    void SetWeChatAttachmentBox();

    // Gives a new page the pane's rectangle and puts it into the pane's layout.
    void PlacePage(QWidget *page);
    // The steps every load report ends with: count records detected, refresh the tree, let
    // tickAttachments give the category's attachments their ticks (erase type 1 only), advance the
    // loading progress, then test whether the scan is over and choose the first row with records
    // to open.
    void FinishCategory(bool ZmScanResultView::*loaded, int count, const char *debugText,
                        const std::function<void()> &tickAttachments = {});
    // Adds 6 (erase type 0) or 5 (erase type 1) to the loading progress, which stays below 100.
    void UpdateProcess();
    void CheckScanOver();
    // The rows and hidden conversation pages of WeChat accounts 1 and above, with their attachments
    // ticked as their boxes; returns the records they count.
    int MakeWeChatAccountPages(int accounts);
    // The second half of slotAllTaskEnd, after the wait.
    void PresentResult();

    // Erase Private Data shows a WeChat picture, video, voice or file message twice: as a bubble of
    // its conversation and as a tile of its account's attachment page. Both erases take the whole
    // message, so the two are one choice: entry k links account k's tiles and messages by the
    // message's library item (a tile's nID is its message's). Built once per scan when the WeChat
    // load reports, by hash, never by a conversation's key text, which two conversations may share.
    struct WeChatFileLink
    {
        QHash<quint64, int> tileOfMessage; // a message's nID -> the position of its tile
        // A tile's position -> its message and the conversation holding it; null for a tile of no
        // listed message.
        QVector<QSharedPointer<WeChatSMSBase>> messageOfTile;
        QVector<QSharedPointer<WeChatSession>> sessionOfTile;
    };
    void BuildWeChatLinks();
    // Every listed message of account and every conversation of it take checked; runs under the
    // data lists' lock.
    void SetWeChatAccountChecked(int account, bool checked);
    // Every linked tile of account takes its message's flag; the attachment page and the boxes of
    // the account follow.
    void TilesFollowMessages(int account);
    // The messages of account's tiles at positions take the tiles' flags, their conversations'
    // flags follow; then the WeChat page and the boxes of the account.
    void MessagesFollowTiles(int account, const QVector<int> &positions);
    // The WeChat and WeChat Attachment boxes of account show what their records hold.
    void ShowWeChatBoxes(int account);
    ZmWechatView *WeChatPage(int account) const;
    PhotoView *WeChatAttachmentPage(int account) const;
    CStrangeCheckbox *WeChatBoxOf(int account) const;
    CStrangeCheckbox *WeChatAttachmentBoxOf(int account) const;
    QVector<WeChatFileLink> m_obLWeChatLinks;

    // Erase Private Data: the phone erases a conversation (note) with every file its messages hold,
    // and a file on its own through the attachment erase. A conversation therefore cannot go
    // without its files: ticking or clearing it ticks or clears their tiles; clearing a tile
    // clears its conversation (which then stays, each of its other files going or staying by its
    // own tile), ticking a tile leaves the conversation's flag as it is, and neither carries on
    // further. A clear conversation's row shows partial while any of its files goes (OwnerState).
    // Linked by the files' and holders' library items, built when the category's load reports.
    struct FileLink
    {
        QVector<int> ownerOfFile;           // a tile's position -> its holder's position; -1: none listed
        QVector<QVector<int>> filesOfOwner; // a holder's position -> the positions of its tiles
    };
    // Builds the link of kind from the holder of each tile (by its nID, in the tiles' order) and the
    // listed holders' nIDs; runs under the data lists' lock.
    void BuildFileLink(FileOwner kind, const QVector<quint64> &holderOfFile, const QVector<quint64> &holders);
    // Calls visit with the list of holders of kind.
    template <typename Visit>
    void VisitOwners(FileOwner kind, Visit visit);
    // The owner page of kind shows its rows by OwnerState, and its row clicks take the files along.
    void LinkOwnerPage(FileOwner kind, ZmConversationView *page);
    // What the row of the holder at position owner of kind shows: Checked when it is ticked,
    // PartiallyChecked when it is clear and any of its files is ticked, else Unchecked. Without a
    // link (Erase Deleted Files) the holder's flag alone.
    Qt::CheckState OwnerState(FileOwner kind, int owner);
    // The owner box of kind shows its rows (all Checked, all Unchecked, else partial) and the
    // attachment box its files.
    void ShowLinkedBoxes(FileOwner kind);
    QList<PHOTO_INFO> &FilesOf(FileOwner kind);
    ZmConversationView *OwnerPage(FileOwner kind) const;
    PhotoView *FilesPage(FileOwner kind) const;
    CStrangeCheckbox *OwnerBox(FileOwner kind) const;
    CStrangeCheckbox *FilesBox(FileOwner kind) const;
    FileLink m_fileLinks[eFileOwnerCount];
    // A Yes/No box; true when the user answered Yes. A question about stopping the scan passes the
    // Stop button: once the scan is over (the button hidden) the question closes unanswered.
    bool AskYes(const QString &text, const QString &title, bool warningIcon, QWidget *stopButton = nullptr);

    // Fires once after a stop confirmed during the backup; every reset stops it, so it never ends
    // a later scan.
    QTimer m_stopTimer;
    // The wait between the end of the scan and the presentation of its result.
    QTimer m_resultTimer;

    const QScopedPointer<Ui::ZmScanResultView> ui;
    bool m_bScanEndPending = true;
    bool m_bIsShow = false;
};
