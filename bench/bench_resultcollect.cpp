// Result browser benchmark: how long the GUI thread spends collecting the load results.
//
// 1. Collecting: the lists of CGlobalData are filled directly with 10 000 and with 100 000 records
//    per category (one in ten deleted, so Erase Deleted Files filters 90 % away) and the thirteen
//    result slots of Erase Deleted Files run on them, each with the work it posts to the browser
//    (the first row with records opens from the event loop); the line gives each category's time
//    and the total, best of three, and how the total grows from the smaller to the larger size.
// 2. A whole scan of a generated device (the fixture's "generate": messages, contacts, call log,
//    photos, Safari history and WeChat messages, one in ten deleted) through the main window, in
//    both modes: a 1 ms timer on the GUI thread records the longest gap between its ticks.
//
//   bench_resultcollect [records]   the per-category size of the larger run of part 1 and of the
//                                   generated device (default 100 000)

#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "StartUp.h"
#include "UI_Framework/FontSubstitution.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

CGlobalData &Data()
{
    return *CGlobalData::GetInstance();
}

// Marks every tenth index as deleted, starting with 0: for 10 000 records that is 0, 10, …, 9990,
// so 1 000 are deleted and Erase Deleted Files filters the other 9 000 away; for 15 records only 0
// and 10 are.
bool deletedAt(int i)
{
    return i % 10 == 0;
}

// Runs before each fill and after part 1, so the lists never pile up across runs and the whole
// scan starts from empty lists.
void clearLists()
{
    CGlobalData &data = Data();
    // Takes the same ListMutex as fillLists, for the whole clear.
    QMutexLocker locker(&data.ListMutex());
    data.m_obLSmsSession.clear();
    data.m_obLCallLogSession.clear();
    data.m_obLNoteSession.clear();
    data.m_obLSafariHistory.clear();
    data.m_obLPhotoInfo.clear();
    data.m_obLWhatsApp.clear();
    data.m_obLWeChatAccount.clear();
    data.m_obLWeChatAttachment.clear();
    data.m_obLViberSms.clear();
    data.m_obLLineSms.clear();
    data.m_obLKikSms.clear();
    data.m_obLCalendarInfo.clear();
    data.m_obLBookmark.clear();
    data.m_obLVoiceMemo.clear();
    // Contacts are held inside the address book manager, not in a list of their own.
    data.m_obAddressBookManager.m_obLContactInfo.clear();
}

// Conversations of one message each, so the records and the conversations are the same number.
void fillLists(int count)
{
    CGlobalData &data = Data();
    // The lock is held for the entire fill, so the lists are never seen half filled.
    QMutexLocker locker(&data.ListMutex());
    // One WeChat account collects one session per record; it is appended only after the loop, so
    // the list gets exactly one account with count sessions.
    WeChatAccount account;
    account.nID = 1;
    for (int i = 0; i < count; ++i) {
        const bool deleted = deletedAt(i);
        // For the conversation kinds the deleted mark is on the single message; the session itself
        // carries none.
        SMS_SESSION sms;
        SMS_MESSAGE message;
        message.bIsDeleted = deleted;
        sms.obLMessages << message;
        data.m_obLSmsSession << sms;
        CONTACT_INFO contact;
        contact.bFlag = deleted;
        data.m_obAddressBookManager.m_obLContactInfo << contact;
        CALL_LOG_SESSION call;
        call.bFlag = deleted;
        data.m_obLCallLogSession << call;
        STNoteSession note;
        note.bFlag = deleted;
        data.m_obLNoteSession << note;
        STSafariHistoryData history;
        history.bFlag = deleted;
        data.m_obLSafariHistory << history;
        PHOTO_INFO photo;
        photo.bFlag = deleted;
        data.m_obLPhotoInfo << photo;
        CALENDAR event;
        // The calendar's mark is bFlag2, not bFlag as for the other flat records.
        event.bFlag2 = deleted;
        data.m_obLCalendarInfo << event;
        BOOKMARK bookmark;
        bookmark.bFlag = deleted;
        data.m_obLBookmark << bookmark;
        VOICEMEMO memo;
        memo.bFlag = deleted;
        data.m_obLVoiceMemo << memo;
        OTHER_APP whatsApp;
        OTHER_APP_INFO whatsAppMessage;
        whatsAppMessage.bIsDeleted = deleted;
        whatsApp.vMessages << whatsAppMessage;
        data.m_obLWhatsApp << whatsApp;
        VIBER_SMS viber;
        VIBER_SMS_INFO viberMessage;
        viberMessage.bIsDeleted = deleted;
        viber.vMessages << viberMessage;
        data.m_obLViberSms << viber;
        LINE_SMS line;
        LINE_SMS_INFO lineMessage;
        lineMessage.bIsDeleted = deleted;
        line.vMessages << lineMessage;
        data.m_obLLineSms << line;
        KIK_SMS kik;
        KIK_SMS_INFO kikMessage;
        kikMessage.bIsDeleted = deleted;
        kik.vMessages << kikMessage;
        data.m_obLKikSms << kik;
        auto session = QSharedPointer<WeChatSession>::create();
        auto weChatMessage = QSharedPointer<WeChatSMSInfo>::create();
        weChatMessage->bIsDeleted = deleted;
        session->vWeChatMsgs << weChatMessage;
        account.vSessions << session;
    }
    data.m_obLWeChatAccount << account;
    // An attachment account with the same ID as the message account and no attachments.
    WeChatAttachmentAccount attachments;
    attachments.nID = 1;
    data.m_obLWeChatAttachment << attachments;
}

