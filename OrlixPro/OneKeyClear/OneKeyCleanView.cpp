/*
 * Builds and drives the quick-cleanup home page. BuildForm wires each category button and "Quick
 * Scan" to a slot, then applies the skin's images, fonts and texts. It leaves the date and size
 * labels empty. Each time the page is shown, showEvent first reads the connected device's record
 * and the cleanup history, then hands over to the base class. The slots do no device work: they
 * emit a signal carrying the page number the model should switch to. The temporary-files button is
 * the exception: when the cache size is zero it shows a message box instead and emits nothing.
 */
#include "OneKeyCleanView.h"
#include "ui_OneKeyCleanView.h"

#include "CommonControl/ZmMessageBox.h"
#include "Controller/Controller.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "Global_Class/HistoryRecords.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/CSkin.h"

#include <vector>

namespace {
// 2^64: every smaller non-negative double converts to a quint64.
const double kMaxBytes = 18446744073709551616.0;

// Pairs a button with its three image file names; each name is appended to the skin's image root
// exactly as written.
struct ButtonImages
{
    ZmStyleButton *button;
    const char *normal;
    const char *hover;
    const char *pressed;
};
} // namespace

OneKeyCleanView::OneKeyCleanView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::OneKeyCleanView)
{
}

OneKeyCleanView::~OneKeyCleanView() = default;

void OneKeyCleanView::BuildForm()
{
    // setupUi creates every ui widget, so it must run before any of the lines below dereference
    // them.
    ui->setupUi(this);
    connect(ui->pushButton, &QPushButton::clicked, this, &OneKeyCleanView::ClickedNextButton);
    connect(ui->pushButton_Junk, &QPushButton::clicked, this, &OneKeyCleanView::slotScanJunk);
    connect(ui->pushButton_Temporary, &QPushButton::clicked, this, &OneKeyCleanView::slotScanCache);
    connect(ui->pushButton_Photos, &QPushButton::clicked, this, &OneKeyCleanView::slotScanImage);
    connect(ui->pushButton_Large, &QPushButton::clicked, this, &OneKeyCleanView::slotScanLargeFile);
    connect(ui->pushButton_Apps, &QPushButton::clicked, this, &OneKeyCleanView::slotScanApps);

    const QString root = gSkin.GetImagePath();
    const ButtonImages buttons[] = {
        {ui->pushButton, "big_button160_normal.png", "big_button160_hover.png", "big_button160_pressing.png"},
        {ui->pushButton_Junk, "/junk_files_button_normal.png", "/junk_files_button_hover.png",
         "/junk_files_button_pressing.png"},
        {ui->pushButton_Temporary, "/temp_files_button_normal.png", "/temp_files_button_hover.png",
         "/temp_files_button_pressing.png"},
        {ui->pushButton_Photos, "/photos_button_normal.png", "/photos_button_hover.png", "/photos_button_pressing.png"},
        {ui->pushButton_Large, "/large_files_button_normal.png", "/large_files_button_hover.png",
         "/large_files_button_pressing.png"},
        {ui->pushButton_Apps, "/apps_button_normal.png", "/apps_button_hover.png", "/apps_button_pressing.png"},
    };
    for (const ButtonImages &entry : buttons) {
        // Each button gets the root plus its three names, with an empty fourth image path.
        entry.button->setImages(root + QLatin1String(entry.normal), root + QLatin1String(entry.hover),
                                root + QLatin1String(entry.pressed), QString());
    }
    ui->labelDateImage->setPixmap(QPixmap(root + QStringLiteral("/last_use.png")));
    ui->labelSizeImage->setPixmap(QPixmap(root + QStringLiteral("/total_space.png")));

    // The casts give the braced list one element type, QWidget *, so it can be iterated as an
    // initializer_list; mixed label and widget pointers would not deduce.
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->labelTitle), static_cast<QWidget *>(ui->labelText), ui->widget_3, ui->widget,
          static_cast<QWidget *>(ui->labelDate2), static_cast<QWidget *>(ui->labelSize2)}) {
        widget->setAttribute(Qt::WA_TranslucentBackground);
    }

    ui->labelTitle->setFont(gSkin.GetFontStyle(CSkin::eFont28));
    ui->labelText->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    ui->pushButton->setFont(gSkin.GetFontStyle(CSkin::eFont20));
    for (QLabel *label : {ui->labelDate1, ui->labelDate2, ui->labelSize, ui->labelSize2, ui->label_junk, ui->label_temp,
                          ui->label_photo, ui->label_large, ui->label_apps}) {
        label->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    }

    ui->labelTitle->setText(tr("Refresh Your Mobile!"));
    ui->labelText->setText(tr("Free up space for your iOS device easily."));
    ui->pushButton->setText(tr("Quick Scan"));
    ui->labelDate1->setText(tr("Last use"));
    ui->labelSize->setText(tr("Total space released"));
    // The date is stored text of the history file.
    ui->labelDate2->setTextFormat(Qt::PlainText);
    // Both value labels stay empty until the first showEvent fills them.
    ui->labelDate2->clear();
    ui->labelSize2->clear();
}

