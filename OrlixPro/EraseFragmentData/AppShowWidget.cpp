/*
 * Builds one tile of the fragment app grid from the values passed in. The constructor stores id,
 * name, icon and size, styles the icon, name label and check box, and then sets the box's enabled
 * and checked state. User clicks on the box are forwarded as signalAppIsChecked together with the
 * tile's id.
 */
#include "AppShowWidget.h"
#include "ui_AppShowWidget.h"

#include "UI_Framework/CSkin.h"

#include <QPalette>
#include <QPixmap>

AppShowWidget::AppShowWidget(QString icon, QString name, bool checked, int id, int size, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AppShowWidget)
    , m_nId(id)
    , m_strName(std::move(name))
    , m_strIcon(std::move(icon))
    , m_nSize(size)
{
    ui->setupUi(this);
    initView();
    // A size of 0 or less disables the box, yet the given checked state is still applied, so such
    // a tile can show ticked while the user cannot change it.
    ui->checkBox->setEnabled(size > 0);
    ui->checkBox->setChecked(checked);
    ui->checkBox->setFocusPolicy(Qt::NoFocus);
    // clicked fires only on user clicks, not on setChecked, so the initial state set above emits
    // no signal.
    connect(ui->checkBox, &QCheckBox::clicked, this, &AppShowWidget::slotCheckBoxChange);
}

AppShowWidget::~AppShowWidget() = default;

void AppShowWidget::initView()
{
    ui->label->setPixmap(QPixmap(m_strIcon));
    ui->label->setScaledContents(true);
    ui->widget->setStyleSheet(QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, 255);"
        "gridline-color: rgb(238, 238, 238);border-color: rgb(255, 255, 255);border: 1px solid #ffffff;"));

    ui->lbAppName->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    // Name and size are joined, so "Kik" with a size of 12 reads "Kik(12)".
    ui->lbAppName->setText(m_strName + QStringLiteral("(%1)").arg(m_nSize));
    QPalette palette = ui->lbAppName->palette();
    palette.setColor(QPalette::Text, QColor(72, 72, 72));
    ui->lbAppName->setPalette(palette);

    const QString root = gSkin.GetImagePath();
    // In this template %1 is the indicator state and %2 the image path; each arg call below fills
    // in one complete rule.
    const QString rule = QStringLiteral("QCheckBox::indicator:%1 {border-image: url(%2);}");
    ui->checkBox->setStyleSheet(
        rule.arg(QStringLiteral("unchecked"), root + QStringLiteral("checkbox1_normal.png"))
        + rule.arg(QStringLiteral("unchecked:hover"), root + QStringLiteral("checkbox1_hover.png"))
        + rule.arg(QStringLiteral("checked"), root + QStringLiteral("checkbox1_selected.png"))
        + rule.arg(QStringLiteral("checked:hover"), root + QStringLiteral("checkbox1_selected_hover.png"))
        + rule.arg(QStringLiteral("indeterminate"), root + QStringLiteral("checkbox1_half_selected.png"))
        + rule.arg(QStringLiteral("indeterminate:hover"), root + QStringLiteral("checkbox1_half_selected_hover.png"))
        + QStringLiteral("QCheckBox{background-color:transparent}QCheckBox{border:transparent}")
        + rule.arg(QStringLiteral("unchecked:disabled"), root + QStringLiteral("checkbox1_disable.png"))
        // The tick circle fills the 20 x 20 box over the icon's corner instead of the style's
        // smaller default indicator.
        + QStringLiteral("QCheckBox::indicator{width: 20px; height: 20px;}"));
}

void AppShowWidget::slotCheckBoxChange(bool checked)
{
    emit signalAppIsChecked(m_nId, checked);
}
