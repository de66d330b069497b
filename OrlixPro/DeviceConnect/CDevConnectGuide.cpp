/*
 * Shows a guide page with three pictured ways to get a device recognised, plus a back button. The
 * back button hides the page and then emits pushButtonBackClicked for its owner.
 */
#include "CDevConnectGuide.h"
#include "ui_CDevConnectGuide.h"

#include "CommonControl/UserOpen.h"
#include "UI_Framework/CSkin.h"

CDevConnectGuide::CDevConnectGuide(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::CDevConnectGuide)
{
    // The ui widgets must exist before InitView and InitConnect use them.
    ui->setupUi(this);
    InitView();
    InitConnect();
}

CDevConnectGuide::~CDevConnectGuide() = default;

void CDevConnectGuide::InitView()
{
    const QString root = gSkin.GetImagePath();
    ui->labelTheme->setFont(gSkin.GetFontStyle(CSkin::eFont22));
    const QFont font14 = gSkin.GetFontStyle(CSkin::eFont14);
    ui->labelReplug->setFont(font14);
    ui->labelCheckUsb->setFont(font14);
    ui->labelCheckItunes->setFont(font14);
    ui->labelPng1->setPixmap(QPixmap(root + QStringLiteral("method1.png")));
    ui->labelPng2->setPixmap(QPixmap(root + QStringLiteral("method2.png")));
    ui->labelPng3->setPixmap(QPixmap(root + QStringLiteral("method3.png")));
    ui->pushButtonBack->setImages(root + QStringLiteral("back_normal.png"), root + QStringLiteral("back_hover.png"),
                                  root + QStringLiteral("back_pressing.png"), QString());
    // The translated sentence is escaped before it goes into rich text, so a < or & in a
    // translation shows as text rather than markup.
    ui->labelCheckItunes->setText(
        QStringLiteral("<html><head/><body><p><span style=\"color:#787878;\">%1</span></p></body></html>")
            .arg(tr("Check if iTunes could recognize your device. Make sure iTunes can recognize it first.")
                     .toHtmlEscaped()));
}

void CDevConnectGuide::InitConnect()
{
    connect(ui->pushButtonBack, &QPushButton::clicked, this, &CDevConnectGuide::SlotPushButtonBackClicked);
    // Links in the caption open in the browser, web addresses only.
    ui->labelCheckItunes->setOpenExternalLinks(false);
    // The handler gets this page as the second argument.
    connect(ui->labelCheckItunes, &QLabel::linkActivated, this,
            [this](const QString &link) { UserOpen::textLink(link, this); });
}

void CDevConnectGuide::SlotPushButtonBackClicked()
{
    // A click on an already hidden page does nothing, so a repeated or late click never emits the
    // signal twice.
    if (!isVisible()) {
        return;
    }
    // The page is hidden before the signal goes out, so receivers already see it hidden.
    hide();
    emit pushButtonBackClicked();
}
