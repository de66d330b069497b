/*
 * Tests the record structs and their sorting helpers: default field values, the equality
 * operators, CommonTools::NewestFirstOrder for call logs, the comparators handed to std::sort for
 * messages, calendar events and chats, and how shared parts of note and WeChat records outlive
 * list copies. The central check rebuilds, in insertedOneByOne, the order that inserting each
 * record by halving search would give, and requires NewestFirstOrder to reproduce it exactly,
 * including where records with equal times land. Randomized inputs come from mt19937 with fixed
 * seeds, so every run sees the same data.
 */
#include "Global_Class/ChatRecords.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/Records.h"

#include <QTest>

#include <algorithm>
#include <random>

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void identityOperators();
    void sortKeepsNewestFirst_data();
    void sortKeepsNewestFirst();
    void sortPutsEqualKeyBeforeEqualReached();
    void sortMatchesOneByOneInserts_data();
    void sortMatchesOneByOneInserts();
    void messageComparatorsOrderNewestFirst();
    void calendarComparator_data();
    void calendarComparator();
    void calendarSortOnShuffledInput();
    void chatComparatorsOnShuffledInput();
    void comparatorsAreIrreflexive();
    void noteCopiesShareBodyParts();
    void wechatMessageDeletedThroughBase();
};

void TestRecords::defaults()
{
    // Some records are expected to start checked and others unchecked, so each default is pinned
    // separately.
    QCOMPARE(CALL_LOG_SESSION().strDuration, QString("0S"));
    QCOMPARE(CALENDAR().strStartDate, QString("unknown"));
    QCOMPARE(CALENDAR().strEndDate, QString("unknown"));
    QCOMPARE(KIK_ATTACHMENT().strAlbum, QString("Camera"));
    QVERIFY(!ScanResultInfo().bIsChecked);
    QVERIFY(!AppResultInfo().bIsChecked);
    QVERIFY(PHOTO_INFO().bIsChecked);
    QVERIFY(SMS_SESSION().bIsChecked);
    QVERIFY(STNoteSession().bIsChecked);
    QVERIFY(WeChatSession().bIsChecked);
    QVERIFY(LINE_SMS().bIsChecked);
    QCOMPARE(STNoteAttachRecord().nType, 1);
    QCOMPARE(STNoteRecord().nType, 0);
    QVERIFY(!OTHER_APP_INFO().bHasAttachment);
}

void TestRecords::identityOperators()
{
    // ScanResultInfo equality rests on strPath alone, compared case-sensitively: a different name
    // and size still compare equal, while a path differing only in letter case does not.
    ScanResultInfo a;
    a.strPath = "/var/mobile/a.log";
    a.strName = "a.log";
    a.llSize = 10;
    ScanResultInfo b = a;
    b.strName = "other";
    b.llSize = 99;
    QVERIFY(a == b);
    b.strPath = "/var/mobile/A.log";
    QVERIFY(!(a == b));

    // AppResultInfo equality likewise rests only on strAppID, also case-sensitive.
    AppResultInfo app1;
    app1.strAppID = "com.example.app";
    app1.strAppName = "One";
    AppResultInfo app2;
    app2.strAppID = "com.example.app";
    app2.strAppName = "Two";
    QVERIFY(app1 == app2);
    app2.strAppID = "com.example.App";
    QVERIFY(!(app1 == app2));
}

