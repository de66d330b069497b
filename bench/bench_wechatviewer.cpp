// WeChat viewer benchmark: the page of one account on generated records, offscreen, in one run.
//
// - Opening a conversation of 20 000 messages against one of 20: only the newest page is built.
// - With every message ticked, loading the 100th older page against loading the first: each ticked
//   bubble reports while it is built, and the ticks are counted once per page.
// - Ticking everything through the category box over 1 000 000 messages (10 000 conversations)
//   against 100 000 (1 000 conversations): every record is written once. Each run starts with the
//   caches cleared, and the same writes done without the viewer are printed as the floor.
// Each figure is the median of the runs (7 opens, 9 pagings, 7 select-alls); an open is timed from
// building the page to the end of its first layout, a page from the arrival at the top to the end of
// the relayout, a select-all from the category box's change to the end of the relayout.
//
//   bench_wechatviewer [conversation|page|select]   only the figures whose name is given

#include "CommonModule/ChatViewers/ZmWechatView.h"
#include "Global_Class/GlobalData.h"
#include "Network/HeadDownload.h"
#include "ViewerBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMutexLocker>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using ViewerBench::MedianMs;
using ViewerBench::Settle;

const QString kDate = QStringLiteral("03/14/2024 09:26:53");

QSharedPointer<WeChatSession> Conversation(int id, int messages)
{
    auto session = QSharedPointer<WeChatSession>::create();
    session->strText1 = QStringLiteral("wxid_%1").arg(id);
    session->strName = QStringLiteral("Contact %1").arg(id);
    session->vWeChatMsgs.reserve(messages);
    for (int n = 0; n < messages; ++n) {
        auto message = QSharedPointer<WeChatSMSBase>::create();
        message->nMsgType = 1;
        message->nDirection = n % 3 == 0 ? 0 : 1;
        message->strText1 = QStringLiteral("Message %1, a line of ordinary length").arg(n);
        message->strDate = kDate;
        session->vWeChatMsgs.append(message);
    }
    return session;
}

void SetAccount(const QVector<QSharedPointer<WeChatSession>> &sessions)
{
    CGlobalData *data = CGlobalData::GetInstance();
    QMutexLocker locker(&data->ListMutex());
    data->m_obLWeChatAccount.clear();
    WeChatAccount account;
    account.vSessions = sessions;
    data->m_obLWeChatAccount.append(account);
}

// The right pane of the result browser with the page of account 0 built, filled and shown in it.
struct Browser
{
    QWidget window;
    QWidget *pane = new QWidget(&window);
    ZmWechatView *view = nullptr;

    Browser()
    {
        auto *outer = new QHBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(pane);
        new QHBoxLayout(pane);
        window.setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
        window.resize(800, 560);
        window.show();
        Settle();
    }

    void Open()
    {
        view = new ZmWechatView(1, CGlobalData::GetInstance()->m_obLWeChatAccount, pane);
        view->setGeometry(pane->rect());
        pane->layout()->addWidget(view);
        view->LoadStartData();
        view->show();
        Settle();
    }
};

double OpenMs(int runs)
{
    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run) {
        Browser browser;
        QElapsedTimer clock;
        clock.start();
        browser.Open();
        times.push_back(clock.nsecsElapsed());
    }
    return MedianMs(times);
}

// The time of each arrival at the top of the pane, 1 to pages, each the median over the runs.
std::vector<double> PageMs(int pages, int runs)
{
    std::vector<std::vector<qint64>> times(pages);
    for (int run = 0; run < runs; ++run) {
        Browser browser;
        browser.Open();
        QScrollBar *bar = browser.view->findChild<QScrollArea *>(QStringLiteral("table_Detail"))->verticalScrollBar();
        for (int page = 0; page < pages; ++page) {
            QElapsedTimer clock;
            clock.start();
            bar->setValue(0);
            Settle();
            times[page].push_back(clock.nsecsElapsed());
        }
    }
    std::vector<double> medians;
    for (const std::vector<qint64> &page : times) {
        medians.push_back(MedianMs(page));
    }
    return medians;
}

