// The loaders of messages, contacts, call history, notes, Safari, photos, calendar, bookmarks and
// voice memos, driven through a fake device built from the library's item types.

#include "LoaderTestBase.h"

#include "Controller/Loaders/LoadTasks.h"
#include "Controller/TaskCallback.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using loadertest::g_reports;

namespace {

const QString kReplacement = QString(QChar(0xFFFC));

// The Unicode object replacement character (U+FFFC). In note bodies the loaders take it as the
// place of an attachment (noteBodyParts), and a message text holding it is stored empty
// (messagesConverted).
constexpr qint64 kFrom1970 = 978307200;

// How DateTexts comes by a zone's offsets.
enum ZoneReading {
    FromQt,         // the zone's changes as Qt gives them, checked against the C library
    AskedOfLibrary, // it asks the C library day by day
    Either          // either, by the system's zone or by how Qt reads a POSIX TZ text
};
// The last time QDateTime converts to local time with the C library (2037-12-31 23:59:59 UTC).
constexpr qint64 kLastLibraryTime = 2145916799;

// Sets TZ (unset for an empty value) and reads the zone; the old TZ is back at the end of the scope.
class ZoneScope
{
public:
    // Keeps whether TZ was set at all, not just its value, so the destructor can tell an unset TZ
    // from one set to an empty text. Both are read before Set changes them.
    explicit ZoneScope(const QByteArray &zone)
        : m_bHadZone(qEnvironmentVariableIsSet("TZ"))
        , m_obOldZone(qgetenv("TZ"))
    {
        Set(zone);
    }
    // Puts back the TZ seen at construction, even after Set switched zones within the scope. This
    // keeps one test's zone from leaking into the next.
    ~ZoneScope()
    {
        if (m_bHadZone) {
            qputenv("TZ", m_obOldZone);
        } else {
            qunsetenv("TZ");
        }
        // tzset makes the C library read the restored TZ now. Otherwise later conversions in other
        // tests could still use this scope's zone.
        tzset();
    }
    // Static so that a test can change zones inside one ZoneScope, as
    // dateTextsFollowZoneOfEachLoad does. An empty value unsets TZ, which leaves the C library on
    // the system's zone.
    static void Set(const QByteArray &zone)
    {
        if (zone.isEmpty()) {
            qunsetenv("TZ");
        } else {
            qputenv("TZ", zone);
        }
        tzset();
    }

private:
    // Set once in the constructor; an unset TZ and a TZ set to an empty text are restored
    // differently.
    const bool m_bHadZone;
    const QByteArray m_obOldZone;
};

// The C library's offset from UTC, in seconds east, for a Unix time under the current TZ, taken
// from tm_gmtoff. For example, Berlin in winter gives 3600 and in summer 7200.
long libraryOffset(qint64 unixTime)
{
    const time_t time = static_cast<time_t>(unixTime);
    tm local{};
    localtime_r(&time, &local);
    return local.tm_gmtoff;
}

// The seconds at which the C library's offset from UTC changes, from 1970 to the end of 2037: looked
// for hour by hour, then found to the second.
QList<qint64> libraryChanges()
{
    QList<qint64> changes;
    // Each hour whose two ends have different offsets holds a change. The last step ends at
    // kLastLibraryTime instead of going past it.
    for (qint64 time = 0; time < kLastLibraryTime; time += 3600) {
        const long before = libraryOffset(time);
        qint64 changed = qMin(time + 3600, kLastLibraryTime);
        // Same offset at both ends of the hour: no change is looked for inside it.
        if (libraryOffset(changed) == before) {
            continue;
        }
        qint64 same = time;
        // Halving keeps the offset at `same` equal to `before` and the offset at `changed`
        // different. When the two are one second apart, `changed` is the first second of the new
        // offset. For example, Berlin's spring change of 2021 ends at 1616893200.
        while (changed - same > 1) {
            const qint64 middle = same + (changed - same) / 2;
            (libraryOffset(middle) == before ? same : changed) = middle;
        }
        // dateTextsMatchQtLocalTime expects Qt's zone starts to be 0 followed by exactly these
        // seconds.
        changes << changed;
    }
    return changes;
}

// The texts of the times in a format, made by DateTexts and by QDateTime in local time (as the loaders
// made them before), each as "time: text".
std::pair<QStringList, QStringList> madeAndQtTexts(const QString &format, const QList<qint64> &unixTimes)
{
    // Both lists get the same entries in the same order, each naming its Unix time. A QCOMPARE of
    // them then points at the first time whose texts differ.
    const LoaderTime::DateTexts dates(format);
    std::pair<QStringList, QStringList> texts;
    const auto add = [&texts, &format](qint64 unixTime, const QString &text) {
        // The expected text cuts the Unix time to 32 unsigned bits before Qt shows it in local
        // time, so -1 would show as 4294967295. The made texts must agree with this wrap.
        const QString qtText = QDateTime::fromSecsSinceEpoch(static_cast<quint32>(unixTime)).toString(format);
        texts.first << QStringLiteral("%1: %2").arg(unixTime).arg(text);
        texts.second << QStringLiteral("%1: %2").arg(unixTime).arg(qtText);
    };
    for (qint64 unixTime : unixTimes) {
        // Seconds from 2001, negative ones and those beyond 32 bits included: the low 32 bits count.
        add(unixTime, dates.Of(unixTime - kFrom1970));
        // Adding 2^32 seconds changes only bits above the low 32, so this text must equal the one
        // made just before.
        add(unixTime, dates.Of(unixTime - kFrom1970 + (qint64(1) << 32)));
        // The fraction must not move the text: 30.75 seconds from 2001 shows second 30, and -0.25
        // shows second -1, the Unix time kFrom1970 - 1.
        add(unixTime, dates.OfSeconds(static_cast<double>(unixTime - kFrom1970) + 0.75));
    }
    for (const char *text : {"-0.5", "123.75", "-978307200", "1e30", "nan", "not a time"}) {
        const qint64 truncated = LoaderTime::TruncatedSeconds(QString::fromLatin1(text).toDouble() + kFrom1970);
        // The cast to quint32 applies the same 32-bit wrap as the other entries. "1e30" hands
        // TruncatedSeconds a value far past what 64 bits hold.
        add(static_cast<quint32>(truncated), dates.OfText(QString::fromLatin1(text)));
    }
    return texts;
}

std::string utf8(const QString &text)
{
    // QString::toStdString gives UTF-8, the encoding in which the tests fill the fake device's
    // std::string fields.
    return text.toStdString();
}

template <typename Item>
quint64 idOf(const Item *item)
{
    // The item's address as a number, the identifier the loaders give records (see the nID
    // checks). The template argument fixes which pointer's address is taken:
    // idOf<ISmsThread>(thread) converts to the base first, which under multiple inheritance can be
    // another address than the derived pointer's.
    return static_cast<quint64>(reinterpret_cast<quintptr>(item));
}

// A note body part written as "T:text" or "P:attachment name".
QStringList describeParts(const STNoteSession &note)
{
    QStringList parts;
    for (const QSharedPointer<STNoteRecord> &part : note.obLRecords) {
        // Type 1 marks an attachment part, whose record is an STNoteAttachRecord. Any other type
        // is described as text.
        if (part->nType == 1) {
            parts.append(QStringLiteral("P:") + part.staticCast<STNoteAttachRecord>()->strAttachName);
        } else {
            parts.append(QStringLiteral("T:") + part->strText);
        }
    }
    return parts;
}

// Selectors used by makeLoader, storedCount and makePostedTask. The first ten have a direct loader
// and a posted task; the last six have only a posted task.
enum Category {
    CategorySms,
    CategoryCallLog,
    CategoryNote,
    CategorySafariHistory,
    CategorySafariCookie,
    CategorySafariCache,
    CategoryPhoto,
    CategoryCalendar,
    CategoryBookmark,
    CategoryVoiceMemo,
    // Only as load tasks (makePostedTask):
    CategoryAddressBook,
    CategoryWhatsApp,
    CategoryWeChat,
    CategoryViber,
    CategoryLine,
    CategoryKik,
};

// The direct loader of one of the first ten categories, reporting through countReport, which
// counts reports in g_reports. Any value not listed, CategoryVoiceMemo included, gives the
// voice-memo loader.
std::unique_ptr<CProcessTask> makeLoader(int category)
{
    using loadertest::countReport;
    switch (category) {
    case CategorySms:
        return std::make_unique<CProcessLoadSMSTask>(countReport);
    case CategoryCallLog:
        return std::make_unique<CProcessLoadCallLogTask>(countReport);
    case CategoryNote:
        return std::make_unique<CProcessLoadNoteTask>(countReport);
    case CategorySafariHistory:
        return std::make_unique<CProcessLoadSafariHistoryTask>(countReport);
    case CategorySafariCookie:
        return std::make_unique<CProcessLoadSafariCookieTask>(countReport);
    case CategorySafariCache:
        return std::make_unique<CProcessLoadSafariCacheTask>(countReport);
    case CategoryPhoto:
        return std::make_unique<CProcessLoadPhotoAndVideoTask>(countReport);
    case CategoryCalendar:
        return std::make_unique<CProcessLoadCallendarTask>(countReport);
    case CategoryBookmark:
        return std::make_unique<CProcessLoadBookMarkTask>(countReport);
    default:
        return std::make_unique<CProcessLoadVoiceMemosTask>(countReport);
    }
}

// How many records the category's lists hold. The contacts are the scan's cache, which posting a
// backup resets: the contact loader's count is always 0.
int storedCount(int category)
{
    // Sums the category's lists in the shared data. Categories with an attachment list count both
    // lists, so a stale record in either shows as a non-zero count.
    CGlobalData *data = CGlobalData::GetInstance();
    switch (category) {
    case CategoryAddressBook:
        return 0;
    case CategoryWhatsApp:
        return data->m_obLWhatsApp.size() + data->m_obLWhatsAppAttachment.size();
    case CategoryWeChat:
        return data->m_obLWeChatAccount.size() + data->m_obLWeChatAttachment.size();
    case CategoryViber:
        return data->m_obLViberSms.size();
    case CategoryLine:
        return data->m_obLLineSms.size();
    case CategoryKik:
        return data->m_obLKikSms.size() + data->m_obLKikAttachment.size();
    case CategorySms:
        return data->m_obLSmsSession.size() + data->m_obLSmsAccessoryInfo.size();
    case CategoryCallLog:
        return data->m_obLCallLogSession.size();
    case CategoryNote:
        return data->m_obLNoteSession.size() + data->m_obLNoteAttachment.size();
    case CategorySafariHistory:
        return data->m_obLSafariHistory.size();
    case CategorySafariCookie:
        return data->m_obLSafariCookie.size();
    case CategorySafariCache:
        return data->m_obLSafariCache.size();
    case CategoryPhoto:
        return data->m_obLPhotoInfo.size();
    case CategoryCalendar:
        return data->m_obLCalendarInfo.size();
    case CategoryBookmark:
        return data->m_obLBookmark.size();
    default:
        return data->m_obLVoiceMemo.size();
    }
}

// The load task of a category as the scan pages post it.
std::unique_ptr<CTask> makePostedTask(int category)
{
    using loadertest::countReport;
    // The five messaging-app tasks take ERASE_TYPE_EXISTING as a second argument. The default case
    // covers CategoryKik and any value not listed.
    switch (category) {
    case CategoryAddressBook:
        return std::make_unique<CLoadAddressBookDataTask>(countReport);
    case CategorySms:
        return std::make_unique<CLoadSMSDataTask>(countReport);
    case CategoryCallLog:
        return std::make_unique<CLoadCallLogDataTask>(countReport);
    case CategoryNote:
        return std::make_unique<CLoadNoteDataTask>(countReport);
    case CategorySafariHistory:
        return std::make_unique<CLoadSafariHistoryDataTask>(countReport);
    case CategorySafariCookie:
        return std::make_unique<CLoadSafariCookieDataTask>(countReport);
    case CategorySafariCache:
        return std::make_unique<CLoadSafariCacheDataTask>(countReport);
    case CategoryPhoto:
        return std::make_unique<CLoadPhotoAndVideoDataTask>(countReport);
    case CategoryCalendar:
        return std::make_unique<CLoadCallendarDataTask>(countReport);
    case CategoryBookmark:
        return std::make_unique<CLoadBookMarkDataTask>(countReport);
    case CategoryVoiceMemo:
        return std::make_unique<CLoadVoiceMemosDataTask>(countReport);
    case CategoryWhatsApp:
        return std::make_unique<CLoadWhatsAppDataTask>(countReport, ERASE_TYPE_EXISTING);
    case CategoryWeChat:
        return std::make_unique<CLoadWeChatDataTask>(countReport, ERASE_TYPE_EXISTING);
    case CategoryViber:
        return std::make_unique<CLoadViberDataTask>(countReport, ERASE_TYPE_EXISTING);
    case CategoryLine:
        return std::make_unique<CLoadLineDataTask>(countReport, ERASE_TYPE_EXISTING);
    default:
        return std::make_unique<CLoadKikDataTask>(countReport, ERASE_TYPE_EXISTING);
    }
}

// Records of an earlier load in every list a loader fills.
void fillStaleRecords()
{
    // Appends one default record to each of the twenty lists storedCount sums. Every category but
    // contacts then counts at least 1: a load that clears its lists brings the count to 0, while a
    // cancelled one leaves it.
    CGlobalData *data = CGlobalData::GetInstance();
    data->m_obLSmsSession.append(SMS_SESSION());
    data->m_obLSmsAccessoryInfo.append(STSmsAccessoryInfo());
    data->m_obLCallLogSession.append(CALL_LOG_SESSION());
    data->m_obLNoteSession.append(STNoteSession());
    data->m_obLNoteAttachment.append(STNoteAttachment());
    data->m_obLSafariHistory.append(STSafariHistoryData());
    data->m_obLSafariCookie.append(STSafariCookieData());
    data->m_obLSafariCache.append(STSafariCacheSession());
    data->m_obLPhotoInfo.append(PHOTO_INFO());
    data->m_obLCalendarInfo.append(CALENDAR());
    data->m_obLBookmark.append(BOOKMARK());
    data->m_obLVoiceMemo.append(VOICEMEMO());
    data->m_obLWhatsApp.append(OTHER_APP());
    data->m_obLWhatsAppAttachment.append(OTHER_APP_ATTACHMENT());
    data->m_obLWeChatAccount.append(WeChatAccount());
    data->m_obLWeChatAttachment.append(WeChatAttachmentAccount());
    data->m_obLViberSms.append(VIBER_SMS());
    data->m_obLLineSms.append(LINE_SMS());
    data->m_obLKikSms.append(KIK_SMS());
    data->m_obLKikAttachment.append(KIK_ATTACHMENT());
}

} // namespace