namespace {

QList<uint> keysOf(const QList<CALL_LOG_SESSION> &list)
{
    QList<uint> keys;
    for (const CALL_LOG_SESSION &call : list) {
        keys << call.nTime;
    }
    return keys;
}

CALL_LOG_SESSION call(uint time, const QString &number = QString())
{
    CALL_LOG_SESSION record;
    record.nTime = time;
    record.strPhoneNumber = number;
    return record;
}

// The calls in CommonTools::NewestFirstOrder's order of their times.
QList<CALL_LOG_SESSION> newestFirst(const QList<CALL_LOG_SESSION> &read)
{
    // NewestFirstOrder sees only the keys and returns positions into read; the result list is
    // built from those positions in the order they come.
    std::vector<quint32> keys;
    for (const CALL_LOG_SESSION &record : read) {
        keys.push_back(record.nTime);
    }
    QList<CALL_LOG_SESSION> list;
    for (const int position : CommonTools::NewestFirstOrder(keys)) {
        list << read.at(position);
    }
    return list;
}

// Each record's phone number holds its read position as text, so readPositions can show where
// equal keys ended up.
QList<CALL_LOG_SESSION> sortedCalls(const QList<uint> &read)
{
    QList<CALL_LOG_SESSION> list;
    for (uint key : read) {
        list << call(key, QString::number(list.size()));
    }
    return newestFirst(list);
}

// The order the lists had when each record was inserted on its own as it was read: a halving
// search from the middle of the list, kept newest first, that stops at the first element with an
// equal key and puts the record before it.
QList<CALL_LOG_SESSION> insertedOneByOne(const QList<uint> &read)
{
    QList<CALL_LOG_SESSION> list;
    for (uint key : read) {
        // Larger times belong nearer the front, so current > key moves the search right; on an
        // equal key the loop stops at mid at once, so the new record goes before whichever equal
        // record the search reached first, not necessarily the first or last of the run.
        int lo = 0;
        int hi = list.size();
        int mid = (lo + hi) / 2;
        while (lo != hi) {
            const uint current = list.at(mid).nTime;
            if (current > key) {
                lo = mid + 1;
            } else if (current == key) {
                break;
            } else {
                hi = mid;
            }
            mid = (lo + hi) / 2;
        }
        // With read {7, 7, 7}: the second 7 meets record 0 at mid 0 and goes in front, giving 1,
        // 0; the third starts at mid 1, meets record 0 there and goes between, giving 1, 2, 0.
        list.insert(mid, call(key, QString::number(list.size())));
    }
    return list;
}

QStringList readPositions(const QList<CALL_LOG_SESSION> &list)
{
    QStringList positions;
    for (const CALL_LOG_SESSION &record : list) {
        positions << record.strPhoneNumber;
    }
    return positions;
}

} // namespace

void TestRecords::sortKeepsNewestFirst_data()
{
    QTest::addColumn<QList<uint>>("inserted");
    QTest::addColumn<QList<uint>>("expected");

    // expected lists the keys largest first after sorting.
    QTest::newRow("empty list takes position 0") << QList<uint>{5} << QList<uint>{5};
    QTest::newRow("ascending input") << QList<uint>{1, 2, 3, 4} << QList<uint>{4, 3, 2, 1};
    QTest::newRow("descending input") << QList<uint>{9, 7, 5} << QList<uint>{9, 7, 5};
    QTest::newRow("mixed input") << QList<uint>{3, 9, 1, 7, 5} << QList<uint>{9, 7, 5, 3, 1};
    QTest::newRow("equal keys") << QList<uint>{4, 4, 4, 2, 6} << QList<uint>{6, 4, 4, 4, 2};
    // Keys are compared unsigned, so 0x80000000 and above rank above 2147483647 instead of
    // wrapping to negative values.
    QTest::newRow("keys above 2^31 stay the larger ones") << QList<uint>{100, 0x80000000u, 0xFFFFFFF0u, 2147483647u}
                                                          << QList<uint>{0xFFFFFFF0u, 0x80000000u, 2147483647u, 100};
}

void TestRecords::sortKeepsNewestFirst()
{
    QFETCH(QList<uint>, inserted);
    QFETCH(QList<uint>, expected);
    QCOMPARE(keysOf(sortedCalls(inserted)), expected);
}

void TestRecords::sortPutsEqualKeyBeforeEqualReached()
{
    // Inserting keys 9, 5, 1, 5 one by one, the last 5 meets b at mid 1 and goes before it, so it
    // sits at index 1 and b moves to 2.
    const QList<CALL_LOG_SESSION> list = newestFirst({call(9, "a"), call(5, "b"), call(1, "c"), call(5, "new")});
    QCOMPARE(list.at(1).strPhoneNumber, QString("new"));
    QCOMPARE(list.at(2).strPhoneNumber, QString("b"));

    // Three equal keys: the third lands between the second (first reached) and the first.
    QCOMPARE(readPositions(sortedCalls({7, 7, 7})), QStringList({"1", "2", "0"}));
}