// Writes a buffer larger than the processor's caches, so that a timed run starts with none of the
// records cached whatever their number (a user's click does not follow the records' creation).
void EvictCaches()
{
    static std::vector<char> buffer(size_t(128) << 20);
    static char round = 0;
    ++round;
    for (size_t i = 0; i < buffer.size(); i += 64) {
        buffer[i] = round;
    }
}

// The same writes without the viewer: the floor that the memory holding the records sets.
double BareMs(int runs)
{
    std::vector<qint64> times;
    const auto sessions = CGlobalData::GetInstance()->m_obLWeChatAccount.first().vSessions;
    for (int run = 0; run < runs; ++run) {
        EvictCaches();
        QElapsedTimer clock;
        clock.start();
        for (const auto &session : sessions) {
            session->bIsChecked = run % 2 != 0;
            for (const auto &message : qAsConst(session->vWeChatMsgs)) {
                SetWeChatMessageChecked(*message, run % 2 != 0);
            }
        }
        times.push_back(clock.nsecsElapsed());
    }
    return MedianMs(times);
}

double SelectAllMs(int runs)
{
    Browser browser;
    browser.Open();
    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run) {
        EvictCaches();
        QElapsedTimer clock;
        clock.start();
        browser.view->receiveLeftCheckBoxState(run % 2 == 0 ? false : true, 0);
        Settle();
        times.push_back(clock.nsecsElapsed());
    }
    return MedianMs(times);
}

QVector<QSharedPointer<WeChatSession>> Conversations(int count, int messages)
{
    QVector<QSharedPointer<WeChatSession>> sessions;
    sessions.reserve(count);
    for (int i = 0; i < count; ++i) {
        sessions.append(Conversation(i, messages));
    }
    return sessions;
}

} // namespace

int main(int argc, char **argv)
{
    ViewerBench::PrepareEnvironment();
    QApplication app(argc, argv);
    ViewerBench::SetUpSkin();

    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto wanted = [&only](const char *name) { return only.isEmpty() || only == QLatin1String(name); };

    const auto short20 = Conversations(1, 20);
    SetAccount(short20);
    // A warm-up, so that fonts, pictures and styles are loaded before anything is timed.
    OpenMs(2);

    if (wanted("conversation")) {
        SetAccount(short20);
        const double open20 = OpenMs(7);
        SetAccount(Conversations(1, 20000));
        const double open20k = OpenMs(7);
        std::printf("open a conversation of 20 messages      %8.2f ms\n", open20);
        std::printf("open a conversation of 20 000 messages  %8.2f ms   ratio %.2f (at most 2)\n", open20k,
                    open20k / open20);
    }

    if (wanted("page")) {
        // Every message ticked, as the loader leaves them by default.
        SetAccount(Conversations(1, 20 * 101));
        const std::vector<double> pages = PageMs(100, 9);
        std::printf("load the 1st older page (all ticked)    %8.2f ms\n", pages.front());
        std::printf("load the 100th older page (all ticked)  %8.2f ms   ratio %.2f (at most 2)\n", pages.back(),
                    pages.back() / pages.front());
    }

    if (wanted("select")) {
        SetAccount(Conversations(1000, 100));
        const double bare100k = BareMs(7);
        const double select100k = SelectAllMs(7);
        SetAccount(Conversations(10000, 100));
        const double bare1m = BareMs(7);
        const double select1m = SelectAllMs(7);
        std::printf("select all over 100 000 messages        %8.2f ms\n", select100k);
        std::printf("select all over 1 000 000 messages      %8.2f ms   ratio %.2f (at most 12)\n", select1m,
                    select1m / select100k);
        std::printf("  the same writes without the viewer    %8.2f ms / %.2f ms   ratio %.2f\n", bare100k, bare1m,
                    bare1m / bare100k);
    }
    SetAccount({});
    CHeadDownload::Shutdown(10000);
    return 0;
}
