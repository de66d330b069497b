#include "CommomImgCtrlLabel.h"
#include "ui_CommomImgCtrlLabel.h"

#include "CommonControl/ElideText.h"
#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "UI_Framework/FormFont.h"

#include <QFont>
#include <QFontMetrics>

CommomImgCtrlLabel::CommomImgCtrlLabel(const QString &image, const QString &fileName, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CommomImgCtrlLabel)
    , m_strImagePath(image)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    SetFileName(fileName);
    InitCtrl();
}

CommomImgCtrlLabel::~CommomImgCtrlLabel() = default;

void CommomImgCtrlLabel::SetFileName(const QString &fileName)
{
    // The label keeps its own font; only the cut is measured in this one.
    const QFontMetrics metrics(FormFont(QStringLiteral("Avenir"), 12));
    // The name comes from the device: shown as written, never read as markup.
    ui->labelName->setTextFormat(Qt::PlainText);
    ui->labelName->setText(ElideFrom(metrics, fileName, kNameWidth, kNameWidth));
    ui->labelName->setToolTip(PlainToolTip(fileName));
}

void CommomImgCtrlLabel::InitCtrl()
{
    ui->widget->setStyleSheet(QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, "
        "255);gridline-color: rgb(238, 238, 238);border-color: rgb(255, 255, 255);border: 0px solid #ffffff;"));
    ui->labelName->setStyleSheet(QStringLiteral("border-color: rgb(255, 255, 255);border: 1px solid #ffffff;"));
    ui->label->setImages(m_strImagePath);
}
