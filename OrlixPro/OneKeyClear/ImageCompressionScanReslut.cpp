/*
 * Builds and fills the scan-result page of the photo flow. It has two columns: one estimates what
 * lossless compression could free, the other totals the photos that export-and-delete could move
 * off the device. Below them are the two action buttons and a Back button. The constructor builds
 * the form with InitView, adjusts fonts for some languages and wires the three buttons. InitResult
 * then reads the scan lists under the global list mutex, writes both size lines and enables each
 * action only when its total is non-zero. Compress asks for a folder and posts a task before
 * switching page; Export and Back only switch pages.
 */
#include "ImageCompressionScanReslut.h"

#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmStyleButton.h"
#include "Controller/Controller.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/QuickCleanColours.h"
#include "OneKeyClear/ScanResultBack.h"
#include "UI_Framework/CSkin.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QVBoxLayout>

namespace {
// Task id posted to the controller when the user starts compression.
const int kTaskPhotoCompress = 2048;
using QuickCleanColours::kBlue;
using QuickCleanColours::kWhite;
// Colours the size figure inside both size lines.
const QLatin1String kOrange("#f7961f");

// Creates a child label with a fixed size, style sheet, alignment and skin font; the parent widget
// owns it.
QLabel *MakeLabel(QWidget *parent, const char *name, const QSize &size, const QString &sheet, Qt::Alignment align,
                  CSkin::FontStyle font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(size);
    label->setStyleSheet(sheet);
    label->setAlignment(align);
    label->setFont(gSkin.GetFontStyle(font));
    return label;
}

// The pixmap path is the skin's image folder followed by the given name, so the name carries its
// own leading slash, as in "/img_export.png". The picture is stretched to the label's fixed size.
QLabel *MakePicture(QWidget *parent, const char *name, const QSize &size, const QString &image)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(size);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(gSkin.GetImagePath() + image));
    return label;
}

// Every action button uses the 160 px compression artwork in all states.
ZmCustomNOButton *MakeActionButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new ZmCustomNOButton(parent);
    button->setObjectName(QLatin1String(name));
    const QFont font = gSkin.GetFontStyle(CSkin::eFont15);
    // 160 px holds the English texts; a longer translation widens the button, with 10 px on each side.
    const int width = qMax(160, QFontMetrics(font).horizontalAdvance(text) + 20);
    button->setFixedSize(width, 30);
    button->setText(text);
    button->SetCustomButtonBkFileName(QStringLiteral("/compress_button160_normal.png"),
                                      QStringLiteral("/compress_button160_hover.png"),
                                      QStringLiteral("/compress_button160_pressing.png"), QString(),
                                      QStringLiteral("/compress_button160_disable.png"));
    // The text area spans the whole button, widened or not, so the text stays centred.
    button->SetCustomButtonTextPos(QRect(0, 0, width, 30));
    button->SetCustomButtonTextColor(kWhite, kWhite, kWhite, kWhite, kWhite);
    button->SetBtnTextFont(font);
    return button;
}
} // namespace

// InitView must run first, because the language tweaks below use the labels and buttons it
// creates. French matches two branches: bold 14 size lines and font 13 on both buttons.
ImageCompressionScanReslut::ImageCompressionScanReslut(QWidget *parent)
    : CCustomWidget(parent)
{
    setObjectName(QStringLiteral("ImageCompressionScanReslut"));
    resize(934, 637);
    InitView();

    if (g_sAppLanguage == QLatin1String("Japanese") || g_sAppLanguage == QLatin1String("Spanish")
        || g_sAppLanguage == QLatin1String("French")) {
        m_pCompressSize->setFont(gSkin.GetFontStyle(CSkin::eFont14Bold));
        m_pExportSize->setFont(gSkin.GetFontStyle(CSkin::eFont14Bold));
    }
    if (g_sAppLanguage == QLatin1String("Portuguese")) {
        m_pCompress->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont11));
    }
    if (g_sAppLanguage == QLatin1String("Dutch") || g_sAppLanguage == QLatin1String("French")) {
        m_pExport->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont13));
        m_pCompress->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont13));
    }

    connect(m_pBack, &QPushButton::clicked, this, &ImageCompressionScanReslut::SLOT_ShowBackView);
    connect(m_pExport, &QPushButton::clicked, this, &ImageCompressionScanReslut::SLOT_BrowseView);
    connect(m_pCompress, &QPushButton::clicked, this, &ImageCompressionScanReslut::SLOT_CompressView);
}

