// Loader benchmark: generates devices and times every category's loader on them, in one run.
//
// - Each category at 1/10 and at full size, and call history, cookies and photos also at 10 and 100
//   times full size; the line gives records per second and how the time grows with the records. The
//   growth goal is judged from 10 to 100 times, two sizes that both lie beyond the processor's caches.
// - Messages and calls at full size once without contacts and once with 10 000 contacts of three
//   numbers each (half of the addresses belong to a contact).
// - For the categories with one or two dates a record: the time the loader's date texts take on
//   their own, and the load without them. These depend on the time zone (run with TZ set to compare).
// - The records per second of all categories at full size together.
// Every time is the best of three loads.
//
// Full size: 100 000 messages in 5 000 conversations, 20 000 calls, 5 000 notes, 20 000 Safari
// history entries, 20 000 cookies, 2 000 cache sites of 5 files, 20 000 photos, 5 000 events,
// 5 000 bookmarks, 2 000 voice memos, 50 000 messages each for WhatsApp and WeChat, 20 000 each for
// Viber, LINE and Kik.
//
//   bench_loaders [category]   only the categories whose name contains the text (for profiling)

#include "FakePrivateData.h"

#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/Loaders/LoaderHelpers.h"
#include "Controller/Loaders/ProcessLoadTasks.h"
#include "Global_Class/GlobalData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Passed to every loader task below as its report callback. It does nothing, so only the loading
// itself is timed.
void noReport() {}

