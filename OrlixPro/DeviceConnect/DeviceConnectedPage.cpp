/*
 * Lays out in code a page of three stacked labels (feature name, connected state, device), held at
 * the top by a trailing stretch. The device label is filled again from the global device details
 * each time the page is shown, so it follows whichever device is connected now.
 */
#include "DeviceConnectedPage.h"

#include "Global_Class/GlobalData.h"
#include "UI_Framework/CSkin.h"

#include <QLabel>
#include <QVBoxLayout>

DeviceConnectedPage::DeviceConnectedPage(const QString &feature, QWidget *parent)
    : CCustomWidget(parent)
    , m_pDevice(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    // The margins are left, top, right, bottom: 60 px at the sides and 120 px above and below.
    layout->setContentsMargins(60, 120, 60, 120);
    layout->setSpacing(16);

    auto *title = new QLabel(feature, this);
    title->setObjectName(QStringLiteral("labelFeature"));
    // Plain text, so a feature name that contains markup is shown literally.
    title->setTextFormat(Qt::PlainText);
    title->setFont(gSkin.GetFontStyle(CSkin::eFont22));
    title->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));

    auto *state = new QLabel(tr("Your device is connected."), this);
    state->setObjectName(QStringLiteral("labelState"));
    state->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    state->setStyleSheet(QStringLiteral("color: #484848;"));

    // The name comes from the device: shown as plain text.
    m_pDevice->setObjectName(QStringLiteral("labelDevice"));
    m_pDevice->setTextFormat(Qt::PlainText);
    m_pDevice->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_pDevice->setStyleSheet(QStringLiteral("color: #787878;"));

    layout->addWidget(title);
    layout->addWidget(state);
    layout->addWidget(m_pDevice);
    layout->addStretch(1);
}

void DeviceConnectedPage::InitShowEventData()
{
    const DeviceDetailInfo detail = CGlobalData::GetInstance()->DeviceDetail();
    QString text = detail.strName;
    // For example, name "Phone" and model "A1" give "Phone (A1)". An empty model leaves just the
    // name, and an empty name with a model gives " (A1)".
    if (!detail.strModelName.isEmpty()) {
        text += QStringLiteral(" (") + detail.strModelName + QLatin1Char(')');
    }
    m_pDevice->setText(text);
}

void DeviceConnectedPage::showEvent(QShowEvent *event)
{
    InitShowEventData();
    CCustomWidget::showEvent(event);
}
