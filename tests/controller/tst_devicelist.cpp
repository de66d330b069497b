/*
 * Checks CCtrlDevManager's device list and its view handlers by replaying scripted arrival and
 * removal notices through CCtrlDevConnNotifyCallback on a separate thread, then reading the list
 * back entry by entry. Four NullPhone objects give distinct handles named by letter. The recording
 * handlers append what they receive to a mutex-guarded list, which the main thread compares after
 * the delivery thread has joined. Cases cover listing order, which removals reach the window, the
 * device in use kept through restarts and held runs, out-of-range reads, repeated handler
 * registration, concurrent reads, and one run against the simulated library.
 */
#include "Controller/CtrlDevManager.h"
#include "NullPhone.h"

#include <PhonePrivacyClean.h>
#include <SimControl.h>

#include <QMutex>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

namespace {

// Devices by letter; the same letter is the same handle throughout a test.
NullPhone g_devices[4];

// Maps a letter to the array element at its offset from 'A', so 'C' gives &g_devices[2]; scripts
// only use A to D.
IBaseDevice *device(QChar letter)
{
    return &g_devices[letter.unicode() - 'A'];
}

// Inverse of device(): compares the handle with each element's address, so a handle not in
// g_devices, such as a simulated device in listeningWithTheLibrary, prints as "?".
QString letterOf(IBaseDevice *handle)
{
    for (int i = 0; i < 4; ++i) {
        if (handle == &g_devices[i]) {
            return QString(QChar('A' + i));
        }
    }
    return QStringLiteral("?");
}

// The view handlers record what reached them, with their context, on whichever thread called.
QMutex g_viewMutex;
// Appended under g_viewMutex because the handlers run on the delivery or library thread while the
// test thread reads through viewCalls().
QStringList g_viewCalls;
// Only its address matters: the handlers compare the context they receive with &g_context and mark
// any other as " bad context".
int g_context = 0;

// Records "connect X", plus " bad context" when the manager passed a context other than
// &g_context; always answers 0.
int recordConnect(IBaseDevice *handle, void *context)
{
    QMutexLocker locker(&g_viewMutex);
    g_viewCalls.append(
        QStringLiteral("connect %1%2").arg(letterOf(handle), context == &g_context ? "" : " bad context"));
    return 0;
}

// Same as recordConnect for removals, recording "disconnect X".
int recordDisconnect(IBaseDevice *handle, void *context)
{
    QMutexLocker locker(&g_viewMutex);
    g_viewCalls.append(
        QStringLiteral("disconnect %1%2").arg(letterOf(handle), context == &g_context ? "" : " bad context"));
    return 0;
}

// Registered as a second handler in firstHandlerAndFirstContextWin; an "other handler" entry would
// show that the later registration replaced the first.
int otherHandler(IBaseDevice *, void *)
{
    QMutexLocker locker(&g_viewMutex);
    g_viewCalls.append(QStringLiteral("other handler"));
    return 0;
}

// Returns a copy taken under the lock, so callers can iterate it without holding the mutex.
QStringList viewCalls()
{
    QMutexLocker locker(&g_viewMutex);
    return g_viewCalls;
}

// Reads entries from index 0 upward until one has a null pBaseDevice, which the tests treat as the
// end of the list; a list holding A then B gives "AB".
QString listed(const CCtrlDevManager &manager)
{
    QString letters;
    for (int i = 0;; ++i) {
        const DEVICE_IDENTITY entry = manager.GetDeviceFromList(i);
        if (!entry.pBaseDevice) {
            return letters;
        }
        letters += letterOf(entry.pBaseDevice);
    }
}

// Runs the notices ("+A" arrival, "-A" removal) the way the library does: on a thread of its own.
// Between them, "use A" makes A the device in use (its connect job reported it connected), "hold"
// and "free" say whether a run holds that device.
void deliverOnForeignThread(CCtrlDevManager *manager, const QStringList &notices)
{
    // The thread gets the manager pointer and its own copy of the notices, and hands the manager
    // to the callback as its context argument.
    QThread *library = QThread::create([manager, notices] {
        CCtrlDevConnNotifyCallback callback;
        for (const QString &notice : notices) {
            if (notice.startsWith(QLatin1String("use "))) {
                manager->SetDeviceInUse(device(notice.at(4)));
            } else if (notice == QLatin1String("hold") || notice == QLatin1String("free")) {
                manager->SetRunHoldsDevice(notice == QLatin1String("hold"));
            } else {
                // "+X" passes 1 and "-X" passes 0 as the first argument, together with X's handle.
                callback.AppleDevCallback(notice.at(0) == QLatin1Char('+') ? 1 : 0, device(notice.at(1)), manager);
            }
        }
    });
    library->start();
    // Waits at most 10 s; a QVERIFY failure here returns from this helper only, and the calling
    // test goes on to its own checks.
    QVERIFY(library->wait(10000));
    delete library;
}

} // namespace

class TestDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void arrivalsAndRemovals_data();
    void arrivalsAndRemovals();
    void runKeepsItsDevice_data();
    void runKeepsItsDevice();
    void deviceInUseFoundByIdentifier();
    void outOfRangeGivesEmptyPair_data();
    void outOfRangeGivesEmptyPair();
    void firstHandlerAndFirstContextWin();
    void noticesWithoutHandlersOnlyChangeList();
    void listReadWhileForeignThreadChangesIt();
    void listeningWithTheLibrary();
};

// g_viewCalls is shared by every test, so it is cleared before each test function and each data
// row.
void TestDeviceList::init()
{
    QMutexLocker locker(&g_viewMutex);
    g_viewCalls.clear();
}

void TestDeviceList::arrivalsAndRemovals_data()
{
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QString>("listedAfter");
    QTest::addColumn<QStringList>("removalsReported");

    // Per the rows, a removal reaches the window when it removes entry 0, or an unknown device
    // while nothing is listed; removing a later entry or an unknown device while one is in use
    // reports nothing.
    QTest::newRow("two devices in arrival order") << QStringList{"+A", "+B"} << "AB" << QStringList{};
    QTest::newRow("first removed: second becomes entry 0")
        << QStringList{"+A", "+B", "-A"} << "B" << QStringList{"disconnect A"};
    QTest::newRow("second removed: the device in use is not disturbed")
        << QStringList{"+A", "+B", "-B"} << "A" << QStringList{};
    QTest::newRow("duplicate arrival listed once, its removal leaves none")
        << QStringList{"+A", "+A", "-A"} << "" << QStringList{"disconnect A"};
    QTest::newRow("unknown removal while a device is in use") << QStringList{"+A", "-C"} << "A" << QStringList{};
    QTest::newRow("unknown removal with no device listed") << QStringList{"-C"} << "" << QStringList{"disconnect C"};
    QTest::newRow("only device removed") << QStringList{"+A", "-A"} << "" << QStringList{"disconnect A"};
    QTest::newRow("middle device removed") << QStringList{"+A", "+B", "+C", "-B"} << "AC" << QStringList{};
}

void TestDeviceList::arrivalsAndRemovals()
{
    QFETCH(QStringList, notices);
    QFETCH(QString, listedAfter);
    QFETCH(QStringList, removalsReported);

    CCtrlDevManager manager;
    manager.SetViewConnectCallback(&recordConnect, &g_context);
    manager.SetViewDisconnectCallback(&recordDisconnect, &g_context);
    // The handlers are set before delivery so that the first notice already finds them.
    deliverOnForeignThread(&manager, notices);

    QCOMPARE(listed(manager), listedAfter);
    QStringList arrivals;
    QStringList removals;
    // Splits the recorded calls by their prefix, keeping each group in call order.
    for (const QString &call : viewCalls()) {
        (call.startsWith(QLatin1String("connect")) ? arrivals : removals).append(call);
    }
    // Every arrival reaches the window, with the device and the window's context.
    QCOMPARE(arrivals.size(), notices.filter(QRegularExpression("^\\+")).size());
    for (const QString &call : arrivals) {
        QVERIFY2(!call.contains(QLatin1String("bad context")), qPrintable(call));
    }
    QCOMPARE(removals, removalsReported);
    // The library gave no work interface for these handles: listed anyway, with a null interface.
    QVERIFY(!manager.GetDeviceFromList(0).pIDevice);
}

