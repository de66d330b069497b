/*
 * Builds a progress page shared by the junk clean, the photo export and the photo compression. The
 * page index given at construction picks the text, icon and animation in BuildForm and the stopped
 * page reported on Stop. Widget-touching setters call EnsureForm first, so the model may feed them
 * before the page is ever shown. SetMaxSize and SetMaxValue only store numbers. The model sets the
 * total with SetMaxSize. Each SetExportData or SetExpressionData call then turns a count into a
 * percentage for the progress strip. Stop posts a cancel to the controller before signalling.
 */
#include "TaskExecuteView.h"

#include "CommonControl/StopButton.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "Controller/Controller.h"
#include "Global_Class/CommonTools.h"
#include "UI_Framework/CSkin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {
// Bar animation path relative to the skin root; BuildForm and RestartEstimate both load it.
const QString kBarGif = QStringLiteral("/cache_clean_processBar.gif");

// Head and tail are HTML-escaped, so file names or sizes are never read as markup. headStyle goes
// in unescaped, and both callers pass fixed literals. The tail is always orange.
QString RichLine(const QString &headStyle, const QString &head, const QString &tail)
{
    return QStringLiteral("<html><head/><body><p><font size=4><span style=\"%1\">%2</span>"
                          "<span style=\" font-weight:400; color:#f7961f;\"> %3</span></font></p></body></html>")
        .arg(headStyle, head.toHtmlEscaped(), tail.toHtmlEscaped());
}
} // namespace

TaskExecuteView::TaskExecuteView(QWidget *parent, OneKeyClearPageIndex page)
    : CCustomWidget(parent)
    , m_ePageIndex(page)
{
}

TaskExecuteView::~TaskExecuteView() = default;

