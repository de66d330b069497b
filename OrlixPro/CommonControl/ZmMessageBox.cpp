/*
 * Builds the styled modal message box from its form. The constructor dresses the four buttons,
 * sets the title and message, routes links through UserOpen, and shows only the buttons whose bits
 * are in the mask. Each button slot stores its bit and closes the box, and GetClickedBtn later
 * reads that bit. exec first takes any queued ModalScript answer and, when one is queued, returns
 * without showing the box. On show, the box grows to fit its message and is centred on its parent
 * within the desktop.
 */
#include "ZmMessageBox.h"
#include "ui_ZmMessageBox.h"

#include "ModalScript.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"
#include "UserOpen.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QTimer>

ZmMessageBox::ZmMessageBox(const QString &text, const QString &title, int buttons, QWidget *parent)
    : ZmStyleDialog(parent)
    , m_strTitle(title)
    , m_strText(text)
    , m_nButtons(buttons)
    , ui(new Ui::ZmMessageBox)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);

    SetUpTitleBar(ui->widget);
    ui->label_img->setImages(gSkin.GetImagePath() + QStringLiteral("/tip_mark.png"));

    // Yes and OK get the filled picture with white text, No and Cancel the second picture with
    // blue text; all four share the hover and pressed pictures.
    struct Dress
    {
        ZmCustomNOButton *button;
        const char *normal;
        QColor text;
    };
    const QColor blue(41, 144, 255);
    const QColor white(255, 255, 255);
    const Dress dresses[] = {{ui->pushButton_yes, "common_button_normal.png", white},
                             {ui->pushButton_no, "common2_button_normal.png", blue},
                             {ui->pushButton_ok, "common_button_normal.png", white},
                             {ui->pushButton_cancel, "common2_button_normal.png", blue}};
    for (const Dress &dress : dresses) {
        dress.button->SetCustomButtonBkFileName(QLatin1String(dress.normal), QStringLiteral("common_button_hover.png"),
                                                QStringLiteral("common_button_pressing.png"), QString(), QString());
        dress.button->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
        dress.button->SetCustomButtonTextAlignmentStyle(Qt::AlignCenter);
        // Only the normal state uses the per-button colour; every other state shows white text
        // over the shared pictures.
        dress.button->SetCustomButtonTextColor(dress.text, white, white, white, white);
        dress.button->SetBtnTextColor(gSkin.GetColorStyle(CSkin::eColorWhiteA));
        dress.button->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    }

    // This is filled in before the title bar text is set, so both the bar and the ModalScript
    // record carry the product name.
    if (m_strTitle.isEmpty()) {
        m_strTitle = tr("Corvane Orlix");
    }
    ui->widget->setText(m_strTitle);
    ui->widget->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));

    ui->label->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->label->setText(m_strText);

    connect(ui->pushButton_yes, &QPushButton::clicked, this, &ZmMessageBox::slotClose_yes);
    connect(ui->pushButton_no, &QPushButton::clicked, this, &ZmMessageBox::slotClose_no);
    connect(ui->pushButton_ok, &QPushButton::clicked, this, &ZmMessageBox::slotClose_ok);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &ZmMessageBox::slotClose_cancel);
    // Links in messages may come from outside: web addresses only.
    connect(ui->label, &QLabel::linkActivated, this, [this](const QString &link) { UserOpen::textLink(link, this); });

    ui->pushButton_yes->setVisible(false);
    ui->pushButton_no->setVisible(false);
    ui->pushButton_ok->setVisible(false);
    ui->pushButton_cancel->setVisible(false);
    // Each mask bit converts to bool. For example, buttons = eYes | eNo = 3 shows only Yes and No.
    ui->pushButton_yes->setVisible(m_nButtons & eYes);
    ui->pushButton_no->setVisible(m_nButtons & eNo);
    ui->pushButton_ok->setVisible(m_nButtons & eOK);
    ui->pushButton_cancel->setVisible(m_nButtons & eCancel);
}

ZmMessageBox::~ZmMessageBox() = default;