void TestRecords::sortMatchesOneByOneInserts_data()
{
    QTest::addColumn<QList<uint>>("read");

    QTest::newRow("empty") << QList<uint>{};
    QTest::newRow("one") << QList<uint>{3};
    QTest::newRow("equal pair") << QList<uint>{4, 4};
    QTest::newRow("runs of equal keys between others") << QList<uint>{5, 5, 9, 5, 1, 5, 9, 1, 5, 5, 9, 0};
    QTest::newRow("keys above 2^31 with ties") << QList<uint>{0xFFFFFFFFu, 1, 0x80000000u, 0xFFFFFFFFu, 1, 0x80000000u};

    // Read orders of several sizes, with keys from all distinct down to all equal.
    std::mt19937 random(54);
    for (int size : {31, 257, 2000}) {
        for (uint keys : {1u, 3u, 40u, 0xFFFFFFFFu}) {
            std::uniform_int_distribution<uint> key(0, keys - 1);
            QList<uint> read;
            for (int i = 0; i < size; ++i) {
                // For the widest case the raw 32-bit generator output is used, covering every uint
                // value.
                read << (keys == 0xFFFFFFFFu ? static_cast<uint>(random()) : key(random));
            }
            QTest::newRow(qPrintable(QStringLiteral("%1 records, %2 distinct keys at most").arg(size).arg(keys)))
                << read;
        }
    }
    // Long enough that the records with larger keys are counted across several runs of blocks.
    QList<uint> longList;
    std::uniform_int_distribution<uint> fewKeys(0, 2999);
    for (int i = 0; i < 70000; ++i) {
        longList << fewKeys(random);
    }
    QTest::newRow("70000 records, 3000 distinct keys at most") << longList;
    QList<uint> ascending;
    QList<uint> descending;
    // Integer division by four makes runs of equal keys: ascending is 0, 0, 0, 0, 1 and so on up
    // to 124, while descending starts with a single 125 and then runs of four from 124 down.
    for (uint i = 0; i < 500; ++i) {
        ascending << i / 4;
        descending << (500 - i) / 4;
    }
    QTest::newRow("ascending in fours") << ascending;
    QTest::newRow("descending in fours") << descending;
}

void TestRecords::sortMatchesOneByOneInserts()
{
    QFETCH(QList<uint>, read);
    // Comparing read positions rather than keys makes the placement of equal keys part of the
    // check.
    QCOMPARE(readPositions(sortedCalls(read)), readPositions(insertedOneByOne(read)));
}

void TestRecords::messageComparatorsOrderNewestFirst()
{
    std::mt19937 random(7);
    QList<SMS_MESSAGE> messages;
    for (int i = 0; i < 200; ++i) {
        SMS_MESSAGE message;
        // Times below 50 give many ties, and every seventeenth message gets a time with the top
        // bit set.
        message.llTime = random() % 50; // many equal keys
        if (i % 17 == 0) {
            message.llTime = 0x8000000000000000ull + i; // compared unsigned
        }
        messages << message;
    }
    std::shuffle(messages.begin(), messages.end(), random);
    std::sort(messages.begin(), messages.end(), CompareMSGInByDate);
    // Only a non-increasing order is required, so the relative order of equal times is left open.
    for (int i = 1; i < messages.size(); ++i) {
        QVERIFY(messages.at(i - 1).llTime >= messages.at(i).llTime);
    }

    QList<SMS_SESSION> sessions;
    for (int i = 0; i < 100; ++i) {
        SMS_SESSION session;
        SMS_MESSAGE first;
        first.llTime = random() % 30;
        session.obLMessages << first;
        sessions << session;
    }
    // Sessions are ordered by the time of their first message.
    std::sort(sessions.begin(), sessions.end(), CompareMSGOutByDate);
    for (int i = 1; i < sessions.size(); ++i) {
        QVERIFY(sessions.at(i - 1).obLMessages.first().llTime >= sessions.at(i).obLMessages.first().llTime);
    }

    // A session without messages must compare false in both directions against a normal one.
    SMS_SESSION empty;
    QVERIFY(!CompareMSGOutByDate(empty, sessions.first()));
    QVERIFY(!CompareMSGOutByDate(sessions.first(), empty));
}

