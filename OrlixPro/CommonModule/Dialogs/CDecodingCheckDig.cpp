#include "CDecodingCheckDig.h"
#include "ui_CDecodingCheckDig.h"

#include "CommonControl/ZmMessageBox.h"
#include "Controller/Controller.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QKeyEvent>

CDecodingCheckDig::CDecodingCheckDig(QWidget *parent)
    : ZmFrameDialog(parent)
    , m_ui(new Ui::CDecodingCheckDig)
{
    m_ui->setupUi(this);
    ApplyFormFontSizes(this);
    SetUpTitleBar(m_ui->widget_title, tr("Information"));
    m_ui->widget_title->ClearLogo();

    m_ui->lineEdit->setFocusPolicy(Qt::StrongFocus);
    // A secret is not shown in the clear.
    m_ui->lineEdit->setEchoMode(QLineEdit::Password);

    const QString image = QStringLiteral("Decode_hover.png");
    m_ui->pushButton->SetCustomButtonBkFileName(image, image, image, image, QString());
    m_ui->pushButton->setShortcut(QKeySequence(tr("Return")));
    connect(m_ui->pushButton, &QPushButton::clicked, this, &CDecodingCheckDig::SlotButtonClicked);
}

CDecodingCheckDig::~CDecodingCheckDig() = default;

void CDecodingCheckDig::keyPressEvent(QKeyEvent *event)
{
    // Return normally reaches the button's shortcut first; the keypad's Enter arrives here. Every
    // other key, Escape included, is dropped so that it cannot close the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        SlotButtonClicked(false);
    }
}

void CDecodingCheckDig::SlotButtonClicked(bool checked)
{
    Q_UNUSED(checked)
    const QString password = m_ui->lineEdit->text();
    if (password.isEmpty()) {
        ZmMessageBox box(tr("Password can not be empty!"), tr("warning"), 4, this);
        box.setIcon(QStringLiteral("tip_warning.png"));
        box.exec();
        return;
    }
    // A notice of another phone's arrival or of this one's removal may still be on its way: the
    // password then goes to no phone at all.
    if (!m_connection.Held()) {
        reject();
        return;
    }
    // The library's answer is not used: the caller tests the encryption state again.
    CController::GetInstance()->DecryptDevBackup(password);
    accept();
    close();
}