// Each test builds a fake device in m_fixture and points its private data at fake managers. It
// then runs a loader and checks the lists in CGlobalData and the number of reports in g_reports.
class TestLoaders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messageContactNames_data();
    void messageContactNames();
    void contactIndexAgreesWithFirstMatchRule();
    void contactNamesAndNumbers_data();
    void contactNamesAndNumbers();
    void contactsReadOncePerScan();
    void namesFollowContactsOfNewScan();
    void cancelledContactLoadStaysUnloaded();
    void messagesConverted();
    void conversationWithoutMessagesDropped();
    void messageAttachmentsOfCategory();
    void cancelMidLoadReportsNothingAndNextLoadStartsClean();
    void deviceGoneBeforeRunReportsEmptyLoad_data();
    void deviceGoneBeforeRunReportsEmptyLoad();
    void loadTaskBuildsLoaderOnlyWithDevice();
    void missingPartsStillReport_data();
    void missingPartsStillReport();
    void listsTakeAllRecordsAtOnce_data();
    void listsTakeAllRecordsAtOnce();
    void dateTextsMatchQtLocalTime_data();
    void dateTextsMatchQtLocalTime();
    void dateTextsFollowZoneOfEachLoad();
    void dateTextsOfTimesShownAlikeShared_data();
    void dateTextsOfTimesShownAlikeShared();
    void callDurations_data();
    void callDurations();
    void callsOfSameLengthShareDurationText_data();
    void callsOfSameLengthShareDurationText();
    void callsOrderedNewestFirst();
    void callsOfEqualTimesInTheOrderOfTheInserts();
    void notesOrderedByModification();
    void noteBodyParts_data();
    void noteBodyParts();
    void noteAttachmentsOfCategory();
    void attachmentsNameTheirHolder_data();
    void attachmentsNameTheirHolder();
    void notesReloadKeepsViewerCopies();
    void safariHistory();
    void safariCookiesOrderedByCreation();
    void safariCacheSites();
    void photosOrderedAndFiltered();
    void calendarOrderAndUnknownDates();
    void bookmarksAndVoiceMemos();

private:
    // Managers of the categories of plain records, each giving the same number of records.
    struct PlainManagers
    {
        fake::SmsManager *sms;
        fake::CallLogManager *calls;
        fake::NoteManager *notes;
        fake::SafariHistoryManager *history;
        fake::SafariCookieManager *cookies;
        fake::SafariCacheManager *cache;
        fake::PhotoManager *photos;
        fake::CalendarManager *calendar;
        fake::BookMarkManager *bookmarks;
        fake::VoiceMemoManager *memos;

        // Calls change once per manager, left to right through the comma operator. The managers
        // have different types, so change must be a generic lambda with an auto parameter.
        template <typename Change>
        void forEachStore(Change change) const
        {
            change(sms), change(calls), change(notes), change(history), change(cookies);
            change(cache), change(photos), change(calendar), change(bookmarks), change(memos);
        }
        // Pointing the private data at the managers is what lets the loaders find them.
        // missingPartsStillReport skips this call to leave a category without a manager.
        void Install(fake::PrivateData &privateData) const
        {
            privateData.sms = sms;
            privateData.calls = calls;
            privateData.notes = notes;
            privateData.history = history;
            privateData.cookies = cookies;
            privateData.cache = cache;
            privateData.photos = photos;
            privateData.calendar = calendar;
            privateData.bookmarks = bookmarks;
            privateData.voiceMemos = memos;
        }
    };
    // Builds ten managers, each holding `records` records that its loader keeps.
    PlainManagers makePlainManagers(int records);

    // Adds a conversation with one message per date and returns it, so a test can change its
    // messages afterwards.
    fake::SmsThread *addConversation(fake::SmsManager *manager, const std::string &address,
                                     const std::vector<int64_t> &dates);
    // Adds a contact with the given name parts and numbers and returns it, so a test can rename it
    // later.
    CContact *addContact(fake::AddressBookManager *manager, const std::string &first, const std::string &second,
                         const std::vector<std::string> &numbers);

    // Made anew for every test function and data row in init and dropped in cleanup, so fake
    // objects do not carry over between tests.
    std::unique_ptr<loadertest::Fixture> m_fixture;
};

// Clears the shared lists and the report count before attaching, so every test starts from empty
// lists and a count of 0. Attach lists the fixture's device, which the loaders need when they run.
void TestLoaders::init()
{
    loadertest::clearGlobalData();
    g_reports = 0;
    m_fixture = std::make_unique<loadertest::Fixture>();
    m_fixture->Attach();
}

void TestLoaders::cleanup()
{
    // Tests that detach on their own attach m_fixture again before returning, so this Detach pairs
    // with the Attach in init.
    m_fixture->Detach();
    loadertest::clearGlobalData();
    m_fixture.reset();
}

fake::SmsThread *TestLoaders::addConversation(fake::SmsManager *manager, const std::string &address,
                                              const std::vector<int64_t> &dates)
{
    // Messages are pushed in the given order, each with the text "at <date>"; date 20 gives "at
    // 20", which messagesConverted compares against. The loader's own ordering is checked
    // separately.
    auto *thread = m_fixture->Make<fake::SmsThread>();
    thread->address = address;
    for (int64_t date : dates) {
        auto *sms = m_fixture->Make<fake::Sms>();
        sms->date = date;
        sms->text = "at " + std::to_string(date);
        thread->messages.push_back(sms);
    }
    manager->items.push_back(thread);
    return thread;
}

TestLoaders::PlainManagers TestLoaders::makePlainManagers(int records)
{
    // Aggregate initialisation in field order: sms, calls, notes, history, cookies, cache, photos,
    // calendar, bookmarks, memos.
    PlainManagers managers{m_fixture->Make<fake::SmsManager>(),          m_fixture->Make<fake::CallLogManager>(),
                           m_fixture->Make<fake::NoteManager>(),         m_fixture->Make<fake::SafariHistoryManager>(),
                           m_fixture->Make<fake::SafariCookieManager>(), m_fixture->Make<fake::SafariCacheManager>(),
                           m_fixture->Make<fake::PhotoManager>(),        m_fixture->Make<fake::CalendarManager>(),
                           m_fixture->Make<fake::BookMarkManager>(),     m_fixture->Make<fake::VoiceMemoManager>()};
    // Each record gets what its loader needs to keep it: a conversation with one message, a note
    // with a body, a visit with a URL and a photo with a thumbnail path. A count of records
    // therefore equals the count stored, as listsTakeAllRecordsAtOnce expects.
    for (int i = 0; i < records; ++i) {
        // Address i with date i + 1, so record 0 has date 1.
        addConversation(managers.sms, std::to_string(i), {i + 1});
        auto *call = m_fixture->Make<CCalllog>();
        // Call times 0, 1, 2, … keep the calls distinct in time.
        call->nTime = static_cast<uint32_t>(i);
        managers.calls->items.push_back(call);
        auto *memo = m_fixture->Make<CMemo>();
        memo->strBody = "body";
        managers.notes->items.push_back(memo);
        auto *visit = m_fixture->Make<CSarfarHistory>();
        visit->strUrl = "https://example.org/";
        managers.history->items.push_back(visit);
        managers.cookies->items.push_back(m_fixture->Make<CCookieContent>());
        managers.cache->items.push_back(m_fixture->Make<CacheGroupsModel>());
        auto *photo = m_fixture->Make<CScanFileInfo>();
        photo->strThumbPath = "/local/p.jpg";
        managers.photos->items.push_back(photo);
        managers.calendar->items.push_back(m_fixture->Make<CCalendar>());
        managers.bookmarks->items.push_back(m_fixture->Make<CBookMark>());
        managers.memos->items.push_back(m_fixture->Make<CVoiceMemo>());
    }
    return managers;
}

CContact *TestLoaders::addContact(fake::AddressBookManager *manager, const std::string &first,
                                  const std::string &second, const std::vector<std::string> &numbers)
{
    // Numbers are stored as given; separators are dropped by the loader, not here, as
    // contactNamesAndNumbers checks.
    auto *contact = m_fixture->Make<CContact>();
    contact->strFirstName = first;
    contact->strLastName = second;
    for (const std::string &text : numbers) {
        auto *number = m_fixture->Make<CContactNumber>();
        number->strNumber = text;
        contact->vNumbers.push_back(number);
    }
    manager->items.push_back(contact);
    return contact;
}

void TestLoaders::messageContactNames_data()
{
    // Each row gives a conversation address and the contact-name text the SMS loader stores for
    // it: one entry per comma-separated number, in the same order.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("names");

    // Without its spaces and dashes, the first number contains Ann's number, so the longer number
    // still names her. 10086 has no contact and stays as it is.
    QTest::newRow("two numbers, only the first matches")
        << QStringLiteral("+86 138-0013-8000,10086") << QStringLiteral("Ann Lee,10086");
    QTest::newRow("two numbers, only the second matches")
        << QStringLiteral("555,0138 0013 8000") << QStringLiteral("555,Ann Lee");
    // 112 equals Emergency's number. 11 is contained in 112 and still keeps its own number.
    QTest::newRow("short number matches only an equal number")
        << QStringLiteral("112,11") << QStringLiteral("Emergency,11");
    // Bob's number equals 7654321, and Carl's 87654321 contains it. Bob comes first in the list;
    // his name is the last name alone.
    QTest::newRow("first contact in list order wins") << QStringLiteral("7654321") << QStringLiteral("Bob");
    QTest::newRow("no contact keeps the number") << QStringLiteral("999999999") << QStringLiteral("999999999");
}

