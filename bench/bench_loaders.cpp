// Loader benchmark: loads a generated device (100 000 messages in 5 000 conversations, 20 000 calls,
// 50 000 WeChat messages) once without contacts and once with 10 000 contacts of three numbers
// each, and prints records per second and the peak memory of the process after each step.
//
//   bench_loaders [scale]   scale divides every count (default 1), for a quick look

#include "FakePrivateData.h"

#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/ProcessLoadTasks.h"
#include "Global_Class/GlobalData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <sys/resource.h>

#include <cstdio>
#include <string>

namespace {

void noReport() {}

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A subscriber number of ten digits; contacts store it with blanks and dashes, the device's
// messages and calls use it with or without the country prefix.
std::string digits(quint32 value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%010u", value % 4000000000u);
    return text;
}

std::string formatted(const std::string &number)
{
    return number.substr(0, 3) + " " + number.substr(3, 3) + "-" + number.substr(6);
}

struct Device
{
    fake::Pool pool;
    fake::PrivateData privateData;
    fake::Device device;
    fake::BaseDevice base;
    fake::AddressBookManager *contacts = nullptr;
    fake::SmsManager *sms = nullptr;
    fake::CallLogManager *calls = nullptr;
    fake::WechatAccountManager *wechat = nullptr;
};

void build(Device &d, int scale)
{
    QRandomGenerator random(7);
    const int contactCount = 10000 / scale;
    const int conversationCount = 5000 / scale;
    const int messagesPerConversation = 20;
    const int callCount = 20000 / scale;
    const int wechatConversations = 500 / scale;
    const int wechatPerConversation = 100;

    std::vector<std::string> known;
    d.contacts = d.pool.Make<fake::AddressBookManager>();
    for (int i = 0; i < contactCount; ++i) {
        auto *contact = d.pool.Make<CContact>();
        contact->strFirstName = "First" + std::to_string(i);
        contact->strLastName = "Last" + std::to_string(i);
        for (int n = 0; n < 3; ++n) {
            const std::string number = digits(random.generate());
            known.push_back(number);
            auto *entry = d.pool.Make<CContactNumber>();
            entry->strNumber = formatted(number);
            contact->vNumbers.push_back(entry);
        }
        d.contacts->items.push_back(contact);
    }

    // Half of the addresses belong to contacts (with a country prefix), half are unknown.
    const auto address = [&random, &known]() {
        if (!known.empty() && random.bounded(2) == 0) {
            return "+1" + known[random.bounded(static_cast<quint32>(known.size()))];
        }
        return "+1" + digits(random.generate());
    };

    d.sms = d.pool.Make<fake::SmsManager>();
    for (int c = 0; c < conversationCount; ++c) {
        auto *thread = d.pool.Make<fake::SmsThread>();
        thread->address = address();
        if (c % 10 == 0) {
            thread->address += "," + address();
        }
        for (int m = 0; m < messagesPerConversation; ++m) {
            auto *message = d.pool.Make<fake::Sms>();
            message->date = random.bounded(700000000);
            message->text = "Message " + std::to_string(m) + " of a conversation about nothing much";
            message->fromMe = m % 2;
            thread->messages.push_back(message);
        }
        d.sms->items.push_back(thread);
    }

    d.calls = d.pool.Make<fake::CallLogManager>();
    std::vector<std::string> callNumbers;
    for (int i = 0; i < callCount / 3; ++i) {
        callNumbers.push_back(address());
    }
    for (int i = 0; i < callCount; ++i) {
        auto *call = d.pool.Make<CCalllog>();
        call->strNumber = callNumbers[random.bounded(static_cast<quint32>(callNumbers.size()))];
        call->nTime = random.bounded(700000000);
        call->nDuration = random.bounded(7200);
        d.calls->items.push_back(call);
    }

    d.wechat = d.pool.Make<fake::WechatAccountManager>();
    auto *account = d.pool.Make<fake::WechatAccount>();
    d.wechat->items.push_back(account);
    const int types[] = {1, 1, 1, 3, 34, 43, 49, 100049};
    for (int c = 0; c < wechatConversations; ++c) {
        auto *thread = d.pool.Make<fake::WechatThread>();
        thread->strName = "wxid_" + std::to_string(c);
        for (int m = 0; m < wechatPerConversation; ++m) {
            auto *message = d.pool.Make<IWechat>();
            message->nMsgType = types[m % 8];
            message->llTime = random.bounded(700000000);
            message->strText2 = "WeChat message text";
            message->strText3 = "/local/wechat/file";
            message->strFileName = m % 16 == 7 ? "report.pdf" : "clip.mp4";
            thread->messages.push_back(message);
        }
        account->items.push_back(thread);
    }

    d.privateData.contacts = d.contacts;
    d.privateData.sms = d.sms;
    d.privateData.calls = d.calls;
    d.privateData.wechat = d.wechat;
    d.device.privateData = &d.privateData;
}

// Loads messages and calls; returns the seconds taken.
double loadMessagesAndCalls(QTextStream &out, const char *label)
{
    CGlobalData *data = CGlobalData::GetInstance();
    data->m_obAddressBookManager.m_bIsLoaded = false;
    QElapsedTimer timer;
    timer.start();
    CProcessLoadSMSTask(noReport).ProcessTask();
    const qint64 afterSms = timer.nsecsElapsed();
    CProcessLoadCallLogTask(noReport).ProcessTask();
    const double seconds = timer.nsecsElapsed() / 1e9;

    int messages = 0;
    for (const SMS_SESSION &session : data->m_obLSmsSession) {
        messages += session.obLMessages.size();
    }
    const int records = messages + data->m_obLCallLogSession.size();
    out << label << ": " << data->m_obAddressBookManager.m_obLContactInfo.size() << " contacts, " << messages
        << " messages in " << data->m_obLSmsSession.size() << " conversations ("
        << QString::number(afterSms / 1e6, 'f', 1) << " ms), " << data->m_obLCallLogSession.size() << " calls; "
        << QString::number(seconds * 1000, 'f', 1) << " ms, " << qRound64(records / seconds) << " records/s, peak "
        << peakMemoryKiB() / 1024 << " MiB\n";
    out.flush();
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int scale = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1;
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}")); // the loaders' trace lines are noise here

