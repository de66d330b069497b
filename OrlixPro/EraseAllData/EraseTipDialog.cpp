/*
 * Builds one of two frameless tips, picked by the type passed to the constructor. The constructor
 * applies a shared dressing and then the setup of that kind. Each help link is looked up in
 * kLinkRows by link number 0 to 2. The label shows the default row's address, but a click opens
 * the address for the running interface language. The device-locked tip starts a repeating timer
 * whose ticks go out as onCheckTimer. exec() can be answered ahead of time through ModalScript,
 * and every close goes out as onCloseDialog.
 */
#include "EraseTipDialog.h"
#include "ui_EraseTipDialog.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/UserOpen.h"
#include "Global_Class/AppGlobals.h"
#include "Platform/AppSettings.h"
#include "UI_Framework/CSkin.h"

#include <QCloseEvent>
#include <QPixmap>
#include <QTimer>

namespace {

// Pages on the maker's sites, below each site's root address from orlix.conf.
const char kArticlePath[] = "support/turn-off-find-my-iphone/";
const char kFaqPath[] = "orlix-pro/faq/";
const char kAnswer1Path[] = "orlix-pro/faq/#answer1";
const char kAnswer2Path[] = "orlix-pro/faq/#answer2";
const char kKeyzapPath[] = "keyzap/";

// The addresses of the three help links, by interface language. The first row whose language
// matches exactly wins; the last row is the default.
struct LinkRow
{
    // Unused slots are left as null pointers by aggregate initialisation, and rowForLanguage skips
    // them; the default row has all three null, so it is reached only as the fallback.
    const char *languages[3];
    AppSettings::Key site;
    // Indexed by link number: 0 is the Find My iPhone label, 1 the encrypt label and 2 the
    // how-to-close label, matching the three link slots below.
    const char *paths[3];
};

// Example: "Dutch" fails the first two rows and matches the third row on its second key, so links
// 0 and 1 both open the main site plus kAnswer2Path. "German" gets the German site plus
// kAnswer1Path for both.
const LinkRow kLinkRows[] = {
    {{"Chinese"}, AppSettings::SiteChineseUrl, {kFaqPath, kFaqPath, kKeyzapPath}},
    {{"ChineseTW"}, AppSettings::SiteChineseTWUrl, {kAnswer1Path, kAnswer2Path, kKeyzapPath}},
    {{"Portuguese", "Dutch", "Spanish"}, AppSettings::SiteMainUrl, {kAnswer2Path, kAnswer2Path, kKeyzapPath}},
    {{"German"}, AppSettings::SiteGermanUrl, {kAnswer1Path, kAnswer1Path, kKeyzapPath}},
    {{"Japanese"}, AppSettings::SiteJapaneseUrl, {kAnswer1Path, kAnswer2Path, kKeyzapPath}},
    {{"French"}, AppSettings::SiteFrenchUrl, {kAnswer1Path, kAnswer2Path, kKeyzapPath}},
    {{"Italian"}, AppSettings::SiteItalianUrl, {kAnswer1Path, kAnswer2Path, kKeyzapPath}},
    {{}, AppSettings::SiteMainUrl, {kArticlePath, kAnswer2Path, kKeyzapPath}},
};

// Scans the rows in table order with an exact, case-sensitive compare. An empty or unlisted
// language matches nothing and falls through to the last row.
const LinkRow &rowForLanguage(const QString &language)
{
    for (const LinkRow &row : kLinkRows) {
        for (const char *key : row.languages) {
            if (key && language == QLatin1String(key)) {
                return row;
            }
        }
    }
    // The fallback is computed from the array size, so the default row must stay last in
    // kLinkRows.
    return kLinkRows[sizeof(kLinkRows) / sizeof(kLinkRows[0]) - 1];
}

QString linkAddress(int link, const QString &language)
{
    const LinkRow &row = rowForLanguage(language);
    // link must be 0, 1 or 2, because it indexes paths directly. The paths carry no leading slash,
    // so any separator has to come from the root text.
    return AppSettings::text(row.site) + QLatin1String(row.paths[link]);
}

// The English address as the link label shows it: host and path, without the scheme and the
// closing "/" that the label's own markup adds.
QString shownAddress(int link)
{
    // An empty language always takes the default row, so the label text is the same in every
    // language; only the address opened on a click follows the language.
    QString address = linkAddress(link, QString());
    const int scheme = address.indexOf(QLatin1String("://"));
    if (scheme >= 0) {
        address.remove(0, scheme + 3);
    }
    if (address.endsWith(QLatin1Char('/'))) {
        address.chop(1);
    }
    // The root comes from a settings file: keep it from adding markup to the label.
    return address.toHtmlEscaped();
}

void openLink(int link, QWidget *parent)
{
    // The href carried by the label is never used. The address is rebuilt here from
    // g_sAppLanguage, so it can differ from the host the label shows.
    UserOpen::textLink(linkAddress(link, g_sAppLanguage), parent);
}

} // namespace

