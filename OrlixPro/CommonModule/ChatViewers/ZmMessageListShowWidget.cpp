#include "ZmMessageListShowWidget.h"
#include "ui_ZmMessageListShowWidget.h"

#include "CommonControl/ElideText.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QFontMetrics>

ZmMessageListShowWidget::ZmMessageListShowWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ZmMessageListShowWidget)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(ui->label_name),
                            static_cast<QWidget *>(ui->label_date), static_cast<QWidget *>(ui->label_content)}) {
        widget->setAttribute(Qt::WA_TranslucentBackground);
    }
    // The tables' style sheets give every widget inside them a border; on these 16-px lines it
    // would take two pixels from the text and cut its descenders.
    setStyleSheet(QStringLiteral("QLabel { border: none; }"));
}

ZmMessageListShowWidget::~ZmMessageListShowWidget() = default;

namespace {

// The form's lines are 16 px high, made for 12-px text; a larger font gets lines as high as it
// needs, so that no ascender or descender is cut.
int LineHeight(const QFontMetrics &metrics)
{
    return qMax(16, metrics.height());
}

// The form's margins above and below the two lines.
const int kVerticalMargins = 6 + 6;

} // namespace

int ZmMessageListShowWidget::CellHeight(const QFont &font, QPaintDevice *device)
{
    return kVerticalMargins + 2 * LineHeight(QFontMetrics(font, device));
}

void ZmMessageListShowWidget::FitLines(const QFont &font)
{
    for (QLabel *label : {ui->label_name, ui->label_date, ui->label_content}) {
        label->setFont(font);
        label->setFixedHeight(LineHeight(label->fontMetrics()));
    }
}

void ZmMessageListShowWidget::setContentShow(const QString &name, const QString &date, const QString &preview)
{
    FitLines(gSkin.GetFontStyle(CSkin::eFont13));
    for (QLabel *label : {ui->label_name, ui->label_date, ui->label_content}) {
        label->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    }
    // Measured as the labels draw it, at their screen's resolution.
    const QFontMetrics metrics = ui->label_content->fontMetrics();
    // The cell has room for one line; the message itself keeps its line breaks.
    ui->label_content->setText(ElideFrom(metrics, OneLine(preview), 210, 180));
    ui->label_name->setText(ElideFrom(metrics, name, 160, 150));
    ui->label_date->setText(date.left(10));
}

QFont ZmMessageListShowWidget::NoteFont()
{
    return FormFont(QStringLiteral("Avenir"), 12);
}

void ZmMessageListShowWidget::setNoteContentShow(const QString &title, const QString &date, const QString &summary)
{
    FitLines(NoteFont());
    const QFontMetrics metrics = ui->label_content->fontMetrics();
    const QString second = OneLine(date + QLatin1Char(' ') + (summary.isEmpty() ? title : summary));
    ui->label_content->setText(ElideFrom(metrics, second, 220, 220));
    // An empty first line would look like a row that failed to load.
    // The first line has room for one line too: a title's line breaks show as spaces.
    ui->label_name->setText(title.isEmpty() ? tr("(No title)") : ElideFrom(metrics, OneLine(title), 220, 220));
    ui->label_date->hide();
}