// Pairs a column heading with a pointer to the browser's result slot, which collect calls through
// ->*.
struct Category
{
    const char *name;
    void (ZmScanResultView::*slot)();
};

// The order here is the column order of the printed table and the index into collect's result.
const Category kCategories[] = {
    {"messages", &ZmScanResultView::SlotScanMsgFinished},
    {"calendar", &ZmScanResultView::SlotScanCalendarFinished},
    {"calls", &ZmScanResultView::SlotScanCallhistoryFinished},
    {"notes", &ZmScanResultView::SlotScanNoteFinished},
    {"history", &ZmScanResultView::SlotScanSafariHistoryFinished},
    {"bookmarks", &ZmScanResultView::SlotScanBookmarkFinished},
    {"photos", &ZmScanResultView::SlotScanPhotoFinished},
    {"memos", &ZmScanResultView::SlotScanVoiceFinished},
    {"WhatsApp", &ZmScanResultView::SlotScanWhatappsFinished},
    {"Viber", &ZmScanResultView::SlotScanViberFinished},
    {"LINE", &ZmScanResultView::SlotScanLineFinished},
    {"Kik", &ZmScanResultView::SlotScanKikFinished},
    {"WeChat", &ZmScanResultView::SlotScanWeChatFinished},
};
// Derived from the array, so a new row widens both the result vector and the table.
const int kCategoryCount = int(sizeof kCategories / sizeof kCategories[0]);

ZmScanResultView *deletedFilesBrowser(MainView &main)
{
    // Puts the main window on Erase Deleted Files and that model on page 2, then hands back its
    // result browser; it runs at every round, so each round starts from that page.
    main.SwitchModel(eEraseDeletedDataModel);
    ZmEraseDeletedFilesModel::GetInstance()->SwitchPage(2);
    return ZmEraseDeletedFilesModel::GetInstance()->pScanDeleteFileResultView;
}

// Milliseconds per category and in total, best of three runs.
std::vector<double> collect(MainView &main, int count)
{
    // One entry per category and a last one for the total; 1e12 makes the first round's times
    // replace them.
    std::vector<double> best(kCategoryCount + 1, 1e12);
    for (int run = 0; run < 3; ++run) {
        ZmScanResultView *browser = deletedFilesBrowser(main);
        // The browser is reset and its posted-task flag set before the lists are filled, so every
        // round begins in the same state.
        browser->InitWhileLeave();
        browser->InitShowEventData();
        browser->m_bLoadTaskPosted = true;
        clearLists();
        fillLists(count);
        double total = 0;
        for (int c = 0; c < kCategoryCount; ++c) {
            QElapsedTimer timer;
            timer.start();
            (browser->*kCategories[c].slot)();
            // Delivers the queued calls the slot posted to the browser, so the work each slot
            // posts counts inside that category's time instead of running later, untimed.
            QCoreApplication::sendPostedEvents(browser, QEvent::MetaCall);
            const double ms = timer.nsecsElapsed() / 1e6;
            total += ms;
            best[c] = std::min(best[c], ms);
        }
        // The best total is the lowest sum of one round, not the sum of the per-category bests, so
        // it can exceed the sum of the printed columns.
        best[kCategoryCount] = std::min(best[kCategoryCount], total);
        // Lets what is still queued (such as the opening of the first row) run outside the timing,
        // before the browser is reset for the next round.
        QApplication::processEvents();
        browser->InitWhileLeave();
    }
    return best;
}

