/*
 * Drives the scan progress page: BuildForm lays out the form and starts the animation,
 * scanCallBackNotify resets the page for each new scan, and slotOneKeyScanProcess takes every
 * report from the scan tasks, either adding an item's size to a running total or handling the lock
 * and return notices. Stop first asks for confirmation, then cancels all tasks and freezes the
 * page, after which m_bIsStop makes item reports be ignored. A serial number, raised when a scan
 * starts and in EndScan, ties each unlock prompt to the scan that opened it, so a late answer is
 * dropped.
 */
#include "ZmStyleScanProcessView.h"
#include "ui_ZmStyleScanProcessView.h"

#include "CommonControl/StopButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "DeviceConnect/DeviceDialog.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QMovie>

namespace {
// A control notice is recognised only when both name and code match; a report with one of these
// names but another size is counted as an ordinary item.
const char kDeviceLock[] = "DEVICE-LOCK";
const char kViewReturn[] = "VIEWRETURN";
const qlonglong kDeviceLockCode = 101;
const qlonglong kViewReturnCode = -101;

// Frees the cleanup model's tabs again; used both after a confirmed Stop and when the app scan
// gives up on the lock.
void unlockTabs()
{
    MainView::SetTabsLocked(eOneKeyClearModel, false);
}
} // namespace

// Only stores its arguments; the form and the movie come later from BuildForm, so m_pMovie stays
// null until then.
ZmStyleScanProcessView::ZmStyleScanProcessView(const QString &gifPath, QWidget *parent, OneKeyClearPageIndex page)
    : CCustomWidget(parent)
    , ui(new Ui::ZmStyleScanProcessView)
    , m_strGifPath(gifPath)
    , m_nPageIndex(page)
{
}

ZmStyleScanProcessView::~ZmStyleScanProcessView() = default;

void ZmStyleScanProcessView::BuildForm()
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    ui->label->hide();
    ui->labelImage->setAttribute(Qt::WA_TranslucentBackground);
    ui->widget->setAttribute(Qt::WA_TranslucentBackground);
    ui->labelInfo->setAttribute(Qt::WA_TranslucentBackground);

    const QFont font = gSkin.GetFontStyle(CSkin::eFont14);
    ui->label->setFont(font);
    ui->labelInfo->setFont(font);
    ui->btnStop->setFont(font);
    ui->btnStop->SetBtnTextFont(font);
    ui->scanFileName->setFont(font);
    // Item names come from the device.
    ui->scanFileName->setTextFormat(Qt::PlainText);
    // Rich text because ShowFoundSize writes HTML into this label; the translated words are
    // escaped there.
    ui->label_AllFileSize->setTextFormat(Qt::RichText);

    ui->labelImageMini->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("/device_mini.png")));

    // Parented to the label, so it goes with the form; being non-null it also marks that the form
    // exists, which slotOneKeyScanProcess tests.
    m_pMovie = new QMovie(m_strGifPath, QByteArray(), ui->labelImage);
    ui->labelImage->setMovie(m_pMovie);
    m_pMovie->start();

    const QColor white(255, 255, 255, 255);
    ui->btnStop->SetCustomButtonTextPos(StopButtonTextRect());
    ui->btnStop->SetCustomButtonTextColor(white, white, white, white, white);
    ui->btnStop->SetCustomButtonBkFileName(QStringLiteral("stop_button_normal.png"),
                                           QStringLiteral("stop_button_hover.png"),
                                           QStringLiteral("stop_button_pressing.png"), QString(), QString());
    ui->btnStop->setText(tr("Stop"));
    // Stop only opens a question; nothing is cancelled until the user confirms.
    connect(ui->btnStop, &QPushButton::clicked, this, &ZmStyleScanProcessView::StopScan);

    ui->labelInfo->setText(tr("Scanning your device. Please do not use the device to avoid any problems."));
}

int ZmStyleScanProcessView::ScanEstimateMinutes()
{
    const DeviceDetailInfo device = CGlobalData::GetInstance()->DeviceDetail();
    // Without a device the record holds free -1 and capacity 0: no used space, not a negative one.
    const qint64 used = qMax<qint64>(0, device.nTotalSize - device.nFreeSize);
    // Each division truncates: 10 GiB used gives 10 / 3 = 3, plus 2, so 5 minutes; no used space
    // gives 2.
    return static_cast<int>(used / 1024 / 1024 / 1024 / 3) + 2;
}

void ZmStyleScanProcessView::ShowFoundSize()
{
    // The blanks before the words are kept (white-space:pre), not collapsed as rich text would.
    ui->label_AllFileSize->setText(
        QStringLiteral(
            "<p style=\"height:18px;line-height:38px;font-size:18px;font-family:Avenir;color:#f7961f;white-space:pre\">"
            "%1<font color=\"#484848\">%2</font></p>")
            .arg(CommonTools::GetSizeText(quint64(qMax<qint64>(0, m_nFoundSize)), 2),
                 tr("   more can be freed up").toHtmlEscaped()));
}