// ru_maxrss is the process's peak resident size so far, in kilobytes on Linux. It never falls, so
// each later print shows the highest value reached up to that point.
long peakMemoryKiB()
{
    // Zero-initialised, so a failed getrusage call yields 0 rather than garbage.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A subscriber number of ten digits; contacts store it with blanks and dashes, the device's
// messages and calls use it with or without the country prefix.
std::string digits(quint32 value)
{
    // "%010u" pads with leading zeros to exactly ten digits, so 12345 becomes "0000012345". The
    // remainder keeps the value below 4 000 000 000, still ten digits, and the buffer of 16 holds
    // them with the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%010u", value % 4000000000u);
    return text;
}

// Expects the ten digits made by digits(): "0123456789" becomes "012 345-6789". The last part
// takes everything from the seventh character on.
std::string formatted(const std::string &number)
{
    return number.substr(0, 3) + " " + number.substr(3, 3) + "-" + number.substr(6);
}

// A time in seconds from 2001: about 22 years, so that a few times are equal.
qint64 randomTime(QRandomGenerator &random)
{
    // The upper bound is exclusive, so results lie in [0, 699 999 999]. This fits the uint32_t
    // call times it is cast to.
    return random.bounded(700000000);
}

// One generated device; every category holds count(full size) * size records.
struct Device
{
    // Members are initialised in declaration order, so pool exists before contacts is made from
    // it. The body then hands that same manager to privateData, so every loader sees this device's
    // address book.
    explicit Device(double size)
        : size(size)
    {
        privateData.contacts = contacts;
    }

    // Scales a full-size count and rounds, but never returns less than one record. At size 0.1,
    // count(5000) is 500; at 100, count(2000) is 200 000; at 0.1, count(3) rounds 0.3 to 0 and is
    // raised to 1.
    int count(int fullSize) const { return qMax(1, qRound(fullSize * size)); }

    // The fraction or multiple of full size: 0.1, 1, 10 or 100 in main.
    const double size;
    // Every generated record, thread and manager is made through this pool; the managers and
    // privateData hold only pointers to them.
    fake::Pool pool;
    fake::PrivateData privateData;
    // Uses pool in its initialiser, so it must stay declared after pool.
    fake::AddressBookManager *contacts = pool.Make<fake::AddressBookManager>();
    // Plain ten-digit form, three per contact. address() draws from it, so it must be filled
    // before any category that uses address().
    std::vector<std::string> known; // the contacts' numbers
};

// At full size this makes 10 000 contacts and 30 000 numbers. Random numbers may repeat across
// contacts. The contact holds the blank-and-dash form while known keeps the plain digits, so a
// contact's number and the device's address differ in both form and prefix.
void addContacts(Device &d, QRandomGenerator &random)
{
    for (int i = 0; i < d.count(10000); ++i) {
        auto *contact = d.pool.Make<CContact>();
        contact->strFirstName = "First" + std::to_string(i);
        contact->strLastName = "Last" + std::to_string(i);
        for (int n = 0; n < 3; ++n) {
            const std::string number = digits(random.generate());
            d.known.push_back(number);
            auto *entry = d.pool.Make<CContactNumber>();
            entry->strNumber = formatted(number);
            contact->vNumbers.push_back(entry);
        }
        d.contacts->items.push_back(contact);
    }
}

// Half of the addresses belong to contacts (with a country prefix), half are unknown.
std::string address(Device &d, QRandomGenerator &random)
{
    // known is empty on the 10x and 100x devices, which get no contacts. There every address is
    // unknown, and bounded() is never asked for a range of zero.
    if (!d.known.empty() && random.bounded(2) == 0) {
        // Picks uniformly over all known numbers and adds the "+1" prefix the contacts lack, e.g.
        // "+10123456789" against "012 345-6789".
        return "+1" + d.known[random.bounded(static_cast<quint32>(d.known.size()))];
    }
    // A fresh random number; it can match a contact's number only by chance.
    return "+1" + digits(random.generate());
}

// At full size: 5 000 conversations of 20 messages each, 100 000 messages.
void addMessages(Device &d, QRandomGenerator &random)
{
    auto *sms = d.pool.Make<fake::SmsManager>();
    for (int c = 0; c < d.count(5000); ++c) {
        auto *thread = d.pool.Make<fake::SmsThread>();
        thread->address = address(d, random);
        // Conversations 0, 10, 20, … get a second address joined by a comma, one conversation in
        // ten.
        if (c % 10 == 0) {
            thread->address += "," + address(d, random);
        }
        for (int m = 0; m < 20; ++m) {
            auto *message = d.pool.Make<fake::Sms>();
            message->date = randomTime(random);
            message->text = "Message " + std::to_string(m) + " of a conversation about nothing much";
            // Even-numbered messages get 0 and odd-numbered get 1, so sent and received alternate.
            message->fromMe = m % 2;
            thread->messages.push_back(message);
        }
        sms->items.push_back(thread);
    }
    d.privateData.sms = sms;
}

void addCalls(Device &d, QRandomGenerator &random)
{
    auto *calls = d.pool.Make<fake::CallLogManager>();
    std::vector<std::string> numbers;
    // The pool of numbers is a third the size of the call list, so each number recurs about three
    // times: 6 666 numbers for 20 000 calls at full size. qMax keeps at least one number, so the
    // bounded() below always has a range.
    for (int i = 0; i < qMax(1, d.count(20000) / 3); ++i) {
        numbers.push_back(address(d, random));
    }
    for (int i = 0; i < d.count(20000); ++i) {
        auto *call = d.pool.Make<CCalllog>();
        call->strNumber = numbers[random.bounded(static_cast<quint32>(numbers.size()))];
        call->nTime = static_cast<uint32_t>(randomTime(random));
        // Durations lie in [0, 7199] seconds.
        call->nDuration = random.bounded(7200);
        calls->items.push_back(call);
    }
    d.privateData.calls = calls;
}

void addNotes(Device &d, QRandomGenerator &random)
{
    auto *notes = d.pool.Make<fake::NoteManager>();
    for (int i = 0; i < d.count(5000); ++i) {
        auto *memo = d.pool.Make<CMemo>();
        memo->strTitle = "Note " + std::to_string(i);
        memo->strBody = "A note of some length, written on a phone and kept for a while.";
        memo->nTime1 = static_cast<uint32_t>(randomTime(random));
        // nTime2 is never earlier than nTime1 and at most 99 999 seconds later.
        memo->nTime2 = memo->nTime1 + random.bounded(100000);
        notes->items.push_back(memo);
    }
    d.privateData.notes = notes;
}

// History entries carry no times, so the generator is not used. Each title and URL is distinct.
void addHistory(Device &d, QRandomGenerator &)
{
    auto *history = d.pool.Make<fake::SafariHistoryManager>();
    for (int i = 0; i < d.count(20000); ++i) {
        auto *visit = d.pool.Make<CSarfarHistory>();
        visit->strTitle = "Page " + std::to_string(i);
        visit->strUrl = "https://www.example.org/articles/" + std::to_string(i);
        history->items.push_back(visit);
    }
    d.privateData.history = history;
}

void addCookies(Device &d, QRandomGenerator &random)
{
    auto *cookies = d.pool.Make<fake::SafariCookieManager>();
    for (int i = 0; i < d.count(20000); ++i) {
        auto *cookie = d.pool.Make<CCookieContent>();
        // Whole seconds plus thousandths, e.g. 12345 + 0.678 = 12345.678, so the cookie times have
        // a fractional part.
        cookie->dCreated = randomTime(random) + random.bounded(1000) / 1000.0;
        // Expiry is never before creation and at most 99 999 999 seconds after it.
        cookie->dExpires = cookie->dCreated + random.bounded(100000000);
        cookie->nValue = random.bounded(4096);
        // Only 500 domain names, so each recurs 40 times at full size.
        cookie->strText1 = "site" + std::to_string(i % 500) + ".example";
        cookie->strText2 = "session";
        cookie->strText3 = "/";
        cookies->items.push_back(cookie);
    }
    d.privateData.cookies = cookies;
}

// At full size: 2 000 sites of 5 resources, 10 000 resources. The five wide-string URLs are the
// same for every site.
void addCache(Device &d, QRandomGenerator &random)
{
    auto *cache = d.pool.Make<fake::SafariCacheManager>();
    for (int i = 0; i < d.count(2000); ++i) {
        auto *site = d.pool.Make<CacheGroupsModel>();
        site->strSiteName = "site" + std::to_string(i) + ".example";
        for (int r = 0; r < 5; ++r) {
            auto *resource = d.pool.Make<ResourceDataModel>();
            resource->nValue = random.bounded(100000);
            resource->strUrl = L"https://site.example/image" + std::to_wstring(r) + L".png";
            site->vResources.push_back(resource);
        }
        cache->items.push_back(site);
    }
    d.privateData.cache = cache;
}

// Names and thumbnail paths are distinct per index; sizes lie below 5 000 000.
void addPhotos(Device &d, QRandomGenerator &random)
{
    auto *photos = d.pool.Make<fake::PhotoManager>();
    for (int i = 0; i < d.count(20000); ++i) {
        auto *photo = d.pool.Make<CScanFileInfo>();
        photo->strName = "IMG_" + std::to_string(i) + ".HEIC";
        photo->strThumbPath = "/local/thumbs/IMG_" + std::to_string(i) + ".jpg";
        photo->llTime = randomTime(random);
        photo->llSize = random.bounded(5000000);
        photos->items.push_back(photo);
    }
    d.privateData.photos = photos;
}

void addCalendar(Device &d, QRandomGenerator &random)
{
    auto *calendar = d.pool.Make<fake::CalendarManager>();
    // Every event lasts exactly 3 600 seconds.
    for (int i = 0; i < d.count(5000); ++i) {
        auto *event = d.pool.Make<CCalendar>();
        event->strTitle = "Meeting " + std::to_string(i);
        event->llStartTime = randomTime(random);
        event->llEndTime = event->llStartTime + 3600;
        calendar->items.push_back(event);
    }
    d.privateData.calendar = calendar;
}

void addBookmarks(Device &d, QRandomGenerator &)
{
    auto *bookmarks = d.pool.Make<fake::BookMarkManager>();
    for (int i = 0; i < d.count(5000); ++i) {
        auto *bookmark = d.pool.Make<CBookMark>();
        bookmark->strTitle = "Bookmark " + std::to_string(i);
        bookmark->strUrl = "https://www.example.org/" + std::to_string(i);
        bookmarks->items.push_back(bookmark);
    }
    d.privateData.bookmarks = bookmarks;
}

// The id is the index as text, so ids are unique.
void addVoiceMemos(Device &d, QRandomGenerator &random)
{
    auto *memos = d.pool.Make<fake::VoiceMemoManager>();
    for (int i = 0; i < d.count(2000); ++i) {
        auto *memo = d.pool.Make<CVoiceMemo>();
        memo->strId = std::to_string(i);
        memo->strName = "Memo " + std::to_string(i);
        memo->llValue1 = randomTime(random);
        memos->items.push_back(memo);
    }
    d.privateData.voiceMemos = memos;
}

// 500 chats of 100 messages, 50 000 at full size. Times are kept as decimal text with a ".25"
// fraction, e.g. "123456789.25".
void addWhatsApp(Device &d, QRandomGenerator &random)
{
    auto *manager = d.pool.Make<fake::WhatsAppManager>();
    for (int c = 0; c < d.count(500); ++c) {
        auto *thread = d.pool.Make<fake::WhatsAppThread>();
        thread->strName = "Chat " + std::to_string(c);
        for (int m = 0; m < 100; ++m) {
            auto *message = d.pool.Make<CWhatsAppSms>();
            message->strTimeText = std::to_string(randomTime(random)) + ".25";
            message->strText = "WhatsApp message text";
            message->nFromMe = m % 2;
            thread->messages.push_back(message);
        }
        manager->items.push_back(thread);
    }
    d.privateData.whatsApp = manager;
}

void addWeChat(Device &d, QRandomGenerator &random)
{
    auto *wechat = d.pool.Make<fake::WechatAccountManager>();
    // One account holds every conversation.
    auto *account = d.pool.Make<fake::WechatAccount>();
    wechat->items.push_back(account);
    // Eight values cycled by m % 8; the first value falls three times in every eight messages.
    const int types[] = {1, 1, 1, 3, 34, 43, 49, 100049};
    for (int c = 0; c < d.count(500); ++c) {
        auto *thread = d.pool.Make<fake::WechatThread>();
        thread->strName = "wxid_" + std::to_string(c);
        for (int m = 0; m < 100; ++m) {
            auto *message = d.pool.Make<IWechat>();
            message->nMsgType = types[m % 8];
            message->llTime = randomTime(random);
            message->strText2 = "WeChat message text";
            message->strText3 = "/local/wechat/file";
            // m % 16 == 7 holds for messages 7, 23, 39, …, one in sixteen. Since m % 8 is then 7,
            // only messages of the table's last value get "report.pdf", half of them.
            message->strFileName = m % 16 == 7 ? "report.pdf" : "clip.mp4";
            thread->messages.push_back(message);
        }
        account->items.push_back(thread);
    }
    d.privateData.wechat = wechat;
}

// 200 conversations of 100 messages, 20 000 at full size. Times are whole seconds as text, with no
// fraction.
void addViber(Device &d, QRandomGenerator &random)
{
    auto *manager = d.pool.Make<fake::ViberManager>();
    for (int c = 0; c < d.count(200); ++c) {
        auto *thread = d.pool.Make<fake::ViberThread>();
        thread->strName = "Viber " + std::to_string(c);
        for (int m = 0; m < 100; ++m) {
            auto *message = d.pool.Make<CViberSms>();
            message->strTimeText = std::to_string(randomTime(random));
            message->strText5 = "Viber message text";
            thread->messages.push_back(message);
        }
        manager->items.push_back(thread);
    }
    d.privateData.viber = manager;
}

void addLine(Device &d, QRandomGenerator &random)
{
    auto *manager = d.pool.Make<fake::LineManager>();
    for (int c = 0; c < d.count(200); ++c) {
        auto *thread = d.pool.Make<fake::LineThread>();
        thread->strName = "LINE " + std::to_string(c);
        for (int m = 0; m < 100; ++m) {
            auto *message = d.pool.Make<CLineSms>();
            // LINE keeps its time as a number, not as text.
            message->llTime = randomTime(random);
            message->strText = "LINE message text";
            thread->messages.push_back(message);
        }
        manager->items.push_back(thread);
    }
    d.privateData.line = manager;
}

void addKik(Device &d, QRandomGenerator &random)
{
    auto *manager = d.pool.Make<fake::KikManager>();
    for (int c = 0; c < d.count(200); ++c) {
        auto *thread = d.pool.Make<fake::KikThread>();
        thread->strName = "Kik " + std::to_string(c);
        for (int m = 0; m < 100; ++m) {
            auto *message = d.pool.Make<CKikSms>();
            // Times as text with a ".5" fraction, e.g. "123456789.5".
            message->strTimeText = std::to_string(randomTime(random)) + ".5";
            message->strText = "Kik message text";
            thread->messages.push_back(message);
        }
        manager->items.push_back(thread);
    }
    d.privateData.kik = manager;
}

// Sums the messages of all sessions; an empty list gives 0.
int messageCount(const QList<SMS_SESSION> &sessions)
{
    int count = 0;
    for (const SMS_SESSION &session : sessions) {
        count += session.obLMessages.size();
    }
    return count;
}

// Works for any container whose elements have a vMessages member with size().
template <typename List>
int chatMessageCount(const List &conversations)
{
    int count = 0;
    for (const auto &conversation : conversations) {
        count += conversation.vMessages.size();
    }
    return count;
}

// A category: how to fill a device with it, run its loader, and count the records it stored.
struct Category
{
    const char *name;
    // Adds this category's records to a device; main calls it once per device.
    void (*fill)(Device &, QRandomGenerator &);
    // Runs the loader once; its results land in the lists of CGlobalData.
    std::function<void()> load;
    // Reads the count back from CGlobalData after a load, so it reflects what the loader stored,
    // not what was generated.
    std::function<int()> stored;
    // True only for call history, cookies and photos.
    bool large; // also loaded at 10 and 100 times full size
};

std::vector<Category> categories()
{
    // Captured by each counting lambda; the instance is fetched once here.
    CGlobalData *data = CGlobalData::GetInstance();
    // The five chat loaders take this second argument; the other ten take only the callback.
    const ERASE_TYPE existing = ERASE_TYPE_EXISTING;
    return {
        {"messages", addMessages, [] { CProcessLoadSMSTask(noReport).ProcessTask(); },
         [data] { return messageCount(data->m_obLSmsSession); }, false},
        {"call history", addCalls, [] { CProcessLoadCallLogTask(noReport).ProcessTask(); },
         [data] { return data->m_obLCallLogSession.size(); }, true},
        {"notes", addNotes, [] { CProcessLoadNoteTask(noReport).ProcessTask(); },
         [data] { return data->m_obLNoteSession.size(); }, false},
        {"Safari history", addHistory, [] { CProcessLoadSafariHistoryTask(noReport).ProcessTask(); },
         [data] { return data->m_obLSafariHistory.size(); }, false},
        {"cookies", addCookies, [] { CProcessLoadSafariCookieTask(noReport).ProcessTask(); },
         [data] { return data->m_obLSafariCookie.size(); }, true},
        {"Safari cache", addCache, [] { CProcessLoadSafariCacheTask(noReport).ProcessTask(); },
         [data] { return data->m_obLSafariCache.size(); }, false},
        {"photos", addPhotos, [] { CProcessLoadPhotoAndVideoTask(noReport).ProcessTask(); },
         [data] { return data->m_obLPhotoInfo.size(); }, true},
        {"calendar", addCalendar, [] { CProcessLoadCallendarTask(noReport).ProcessTask(); },
         [data] { return data->m_obLCalendarInfo.size(); }, false},
        {"bookmarks", addBookmarks, [] { CProcessLoadBookMarkTask(noReport).ProcessTask(); },
         [data] { return data->m_obLBookmark.size(); }, false},
        {"voice memos", addVoiceMemos, [] { CProcessLoadVoiceMemosTask(noReport).ProcessTask(); },
         [data] { return data->m_obLVoiceMemo.size(); }, false},
        {"WhatsApp", addWhatsApp, [existing] { CProcessLoadWhatsAppTask(noReport, existing).ProcessTask(); },
         [data] { return chatMessageCount(data->m_obLWhatsApp); }, false},
        {"WeChat", addWeChat, [existing] { CProcessLoadWeChatTask(noReport, existing).ProcessTask(); },
         [data] {
             // WeChat results are nested: messages within sessions within accounts, all summed.
             int count = 0;
             for (const WeChatAccount &account : data->m_obLWeChatAccount) {
                 for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
                     count += session->vWeChatMsgs.size();
                 }
             }
             return count;
         },
         false},
        {"Viber", addViber, [existing] { CProcessLoadViberTask(noReport, existing).ProcessTask(); },
         [data] { return chatMessageCount(data->m_obLViberSms); }, false},
        {"LINE", addLine, [existing] { CProcessLoadLineTask(noReport, existing).ProcessTask(); },
         [data] { return chatMessageCount(data->m_obLLineSms); }, false},
        {"Kik", addKik, [existing] { CProcessLoadKikTask(noReport, existing).ProcessTask(); },
         [data] { return chatMessageCount(data->m_obLKikSms); }, false},
    };
}

