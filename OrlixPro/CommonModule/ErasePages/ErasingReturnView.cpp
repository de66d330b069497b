/*
 * The "Stopped by user" page. It builds the form and styles its labels and Home button. It also
 * listens for the task callback's removal notice, so the deletion step's picture can change after
 * the page is already shown. Both the showing and that notice go through ShowDeletionPicture,
 * which asks the query handed in by the feature.
 */
#include "ErasingReturnView.h"
#include "ui_ErasingReturnView.h"

#include "Controller/TaskCallback.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QPixmap>

ErasingReturnView::ErasingReturnView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::ErasingReturnView)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
}

ErasingReturnView::~ErasingReturnView() = default;

void ErasingReturnView::InitCtrl()
{
    connect(ui->pushButton, &QPushButton::clicked, this, &ErasingReturnView::OnClickedHomeBtn);
    // Without this connection, a removal reported after the page appears would leave the picture
    // showing "nothing done".
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseRemovedRecords, this,
            &ErasingReturnView::ShowDeletionPicture);
    ui->label->setFont(gSkin.GetFontStyle(CSkin::eFont24));
    ui->label_6->setFont(gSkin.GetFontStyle(CSkin::eFont18));
    ui->label_5->setFont(gSkin.GetFontStyle(CSkin::eFont18));
    ui->pushButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->pushButton->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
                                              QStringLiteral("back_button_hover.png"),
                                              QStringLiteral("back_button_pressing.png"), QString(), QString());
    ui->pushButton->SetCustomButtonTextAlignmentStyle(Qt::AlignHCenter | Qt::AlignVCenter);
    ui->pushButton->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    const QColor white(255, 255, 255);
    ui->pushButton->SetCustomButtonTextColor(QColor(41, 144, 255), white, white, white, white);
}

void ErasingReturnView::SetReturnShowImage(int type)
{
    // Any other value leaves both pictures as they are.
    if (type != eDeletionDone && type != eNothingDone) {
        return;
    }
    const QString deletion = type == eDeletionDone ? QStringLiteral("data_deletion_success.png")
                                                   : QStringLiteral("data_deletion_failed.png");
    // The erasure step always gets its failed picture; only the deletion step's picture depends on
    // type.
    ui->label_4->setFixedSize(81, 136);
    ui->label_3->setFixedSize(81, 136);
    ui->label_4->setPixmap(QPixmap(gSkin.GetImagePath() + deletion));
    ui->label_3->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("data_erasure_failed.png")));
}

void ErasingReturnView::ShowDeletionPicture()
{
    // With no query set, the pictures are left unchanged.
    if (m_deleted) {
        SetReturnShowImage(m_deleted() ? eDeletionDone : eNothingDone);
    }
}

void ErasingReturnView::InitShowEventData()
{
    ShowDeletionPicture();
    if (MainView *window = MainView::GetMainView()) {
        window->SetControlWidgetEnabled(true);
    }
}

void ErasingReturnView::OnClickedHomeBtn()
{
    emit SignalSwitchPage(0);
}
