/*
 * Builds the success page shown at the end of an erase run. The constructor styles the Done and
 * share buttons and the texts, loads the hint icon and starts the success animation on its label.
 * Hosts then set the result sentence, the hint row and the animation's visibility through the
 * setters. Each share button builds a query address around the product page with shareUrl and
 * hands it to UserOpen::link. Done emits SignalSwitchPage(0).
 */
#include "EraseAllDataFinishedView.h"
#include "ui_EraseAllDataFinishedView.h"

#include "CommonControl/ShownMovie.h"
#include "CommonControl/UserOpen.h"
#include "Platform/AppSettings.h"
#include "UI_Framework/CSkin.h"

#include <QMovie>
#include <QPixmap>
#include <QUrlQuery>

namespace {

// Appended to the main site address with no separator check; the result is the page that both
// share addresses carry.
const char kProductPath[] = "orlix-pro/";
const char kFacebookShare[] = "https://www.facebook.com/sharer.php";
const char kTwitterShare[] = "https://twitter.com/intent/tweet";

// A share address: base with the given keys and values. Each value is percent-encoded whole, so
// an address inside it (with its own ":", "/", "?" and "&") stays one value.
QUrl shareUrl(const char *base, const QList<QPair<QString, QString>> &items)
{
    QUrlQuery query;
    for (const auto &item : items) {
        // For example, a value "a/b?c=d" becomes "a%2Fb%3Fc%3Dd" here, because toPercentEncoding
        // leaves only letters, digits and "-._~" unescaped.
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    }
    QUrl url(QString::fromLatin1(base));
    url.setQuery(query);
    return url;
}

} // namespace

EraseAllDataFinishedView::EraseAllDataFinishedView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::EraseAllDataFinishedView)
{
    ui->setupUi(this);
    connect(ui->pushButton_done, &QPushButton::clicked, this, &EraseAllDataFinishedView::DoneButtonClicked);
    connect(ui->m_facebookBtn, &QPushButton::clicked, this, &EraseAllDataFinishedView::slotOpenLink);
    connect(ui->m_twitterBtn, &QPushButton::clicked, this, &EraseAllDataFinishedView::SLOT_twitterShare);

    const QString images = gSkin.GetImagePath();
    ui->pushButton_done->setImages(images + QStringLiteral("common_button_normal.png"),
                                   images + QStringLiteral("common_button_hover.png"),
                                   images + QStringLiteral("common_button_pressing.png"), QString());
    ui->m_facebookBtn->setImages(images + QStringLiteral("share_facebook_normal.png"),
                                 images + QStringLiteral("share_facebook_hover.png"),
                                 images + QStringLiteral("share_facebook_hover.png"), QString());
    ui->m_twitterBtn->setImages(images + QStringLiteral("share_twitter_normal.png"),
                                images + QStringLiteral("share_twitter_hover.png"),
                                images + QStringLiteral("share_twitter_hover.png"), QString());

    ui->label_row1->setFont(gSkin.GetFontStyle(CSkin::eFont24));
    ui->label_2->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    ui->pushButton_done->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->labelNoteText->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->labelNoteIcon->setPixmap(QPixmap(images + QStringLiteral("tip_mini.png")));

    // The destructor is defaulted, so the movie is freed only through its parent label.
    m_pSucceedMovie = new QMovie(images + QStringLiteral("succeed_icon.gif"), QByteArray(), ui->label_image);
    ui->label_image->setMovie(m_pSucceedMovie);
    ShownMovie::Play(ui->label_image, m_pSucceedMovie);
}

EraseAllDataFinishedView::~EraseAllDataFinishedView() = default;

void EraseAllDataFinishedView::setLabelText(QString text)
{
    ui->label_row1->setText(text);
}

void EraseAllDataFinishedView::ShowSetUpHint(bool shown)
{
    ui->labelNoteIcon->setVisible(shown);
    ui->labelNoteText->setVisible(shown);
}

void EraseAllDataFinishedView::ShowNote(const QString &text)
{
    // ShowNote overwrites the hint's text, so a later ShowSetUpHint(true) shows this note and not
    // the original hint.
    ui->labelNoteText->setWordWrap(true);
    ui->labelNoteText->setText(text);
    ShowSetUpHint(!text.isEmpty());
}

void EraseAllDataFinishedView::ShowSucceedImage(bool shown)
{
    ui->label_image->setVisible(shown);
}

QString EraseAllDataFinishedView::ProductPage()
{
    return AppSettings::text(AppSettings::SiteMainUrl) + QLatin1String(kProductPath);
}

QUrl EraseAllDataFinishedView::FacebookShareUrl()
{
    return shareUrl(kFacebookShare, {{QStringLiteral("u"), ProductPage()}});
}

QUrl EraseAllDataFinishedView::TwitterShareUrl()
{
    // Twitter gets three items; original_referer goes with an empty value, as "original_referer=".
    return shareUrl(
        kTwitterShare,
        {{QStringLiteral("url"), ProductPage()},
         {QStringLiteral("text"), tr("Corvane Orlix frees up space on my iPhone and erases my private data for good.")},
         {QStringLiteral("original_referer"), QString()}});
}

void EraseAllDataFinishedView::slotOpenLink()
{
    UserOpen::link(FacebookShareUrl(), this);
}

void EraseAllDataFinishedView::SLOT_twitterShare()
{
    UserOpen::link(TwitterShareUrl(), this);
}

void EraseAllDataFinishedView::DoneButtonClicked()
{
    emit SignalSwitchPage(0);
}
