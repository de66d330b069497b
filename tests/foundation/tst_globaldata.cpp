/*
 * Exercises the shared global data singleton and its helpers: the address-book phone matcher, the
 * conversions between scan-file, photo and app records and their view-side structures, the lookup
 * from a category flag to a result list, and list replacement under the shared mutex. Each
 * conversion test fills a source record and converts it. It then checks which fields are copied,
 * clamped or left alone. Where a reverse conversion exists, it converts back and compares with the
 * source. Slots share one singleton and QTest runs them in declaration order, so
 * singletonStartsEmpty comes first, before replacingListsWhileACopyIsAlive adds to the singleton.
 */
#include "Global_Class/GlobalData.h"

#include <ScanItems.h>

#include <QTest>

class TestGlobalData : public QObject
{
    Q_OBJECT

private slots:
    void singletonStartsEmpty();
    void matchedContactName_data();
    void matchedContactName();
    void firstMatchingContactWins();
    void scanFileRoundTrip();
    void scanFileNonAsciiNames();
    void photoConversion();
    void appConversion_data();
    void appConversion();
    void appConversionBack();
    void replacingListsWhileACopyIsAlive();
    void scanFileListByFlag_data();
    void scanFileListByFlag();
};

void TestGlobalData::singletonStartsEmpty()
{
    // GetInstance must hand out the same pointer on every call, and each collection check assumes
    // no earlier slot has filled the singleton yet.
    CGlobalData *data = CGlobalData::GetInstance();
    QVERIFY(data);
    QCOMPARE(CGlobalData::GetInstance(), data);
    QVERIFY(data->m_obLSmsSession.isEmpty());
    QVERIFY(data->m_obOneKeyScanResult.m_obLApps.isEmpty());
    QVERIFY(!data->m_obAddressBookManager.m_bIsLoaded);
    QVERIFY(data->m_obMAppSize.isEmpty());
    QVERIFY(data->m_obDeviceDetailInfo.strName.isEmpty());
}

void TestGlobalData::matchedContactName_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("expected");

    // The no-break space is built from its code point, so the row proves the matcher strips it
    // together with ordinary blanks and dashes; "555-123 45 67" cleans to 5551234567, equal to the
    // stored number.
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("equal numbers") << QStringList{"5551234"} << "5551234"
                                   << "Anna";
    QTest::newRow("blanks, dashes and no-break spaces cleaned")
        << QStringList{"5551234567"} << QString("555-123" + nbsp + "45 67") << "Anna";
    // These rows pin the length rule: containment in either direction counts only when the
    // contained number has six or more characters, as with 7-char 5551234 and 6-char 123456, while
    // a 5-char number matches only when exactly equal.
    QTest::newRow("stored number with country prefix contains query") << QStringList{"+495551234"} << "5551234"
                                                                      << "Anna";
    QTest::newRow("query with prefix contains six-char stored number") << QStringList{"123456"} << "+49123456"
                                                                       << "Anna";
    QTest::newRow("five-char stored number inside longer query") << QStringList{"12345"} << "9912345"
                                                                 << "";
    QTest::newRow("five-char query inside longer stored number") << QStringList{"9912345"} << "12345"
                                                                 << "";
    QTest::newRow("five-char query equal to stored number") << QStringList{"12345"} << "12345"
                                                            << "Anna";
    // A query of only blanks and dashes cleans to empty, and the row expects no contact to match
    // it.
    QTest::newRow("query empty after cleaning") << QStringList{"5551234"} << " - "
                                                << "";
    // An empty stored number is skipped rather than counted as a match, and the contact's next
    // number is still tried.
    QTest::newRow("empty stored numbers are skipped") << QStringList{"", "777777"} << "777777"
                                                      << "Anna";
    QTest::newRow("no match") << QStringList{"5551234"} << "6661234"
                              << "";
}

