/*
 * Shows the one-key scan result. A header gives the total that can still be freed and the amount
 * already released. Below it are five tiles (junk, temporary files, photos, large files, apps),
 * each with an icon, a size and a button that opens that category's page. BuildForm lays out the
 * page and starts every tile at zero with a disabled Done button. UpdateResultInfo refills one
 * tile from the shared scan result for a task type, then UpdateSum rebuilds the header total from
 * the five tiles. UpdateClearSize sets or adds to the released amount. Both update methods call
 * EnsureForm before writing to any label.
 */
#include "OneKeyCleanResultView.h"

#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmDrawLabel.h"
#include "Controller/Controller.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "OneKeyClear/JunkCleanScanResultView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/QuickCleanColours.h"
#include "OneKeyClear/ScanResultBack.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QVBoxLayout>

namespace {
using QuickCleanColours::kBlue;
using QuickCleanColours::kWhite;

// Creates a label parented to parent, with its text colour put into the style sheet exactly as
// given, for example "rgb(72, 72, 72)".
QLabel *colouredLabel(const char *colour, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return label;
}

// A 1 px light-grey line that separates the page's sections.
QLabel *rule(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedHeight(1);
    label->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
    return label;
}
} // namespace

// One tile row: icon, title, "About"/value text, orange figure, then a stretch that pushes the
// button to the right edge.
OneScanResultSubWidget::OneScanResultSubWidget(QWidget *parent)
    : QWidget(parent)
{
    resize(400, 43);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(50, 0, 100, 0);
    m_pImage = new ZmDrawLabel(this);
    m_pImage->setFixedSize(34, 34);
    m_pImage->setScaledContents(true);
    m_pText = colouredLabel("rgb(72, 72, 72)", this);
    m_pValue = colouredLabel("rgb(72, 72, 72)", this);
    m_pFigure = colouredLabel("rgb(247, 150, 31)", this);
    m_pButton = new ZmCustomNOButton(this);
    m_pButton->setFixedSize(90, 30);
    m_pButton->setFlat(true);
    layout->addWidget(m_pImage);
    layout->addWidget(m_pText);
    layout->addWidget(m_pValue);
    layout->addWidget(m_pFigure);
    layout->addStretch();
    layout->addWidget(m_pButton);

    // The button text is green while the button is enabled and grey while it is disabled, so a
    // zero-size tile's Done button looks inactive.
    QPalette palette = m_pButton->palette();
    palette.setColor(QPalette::ButtonText, gSkin.GetColorStyle(CSkin::eColorGreen));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, gSkin.GetColorStyle(CSkin::eColorGrey));
    m_pButton->setPalette(palette);
    const QFont font = gSkin.GetFontStyle(CSkin::eFont14);
    for (QWidget *widget : {static_cast<QWidget *>(m_pButton), static_cast<QWidget *>(m_pText),
                            static_cast<QWidget *>(m_pValue), static_cast<QWidget *>(m_pFigure)}) {
        widget->setFont(font);
    }
    // A click is passed on as ShowNextView, which the result page connects to the matching
    // category slot.
    connect(m_pButton, &QPushButton::clicked, this, &OneScanResultSubWidget::clickedNext);
}

OneScanResultSubWidget::~OneScanResultSubWidget() = default;

void OneScanResultSubWidget::clickedNext()
{
    emit ShowNextView();
}

// This is the shared tail of the three setters. It keeps size in m_llSize and re-applies the
// button's text, enabled state, background images and colours on every call, so the last setter
// called decides the whole look.
void OneScanResultSubWidget::FillCommon(const QString &icon, const QString &title, const quint64 &size,
                                        const QString &buttonText, const bool &enabled)
{
    m_pImage->setImages(icon);
    m_pText->setText(title);
    m_llSize = size;
    m_pButton->setText(buttonText);
    m_pButton->SetCustomButtonEnable(enabled);
    m_pButton->SetCustomButtonBkFileName(
        QStringLiteral("common2_button_normal.png"), QStringLiteral("common_button_hover.png"),
        QStringLiteral("common_button_pressing.png"), QString(), QStringLiteral("common_button_disable.png"));
    m_pButton->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    m_pButton->SetCustomButtonTextColor(kBlue, kWhite, kWhite, kWhite, kWhite);
    update();
}

// The plain layout: "About" followed by the size text in the orange figure label.
void OneScanResultSubWidget::SetInfo(const QString &icon, const QString &title, const quint64 &size,
                                     const QString &buttonText, const bool &enabled)
{
    m_pValue->setText(tr("About"));
    m_pFigure->setText(CommonTools::GetSizeText(size, 2));
    FillCommon(icon, title, size, buttonText, enabled);
}

