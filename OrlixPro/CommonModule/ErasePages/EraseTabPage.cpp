/*
 * The first page of each erase feature. It fills the device panel from CGlobalData when built and
 * on each showing, and its button runs the checks a run needs before it asks the owning model for
 * the next page. The click goes through activation, then Find My iPhone for Erase All Data, then a
 * password loop while the backup stays encrypted. All of this runs under one ConnectionGuard, so a
 * change of device ends the click. After the dialogs the guard, the current model and activation
 * are checked again before the page switch.
 */
#include "EraseTabPage.h"
#include "ui_EraseTabPage.h"

#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/Dialogs/CDecodingCheckDig.h"
#include "Controller/ConnectionGuard.h"
#include "Controller/Controller.h"
#include "DeviceConnect/DeviceDialog.h"
#include "EraseAllData/EraseTipDialog.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "Platform/UrlOpener.h"
#include "UI_Framework/CSkin.h"

#include <QPixmap>
#include <QUrl>

namespace {

// Compared with the device record's activation state; any other value counts as activated.
const char kUnactivated[] = "Unactivated";

// No device gives -1 in the record; the panel shows that as nothing rather than a wrapped number.
qulonglong bytesOrZero(qint64 bytes)
{
    // For example -1 gives 0, 0 stays 0, and 5000 passes through unchanged.
    return bytes > 0 ? qulonglong(bytes) : 0;
}

} // namespace

EraseTabPage::EraseTabPage(QWidget *parent, int modelIndex)
    : CCustomWidget(parent)
    , m_ui(new Ui::EraseTabPage)
    , m_nModelIndex(modelIndex)
{
    m_ui->setupUi(this);
    connect(m_ui->pushButton_scan, &QPushButton::clicked, this, &EraseTabPage::slotNext);
    connect(m_ui->labelNoteText, &QLabel::linkActivated, this, &EraseTabPage::slotNoteLink);
    m_ui->label_title->setFont(gSkin.GetFontStyle(CSkin::eFont24));
    m_ui->label_content->setFont(gSkin.GetFontStyle(CSkin::eFont17));
    m_ui->pushButton_scan->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont20));
    // The panel is filled at once so it has content before the first showing; InitShowEventData
    // refreshes it later.
    InitDeviceInfo();
}

EraseTabPage::~EraseTabPage() = default;

void EraseTabPage::initView(const QString &buttonText, const QString &title, const QString &content)
{
    m_ui->pushButton_scan->setText(buttonText);
    m_ui->label_title->setText(title);
    m_ui->label_content->setText(content);

    m_ui->labelNoteText->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_ui->labelNoteText->setWordWrap(true);
    m_ui->labelNoteText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The URL is HTML-escaped so its characters cannot end the href attribute early; clicking it
    // goes to slotNoteLink, which opens the same URL.
    m_ui->labelNoteText->setText(
        tr("Note: To permanently erase iPhone data, please <a href=\"%1\"><span style=\" text-decoration: "
           "underline; color:#2990ff;\">disable Find My iPhone</span></a> first.")
            .arg(EraseTipDialog::FindMyiPhoneArticleUrl().toHtmlEscaped()));

    m_ui->labelNotePng->setScaledContents(true);
    m_ui->labelNotePng->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("tip_mini.png")));

    const QColor white(255, 255, 255);
    m_ui->pushButton_scan->SetCustomButtonBkFileName(
        QStringLiteral("big_button160_normal.png"), QStringLiteral("big_button160_hover.png"),
        QStringLiteral("big_button160_pressing.png"), QString(), QString());
    m_ui->pushButton_scan->SetCustomButtonTextColor(white, white, white, white, white);
    m_ui->pushButton_scan->SetCustomButtonTextPos(QRect(0, 0, 160, 50));
}

void EraseTabPage::InitDeviceInfo()
{
    const DeviceDetailInfo device = CGlobalData::GetInstance()->DeviceDetail();
    // The title reads as name, space, model in parentheses, for example "A (B)".
    SetDeviceInfo(device.strName + QStringLiteral(" (") + device.strModelName + QLatin1Char(')'),
                  bytesOrZero(device.nFreeSize), bytesOrZero(device.nTotalSize));
}