void TestGlobalData::matchedContactName()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, phone);
    QFETCH(QString, expected);

    // Each row builds a one-contact book named Anna holding the row's stored numbers, so the
    // expected result is either Anna or empty for no match.
    CAddressBookManager book;
    CONTACT_INFO contact;
    contact.strName = "Anna";
    contact.obLPhoneNumbers = stored;
    book.m_obLContactInfo << contact;
    QCOMPARE(book.GetMatchedContactName(phone), expected);
}

void TestGlobalData::firstMatchingContactWins()
{
    CAddressBookManager book;
    CONTACT_INFO first;
    first.strName = QString::fromUtf8("Jürgen");
    // The first contact holds the shared number only as its second entry, so the lookup must try
    // every number of a contact and scan contacts in list order, returning the first hit.
    first.obLPhoneNumbers << "0000000"
                          << "5551234";
    CONTACT_INFO second;
    second.strName = "Bea";
    second.obLPhoneNumbers << "5551234";
    book.m_obLContactInfo << first << second;
    QCOMPARE(book.GetMatchedContactName("555 1234"), QString::fromUtf8("Jürgen"));
}

void TestGlobalData::scanFileRoundTrip()
{
    CScanFileInfo from;
    from.strName = "cache.db";
    from.strPath = "/private/var/mobile/cache.db";
    from.llTime = 600000000;
    // 5 << 32 does not fit in 32 bits, so the checks prove sizes travel as 64-bit values in both
    // directions.
    from.llSize = 5LL << 32;
    from.bChecked = true;
    from.bFlag2 = true;
    from.bFlag3 = false;
    from.nValue1 = -3;
    from.nValue2 = 42;
    from.strText3 = "third";
    from.llValue = -77;
    from.strThumbPath = "/tmp/thumb.jpg";
    from.nValue3 = 8;
    from.nValue4 = 9;

    ScanResultInfo view;
    // bIsShown is set beforehand to show that InfoTransferToViewType leaves fields it does not map
    // unchanged.
    view.bIsShown = true;
    CGlobalData::InfoTransferToViewType(from, view);
    QCOMPARE(view.strName, QString("cache.db"));
    QCOMPARE(view.strPath, QString("/private/var/mobile/cache.db"));
    QCOMPARE(view.llSize, 5LL << 32);
    QVERIFY(view.bIsChecked);
    QVERIFY(view.bFlag2);
    QCOMPARE(view.nValue1, -3);
    QCOMPARE(view.llValue, qint64(-77));
    QVERIFY(view.bIsShown); // not touched by the conversion

    // Converting back must restore every field set on the source, including time, flags, texts and
    // values the view checks above skip, so the view record must keep each of them.
    CScanFileInfo back;
    CGlobalData::InfoTransferToBaseType(view, back);
    QCOMPARE(back.strName, from.strName);
    QCOMPARE(back.strPath, from.strPath);
    QCOMPARE(back.llTime, from.llTime);
    QCOMPARE(back.llSize, from.llSize);
    QCOMPARE(back.bChecked, from.bChecked);
    QCOMPARE(back.bFlag2, from.bFlag2);
    QCOMPARE(back.bFlag3, from.bFlag3);
    QCOMPARE(back.nValue1, from.nValue1);
    QCOMPARE(back.nValue2, from.nValue2);
    QCOMPARE(back.strText3, from.strText3);
    QCOMPARE(back.llValue, from.llValue);
    QCOMPARE(back.strThumbPath, from.strThumbPath);
    QCOMPARE(back.nValue3, from.nValue3);
    QCOMPARE(back.nValue4, from.nValue4);
}

void TestGlobalData::scanFileNonAsciiNames()
{
    CScanFileInfo from;
    // Name and path mix Cyrillic, CJK and accented characters, so the conversion to the view
    // record must decode multi-byte UTF-8.
    from.strName = u8"Фото_日本_é.jpg";
    from.strPath = u8"/DCIM/Фото_日本_é.jpg";
    ScanResultInfo view;
    CGlobalData::InfoTransferToViewType(from, view);
    QCOMPARE(view.strName, QString::fromUtf8(u8"Фото_日本_é.jpg"));

    // The local 8-bit encoding is UTF-8 under the test locale, so the name survives the round trip.
    CScanFileInfo back;
    CGlobalData::InfoTransferToBaseType(view, back);
    QCOMPARE(back.strPath, from.strPath);
}

