/*
 * Builds the progress page for the photo and large-file tasks: a header holding the device
 * picture, a headline and a progress bar, above a centred animation. The constructor lays out the
 * widgets, then picks the headline, the animation and the bar's mode from the page index. SetInfo
 * applies the pictures and text. On the large-file export page the bar starts at 1 %, then moves
 * as SetTotalExport gives the file count and SetLargeFileView reports each finished file. The
 * other pages hand the bar a fixed estimate.
 */
#include "LargeFilesProcessView.h"

#include "CommonControl/ShownMovie.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "UI_Framework/CSkin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// The estimate of the timed pages, whatever the number of files.
const int kTimedMinutes = 5;
} // namespace

LargeFilesProcessView::LargeFilesProcessView(QWidget *parent, OneKeyClearPageIndex page)
    : CCustomWidget(parent)
{
    setObjectName(QStringLiteral("LargeFilesProcessView"));
    resize(846, 592);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(40, 5, 40, 5);

    auto *head = new QWidget(this);
    head->setObjectName(QStringLiteral("widget"));
    head->setMinimumSize(0, 85);
    // 16777215 is Qt's largest widget size, so together with the minimum this pins the header at
    // exactly 85 px high.
    head->setMaximumSize(16777215, 85);
    auto *horizontalLayout = new QHBoxLayout(head);
    horizontalLayout->setSpacing(12);
    horizontalLayout->setContentsMargins(8, 0, 0, 0);
    m_pImageMini = new QLabel(head);
    m_pImageMini->setObjectName(QStringLiteral("labelImageMini"));
    m_pImageMini->setFixedSize(21, 42);
    m_pImageMini->setScaledContents(true);
    m_pImageMini->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(m_pImageMini);
    auto *gridLayout = new QGridLayout;
    gridLayout->setSpacing(6);
    // This expanding spacer and the one in row 3 take the spare height above and below, which
    // keeps the headline and the bar vertically centred in the header.
    gridLayout->addItem(new QSpacerItem(644, 13, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    m_pInfo = new QLabel(head);
    m_pInfo->setObjectName(QStringLiteral("labelInfo"));
    m_pInfo->setStyleSheet(QStringLiteral("color: #2990ff;"));
    // This text stays only when the page index matches none of the switch cases below; otherwise
    // SetInfo replaces it.
    m_pInfo->setText(tr("Deleting large files. Please do not use the device to avoid any problems."));
    gridLayout->addWidget(m_pInfo, 1, 0);
    m_pProgress = new ZmProgressBarGif(head);
    m_pProgress->setObjectName(QStringLiteral("widgetPro"));
    m_pProgress->setMinimumHeight(24);
    gridLayout->addWidget(m_pProgress, 2, 0);
    gridLayout->addItem(new QSpacerItem(644, 13, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    horizontalLayout->addLayout(gridLayout);
    verticalLayout->addWidget(head);

    auto *rule = new QLabel(this);
    rule->setObjectName(QStringLiteral("label"));
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
    verticalLayout->addWidget(rule);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget_2"));
    auto *gridLayout2 = new QGridLayout(body);
    gridLayout2->setSpacing(6);
    gridLayout2->setContentsMargins(11, 11, 11, 11);
    // The four spacers around cell (1, 1) push the large animation label to the middle of the
    // body.
    gridLayout2->addItem(new QSpacerItem(20, 240, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    gridLayout2->addItem(new QSpacerItem(427, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_pImageMax = new QLabel(body);
    m_pImageMax->setObjectName(QStringLiteral("labelImageMax"));
    m_pImageMax->setAlignment(Qt::AlignCenter);
    gridLayout2->addWidget(m_pImageMax, 1, 1);
    gridLayout2->addItem(new QSpacerItem(411, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    gridLayout2->addItem(new QSpacerItem(20, 240, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    verticalLayout->addWidget(body);

    InitView();
    // Making these translucent lets the page's own background show through the header, the body
    // and their labels.
    for (QWidget *clear : {head, body, static_cast<QWidget *>(m_pInfo), static_cast<QWidget *>(m_pProgress),
                           static_cast<QWidget *>(m_pImageMax)}) {
        clear->setAttribute(Qt::WA_TranslucentBackground);
    }

    const QString root = gSkin.GetImagePath();
    TaskExecuteViewInfo info;
    info.strIconPath = root + QStringLiteral("/device_mini.png");
    // Every page except the large-file export shows the fixed estimate.
    bool timed = true;
    switch (page) {
    case eImageExportProcess:
        info.strText = tr("Exporting photos, please do not use the device to avoid any abnormity.");
        info.strGifPath = root + QStringLiteral("/photos_exporting.gif");
        break;
    case eImageDeleteProcess:
        info.strText = tr("Deleting photos, please do not use the device to avoid any abnormity.");
        info.strGifPath = root + QStringLiteral("/photos_deleting.gif");
        break;
    case eLargeFilesExportProcess:
        info.strText = tr("Exporting large files, please do not use the device to avoid any abnormity.");
        info.strGifPath = root + QStringLiteral("/large_files_exporting.gif");
        timed = false;
        break;
    case eLargeFilesDeleteProcess:
        info.strText = tr("Deleting large files, please do not use the device to avoid any abnormity.");
        info.strGifPath = root + QStringLiteral("/large_files_exporting.gif");
        break;
    default:
        // An unknown page returns before SetInfo, so it has no pictures, keeps the default
        // headline and leaves the bar untouched.
        return;
    }
    SetInfo(info);
    if (timed) {
        m_pProgress->initData();
        m_pProgress->setTotalTime(kTimedMinutes);
    } else {
        // The export page starts at 1 % and waits for SetLargeFileView reports.
        m_pProgress->setProgressBarTime(1);
    }
}

LargeFilesProcessView::~LargeFilesProcessView() = default;

void LargeFilesProcessView::InitView()
{
    m_pInfo->setFont(gSkin.GetFontStyle(CSkin::eFont14));
}

void LargeFilesProcessView::SetInfo(const TaskExecuteViewInfo &info)
{
    m_obViewInfo = info;
    m_pImageMini->setPixmap(QPixmap(info.strIconPath));
    // The movie is created only on the first call. Later calls change the small picture and the
    // text, but the animation stays the first one.
    if (!m_pMovie) {
        m_pMovie = new QMovie(info.strGifPath, QByteArray(), m_pImageMax);
        m_pImageMax->setMovie(m_pMovie);
        // Four of these pages are built at start-up: each animation runs only while it can be seen.
        ShownMovie::Play(m_pImageMax, m_pMovie);
    }
    m_pInfo->setText(info.strText);
}

void LargeFilesProcessView::SetInitProgressBar()
{
    m_pProgress->setProgressBarTime(1);
}

void LargeFilesProcessView::SetTotalExport(int count)
{
    m_nTotalExport = count;
}

void LargeFilesProcessView::SetLargeFileView(int done)
{
    // The product is taken in 64 bits so that done * 100 cannot overflow an int. For example, 3 of
    // 8 files gives 300 / 8 = 37 %.
    m_pProgress->setProgressBarTime(m_nTotalExport > 0 ? int(qint64(done) * 100 / m_nTotalExport) : 0);
}
