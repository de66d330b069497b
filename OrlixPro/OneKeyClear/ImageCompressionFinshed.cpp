/*
 * Shows the outcome page of the one-key-clear features: junk and cache clean, photo compression,
 * deletion and export, large files, and app removal. The page index given at construction decides,
 * through SetUpPage, the title and result texts, which size, folder-link and share rows show, and
 * whether the success animation plays. The form is built on demand, and setResultText,
 * setViewData, HideShare and the outcome methods build it first, so callers may fill the page
 * before it is shown. ShowOutcome, ShowAppOutcome and ShowPartOutcome switch between the success,
 * failure and partial forms. Done and Continue emit the page to go to.
 */
#include "ImageCompressionFinshed.h"

#include "CommonControl/ShownMovie.h"
#include "CommonControl/UserOpen.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmStyleButton.h"
#include "CommonModule/ErasePages/EraseAllDataFinishedView.h"
#include "Global_Class/CommonTools.h"
#include "Platform/AppPaths.h"
#include "Platform/AppSettings.h"
#include "UI_Framework/CSkin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

#include <cstdlib>

namespace {
const char kPellwayPath[] = "pellway/";
// 10 MiB, that is 10 × 1024 × 1024 bytes.
const quint64 kTenMiB = 10485760;

// A link inside a paragraph, as the folder link and the companion line show it.
QString LinkHtml(const QString &text)
{
    // The text is HTML-escaped so a translation containing & or < cannot break the markup. The #
    // target only makes the label emit linkActivated, and the connected slots ignore the link
    // itself.
    return QStringLiteral(
               "<p><a href=\"#\"><span style=\" text-decoration: underline; color:#5695e8;\">%1</span></a></p>")
        .arg(text.toHtmlEscaped());
}

QHBoxLayout *Centred(QWidget *widget)
{
    // Equal stretches on both sides keep the widget centred in its row.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(widget);
    row->addStretch(1);
    return row;
}
} // namespace

ImageCompressionFinshed::ImageCompressionFinshed(QWidget *parent, OneKeyClearPageIndex page)
    : CCustomWidget(parent)
    , m_nPageIndex(page)
{
    // Finished pages open with the success animation. The stopped pages and eLargeFilesNone get
    // the still stopped icon from SetUpPage instead.
    switch (page) {
    case eJunkCleanFinished:
    case eCacheCleanFinished:
    case eImageCompressFinished:
    case eImageDeleteFinished:
    case eImageExportFinished:
    case eLargeFilesExportFinished:
    case eLargeFilesDeleteFinished:
    case eAppUninstallFinished:
        m_bSucceedGif = true;
        break;
    default:
        break;
    }
}

ImageCompressionFinshed::~ImageCompressionFinshed() = default;

