/*
 * Builds the connecting page: it sets up the form and the fonts and starts the connecting
 * animation in the top label straight away, from the constructor, with the movie owned by the
 * page.
 */
#include "DevConnectView.h"
#include "ui_DevConnectView.h"

#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QMovie>

DevConnectView::DevConnectView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::DevConnectView)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitImage();
    ui->label_2->setFont(gSkin.GetFontStyle(CSkin::eFont18));
    ui->label_ima_top->setAttribute(Qt::WA_TranslucentBackground);
}

DevConnectView::~DevConnectView() = default;

void DevConnectView::InitImage()
{
    m_pMovie = new QMovie(gSkin.GetImagePath() + QStringLiteral("device_connect.gif"), QByteArray(), this);
    ui->label_ima_top->setMovie(m_pMovie);
    m_pMovie->start();
}
