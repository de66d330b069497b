/*
 * Runs the temporary-files clearing page. BuildForm lays out a header over a centred animation:
 * the device icon, the notice, an animated bar with the minutes label, and Stop. A one-minute
 * QTimer counts the estimate down. ResetTimer starts the countdown of a clean, HideStop marks its
 * end and StopTimer freezes the figure. SlotTimerOut refines the figure from the device's free
 * space near the end. Stop asks for confirmation before cancelling every task and naming the
 * stopped page. The methods that touch widgets check them for null, so they can run before the
 * form exists.
 */
#include "CacheCleanProcessView.h"

#include "CommonControl/ShownMovie.h"
#include "CommonControl/StopButton.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "Controller/Controller.h"
#include "DeviceConnect/DeviceDialog.h"
#include "Global_Class/GlobalData.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/CSkin.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {
// One tick of the countdown. SetMinuteInterval can replace it.
const int kMinuteMs = 60000;

// Free bytes in whole GiB; below 1 GiB, and -1 without a device, give 0.
qint64 freeGiB(qint64 freeBytes)
{
    // Integer division truncates toward zero, so 12.9 GiB free gives 12.
    return freeBytes / 1024 / 1024 / 1024;
}
} // namespace

CacheCleanProcessView::CacheCleanProcessView(QWidget *parent)
    : CCustomWidget(parent)
{
    m_obTimer.setInterval(kMinuteMs);
    // Sets the initial figure before any ResetTimer, from the cached device record: 20 GiB free
    // gives 25 minutes. The timer is not started here.
    m_nCleanTime = quint64(freeGiB(CGlobalData::GetInstance()->DeviceDetail().nFreeSize) + 5);
    connect(&m_obTimer, &QTimer::timeout, this, &CacheCleanProcessView::SlotTimerOut);
}

CacheCleanProcessView::~CacheCleanProcessView() = default;

void CacheCleanProcessView::BuildForm()
{
    const QString root = gSkin.GetImagePath();

    // In the header grid, the device icon spans rows 0 to 1 of column 0. The notice and the
    // progress strip stack in column 1. Stop spans rows 0 to 1 of column 2, and a rule runs along
    // row 2 under all three columns.
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(30, 15, 30, 5);
    auto *head = new QWidget(this);
    head->setMinimumHeight(85);
    auto *grid = new QGridLayout(head);
    grid->setHorizontalSpacing(22);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(0, 15, 0, 0);
    auto *icon = new QLabel(head);
    icon->setObjectName(QStringLiteral("lbIcon"));
    icon->setFixedSize(21, 42);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(root + QStringLiteral("/device_mini.png")));
    grid->addWidget(icon, 0, 0, 2, 1);
    auto *info = new QLabel(tr("Clearing temporary files. Please do not use the device to avoid any problems."), head);
    info->setObjectName(QStringLiteral("labelInfo"));
    info->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
    grid->addWidget(info, 0, 1);
    auto *process = new QFrame(head);
    process->setObjectName(QStringLiteral("fProcess"));
    process->setMinimumHeight(24);
    process->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *strip = new QHBoxLayout(process);
    strip->setSpacing(10);
    strip->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QLabel(process);
    bar->setObjectName(QStringLiteral("lbProcess"));
    bar->setMinimumSize(540, 8);
    m_pTime = new QLabel(process);
    m_pTime->setObjectName(QStringLiteral("lbTime"));
    strip->addWidget(bar);
    strip->addWidget(m_pTime);
    grid->addWidget(process, 1, 1);
    auto *stop = new ZmCustomNOButton(head);
    stop->setObjectName(QStringLiteral("btnStop"));
    stop->setFixedSize(60, 24);
    stop->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    stop->setCheckable(true);
    m_pStop = stop;
    grid->addWidget(stop, 0, 2, 2, 1);
    auto *line = new QFrame(head);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230);"));
    grid->addWidget(line, 2, 0, 1, 3);
    outer->addWidget(head);

    auto *body = new QWidget(this);
    auto *bodyGrid = new QGridLayout(body);
    bodyGrid->setSpacing(6);
    bodyGrid->setContentsMargins(11, 11, 11, 11);
    auto *clear = new QLabel(body);
    clear->setObjectName(QStringLiteral("lbClear"));
    clear->setAlignment(Qt::AlignCenter);
    // Stretching rows 0 and 2 and columns 0 and 2 keeps the animation in cell (1,1) centred in the
    // body at any size.
    bodyGrid->setRowStretch(0, 1);
    bodyGrid->setRowStretch(2, 1);
    bodyGrid->setColumnStretch(0, 1);
    bodyGrid->setColumnStretch(2, 1);
    bodyGrid->addWidget(clear, 1, 1);
    outer->addWidget(body, 1);

    stop->SetCustomButtonTextPos(StopButtonTextRect());
    stop->SetCustomButtonTextColor(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    stop->SetCustomButtonBkFileName(QStringLiteral("stop_button_normal.png"), QStringLiteral("stop_button_hover.png"),
                                    QStringLiteral("stop_button_pressing.png"), QString(), QString());
    stop->setText(tr("Stop"));
    // These widgets let the page's background show through instead of painting their own.
    for (QWidget *translucent : {head, static_cast<QWidget *>(info), static_cast<QWidget *>(m_pTime),
                                 static_cast<QWidget *>(clear), body, static_cast<QWidget *>(bar)}) {
        translucent->setAttribute(Qt::WA_TranslucentBackground);
    }
    for (QWidget *text :
         {static_cast<QWidget *>(stop), static_cast<QWidget *>(m_pTime), static_cast<QWidget *>(info)}) {
        text->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    }
    stop->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_pTime->setStyleSheet(QStringLiteral("padding-bottom: 10px; color: #2990ff"));

    // Both animations run for the life of the page whenever it is on screen.
    m_pClearMovie = new QMovie(root + QStringLiteral("/cache_clean_process.gif"), QByteArray(), clear);
    clear->setMovie(m_pClearMovie);
    ShownMovie::Play(clear, m_pClearMovie);
    m_pProcessMovie = new QMovie(root + QStringLiteral("/cache_clean_processBar.gif"), QByteArray(), bar);
    bar->setMovie(m_pProcessMovie);
    ShownMovie::Play(bar, m_pProcessMovie);

    // A figure set in the constructor, or by a ResetTimer before the form existed, only appears
    // now, because m_pTime was null until this point.
    ShowTime();
    connect(stop, &QPushButton::clicked, this, &CacheCleanProcessView::ClickedCancel);
}