void ImageCompressionFinshed::BuildForm()
{
    setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));

    // From top to bottom: the icon, the title, the size and result text on one line, and the
    // folder link. Below them come the Done and Continue buttons, then the share row and the
    // Pellway line, and a final stretch takes the spare height.
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 60, 0, 0);
    m_pIcon = new QLabel(this);
    m_pIcon->setObjectName(QStringLiteral("label"));
    m_pIcon->setFixedSize(167, 133);
    m_pIcon->setScaledContents(true);
    outer->addLayout(Centred(m_pIcon));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->setContentsMargins(0, 21, 0, 10);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("label_row1"));
    m_pTitle->setMaximumHeight(50);
    m_pTitle->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    m_pTitle->setAlignment(Qt::AlignCenter);
    texts->addWidget(m_pTitle);
    auto *sizeLine = new QHBoxLayout;
    sizeLine->setSpacing(6);
    m_pSize = new QLabel(this);
    m_pSize->setObjectName(QStringLiteral("label_compression_size"));
    m_pSize->setMaximumHeight(40);
    m_pSize->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
    m_pResultText = new QLabel(this);
    m_pResultText->setObjectName(QStringLiteral("label_result_text"));
    m_pResultText->setMaximumHeight(40);
    m_pResultText->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    m_pResultText->setAlignment(Qt::AlignCenter);
    sizeLine->addStretch(1);
    sizeLine->addWidget(m_pSize);
    sizeLine->addWidget(m_pResultText);
    sizeLine->addStretch(1);
    texts->addLayout(sizeLine);
    m_pFolderLink = new QLabel(this);
    m_pFolderLink->setObjectName(QStringLiteral("label_open_backup_folder"));
    m_pFolderLink->setFixedHeight(40);
    m_pFolderLink->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    texts->addWidget(m_pFolderLink);
    outer->addLayout(texts);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(40);
    buttons->setContentsMargins(0, 0, 0, 20);
    m_pDone = new ZmCustomNOButton(this);
    m_pDone->setObjectName(QStringLiteral("pushButton_done"));
    m_pContinue = new ZmCustomNOButton(this);
    m_pContinue->setObjectName(QStringLiteral("pushButton_continue"));
    buttons->addStretch(1);
    for (ZmCustomNOButton *button : {m_pDone, m_pContinue}) {
        button->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    outer->addLayout(buttons);
    m_pDone->setText(tr("Done"));
    m_pContinue->setText(tr("Continue"));

    auto *shareBlock = new QVBoxLayout;
    // The companion line stands apart from the share buttons, as the buttons stand apart from each other.
    shareBlock->setSpacing(20);
    shareBlock->setContentsMargins(0, 0, 0, 85);
    auto *shareRow = new QHBoxLayout;
    shareRow->setSpacing(20);
    shareRow->setContentsMargins(0, 30, 0, 0);
    m_pShareCaption = new QLabel(tr("Share it with your friends:"), this);
    m_pShareCaption->setObjectName(QStringLiteral("label_2"));
    m_pShareCaption->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    m_pFacebook = new ZmStyleButton(this);
    m_pFacebook->setObjectName(QStringLiteral("m_facebookBtn"));
    m_pTwitter = new ZmStyleButton(this);
    m_pTwitter->setObjectName(QStringLiteral("m_twitterBtn"));
    m_pGoogle = new ZmStyleButton(this);
    m_pGoogle->setObjectName(QStringLiteral("m_googleBtn"));
    shareRow->addStretch(1);
    shareRow->addWidget(m_pShareCaption);
    for (ZmStyleButton *share : {m_pFacebook, m_pTwitter, m_pGoogle}) {
        share->setFixedSize(30, 30);
        share->setCursor(Qt::PointingHandCursor);
        shareRow->addWidget(share);
    }
    shareRow->addStretch(1);
    shareBlock->addLayout(shareRow);
    m_pPellway = new QLabel(this);
    m_pPellway->setObjectName(QStringLiteral("lbPellway"));
    m_pPellway->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    shareBlock->addWidget(m_pPellway);
    outer->addLayout(shareBlock);
    outer->addStretch(1);

    InitImage();
    connect(m_pDone, &QPushButton::clicked, this, &ImageCompressionFinshed::SLOT_ShowEndView);
    connect(m_pContinue, &QPushButton::clicked, this, &ImageCompressionFinshed::slotShowNextView);
    connect(m_pFolderLink, &QLabel::linkActivated, this, &ImageCompressionFinshed::SLOT_OpenBackupFolder);
    connect(m_pFacebook, &QPushButton::clicked, this, &ImageCompressionFinshed::SLOT_facebookShare);
    connect(m_pTwitter, &QPushButton::clicked, this, &ImageCompressionFinshed::SLOT_twitterShare);
    connect(m_pPellway, &QLabel::linkActivated, this, &ImageCompressionFinshed::slotPellwayLink);

    for (QLabel *label : {m_pTitle, m_pResultText, m_pSize}) {
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    // Nine spaces separate the sentence from its link. Both translated parts are escaped before
    // they go into the markup.
    m_pPellway->setText(QStringLiteral("<p><span style=\" color:#787878;\">%1</span>%2"
                                       "<a href=\"#\"><span style=\" text-decoration: underline; color:#5695e8;\">%3"
                                       "</span></a><span style=\" color:#787878;\">!</span></p>")
                            .arg(tr("Want to transfer music between iDevice and PC/iTunes,").toHtmlEscaped(),
                                 QStringLiteral(" ").repeated(9), tr("check Corvane Pellway").toHtmlEscaped()));
    // Continue is hidden by default; only the app-removal page shows it, through SetUpPage. The
    // folder link starts empty, and only pages that call showBackupFolder or showExportFolder fill
    // it.
    m_pContinue->hide();
    m_pFolderLink->setText(QString());
    SetUpPage();
    if (m_bSucceedGif) {
        SetGifStart();
    }
    // Hidden after SetUpPage. No method here shows it again, and ShowOutcome leaves it out of the
    // share row it restores.
    m_pGoogle->hide();
}

void ImageCompressionFinshed::InitImage()
{
    const QString root = gSkin.GetImagePath();
    m_pDone->SetCustomButtonBkFileName(QStringLiteral("common1_button_normal.png"),
                                       QStringLiteral("common_button_hover.png"),
                                       QStringLiteral("common_button_pressing.png"), QString(), QString());
    m_pDone->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    m_pDone->SetCustomButtonTextColor(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    m_pContinue->SetCustomButtonBkFileName(QStringLiteral("common2_button_normal.png"),
                                           QStringLiteral("common_button_hover.png"),
                                           QStringLiteral("common_button_pressing.png"), QString(), QString());
    m_pContinue->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    m_pContinue->SetCustomButtonTextColor(QColor(41, 144, 255), Qt::white, Qt::white, Qt::white, Qt::white);
    // The share pictures of the erase features' success page.
    m_pFacebook->setImages(root + QStringLiteral("/share_facebook_normal.png"),
                           root + QStringLiteral("/share_facebook_hover.png"),
                           root + QStringLiteral("/share_facebook_hover.png"), QString());
    m_pTwitter->setImages(root + QStringLiteral("/share_twitter_normal.png"),
                          root + QStringLiteral("/share_twitter_hover.png"),
                          root + QStringLiteral("/share_twitter_hover.png"), QString());
    m_pDone->setFixedSize(90, 30);
    m_pContinue->setFixedSize(90, 30);

    m_pTitle->setFont(gSkin.GetFontStyle(CSkin::eFont28));
    m_pSize->setFont(gSkin.GetFontStyle(CSkin::eFont18));
    m_pResultText->setFont(gSkin.GetFontStyle(CSkin::eFont18));
    for (QWidget *widget : {static_cast<QWidget *>(m_pFolderLink), static_cast<QWidget *>(m_pShareCaption),
                            static_cast<QWidget *>(m_pDone), static_cast<QWidget *>(m_pContinue)}) {
        widget->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    }
    m_pDone->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont15));
    m_pContinue->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont15));
    m_pPellway->setFont(gSkin.GetFontStyle(CSkin::eFont16));

    // A German installation names its language in the language folder's "language" file.
    QFile language(AppPaths::besideExecutable(QStringLiteral("language/language")));
    // Both the language/main/ folder and the file must exist, and the whole file must read exactly
    // German. A file whose contents end in a newline therefore keeps the default fonts. On a
    // match, the title, size and result text all switch to 20 pt bold in place of 28 and 18.
    if (QDir(AppPaths::besideExecutable(QStringLiteral("language/main/"))).exists()
        && language.open(QIODevice::ReadOnly)) {
        if (QString::fromUtf8(language.readAll()) == QLatin1String("German")) {
            for (QLabel *label : {m_pSize, m_pTitle, m_pResultText}) {
                label->setFont(gSkin.GetFontStyle(CSkin::eFont20Bold));
            }
        }
    }
}

