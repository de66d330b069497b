/*
 * Runs the Erase All Data confirmation page. The chosen erase level appears as a link that opens
 * the level dialog, and a typed confirmation word is required before a final Continue/Cancel
 * question. Only when both pass, with the connection unchanged, does it lock the tabs, post the
 * backup task and emit onErase(2). The level read from the file in initView is replaced on every
 * show by MainView::s_iSetLevel.
 */
#include "EraseAllDataView.h"
#include "ui_EraseAllDataView.h"

#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ErasePages/ConfirmationWord.h"
#include "Controller/Controller.h"
#include "DeviceConnect/DeviceDialog.h"
#include "EraseAllData/LevelFile.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "Global_Class/AppGlobals.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"

#include <QPixmap>

EraseAllDataView::EraseAllDataView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::EraseAllDataView)
{
    ui->setupUi(this);
    // The link only stands for the level dialog; its target is a placeholder that is never opened.
    ui->label_level_link->setOpenExternalLinks(false);
    // linkActivated still fires with external links off; the slot takes no arguments, so the href
    // is dropped.
    connect(ui->label_level_link, &QLabel::linkActivated, this, &EraseAllDataView::slotSettingEraseLevel);
    connect(ui->pushButton_home, &QPushButton::clicked, this, &EraseAllDataView::slotBackHome);
    connect(ui->pushButton_erase, &QPushButton::clicked, this, &EraseAllDataView::slotErase);

    ui->label_title->setFont(gSkin.GetFontStyle(CSkin::eFont28));
    for (QLabel *note : {ui->label_note1, ui->label_note2, ui->label_note3}) {
        note->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    }
    ui->label_level->setFont(gSkin.GetFontStyle(CSkin::eFont16Bold));
    ui->label_level_link->setFont(gSkin.GetFontStyle(CSkin::eFont15Bold));
    // The casts give the initializer list the single element type QWidget*, because the labels and
    // the line edit differ in type.
    for (QWidget *widget : {static_cast<QWidget *>(ui->label_type), static_cast<QWidget *>(ui->label_word),
                            static_cast<QWidget *>(ui->label_confirm), static_cast<QWidget *>(ui->lineEdit)}) {
        widget->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    }
    ui->pushButton_home->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->pushButton_erase->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont15));
}

EraseAllDataView::~EraseAllDataView() = default;

void EraseAllDataView::initView()
{
    // A file that cannot be created or read leaves Medium; no message is shown for it.
    LevelFile::CreateIfMissing();
    int level = LevelFile::eMedium;
    LevelFile::ReadNumber(&level);

    ui->label_image->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("erase_all_data_safe_confirm_icon.png")));

    const QColor white(255, 255, 255);
    const QColor blue(41, 144, 255);
    ui->pushButton_erase->SetCustomButtonBkFileName(QStringLiteral("button110_2_normal.png"),
                                                    QStringLiteral("button110_hover.png"),
                                                    QStringLiteral("button110_pressing.png"), QString(), QString());
    ui->pushButton_erase->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_erase->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui->pushButton_home->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
                                                   QStringLiteral("back_button_hover.png"),
                                                   QStringLiteral("back_button_pressing.png"), QString(), QString());
    ui->pushButton_home->SetCustomButtonTextColor(blue, white, white, white, white);
    ui->pushButton_home->SetCustomButtonTextPos(QRect(0, 0, 110, 30));

    ui->lineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{border:1px solid #c6c6c6;border-radius:2px; selection-background-color: #cae2fc;}"));
    ui->lineEdit->clear();

    // Sets the link text and the level fields from the file's level; InitShowEventData replaces it
    // later.
    settingLevel(level);

    // For French, both buttons use the smaller 14 font, replacing the 15 set in the constructor.
    if (g_sAppLanguage == QLatin1String("French")) {
        ui->pushButton_home->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
        ui->pushButton_erase->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    }
}

// Maps the file's constants to m_nSafeLevel 0 Low, 1 Medium, 2 High; any other value falls to
// Medium. m_nFillPassesLeft starts equal to it, so High gives 2 and Low 0.
void EraseAllDataView::settingLevel(int level)
{
    QString word;
    if (level == LevelFile::eLow) {
        word = tr("Low");
        m_nSafeLevel = 0;
    } else if (level == LevelFile::eHigh) {
        word = tr("High");
        m_nSafeLevel = 2;
    } else {
        word = tr("Medium");
        m_nSafeLevel = 1;
    }
    m_nFillPassesLeft = m_nSafeLevel;
    ui->label_level_link->setText(tr("<html><head/><body><p><a href=\"level\"><span style=\" text-decoration: "
                                     "underline; color:#2990ff;\">%1</span></a></p></body></html>")
                                      .arg(word));
}

void EraseAllDataView::InitShowEventData()
{
    // The field is hidden on every hide, so it is shown again and focused here.
    ui->lineEdit->show();
    ui->lineEdit->setFocus();
    slotSettingLevel(MainView::s_iSetLevel);
}

void EraseAllDataView::InitHideEventData()
{
    ui->lineEdit->clear();
    ui->lineEdit->hide();
}

void EraseAllDataView::slotErase()
{
    if (!IsConfirmationWord(ui->lineEdit->text(), tr("delete"))) {
        ZmMessageBox box(tr("Sorry, the input is not correct. Please type \"delete\" again."), tr("Attention"),
                         ZmMessageBox::eOK, this);
        box.setIcon(QStringLiteral("tip_warning.png"));
        box.exec();
        // The field is cleared only when OK is reported as the clicked button.
        if (box.GetClickedBtn() == ZmMessageBox::eOK) {
            ui->lineEdit->clear();
        }
        return;
    }

    ZmMessageBox box(tr("This will completely erase all data of your device. Are you sure you want to continue?"),
                     QString(), ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setButtonText(tr("Continue"), tr("Cancel"), tr("OK"), tr("Cancel"));
    // Returns without posting anything when the device came or went while the question was open,
    // or when Continue was not chosen.
    if (!DeviceDialog::Exec(box) || box.GetClickedBtn() != ZmMessageBox::eYes) {
        return;
    }
    // Once confirmed, the tabs are locked for this feature before the backup task is posted and
    // onErase(2) is emitted; the field is cleared last.
    MainView::SetTabsLocked(eEraseAllDataModel, true);
    CController::GetInstance()->PostBackupDevDataTask();
    emit onErase(2);
    ui->lineEdit->clear();
}

void EraseAllDataView::slotSettingEraseLevel()
{
    SafeLevelSettingDialog dialog(this);
    // The dialog's level reaches slotSettingLevel through this connection, which ends when the
    // dialog is destroyed on return.
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, &EraseAllDataView::slotSettingLevel);
    dialog.exec();
}

void EraseAllDataView::slotSettingLevel(int level)
{
    settingLevel(level);
    // repaint draws the new link text at once rather than at the next update.
    ui->label_level_link->repaint();
}

void EraseAllDataView::slotBackHome()
{
    emit onBackHome(0);
}
