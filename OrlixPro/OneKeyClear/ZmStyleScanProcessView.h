#pragma once

#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/CCustomWidget.h"

#include <QPointer>
#include <QScopedPointer>

class QMovie;
class ZmMessageBox;

namespace Ui {
class ZmStyleScanProcessView;
}

// The page shown while a quick-cleanup scan runs (pages 1, 3, 11, 22 and 29): the latest item found,
// the bytes found so far, an estimate of the time left, and Stop. It also asks the user to unlock
// the device when the app scan finds it locked, and leaves when the app scan gives up on the lock.
// Which page follows a finished scan is the model's choice.
class ZmStyleScanProcessView : public CCustomWidget
{
    Q_OBJECT
public:
    // gifPath: the full path of the page's animation.
    ZmStyleScanProcessView(const QString &gifPath, QWidget *parent, OneKeyClearPageIndex page);
    ~ZmStyleScanProcessView() override;

    bool IsStopScan() const { return m_bIsStop; }
    // Prepares the page for a new scan: nothing found yet, Stop offered again.
    void scanCallBackNotify();
    // The progress panel with the fixed estimate of five minutes (junk and app scans).
    void ProgressInitView();
    // The progress panel with an estimate from the device's used space (quick, photo and large-file scans).
    void ProgressChangeView();
    // The page's scan has ended or is no longer the one on screen: an open unlock prompt closes and
    // its answer is dropped, so that it cannot reach a later scan.
    void EndScan();

    // Whole GiB of used space on the connected device, divided by 3, plus 2.
    static int ScanEstimateMinutes();

signals:
    // The page to show after the app scan gave up on a locked device.
    void ShowNextView(int page);

public slots:
    void StopScan();
    // One report of a scan task: an item (name and size), the device-locked notice ("DEVICE-LOCK",
    // 101) or the app scan's end after the lock ("VIEWRETURN", -101). ptr is the page the app
    // task addresses.
    void slotOneKeyScanProcess(QString strName, qlonglong llSize, void *ptr);

protected:
    // Builds the form before the page is first shown or prepares its first scan. Five such pages
    // wait hidden from the first connection on, and laying out their fonts would lengthen it.
    void BuildForm() override;

private:
    void ShowFoundSize();
    void AskToUnlock();

    const QScopedPointer<Ui::ZmStyleScanProcessView> ui;
    const QString m_strGifPath;
    QMovie *m_pMovie = nullptr; // made with the form
    qint64 m_nFoundSize = 0;
    OneKeyClearPageIndex m_nPageIndex;
    bool m_bIsStop = false;
    // Changes whenever the page's scan starts or ends; an unlock answer is passed on only
    // while it is unchanged.
    int m_nScanSerial = 0;
    QPointer<ZmMessageBox> m_pLockBox;
};
