/*
 * Builds a check box row from an image box (widgetCheckBoxButton), an icon label and a text label,
 * and relays the image box's signals as its own. The image box holds the check state, and this
 * class only passes reads and writes through to it. Both labels stay hidden until SetIcon or
 * SetText gives them content. A user click arrives from the image box as stateChanged, clicked()
 * and clicked(bool). slotClickedId then sends the bool click out either as clicked(bool) or as
 * clickedId with the stored index.
 */
#include "ZmStyleCheckBox.h"
#include "ui_ZmStyleCheckBox.h"

#include "UI_Framework/FormFont.h"

ZmStyleCheckBox::ZmStyleCheckBox(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ZmStyleCheckBox)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    // 12 by 12 matches the fixed rectangle the image box paints its picture into;
    // SetCheckBoxButtonSize can change the box but not that rectangle.
    ui->widgetCheckBoxButton->setFixedSize(12, 12);
    ui->labelIcon->hide();
    ui->labelText->hide();
    // Plain text, so a name containing markup is shown as typed rather than rendered.
    ui->labelText->setTextFormat(Qt::PlainText);
    ui->labelText->setAttribute(Qt::WA_TranslucentBackground);
    ui->labelText->setFont(FormFont(QStringLiteral("Avenir"), 12));

    connect(ui->widgetCheckBoxButton, &ZmStyleCheckBoxSubImageWidget::stateChanged, this,
            &ZmStyleCheckBox::stateChanged);
    connect(ui->widgetCheckBoxButton, qOverload<>(&ZmStyleCheckBoxSubImageWidget::clicked), this,
            qOverload<>(&ZmStyleCheckBox::clicked));
    // The bool click goes through slotClickedId instead of straight to clicked(bool), so that
    // setIndex can turn it into clickedId.
    connect(ui->widgetCheckBoxButton, qOverload<bool>(&ZmStyleCheckBoxSubImageWidget::clicked), this,
            &ZmStyleCheckBox::slotClickedId);
}

ZmStyleCheckBox::~ZmStyleCheckBox() = default;

void ZmStyleCheckBox::SetImages(const QString &normalUnchecked, const QString &normalPartial,
                                const QString &normalChecked, const QString &hoverUnchecked,
                                const QString &hoverPartial, const QString &hoverChecked)
{
    ui->widgetCheckBoxButton->SetImages(normalUnchecked, normalPartial, normalChecked, hoverUnchecked, hoverPartial,
                                        hoverChecked);
}

void ZmStyleCheckBox::SetCheckBoxButtonSize(const QSize &size)
{
    ui->widgetCheckBoxButton->setFixedSize(size);
}

void ZmStyleCheckBox::SetIcon(const QString &path)
{
    // An empty path hides the icon but leaves its old picture in place; a later non-empty path
    // replaces the picture and shows it again.
    if (path.isEmpty()) {
        ui->labelIcon->hide();
        return;
    }
    ui->labelIcon->setImages(path);
    ui->labelIcon->show();
    ui->labelIcon->update();
}

void ZmStyleCheckBox::SetIcon(QPixmap pixmap)
{
    ui->labelIcon->setImages(pixmap);
}

void ZmStyleCheckBox::SetIconSize(const QSize &size)
{
    ui->labelIcon->setFixedSize(size);
    ui->labelIcon->setAttribute(Qt::WA_TranslucentBackground);
}

void ZmStyleCheckBox::SetText(const QString &text)
{
    // As with the icon, an empty text hides the label and keeps its previous text.
    if (text.isEmpty()) {
        ui->labelText->hide();
        return;
    }
    ui->labelText->setText(text);
    ui->labelText->show();
}

void ZmStyleCheckBox::SetFont(const QFont &font)
{
    ui->labelText->setFont(font);
}

void ZmStyleCheckBox::SetPalette(const QPalette &palette)
{
    ui->labelText->setPalette(palette);
}

void ZmStyleCheckBox::setHideCheckBox()
{
    ui->widgetCheckBoxButton->hide();
}

Qt::CheckState ZmStyleCheckBox::checkState() const
{
    return ui->widgetCheckBoxButton->checkState();
}

void ZmStyleCheckBox::setCheckState(Qt::CheckState state)
{
    ui->widgetCheckBoxButton->setCheckState(state);
}

void ZmStyleCheckBox::setChecked(const bool &checked)
{
    setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void ZmStyleCheckBox::setIndex(int index, bool use)
{
    m_nClickIndex = index;
    m_bUseIndex = use;
}

void ZmStyleCheckBox::slotClickedId(bool checked)
{
    // Example: after setIndex(3, true), a click that checks the box emits clickedId(true, 3) and
    // no clicked(bool).
    if (m_bUseIndex) {
        emit clickedId(checked, m_nClickIndex);
    } else {
        emit clicked(checked);
    }
}