void OneScanResultSubWidget::SetCacheInfo(const QString &icon, const QString &title, const quint64 &size,
                                          const QString &buttonText, const bool &enabled)
{
    // A previous zero-size call may have hidden the "About" label, so it is shown again before
    // deciding.
    m_pValue->show();
    if (size > 0) {
        m_pFigure->setText(CommonTools::GetSizeText(size, 2));
    } else {
        m_pFigure->setText(tr("Too few temporary files on your iPhone to clean."));
        m_pValue->hide();
    }
    m_pValue->setText(tr("About"));
    FillCommon(icon, title, size, buttonText, enabled);
}

void OneScanResultSubWidget::SetImageInfo(const QString &icon, const QString &title, const quint64 &size,
                                          const QString &buttonText, const bool &enabled)
{
    // One sentence with the figure inside, so a translation can place its verb after the figure.
    m_pValue->setTextFormat(Qt::RichText);
    // The size text is HTML-escaped before it goes into the rich-text label, so it can only be
    // shown as text and never read as markup.
    m_pValue->setText(tr("You can save up to %1")
                          .arg(QStringLiteral("<font color='#f7961f'>%1</font>")
                                   .arg(CommonTools::GetSizeText(size, 2).toHtmlEscaped())));
    // The figure label is emptied and hidden because the size is already inside the sentence.
    m_pFigure->clear();
    m_pFigure->hide();
    FillCommon(icon, title, size, buttonText, enabled);
}

// Builds nothing itself; the widgets are created by BuildForm.
OneKeyCleanResultView::OneKeyCleanResultView(QWidget *parent)
    : CCustomWidget(parent)
{
}

OneKeyCleanResultView::~OneKeyCleanResultView() = default;