void CacheCleanProcessView::ShowTime()
{
    // ResetTimer and SlotTimerOut can run before BuildForm, when there is no label yet.
    if (m_pTime) {
        m_pTime->setText(tr("About %1 Minute(s)").arg(m_nCleanTime));
    }
}

void CacheCleanProcessView::ResetTimer()
{
    const qint64 gib = freeGiB(CGlobalData::GetInstance()->DeviceDetail().nFreeSize);
    m_nCleanTime = quint64(gib + 5);
    qDebug() << "mCurDeviceInfo.llFreeSpace / 1024 / 1024 / 1024" << gib;
    qDebug() << "ResetTimer------------m_nCleanTime" << m_nCleanTime;
    ShowTime();
    // start() on an active timer restarts it, so the first tick of a new clean comes a full
    // interval after this call.
    m_obTimer.start();
    if (m_pStop) {
        m_pStop->show();
    }
}

void CacheCleanProcessView::HideStop()
{
    if (m_pStop) {
        m_pStop->hide();
    }
}

void CacheCleanProcessView::StopTimer()
{
    m_obTimer.stop();
}

void CacheCleanProcessView::SlotTimerOut()
{
    // The countdown belongs to the page on screen: once the user left a stopped clean for another
    // page or tab, it neither counts nor asks the device, whose record another feature may be using.
    if (!isVisible()) {
        return;
    }
    // Guarding the decrement keeps the unsigned figure from wrapping below 0.
    if (m_nCleanTime > 0) {
        --m_nCleanTime;
    }
    // Example with 3.4 GiB free. A figure of 5 drops to 4; the estimate of 4 is not above it, so 4
    // stays. On the next tick the figure drops to 3, and the estimate of 4 lifts it back to 4,
    // where it holds while the free space stays the same.
    if (m_nCleanTime <= 5) {
        // The device returns space while it cleans: the figure follows the free space, so it
        // never reaches 0 and may rise again.
        const int estimate = int(freeGiB(CController::GetInstance()->GetIOSDeviceDetailInfo().nFreeSize) + 1);
        if (quint64(estimate) > m_nCleanTime || m_nCleanTime == 0) {
            m_nCleanTime = quint64(estimate);
        }
    }
    ShowTime();
}

void CacheCleanProcessView::ClickedCancel()
{
    ZmMessageBox box(tr("If you stop clearing, some data won't be deleted. Are you sure you want to stop?"), QString(),
                     ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.setIcon(QStringLiteral("/tip_warning.png"));
    // The box has an event loop of its own: while it is open the clean may end (Stop goes) or the
    // device may go. Either way there is no clean left to stop.
    if (!DeviceDialog::ExecStopQuestion(box, this, m_pStop) || box.GetClickedBtn() != ZmMessageBox::eYes) {
        return;
    }
    // The cancel is posted before the page switch, so the stopped page follows a clean that has
    // already been told to end.
    CController::GetInstance()->PostCancalAllTask();
    emit onClickedCancel(eCacheCleanStopped);
}
