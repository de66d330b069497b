/*
 * Builds the dialog with a fixed width and a height chosen by language. The radio buttons are
 * grouped under ids equal to their level values, so checkedId() is the level itself. initView
 * styles the buttons and checks the level read from the file. OK writes through LevelFile, then
 * updates MainView::s_iSetLevel and emits onSettingLevel. exec() can be answered ahead of time
 * through ModalScript.
 */
#include "SafeLevelSettingDialog.h"
#include "ui_SafeLevelSettingDialog.h"

#include "CommonControl/ModalScript.h"
#include "EraseAllData/LevelFile.h"
#include "Global_Class/AppGlobals.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"

#include <QButtonGroup>
#include <QDebug>

namespace {

const int kWidth = 652;

// Example: "German" gives 450, "French" gives 470, and an empty or unlisted language gives 408.
int heightForLanguage(const QString &language)
{
    if (language == QLatin1String("Spanish") || language == QLatin1String("French")
        || language == QLatin1String("Portuguese")) {
        return 470;
    }
    if (language == QLatin1String("Italian") || language == QLatin1String("Japanese")
        || language == QLatin1String("Dutch") || language == QLatin1String("German")) {
        return 450;
    }
    return 408;
}

} // namespace

SafeLevelSettingDialog::SafeLevelSettingDialog(QWidget *parent)
    : ZmFrameDialog(parent)
    , m_ui(new Ui::SafeLevelSettingDialog)
{
    m_ui->setupUi(this);
    setFixedSize(kWidth, heightForLanguage(g_sAppLanguage));
    SetUpTitleBar(m_ui->widget_title, tr("Set security level"));

    m_pButtonGroup = new QButtonGroup(this);
    // With ids equal to the levels, button(level) and checkedId() convert between buttons and
    // levels without a table.
    m_pButtonGroup->addButton(m_ui->radioButton_0, LevelFile::eHigh);
    m_pButtonGroup->addButton(m_ui->radioButton_1, LevelFile::eMedium);
    m_pButtonGroup->addButton(m_ui->radioButton_2, LevelFile::eLow);

    connect(m_ui->pushButton_ok, &QPushButton::clicked, this, &SafeLevelSettingDialog::slotSettinLevel);
    // Cancel closes without touching the file, the global or the signal.
    connect(m_ui->pushButton_cancel, &QPushButton::clicked, this, &QDialog::close);

    initView();
}

SafeLevelSettingDialog::~SafeLevelSettingDialog() = default;

void SafeLevelSettingDialog::initView()
{
    m_pButtonGroup->setExclusive(true);

    const QColor white(255, 255, 255);
    m_ui->pushButton_ok->SetCustomButtonBkFileName(QStringLiteral("common_button_normal.png"),
                                                   QStringLiteral("common_button_hover.png"),
                                                   QStringLiteral("common_button_pressing.png"), QString(), QString());
    m_ui->pushButton_ok->SetCustomButtonTextColor(white, white, white, white, white);
    m_ui->pushButton_cancel->SetCustomButtonBkFileName(
        QStringLiteral("common2_button_normal.png"), QStringLiteral("common_button_hover.png"),
        QStringLiteral("common_button_pressing.png"), QString(), QString());
    m_ui->pushButton_cancel->SetCustomButtonTextColor(QColor(41, 144, 255), white, white, white, white);
    for (ZmCustomNOButton *button : {m_ui->pushButton_ok, m_ui->pushButton_cancel}) {
        button->setFixedSize(90, 30);
        button->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
        button->SetCustomButtonTextAlignmentStyle(Qt::AlignCenter);
    }

    const QString images = gSkin.GetImagePath();
    const QString radioStyle = QStringLiteral("QRadioButton {spacing: 5px;font-size: 14px;  color: rgb(97, 108, 114);}")
        + QStringLiteral("QRadioButton::indicator:unchecked { border-image: url(%1);}")
              .arg(images + QStringLiteral("radio_normal.png"))
        + QStringLiteral("QRadioButton::indicator:unchecked:hover {border-image: url(%1);}")
              .arg(images + QStringLiteral("radio_hover.png"))
        + QStringLiteral("QRadioButton::indicator:checked {border-image: url(%1);}")
              .arg(images + QStringLiteral("radio_selected.png"))
        + QStringLiteral("QRadioButton::indicator:checked:hover {border-image: url(%1);}")
              .arg(images + QStringLiteral("radio_pressing.png"))
        + QStringLiteral("QRadioButton::indicator{width: 12px; height: 12px;}");
    // The same sheet goes to every button in the group, so all three radios look alike.
    for (QAbstractButton *radio : m_pButtonGroup->buttons()) {
        radio->setStyleSheet(radioStyle);
    }

    // The dialog never creates the file; anything but one of the three digits keeps Medium.
    int level = LevelFile::eMedium;
    // Only a successful exact read checks a button here. button(level) is never null then, because
    // all three ids are registered.
    if (LevelFile::ReadExact(&level)) {
        m_pButtonGroup->button(level)->setChecked(true);
    }

    for (QAbstractButton *radio : m_pButtonGroup->buttons()) {
        radio->setFont(gSkin.GetFontStyle(CSkin::eFont14Bold));
    }
    for (QLabel *label : {m_ui->label_0, m_ui->label_1, m_ui->label_2}) {
        label->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    }
    m_ui->pushButton_ok->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_ui->pushButton_cancel->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
}

void SafeLevelSettingDialog::slotSettinLevel()
{
    // checkedId() gives -1 when no button is checked; Write then fails its range check, and the
    // failure is only logged.
    const int level = m_pButtonGroup->checkedId();
    QString error;
    // Saved through a temporary file: a failed write keeps the old level in the file, and the
    // program's level and the pages keep it too.
    if (LevelFile::Write(level, &error)) {
        // The file is written first, then the global, then the signal, so anything that reacts to
        // onSettingLevel already sees the new level in both places.
        MainView::s_iSetLevel = level;
        emit onSettingLevel(level);
    } else {
        qWarning() << "SafeLevelSettingDialog: security level" << level << "not saved to" << LevelFile::Path() << ":"
                   << error;
    }
    // The dialog closes whether or not the write succeeded.
    close();
}

void SafeLevelSettingDialog::SetNextAnswer(int level)
{
    ModalScript::PushAnswer(level);
}

// With a queued answer, the dialog records its class name, title and the label of the preselected
// button, then returns result() without showing.
int SafeLevelSettingDialog::exec()
{
    int answer = -1;
    if (ModalScript::TakeAnswer(&answer)) {
        QAbstractButton *preset = m_pButtonGroup->checkedButton();
        ModalScript::RecordShown({QStringLiteral("SafeLevelSettingDialog"), m_ui->widget_title->text(),
                                  preset ? preset->text() : QString(), 0});
        // button() is null for any id other than 0, 1 or 2, so answers such as -1 or 5 act like
        // Cancel: nothing is saved or emitted.
        if (QAbstractButton *chosen = m_pButtonGroup->button(answer)) {
            chosen->setChecked(true);
            slotSettinLevel();
        }
        return result();
    }
    return QDialog::exec();
}