// Lays out the header, the five tiles and the Back/Rescan row, sets fonts and button images,
// starts every tile empty, and wires the clicks to the slots below.
void OneKeyCleanResultView::BuildForm()
{
    const QString root = gSkin.GetImagePath();

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *header = new QWidget(this);
    header->setFixedHeight(120);
    header->setAttribute(Qt::WA_TranslucentBackground);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setSpacing(15);
    headerLayout->setContentsMargins(32, 54, 32, 0);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(8, 0, 0, 0);
    auto *device = new QLabel(header);
    device->setFixedSize(21, 42);
    device->setScaledContents(true);
    device->setPixmap(QPixmap(root + QStringLiteral("/device_mini.png")));
    row->addWidget(device);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->setContentsMargins(24, 0, 0, 0);
    auto *sumLine = new QHBoxLayout;
    // The header has two lines: an orange figure followed by its text, once for the amount still
    // to free and once for the amount released.
    m_pSum = colouredLabel("rgb(247, 150, 31)", header);
    m_pSumText = colouredLabel("rgb(72, 72, 72)", header);
    sumLine->addWidget(m_pSum);
    sumLine->addWidget(m_pSumText);
    sumLine->addStretch();
    auto *freedLine = new QHBoxLayout;
    m_pFreed = colouredLabel("rgb(247, 150, 31)", header);
    m_pFreedText = colouredLabel("rgb(41, 144, 255)", header);
    freedLine->addWidget(m_pFreed);
    freedLine->addWidget(m_pFreedText);
    freedLine->addStretch();
    lines->addLayout(sumLine);
    lines->addLayout(freedLine);
    row->addLayout(lines);
    headerLayout->addLayout(row);
    outer->addWidget(header);
    outer->addWidget(rule(this));

    auto *tiles = new QVBoxLayout;
    tiles->setSpacing(28);
    tiles->setContentsMargins(0, 24, 0, 0);
    m_pJunk = new OneScanResultSubWidget(this);
    m_pCache = new OneScanResultSubWidget(this);
    m_pImage = new OneScanResultSubWidget(this);
    m_pLargeFiles = new OneScanResultSubWidget(this);
    m_pApps = new OneScanResultSubWidget(this);
    for (QWidget *tile : {m_pJunk, m_pCache, m_pImage, m_pLargeFiles, m_pApps}) {
        tiles->addWidget(tile);
    }
    tiles->addStretch();
    // A stretch factor of 1 gives the tile area all the spare height, so the separator and buttons
    // stay at the bottom.
    outer->addLayout(tiles, 1);
    outer->addWidget(rule(this));

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(32, 24, 32, 24);
    m_pBack = new ZmCustomNOButton(this);
    m_pBack->setFixedSize(110, 30);
    m_pBack->setFlat(true);
    m_pRescan = new ZmCustomNOButton(this);
    m_pRescan->setFixedSize(90, 30);
    m_pRescan->setFlat(true);
    const QFont buttonFont = FormFont(QStringLiteral("Avenir"), 14);
    m_pBack->setFont(buttonFont);
    m_pRescan->setFont(buttonFont);
    buttons->addWidget(m_pBack);
    buttons->addStretch();
    buttons->addWidget(m_pRescan);
    outer->addLayout(buttons);

    m_pBack->setText(tr("Back"));
    m_pRescan->setText(tr("Rescan"));
    m_pBack->SetCustomButtonTextPos(QRect(10, 0, 110, 30));
    m_pBack->SetCustomButtonTextColor(kBlue, kWhite, kWhite, kWhite, kWhite);
    m_pBack->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
                                       QStringLiteral("back_button_hover.png"),
                                       QStringLiteral("back_button_pressing.png"), QString(), QString());
    m_pRescan->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    m_pRescan->SetCustomButtonTextColor(kWhite, kWhite, kWhite, kWhite, kWhite);
    m_pRescan->SetCustomButtonBkFileName(QStringLiteral("common1_button_normal.png"),
                                         QStringLiteral("common_button_hover.png"),
                                         QStringLiteral("common_button_pressing.png"), QString(), QString());
    // The Portuguese label is too long for the button in the form's font.
    if (g_sAppLanguage == QLatin1String("Portuguese")) {
        m_pRescan->setFont(gSkin.GetFontStyle(CSkin::eFont13));
    }
    m_pFreed->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    m_pFreedText->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    m_pSum->setFont(gSkin.GetFontStyle(CSkin::eFont18));
    m_pSumText->setFont(gSkin.GetFontStyle(CSkin::eFont18));

    // The sum starts at zero, while the released line shows whatever m_llClearSize already holds.
    m_pSum->setText(CommonTools::GetSizeText(0, 2));
    m_pFreed->setText(CommonTools::GetSizeText(m_llClearSize, 2));
    m_pSumText->setText(tr(" More can be freed up."));
    m_pFreedText->setText(tr(" has been released!"));
    // Each tile starts at 0 with a disabled Done button, using the same setter UpdateResultInfo
    // later calls for it. That keeps each tile's layout the same when it is refilled.
    m_pJunk->SetInfo(root + QStringLiteral("/quick_junk_files.png"), tr("Junk Files:"), 0, tr("Done"), false);
    m_pCache->SetCacheInfo(root + QStringLiteral("/quick_temp_files.png"), tr("Temporary Files:"), 0, tr("Done"),
                           false);
    m_pImage->SetImageInfo(root + QStringLiteral("/quick_photos.png"), tr("Photos:"), 0, tr("Done"), false);
    m_pLargeFiles->SetImageInfo(root + QStringLiteral("/quick_large_files.png"), tr("Large Files:"), 0, tr("Done"),
                                false);
    m_pApps->SetImageInfo(root + QStringLiteral("/quick_apps.png"), tr("Apps:"), 0, tr("Done"), false);
    m_pSum->setAttribute(Qt::WA_TranslucentBackground);
    m_pFreedText->setAttribute(Qt::WA_TranslucentBackground);

    connect(m_pJunk, &OneScanResultSubWidget::ShowNextView, this, &OneKeyCleanResultView::slotShowJunkView);
    connect(m_pCache, &OneScanResultSubWidget::ShowNextView, this, &OneKeyCleanResultView::slotShowCacheView);
    connect(m_pImage, &OneScanResultSubWidget::ShowNextView, this, &OneKeyCleanResultView::slotShowImageView);
    connect(m_pLargeFiles, &OneScanResultSubWidget::ShowNextView, this, &OneKeyCleanResultView::slotShowLargeFilesView);
    connect(m_pApps, &OneScanResultSubWidget::ShowNextView, this, &OneKeyCleanResultView::slotShowAppView);
    connect(m_pRescan, &QPushButton::clicked, this, &OneKeyCleanResultView::slotRescan);
    connect(m_pBack, &QPushButton::clicked, this, &OneKeyCleanResultView::slotBackHome);
}

