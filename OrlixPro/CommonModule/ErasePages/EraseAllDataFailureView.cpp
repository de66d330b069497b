/*
 * Builds the result page for an erase that failed or was stopped, and switches it between four
 * states. The constructor loads the form, fonts and button look, and wires the help link and Home.
 * It then leaves the page in the erase-failure state with the fill row listed. Each public set-up
 * goes through SetUp, which sets only the title, the first step's picture and the visibility of
 * two rows. The link opens a fixed FAQ address on the main site, and Home emits page 0.
 */
#include "EraseAllDataFailureView.h"
#include "ui_EraseAllDataFailureView.h"

#include "CommonControl/UserOpen.h"
#include "Platform/AppSettings.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QPixmap>
#include <QUrl>

namespace {
// Joined to the main site address by plain concatenation in FaqUrl, with no separator added
// between them.
const char kFaqPath[] = "support/technical-faq/";
} // namespace

EraseAllDataFailureView::EraseAllDataFailureView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::EraseAllDataFailureView)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    connect(ui->pushButton_home, &QPushButton::clicked, this, &EraseAllDataFailureView::TestClickedToHome);
    connect(ui->label_link, &QLabel::linkActivated, this, &EraseAllDataFailureView::slotWhyFialed);

    // The second step's picture is set once, here, to the failed one. SetUp changes only the first
    // step's picture, so every state shows the second step as failed.
    ui->label_image2->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("data_erasure_failed.png")));
    ui->pushButton_home->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
                                                   QStringLiteral("back_button_hover.png"),
                                                   QStringLiteral("back_button_pressing.png"), QString(), QString());
    ui->pushButton_home->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    const QColor white(255, 255, 255);
    ui->pushButton_home->SetCustomButtonTextColor(QColor(41, 144, 255), white, white, white, white);

    // Gives the page a complete state before any host calls a set-up.
    initEraseFailureView(true);
}

EraseAllDataFailureView::~EraseAllDataFailureView() = default;

QUrl EraseAllDataFailureView::FaqUrl()
{
    return QUrl(AppSettings::text(AppSettings::SiteMainUrl) + QLatin1String(kFaqPath));
}

void EraseAllDataFailureView::SetUp(const QString &title, const QString &leftImage, bool deletionDone, bool withFill)
{
    ui->label_title->setText(title);
    ui->label_image1->setPixmap(QPixmap(gSkin.GetImagePath() + leftImage));
    // Once the deletion step succeeded (its picture is the success one), the list of what was not
    // erased no longer names it.
    ui->label_5->setVisible(!deletionDone);
    ui->label_warnning3->setVisible(withFill);
}

void EraseAllDataFailureView::initEraseFailureView(bool withFill)
{
    SetUp(tr("Operation error"), QStringLiteral("data_deletion_failed.png"), false, withFill);
}

void EraseAllDataFailureView::initFillFailureView(bool withFill)
{
    // Used when the deletion step succeeded and the fill did not, hence the success picture and
    // the hidden deletion row.
    SetUp(tr("Completed"), QStringLiteral("/data_deletion_success.png"), true, withFill);
}

void EraseAllDataFailureView::initEraseStopView(bool withFill)
{
    SetUp(tr("Operation stopped by user"), QStringLiteral("/data_deletion_failed.png"), false, withFill);
    ui->label_link->hide();
}

void EraseAllDataFailureView::initFillStopView(bool withFill)
{
    SetUp(tr("Operation stopped by user"), QStringLiteral("/data_deletion_success.png"), true, withFill);
    ui->label_link->hide();
}

void EraseAllDataFailureView::slotWhyFialed(QString url)
{
    // The link's href plays no part; any activation opens FaqUrl.
    Q_UNUSED(url)
    UserOpen::link(FaqUrl(), this);
}

void EraseAllDataFailureView::TestClickedToHome()
{
    emit SignalSwitchPage(0);
}