ImageCompressionScanReslut::~ImageCompressionScanReslut() = default;

// Builds the whole form into one vertical layout: the two columns, the action row, a rule, and the
// bottom row with Back. Every widget is a child of this page, which owns them.
void ImageCompressionScanReslut::InitView()
{
    const Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 40, 0, 0);
    outer->setSpacing(0);

    // Left column: the compression estimate over its picture.
    auto *left = new QVBoxLayout;
    left->setSpacing(10);
    m_pCompressSize = MakeLabel(this, "label_compress_size", QSize(345, 48),
                                QStringLiteral("color: rgb(72, 72, 72); background: transparent;"), topCentre,
                                CSkin::eFont16);
    m_pCompressSize->setWordWrap(true);
    // Placeholder until InitResult calls SetCompressData.
    m_pCompressSize->setText(QStringLiteral("600MB"));
    auto *picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("widget"));
    picture->setFixedSize(345, 234);
    MakePicture(picture, "label_image1", QSize(345, 220), QStringLiteral("/img_compression_bg.png"));
    QLabel *before = MakeLabel(picture, "label_7", QSize(170, 40),
                               QStringLiteral("color: rgb(255, 255, 255); background: transparent;"),
                               Qt::AlignLeft | Qt::AlignVCenter, CSkin::eFont13);
    before->move(10, 190);
    before->setText(tr("Before (26MB)"));
    QLabel *after = MakeLabel(picture, "label_8", QSize(170, 40),
                              QStringLiteral("color: rgb(247, 150, 31); background: transparent;"),
                              Qt::AlignRight | Qt::AlignVCenter, CSkin::eFont13Bold);
    after->move(160, 190);
    after->setText(tr("After (1.2MB)"));
    QLabel *compressNote = MakeLabel(this, "label_3", QSize(345, 50), QStringLiteral("color: rgb(120, 120, 120);"),
                                     topCentre, CSkin::eFont11);
    compressNote->setWordWrap(true);
    compressNote->setText(tr("Lossless compression to free up about 75% of your camera's photo space."));
    left->addWidget(m_pCompressSize);
    left->addWidget(picture);
    left->addWidget(compressNote);

    // Right column: the export total over its picture.
    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    m_pExportSize = MakeLabel(this, "label_export_size", QSize(345, 48), QStringLiteral("color: rgb(72, 72, 72);"),
                              topCentre, CSkin::eFont16);
    m_pExportSize->setWordWrap(true);
    // Placeholder until InitResult writes the export total.
    m_pExportSize->setText(QStringLiteral("0KB"));
    auto *exportPicture = new QWidget(this);
    exportPicture->setObjectName(QStringLiteral("widget_2"));
    exportPicture->setFixedSize(325, 189);
    MakePicture(exportPicture, "label_image2", QSize(325, 189), QStringLiteral("/img_export.png"));
    QLabel *exportNote = MakeLabel(this, "label_5", QSize(345, 66), QStringLiteral("color: rgb(120, 120, 120);"),
                                   topCentre, CSkin::eFont11);
    exportNote->setWordWrap(true);
    exportNote->setText(tr("Export selected photos to PC and delete them from iOS device to save more space."));
    right->addWidget(m_pExportSize);
    // The export picture is 189 px tall against the 234 px compression picture, so 45 px of
    // spacing follows it.
    right->addWidget(exportPicture, 0, Qt::AlignHCenter);
    // The notes of both columns start on one line.
    right->addSpacing(234 - 189);
    right->addWidget(exportNote);

    auto *separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("label_separate"));
    separator->setFixedWidth(1);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));

    // The outer stretches centre the two 345 px columns, with 50 px between each column and the
    // separator.
    auto *columns = new QHBoxLayout;
    columns->setSpacing(50);
    columns->addStretch();
    columns->addLayout(left);
    columns->addWidget(separator);
    columns->addLayout(right);
    columns->addStretch();
    outer->addLayout(columns);

    m_pCompress = MakeActionButton(this, "pushButton_compress", tr("Backup & Compress"));
    m_pExport = MakeActionButton(this, "pushButton_export", tr("Export & Delete"));
    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 10, 0, 30);
    actions->addStretch();
    // Each button gets a fixed 92 px on both sides. The three stretches share the remaining width
    // equally, so the buttons stay evenly spread as the page widens.
    actions->addSpacing(92);
    actions->addWidget(m_pCompress);
    actions->addSpacing(92);
    actions->addStretch();
    actions->addSpacing(92);
    actions->addWidget(m_pExport);
    actions->addSpacing(92);
    actions->addStretch();
    outer->addLayout(actions);
    outer->addStretch();

    auto *rule = new QLabel(this);
    rule->setObjectName(QStringLiteral("label_10"));
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
    outer->addWidget(rule);

    m_pBack = new ZmCustomNOButton(this);
    m_pBack->setObjectName(QStringLiteral("pushButton_back"));
    m_pBack->setFixedSize(110, 30);
    m_pBack->setText(tr("       Back"));
    // The arrow is part of the Back picture.
    m_pBack->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
                                       QStringLiteral("back_button_hover.png"),
                                       QStringLiteral("back_button_pressing.png"), QString(), QString());
    m_pBack->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    m_pBack->SetCustomButtonTextColor(kBlue, kWhite, kWhite, kWhite, kWhite);
    m_pBack->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont15));
    // The Start button sits at the right of the bottom row but is created hidden, and nothing here
    // shows it.
    auto *start = new ZmStyleButton(this);
    start->setObjectName(QStringLiteral("pushButton_start"));
    start->setFixedSize(120, 31);
    start->setText(tr("Start"));
    start->hide();
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(30, 20, 30, 20);
    bottom->addWidget(m_pBack);
    bottom->addStretch();
    bottom->addWidget(start);
    outer->addLayout(bottom);
}