struct Measure
{
    // Records stored after the last of the three loads.
    int records = 0;
    // The shortest of the three loads.
    double seconds = 0;
};

// Loads a category of a device registered as the device in use: the best of three loads.
Measure measure(fake::Device &device, Device &d, const Category &category)
{
    // Points the registered device at this generated device's data, so the loader works on d. Each
    // call may switch to a different device.
    device.privateData = &d.privateData;
    Measure best;
    for (int round = 0; round < 3; ++round) {
        // Cleared before every round so the address book is read again each time. Without it,
        // later rounds could skip that work and look faster than the first.
        CGlobalData::GetInstance()->m_obAddressBookManager.m_bIsLoaded = false;
        QElapsedTimer timer;
        timer.start();
        category.load();
        // Nanoseconds to seconds.
        const double seconds = timer.nsecsElapsed() / 1e9;
        // Round 0 seeds the best time; later rounds replace it only when shorter.
        if (round == 0 || seconds < best.seconds) {
            best.seconds = seconds;
        }
        // Taken after every round, so the count from the third load is the one kept.
        best.records = category.stored();
    }
    return best;
}

// Records in 7 columns, milliseconds with one decimal in 8, and a rate rounded to whole records.
// For example, 20 000 records in 0.05 s gives 50.0 ms and 400000/s.
QString figure(const Measure &m)
{
    return QStringLiteral("%1 records %2 ms %3/s")
        .arg(m.records, 7)
        .arg(m.seconds * 1000, 8, 'f', 1)
        .arg(qRound64(m.records / m.seconds), 9);
}

