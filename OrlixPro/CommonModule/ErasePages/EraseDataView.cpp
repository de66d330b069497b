/*
 * Drives the page shown while an erase runs. The constructor applies the form fonts. InitCtrl then
 * starts the device movie and styles and wires Stop, and InitView styles the next-step note.
 * Before each run a host calls ReInitCtrl and fills the app grid through ResetFragmentData. The
 * show event hides Stop when the fragments model is current, and Stop itself asks for confirmation
 * before emitting signalEraseDataClickedStopBtn.
 */
#include "EraseDataView.h"
#include "ui_EraseDataView.h"

#include "CommonControl/StopButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "DeviceConnect/DeviceDialog.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QMovie>
#include <QPixmap>

EraseDataView::EraseDataView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::EraseDataView)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
    InitView();
}

// The movie goes before the form that owns its label.
EraseDataView::~EraseDataView()
{
    m_pDeviceMovie->stop();
    delete m_pDeviceMovie;
    m_pDeviceMovie = nullptr;
}

void EraseDataView::InitCtrl()
{
    // The label is the movie's parent, yet the destructor deletes the movie itself. Deleting a
    // child detaches it from its parent, so the label does not delete it a second time.
    m_pDeviceMovie = new QMovie(gSkin.GetImagePath() + QStringLiteral("/device_mini.png"), QByteArray(),
                                ui->labelImageMini_2);
    ui->labelImageMini_2->setMovie(m_pDeviceMovie);
    m_pDeviceMovie->start();

    connect(ui->pushButton_2, &QPushButton::clicked, this, &EraseDataView::OnClickedEraseDataStopBtn);
    ui->labelInfo_2->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->pushButton_2->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));

    const QColor white(255, 255, 255, 255);
    ui->pushButton_2->SetCustomButtonTextPos(StopButtonTextRect());
    ui->pushButton_2->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_2->SetCustomButtonBkFileName(QStringLiteral("stop_button_normal.png"),
                                                QStringLiteral("stop_button_hover.png"),
                                                QStringLiteral("stop_button_pressing.png"), QString(), QString());
}

void EraseDataView::InitView()
{
    ui->labelNoteText->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    ui->labelNotePng->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("/next_process.png")));
    // Sizes the label to the form's own text in the font just set.
    ui->labelNoteText->adjustSize();
}

void EraseDataView::ReInitCtrl()
{
    m_pDeviceMovie->start();
    // The erase reports no progress: the panel keeps its one-minute estimate for the whole run.
    ui->widget_3->setTotalTime(1);
    ui->widget_3->initData();
}

void EraseDataView::ResetFragmentData(ModelIndex index, QMap<QString, bool> *selected)
{
    ui->widget_4->InitGridLayout(index, selected);
}

void EraseDataView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

// The fragments feature cannot stop its app erase half way, so it never offers Stop.
void EraseDataView::InitShowEventData()
{
    if (MainView::IsCurrentModel(eEraseFragmentDataModel)) {
        // Stop is only hidden here. Nothing in this class shows it again, so after one show under
        // the fragments model it stays hidden.
        ui->pushButton_2->hide();
    }
}

// Nothing to undo when the page hides.
void EraseDataView::InitHideEventData() {}

void EraseDataView::OnClickedEraseDataStopBtn()
{
    ZmMessageBox box(tr("It may damage your data or device if you stop erasing. Are you sure you want to stop now?"),
                     tr("Warning"), ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setIcon(QStringLiteral("/warning.png"));
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    // An erase step that ended while the question was open is no longer there to stop.
    if (DeviceDialog::ExecOnPage(box, this) && box.GetClickedBtn() == ZmMessageBox::eYes) {
        // Emitted only when the dialog ran and Yes was clicked; No, or a dialog that did not run,
        // emits nothing.
        emit signalEraseDataClickedStopBtn(0);
    }
}