void EraseTabPage::SetDeviceInfo(QString title, qulonglong freeSize, qulonglong totalSize)
{
    DeviceInfoWidget::DeviceInfo info;
    info.strName = title;
    info.nFreeSize = freeSize;
    info.nTotalSize = totalSize;
    m_ui->widget->SetInfo(info);
}

void EraseTabPage::InitShowEventData()
{
    // Read again on each showing, since the connected device may differ from the one seen at
    // construction.
    InitDeviceInfo();
}

void EraseTabPage::InitHideEventData() {}

bool EraseTabPage::DeviceUnactivated() const
{
    return CGlobalData::GetInstance()->DeviceDetail().strActivationState == QLatin1String(kUnactivated);
}

bool EraseTabPage::IsShowFindMyiPhone()
{
    // A false answer means Find My iPhone is off and the run may go on.
    if (!CController::GetInstance()->TestDevFindMyiPhoneState()) {
        return true;
    }
    // The user turns Find My iPhone off on the device and presses the button again.
    EraseTipDialog tip(EraseTipDialog::eFindMyiPhoneTip, this);
    // The tip is modal, and the answer is false whatever the user does in it.
    tip.exec();
    return false;
}

void EraseTabPage::slotNext()
{
    // Checked before any other dialog, so an unactivated device is never asked for a password.
    if (DeviceUnactivated()) {
        ZmMessageBox box(tr("Please set up and activate your device first before you use any other function."),
                         QStringLiteral("note"), 4);
        box.exec();
        return;
    }
    // Only Erase All Data needs Find My iPhone off at this point.
    if (m_nModelIndex == eEraseAllDataModel && !IsShowFindMyiPhone()) {
        return;
    }

    // The dialogs of this click are about the device connected now; a device that leaves or comes
    // while one is open ends the click, and so does one that came or went between two of them: the
    // password typed next would go to whichever phone is connected then.
    const ConnectionGuard connection;
    {
        // One dialog for the whole click, so that a retry shows what was typed before.
        CDecodingCheckDig passwordDialog(this);
        CController *controller = CController::GetInstance();
        // The loop runs only while the backup reports encryption; an unencrypted backup skips
        // every dialog.
        bool encrypted = controller->TestDevBackupEncryptionState();
        while (encrypted) {
            // A lost guard, a false answer from DeviceDialog::Exec or a rejected dialog ends the
            // click with no page change.
            if (!connection.Held() || !DeviceDialog::Exec(passwordDialog)
                || passwordDialog.result() == QDialog::Rejected) {
                return;
            }
            // Asked again after each accepted dialog; if it is still encrypted, the warning is
            // shown and the same dialog opens for another try.
            encrypted = controller->TestDevBackupEncryptionState();
            if (encrypted) {
                ZmMessageBox box(tr("Password is not correct!"), QString(), 4, this);
                box.setIcon(QStringLiteral("tip_warning.png"));
                if (!DeviceDialog::Exec(box)) {
                    return;
                }
            }
        }
    }

    // The window may also have moved on to another feature meanwhile.
    if (!connection.Held() || !MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    // Activation is read again here, after the dialogs.
    if (DeviceUnactivated()) {
        ZmMessageBox box(tr("your device has not been activated,please set your device!"), QString(), 4, this);
        box.exec();
        return;
    }

    // The two features handled here get page 1 and nothing else. The others switch to page 2
    // first, then lock the tabs and post the backup task.
    if (m_nModelIndex == eEraseAllDataModel || m_nModelIndex == eEraseFragmentDataModel) {
        emit SignalSwitchPage(1);
    } else {
        emit SignalSwitchPage(2);
        MainView::SetTabsLocked(m_nModelIndex, true);
        CController::GetInstance()->PostBackupDevDataTask();
    }
}

void EraseTabPage::slotNoteLink()
{
    UrlOpener::openUrl(QUrl(EraseTipDialog::FindMyiPhoneArticleUrl()));
}