// The date texts a load of the category makes, made on their own and in the order the load makes
// them; returns the seconds taken, or a negative number for a category without dates. The times are
// read from the records before the clock starts and the texts are kept until it stops, as a load
// keeps them: the figure is the texts' own cost, not that of walking the records (which the load
// pays once either way) or of freeing the texts.
double dateTextSeconds(const char *name, Device &d)
{
    // Each branch casts the device's managers back to the types the add functions made. The device
    // must have been filled with that category, as the full device always is for the selected
    // ones.
    const QString category = QString::fromLatin1(name);
    QString format;
    std::vector<qint64> whole;
    std::vector<double> fractional;
    if (category == QLatin1String("messages")) {
        format = LoaderHelpers::longDateFormat();
        // Messages and WeChat keep their times in generation order, conversation by conversation,
        // as the records are walked.
        auto *sms = static_cast<fake::SmsManager *>(d.privateData.sms);
        for (ISmsThread *thread : sms->items) {
            for (ISms *message : static_cast<fake::SmsThread *>(thread)->messages) {
                whole.push_back(message->GetDate());
            }
        }
    } else if (category == QLatin1String("call history")) {
        format = LoaderHelpers::longDateFormat();
        for (CCalllog *call : static_cast<fake::CallLogManager *>(d.privateData.calls)->items) {
            whole.push_back(call->nTime);
        }
    } else if (category == QLatin1String("cookies")) {
        // Cookies give two texts per record, created then expires, kept adjacent in fractional.
        format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        for (CCookieContent *cookie : static_cast<fake::SafariCookieManager *>(d.privateData.cookies)->items) {
            fractional.push_back(cookie->dCreated);
            fractional.push_back(cookie->dExpires);
        }
    } else if (category == QLatin1String("photos")) {
        format = QStringLiteral("yyyy-MM-dd");
        for (CScanFileInfo *photo : static_cast<fake::PhotoManager *>(d.privateData.photos)->items) {
            whole.push_back(photo->llTime);
        }
    } else if (category == QLatin1String("WeChat")) {
        format = QStringLiteral("MM/dd/yyyy hh:mm:ss");
        auto *accounts = static_cast<fake::WechatAccountManager *>(d.privateData.wechat);
        for (IWechatAccount *account : accounts->items) {
            for (IWechatThread *thread : static_cast<fake::WechatAccount *>(account)->items) {
                for (IWechat *message : static_cast<fake::WechatThread *>(thread)->messages) {
                    whole.push_back(message->llTime);
                }
            }
        }
    } else {
        // The caller treats a negative result as a category without date texts and prints no line
        // for it.
        return -1;
    }
    // Calls and photos have their texts made newest first, cookies by creation, newest first.
    if (category != QLatin1String("messages") && category != QLatin1String("WeChat")) {
        // Newest first. A stable sort keeps equal times in generation order, and the quint32 cast
        // orders the same as the signed value for times below 700 000 000.
        std::stable_sort(whole.begin(), whole.end(),
                         [](qint64 a, qint64 b) { return static_cast<quint32>(a) > static_cast<quint32>(b); });
        std::vector<std::pair<double, double>> pairs;
        // Regroups the flat list into (created, expires) pairs so sorting moves each expiry with
        // its creation time. The i + 1 bound stops at the last full pair.
        for (size_t i = 0; i + 1 < fractional.size(); i += 2) {
            pairs.emplace_back(fractional[i], fractional[i + 1]);
        }
        // Orders by creation time cut to whole seconds, newest first; pairs in the same second
        // keep their order.
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
            return static_cast<quint32>(LoaderTime::TruncatedSeconds(a.first))
                > static_cast<quint32>(LoaderTime::TruncatedSeconds(b.first));
        });
        fractional.clear();
        for (const auto &[created, expires] : pairs) {
            fractional.push_back(created);
            fractional.push_back(expires);
        }
    }
    std::vector<QString> texts;
    // Reserved before the clock starts, so growing the vector is not timed.
    texts.reserve(whole.size() + fractional.size());
    QElapsedTimer timer;
    timer.start();
    // Built inside the timed part, so the cost of setting up the formatter for this format counts
    // too.
    const LoaderTime::DateTexts dates(format);
    for (const qint64 time : whole) {
        texts.push_back(dates.Of(time));
    }
    for (const double time : fractional) {
        texts.push_back(dates.OfSeconds(time));
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    // With no times at all the result is 0, which also ends the caller's repeat loop.
    return texts.empty() ? 0 : seconds;
}