void TestLoaders::messageContactNames()
{
    QFETCH(QString, address);
    QFETCH(QString, names);

    auto *contacts = m_fixture->Make<fake::AddressBookManager>();
    // Ann's number is split by a space and a UTF-8 no-break space, which matching has to skip. The
    // literal is split after \xA0 because a hex escape would otherwise take the following 8000 as
    // more hex digits.
    addContact(contacts, "Ann", "Lee",
               {"138 0013\xC2\xA0"
                "8000"});
    addContact(contacts, "Emergency", "", {"112"});
    addContact(contacts, "", "Bob", {"7654321"});
    addContact(contacts, "Carl", "", {"87654321"});
    auto *sms = m_fixture->Make<fake::SmsManager>();
    addConversation(sms, utf8(address), {5});
    m_fixture->privateData.contacts = contacts;
    m_fixture->privateData.sms = sms;

    // No contacts load runs first: the SMS loader reads the contacts itself while the book is not
    // loaded, as contactsReadOncePerScan shows.
    CProcessLoadSMSTask(loadertest::countReport).ProcessTask();

    const CGlobalData *data = CGlobalData::GetInstance();
    QCOMPARE(data->m_obLSmsSession.size(), 1);
    QCOMPARE(data->m_obLSmsSession.first().strAddress, address);
    QCOMPARE(data->m_obLSmsSession.first().strContactName, names);
    // The SMS loader reports once per finished load.
    QCOMPARE(g_reports, 1);
}

void TestLoaders::contactIndexAgreesWithFirstMatchRule()
{
    // Numbers over a two-letter alphabet make many numbers contain one another, so the index must
    // pick the same first match as the walk over the list in every kind of case.
    QRandomGenerator random(20240611);
    // Numbers drawn from the digits 1 and 2 only, with a length from minLength to maxLength, since
    // bounded excludes its upper end. The fixed seed above makes every run ask the same 3000
    // questions, so a failure repeats.
    const auto randomNumber = [&random](int minLength, int maxLength) {
        QString number;
        const int length = random.bounded(minLength, maxLength + 1);
        for (int i = 0; i < length; ++i) {
            number.append(random.bounded(2) ? QLatin1Char('1') : QLatin1Char('2'));
        }
        return number;
    };
    CAddressBookManager book;
    for (int contact = 0; contact < 60; ++contact) {
        CONTACT_INFO info;
        info.strName = QStringLiteral("contact %1").arg(contact);
        // Zero to three numbers per contact, one in ten of them empty, so the book holds both
        // contacts without numbers and empty numbers.
        const int numbers = random.bounded(0, 4);
        for (int n = 0; n < numbers; ++n) {
            info.obLPhoneNumbers.append(random.bounded(10) == 0 ? QString() : randomNumber(2, 12));
        }
        book.m_obLContactInfo.append(info);
    }
    // Built from the same list that GetMatchedContactName walks; both must give the same name for
    // every query.
    CContactNameIndex index(book.m_obLContactInfo);
    for (int query = 0; query < 3000; ++query) {
        QString phone = randomNumber(0, 14);
        // Every seventh query gets a space, a dash and a no-break space in its middle, separators
        // that matching must skip. Query 0 also falls in the every-50th case below.
        if (query % 7 == 0) {
            phone.insert(phone.size() / 2, QStringLiteral(" -\u00A0"));
        }
        if (query % 50 == 0) {
            phone = phone.repeated(8); // longer than the index serves
        }
        // Compared against the list walk for each query, including empty ones of length 0.
        QCOMPARE(index.MatchedName(phone), book.GetMatchedContactName(phone));
        QCOMPARE(index.MatchedName(phone), book.GetMatchedContactName(phone)); // answered from the cache
    }
}

void TestLoaders::contactNamesAndNumbers_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("name");

    // The name joins the first and last parts with one space when both are there; otherwise it is
    // whichever part is present, or empty.
    QTest::newRow("both parts") << QStringLiteral("Ann") << QStringLiteral("Lee") << QStringLiteral("Ann Lee");
    QTest::newRow("first part only") << QStringLiteral("Ann") << QString() << QStringLiteral("Ann");
    QTest::newRow("second part only") << QString() << QStringLiteral("Lee") << QStringLiteral("Lee");
    QTest::newRow("no name") << QString() << QString() << QString();
}

void TestLoaders::contactNamesAndNumbers()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, name);

    auto *contacts = m_fixture->Make<fake::AddressBookManager>();
    // The literal is split after \xA0 so the hex escape does not swallow the digits 1 and 2. The
    // number holds a space, parentheses, a no-break space and a dash, and a second number is
    // empty.
    CContact *contact = addContact(contacts, utf8(first), utf8(second),
                                   {"+1 (555)\xC2\xA0"
                                    "12-34",
                                    ""});
    // A flag of 4 must arrive as bFlag true, and the text must pass through unchanged.
    contact->nFlag = 4;
    contact->strText = "Acme";
    m_fixture->privateData.contacts = contacts;

    // Run on its own, the contacts loader fills the book and marks it loaded.
    CProcessLoadAddressBookTask loader(loadertest::countReport);
    loader.ProcessTask();

    const CAddressBookManager &book = CGlobalData::GetInstance()->m_obAddressBookManager;
    QVERIFY(book.m_bIsLoaded);
    QCOMPARE(book.m_obLContactInfo.size(), 1);
    const CONTACT_INFO &info = book.m_obLContactInfo.first();
    QCOMPARE(info.strName, name);
    // Spaces, the no-break space and the dash are dropped, while the plus and the parentheses
    // stay. The empty number stays as an empty entry.
    QCOMPARE(info.obLPhoneNumbers, (QList<QString>{QStringLiteral("+1(555)1234"), QString()}));
    QVERIFY(info.bFlag);
    QCOMPARE(info.strText, QStringLiteral("Acme"));
    QCOMPARE(g_reports, 0); // the contacts loader never reports a completed load
}

void TestLoaders::contactsReadOncePerScan()
{
    auto *contacts = m_fixture->Make<fake::AddressBookManager>();
    addContact(contacts, "Ann", "", {"5550001"});
    m_fixture->privateData.contacts = contacts;
    m_fixture->privateData.sms = m_fixture->Make<fake::SmsManager>();
    m_fixture->privateData.calls = m_fixture->Make<fake::CallLogManager>();

    CProcessLoadSMSTask(loadertest::countReport).ProcessTask();
    CProcessLoadCallLogTask(loadertest::countReport).ProcessTask();

    // The SMS load read the contacts and the call-log load used them, so the manager's load job
    // ran once for two loads.
    QCOMPARE(contacts->job.runs, 1);
    QCOMPARE(CGlobalData::GetInstance()->m_obAddressBookManager.m_obLContactInfo.size(), 1);

    // A new scan lowers the flag and the contacts are read again.
    CGlobalData::GetInstance()->m_obAddressBookManager.m_bIsLoaded = false;
    // With the flag lowered, the call-log load reads the contacts again. The book still holds one
    // contact, not two: the new read replaces the old one.
    CProcessLoadCallLogTask(loadertest::countReport).ProcessTask();
    QCOMPARE(contacts->job.runs, 2);
    QCOMPARE(CGlobalData::GetInstance()->m_obAddressBookManager.m_obLContactInfo.size(), 1);
    // Three loads ran, each reporting once.
    QCOMPARE(g_reports, 3);
}

void TestLoaders::namesFollowContactsOfNewScan()
{
    auto *contacts = m_fixture->Make<fake::AddressBookManager>();
    CContact *ann = addContact(contacts, "Ann", "", {"5550001"});
    auto *calls = m_fixture->Make<fake::CallLogManager>();
    auto *call = m_fixture->Make<CCalllog>();
    call->strNumber = "555-0001";
    calls->items.push_back(call);
    m_fixture->privateData.contacts = contacts;
    m_fixture->privateData.calls = calls;
    // Runs a fresh call-log load each time and returns the first stored call's contact name.
    // value(0) gives an empty session if nothing was stored.
    const auto callerName = [] {
        CProcessLoadCallLogTask(loadertest::countReport).ProcessTask();
        return CGlobalData::GetInstance()->m_obLCallLogSession.value(0).strContactName;
    };

    // 555-0001 without its dash is Ann's number.
    QCOMPARE(callerName(), QStringLiteral("Ann"));
    // A second load with the book still loaded gives the same name.
    QCOMPARE(callerName(), QStringLiteral("Ann"));

    // Another phone's scan: its contacts name the caller, whatever the earlier loads looked up.
    CGlobalData::GetInstance()->m_obAddressBookManager.m_bIsLoaded = false;
    ann->strFirstName = "Bea";
    // The renamed contact is picked up once the flag is lowered, so no name looked up before is
    // reused.
    QCOMPARE(callerName(), QStringLiteral("Bea"));
    CGlobalData::GetInstance()->m_obAddressBookManager.m_bIsLoaded = false;
    contacts->items.clear();
    // Without contacts, the call's number stands as the name, dash included.
    QCOMPARE(callerName(), QStringLiteral("555-0001"));
}

void TestLoaders::cancelledContactLoadStaysUnloaded()
{
    auto *contacts = m_fixture->Make<fake::AddressBookManager>();
    addContact(contacts, "Ann", "", {"5550001"});
    addContact(contacts, "Bob", "", {"5550002"});
    // The fake calls onItem as it reads each item. Cancelling at the first contact stops the
    // contacts read partway.
    contacts->onItem = [](int index) {
        if (index == 0) {
            CProcessTask::CancelTask();
        }
    };
    m_fixture->privateData.contacts = contacts;
    auto *sms = m_fixture->Make<fake::SmsManager>();
    addConversation(sms, "5550002", {1});
    m_fixture->privateData.sms = sms;

    CProcessLoadSMSTask(loadertest::countReport).ProcessTask();

    const CAddressBookManager &book = CGlobalData::GetInstance()->m_obAddressBookManager;
    // A cancelled contacts read leaves the book unloaded, so the next load reads it again. The SMS
    // load that started the read makes no report.
    QVERIFY(!book.m_bIsLoaded);
    QCOMPARE(g_reports, 0);

    // The next load reads the whole list and marks it loaded.
    contacts->onItem = nullptr;
    // The first load's cancel does not carry over: this load runs to its end.
    CProcessLoadSMSTask(loadertest::countReport).ProcessTask();
    QVERIFY(book.m_bIsLoaded);
    QCOMPARE(book.m_obLContactInfo.size(), 2);
    // 5550002 matches Bob, the second contact, whom the cancelled read never reached.
    QCOMPARE(CGlobalData::GetInstance()->m_obLSmsSession.first().strContactName, QStringLiteral("Bob"));
    QCOMPARE(g_reports, 1);
}