// nTaskType is a single flag value. 2 selects temporary files, 8 large files, 16 apps, 1024
// photos, and any of 32 to 512 refills the junk tile. Any other value leaves tile null, so only
// the sum is recomputed.
void OneKeyCleanResultView::UpdateResultInfo(int nTaskType)
{
    EnsureForm();
    const QString root = gSkin.GetImagePath();
    CGlobalData *global = CGlobalData::GetInstance();
    quint64 size = 0;
    OneScanResultSubWidget *tile = nullptr;
    QString icon;
    QString title;
    {
        // The worker fills the lists under this lock while a scan runs.
        QMutexLocker locker(&global->ListMutex());
        const OneKeyScanResult &result = global->m_obOneKeyScanResult;
        switch (nTaskType) {
        // No size is read here; the temporary-file estimate is computed after the lock is
        // released.
        case 2:
            tile = m_pCache;
            break;
        case 8:
            size = CommonTools::getTotalSize(result.m_obLLargeFiles);
            tile = m_pLargeFiles;
            icon = QStringLiteral("/quick_large_files.png");
            title = tr("Large Files:");
            break;
        case 16:
            size = CommonTools::getTotalSize(result.m_obLApps);
            tile = m_pApps;
            icon = QStringLiteral("/quick_apps.png");
            title = tr("Apps:");
            break;
        case 32:
        case 64:
        case 128:
        case 256:
        case 512: {
            // Crash logs below kMinCrashLogBytes count as 0. For example, a small crash-log total
            // plus 2 MB of download temp files and nothing else gives 2 MB, and the tile shows an
            // enabled Clean button.
            const quint64 crash = CommonTools::getTotalSize(result.m_obLCrashLogs);
            size = (crash < JunkCleanScanResultView::kMinCrashLogBytes ? 0 : crash)
                + CommonTools::getTotalSize(result.m_obLDownloadTempFiles)
                + CommonTools::getTotalSize(result.m_obLiTunesCaches)
                + CommonTools::getTotalSize(result.m_obLPhotoCaches)
                + CommonTools::getTotalSize(result.m_obLUserStorageFiles);
            tile = m_pJunk;
            icon = QStringLiteral("/quick_junk_files.png");
            title = tr("Junk Files:");
            break;
        }
        case 1024:
            size = CommonTools::getTotalSize(result.m_obLExportPhotos);
            tile = m_pImage;
            icon = QStringLiteral("/quick_photos.png");
            title = tr("Photos:");
            break;
        default:
            break;
        }
    }
    // Each tile is refilled with the setter it was built with. A size of zero gives a disabled
    // Done button; anything else gives Clean.
    if (tile == m_pCache) {
        // The estimate takes the list lock itself.
        size = CommonTools::getCacheSize();
        m_pCache->SetCacheInfo(root + QStringLiteral("/quick_temp_files.png"), tr("Temporary Files:"), size,
                               size != 0 ? tr("Clean") : tr("Done"), size != 0);
    } else if (tile == m_pJunk) {
        tile->SetInfo(root + icon, title, size, size != 0 ? tr("Clean") : tr("Done"), size != 0);
    } else if (tile) {
        tile->SetImageInfo(root + icon, title, size, size != 0 ? tr("Clean") : tr("Done"), size != 0);
    }
    UpdateSum();
}

// The header total is rebuilt from what each tile holds, so a tile refilled with 0 after cleaning
// drops out of the sum.
void OneKeyCleanResultView::UpdateSum()
{
    const quint64 sum = m_pJunk->getSize() + m_pCache->getSize() + m_pImage->getSize() + m_pLargeFiles->getSize()
        + m_pApps->getSize();
    m_pSum->setText(CommonTools::GetSizeText(sum, 2));
}

// Mode 0 replaces the released amount, and any other mode adds to it. For example, 100 MB in mode
// 0 and then 50 MB in mode 1 shows 150 MB.
void OneKeyCleanResultView::UpdateClearSize(qulonglong size, int mode)
{
    EnsureForm();
    if (mode == 0) {
        m_llClearSize = size;
    } else {
        m_llClearSize += size;
    }
    m_pFreed->setText(CommonTools::GetSizeText(m_llClearSize, 2));
}

void OneKeyCleanResultView::slotRescan()
{
    emit Rescan();
}

void OneKeyCleanResultView::slotBackHome()
{
    // The home page is requested only when the confirmation returns true; otherwise the page
    // stays.
    if (ScanResultBack::Confirm(this)) {
        emit onBackHome(eOneKeyCleanHome);
    }
}

void OneKeyCleanResultView::slotShowJunkView()
{
    emit ShowJunkView(eJunkScanResult);
}

void OneKeyCleanResultView::slotShowImageView()
{
    emit ShowImageView(eImageScanResult);
}

void OneKeyCleanResultView::slotShowLargeFilesView()
{
    emit ShowLargeFilesView(eLargeFilesScanResult);
}

void OneKeyCleanResultView::slotShowAppView()
{
    emit ShowAppView(eAppScanResult);
}

// Unlike the other four tiles, this one first asks the controller for the device's detail
// information and sets the one-key flag. It then opens the cache clean process page rather than a
// scan-result page.
void OneKeyCleanResultView::slotShowCacheView()
{
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    g_bIsOneKeyScan = true;
    emit ShowCacheView(eCacheCleanProcess);
}
