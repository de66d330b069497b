/*
 * Draws one cell of a list with three labels (name, date and content), either for a message
 * through setContentShow or for a note through setNoteContentShow. The constructor makes the
 * widget and all three labels translucent so the cell's own background shows through. Message
 * previews are flattened by OneLine and then elided to fit. A note shows its date inside the
 * content line and hides the date label.
 */
#include "ZmMessageListShowWidget.h"
#include "ui_ZmMessageListShowWidget.h"

#include "CommonModule/ElideText.h"
#include "UI_Framework/CSkin.h"

#include <QFontMetrics>

namespace {

// text on one line: each line break (CR LF, CR, LF, or the Unicode line and paragraph separators)
// becomes one space.
QString OneLine(QString text)
{
    // CR LF is handled first so that the pair becomes one space; if it were replaced char by char
    // below, it would become two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    const QChar lineBreaks[] = {QLatin1Char('\r'), QLatin1Char('\n'), QChar(QChar::LineSeparator),
                                QChar(QChar::ParagraphSeparator)};
    for (const QChar lineBreak : lineBreaks) {
        text.replace(lineBreak, QLatin1Char(' '));
    }
    return text;
}

} // namespace

ZmMessageListShowWidget::ZmMessageListShowWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ZmMessageListShowWidget)
{
    ui->setupUi(this);
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(ui->label_name),
                            static_cast<QWidget *>(ui->label_date), static_cast<QWidget *>(ui->label_content)}) {
        widget->setAttribute(Qt::WA_TranslucentBackground);
    }
}

ZmMessageListShowWidget::~ZmMessageListShowWidget() = default;

void ZmMessageListShowWidget::setContentShow(const QString &name, const QString &date, const QString &preview)
{
    const QFont font = gSkin.GetFontStyle(CSkin::eFont13);
    for (QLabel *label : {ui->label_name, ui->label_date, ui->label_content}) {
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    }
    // Measured as the labels draw it, at their screen's resolution.
    const QFontMetrics metrics = ui->label_content->fontMetrics();
    // The cell has room for one line; the message itself keeps its line breaks.
    ui->label_content->setText(ElideFrom(metrics, OneLine(preview), 210, 180));
    // The name is measured with the content label's metrics, which are valid here because all
    // three labels were just given the same font.
    ui->label_name->setText(ElideFrom(metrics, name, 160, 150));
    // Only the first ten characters of the date are kept; anything longer is cut off with no
    // ellipsis.
    ui->label_date->setText(date.left(10));
}

void ZmMessageListShowWidget::setNoteContentShow(const QString &title, const QString &date, const QString &summary)
{
    const QFont font(QStringLiteral("Avenir"), 12, QFont::Normal, false);
    for (QLabel *label : {ui->label_name, ui->label_date, ui->label_content}) {
        label->setFont(font);
    }
    const QFontMetrics metrics = ui->label_content->fontMetrics();
    // The second line is the date, a space, and then the summary, or the title when the summary is
    // empty: date d, empty summary and title T give "d T".
    QString second = date + QLatin1Char(' ') + (summary.isEmpty() ? title : summary);
    // Only LF is removed, not turned into a space, so the words on either side join up; CR and
    // other breaks stay in the text.
    second.remove(QLatin1Char('\n'));
    ui->label_content->setText(ElideFrom(metrics, second, 220, 220));
    ui->label_name->setText(ElideFrom(metrics, title, 220, 220));
    // The date already appears at the start of the content line, so its own label is hidden.
    ui->label_date->hide();
}