void OneKeyCleanView::showEvent(QShowEvent *event)
{
    // Both refreshes run before the base show handling, so the page never appears with the
    // previous device's figures.
    RefreshDevInfo();
    RefreshLastClearInfo();
    CCustomWidget::showEvent(event);
}

void OneKeyCleanView::RefreshDevInfo()
{
    const DeviceDetailInfo device = CGlobalData::GetInstance()->DeviceDetail();
    DeviceInfoWidget::DeviceInfo info;
    // The name reads like "Name (Model)": the device name, a space, and the model in parentheses.
    info.strName = device.strName + QStringLiteral(" (") + device.strModelName + QLatin1Char(')');
    // Without a device the record holds free -1 and capacity 0.
    info.nFreeSize = quint64(qMax<qint64>(0, device.nFreeSize));
    info.nTotalSize = quint64(qMax<qint64>(0, device.nTotalSize));
    ui->widget11->SetInfo(info);
    ui->widget11->update();
}

void OneKeyCleanView::RefreshLastClearInfo()
{
    std::vector<tagLCInfo> records;
    CommonTools::ReadTimeConfig(records);
    const QString deviceId = CGlobalData::GetInstance()->DeviceDetail().strDeviceID;
    QString date = tr("None");
    double size = 0;
    for (const tagLCInfo &record : records) {
        // Only the first record whose key matches the device ID is used. With no match, the date
        // stays "None" and the size stays 0.
        if (record.strDeviceKey == deviceId) {
            size = record.strAllCleanSize.toDouble();
            date = record.strLastAllCleanDate;
            break;
        }
    }
    // A negative, unreadable or out-of-range stored total counts as nothing released.
    const quint64 bytes = size > 0 && size < kMaxBytes ? quint64(size) : 0;
    // The double is truncated toward zero, so a stored "1536.9" shows as 1536 bytes. A NaN fails
    // size > 0 and shows as 0.
    ui->labelSize2->setText(CommonTools::GetSizeText(bytes, 2));
    ui->labelDate2->setText(date);
    update();
}

void OneKeyCleanView::ClickedNextButton()
{
    // Hiding first makes a second click before the page switch do nothing.
    if (isHidden()) {
        return;
    }
    hide();
    // Asks the model for the quick-scan progress page.
    emit ShowNextView(eQuickScanProcess);
}

void OneKeyCleanView::slotScanJunk()
{
    // The page number 1 is the same value as eQuickScanProcess.
    emit onScanJunk(1);
}

void OneKeyCleanView::slotScanImage()
{
    emit onScanImage(eImageScanProcess);
}

void OneKeyCleanView::slotScanLargeFile()
{
    // The page number 1 is the same value as eQuickScanProcess.
    emit onScanLargeFile(1);
}

void OneKeyCleanView::slotScanApps()
{
    emit onScanApps(eAppScanProcess);
}

void OneKeyCleanView::slotScanCache()
{
    // The modal box blocks until it is dismissed. The method then returns, so no page switch
    // follows.
    if (CommonTools::getCacheSize() == 0) {
        ZmMessageBox box(tr("Scan completed! No need for further cleaning."), QString(), ZmMessageBox::eOK, this);
        box.setIcon(QStringLiteral("/tip_succeed.png"));
        box.exec();
        return;
    }
    // The device detail request is made before the page switch.
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    // The flag is cleared before the signal: the cleanup page opened from here sees false, so its
    // Back and Done lead to page 0.
    g_bIsOneKeyScan = false;
    emit onScanCache(eCacheCleanProcess);
}