// Loads messages and calls, the contacts read anew each time; returns the seconds taken, the best
// of three loads.
double loadMessagesAndCalls(QTextStream &out, const char *label)
{
    CGlobalData *data = CGlobalData::GetInstance();
    double seconds = 0;
    qint64 afterSms = 0;
    for (int round = 0; round < 3; ++round) {
        // Reset each round so every load reads the contacts anew.
        data->m_obAddressBookManager.m_bIsLoaded = false;
        QElapsedTimer timer;
        timer.start();
        CProcessLoadSMSTask(noReport).ProcessTask();
        // The point where messages finish and calls begin. It is kept from the fastest round, so
        // the printed message time belongs to the best total.
        const qint64 smsDone = timer.nsecsElapsed();
        CProcessLoadCallLogTask(noReport).ProcessTask();
        const double elapsed = timer.nsecsElapsed() / 1e9;
        if (round == 0 || elapsed < seconds) {
            seconds = elapsed;
            afterSms = smsDone;
        }
    }

    // Counts are read after the third round.
    const int messages = messageCount(data->m_obLSmsSession);
    const int records = messages + data->m_obLCallLogSession.size();
    // The contact count shows how many contacts the loads actually read, 0 when the address book
    // is empty.
    out << label << ": " << data->m_obAddressBookManager.m_obLContactInfo.size() << " contacts, " << messages
        << " messages in " << data->m_obLSmsSession.size() << " conversations ("
        << QString::number(afterSms / 1e6, 'f', 1) << " ms), " << data->m_obLCallLogSession.size() << " calls; "
        << QString::number(seconds * 1000, 'f', 1) << " ms, " << qRound64(records / seconds) << " records/s\n";
    out.flush();
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}")); // the loaders' trace lines are noise here

    // With no argument, only is empty, contains() then matches every name, and all categories are
    // kept.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::vector<Category> all;
    for (const Category &category : categories()) {
        if (QString::fromLatin1(category.name).contains(only, Qt::CaseInsensitive)) {
            all.push_back(category);
        }
    }
    // All four devices are generated before any timing; the 100x device dominates the peak memory.
    Device tenth(0.1);
    Device full(1);
    Device tenTimes(10);
    Device hundredTimes(100);
    for (Device *d : {&tenth, &full, &tenTimes, &hundredTimes}) {
        // A fresh generator with the same seed for each device, so every run generates identical
        // data.
        QRandomGenerator random(7);
        // The 10x and 100x devices get no contacts and only the three large categories.
        const bool large = d == &tenTimes || d == &hundredTimes;
        if (!large) {
            // Contacts come first because address() draws on known.
            addContacts(*d, random);
        }
        for (const Category &category : all) {
            if (!large || category.large) {
                category.fill(*d, random);
            }
        }
    }
    out << "generated devices, peak " << peakMemoryKiB() / 1024 << " MiB\n";
    // The date texts' cost depends on the zone (its changes of offset).
    out << "time zone: "
        << (qEnvironmentVariableIsSet("TZ") ? QString::fromLocal8Bit(qgetenv("TZ"))
                                            : QStringLiteral("the system's (TZ unset)"))
        << "\n";

    // Registered once and removed at the end; measure() only repoints its privateData.
    fake::Device device;
    CController::GetInstance()->GetCtrlDevManager()->AddDeviceToList(&device, &device);

    // Contacts take part only in the contact matching below.
    std::vector<CContact *> contacts;
    // Takes the full device's contacts out and empties the tenth's, so every load in the table
    // runs with an empty address book. The full list is swapped back in for the contact test
    // below, while the tenth's stays empty.
    contacts.swap(full.contacts->items);
    tenth.contacts->items.clear();

    out << "category        size   records    time       records per second   growth of the time\n";
    Measure total;
    for (const Category &category : all) {
        // For records growing tenfold, a linear loader shows about 10x the time of 1/10 on the
        // next line.
        const Measure small = measure(device, tenth, category);
        const Measure whole = measure(device, full, category);
        out << QStringLiteral("%1 1/10 %2\n").arg(QString::fromLatin1(category.name), -15).arg(figure(small));
        out << QStringLiteral("%1 full %2   %3x the time of 1/10\n")
                   .arg(QString::fromLatin1(category.name), -15)
                   .arg(figure(whole))
                   .arg(whole.seconds / small.seconds, 0, 'f', 1);
        if (category.large) {
            const Measure ten = measure(device, tenTimes, category);
            out << QStringLiteral("%1 10x  %2   %3x the time of full\n")
                       .arg(QString::fromLatin1(category.name), -15)
                       .arg(figure(ten))
                       .arg(ten.seconds / whole.seconds, 0, 'f', 1);
            const Measure hundred = measure(device, hundredTimes, category);
            // 100x and 10x are ten times apart, so linear growth gives 10x; the goal allows 12.5x.
            out << QStringLiteral("%1 100x %2   %3x the time of 10x (goal: at most 12.5x)\n")
                       .arg(QString::fromLatin1(category.name), -15)
                       .arg(figure(hundred))
                       .arg(hundred.seconds / ten.seconds, 0, 'f', 1);
        }
        // measure() may have left the device pointing at the 100x data; this points it back at
        // full size.
        device.privateData = &full.privateData;
        double dates = dateTextSeconds(category.name, full);
        // Repeated only when the first result is positive, keeping the lowest of up to three.
        // Categories without dates (-1) and empty ones (0) are not repeated.
        for (int round = 1; round < 3 && dates > 0; ++round) {
            dates = qMin(dates, dateTextSeconds(category.name, full));
        }
        if (dates >= 0) {
            out << QStringLiteral("%1 date texts alone %2 ms, %3 % of the load; load without them %4 ms\n")
                       .arg(QString::fromLatin1(category.name), -15)
                       .arg(dates * 1000, 0, 'f', 1)
                       .arg(100 * dates / whole.seconds, 0, 'f', 0)
                       .arg(qMax(0.0, whole.seconds - dates) * 1000, 0, 'f', 1);
        }
        out.flush();
        // The totals sum only the full-size measures.
        total.records += whole.records;
        total.seconds += whole.seconds;
    }
    out << "all categories at full size: " << total.records << " records in "
        << QString::number(total.seconds * 1000, 'f', 1) << " ms, " << qRound64(total.records / total.seconds)
        << " records/s, peak " << peakMemoryKiB() / 1024 << " MiB\n";

    device.privateData = &full.privateData;
    // Runs first, while the contacts are still held in the local vector and the address book is
    // empty.
    const double without = loadMessagesAndCalls(out, "without contacts");
    // Restores the 10 000 contacts; the vector receives the empty list in exchange.
    full.contacts->items.swap(contacts);
    const double with = loadMessagesAndCalls(out, "with contacts");
    out << "contact matching: " << QString::number(with / without, 'f', 2)
        << "x the load without contacts (goal: at most 1.5x)\n";

    // The first-match walk over the whole list, on a sample of the call numbers, for comparison.
    {
        CGlobalData *data = CGlobalData::GetInstance();
        // Uses the first calls of the list left by the last load, which ran with contacts, up to
        // 200.
        const int sample = qMin(200, data->m_obLCallLogSession.size());
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < sample; ++i) {
            data->m_obAddressBookManager.GetMatchedContactName(data->m_obLCallLogSession.at(i).strPhoneNumber);
        }
        // A sample of zero gives 0 instead of dividing by zero. For example, 200 numbers in 0.1 s
        // is 500 us per number.
        const double perNumber = sample ? timer.nsecsElapsed() / 1e9 / sample : 0;
        out << "walk over the list without an index: " << QString::number(perNumber * 1e6, 'f', 0)
            << " us per number, about "
            << QString::number(perNumber * (data->m_obLCallLogSession.size() + 5500), 'f', 1)
            << " s for this device's numbers\n";
    }

    // Unregisters the stack-allocated device before it goes out of scope, then stops the
    // controller's threads before main returns.
    CController::GetInstance()->GetCtrlDevManager()->RemoveDeviceFromList(&device);
    CController::GetInstance()->StopThreads();
    return 0;
}