void TestLoaders::messagesConverted()
{
    auto *sms = m_fixture->Make<fake::SmsManager>();
    // Messages are given out of order (10, 30, 20) so the loader's sorting shows. Conversation 200
    // has the later message, 40.
    fake::SmsThread *older = addConversation(sms, "100", {10, 30, 20});
    fake::SmsThread *newer = addConversation(sms, "200", {40});

    // The second message, date 30, becomes the first stored message once sorted.
    auto *withMarker = static_cast<fake::Sms *>(older->messages[1]);
    withMarker->text = utf8(QStringLiteral("look") + kReplacement);
    withMarker->fromMe = 1;
    withMarker->deleted = 1;
    auto *picture = m_fixture->Make<SMSAttachment>();
    picture->strName = "IMG_1.jpg";
    auto *detail = m_fixture->Make<AttachDetailModel>();
    detail->strPath = "/local/IMG_1.jpg";
    picture->vDetails.push_back(detail);
    auto *withoutDetail = m_fixture->Make<SMSAttachment>();
    withoutDetail->strName = "gone.jpg";
    // The attachment without details comes first and is dropped. Only the one with a detail
    // reaches the message, named by strName with the detail's path.
    withMarker->vAttachments = {withoutDetail, picture};
    m_fixture->privateData.sms = sms;

    CProcessLoadSMSTask(loadertest::countReport).ProcessTask();

    const QList<SMS_SESSION> &sessions = CGlobalData::GetInstance()->m_obLSmsSession;
    QCOMPARE(sessions.size(), 2);
    // The session id is the thread's address as an ISmsThread pointer, the same base conversion
    // that idOf<ISmsThread> makes.
    QCOMPARE(sessions.at(0).nID, static_cast<quint64>(reinterpret_cast<quintptr>(static_cast<ISmsThread *>(newer))));
    QCOMPARE(sessions.at(1).strAddress, QStringLiteral("100"));
    const QList<SMS_MESSAGE> &messages = sessions.at(1).obLMessages;
    QCOMPARE(messages.size(), 3);
    // Newest first: 30, 20, 10.
    QCOMPARE(messages.at(0).llTime, quint64(30));
    QCOMPARE(messages.at(1).llTime, quint64(20));
    QCOMPARE(messages.at(2).llTime, quint64(10));

    const SMS_MESSAGE &marked = messages.at(0);
    // A text holding the replacement marker is stored empty.
    QCOMPARE(marked.strText, QString());
    QVERIFY(marked.bIsFromMe);
    QVERIFY(marked.bIsDeleted);
    // 30 seconds from 2001 in MM/dd/yyyy HH:mm:ss.
    QCOMPARE(marked.strDate, QStringLiteral("01/01/2001 00:00:30"));
    QCOMPARE(marked.obLAttachments.size(), 1);
    QCOMPARE(marked.obLAttachments.first().strName, QStringLiteral("IMG_1.jpg"));
    QCOMPARE(marked.obLAttachments.first().strPath, QStringLiteral("/local/IMG_1.jpg"));
    QCOMPARE(messages.at(1).strText, QStringLiteral("at 20"));
    QVERIFY(!messages.at(1).bIsDeleted);
    // All conversations come from one run of the manager's load job.
    QCOMPARE(sms->job.runs, 1);
    QCOMPARE(g_reports, 1);
}

void TestLoaders::conversationWithoutMessagesDropped()
{
    auto *sms = m_fixture->Make<fake::SmsManager>();
    // Neither a conversation of two null messages, one with no messages, nor a null conversation
    // is stored.
    fake::SmsThread *allNull = addConversation(sms, "300", {});
    allNull->messages = {nullptr, nullptr};
    addConversation(sms, "400", {});
    sms->items.push_back(nullptr);
    addConversation(sms, "500", {7});
    m_fixture->privateData.sms = sms;

    CProcessLoadSMSTask(loadertest::countReport).ProcessTask();

    const QList<SMS_SESSION> &sessions = CGlobalData::GetInstance()->m_obLSmsSession;
    QCOMPARE(sessions.size(), 1);
    QCOMPARE(sessions.first().strAddress, QStringLiteral("500"));
    QCOMPARE(g_reports, 1);
}

void TestLoaders::messageAttachmentsOfCategory()
{
    auto *sms = m_fixture->Make<fake::SmsManager>();
    auto *attachment = m_fixture->Make<SMSAttachment>();
    // Two days and one hour from 2001 give the date 2001-01-03, while llValue keeps the raw 176400
    // seconds.
    attachment->nTime = 86400 * 2 + 3600;
    auto *detail = m_fixture->Make<AttachDetailModel>();
    detail->strPath = "/local/a.heic";
    detail->strName = "a.heic";
    attachment->vDetails.push_back(detail);
    auto *empty = m_fixture->Make<SMSAttachment>();
    // An attachment without details and a null one are left out. The attachment with a detail is
    // stored, with its address as its id.
    sms->attachments = {empty, nullptr, attachment};
    m_fixture->privateData.sms = sms;

    CProcessLoadSMSTask(loadertest::countReport).ProcessTask();

    const QList<STSmsAccessoryInfo> &list = CGlobalData::GetInstance()->m_obLSmsAccessoryInfo;
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().nID, static_cast<quint64>(reinterpret_cast<quintptr>(attachment)));
    QCOMPARE(list.first().strName, QStringLiteral("/local/a.heic"));
    QCOMPARE(list.first().strPath, QStringLiteral("a.heic"));
    QCOMPARE(list.first().strDate, QStringLiteral("2001-01-03"));
    QCOMPARE(list.first().llValue, qint64(86400 * 2 + 3600));
}

void TestLoaders::cancelMidLoadReportsNothingAndNextLoadStartsClean()
{
    // The spy counts signalLoadSMSData from the CTaskCallback singleton, which the loader reaches
    // through OnLoadSMSDataTask.
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    QSignalSpy spy(bridge, &CTaskCallback::signalLoadSMSData);
    auto *sms = m_fixture->Make<fake::SmsManager>();
    for (int i = 0; i < 4; ++i) {
        addConversation(sms, std::to_string(i), {i + 1});
    }
    // Cancels while the second conversation (index 1) is read.
    sms->onItem = [](int index) {
        if (index == 1) {
            CProcessTask::CancelTask();
        }
    };
    m_fixture->privateData.sms = sms;

    CProcessLoadSMSTask(&CTaskCallback::OnLoadSMSDataTask).ProcessTask();
    QCOMPARE(CGlobalData::GetInstance()->m_obLSmsSession.size(), 2); // what was stored stays
    // Lets any event the cancelled load posted be delivered before the signal count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);

    sms->onItem = nullptr;
    // A new load after a cancel starts over: it replaces the two stored sessions with all four
    // rather than adding to them.
    CProcessLoadSMSTask(&CTaskCallback::OnLoadSMSDataTask).ProcessTask();
    // QTRY_COMPARE keeps processing events until the signal arrives or its time runs out.
    QTRY_COMPARE(spy.count(), 1);
    const QList<SMS_SESSION> &sessions = CGlobalData::GetInstance()->m_obLSmsSession;
    QCOMPARE(sessions.size(), 4);
    // Conversation 3 has the latest message, date 4, and comes first.
    QCOMPARE(sessions.first().strAddress, QStringLiteral("3"));
}

// The phone a load was posted for is gone when it runs: the load reports that it finished with
// nothing loaded, and reads nothing from another phone listed by then either.
void TestLoaders::deviceGoneBeforeRunReportsEmptyLoad_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("otherPhone"); // another phone, with records, is listed in its place

    // Every category with a posted task runs with neither flag set. Three extra rows cover a
    // cancelled load of messages and of WeChat, and a messages load with another phone listed.
    const QList<QPair<int, const char *>> loaders = {
        {CategoryAddressBook, "contacts"},
        {CategorySms, "messages"},
        {CategoryCallLog, "call history"},
        {CategoryNote, "notes"},
        {CategorySafariHistory, "history"},
        {CategorySafariCookie, "cookies"},
        {CategorySafariCache, "cache"},
        {CategoryPhoto, "photos"},
        {CategoryCalendar, "calendar"},
        {CategoryBookmark, "bookmarks"},
        {CategoryVoiceMemo, "voice memos"},
        {CategoryWhatsApp, "WhatsApp"},
        {CategoryWeChat, "WeChat"},
        {CategoryViber, "Viber"},
        {CategoryLine, "LINE"},
        {CategoryKik, "Kik"},
    };
    for (const auto &loader : loaders) {
        QTest::newRow(loader.second) << loader.first << false << false;
    }
    QTest::newRow("messages, loaders cancelled") << int(CategorySms) << true << false;
    QTest::newRow("WeChat, loaders cancelled") << int(CategoryWeChat) << true << false;
    QTest::newRow("messages, another phone listed") << int(CategorySms) << false << true;
}

void TestLoaders::deviceGoneBeforeRunReportsEmptyLoad()
{
    QFETCH(int, category);
    QFETCH(bool, cancelled);
    QFETCH(bool, otherPhone);

    // The load's own phone has a conversation, so any read of it would show in job.runs.
    auto *sms = m_fixture->Make<fake::SmsManager>();
    addConversation(sms, "1", {1});
    m_fixture->privateData.sms = sms;
    // Stale records in every list, so the check below can tell a cleared list from an untouched
    // one.
    fillStaleRecords();
    // The count before the load; for contacts it is 0 either way.
    const int stale = storedCount(category);
    // The first phone listed once the load's phone has gone: the device in use then.
    loadertest::Fixture other;
    // The other phone also has a conversation, which would be read only if the load turned to it.
    auto *otherSms = other.Make<fake::SmsManager>();
    addConversation(otherSms, "2", {2});
    other.privateData.sms = otherSms;

    // Made while its phone is attached, as a scan page posts it. The phone then leaves before the
    // task runs.
    const std::unique_ptr<CTask> task = makePostedTask(category);
    m_fixture->Detach();
    if (otherPhone) {
        other.Attach();
    }
    if (cancelled) {
        // CancelTask before ProcessTask: the load is already cancelled when it starts.
        CProcessTask::CancelTask();
    }
    task->ProcessTask();
    // Restores the attachments: the other fixture leaves, and m_fixture is attached again for the
    // Detach in cleanup.
    other.Detach();
    m_fixture->Attach();

    // Neither phone is read: the load does not fall back to whichever phone is listed by then.
    QCOMPARE(sms->job.runs, 0);
    QCOMPARE(otherSms->job.runs, 0);
    if (cancelled) {
        // A cancelled load stays silent and leaves the lists as they are.
        QCOMPARE(g_reports, 0);
        QCOMPARE(storedCount(category), stale);
    } else {
        // Not cancelled: one report, and the category's lists are cleared, the stale records
        // included.
        QCOMPARE(g_reports, 1);
        QCOMPARE(storedCount(category), 0);
    }
}

void TestLoaders::loadTaskBuildsLoaderOnlyWithDevice()
{
    auto *notes = m_fixture->Make<fake::NoteManager>();
    auto *memo = m_fixture->Make<CMemo>();
    memo->strTitle = "title";
    notes->items.push_back(memo);
    m_fixture->privateData.notes = notes;

    // Detached while the first task is built, so that task has nothing to read with.
    m_fixture->Detach();
    {
        CLoadNoteDataTask task(loadertest::countReport);
        m_fixture->Attach();
        task.ProcessTask(); // built without a device: no body, even though one is there now
    }
    // Neither read nor report from the task built without a device.
    QCOMPARE(notes->job.runs, 0);
    QCOMPARE(g_reports, 0);

    // Built with the phone attached; the read happens on ProcessTask, not during construction.
    CLoadNoteDataTask task(loadertest::countReport);
    QCOMPARE(notes->job.runs, 0); // nothing is read while the task is built
    task.ProcessTask();
    QCOMPARE(notes->job.runs, 1);
    // The note has a title and no body, and is still stored.
    QCOMPARE(CGlobalData::GetInstance()->m_obLNoteSession.size(), 1);
    QCOMPARE(g_reports, 1);
}

void TestLoaders::missingPartsStillReport_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("missing");

    const QList<QPair<int, QString>> categories = {
        {CategorySms, QStringLiteral("messages")},         {CategoryCallLog, QStringLiteral("call history")},
        {CategoryNote, QStringLiteral("notes")},           {CategorySafariHistory, QStringLiteral("Safari history")},
        {CategorySafariCookie, QStringLiteral("cookies")}, {CategorySafariCache, QStringLiteral("Safari cache")},
        {CategoryPhoto, QStringLiteral("photos")},         {CategoryCalendar, QStringLiteral("calendar")},
        {CategoryBookmark, QStringLiteral("bookmarks")},   {CategoryVoiceMemo, QStringLiteral("voice memos")},
    };
    // Three rows per category: private data missing, the category's manager missing, or the
    // manager's load job missing.
    for (const auto &category : categories) {
        for (const QString &missing :
             {QStringLiteral("private data"), QStringLiteral("manager"), QStringLiteral("load job")}) {
            QTest::newRow(qPrintable(category.second + QStringLiteral(" without ") + missing))
                << category.first << missing;
        }
    }
}