void ZmStyleScanProcessView::scanCallBackNotify()
{
    EnsureForm();
    m_nFoundSize = 0;
    m_bIsStop = false;
    // Raising the serial makes an unlock prompt still open from an earlier scan have its answer
    // dropped.
    ++m_nScanSerial;
    // Undoes the pause that StopScan set before starting the animation again.
    m_pMovie->setPaused(false);
    m_pMovie->start();
    ui->labelInfo->setText(tr("Scanning your device. Please do not use the device to avoid any problems."));
    ui->scanFileName->clear();
    ui->btnStop->show();
    ShowFoundSize();
}

void ZmStyleScanProcessView::ProgressInitView()
{
    EnsureForm();
    ui->scanFileName->clear();
    ui->widgetPro->setTaskExecuteGif(gSkin.GetImagePath() + QStringLiteral("/cache_clean_processBar.gif"));
}

void ZmStyleScanProcessView::ProgressChangeView()
{
    EnsureForm();
    ui->widgetPro->setGif(gSkin.GetImagePath() + QStringLiteral("/cache_clean_processBar.gif"));
    // The countdown is derived from the device's used space as it is when this is called.
    ui->widgetPro->ResetTimer(ScanEstimateMinutes());
}

void ZmStyleScanProcessView::EndScan()
{
    // Raised before the prompt closes, so when exec returns in AskToUnlock the serial differs and
    // the answer is dropped.
    ++m_nScanSerial;
    if (m_pLockBox) {
        m_pLockBox->close();
    }
}

void ZmStyleScanProcessView::StopScan()
{
    ZmMessageBox box(tr("If you stop scanning, some data won't be detected. Are you sure you want to stop?"), QString(),
                     ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    // The scan may end while the question is open: its result page replaces this one and stays.
    if (!DeviceDialog::ExecOnPage(box, this) || box.GetClickedBtn() != ZmMessageBox::eYes) {
        return;
    }
    // Reached only after Yes: tabs freed, all tasks cancelled, and the page switches to its
    // cancelling state.
    unlockTabs();
    CController::GetInstance()->PostCancalAllTask();
    ui->btnStop->hide();
    ui->scanFileName->clear();
    ui->labelInfo->setText(tr("Canceling, please wait a moment..."));
    ui->widgetPro->clearTimerShow();
    m_pMovie->setPaused(true);
    // From here on item reports are ignored until scanCallBackNotify clears the flag; lock and
    // return notices are still handled.
    m_bIsStop = true;
}

void ZmStyleScanProcessView::AskToUnlock()
{
    // Taken before exec, whose nested event loop lets EndScan or a new scan change the serial.
    const int serial = m_nScanSerial;
    m_pLockBox = new ZmMessageBox(tr("It failed to access your apps. Please enter your password to unlock your device. "
                                     "Then click \"OK\" to continue."),
                                  QString(), ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    m_pLockBox->setButtonText(tr("OK"), tr("Cancel"), tr("OK"), tr("Cancel"));
    m_pLockBox->exec();
    // m_pLockBox is a QPointer and reads null if the box was deleted while open, which counts as
    // no.
    const bool goOn = m_pLockBox && m_pLockBox->GetClickedBtn() == ZmMessageBox::eYes;
    if (m_pLockBox) {
        m_pLockBox->deleteLater();
    }
    // An answer given after the scan was abandoned would be taken by the next app scan's first
    // lock notice.
    if (serial != m_nScanSerial) {
        return;
    }
    // 1 for OK, -1 for Cancel or a box that closed without OK.
    CTaskCallback::SetMakeSure(goOn ? 1 : -1);
}

void ZmStyleScanProcessView::slotOneKeyScanProcess(QString strName, qlonglong llSize, void *ptr)
{
    // A notice meant for another page is swallowed here instead of being counted as an item.
    if (strName == QLatin1String(kDeviceLock) && llSize == kDeviceLockCode) {
        if (ptr == this) {
            AskToUnlock();
        }
        return;
    }
    if (strName == QLatin1String(kViewReturn) && llSize == kViewReturnCode) {
        if (ptr == this) {
            unlockTabs();
            CController::GetInstance()->PostCancalAllTask();
            // From the quick-scan page the app goes to the quick scan's result page; from any
            // other, back to the cleanup home.
            emit ShowNextView(m_nPageIndex == eQuickScanProcess ? eQuickScanResult : eOneKeyCleanHome);
            m_nFoundSize = 0;
        }
        return;
    }
    // After Stop, late item reports neither add to the total nor change the text.
    if (m_bIsStop) {
        return;
    }
    // Added before the form check, so the total keeps counting even while the page has no form.
    m_nFoundSize += llSize;
    // A page without its form has never run a scan: there is nothing on it to update.
    if (!m_pMovie) {
        return;
    }
    ui->scanFileName->setText(strName);
    ShowFoundSize();
}
