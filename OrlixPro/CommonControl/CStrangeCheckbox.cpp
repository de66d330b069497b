/*
 * Combines a styled QCheckBox with a picture label in a narrow widget whose surface toggles the
 * box. Clicks on the inner box are re-emitted as clicked. Presses that reach the widget itself go
 * to mousePressEvent, which sets the state directly and emits the same signal. Disabling touches
 * only the inner box and fades it with an opacity effect.
 */
#include "CStrangeCheckbox.h"
#include "ui_CStrangeCheckbox.h"

#include "UI_Framework/CSkin.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

namespace {

const qreal kDisabledOpacity = 0.35;

} // namespace

CStrangeCheckbox::CStrangeCheckbox(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CStrangeCheckbox)
{
    ui->setupUi(this);
    setFixedWidth(30);
    ui->checkBox->setFocusPolicy(Qt::NoFocus);
    connect(ui->checkBox, &QCheckBox::clicked, this, &CStrangeCheckbox::SlotCheckboxClicked);
    const QString root = gSkin.GetImagePath();
    // The root is joined straight to file names, so the skin path must end in a separator.
    ui->checkBox->setStyleSheet(
        QStringLiteral("QCheckBox::indicator:unchecked {border-image: url(%1);}").arg(root + "checkState1.png")
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {border-image: url(%1);}").arg(root + "checkState4.png")
        + QStringLiteral("QCheckBox::indicator:checked {border-image: url(%1);}").arg(root + "checkState5.png")
        + QStringLiteral("QCheckBox::indicator:checked:hover {border-image: url(%1);}").arg(root + "checkState2.png")
        + QStringLiteral("QCheckBox::indicator:indeterminate {border-image: url(%1);}").arg(root + "checkState3.png")
        + QStringLiteral("QCheckBox::indicator:indeterminate:hover {border-image: url(%1);}")
              .arg(root + "checkState6.png")
        + QStringLiteral("QCheckBox::indicator{width: 12px; height: 12px;}"));
}

CStrangeCheckbox::~CStrangeCheckbox() = default;

void CStrangeCheckbox::SetBackgroundImage(QString path)
{
    ui->label->setScaledContents(true);
    ui->label->setPixmap(QPixmap(path));
}

void CStrangeCheckbox::SetText(QString text)
{
    Q_UNUSED(text)
}

void CStrangeCheckbox::setCheckState(Qt::CheckState state)
{
    ui->checkBox->setCheckState(state);
}

void CStrangeCheckbox::setCheckState(int state)
{
    // Qt::Unchecked to Qt::Checked is 0 to 2; a value such as 3 or -1 changes nothing.
    if (state >= Qt::Unchecked && state <= Qt::Checked) {
        setCheckState(static_cast<Qt::CheckState>(state));
    }
}

Qt::CheckState CStrangeCheckbox::checkState() const
{
    return ui->checkBox->checkState();
}

bool CStrangeCheckbox::IsChecked() const
{
    return ui->checkBox->isChecked();
}

void CStrangeCheckbox::setEnabled(bool enable)
{
    ui->checkBox->setEnabled(enable);
    // The skin has no pictures for a disabled box: it is drawn faded, so that a row whose box
    // cannot be clicked does not look like one that can.
    if (enable) {
        // Setting nullptr removes the installed effect, which Qt deletes since the widget owns it.
        ui->checkBox->setGraphicsEffect(nullptr);
    } else if (!ui->checkBox->graphicsEffect()) {
        auto *fade = new QGraphicsOpacityEffect(ui->checkBox);
        fade->setOpacity(kDisabledOpacity);
        ui->checkBox->setGraphicsEffect(fade);
    }
}

void CStrangeCheckbox::setDisabled(bool disable)
{
    setEnabled(!disable);
}

void CStrangeCheckbox::SlotCheckboxClicked(bool checked)
{
    // Callers connect to this widget's signal rather than reaching into the inner box.
    emit clicked(checked);
}

void CStrangeCheckbox::mousePressEvent(QMouseEvent *event)
{
    // Accepted even when the box is disabled, so the press never travels on to the parent.
    event->accept();
    if (!ui->checkBox->isEnabled()) {
        return;
    }
    // Partial counts as not checked: unchecked or partial becomes checked, checked becomes
    // unchecked.
    const bool check = ui->checkBox->checkState() != Qt::Checked;
    ui->checkBox->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    emit clicked(check);
}