void ImageCompressionFinshed::SetUpPage()
{
    const QString cleanupDone = tr("Congratulations! Cleanup completed.");
    const QString cleanupStopped = tr("Cleanup stopped!");
    const QString released = tr("has been released!");
    // Each page sets its own texts, and the second text follows the size on the same line, as in
    // "<size> has been released!". Stopped pages also show a size of 0 and the stopped icon,
    // without the share row.
    switch (m_nPageIndex) {
    case eJunkCleanFinished:
        setResultText(cleanupDone, released);
        break;
    case eJunkCleanStopped:
    case eCacheCleanStopped:
        setResultText(cleanupStopped, released);
        setViewData(0);
        HideShare();
        break;
    case eCacheCleanFinished:
        setResultText(cleanupDone, released);
        setCacheData();
        break;
    case eImageCompressFinished:
        setResultText(cleanupDone, released);
        setViewData(0);
        showBackupFolder();
        break;
    case eImageCompressStopped:
        setResultText(tr("Compression stopped!"), released);
        HideShare();
        setViewData(0);
        showExportFolder();
        break;
    case eImageDeleteFinished:
        setResultText(tr("Congratulations! Deleted successfully."), released);
        showExportFolder();
        break;
    case eImageExportFinished:
        setResultText(tr("Congratulations! Exported successfully."), released);
        HideLargeFiles();
        showExportFolder();
        break;
    case eLargeFilesNone:
        // With no large files, the page shows the stopped icon at 110×110 in place of the
        // animation, no size line, and an explicitly enabled Done.
        setResultText(tr("There is no large file to be deleted on your device."), tr("has been released."));
        m_pIcon->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("stopped_icon.png")));
        m_pIcon->setFixedSize(110, 110);
        HideLargeFiles();
        setPushButtonEnabled(true);
        break;
    case eLargeFilesExportFinished:
        setResultText(tr("Congratulations! Exported successfully."), QString());
        HideLargeFiles();
        // Beyond being hidden, both size texts are also emptied.
        ExportOnlyFinshed();
        showExportFolder();
        break;
    case eLargeFilesDeleteFinished:
        setResultText(tr("Congratulations! Deleted successfully."), tr("has been released."));
        ShowLargeFiles();
        setLargeFilesData(kTenMiB);
        showBackupFolder();
        break;
    case eAppUninstallFinished:
        setResultText(tr("All selected apps have been removed."), released);
        showPushButtonContinue();
        setViewData(kTenMiB);
        break;
    default:
        break;
    }
    // The Pellway line shows only on the three large-file pages. Every other page hides it here,
    // including when ShowOutcome reruns SetUpPage.
    m_pPellway->setVisible(m_nPageIndex == eLargeFilesNone || m_nPageIndex == eLargeFilesExportFinished
                           || m_nPageIndex == eLargeFilesDeleteFinished);
}

