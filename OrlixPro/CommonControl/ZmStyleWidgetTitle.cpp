/*
 * Builds a title strip with the close button at the left, then an expanding spacer, the hidden
 * logo, the title label and a second expanding spacer, so the title is centred in the width right
 * of the button. All pictures come from the skin's image folder, and the background is only named
 * here, to be read on first paint.
 */
#include "ZmStyleWidgetTitle.h"

#include "UI_Framework/CSkin.h"
#include "ZmStyleButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

ZmStyleWidgetTitle::ZmStyleWidgetTitle(QWidget *parent)
    : ZmStyleWidget(parent)
    , m_pLogo(new QLabel(this))
    , m_pTitle(new QLabel(this))
    , m_pCloseButton(new ZmStyleButton(this))
    , m_pLayout(new QHBoxLayout(this))
{
    m_pLogo->setObjectName(QStringLiteral("labelLogo"));
    m_pLogo->setFixedSize(18, 18);
    m_pLogo->setScaledContents(true);
    m_pTitle->setObjectName(QStringLiteral("labelTitle"));
    m_pCloseButton->setObjectName(QStringLiteral("pushButtonClose"));
    m_pCloseButton->setFixedSize(12, 12);
    m_pCloseButton->setIconSize(QSize(12, 12));
    m_pCloseButton->setFlat(true);

    // Titles may carry names from the device: never interpreted as rich text.
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setText(tr("Corvane Orlix"));
    m_pTitle->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_pLogo->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitle->setAttribute(Qt::WA_TranslucentBackground);

    m_pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pLayout->setSpacing(6);
    m_pLayout->setContentsMargins(12, 0, 8, 0);
    m_pLayout->addWidget(m_pCloseButton);
    m_pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLayout->addWidget(m_pLogo);
    m_pLayout->addWidget(m_pTitle);
    m_pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    const QString root = gSkin.GetImagePath();
    setBackgroundImage(root + QStringLiteral("/title_bg.png"));
    m_pLogo->setPixmap(QPixmap(root + QStringLiteral("/orlix_icon_22.png")));
    // The hover picture doubles as the third image; the fourth is left empty.
    m_pCloseButton->setImages(root + QStringLiteral("/exit_normal.png"), root + QStringLiteral("/exit_hover.png"),
                              root + QStringLiteral("/exit_hover.png"), QString());

    // Its own style sheet keeps the title's colour when a dialog colours the whole bar.
    m_pTitle->setStyleSheet(QStringLiteral("color: #484848; "));
    m_pLogo->hide();

    // The click reaches the base class's slot, which closes the target set by setEnabledMouseDrag;
    // until that call the target is null and the click does nothing.
    connect(m_pCloseButton, &QPushButton::clicked, this, &ZmStyleWidget::slotClosePWidget);
}

void ZmStyleWidgetTitle::setText(const QString &text)
{
    m_pTitle->setText(text);
}

QString ZmStyleWidgetTitle::text() const
{
    return m_pTitle->text();
}

void ZmStyleWidgetTitle::ClearLogo()
{
    // Drops only the pixmap; the logo stays hidden either way.
    m_pLogo->clear();
}