void TestLoaders::missingPartsStillReport()
{
    QFETCH(int, category);
    QFETCH(QString, missing);

    // Managers that would give one record each, unless a part is missing.
    const PlainManagers managers = makePlainManagers(1);
    // noJob is set on every store in the load-job rows and cleared in the others.
    const bool noJob = missing == QLatin1String("load job");
    managers.forEachStore([noJob](auto *store) { store->noJob = noJob; });
    // For the manager rows, no manager is installed at all, though the managers are built.
    if (missing != QLatin1String("manager")) {
        managers.Install(m_fixture->privateData);
    }
    if (missing == QLatin1String("private data")) {
        // Cleared after Install, so the managers exist but cannot be reached through the device.
        m_fixture->device.privateData = nullptr;
    }

    // The loader is a temporary unique_ptr, destroyed at the end of this statement.
    makeLoader(category)->ProcessTask();

    // Nothing is stored, and the load still reports once.
    QCOMPARE(storedCount(category), 0);
    QCOMPARE(g_reports, 1);
}

void TestLoaders::dateTextsMatchQtLocalTime_data()
{
    QTest::addColumn<QByteArray>("zone"); // the TZ variable; empty: unset (the system's zone)
    QTest::addColumn<int>("reading");     // ZoneReading: whether DateTexts takes this zone from Qt

    // Zone files: daylight saving time north and south, half an hour of it (Lord Howe), offsets of
    // half and quarter hours, a skipped day (Apia), changes twice a year around Ramadan (Casablanca),
    // winter as the negative daylight saving time (Dublin), a zone whose rules end (Sao Paulo), the
    // TZ text at the end of the file with a change at -1:00 (Nuuk).
    for (const char *zone : {"UTC", "Europe/Berlin", ":Europe/Berlin", "America/New_York", "Australia/Lord_Howe",
                             "Asia/Kolkata", "America/St_Johns", "Asia/Kathmandu", "Pacific/Apia", "Africa/Casablanca",
                             "Europe/Dublin", "America/Sao_Paulo", "America/Nuuk", "Asia/Gaza", ""}) {
        // A zone missing from this system's database is a POSIX TZ text the C library cannot read.
        const QString name = QString::fromLatin1(zone).remove(QLatin1Char(':'));
        // Looked up in this system's zone database after dropping the ':' prefix. A name with a
        // file is expected to be read from Qt; one without is expected to be asked of the C
        // library.
        const QString file = QStringLiteral("/usr/share/zoneinfo/") + name;
        // An empty zone (TZ unset) is Either, since it rests on the system's zone.
        const int reading = !*zone ? Either : QFile::exists(file) ? FromQt : AskedOfLibrary;
        QTest::newRow(*zone ? zone : "TZ unset") << QByteArray(zone) << reading;
    }
    // POSIX TZ texts, which Qt reads otherwise than the C library or not at all (a change that
    // reading gets wrong fails the check): day of the year with and without 29 February, times of day
    // below 0 and above 24 hours, a change in the first days of January (the C library works the
    // changes out per UTC year), no daylight saving time, daylight saving time without rules (taken
    // from another file), a name the C library cannot find.
    for (const char *zone :
         {"CET-1CEST,M3.5.0,M10.5.0/3", "AEST-10AEDT,M10.1.0,M4.1.0/3", "<+0330>-3:30<+0430>,J79/24,J263/24",
          "XXX3YYY2,59/0,300/25", "EST5EDT4,M3.2.0/-1:30,M11.1.0/26", "<+12>-12<+13>,M1.1.0/1,M6.1.0", "<-0245>2:45",
          "ABC5DEF", "No/Such_Zone"}) {
        // With Either, the test does not demand a reading path; whichever way DateTexts reads the
        // zone, its texts must still match Qt's.
        QTest::newRow(zone) << QByteArray(zone) << int(Either);
    }
    // Leap seconds: local time is not UTC plus an offset, and the C library is asked day by day.
    QTest::newRow("right/Europe/Berlin") << QByteArray("right/Europe/Berlin") << int(AskedOfLibrary);
}

void TestLoaders::dateTextsMatchQtLocalTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, reading);

    // TZ is set for this function only; ZoneScope restores it when the function returns.
    const ZoneScope scope(zone);

    // The zone's changes as taken from Qt are where the C library's offset changes.
    const QList<qint64> changes = libraryChanges();
    LoaderTime::ZoneChanges read;
    // Asks Qt for the zone's changes over the range the C library converts. The result tells
    // whether the zone came from Qt.
    const bool fromQt = LoaderTime::ReadLocalZone(0, kLastLibraryTime, read);
    // For Either rows both readings are accepted, but the texts below must match either way.
    if (reading != Either) {
        QCOMPARE(fromQt, reading == FromQt);
    }
    if (fromQt) {
        // Qt's starts must be 0 followed by exactly the C library's changes, each with the
        // library's offset at that second. For Berlin this begins 0 with 3600 and includes
        // 1616893200 with 7200.
        QList<qint64> starts(read.starts.begin(), read.starts.end());
        QCOMPARE(starts, QList<qint64>{0} + changes);
        for (size_t i = 0; i < read.starts.size(); ++i) {
            QCOMPARE(read.offsets[i], static_cast<qint32>(libraryOffset(read.starts[i])));
        }
    }

    // Unix times: the ends of the range, daylight-saving changes (Berlin, New York, Lord Howe, each
    // a second before, at and after), the last time converted with the C library (2037-12-31
    // 23:59:59 UTC) and those after it, 2^31, a leap day after 2037 and the last 32-bit second.
    QList<qint64> unixTimes = {0,          1,          kFrom1970 - 1, kFrom1970,  1616893199, 1616893200, 1616893201,
                               1635641999, 1635642000, 1635642001,    1615705199, 1615705200, 1615705201, 1636264799,
                               1636264800, 1636264801, 1617461999,    1617462000, 1617462001, 1633188599, 1633188600,
                               1633188601, 2145916799, 2145916800,    2147483647, 2147483648, 2214129600, 2216251800,
                               2216376000, 2540289600, 4133979000,    4294967295};
    // Every 20 minutes around the changes, so that days with and without a change take many texts.
    for (qint64 change : std::initializer_list<qint64>{1616893200, 1635642000, 1615705200, 1636264800, 1617462000,
                                                       1633188600, 2216251800}) {
        // Each change gets 145 times, from a day before to a day after, 1200 seconds apart.
        for (qint64 time = change - 86400; time <= change + 86400; time += 1200) {
            unixTimes << time;
        }
    }
    // Around each change of this zone; those of 2037 also on the same day and time in 2040 and 2100.
    for (qint64 change : changes) {
        // Offsets around each change: a day, an hour and a second, and one second before and
        // after, plus the second itself.
        for (qint64 around : {-86400, -3601, -1, 0, 1, 3600, 86400}) {
            unixTimes << change + around;
        }
        const QDateTime utc = QDateTime::fromSecsSinceEpoch(change, Qt::UTC);
        // 2037's changes are repeated at the same UTC date and time 3 and 63 years later, in 2040
        // and 2100. That is past kLastLibraryTime, after which QDateTime no longer converts with
        // the C library.
        if (utc.date().year() == 2037) {
            for (int years : {3, 63}) {
                const qint64 later = utc.addYears(years).toSecsSinceEpoch();
                unixTimes << later - 1 << later << later + 1;
            }
        }
    }
    QRandomGenerator random(9);
    for (int i = 0; i < 3000; ++i) {
        // generate() gives 32-bit values, so the random times fall anywhere from 1970 to early
        // 2106.
        unixTimes << random.generate();
    }
    // Formats with 24- and 12-hour hours, a date alone, minutes without seconds, fields without
    // leading zeros, and day and month names with AM/PM and the zone's abbreviation (t).
    const QStringList formats = {QStringLiteral("MM/dd/yyyy HH:mm:ss"),     QStringLiteral("MM/dd/yyyy hh:mm:ss"),
                                 QStringLiteral("yyyy-MM-dd hh:mm:ss"),     QStringLiteral("yyyy-MM-dd"),
                                 QStringLiteral("MM/dd/yyyy hh:mm"),        QStringLiteral("d.M.yy H:m:s"),
                                 QStringLiteral("ddd d MMM yyyy h:mm AP t")};

    for (const QString &format : formats) {
        // Each format makes a new DateTexts over the same times.
        const auto [made, expected] = madeAndQtTexts(format, unixTimes);
        QCOMPARE(made, expected);
    }
}