// Estimates what compression frees and totals what export could remove, then updates both lines
// and buttons. The locker is scoped to the inner block, so the mutex is released before any widget
// is touched.
void ImageCompressionScanReslut::InitResult()
{
    quint64 estimate = 0;
    quint64 photos = 0;
    {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        // The share is taken per photo on whole bytes, as the compression reports it per photo.
        for (const ScanResultInfo &record : qAsConst(global->m_obOneKeyScanResult.m_obLCompressPhotos)) {
            // Three quarters of each photo, truncated per photo. A 4,000,001-byte photo adds
            // 300,000,075 / 100 = 3,000,000 bytes. A negative size counts as zero, so it cannot
            // lower the total.
            estimate += static_cast<quint64>(qMax<qint64>(record.llSize, 0)) * 75 / 100;
        }
        // The export total is the plain sum of the export list as CommonTools computes it, with no
        // share taken.
        photos = CommonTools::getTotalSize(global->m_obOneKeyScanResult.m_obLExportPhotos);
    }
    SetCompressData(estimate);
    m_pCompress->SetCustomButtonEnable(estimate != 0);
    m_pExportSize->setText(tr("Export and deletion of photos can help you save up to <font color = '%1'>%2</font>")
                               .arg(kOrange, CommonTools::GetSizeText(photos, 2)));
    m_pExport->SetCustomButtonEnable(photos != 0);
}

// Writes the compression estimate in orange inside the translated sentence; called by InitResult
// with the 75% estimate.
void ImageCompressionScanReslut::SetCompressData(quint64 bytes)
{
    m_pCompressSize->setText(tr("<font color = '%1'>%2</font> space can be saved by lossless photo compression.")
                                 .arg(kOrange, CommonTools::GetSizeText(bytes, 2)));
}

// Nothing is posted and no page changes when ExportFolderChoice::Choose returns false. Otherwise
// the task is posted before the page switch, so the next page opens with the compression already
// queued.
void ImageCompressionScanReslut::SLOT_CompressView()
{
    if (!ExportFolderChoice::Choose(this)) {
        return;
    }
    CController::GetInstance()->PostOneKeyClearTask(kTaskPhotoCompress);
    emit onCompressView(eImageCompressExport);
}

// Only switches to the browse page; the export itself is not started here.
void ImageCompressionScanReslut::SLOT_BrowseView()
{
    emit onExportView(eImageExportBrowse);
}

// ScanResultBack::Leave receives the page and a callback. This page emits onShowBackView only with
// the page number that Leave passes to the callback.
void ImageCompressionScanReslut::SLOT_ShowBackView()
{
    ScanResultBack::Leave(this, [this](int page) { emit onShowBackView(page); });
}
