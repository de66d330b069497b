/*
 * Checks that a rejected fixture, whose storage.totalBytes is not a whole number, still leaves a
 * working device manager with no simulated devices. Registering a connect listener, asking for
 * device 0 and attaching it all produce no notices.
 */
#include "SimTestSupport.h"

#include <QRegularExpression>
#include <QTest>

class TestSimDeviceBadFixture : public QObject
{
    Q_OBJECT

private slots:
    void libraryRunsWithoutDevice();
};

void TestSimDeviceBadFixture::libraryRunsWithoutDevice()
{
    // The expected warning is registered first, so the rejection message, whenever it is logged
    // during this test, counts as expected and not as a failure.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("broken-fixture\\.json: storage\\.totalBytes: must be a whole number")));
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    QVERIFY(manager);
    QCOMPARE(SimControl::deviceCount(), 0);
    RecordingListener listener(QThread::currentThread());
    manager->SetDeviceConnectCallBack(&listener, nullptr);
    SimControl::waitForNotices();
    QVERIFY(listener.entries().empty());
    QCOMPARE(SimControl::device(0), nullptr);
    SimControl::attach(0); // no such device: nothing happens
    SimControl::waitForNotices();
    QVERIFY(listener.entries().empty());
}

QTEST_GUILESS_MAIN(TestSimDeviceBadFixture)
#include "tst_simdevice_badfixture.moc"