void TestLoaders::dateTextsFollowZoneOfEachLoad()
{
    // A winter and a summer time of three years, and the changes of 2021 in Berlin and New York.
    QList<qint64> unixTimes = {1616893199, 1616893200, 1635641999, 1635642000,
                               1615705199, 1615705200, 1636264799, 1636264800};
    for (int year : {1995, 2021, 2037}) {
        // Noon UTC on 15 January and on 15 July of each year, one in winter and one in summer for
        // both zones.
        unixTimes << QDateTime(QDate(year, 1, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch()
                  << QDateTime(QDate(year, 7, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    }
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString zoneFile = directory.filePath(QStringLiteral("zone"));
    // A copy of Berlin's zone file in a temporary directory, which the test later replaces with
    // New York's under the same name.
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin"), zoneFile));

    const ZoneScope scope("Europe/Berlin");
    // Each call to madeAndQtTexts builds its DateTexts under the TZ in force at that moment.
    auto [berlin, expected] = madeAndQtTexts(format, unixTimes);
    QCOMPARE(berlin, expected);

    ZoneScope::Set("America/New_York");
    auto [newYork, qtNewYork] = madeAndQtTexts(format, unixTimes);
    QCOMPARE(newYork, qtNewYork);
    // Berlin and New York differ on these times, so a DateTexts still holding Berlin's zone would
    // fail the comparison.
    QVERIFY(newYork != berlin);

    // The zone file named by TZ replaced between loads: the C library keeps the zone it read while TZ
    // stays the same, and the texts follow it; another TZ naming the same file has it look at the
    // file's time and read it again.
    ZoneScope::Set(":" + QFile::encodeName(zoneFile));
    auto [fromFile, qtFromFile] = madeAndQtTexts(format, unixTimes);
    QCOMPARE(fromFile, qtFromFile);
    // The copy is removed and New York's file is copied in its place under the same name.
    QVERIFY(QFile::remove(zoneFile));
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/zoneinfo/America/New_York"), zoneFile));
    QFile replacement(zoneFile);
    QVERIFY(replacement.open(QIODevice::ReadWrite));
    QVERIFY(replacement.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    replacement.close();
    ZoneScope::Set(":" + QFile::encodeName(zoneFile));
    auto [replaced, qtReplaced] = madeAndQtTexts(format, unixTimes);
    // Whichever zone the C library holds after the same TZ text is set again, the made texts must
    // follow Qt's.
    QCOMPARE(replaced, qtReplaced);
    // "/./zone" names the same file through another TZ text, so the file is read again.
    ZoneScope::Set(QFile::encodeName(directory.path() + QStringLiteral("/./zone")));
    auto [readAgain, qtReadAgain] = madeAndQtTexts(format, unixTimes);
    QCOMPARE(readAgain, qtReadAgain);
    // The same texts as with TZ set to America/New_York.
    QCOMPARE(readAgain, newYork);
}

void TestLoaders::dateTextsOfTimesShownAlikeShared_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QList<qint64>>("unixTimes");
    // One flag per time; the first is false, as it has no text before it.
    QTest::addColumn<QList<bool>>("sharedWithBefore"); // whether a text has the storage of the one before

    // A text that shows the same as the one before is kept from the second such text on; the texts
    // after it share its storage.
    const qint64 second = 1616893200; // 2021-03-28 01:00:00 UTC
    // Three equal seconds: the first two texts get their own storage and the third shares the
    // second's. The same happens for second + 1. Going back to the first second gets new storage,
    // as a text is compared only with the one just before.
    QTest::newRow("the same second") << QByteArray("UTC") << QStringLiteral("yyyy-MM-dd hh:mm:ss")
                                     << QList<qint64>{second,     second,     second, second + 1,
                                                      second + 1, second + 1, second}
                                     << QList<bool>{false, false, true, false, false, true, false};
    // second, second + 30 and second + 59 all show 01:00, and second + 60 shows 01:01. In the
    // Berlin row, 1616886000 is local midnight and 1616968799 the last second of that 82800-second
    // day.
    QTest::newRow("the same minute") << QByteArray("UTC") << QStringLiteral("MM/dd/yyyy hh:mm")
                                     << QList<qint64>{second, second + 30, second + 59, second + 60}
                                     << QList<bool>{false, false, true, false};
    // Berlin's local day of 2021-03-28 (23 hours, the clocks go forward at 01:00 UTC), then the
    // first second of the next local day.
    QTest::newRow("the same local day, the date alone")
        << QByteArray("Europe/Berlin") << QStringLiteral("yyyy-MM-dd")
        << QList<qint64>{1616886000, 1616896800, 1616968799, 1616968800} << QList<bool>{false, false, true, false};
}

void TestLoaders::dateTextsOfTimesShownAlikeShared()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, format);
    QFETCH(QList<qint64>, unixTimes);
    QFETCH(QList<bool>, sharedWithBefore);

    const ZoneScope scope(zone);
    // One DateTexts for all the times, so a text can reuse the storage of the text made before it.
    const LoaderTime::DateTexts dates(format);
    QStringList texts;
    for (qint64 unixTime : unixTimes) {
        texts << dates.Of(unixTime - kFrom1970);
    }
    for (int i = 0; i < texts.size(); ++i) {
        // Each text must also equal Qt's local-time text.
        QCOMPARE(texts.at(i), QDateTime::fromSecsSinceEpoch(unixTimes.at(i)).toString(format));
        // Shared storage shows as the same constData pointer of the implicitly shared QString;
        // equal texts made apart have different pointers.
        const bool shared = i > 0 && texts.at(i).constData() == texts.at(i - 1).constData();
        QCOMPARE(shared, sharedWithBefore.at(i));
    }
}

void TestLoaders::listsTakeAllRecordsAtOnce_data()
{
    QTest::addColumn<int>("category");

    QTest::newRow("messages") << int(CategorySms);
    QTest::newRow("call history") << int(CategoryCallLog);
    QTest::newRow("notes") << int(CategoryNote);
    QTest::newRow("Safari history") << int(CategorySafariHistory);
    QTest::newRow("cookies") << int(CategorySafariCookie);
    QTest::newRow("Safari cache") << int(CategorySafariCache);
    QTest::newRow("photos") << int(CategoryPhoto);
    QTest::newRow("calendar") << int(CategoryCalendar);
    QTest::newRow("bookmarks") << int(CategoryBookmark);
    QTest::newRow("voice memos") << int(CategoryVoiceMemo);
}

void TestLoaders::listsTakeAllRecordsAtOnce()
{
    QFETCH(int, category);

    // Three records in every category; what a screen would see while the loader reads them.
    constexpr int kRecords = 3;
    QList<int> seenWhileReading;
    // From the second item read, counts the category's list under ListMutex, as a screen reading
    // the list would. The first item is not watched.
    const auto watch = [&seenWhileReading, category](int index) {
        if (index > 0) {
            QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
            seenWhileReading << storedCount(category);
        }
    };
    const PlainManagers managers = makePlainManagers(kRecords);
    // Every store gets the watch, though only the tested category's manager is read.
    managers.forEachStore([&watch](auto *store) { store->onItem = watch; });
    managers.Install(m_fixture->privateData);

    makeLoader(category)->ProcessTask();

    // Both looks saw 0: the records reach the list after reading ends, all at once, not one by
    // one.
    QCOMPARE(seenWhileReading, QList<int>({0, 0}));
    QCOMPARE(storedCount(category), kRecords);
    QCOMPARE(g_reports, 1);
}

void TestLoaders::callDurations_data()
{
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<QString>("text");

    // Hours, minutes and seconds, each of at least two digits.
    QTest::newRow("under a minute") << 59u << QStringLiteral("00:00:59");
    QTest::newRow("hours, minutes and seconds") << 3725u << QStringLiteral("01:02:05");
    QTest::newRow("no duration") << 0u << QStringLiteral("00:00:00");
    QTest::newRow("a second short of a day") << 86399u << QStringLiteral("23:59:59");
    QTest::newRow("a day") << 86400u << QStringLiteral("24:00:00");
    // Hours are not cut at 24 or 99: 360061 s is 100 h, 1 min, 1 s.
    QTest::newRow("more than 99 hours") << 360061u << QStringLiteral("100:01:01");
    // 4294967295 s is 1193046 h (4294965600 s) plus 1695 s, which is 28 min 15 s.
    QTest::newRow("the largest duration") << 4294967295u << QStringLiteral("1193046:28:15");
}

void TestLoaders::callDurations()
{
    QFETCH(uint, seconds);
    QFETCH(QString, text);

    auto *calls = m_fixture->Make<fake::CallLogManager>();
    auto *call = m_fixture->Make<CCalllog>();
    call->strNumber = "+49 30 1234567";
    call->nTime = 3600;
    call->nDuration = seconds;
    // Call type 65 and flag 1 must pass through as nCallType 65 and bFlag true.
    call->nCallType = 65;
    call->nFlag = 1;
    calls->items.push_back(call);
    m_fixture->privateData.calls = calls;

    CProcessLoadCallLogTask(loadertest::countReport).ProcessTask();

    const QList<CALL_LOG_SESSION> &list = CGlobalData::GetInstance()->m_obLCallLogSession;
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().strDuration, text);
    QCOMPARE(list.first().strPhoneNumber, QStringLiteral("+49 30 1234567"));
    // No contacts loaded: the name falls back to the number as given, spaces kept.
    QCOMPARE(list.first().strContactName, QStringLiteral("+49 30 1234567"));
    // 3600 seconds from 2001 in MM/dd/yyyy HH:mm:ss.
    QCOMPARE(list.first().strDate, QStringLiteral("01/01/2001 01:00:00"));
    QCOMPARE(list.first().nTime, 3600u);
    QCOMPARE(list.first().nCallType, 65);
    QVERIFY(list.first().bFlag);
}

void TestLoaders::callsOfSameLengthShareDurationText_data()
{
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("a minute and a second") << 61u << QStringLiteral("00:01:01");
    QTest::newRow("over a day") << 90061u << QStringLiteral("25:01:01");
}

void TestLoaders::callsOfSameLengthShareDurationText()
{
    QFETCH(uint, seconds);
    QFETCH(QString, text);

    auto *calls = m_fixture->Make<fake::CallLogManager>();
    // Two calls of the tested length around one of 5 s. nTime of 100 + length makes the long calls
    // newer than the short one.
    for (uint length : {seconds, 5u, seconds}) {
        auto *call = m_fixture->Make<CCalllog>();
        call->strNumber = "+49 30 1234567";
        call->nTime = 100 + length;
        call->nDuration = length;
        calls->items.push_back(call);
    }
    m_fixture->privateData.calls = calls;

    CProcessLoadCallLogTask(loadertest::countReport).ProcessTask();

    // Newest first: the two long calls, then the call of 5 seconds.
    const QList<CALL_LOG_SESSION> &list = CGlobalData::GetInstance()->m_obLCallLogSession;
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).strDuration, text);
    QCOMPARE(list.at(2).strDuration, QStringLiteral("00:00:05"));
    // The two long calls share one duration text, though the 5-second call lies between them in
    // the manager's order.
    QCOMPARE(list.at(1).strDuration.constData(), list.at(0).strDuration.constData());
}

void TestLoaders::callsOrderedNewestFirst()
{
    auto *contacts = m_fixture->Make<fake::AddressBookManager>();
    // Ann's number is contained in +49 30 1234567 once its spaces are dropped.
    addContact(contacts, "Ann", "", {"301234567"});
    auto *calls = m_fixture->Make<fake::CallLogManager>();
    for (uint time : {200u, 100u, 300u}) {
        auto *call = m_fixture->Make<CCalllog>();
        call->strNumber = "+49 30 1234567";
        call->nTime = time;
        calls->items.push_back(call);
    }
    // A null call in the list is skipped.
    calls->items.push_back(nullptr);
    m_fixture->privateData.contacts = contacts;
    m_fixture->privateData.calls = calls;

    CProcessLoadCallLogTask(loadertest::countReport).ProcessTask();

    const QList<CALL_LOG_SESSION> &list = CGlobalData::GetInstance()->m_obLCallLogSession;
    QCOMPARE(list.size(), 3);
    // Times given as 200, 100, 300 come out as 300, 200, 100.
    QCOMPARE(list.at(0).nTime, 300u);
    QCOMPARE(list.at(1).nTime, 200u);
    QCOMPARE(list.at(2).nTime, 100u);
    QCOMPARE(list.at(0).strContactName, QStringLiteral("Ann"));
}

void TestLoaders::callsOfEqualTimesInTheOrderOfTheInserts()
{
    // Inserted one by one, the third call of a time went between the second (which the halving
    // search reached first) and the first.
    auto *calls = m_fixture->Make<fake::CallLogManager>();
    for (const char *number : {"1", "2", "3"}) {
        auto *call = m_fixture->Make<CCalllog>();
        call->strNumber = number;
        // All three calls have the same time, so only how the loader inserts equal times decides
        // the order checked below.
        call->nTime = 7;
        calls->items.push_back(call);
    }
    m_fixture->privateData.calls = calls;

    CProcessLoadCallLogTask(loadertest::countReport).ProcessTask();

    QStringList numbers;
    for (const CALL_LOG_SESSION &call : CGlobalData::GetInstance()->m_obLCallLogSession) {
        numbers << call.strPhoneNumber;
    }
    QCOMPARE(numbers, QStringList({"2", "3", "1"}));
}

void TestLoaders::notesOrderedByModification()
{
    auto *notes = m_fixture->Make<fake::NoteManager>();
    // Title, creation time (nTime1) and modification time (nTime2). Ordering by creation would
    // give A, C, B, so B, C, A can come only from modification.
    for (const auto &[title, created, modified] :
         std::vector<std::tuple<std::string, uint32_t, uint32_t>>{{"A", 300, 100}, {"B", 100, 300}, {"C", 200, 200}}) {
        auto *memo = m_fixture->Make<CMemo>();
        memo->strTitle = title;
        memo->nTime1 = created;
        memo->nTime2 = modified;
        notes->items.push_back(memo);
    }
    m_fixture->privateData.notes = notes;

    CProcessLoadNoteTask(loadertest::countReport).ProcessTask();

    QStringList titles;
    for (const STNoteSession &note : CGlobalData::GetInstance()->m_obLNoteSession) {
        titles << note.strTitle;
    }
    // Newest modification first: 300, 200, 100.
    QCOMPARE(titles, QStringList({"B", "C", "A"}));
}