void TaskExecuteView::BuildForm()
{
    const QString root = gSkin.GetImagePath();

    // Layout: a header row holding the small icon, then the info label above the progress strip
    // and the Stop button. Below it come a 1-pixel rule and a body with the large animation
    // centred.
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(32, 5, 32, 5);
    auto *head = new QHBoxLayout;
    head->setSpacing(24);
    head->setContentsMargins(0, 30, 0, 18);
    m_pImageMini = new QLabel(this);
    m_pImageMini->setFixedSize(21, 42);
    m_pImageMini->setScaledContents(true);
    m_pImageMini->setAlignment(Qt::AlignCenter);
    head->addWidget(m_pImageMini);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    m_pInfo = new QLabel(this);
    m_pInfo->setObjectName(QStringLiteral("labelInfo"));
    column->addWidget(m_pInfo);
    auto *line = new QHBoxLayout;
    line->setSpacing(6);
    m_pProgress = new ZmProgressBarGif(this);
    m_pProgress->setObjectName(QStringLiteral("widgetPro"));
    m_pStop = new ZmCustomNOButton(this);
    m_pStop->setObjectName(QStringLiteral("pushButton"));
    m_pStop->setFixedSize(60, 24);
    m_pStop->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
    // The panel keeps its strip and minutes at its top: stretched to the row's height they sat above
    // the middle of the Stop button. At its own height, centred, the three share one middle line.
    line->addWidget(m_pProgress, 0, Qt::AlignVCenter);
    line->addWidget(m_pStop);
    column->addLayout(line);
    head->addLayout(column);
    outer->addLayout(head);
    auto *rule = new QLabel(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background-color: #e6e6e6;"));
    outer->addWidget(rule);
    auto *body = new QWidget(this);
    auto *grid = new QGridLayout(body);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    m_pImageMax = new QLabel(body);
    m_pImageMax->setObjectName(QStringLiteral("labelImageMax"));
    m_pImageMax->setAlignment(Qt::AlignCenter);
    // Stretching rows 0 and 2 and columns 0 and 2 leaves cell (1,1) centred in the body.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_pImageMax, 1, 1);
    // Stretch 1 gives the body all the height left after the header and the rule.
    outer->addWidget(body, 1);

    m_pStop->SetCustomButtonBkFileName(QStringLiteral("stop_button_normal.png"),
                                       QStringLiteral("stop_button_hover.png"),
                                       QStringLiteral("stop_button_pressing.png"), QString(), QString());
    // White in all five button states.
    m_pStop->SetCustomButtonTextColor(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    m_pStop->SetCustomButtonTextPos(StopButtonTextRect());
    m_pStop->setText(tr("Stop"));
    for (QWidget *clear : {static_cast<QWidget *>(body), static_cast<QWidget *>(m_pInfo),
                           static_cast<QWidget *>(m_pProgress), static_cast<QWidget *>(m_pImageMax)}) {
        clear->setAttribute(Qt::WA_TranslucentBackground);
    }
    m_pInfo->setFont(gSkin.GetFontStyle(CSkin::eFont18));
    m_pStop->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_pStop->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    connect(m_pStop, &QPushButton::clicked, this, &TaskExecuteView::ClickedCancel);

    TaskExecuteViewInfo info;
    info.strIconPath = root + QStringLiteral("/device_mini.png");
    info.strButtonText = tr("Stop");
    // For any other page index the text stays empty, so SetInfo is skipped and no movie starts
    // until a caller sets one.
    switch (m_ePageIndex) {
    case eJunkCleanProcess:
        info.strText = tr("Clearing junk files. Please wait. ");
        info.strGifPath = root + QStringLiteral("/cache_clean_process.gif");
        break;
    case eImageCompressExport:
        info.strText = tr("Exporting photos ");
        info.strGifPath = root + QStringLiteral("/photos_exporting.gif");
        break;
    case eImageCompressProcess:
        info.strText = tr("You are saving ");
        info.strGifPath = root + QStringLiteral("/photos_compressed.gif");
        break;
    default:
        break;
    }
    if (!info.strText.isEmpty()) {
        SetInfo(info);
    }
    // initData comes before the bar animation is set; RestartEstimate repeats this same pair.
    m_pProgress->initData();
    m_pProgress->setTaskExecuteGif(root + kBarGif);
}

void TaskExecuteView::SetInfo(const TaskExecuteViewInfo &info)
{
    EnsureForm();
    m_obViewInfo = info;
    m_pInfo->setText(info.strText);
    // eFont12A replaces the eFont18 that BuildForm set.
    m_pInfo->setFont(gSkin.GetFontStyle(CSkin::eFont12A));
    m_pInfo->setStyleSheet(QStringLiteral("color: #2990ff;"));
    m_pStop->setText(info.strButtonText);
    m_pImageMini->setPixmap(QPixmap(info.strIconPath));
    // The first animation stays for the life of the page.
    if (!m_pMovie) {
        // The movie is parented to m_pImageMax, so it is deleted with that label. Later SetInfo
        // calls change the text and icon but keep this animation.
        m_pMovie = new QMovie(info.strGifPath, QByteArray(), m_pImageMax);
        m_pImageMax->setMovie(m_pMovie);
        m_pMovie->start();
    }
}

void TaskExecuteView::SetInitProgressBar()
{
    EnsureForm();
    m_pProgress->setProgressBarTime(1);
}

void TaskExecuteView::RestartEstimate()
{
    EnsureForm();
    m_pProgress->initData();
    m_pProgress->setTaskExecuteGif(gSkin.GetImagePath() + kBarGif);
}

void TaskExecuteView::SetMaxSize(int nCount)
{
    // This is the denominator for Percent and the total shown in the export count.
    m_nMaxSize = nCount;
}

void TaskExecuteView::SetMaxValue(qulonglong value)
{
    m_nMaxValue = value;
}

int TaskExecuteView::Percent(int count) const
{
    // The product is widened to 64 bits so count * 100 cannot overflow int. Example: count 30, max
    // 120 gives 3000 / 120 = 25. A total of zero or less gives 0. The result is not capped at 100.
    return m_nMaxSize > 0 ? int(qint64(count) * 100 / m_nMaxSize) : 0;
}

void TaskExecuteView::SetExportData(int nCountNum)
{
    EnsureForm();
    // The text shows one less than the count passed in, while the bar uses the count itself: 5
    // with a total of 20 shows "4/20" and sets 25.
    const QString count = QStringLiteral("%1/%2").arg(nCountNum - 1).arg(m_nMaxSize);
    m_pInfo->setText(RichLine(QStringLiteral(" color:#484848;"), tr("Exporting photos "), count));
    m_pProgress->setProgressBarTime(Percent(nCountNum));
}

void TaskExecuteView::SetExpressionData(int times, qulonglong value)
{
    EnsureForm();
    // The info label is shown in case it was hidden.
    m_pInfo->show();
    m_pInfo->setText(RichLine(QStringLiteral(" font-size=14; color:#484848;"), tr("You are saving "),
                              CommonTools::GetSizeText(value, 2)));
    m_pProgress->setProgressBarTime(Percent(times));
}

void TaskExecuteView::ClickedCancel()
{
    // Raise the cancel flags first: the model's stopped page must not be overtaken by late reports.
    CController::GetInstance()->PostCancalAllTask();
    // The junk clean page reports the junk stopped page. Every other index, including
    // eImageCompressExport, reports the compression stopped page.
    emit onClickedCancel(m_ePageIndex == eJunkCleanProcess ? eJunkCleanStopped : eImageCompressStopped);
}