// The links and buttons of both kinds are connected; the kind-specific setup hides the ones its
// tip does not use.
EraseTipDialog::EraseTipDialog(DialogType type, QWidget *parent)
    : ZmFrameDialog(parent)
    , m_ui(new Ui::EraseTipDialog)
    , m_eType(type)
{
    m_ui->setupUi(this);
    SetUpTitleBar(m_ui->widget_title, tr("Information"));

    connect(m_ui->label_link_findmyiphone, &QLabel::linkActivated, this, &EraseTipDialog::slotTurnOffFindMyiPhone);
    connect(m_ui->pushButton_continue, &QPushButton::clicked, this, &EraseTipDialog::slotContinue);
    connect(m_ui->label_link_encrypt, &QLabel::linkActivated, this, &EraseTipDialog::slotPopupFindMyiPhone);
    connect(m_ui->label_link_howtoclose, &QLabel::linkActivated, this, &EraseTipDialog::slotHowToTurnoffFindMyiPhone);
    connect(m_ui->pushButton_tryAgain, &QPushButton::clicked, this, &EraseTipDialog::slotTryAgain);

    // Runs before the kind-specific setup so that setup can override it. The Dutch Find My iPhone
    // tip sets Try Again to eFont11 after DressCommon has set eFont13.
    DressCommon();
    // Any other type value gets only the common dressing, with no texts, image or timer.
    if (m_eType == eFindMyiPhoneTip) {
        SetUpFindMyiPhoneTip();
    } else if (m_eType == eDeviceLockedTip) {
        SetUpDeviceLockedTip();
    }
}

EraseTipDialog::~EraseTipDialog() = default;

// Always uses the main site and the article path, whatever the language; this is the default row's
// link 0.
QString EraseTipDialog::FindMyiPhoneArticleUrl()
{
    return AppSettings::text(AppSettings::SiteMainUrl) + QLatin1String(kArticlePath);
}

void EraseTipDialog::DressCommon()
{
    const QColor white(255, 255, 255);
    for (ZmCustomNOButton *button : {m_ui->pushButton_continue, m_ui->pushButton_tryAgain}) {
        button->SetCustomButtonBkFileName(QStringLiteral("common_button_normal.png"),
                                          QStringLiteral("common_button_hover.png"),
                                          QStringLiteral("common_button_pressing.png"), QString(), QString());
        button->SetCustomButtonTextColor(white, white, white, white, white);
        button->SetCustomButtonTextAlignmentStyle(Qt::AlignHCenter | Qt::AlignVCenter);
        button->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
        button->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont13));
    }
    for (QLabel *label :
         {m_ui->label_text, m_ui->label_link_findmyiphone, m_ui->label_link_encrypt, m_ui->label_link_howtoclose}) {
        label->setFont(gSkin.GetFontStyle(CSkin::eFont13));
    }
    m_ui->label->setFont(gSkin.GetFontStyle(CSkin::eFont18));
    // Portuguese gets the smaller Try Again font here, whichever kind of tip this is.
    if (g_sAppLanguage == QLatin1String("Portuguese")) {
        m_ui->pushButton_tryAgain->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont11));
    }
}