void TestLoaders::noteBodyParts_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("attachments"); // "preferred|name"
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("parts");

    const QString m = kReplacement;
    // The text on each side of the marker becomes its own part, and the marker takes the
    // attachment's preferred name. The content keeps the marker.
    QTest::newRow("text, marker, text") << QStringLiteral("t")
                                        << (QStringLiteral("before") + m + QStringLiteral("after"))
                                        << QStringList{QStringLiteral("pic.png|/dev/pic")} << true
                                        << (QStringLiteral("before") + m + QStringLiteral("after"))
                                        << QStringList{QStringLiteral("T:before"), QStringLiteral("P:pic.png"),
                                                       QStringLiteral("T:after")};
    QTest::newRow("marker alone") << QStringLiteral("t") << m << QStringList{QStringLiteral("pic.png|/dev/pic")} << true
                                  << m << QStringList{QStringLiteral("P:pic.png")};
    // The attachment has no preferred name, so the part takes its name. The single line feed after
    // the last marker makes no text part, though the content keeps it.
    QTest::newRow("line feed after the last marker")
        << QStringLiteral("t") << (QStringLiteral("a") + m + QStringLiteral("\n"))
        << QStringList{QStringLiteral("|/dev/pic")} << true << (QStringLiteral("a") + m + QStringLiteral("\n"))
        << QStringList{QStringLiteral("T:a"), QStringLiteral("P:/dev/pic")};
    QTest::newRow("two line feeds after the marker are text")
        << QStringLiteral("t") << (m + QStringLiteral("\n\n")) << QStringList{QStringLiteral("x|y")} << true
        << (m + QStringLiteral("\n\n")) << QStringList{QStringLiteral("P:x"), QStringLiteral("T:\n\n")};
    // A marker without an attachment becomes an attachment part with an empty name.
    QTest::newRow("fewer attachments than markers")
        << QStringLiteral("t") << (m + m + QStringLiteral("end")) << QStringList{QStringLiteral("one|")} << true
        << (m + m + QStringLiteral("end"))
        << QStringList{QStringLiteral("P:one"), QStringLiteral("P:"), QStringLiteral("T:end")};
    QTest::newRow("plain text") << QStringLiteral("t") << QStringLiteral("just text") << QStringList() << true
                                << QStringLiteral("just text") << QStringList{QStringLiteral("T:just text")};
    // An empty body gives the title as both the content and the one text part.
    QTest::newRow("empty body takes the title")
        << QStringLiteral("Title only") << QString() << QStringList() << true << QStringLiteral("Title only")
        << QStringList{QStringLiteral("T:Title only")};
    // Neither title nor body: no note is stored, while the load still reports once.
    QTest::newRow("empty title and body not stored")
        << QString() << QString() << QStringList() << false << QString() << QStringList();
}

void TestLoaders::noteBodyParts()
{
    QFETCH(QString, title);
    QFETCH(QString, body);
    QFETCH(QStringList, attachments);
    QFETCH(bool, stored);
    QFETCH(QString, content);
    QFETCH(QStringList, parts);

    auto *notes = m_fixture->Make<fake::NoteManager>();
    auto *memo = m_fixture->Make<CMemo>();
    memo->strTitle = utf8(title);
    memo->strBody = utf8(body);
    memo->nTime1 = 60;
    memo->nTime2 = 120;
    memo->nFlag = 1;
    for (const QString &names : attachments) {
        auto *attachment = m_fixture->Make<NoteAttachment>();
        // section splits "preferred|name": field 0 is the preferred name and field 1 the name. An
        // empty side gives an empty text.
        attachment->strPreferredName = utf8(names.section(QLatin1Char('|'), 0, 0));
        attachment->strName = utf8(names.section(QLatin1Char('|'), 1, 1));
        memo->vAttachments.push_back(attachment);
    }
    notes->items.push_back(memo);
    m_fixture->privateData.notes = notes;

    CProcessLoadNoteTask(loadertest::countReport).ProcessTask();

    const QList<STNoteSession> &list = CGlobalData::GetInstance()->m_obLNoteSession;
    // One report whether or not the note was stored.
    QCOMPARE(g_reports, 1);
    QCOMPARE(list.size(), stored ? 1 : 0);
    if (!stored) {
        return;
    }
    const STNoteSession &note = list.first();
    QCOMPARE(note.strTitle, title);
    QCOMPARE(note.strContent, content);
    QCOMPARE(describeParts(note), parts);
    // 60 and 120 seconds from 2001 give creation at 00:01:00 and modification at 00:02:00. nTime
    // takes the modification time.
    QCOMPARE(note.strDate1, QStringLiteral("01/01/2001 00:01:00"));
    QCOMPARE(note.strDate2, QStringLiteral("01/01/2001 00:02:00"));
    QCOMPARE(note.nTime, 120u);
    QVERIFY(note.bFlag);
}

void TestLoaders::noteAttachmentsOfCategory()
{
    auto *notes = m_fixture->Make<fake::NoteManager>();
    auto *named = m_fixture->Make<NoteAttachment>();
    named->strName = "/var/mobile/a.png";
    named->strPreferredName = "a.png";
    named->strText = "/local/a.png";
    // 5000000000 needs more than 32 bits and must arrive unchanged.
    named->llValue = 5000000000LL;
    auto *unnamed = m_fixture->Make<NoteAttachment>();
    unnamed->strName = "/var/mobile/b.png";
    // The null attachment is skipped. The unnamed one has no preferred name, so its strName stands
    // as the name.
    notes->attachments = {named, nullptr, unnamed};
    m_fixture->privateData.notes = notes;

    CProcessLoadNoteTask(loadertest::countReport).ProcessTask();

    const QList<STNoteAttachment> &list = CGlobalData::GetInstance()->m_obLNoteAttachment;
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).strName, QStringLiteral("a.png"));
    // The local path comes from strText, not strName.
    QCOMPARE(list.at(0).strPath, QStringLiteral("/local/a.png"));
    QCOMPARE(list.at(0).llValue, 5000000000LL);
    QCOMPARE(list.at(1).strName, QStringLiteral("/var/mobile/b.png"));
}

void TestLoaders::attachmentsNameTheirHolder_data()
{
    QTest::addColumn<int>("category");

    QTest::newRow("message attachments") << int(CategorySms);
    QTest::newRow("note attachments") << int(CategoryNote);
}

void TestLoaders::attachmentsNameTheirHolder()
{
    QFETCH(int, category);

    // The names of the conversations, notes and attachments the fixture makes, by the identifiers
    // the loader gives them.
    QHash<quint64, QString> names;
    // An owner id of 0 means no holder and maps to an empty text. An id the fixture did not make
    // maps to "?", which then fails the comparison.
    const auto nameOf = [&names](quint64 id) { return id == 0 ? QString() : names.value(id, QStringLiteral("?")); };
    QMap<QString, QString> expected; // attachment -> holder, "" for none
    QMap<QString, QString> loaded;
    CGlobalData *data = CGlobalData::GetInstance();
    if (category == CategorySms) {
        auto *sms = m_fixture->Make<fake::SmsManager>();
        // Every attachment goes into the manager's attachment list and is named under its address
        // id, whether or not a message holds it.
        const auto attachment = [&](const QString &name) {
            auto *made = m_fixture->Make<SMSAttachment>();
            auto *detail = m_fixture->Make<AttachDetailModel>();
            detail->strPath = "/local/" + utf8(name);
            made->vDetails.push_back(detail);
            sms->attachments.push_back(made);
            names.insert(idOf(made), name);
            return made;
        };
        fake::SmsThread *mixed = addConversation(sms, "100", {10, 20});
        // The null next to it among the message's attachments is skipped.
        mixed->messages[0]->vAttachments = {attachment(QStringLiteral("existing")), nullptr};
        // Attachments of deleted messages still name their conversation, also when all its
        // messages are deleted.
        static_cast<fake::Sms *>(mixed->messages[1])->deleted = 1;
        mixed->messages[1]->vAttachments = {attachment(QStringLiteral("deleted"))};
        fake::SmsThread *deletedOnly = addConversation(sms, "200", {30});
        static_cast<fake::Sms *>(deletedOnly->messages[0])->deleted = 1;
        deletedOnly->messages[0]->vAttachments = {attachment(QStringLiteral("of deleted messages only"))};
        attachment(QStringLiteral("held by no message"));
        // Conversations are named under their ISmsThread address, the id the loader uses for
        // sessions and owners.
        names.insert(idOf<ISmsThread>(mixed), QStringLiteral("100"));
        names.insert(idOf<ISmsThread>(deletedOnly), QStringLiteral("200"));
        expected = {{QStringLiteral("existing"), QStringLiteral("100")},
                    {QStringLiteral("deleted"), QStringLiteral("100")},
                    {QStringLiteral("of deleted messages only"), QStringLiteral("200")},
                    {QStringLiteral("held by no message"), QString()}};
        m_fixture->privateData.sms = sms;

        CProcessLoadSMSTask(loadertest::countReport).ProcessTask();

        for (const STSmsAccessoryInfo &info : qAsConst(data->m_obLSmsAccessoryInfo)) {
            loaded.insert(nameOf(info.nID), nameOf(info.nOwnerID));
        }
    } else {
        auto *notes = m_fixture->Make<fake::NoteManager>();
        // Each note and its attachments are named by address, and the attachments also go into the
        // manager's attachment list.
        const auto note = [&](const QString &name, const std::string &title, int flag, const QStringList &held) {
            auto *memo = m_fixture->Make<CMemo>();
            memo->strTitle = title;
            memo->nFlag = flag;
            for (const QString &attachmentName : held) {
                auto *attachment = m_fixture->Make<NoteAttachment>();
                attachment->strName = utf8(attachmentName);
                memo->vAttachments.push_back(attachment);
                notes->attachments.push_back(attachment);
                names.insert(idOf(attachment), attachmentName);
            }
            notes->items.push_back(memo);
            names.insert(idOf(memo), name);
        };
        note(QStringLiteral("Trip"), "Trip", 0, {QStringLiteral("trip photo"), QStringLiteral("trip map")});
        note(QStringLiteral("Receipt"), "Receipt", 1, {QStringLiteral("receipt scan")});
        // Not listed, having neither title nor body.
        note(QStringLiteral("(blank)"), std::string(), 0, {QStringLiteral("of a blank note")});
        // An attachment in the manager's list that no note holds.
        auto *unheld = m_fixture->Make<NoteAttachment>();
        unheld->strName = "held by no note";
        notes->attachments.push_back(unheld);
        names.insert(idOf(unheld), QStringLiteral("held by no note"));
        expected = {{QStringLiteral("trip photo"), QStringLiteral("Trip")},
                    {QStringLiteral("trip map"), QStringLiteral("Trip")},
                    {QStringLiteral("receipt scan"), QStringLiteral("Receipt")},
                    {QStringLiteral("of a blank note"), QStringLiteral("(blank)")},
                    {QStringLiteral("held by no note"), QString()}};
        m_fixture->privateData.notes = notes;

        CProcessLoadNoteTask(loadertest::countReport).ProcessTask();

        // The blank note is not listed, yet its attachment still names it as holder.
        QCOMPARE(data->m_obLNoteSession.size(), 2);
        for (const STNoteAttachment &info : qAsConst(data->m_obLNoteAttachment)) {
            loaded.insert(nameOf(info.nID), nameOf(info.nOwnerID));
        }
    }
    // QMap compares keys and values regardless of the order the loader stored the attachments in.
    QCOMPARE(loaded, expected);
    QCOMPARE(g_reports, 1);
}

void TestLoaders::notesReloadKeepsViewerCopies()
{
    auto *notes = m_fixture->Make<fake::NoteManager>();
    auto *memo = m_fixture->Make<CMemo>();
    // "x" then a marker gives two parts, T:x and an attachment part with no attachment behind it.
    memo->strBody = utf8(QStringLiteral("x") + kReplacement);
    notes->items.push_back(memo);
    m_fixture->privateData.notes = notes;

    CProcessLoadNoteTask(loadertest::countReport).ProcessTask();
    const QList<STNoteSession> viewerCopy = CGlobalData::GetInstance()->m_obLNoteSession;
    // A weak reference to the last part of the copy a viewer holds.
    const QWeakPointer<STNoteRecord> part = viewerCopy.first().obLRecords.last().toWeakRef();

    memo->strBody = "changed";
    CProcessLoadNoteTask(loadertest::countReport).ProcessTask();

    // The reload replaced the list: the changed body has one text part.
    QCOMPARE(CGlobalData::GetInstance()->m_obLNoteSession.first().obLRecords.size(), 1);
    QVERIFY(!part.isNull()); // the viewer's copy still holds its parts
    // The part kept alive is the attachment part, type 1.
    QCOMPARE(part.toStrongRef()->nType, 1);
}