void TestGlobalData::photoConversion()
{
    CScanFileInfo from;
    from.strName = "IMG_0001.HEIC";
    from.strPath = "/DCIM/100APPLE/IMG_0001.HEIC";
    from.strThumbPath = "/tmp/t.jpg";
    from.nValue2 = -5;
    from.llSize = 2048;
    from.nPhotoFlag = 7;
    from.bChecked = false;
    from.llTime = 123;

    PHOTO_INFO photo;
    // nTime and strDate are preset so the checks below show the photo conversion leaves them
    // untouched.
    photo.nTime = 99;
    photo.strDate = "kept";
    CGlobalData::InfoTransferToViewType(from, photo);
    QCOMPARE(photo.nID, qint64(-5)); // sign-extended
    QCOMPARE(photo.strName, QString("IMG_0001.HEIC"));
    // bFlag comes out true because nPhotoFlag is nonzero (7); on the way back it is stored as 1,
    // as checked below.
    QVERIFY(photo.bFlag);
    QVERIFY(!photo.bIsChecked);
    QCOMPARE(photo.llTime, qint64(123));
    QCOMPARE(photo.nTime, 99u);
    QCOMPARE(photo.strDate, QString("kept"));

    photo.nID = 0x100000007LL; // cut to 32 bits on the way back
    CScanFileInfo back;
    CGlobalData::InfoTransferToBaseType(photo, back);
    // Keeping the low 32 bits of 0x100000007 leaves 7.
    QCOMPARE(back.nValue2, 7);
    QCOMPARE(back.nPhotoFlag, 1);
    QCOMPARE(back.strPath, from.strPath);
    QCOMPARE(back.llSize, qint64(2048));
}

void TestGlobalData::appConversion_data()
{
    QTest::addColumn<qint64>("appSize");
    QTest::addColumn<qint64>("dataSize");
    QTest::addColumn<qint64>("expectedApp");
    QTest::addColumn<qint64>("expectedData");

    // Negative sizes are clamped to zero on the way to the view and the total is the sum of the
    // clamped values: 100 and -1 give 100, 0 and a total of 100.
    QTest::newRow("both positive") << qint64(100) << qint64(50) << qint64(100) << qint64(50);
    QTest::newRow("negative data size") << qint64(100) << qint64(-1) << qint64(100) << qint64(0);
    QTest::newRow("zero app size") << qint64(0) << qint64(30) << qint64(0) << qint64(30);
    QTest::newRow("both negative") << qint64(-8) << qint64(-9) << qint64(0) << qint64(0);
}

void TestGlobalData::appConversion()
{
    QFETCH(qint64, appSize);
    QFETCH(qint64, dataSize);
    QFETCH(qint64, expectedApp);
    QFETCH(qint64, expectedData);

    CScanAppInfo from;
    from.strID = "com.tencent.xin";
    // strName holds UTF-8 bytes that must arrive as the same characters in strAppName.
    from.strName = u8"微信";
    from.strVersion = "8.0.1";
    from.llValue1 = 1;
    from.llValue2 = 2;
    from.llAppSize = appSize;
    from.llDataSize = dataSize;
    AppResultInfo app;
    app.bIsChecked = true;
    CGlobalData::InfoTransferToViewType(from, app);
    QCOMPARE(app.strAppName, QString::fromUtf8(u8"微信"));
    QCOMPARE(app.llAppSize, expectedApp);
    QCOMPARE(app.llDataSize, expectedData);
    QCOMPARE(app.llTotalSize, expectedApp + expectedData);
    QCOMPARE(app.llValue2, qint64(2));
    QVERIFY(app.bIsChecked); // not touched
}