void ZmMessageBox::setIcon(QString name)
{
    // The name is appended to the skin's image path as it stands, so it must carry any separator
    // it needs, as "/tip_mark.png" does above.
    ui->label_img->setImages(gSkin.GetImagePath() + name);
    ui->label_img->update();
}

void ZmMessageBox::setButtonText(QString yes, QString no, QString ok, QString cancel)
{
    ui->pushButton_yes->setText(yes);
    ui->pushButton_no->setText(no);
    ui->pushButton_ok->setText(ok);
    ui->pushButton_cancel->setText(cancel);
}

void ZmMessageBox::changeText(QString text)
{
    m_strText = text;
    // The format is set explicitly to rich text, so markup renders whatever the label would
    // otherwise detect from the text.
    ui->label->setTextFormat(Qt::RichText);
    ui->label->setText(text);
}

void ZmMessageBox::changePlainText(const QString &text)
{
    m_strText = text;
    ui->label->setTextFormat(Qt::PlainText);
    ui->label->setText(text);
}

void ZmMessageBox::setTextSelectable()
{
    // The selection flags are added to the current ones rather than replacing them, so any link
    // interaction already enabled stays.
    ui->label->setTextInteractionFlags(ui->label->textInteractionFlags() | Qt::TextSelectableByMouse
                                       | Qt::TextSelectableByKeyboard);
}

int ZmMessageBox::GetClickedBtn()
{
    return m_nClickedBtn;
}

void ZmMessageBox::SetNextAnswer(int answer)
{
    ModalScript::PushAnswer(answer);
}

int ZmMessageBox::exec()
{
    int answer = 0;
    // With a queued answer the box never shows. A nonzero bit counts as Accepted and 0 as
    // Rejected, the same as a box closed without a button.
    if (ModalScript::TakeAnswer(&answer)) {
        ModalScript::RecordShown({QStringLiteral("ZmMessageBox"), m_strTitle, m_strText, m_nButtons});
        m_nClickedBtn = answer;
        return answer != 0 ? QDialog::Accepted : QDialog::Rejected;
    }
    return ZmStyleDialog::exec();
}

void ZmMessageBox::showEvent(QShowEvent *event)
{
    // The form is as high as a short message needs; a longer text (such as an address on a line of
    // its own below the message) makes the box taller, so that its last line shows whole.
    const int missing = ui->label->heightForWidth(ui->label->width()) - ui->label->height();
    if (missing > 0) {
        resize(width(), height() + missing);
    }
    if (QWidget *owner = parentWidget()) {
        // Centres the box on the parent in global coordinates. For example, a parent 800 wide and
        // a box 400 wide give x = 200 inside the parent.
        QPoint point = owner->mapToGlobal(QPoint((owner->width() - width()) / 2, (owner->height() - height()) / 2));
        const QRect desktop = QApplication::desktop()->geometry();
        // Clamps against the whole desktop geometry: 10 pixels from the left and top edges, 10
        // from the right, and 40 from the bottom.
        if (point.x() < 0) {
            point.setX(10);
        }
        if (point.y() < 0) {
            point.setY(10);
        }
        if (point.x() + width() > desktop.width()) {
            point.setX(desktop.width() - width() - 10);
        }
        if (point.y() + height() > desktop.height()) {
            point.setY(desktop.height() - height() - 40);
        }
        // The position is computed now but applied 100 ms later through slotMove, after this show
        // has completed.
        QTimer::singleShot(100, this, [this, point] { slotMove(point); });
    }
    ZmStyleDialog::showEvent(event);
}

void ZmMessageBox::slotClose_yes()
{
    // Each slot stores its bit before closing, so GetClickedBtn stays 0 when the box is closed any
    // other way.
    m_nClickedBtn = eYes;
    close();
}

void ZmMessageBox::slotClose_no()
{
    m_nClickedBtn = eNo;
    close();
}

void ZmMessageBox::slotClose_ok()
{
    m_nClickedBtn = eOK;
    close();
}

void ZmMessageBox::slotClose_cancel()
{
    m_nClickedBtn = eCancel;
    close();
}

void ZmMessageBox::slotMove(QPoint point)
{
    move(point);
}