void TestRecords::calendarComparator_data()
{
    QTest::addColumn<qint64>("aStart");
    QTest::addColumn<qint64>("aEnd");
    QTest::addColumn<qint64>("bStart");
    QTest::addColumn<qint64>("bEnd");
    QTest::addColumn<bool>("aBeforeB");

    // A start counts only when above zero: started events precede unstarted ones, started events
    // order by start descending with ends ignored, unstarted ones by end descending, and equal
    // keys give false.
    QTest::newRow("both started, a later") << qint64(20) << qint64(0) << qint64(10) << qint64(0) << true;
    QTest::newRow("both started, a earlier") << qint64(10) << qint64(99) << qint64(20) << qint64(0) << false;
    QTest::newRow("both started, equal") << qint64(10) << qint64(5) << qint64(10) << qint64(1) << false;
    QTest::newRow("only b started") << qint64(0) << qint64(999) << qint64(5) << qint64(1) << false;
    QTest::newRow("only a started") << qint64(5) << qint64(1) << qint64(-3) << qint64(999) << true;
    QTest::newRow("neither started, by end") << qint64(0) << qint64(50) << qint64(-1) << qint64(40) << true;
    QTest::newRow("neither started, equal ends") << qint64(0) << qint64(40) << qint64(0) << qint64(40) << false;
}

void TestRecords::calendarComparator()
{
    QFETCH(qint64, aStart);
    QFETCH(qint64, aEnd);
    QFETCH(qint64, bStart);
    QFETCH(qint64, bEnd);
    QFETCH(bool, aBeforeB);
    CALENDAR a;
    a.llStartTime = aStart;
    a.llEndTime = aEnd;
    CALENDAR b;
    b.llStartTime = bStart;
    b.llEndTime = bEnd;
    QCOMPARE(CompareCalendarByDate(a, b), aBeforeB);
}

void TestRecords::calendarSortOnShuffledInput()
{
    std::mt19937 random(11);
    QList<CALENDAR> events;
    for (int i = 0; i < 300; ++i) {
        CALENDAR event;
        // Starts range from -10 to 29, so 11 of the 40 possible values count as no start.
        event.llStartTime = static_cast<qint64>(random() % 40) - 10; // some without a start
        event.llEndTime = static_cast<qint64>(random() % 40);
        events << event;
    }
    std::shuffle(events.begin(), events.end(), random);
    SortCalendarByDate(&events);
    // Checks that no started event follows an unstarted one, and that within each group the
    // deciding time never increases.
    bool seenWithoutStart = false;
    for (int i = 0; i < events.size(); ++i) {
        const CALENDAR &event = events.at(i);
        if (event.llStartTime <= 0) {
            seenWithoutStart = true;
        } else {
            QVERIFY2(!seenWithoutStart, "an event with a start follows one without");
        }
        if (i > 0) {
            const CALENDAR &previous = events.at(i - 1);
            if (previous.llStartTime > 0 && event.llStartTime > 0) {
                QVERIFY(previous.llStartTime >= event.llStartTime);
            } else if (previous.llStartTime <= 0 && event.llStartTime <= 0) {
                QVERIFY(previous.llEndTime >= event.llEndTime);
            }
        }
    }
}

void TestRecords::chatComparatorsOnShuffledInput()
{
    std::mt19937 random(3);
    QVector<KIK_SMS> conversations;
    for (int i = 0; i < 120; ++i) {
        KIK_SMS conversation;
        QVector<KIK_SMS_INFO> messages;
        for (int m = 0; m < 5; ++m) {
            KIK_SMS_INFO message;
            // Every ninth conversation gets a first-message time above 2^31; the uint >= check
            // below requires those to sort ahead of the small times.
            message.nTime = (m == 0 && i % 9 == 0) ? 0x90000000u + i : random() % 20;
            messages << message;
        }
        // Messages are sorted inside each conversation first, since the check below orders
        // conversations by vMessages.first().
        std::sort(messages.begin(), messages.end(), CompareKikInByDate);
        conversation.vMessages = messages;
        conversations << conversation;
    }
    std::shuffle(conversations.begin(), conversations.end(), random);
    std::sort(conversations.begin(), conversations.end(), CompareKikOutByDate);
    for (int i = 1; i < conversations.size(); ++i) {
        QVERIFY(conversations.at(i - 1).vMessages.first().nTime >= conversations.at(i).vMessages.first().nTime);
    }

    OTHER_APP withMessage;
    OTHER_APP_INFO info;
    info.nTime = 5;
    withMessage.vMessages << info;
    // A record with no messages, or two empty Viber records, must compare false in both
    // directions.
    QVERIFY(!CompareWhatsAppOutByDate(OTHER_APP(), withMessage));
    QVERIFY(!CompareWhatsAppOutByDate(withMessage, OTHER_APP()));
    QVERIFY(!CompareViberOutByDate(VIBER_SMS(), VIBER_SMS()));
}