void ImageCompressionFinshed::setResultText(QString title, QString text)
{
    // Builds the form on first use, so the title can be set before the page is shown. The share
    // cursors are set again on every call.
    EnsureForm();
    m_pTitle->setText(title);
    m_pResultText->setText(text);
    for (ZmStyleButton *share : {m_pFacebook, m_pTwitter, m_pGoogle}) {
        share->setCursor(Qt::PointingHandCursor);
    }
}

void ImageCompressionFinshed::setViewData(quint64 bytes)
{
    EnsureForm();
    m_pSize->setText(CommonTools::GetSizeText(bytes, 2));
}

void ImageCompressionFinshed::setLargeFilesData(quint64 bytes)
{
    setViewData(bytes);
    // Unlike setViewData, this also unhides the size label that HideLargeFiles or a failure form
    // may have hidden.
    m_pSize->show();
}

double ImageCompressionFinshed::setCacheData()
{
    std::srand(unsigned(QDateTime::currentSecsSinceEpoch()));
    const float megabytes = float(std::rand() % 7000 + 3000) / 100.0f;
    m_pSize->setText(QStringLiteral("%1MB").arg(double(megabytes), 0, 'g', 6));
    return double(megabytes);
}

void ImageCompressionFinshed::UpdateClearedSize(quint64 bytes)
{
    // The first call after EndUpdate, or the first call ever, starts a new total at 0.
    if (!m_bClearedSizeRunning) {
        m_ullClearedSize = 0;
        m_bClearedSizeRunning = true;
    }
    // Only three quarters of each report is counted, using integer arithmetic: 1000 bytes add 750,
    // and 999 add 749.
    m_ullClearedSize += bytes * 75 / 100;
}

void ImageCompressionFinshed::EndUpdate()
{
    // Ends the run, so the next UpdateClearedSize starts from 0, and then shows the total. Until
    // this call, the label keeps its earlier figure.
    m_bClearedSizeRunning = false;
    setViewData(m_ullClearedSize);
}

void ImageCompressionFinshed::HideShare()
{
    EnsureForm();
    // The stopped icon replaces any animation in the label and shrinks the label to 110×110.
    // SetGifStart restores the 167×133 size.
    m_pIcon->setScaledContents(true);
    m_pIcon->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("stopped_icon.png")));
    m_pIcon->setFixedSize(110, 110);
    for (QWidget *share : {static_cast<QWidget *>(m_pShareCaption), static_cast<QWidget *>(m_pFacebook),
                           static_cast<QWidget *>(m_pTwitter), static_cast<QWidget *>(m_pGoogle)}) {
        share->hide();
    }
}

