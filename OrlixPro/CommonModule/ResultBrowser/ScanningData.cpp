/*
 * Runs the right-pane placeholder. Start replaces any earlier animation with a new one owned by
 * this panel, Stop halts it, and SetImage stops it and shows a still picture, with the title and
 * text shown or hidden by mode. The text's link stays inside the program: only SlotOpenFeedback
 * reacts to it, through the main window.
 */
#include "ScanningData.h"
#include "ui_ScanningData.h"

#include "CommonControl/ShownMovie.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QMovie>
#include <QPixmap>

ScanningData::ScanningData(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ScanningData)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitView();
    connect(ui->labelDesc, &QLabel::linkActivated, this, &ScanningData::SlotOpenFeedback);
}

ScanningData::~ScanningData()
{
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
        m_pMovie = nullptr;
    }
}

void ScanningData::InitView()
{
    ui->labelTitle->setFont(gSkin.GetFontStyle(CSkin::eFont18));
    ui->labelDesc->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->labelTitle->setText(tr("No data scanned"));
    // The link's target is never opened as an address: a click only reaches SlotOpenFeedback.
    ui->labelDesc->setTextFormat(Qt::RichText);
    // With external links off, the label emits linkActivated with the target "feedback" instead of
    // opening it.
    ui->labelDesc->setOpenExternalLinks(false);
    ui->labelDesc->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    const QString text = tr("<html><head/><body><p style=\" color:#787878 \">%1<a href=\"feedback\"><span style=\" "
                            "text - decoration: underline; color:#2990ff; \">%2</span></a>%3</p></body></html>");
    ui->labelDesc->setText(text.arg(tr("No data scanned? Please confirm your device can be backed up via Itunes. If "
                                       "so, please "),
                                    tr("check here"), tr(" to help us improve.")));
}

void ScanningData::Start(QString path, int mode)
{
    // A second start replaces the first animation rather than leaving it running unseen.
    delete m_pMovie;
    m_pMovie = new QMovie(path, QByteArray(), ui->labelImageMax);
    ui->labelImageMax->setScaledContents(true);
    ui->labelImageMax->setMovie(m_pMovie);
    ShownMovie::Play(ui->labelImageMax, m_pMovie);
    // Only mode 1 hides the title and text; other modes leave them as they are, while SetImage
    // sets them either way.
    if (mode == 1) {
        ui->widget->hide();
    }
}

void ScanningData::Stop()
{
    ShownMovie::Stop(m_pMovie);
}

void ScanningData::SetImage(QString path, int mode)
{
    Stop();
    ui->widget->setVisible(mode == 1);
    ui->labelImageMax->setPixmap(QPixmap(path));
}

void ScanningData::SlotOpenFeedback(QString link)
{
    Q_UNUSED(link)
    if (MainView *window = MainView::GetMainView()) {
        window->SlotFeedback();
    }
}