void TestLoaders::safariHistory()
{
    auto *history = m_fixture->Make<fake::SafariHistoryManager>();
    // URL only, neither, title only and both. The entry with neither is dropped, as is the null
    // entry, leaving three in the order given.
    const QList<QPair<std::string, std::string>> entries = {
        {"", "https://a.example/"}, {"", ""}, {"Title", ""}, {"Both", "https://b.example/"}};
    for (const auto &entry : entries) {
        auto *visit = m_fixture->Make<CSarfarHistory>();
        visit->strTitle = entry.first;
        visit->strUrl = entry.second;
        visit->nFlag = 1;
        history->items.push_back(visit);
    }
    history->items.push_back(nullptr);
    m_fixture->privateData.history = history;

    CProcessLoadSafariHistoryTask(loadertest::countReport).ProcessTask();

    const QList<STSafariHistoryData> &list = CGlobalData::GetInstance()->m_obLSafariHistory;
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).strURL, QStringLiteral("https://a.example/"));
    QCOMPARE(list.at(1).strTitle, QStringLiteral("Title"));
    QCOMPARE(list.at(2).strTitle, QStringLiteral("Both"));
    QVERIFY(list.at(0).bFlag);
    QCOMPARE(g_reports, 1);
}

void TestLoaders::safariCookiesOrderedByCreation()
{
    auto *cookies = m_fixture->Make<fake::SafariCookieManager>();
    // Created 10.5, 30.2 and 20.9 seconds from 2001, each expiring a day later.
    for (double created : {10.5, 30.2, 20.9}) {
        auto *cookie = m_fixture->Make<CCookieContent>();
        cookie->dCreated = created;
        cookie->dExpires = 86400.0 + created;
        cookie->nValue = 42;
        cookie->strText1 = "example.org";
        cookies->items.push_back(cookie);
    }
    m_fixture->privateData.cookies = cookies;

    CProcessLoadSafariCookieTask(loadertest::countReport).ProcessTask();

    const QList<STSafariCookieData> &list = CGlobalData::GetInstance()->m_obLSafariCookie;
    QCOMPARE(list.size(), 3);
    // Newest creation first, with the order key as whole seconds: 30.2 gives 30.
    QCOMPARE(list.at(0).nOrderKey, 30u);
    QCOMPARE(list.at(1).nOrderKey, 20u);
    QCOMPARE(list.at(2).nOrderKey, 10u);
    // Fractions are dropped in the dates: 30.2 shows as 00:00:30, and 86430.2 as the next day's
    // 00:00:30.
    QCOMPARE(list.at(0).strCreateDate, QStringLiteral("2001-01-01 00:00:30"));
    QCOMPARE(list.at(0).strExpireDate, QStringLiteral("2001-01-02 00:00:30"));
    QCOMPARE(list.at(0).nSize, 42);
    QCOMPARE(list.at(0).strText1, QStringLiteral("example.org"));
}

void TestLoaders::safariCacheSites()
{
    auto *cache = m_fixture->Make<fake::SafariCacheManager>();
    auto *empty = m_fixture->Make<CacheGroupsModel>();
    empty->strSiteName = "empty.example";
    auto *site = m_fixture->Make<CacheGroupsModel>();
    site->strSiteName = "site.example";
    site->nValue0 = 1;
    site->nValue4 = 2;
    site->nValue8 = 2048;
    auto *resource = m_fixture->Make<ResourceDataModel>();
    resource->nValue = 512;
    // A wide string with non-ASCII letters, which must arrive as the same text.
    resource->strUrl = L"https://site.example/\u00e9t\u00e9.png";
    site->vResources = {resource};
    // The null site is dropped; a site without resources is still listed.
    cache->items = {empty, nullptr, site};
    m_fixture->privateData.cache = cache;

    CProcessLoadSafariCacheTask(loadertest::countReport).ProcessTask();

    const QList<STSafariCacheSession> &list = CGlobalData::GetInstance()->m_obLSafariCache;
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).strSiteName, QStringLiteral("empty.example"));
    QVERIFY(list.at(0).obLCacheData.isEmpty());
    // nValue0, nValue4 and nValue8 come out as nValue1, nValue2 and nSize.
    QCOMPARE(list.at(1).nValue1, 1);
    QCOMPARE(list.at(1).nValue2, 2);
    QCOMPARE(list.at(1).nSize, 2048);
    QCOMPARE(list.at(1).obLCacheData.size(), 1);
    QCOMPARE(list.at(1).obLCacheData.first().nSize, 512);
    QCOMPARE(list.at(1).obLCacheData.first().strURL, QStringLiteral("https://site.example/\u00e9t\u00e9.png"));
}

void TestLoaders::photosOrderedAndFiltered()
{
    auto *photos = m_fixture->Make<fake::PhotoManager>();
    // Times out of order: 100, 300, 200.
    for (int64_t time : {int64_t(100), int64_t(300), int64_t(200)}) {
        auto *photo = m_fixture->Make<CScanFileInfo>();
        photo->strThumbPath = "/local/" + std::to_string(time) + ".jpg";
        photo->strName = std::to_string(time) + ".jpg";
        photo->llTime = time;
        photo->llSize = 1000 + time;
        photo->nValue3 = 2;
        photo->nPhotoFlag = 1;
        photos->items.push_back(photo);
    }
    // A photo without a thumbnail path is left out, though its time of 999 is the latest.
    auto *withoutPath = m_fixture->Make<CScanFileInfo>();
    withoutPath->strName = "lost.jpg";
    withoutPath->llTime = 999;
    withoutPath->llSize = 5;
    photos->items.push_back(withoutPath);
    photos->items.push_back(nullptr);
    m_fixture->privateData.photos = photos;

    CProcessLoadPhotoAndVideoTask(loadertest::countReport).ProcessTask();

    const QList<PHOTO_INFO> &list = CGlobalData::GetInstance()->m_obLPhotoInfo;
    QCOMPARE(list.size(), 3);
    // Newest first: 300, 200, 100.
    QCOMPARE(list.at(0).llTime, 300);
    QCOMPARE(list.at(1).llTime, 200);
    QCOMPARE(list.at(2).llTime, 100);
    QCOMPARE(list.at(0).strPath, QStringLiteral("/local/300.jpg"));
    QCOMPARE(list.at(0).strName, QStringLiteral("300.jpg"));
    QCOMPARE(list.at(0).nTime, 300u);
    QCOMPARE(list.at(0).llSize, 1300);
    // nType comes from nValue3 and bFlag from nPhotoFlag.
    QCOMPARE(list.at(0).nType, 2);
    QVERIFY(list.at(0).bFlag);
    QCOMPARE(list.at(0).strDate, QStringLiteral("2001-01-01"));
    // items[1] is the photo of time 300, first after sorting; its id is its address.
    QCOMPARE(list.at(0).nID, static_cast<qint64>(reinterpret_cast<quintptr>(photos->items[1])));
}

void TestLoaders::calendarOrderAndUnknownDates()
{
    auto *calendar = m_fixture->Make<fake::CalendarManager>();
    // (start, end) pairs in seconds from 2001, where 0 means no time. A missing time shows as
    // "unknown" and stays 0.
    const QList<QPair<int64_t, int64_t>> times = {{50, 0}, {0, 0}, {200, 260}, {0, 500}};
    for (const auto &time : times) {
        auto *event = m_fixture->Make<CCalendar>();
        event->llStartTime = time.first;
        event->llEndTime = time.second;
        event->strTitle = std::to_string(time.first) + "-" + std::to_string(time.second);
        event->nFlag2 = 1;
        calendar->items.push_back(event);
    }
    m_fixture->privateData.calendar = calendar;

    CProcessLoadCallendarTask(loadertest::countReport).ProcessTask();

    const QList<CALENDAR> &list = CGlobalData::GetInstance()->m_obLCalendarInfo;
    QCOMPARE(list.size(), 4);
    // Later start first, so 200 comes before 50. 200 and 260 seconds from 2001 show as 00:03 and
    // 00:04, the seconds dropped by the MM/dd/yyyy hh:mm format.
    QCOMPARE(list.at(0).strTitle, QStringLiteral("200-260"));
    QCOMPARE(list.at(0).strStartDate, QStringLiteral("01/01/2001 00:03"));
    QCOMPARE(list.at(0).strEndDate, QStringLiteral("01/01/2001 00:04"));
    QCOMPARE(list.at(1).strTitle, QStringLiteral("50-0"));
    QCOMPARE(list.at(1).strEndDate, QStringLiteral("unknown"));
    QCOMPARE(list.at(1).llEndTime, 0);
    // Events without a start come after every event with one, the later end first.
    QCOMPARE(list.at(2).strTitle, QStringLiteral("0-500"));
    QCOMPARE(list.at(2).strStartDate, QStringLiteral("unknown"));
    const CALENDAR &none = list.at(3);
    QCOMPARE(none.strTitle, QStringLiteral("0-0"));
    QCOMPARE(none.strStartDate, QStringLiteral("unknown"));
    QCOMPARE(none.strEndDate, QStringLiteral("unknown"));
    QCOMPARE(none.llEndTime, 0);
    QVERIFY(none.bFlag2);
}

void TestLoaders::bookmarksAndVoiceMemos()
{
    auto *bookmarks = m_fixture->Make<fake::BookMarkManager>();
    auto *bookmark = m_fixture->Make<CBookMark>();
    bookmark->strTitle = "News";
    bookmark->strUrl = "https://news.example/";
    bookmark->nFlag = 1;
    // The null item is skipped, whether it comes first here or last among the memos.
    bookmarks->items = {nullptr, bookmark};
    auto *memos = m_fixture->Make<fake::VoiceMemoManager>();
    auto *memo = m_fixture->Make<CVoiceMemo>();
    memo->strId = "20240101 101010.m4a";
    // The literal is split so the hex escape \x9F does not swallow the letter e, itself a hex
    // digit. The UTF-8 bytes must arrive as the same text.
    memo->strName = "Gr\xC3\xBC\xC3\x9F"
                    "e";
    memo->llValue1 = 12;
    memo->llValue2 = 34;
    memos->items = {memo, nullptr};
    m_fixture->privateData.bookmarks = bookmarks;
    m_fixture->privateData.voiceMemos = memos;

    CProcessLoadBookMarkTask(loadertest::countReport).ProcessTask();
    CProcessLoadVoiceMemosTask(loadertest::countReport).ProcessTask();

    const CGlobalData *data = CGlobalData::GetInstance();
    QCOMPARE(data->m_obLBookmark.size(), 1);
    QCOMPARE(data->m_obLBookmark.first().strTitle, QStringLiteral("News"));
    QCOMPARE(data->m_obLBookmark.first().strURL, QStringLiteral("https://news.example/"));
    QVERIFY(data->m_obLBookmark.first().bFlag);
    QCOMPARE(data->m_obLVoiceMemo.size(), 1);
    QCOMPARE(data->m_obLVoiceMemo.first().strID, QStringLiteral("20240101 101010.m4a"));
    QCOMPARE(data->m_obLVoiceMemo.first().strName, QStringLiteral("Gr\u00fc\u00dfe"));
    QCOMPARE(data->m_obLVoiceMemo.first().llValue1, 12);
    QCOMPARE(data->m_obLVoiceMemo.first().llValue2, 34);
    // Nothing on the memo sets bFlag, so it stays false.
    QVERIFY(!data->m_obLVoiceMemo.first().bFlag);
    // Two loads, one report each.
    QCOMPARE(g_reports, 2);
}

// Runs the tests under a QCoreApplication without a GUI. This supplies the event loop that
// processEvents and QTRY_COMPARE rely on.
QTEST_GUILESS_MAIN(TestLoaders)
#include "tst_loaders.moc"