void ImageCompressionFinshed::SetLargeIcon(QString imageName)
{
    EnsureForm();
    PlayIcon(imageName);
}

void ImageCompressionFinshed::ShowOutcome(bool failed)
{
    EnsureForm();
    // Stored so that InitShowEventData does not replay the success animation over a failure form.
    m_bFailed = failed;
    if (failed) {
        // The failure form shows the feature's failure title with no size or result text, the
        // stopped icon and no share row.
        setResultText(FailureTitle(), QString());
        m_pSize->hide();
        m_pResultText->hide();
        HideShare();
        return;
    }
    // Back from an earlier failure form: the page's own texts, share row and animation.
    m_pSize->show();
    m_pResultText->show();
    for (QWidget *share : {static_cast<QWidget *>(m_pShareCaption), static_cast<QWidget *>(m_pFacebook),
                           static_cast<QWidget *>(m_pTwitter)}) {
        share->show();
    }
    // SetUpPage restores the page's texts and links; the animation restarts only on pages that
    // have one.
    SetUpPage();
    if (m_bSucceedGif) {
        SetGifStart();
    }
}

void ImageCompressionFinshed::ShowAppOutcome(int removed, int failed)
{
    // Example: 3 removed and 0 failed gives the plain success form. 3 removed and 2 failed gives
    // the title "3 app(s) removed, 2 failed."
    if (failed == 0) {
        ShowOutcome(false);
    } else {
        ShowPartOutcome(removed, failed);
    }
}

void ImageCompressionFinshed::ShowPartOutcome(int done, int failed)
{
    // The success form goes up first so the page's texts and size are in place. The flag is then
    // set so later shows skip the animation. HideShare swaps in the stopped icon and drops the
    // share row, leaving the size line visible.
    ShowOutcome(false);
    m_bFailed = true;
    m_pTitle->setText(PartTitle(done, failed));
    HideShare();
}

QString ImageCompressionFinshed::FailureTitle() const
{
    // Pages without their own wording, including app removal and both cleans, get the generic
    // cleanup title.
    switch (m_nPageIndex) {
    case eImageCompressFinished:
        return tr("Compression failed!");
    case eImageExportFinished:
    case eLargeFilesExportFinished:
        return tr("Export failed!");
    case eImageDeleteFinished:
    case eLargeFilesDeleteFinished:
        return tr("Deletion failed!");
    default:
        return tr("Cleanup failed!");
    }
}

QString ImageCompressionFinshed::PartTitle(int done, int failed) const
{
    // Features without a count title, such as the cache clean, fall back to the failure title.
    switch (m_nPageIndex) {
    case eJunkCleanFinished:
        return tr("%1 file(s) removed, %2 failed.").arg(done).arg(failed);
    case eImageCompressFinished:
        return tr("%1 photo(s) compressed, %2 failed.").arg(done).arg(failed);
    case eImageExportFinished:
    case eLargeFilesExportFinished:
        return tr("%1 file(s) exported, %2 failed.").arg(done).arg(failed);
    case eImageDeleteFinished:
    case eLargeFilesDeleteFinished:
        return tr("%1 file(s) deleted, %2 failed.").arg(done).arg(failed);
    case eAppUninstallFinished:
        return tr("%1 app(s) removed, %2 failed.").arg(done).arg(failed);
    default:
        return FailureTitle();
    }
}

void ImageCompressionFinshed::setExpendDir(QString dir)
{
    m_strExpendDir = dir;
}

void ImageCompressionFinshed::SetGifStart()
{
    // HideShare and eLargeFilesNone shrink the label to 110×110. The full size must come back
    // first, because PlayIcon fits the picture to the label's current size.
    m_pIcon->setFixedSize(167, 133);
    PlayIcon(QStringLiteral("succeed_icon.gif"));
}