void TestDeviceList::runKeepsItsDevice_data()
{
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QString>("listedAfter");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QString>("inUse");

    // "use X", "hold" and "free" run between the notices in script order, so their position
    // decides what the manager knows when each notice arrives.
    QTest::newRow("no device in use: entry 0")
        << QStringList{"+A", "+B"} << "AB" << QStringList{"connect A", "connect B"} << "A";
    QTest::newRow("nothing runs: another device is announced")
        << QStringList{"+A", "use A", "+B"} << "AB" << QStringList{"connect A", "connect B"} << "A";
    QTest::newRow("a run holds A: B comes and goes unannounced")
        << QStringList{"+A", "use A", "hold", "+B", "-B"} << "A" << QStringList{"connect A"} << "A";
    // Trace: +A, use A, hold, +B lists B unannounced; -A removes A with a disconnect; +A lists A
    // again after B and announces it, and it is still the device in use, so the listing is "BA".
    QTest::newRow("A restarts while B is plugged in: A is still the device in use, behind B")
        << QStringList{"+A", "use A", "hold", "+B", "-A", "+A"} << "BA"
        << QStringList{"connect A", "disconnect A", "connect A"} << "A";
    QTest::newRow("A away: no device is in use, B is not taken")
        << QStringList{"+A", "use A", "hold", "+B", "-A"} << "B" << QStringList{"connect A", "disconnect A"} << "";
    QTest::newRow("B in use: A's removal is not announced, B's is")
        << QStringList{"+A", "+B", "use B", "-A", "-B"} << "" << QStringList{"connect A", "connect B", "disconnect B"}
        << "";
}

// The device in use stays the one the window connected, whatever else is plugged in or listed
// before it; while a run holds it, other devices come and go unannounced.
void TestDeviceList::runKeepsItsDevice()
{
    QFETCH(QStringList, notices);
    QFETCH(QString, listedAfter);
    QFETCH(QStringList, announced);
    QFETCH(QString, inUse);

    CCtrlDevManager manager;
    manager.SetViewConnectCallback(&recordConnect, &g_context);
    manager.SetViewDisconnectCallback(&recordDisconnect, &g_context);
    deliverOnForeignThread(&manager, notices);

    QCOMPARE(listed(manager), listedAfter);
    QCOMPARE(viewCalls(), announced);
    // A null pBaseDevice means no device is in use; it is turned into the empty string for the
    // comparison.
    const DEVICE_IDENTITY device = manager.GetDeviceInUse();
    QCOMPARE(device.pBaseDevice ? letterOf(device.pBaseDevice) : QString(), inUse);
}

// A device back from its restart may come with a new handle: its identifier makes it the device in
// use again, and another device's identifier does not.
void TestDeviceList::deviceInUseFoundByIdentifier()
{
    CCtrlDevManager manager;
    // The identifier "phone-1" is what lets C, added later with the same identifier, become the
    // device in use after A has gone.
    manager.AddDeviceToList(device('A'), nullptr, QStringLiteral("phone-1"));
    manager.SetDeviceInUse(device('A'));
    // The test expects true for A, which was in use, and false further down for B, which was not.
    QVERIFY(manager.RemoveDeviceFromList(device('A')));
    manager.AddDeviceToList(device('B'), nullptr, QStringLiteral("phone-2"));
    // B's identifier differs from A's, so adding B does not make any device in use.
    QVERIFY(!manager.GetDeviceInUse().pBaseDevice);
    manager.AddDeviceToList(device('C'), nullptr, QStringLiteral("phone-1"));
    QCOMPARE(manager.GetDeviceInUse().pBaseDevice, device('C'));
    QCOMPARE(manager.GetDeviceInUse().strDeviceId, QStringLiteral("phone-1"));
    // C was added after B, so B stays at entry 0 even though C is now the device in use.
    QCOMPARE(manager.GetDeviceFromList(0).pBaseDevice, device('B'));
    QVERIFY(!manager.RemoveDeviceFromList(device('B')));
    // The next check expects C to remain the device in use after ClearDeviceInUse.
    manager.ClearDeviceInUse();
    QCOMPARE(manager.GetDeviceInUse().pBaseDevice, device('C'));
}

void TestDeviceList::outOfRangeGivesEmptyPair_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("index");

    // Each row lists how many devices are added and the index read; every index is past the end or
    // negative.
    QTest::newRow("entry 0 of an empty list") << 0 << 0;
    QTest::newRow("entry 5 of a list of one") << 1 << 5;
    QTest::newRow("entry 1 of a list of one") << 1 << 1;
    QTest::newRow("negative index") << 2 << -1;
}