    Device device;
    build(device, scale);
    out << "generated device, peak " << peakMemoryKiB() / 1024 << " MiB\n";
    CController::GetInstance()->GetCtrlDevManager()->AddDeviceToList(&device.base, &device.device);

    std::vector<CContact *> contacts;
    contacts.swap(device.contacts->items);
    const double without = loadMessagesAndCalls(out, "without contacts");
    device.contacts->items.swap(contacts);
    const double with = loadMessagesAndCalls(out, "with contacts");
    out << "contact matching: " << QString::number(with / without, 'f', 2) << "x the load without contacts\n";

    // The first-match walk over the whole list, on a sample of the call numbers, for comparison.
    {
        CGlobalData *data = CGlobalData::GetInstance();
        const int sample = qMin(200, data->m_obLCallLogSession.size());
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < sample; ++i) {
            data->m_obAddressBookManager.GetMatchedContactName(data->m_obLCallLogSession.at(i).strPhoneNumber);
        }
        const double perNumber = sample ? timer.nsecsElapsed() / 1e9 / sample : 0;
        out << "walk over the list without an index: " << QString::number(perNumber * 1e6, 'f', 0)
            << " us per number, about " << QString::number(perNumber * (data->m_obLCallLogSession.size() + 5500 / scale), 'f', 1)
            << " s for this device's numbers\n";
    }

    QElapsedTimer timer;
    timer.start();
    CProcessLoadWeChatTask(noReport, ERASE_TYPE_EXISTING).ProcessTask();
    const double seconds = timer.nsecsElapsed() / 1e9;
    int stored = 0;
    for (const WeChatAccount &account : CGlobalData::GetInstance()->m_obLWeChatAccount) {
        for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
            stored += session->vWeChatMsgs.size();
        }
    }
    out << "WeChat: " << stored << " messages kept of " << 50000 / scale << "; "
        << QString::number(seconds * 1000, 'f', 1) << " ms, " << qRound64(50000 / scale / seconds)
        << " messages/s read, peak " << peakMemoryKiB() / 1024 << " MiB\n";

    // A second load replaces the first and frees it.
    timer.restart();
    CProcessLoadWeChatTask(noReport, ERASE_TYPE_EXISTING).ProcessTask();
    out << "WeChat reload: " << QString::number(timer.nsecsElapsed() / 1e6, 'f', 1) << " ms, peak "
        << peakMemoryKiB() / 1024 << " MiB\n";

    CController::GetInstance()->GetCtrlDevManager()->RemoveDeviceFromList(&device.base);
    CController::GetInstance()->StopThreads();
    return 0;
}