void EraseTipDialog::SetUpFindMyiPhoneTip()
{
    m_ui->label->hide();

    if (g_sAppLanguage == QLatin1String("French")) {
        m_ui->label_text->setFixedHeight(50);
        m_ui->label_link_howtoclose->setFixedHeight(55);
    } else if (g_sAppLanguage == QLatin1String("Dutch")) {
        m_ui->label_text->setFixedHeight(50);
        m_ui->pushButton_tryAgain->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont11));
    } else if (g_sAppLanguage == QLatin1String("Spanish") || g_sAppLanguage == QLatin1String("Portuguese")) {
        m_ui->label_text->setFixedHeight(50);
    }

    m_ui->label_text->setText(tr("Please disable \"Find My iPhone\" on your device before you continue."));
    // %1 is the HTML-escaped address from shownAddress, and the template itself adds the scheme
    // and the closing slash.
    m_ui->label_link_findmyiphone->setText(
        tr("<html><head/><body><p><a href=\"https://%1/\"><span style=\" text-decoration: underline; "
           "color:#5695e8;\">How do I turn off \"Find My iPhone\"?</span></a></p></body></html>")
            .arg(shownAddress(0)));
    m_ui->label_link_encrypt->setText(
        tr("<html><head/><body><p><a href=\"https://%1/\"><span style=\" text-decoration: underline; "
           "color:#5695e8;\">This popup still appears even when \"Find My iPhone\" has been "
           "disabled?</span></a></p></body></html>")
            .arg(shownAddress(1)));
    m_ui->label_link_howtoclose->setText(
        tr("If you can't turn off \"Find My iPhone\", plesae try <a href=\"https://%1/\"><span style=\" "
           "text-decoration: underline; color:#5695e8;\">Corvane Keyzap</span></a> to remove it.")
            .arg(shownAddress(2)));
    // Only this label wraps, because its text mixes a sentence with the link.
    m_ui->label_link_howtoclose->setWordWrap(true);

    m_ui->label_image->setFixedSize(158, 159);
    m_ui->label_image->setScaledContents(true);
    m_ui->label_image->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("all_find_iphone.png")));

    // The Find My iPhone tip offers Try Again only.
    m_ui->pushButton_continue->hide();
}

void EraseTipDialog::SetUpDeviceLockedTip()
{
    m_ui->label->setText(tr("Notice"));

    m_ui->label_text->setFixedHeight(55);
    m_ui->label_text->setText(
        tr("You must enter your password to unlock your device before continuing with Corvane Orlix Pro."));

    // The device-locked tip keeps only its message, its image and Continue.
    m_ui->label_link_findmyiphone->hide();
    m_ui->label_link_encrypt->hide();
    m_ui->label_link_howtoclose->hide();
    m_ui->pushButton_tryAgain->hide();

    m_ui->label_image->setFixedSize(158, 159);
    m_ui->label_image->setScaledContents(true);
    m_ui->label_image->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("all_screen_unlocked.png")));

    m_ui->horizontalLayout_buttons->setSpacing(20);
    m_ui->verticalLayout_text->setSpacing(20);
    m_ui->verticalLayout_text->setContentsMargins(10, 10, 10, 5);
    m_ui->horizontalLayout_content->setSpacing(20);
    m_ui->horizontalLayout_content->setContentsMargins(20, 5, 10, 5);

    // The timer is parented to the dialog and is deleted with it. Nothing in this file stops it,
    // so onCheckTimer fires every kCheckIntervalMs (40 s) whether the tip is shown or hidden.
    m_pCheckTimer = new QTimer(this);
    m_pCheckTimer->setInterval(kCheckIntervalMs);
    connect(m_pCheckTimer, &QTimer::timeout, this, &EraseTipDialog::slotCheckLock);
    m_pCheckTimer->start();
}

void EraseTipDialog::SetNextAnswer(int answer)
{
    ModalScript::PushAnswer(answer);
}

// When ModalScript holds a queued answer, its value is ignored: the tip records its class name,
// title and message, then returns 0 without showing. Otherwise the normal modal loop runs.
int EraseTipDialog::exec()
{
    int answer = 0;
    if (ModalScript::TakeAnswer(&answer)) {
        ModalScript::RecordShown(
            {QStringLiteral("EraseTipDialog"), m_ui->widget_title->text(), m_ui->label_text->text(), 0});
        return 0;
    }
    return QDialog::exec();
}

// Both buttons only close the tip, so both end in closeEvent and onCloseDialog.
void EraseTipDialog::slotTryAgain()
{
    close();
}

void EraseTipDialog::slotContinue()
{
    close();
}

// The label's own href is ignored; openLink picks the address for the current language.
void EraseTipDialog::slotTurnOffFindMyiPhone(QString url)
{
    Q_UNUSED(url)
    openLink(0, this);
}

void EraseTipDialog::slotPopupFindMyiPhone(QString url)
{
    Q_UNUSED(url)
    openLink(1, this);
}

void EraseTipDialog::slotHowToTurnoffFindMyiPhone(QString url)
{
    Q_UNUSED(url)
    openLink(2, this);
}

// Only forwards the tick; whatever is connected to onCheckTimer does the check.
void EraseTipDialog::slotCheckLock()
{
    emit onCheckTimer();
}

void EraseTipDialog::closeEvent(QCloseEvent *event)
{
    // Closing only hides the tip; the dialog's own close handling (a reject) is skipped, so exec()
    // ends with the result it started with, 0.
    emit onCloseDialog();
    // Accepting lets the close go ahead, which hides the widget.
    event->accept();
}
