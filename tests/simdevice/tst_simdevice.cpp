#include "DeviceLibrary.h"

#include <QtTest>

class TestSimDevice : public QObject
{
    Q_OBJECT

private slots:
    void deviceManagerIsOneObject();
};

void TestSimDevice::deviceManagerIsOneObject()
{
    IDeviceManager *first = nullptr;
    IDeviceManager *second = nullptr;
    CreateDeviceManager(&first);
    CreateDeviceManager(&second);
    QVERIFY(first != nullptr);
    QCOMPARE(first, second);
}

QTEST_GUILESS_MAIN(TestSimDevice)
#include "tst_simdevice.moc"