void TestGlobalData::appConversionBack()
{
    AppResultInfo app;
    app.strAppID = "com.example";
    app.strAppName = QString::fromUtf8("Café");
    app.strVersion = "1.2";
    app.llAppSize = -4; // handed back without the replacement
    app.llDataSize = 12;
    CScanAppInfo back;
    // The reverse conversion copies sizes unchanged, so -4 is not clamped, and encodes the names
    // back into UTF-8 bytes.
    CGlobalData::InfoTransferToBaseType(app, back);
    QCOMPARE(back.strID, std::string("com.example"));
    QCOMPARE(back.strName, std::string(u8"Café"));
    QCOMPARE(back.llAppSize, qint64(-4));
    QCOMPARE(back.llDataSize, qint64(12));
}

void TestGlobalData::replacingListsWhileACopyIsAlive()
{
    // This uses the shared singleton, so what is added here would stay visible to later slots; the
    // second block clears it again.
    CGlobalData *data = CGlobalData::GetInstance();
    {
        // Both lists are filled under ListMutex: one note with one record, and one account with
        // one session holding one message, each held through QSharedPointer.
        QMutexLocker lock(&data->ListMutex());
        STNoteSession note;
        note.obLRecords << QSharedPointer<STNoteRecord>::create();
        data->m_obLNoteSession << note;
        WeChatAccount account;
        auto session = QSharedPointer<WeChatSession>::create();
        session->vWeChatMsgs << QSharedPointer<WeChatSMSInfo>::create();
        account.vSessions << session;
        data->m_obLWeChatAccount << account;
    }
    // Copying a QList shares its data implicitly; clearing the singleton's lists afterwards
    // detaches them, so the copies must still reach one record and one message through the shared
    // pointers.
    const QList<STNoteSession> notes = data->m_obLNoteSession;
    const QList<WeChatAccount> accounts = data->m_obLWeChatAccount;
    {
        QMutexLocker lock(&data->ListMutex());
        data->m_obLNoteSession.clear();
        data->m_obLWeChatAccount.clear();
    }
    QCOMPARE(notes.first().obLRecords.size(), 1);
    QCOMPARE(accounts.first().vSessions.first()->vWeChatMsgs.size(), 1);
}

void TestGlobalData::scanFileListByFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("member"); // position of the expected list, -1 for none

    // Each flag selects one list by its position in the lists vector below; the rows for exported
    // photos, apps and a flag naming no category expect a null pointer.
    QTest::newRow("temporary files") << 2 << 0;
    QTest::newRow("large files") << 8 << 1;
    QTest::newRow("user storage") << 32 << 2;
    QTest::newRow("photo caches") << 64 << 3;
    QTest::newRow("downloaded temp files") << 128 << 4;
    QTest::newRow("crash logs") << 256 << 5;
    QTest::newRow("iTunes caches") << 512 << 6;
    QTest::newRow("photos for compression") << 2048 << 7;
    QTest::newRow("photos for export hold other records") << 1024 << -1;
    QTest::newRow("apps hold other records") << 16 << -1;
    QTest::newRow("unknown flag") << 3 << -1;
}

void TestGlobalData::scanFileListByFlag()
{
    QFETCH(int, flag);
    QFETCH(int, member);
    OneKeyScanResult result;
    const QList<QList<ScanResultInfo> *> lists{&result.m_obLTempFiles,         &result.m_obLLargeFiles,
                                               &result.m_obLUserStorageFiles,  &result.m_obLPhotoCaches,
                                               &result.m_obLDownloadTempFiles, &result.m_obLCrashLogs,
                                               &result.m_obLiTunesCaches,      &result.m_obLCompressPhotos};
    // FileList returns the address of a member list inside result, so comparing pointers proves it
    // hands out the object's own list and not a copy.
    QCOMPARE(result.FileList(flag), member < 0 ? nullptr : lists.at(member));
}

// Runs the slots without creating a GUI application object.
QTEST_GUILESS_MAIN(TestGlobalData)
#include "tst_globaldata.moc"
