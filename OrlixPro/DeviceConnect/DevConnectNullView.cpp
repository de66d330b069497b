/*
 * Builds the no-device page: it sets up the form, the question-mark image and the fonts, and
 * starts the not-connected animation only once the event loop runs. Any activated help link
 * becomes SignalLinkClicked, but only while the page is visible.
 */
#include "DevConnectNullView.h"
#include "ui_DevConnectNullView.h"

#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QMovie>
#include <QTimer>

DevConnectNullView::DevConnectNullView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::DevConnectNullView)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitImage();
    connect(ui->labelLink, &QLabel::linkActivated, this, &DevConnectNullView::slotDeviceTip);
    ui->labelLink->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->label_3->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    ui->label_img->setAttribute(Qt::WA_TranslucentBackground);
}

DevConnectNullView::~DevConnectNullView() = default;

void DevConnectNullView::InitImage()
{
    const QString root = gSkin.GetImagePath();
    ui->labelImageMini->setImages(root + QStringLiteral("question_mark.png"));
    // The animation starts once the window is shown: reading a GIF loads the image plugins, for
    // which the first window would wait.
    QTimer::singleShot(0, this, [this, root] {
        // The movie's parent is the label, so it is deleted with it; because singleShot was given
        // this as its context, the lambda does not run if the page is destroyed first.
        auto *movie = new QMovie(root + QStringLiteral("device_not_connect.gif"), QByteArray(), ui->label_img);
        ui->label_img->setMovie(movie);
        movie->start();
    });
}

void DevConnectNullView::slotDeviceTip(const QString &link)
{
    Q_UNUSED(link)
    if (!isVisible()) {
        return;
    }
    emit SignalLinkClicked();
}
