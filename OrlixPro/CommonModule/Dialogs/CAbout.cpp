/*
 * Builds the About dialog: the constructor sets up the form and the title bar, InitData fills the
 * fixed texts, and InitImage applies fonts and builds the link labels. Site addresses come from
 * AppSettings and are chosen by the interface language in g_sAppLanguage. Link clicks are handed
 * to UserOpen::textLink instead of being opened by the labels themselves.
 */
#include "CAbout.h"
#include "ui_CAbout.h"

#include "AutoUpdate/libAutoUpdate.h"
#include "CommonControl/UserOpen.h"
#include "Global_Class/AppGlobals.h"
#include "Platform/AppSettings.h"
#include "UI_Framework/CSkin.h"

namespace {

// %1 takes the link's target and %2 its shown text; LinkHtml fills both.
const char kLinkTemplate[] = "<html><head/><body><p>< a href = \"%1\"><span style=\"line-height:20px;"
                             "text-decoration:none;color:#2290ff;\">%2</span></a></p></body></html>";
const char kDescTemplate[] = "<html><head/><body><p style=\"line-height:20px;\">%1</p></body></html>";

// The addresses come from orlix.conf, so they are escaped before they go into rich text.
QString LinkHtml(const QString &address, const QString &text)
{
    // Escaping both arguments keeps characters such as & or < in an address as text instead of
    // markup.
    return QString::fromLatin1(kLinkTemplate).arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

CAbout::CAbout(QWidget *parent)
    : ZmFrameDialog(parent)
    , ui(new Ui::CAbout)
{
    ui->setupUi(this);
    SetUpTitleBar(ui->widget, tr("About"));
    InitData();
    InitImage();
}

CAbout::~CAbout() = default;

// Language keys must match exactly. Any other key, the empty one included, falls back to
// SiteMainUrl: "German" gives SiteGermanUrl, while "Spanish" gives SiteMainUrl.
QString CAbout::SiteRoot(const QString &language)
{
    AppSettings::Key key = AppSettings::SiteMainUrl;
    if (language == QLatin1String("Italian")) {
        key = AppSettings::SiteItalianUrl;
    } else if (language == QLatin1String("French")) {
        key = AppSettings::SiteFrenchUrl;
    } else if (language == QLatin1String("Japanese")) {
        key = AppSettings::SiteJapaneseUrl;
    } else if (language == QLatin1String("ChineseTW")) {
        key = AppSettings::SiteChineseTWUrl;
    } else if (language == QLatin1String("German")) {
        key = AppSettings::SiteGermanUrl;
    }
    return AppSettings::text(key);
}

QString CAbout::SupportAddress(const QString &language)
{
    const bool italian = language == QLatin1String("Italian");
    // Italian gets "support" with no trailing slash. So "Italian" gives the Italian root plus
    // "support", while "French" gives the French root plus "support/".
    return SiteRoot(language) + (italian ? QStringLiteral("support") : QStringLiteral("support/"));
}

QString CAbout::NoticeAddress()
{
    // The empty key always selects the main site, so the notice ignores the interface language.
    return SiteRoot(QString()) + QStringLiteral("third-party-copyright/");
}

void CAbout::InitData()
{
    ui->labelName->setText(QStringLiteral("Corvane Orlix"));
    ui->labelDesc->setText(tr("Free up space on your iPhone and iPad, and erase private data for good."));
    // The version text comes from libAutoUpdate::ProgramVersion, not from the form.
    ui->labelVersion->setText(tr("Version: ") + libAutoUpdate::ProgramVersion());
    ui->labelDesc2->setText(
        QString::fromLatin1(kDescTemplate)
            .arg(tr("Corvane builds tools that keep the data on iPhone, iPad and Mac safe and the devices tidy. "
                    "Users around the world rely on our software to clean, back up and protect what matters "
                    "to them.")));
}

void CAbout::InitImage()
{
    ui->labelGif->setImages(gSkin.GetImagePath() + QStringLiteral("/orlix_icon_50.png"));
    ui->labelName->setFont(gSkin.GetFontStyle(CSkin::eFont17));
    const QFont font = gSkin.GetFontStyle(CSkin::eFont13);
    // All nine labels share the eFont13 style; only the product name uses eFont17.
    for (QWidget *label : {static_cast<QWidget *>(ui->labelDesc), static_cast<QWidget *>(ui->labelVersion),
                           static_cast<QWidget *>(ui->labelDesc2), static_cast<QWidget *>(ui->labelSupport),
                           static_cast<QWidget *>(ui->labelSupportLink), static_cast<QWidget *>(ui->labelHome),
                           static_cast<QWidget *>(ui->labelHomeLink), static_cast<QWidget *>(ui->labelCom),
                           static_cast<QWidget *>(ui->labelThirdPartyLink)}) {
        label->setFont(font);
    }
    ui->labelSupport->setText(tr("Support:"));
    ui->labelHome->setText(tr("Home:"));

    // The support and home links show their own address as the visible text.
    const QString support = SupportAddress(g_sAppLanguage);
    ui->labelSupportLink->setText(LinkHtml(support, support));
    const QString home = SiteRoot(g_sAppLanguage);
    ui->labelHomeLink->setText(LinkHtml(home, home));
    // The notice's address is too long to follow its name on one line in every language: the name
    // itself is the link.
    ui->labelThirdPartyLink->setText(LinkHtml(NoticeAddress(), tr("Third Party Module Copyright Notice")));

    // The addresses come from a file: web addresses only.
    for (QLabel *link : {static_cast<QLabel *>(ui->labelSupportLink), static_cast<QLabel *>(ui->labelHomeLink),
                         ui->labelThirdPartyLink}) {
        link->setTextFormat(Qt::RichText);
        // With external opening turned off, a click only emits linkActivated. The lambda below
        // then passes the address to UserOpen::textLink with this dialog as its second argument.
        link->setOpenExternalLinks(false);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(link, &QLabel::linkActivated, this,
                [this](const QString &address) { UserOpen::textLink(address, this); });
    }
}