// Runs the loop until done() or the limit; the longest gap between the 1 ms probe's ticks.
qint64 longestStall(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    // The first gap runs from the start of the clock, so a slow first tick also counts.
    qint64 last = clock.elapsed();
    qint64 longest = 0;
    QTimer probe;
    probe.setInterval(1);
    // Every tick records the time since the previous one; ticks at 1, 2 and 40 ms give a longest
    // gap of 38 ms.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    probe.start();
    while (!done() && clock.elapsed() < limitMs) {
        // Each call handles events for at most 5 ms, so done() and the limit are checked often.
        // Reaching the limit returns too, and the caller is not told which case ended the loop.
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return longest;
}

bool writeGeneratedFixture(const QString &path, int count)
{
    // The demo fixture comes from the Qt resources; when it cannot be opened, nothing is written.
    QFile demo(QStringLiteral(":/simdevice/demo-iphone.json"));
    if (!demo.open(QIODevice::ReadOnly)) {
        return false;
    }
    QJsonObject root = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonObject privateData = root.value(QStringLiteral("privateData")).toObject();
    // Contacts and photos are a tenth of the other counts: 100 000 gives 10 000 of each.
    privateData.insert(QStringLiteral("generate"),
                       QJsonObject{{QStringLiteral("messages"), count},
                                   {QStringLiteral("contacts"), count / 10},
                                   {QStringLiteral("callLog"), count},
                                   {QStringLiteral("photos"), count / 10},
                                   {QStringLiteral("safariHistory"), count},
                                   {QStringLiteral("weChatMessages"), count}});
    root.insert(QStringLiteral("privateData"), privateData);
    QFile out(path);
    // Fails when opening fails, when nothing is written, or when the flush fails.
    return out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(root).toJson()) > 0 && out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    // atoi gives 0 for a non-number, which the floor turns into 10, so large / 10 is never below
    // 1.
    const int large = argc > 1 ? std::max(10, atoi(argv[1])) : 100000;
    QTemporaryDir home;
    // Home, config and data folders point into the temporary folder, so the run reads and writes
    // no settings outside it.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("ORLIX_APP_DIR", home.path().toLocal8Bit());
    // An ORLIX_SIM_SPEED already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("ORLIX_SIM_SPEED")) {
        qputenv("ORLIX_SIM_SPEED", "0");
    }
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    const QString fixture = home.path() + QStringLiteral("/generated.json");
    if (!writeGeneratedFixture(fixture, large)) {
        std::fprintf(stderr, "cannot write the generated fixture\n");
        return 1;
    }
    // The library reads the fixture when it makes its device, on first use.
    qputenv("ORLIX_SIM_FIXTURE", fixture.toLocal8Bit());
    InstallFontSubstitutions();
    InitSkinDefaults();

    MainView main;
    main.show();
    // Runs the event loop until the main window reaches eOneKeyClearModel, or for at most 60 s;
    // the stall measured here is thrown away.
    longestStall([&main] { return main.GetCurrentModelIndex() == eOneKeyClearModel; }, 60000);

    std::printf("Collecting the load results of Erase Deleted Files (90 %% filtered away), best of 3, ms:\n");
    std::printf("%9s", "records");
    for (const Category &category : kCategories) {
        std::printf(" %9s", category.name);
    }
    std::printf(" %9s\n", "total");
    std::vector<double> totals;
    // The smaller size is a tenth of the larger: 100 000 gives rounds of 10 000 and 100 000
    // records.
    for (int count : {large / 10, large}) {
        const std::vector<double> times = collect(main, count);
        std::printf("%9d", count);
        for (double ms : times) {
            std::printf(" %9.2f", ms);
        }
        std::printf("\n");
        // The last entry of each row is the best total, which the growth line compares.
        totals.push_back(times.back());
    }
    std::printf("growth of the total from %d to %d records: %.1fx (goal: at most 12x)\n\n", large / 10, large,
                totals.at(1) / totals.at(0));
    clearLists();

    std::printf("Whole scan of a generated device (%d messages, call log entries, Safari history entries and "
                "WeChat messages, %d contacts and photos, one in ten deleted):\n",
                large, large / 10);
    // Type 0 is Erase Deleted Files at model index 2, type 1 Erase Private Data at index 3.
    for (int eraseType : {0, 1}) {
        ZmModel *model = eraseType == 0 ? static_cast<ZmModel *>(ZmEraseDeletedFilesModel::GetInstance())
                                        : static_cast<ZmModel *>(ZmErasePrivateDataModel::GetInstance());
        EraseTabPage *start = eraseType == 0 ? ZmEraseDeletedFilesModel::GetInstance()->pEraseTabPage
                                             : ZmErasePrivateDataModel::GetInstance()->pEraseTabPage;
        ZmScanResultView *browser = eraseType == 0 ? ZmEraseDeletedFilesModel::GetInstance()->pScanDeleteFileResultView
                                                   : ZmErasePrivateDataModel::GetInstance()->pScanPrivateFileResultView;
        // Switches only when the window is not already on this feature.
        if (main.GetCurrentModelIndex() != 2 + eraseType) {
            // Leaving the other feature's result answers its question with Yes.
            ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
            main.SwitchModel(2 + eraseType);
        }
        // Page 0 is the start page whose slotNext starts the scan.
        model->SwitchPage(0);
        browser->SetResultWaitInterval(0);
        QElapsedTimer clock;
        clock.start();
        start->slotNext();
        auto *back = browser->findChild<ZmCustomNOButton *>(QStringLiteral("btnBack"));
        // Over when the browser reports all tasks finished and its Back button is enabled again,
        // or after 600 000 ms (ten minutes).
        const qint64 stall = longestStall([browser, back] { return browser->m_bAllTaskFinished && back->isEnabled(); },
                                          600000);
        // The record count is read from the label's text; toInt gives 0 when that text is not a
        // number.
        std::printf("  %s: %s after %lld ms, %d records; longest GUI stall %lld ms (goal: at most 100 ms)\n",
                    eraseType == 0 ? "Erase Deleted Files" : "Erase Private Data",
                    browser->m_bAllTaskFinished ? "scan over" : "NOT OVER", static_cast<long long>(clock.elapsed()),
                    browser->findChild<QLabel *>(QStringLiteral("label_SizeCount"))->text().toInt(),
                    static_cast<long long>(stall));
    }
    return 0;
}