void TestDeviceList::outOfRangeGivesEmptyPair()
{
    QFETCH(int, devices);
    QFETCH(int, index);

    CCtrlDevManager manager;
    for (int i = 0; i < devices; ++i) {
        // Adds the first `devices` letters with no work interface; 2 gives A and B.
        manager.AddDeviceToList(device(QChar('A' + i)), nullptr);
    }
    const DEVICE_IDENTITY entry = manager.GetDeviceFromList(index);
    QVERIFY(!entry.pBaseDevice);
    QVERIFY(!entry.pIDevice);
}

void TestDeviceList::firstHandlerAndFirstContextWin()
{
    CCtrlDevManager manager;
    // Each handler is registered twice in opposite orders. The expected calls show both first
    // handlers kept, and both deliveries carrying &g_context even though the first connect
    // registration passed nullptr.
    manager.SetViewConnectCallback(&recordConnect, nullptr);
    manager.SetViewConnectCallback(&otherHandler, &g_context);
    manager.SetViewDisconnectCallback(&recordDisconnect, &g_context);
    manager.SetViewDisconnectCallback(&otherHandler, nullptr);
    deliverOnForeignThread(&manager, {"+A", "-A"});
    QCOMPARE(viewCalls(), (QStringList{"connect A", "disconnect A"}));
}

void TestDeviceList::noticesWithoutHandlersOnlyChangeList()
{
    CCtrlDevManager manager;
    // With no handlers set, the notices still change the list and nothing is recorded.
    deliverOnForeignThread(&manager, {"+A", "+B", "-A"});
    QCOMPARE(listed(manager), QStringLiteral("B"));
    QVERIFY(viewCalls().isEmpty());
}

void TestDeviceList::listReadWhileForeignThreadChangesIt()
{
    CCtrlDevManager manager;
    manager.AddDeviceToList(device('A'), nullptr);
    QAtomicInt done;
    // Adds and removes B 2000 times on another thread while the test thread keeps reading the
    // list.
    QThread *library = QThread::create([&manager, &done] {
        CCtrlDevConnNotifyCallback callback;
        for (int i = 0; i < 2000; ++i) {
            callback.AppleDevCallback(1, device('B'), &manager);
            callback.AppleDevCallback(0, device('B'), &manager);
        }
        done.storeRelease(1);
    });
    library->start();
    // Entry 0 stays the device in use however the rest of the list changes.
    int reads = 0;
    // Keeps reading until the writer is done and at least 100 reads have been made, so reads
    // happen even if the writer finishes first.
    while (!done.loadAcquire() || reads < 100) {
        QCOMPARE(manager.GetDeviceFromList(0).pBaseDevice, device('A'));
        const DEVICE_IDENTITY second = manager.GetDeviceFromList(1);
        // Depending on timing, entry 1 is either empty or B; any other value fails.
        QVERIFY(!second.pBaseDevice || second.pBaseDevice == device('B'));
        ++reads;
    }
    QVERIFY(library->wait(10000));
    delete library;
    QCOMPARE(listed(manager), QStringLiteral("A"));
}

void TestDeviceList::listeningWithTheLibrary()
{
    // The library keeps calling the listener for the rest of the process: it must outlive the test.
    static CCtrlDevManager manager;
    manager.SetViewConnectCallback(&recordConnect, &g_context);
    manager.SetViewDisconnectCallback(&recordDisconnect, &g_context);
    // QTRY_* repeats each check until it holds or its timeout passes, because notices arrive on
    // the library's own thread.
    SimControl::reset(); // plugs the first simulated device in
    QCOMPARE(manager.StartListen(), 0);
    // The device already attached is announced at once, with its work interface.
    QTRY_COMPARE(manager.GetDeviceFromList(0).pBaseDevice, SimControl::device(0));
    QVERIFY(manager.GetDeviceFromList(0).pIDevice);

    SimControl::detach(0);
    QTRY_VERIFY(!manager.GetDeviceFromList(0).pBaseDevice);
    SimControl::attach(0);
    QTRY_COMPARE(manager.GetDeviceFromList(0).pBaseDevice, SimControl::device(0));
    // Simulated handles are not in g_devices, so letterOf prints them as "?".
    QTRY_COMPARE(viewCalls(), (QStringList{"connect ?", "disconnect ?", "connect ?"}));
    // A list with one device: every notice came once.
    QVERIFY(!manager.GetDeviceFromList(1).pBaseDevice);
}

QTEST_GUILESS_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