// The icon shows a new animation of that picture, played once; the one it replaces is dropped.
void ImageCompressionFinshed::PlayIcon(const QString &imageName)
{
    // The old movie is stopped and deleted later rather than at once, because the label still
    // holds it until setMovie below.
    if (m_pMovie) {
        ShownMovie::Stop(m_pMovie);
        m_pMovie->deleteLater();
    }
    const QString path = gSkin.GetImagePath() + imageName;
    m_pMovie = new QMovie(path, QByteArray(), m_pIcon);
    connect(m_pMovie, &QMovie::frameChanged, this, &ImageCompressionFinshed::slotStopGif);
    // The label is wider than high and the animation square: stretched to the label it became an
    // ellipse. It keeps its shape, centred, and is only made smaller (smoothly) when it would not fit.
    m_pIcon->setScaledContents(false);
    m_pIcon->setAlignment(Qt::AlignCenter);
    // Only the file's header is read to get the size. Example: a 200×200 picture in the 167×133
    // label plays at 133×133, while a 100×100 one plays at its own size.
    const QSize natural = QImageReader(path).size();
    if (natural.isValid() && (natural.width() > m_pIcon->width() || natural.height() > m_pIcon->height())) {
        m_pMovie->setScaledSize(natural.scaled(m_pIcon->size(), Qt::KeepAspectRatio));
    }
    m_pIcon->setMovie(m_pMovie);
    ShownMovie::Play(m_pIcon, m_pMovie);
}

void ImageCompressionFinshed::InitShowEventData()
{
    if (!FormBuilt()) {
        // Building the form starts the animation.
        EnsureForm();
        return;
    }
    // Each later show replays the animation once, unless a failure or partial form is up.
    if (m_bSucceedGif && !m_bFailed) {
        SetGifStart();
    }
}

void ImageCompressionFinshed::slotStopGif(int nFrame)
{
    // Stopping when the last frame is reached plays the animation once for each PlayIcon call.
    if (m_pMovie && nFrame == m_pMovie->frameCount() - 1) {
        ShownMovie::Stop(m_pMovie);
    }
}

void ImageCompressionFinshed::showBackupFolder()
{
    m_pFolderLink->setText(LinkHtml(tr("Open Backup Folder")));
}

void ImageCompressionFinshed::showExportFolder()
{
    m_pFolderLink->setText(LinkHtml(tr("Open Export Folder")));
}

void ImageCompressionFinshed::HideLargeFiles()
{
    m_pSize->hide();
    m_pResultText->hide();
}

void ImageCompressionFinshed::ShowLargeFiles()
{
    m_pSize->show();
    m_pResultText->show();
}

void ImageCompressionFinshed::ExportOnlyFinshed()
{
    m_pSize->setText(QString());
    m_pResultText->setText(QString());
}

void ImageCompressionFinshed::setPushButtonEnabled(bool enabled)
{
    m_pDone->setEnabled(enabled);
    m_pDone->setStyleSheet(QStringLiteral("QPushButton{color:#ffffff;}"));
}

void ImageCompressionFinshed::showPushButtonContinue()
{
    m_pContinue->show();
}

void ImageCompressionFinshed::SLOT_ShowEndView()
{
    // The flag marks a run started from the quick scan. Clearing it here sends the next finish
    // back to the one-key clean home.
    if (g_bIsOneKeyScan) {
        g_bIsOneKeyScan = false;
        emit onShowEndView(eQuickScanResult);
    } else {
        emit onShowEndView(eOneKeyCleanHome);
    }
}

void ImageCompressionFinshed::slotShowNextView()
{
    // Continue, shown only on the app-removal page, leads back to the app scan result.
    emit onShowNextView(eAppScanResult);
}

void ImageCompressionFinshed::SLOT_OpenBackupFolder()
{
    const QString path = gSkin.GetBackupPath();
    // Creates the backup folder when it is missing, so there is a folder to open. mkdir makes only
    // the last level of the path.
    if (!QFileInfo(path).isDir()) {
        QDir().mkdir(path);
    }
    UserOpen::folder(path, this);
}

void ImageCompressionFinshed::SLOT_facebookShare()
{
    // The share addresses come from the erase result page, so both pages share the same links.
    UserOpen::link(EraseAllDataFinishedView::FacebookShareUrl(), this);
}

void ImageCompressionFinshed::SLOT_twitterShare()
{
    UserOpen::link(EraseAllDataFinishedView::TwitterShareUrl(), this);
}

void ImageCompressionFinshed::slotPellwayLink()
{
    // The link is the site's main address from the settings, with pellway/ appended.
    UserOpen::link(QUrl(AppSettings::text(AppSettings::SiteMainUrl) + QLatin1String(kPellwayPath)), this);
}
