#include "AutoUpdate.h"

#include "ui_AutoUpdate.h"

#include "AutoUpdate/libAutoUpdate.h"
#include "CommonControl/UserOpen.h"
#include "Global_Class/AppGlobals.h"
#include "Platform/AppSettings.h"
#include "Platform/UrlOpener.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QPixmap>
#include <QUrl>

namespace {

const char buttonStyle[] = "QPushButton{color:#ffffff;}";

enum AnswerType { eVersion = 0, eInfo = 1, eLink = 2, eExInfo = 3, ePLink = 4, ePlainGet = 100 };

} // namespace

AutoUpdate::AutoUpdate(QWidget *parent)
    : ZmFrameDialog(parent, Edge::Border)
    , ui(new Ui::AutoUpdate)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    SetUpTitleBar(ui->widget, tr("Update    "));

    const QString root = gSkin.GetImagePath();
    ui->label_icon->setPixmap(QPixmap(root + QStringLiteral("/orlix_icon_62.png")));
    ui->label_product_name->setText(QStringLiteral("Corvane Orlix"));
    ui->label_ad->setText(tr("Free up space and erase private data on your iPhone and iPad"));
    ui->label_what_new_text->setText(tr("Checking for update now, please wait...  "));
    // The announcement may be HTML from the server; its links open only through the URL opener.
    ui->label_what_new_text->setOpenExternalLinks(false);
    for (ZmStyleButton *button : {ui->pushButton_update, ui->pushButton_skip}) {
        button->setImages(
            root + QStringLiteral("/button110_2_normal.png"), root + QStringLiteral("/button110_hover.png"),
            root + QStringLiteral("/button110_pressing.png"), root + QStringLiteral("/button110_disable.png"));
    }

    initData();

    for (QPushButton *button :
         {static_cast<QPushButton *>(ui->pushButton_update), static_cast<QPushButton *>(ui->pushButton_skip)}) {
        button->setEnabled(false);
        button->setStyleSheet(QString::fromLatin1(buttonStyle));
    }
    connect(ui->pushButton_update, &QPushButton::clicked, this, &AutoUpdate::slotUpdateLink);
    connect(ui->pushButton_skip, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->label_what_new_text, &QLabel::linkActivated, this, &AutoUpdate::slotOpenTextLink);
}

AutoUpdate::~AutoUpdate()
{
    delete ui;
}

void AutoUpdate::initData()
{
    if (!m_pAutoUpdate) {
        m_pAutoUpdate = new libAutoUpdate(this);
        connect(m_pAutoUpdate, &libAutoUpdate::signalGetInfo, this, &AutoUpdate::slotCheckUpdate);
        connect(m_pAutoUpdate, &libAutoUpdate::signalGetInfoFailed, this, &AutoUpdate::slotRequestFailed);
    }
    if (m_pAutoUpdate->getInfo(libAutoUpdate::ProductId(), eVersion) != 0) {
        // Later than the constructor's disabling of the buttons.
        QMetaObject::invokeMethod(this, &AutoUpdate::slotRequestFailed, Qt::QueuedConnection);
    }
}

void AutoUpdate::EnableButton(QWidget *button)
{
    button->setEnabled(true);
    button->setStyleSheet(QString::fromLatin1(buttonStyle));
}

void AutoUpdate::slotRequestFailed()
{
    // Once the announcement is shown, a failed request for the download link leaves it in place.
    if (state != 4) {
        ui->label_what_new_text->setText(
            tr("Unable to check for updates. Please check your network connection and try again."));
    }
    EnableButton(ui->pushButton_skip);
}

void AutoUpdate::slotCheckUpdate(int type, QString info)
{
    // An error page served as the version answer, or an empty one, means the check failed.
    if (type == eVersion && !libAutoUpdate::IsVersion(info)) {
        slotRequestFailed();
        return;
    }
    if (info.isEmpty()) {
        return;
    }
    switch (type) {
    case eVersion:
        if (libAutoUpdate::IsNewerVersion(info, libAutoUpdate::ProgramVersion())) {
            state = 1;
            if (m_pAutoUpdate->getInfo(libAutoUpdate::ProductId(), eInfo) != 0) {
                slotRequestFailed();
            }
        } else {
            ui->pushButton_skip->setEnabled(true);
            ui->label_what_new_text->setText(tr("No update is available."));
            update();
        }
        break;
    case eInfo:
    case eExInfo:
        // An address that is not http or https is refused by the client; the user may then leave.
        if (m_pAutoUpdate->getInfo(info.trimmed()) != 0) {
            slotRequestFailed();
        }
        break;
    case eLink:
        state = 1;
        if (m_pAutoUpdate->getInfo(libAutoUpdate::ProductId(), eExInfo) != 0) {
            slotRequestFailed();
        }
        break;
    case ePlainGet:
        if (state == 1) {
            ui->pushButton_update->setEnabled(true);
            ui->pushButton_skip->setEnabled(true);
            ui->label_what_new_text->setText(info);
            update();
            state = 4;
            if (m_pAutoUpdate->getInfo(libAutoUpdate::ProductId(), ePLink) != 0) {
                slotRequestFailed();
            }
        }
        break;
    case ePLink:
        // A download link that is not a web address is ignored: the update button then closes.
        if (UrlOpener::isWebUrl(QUrl(info.trimmed(), QUrl::TolerantMode))) {
            link = info.trimmed();
            EnableButton(ui->pushButton_update);
            EnableButton(ui->pushButton_skip);
        }
        break;
    default:
        break;
    }
}

void AutoUpdate::slotUpdateLink()
{
    if (link.isEmpty()) {
        close();
        return;
    }
    if (g_sAppLanguage.toLower() == QLatin1String("french")) {
        UserOpen::link(QUrl(AppSettings::text(AppSettings::UpdateFrenchDownloadUrl), QUrl::TolerantMode), this);
        return;
    }
    UserOpen::link(QUrl(link, QUrl::TolerantMode), this);
}

void AutoUpdate::slotOpenTextLink(const QString &address)
{
    // Only web pages are offered; any other address in the server's text is refused without a word.
    UserOpen::textLink(address, this);
}