void TestRecords::comparatorsAreIrreflexive()
{
    // std::sort needs a strict weak ordering, so no record may compare before itself.
    SMS_MESSAGE message;
    message.llTime = 5;
    QVERIFY(!CompareMSGInByDate(message, message));
    CALENDAR event;
    event.llStartTime = 4;
    QVERIFY(!CompareCalendarByDate(event, event));
    OTHER_APP_INFO whatsApp;
    whatsApp.nTime = 4;
    QVERIFY(!CompareWhatsAppInByDate(whatsApp, whatsApp));
    VIBER_SMS_INFO viber;
    viber.nTime = 4;
    QVERIFY(!CompareViberInByDate(viber, viber));
}

// Note body parts are shared pointers, so a copy of the list keeps the text and the attachment
// alive after the original list is cleared.
void TestRecords::noteCopiesShareBodyParts()
{
    QList<STNoteSession> notes;
    STNoteSession note;
    auto text = QSharedPointer<STNoteRecord>::create();
    text->strText = QString::fromUtf8("Einkaufsliste für Montag");
    auto picture = QSharedPointer<STNoteAttachRecord>::create();
    picture->strAttachName = "photo.jpg";
    note.obLRecords << text << picture;
    notes << note;

    const QList<STNoteSession> viewerCopy = notes;
    notes.clear(); // the next load replaces the list while a viewer still holds its copy
    QCOMPARE(viewerCopy.first().obLRecords.size(), 2);
    QCOMPARE(viewerCopy.first().obLRecords.at(0)->strText, QString::fromUtf8("Einkaufsliste für Montag"));
    QCOMPARE(viewerCopy.first().obLRecords.at(1)->nType, 1);
    // The attachment is held through the base pointer type; staticCast recovers the
    // STNoteAttachRecord, whose nType of 1 matches its default.
    QCOMPARE(viewerCopy.first().obLRecords.at(1).staticCast<STNoteAttachRecord>()->strAttachName, QString("photo.jpg"));
}

void TestRecords::wechatMessageDeletedThroughBase()
{
    // Under AddressSanitizer a leak of the XML parts or a mismatched delete fails this test.
    QWeakPointer<WeChatSMSXml> watch;
    {
        // The message is held only through a WeChatSMSBase pointer; once that scope ends the weak
        // watch on the XML part must expire, so destroying through the base releases the parts the
        // info owns.
        QSharedPointer<WeChatSMSBase> message;
        {
            auto info = QSharedPointer<WeChatSMSInfo>::create();
            auto part = QSharedPointer<WeChatSMSXml>::create();
            part->strText1 = "title";
            watch = part;
            info->vXmlItems.push_back(part);
            message = info;
        }
        QVERIFY(!watch.isNull());
    }
    QVERIFY(watch.isNull());

    // The same copy-then-replace check as for notes, with the session shared between the two
    // account lists.
    QList<WeChatAccount> accounts;
    WeChatAccount account;
    auto session = QSharedPointer<WeChatSession>::create();
    session->strName = QString::fromUtf8("家人群");
    session->vWeChatMsgs << QSharedPointer<WeChatSMSInfo>::create();
    account.vSessions << session;
    accounts << account;
    const QList<WeChatAccount> viewerCopy = accounts;
    accounts.clear();
    accounts << WeChatAccount(); // a second load replaces the list
    QCOMPARE(viewerCopy.first().vSessions.first()->strName, QString::fromUtf8("家人群"));
    QCOMPARE(viewerCopy.first().vSessions.first()->vWeChatMsgs.size(), 1);
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
