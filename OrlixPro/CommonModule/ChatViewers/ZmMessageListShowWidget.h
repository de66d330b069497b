#pragma once

#include <QScopedPointer>
#include <QWidget>

namespace Ui {
class ZmMessageListShowWidget;
}

// The cell of one conversation or note in the left-hand table of a conversation viewer: the name at
// the top left, the date at the top right and one preview line below. The background is translucent,
// so the table's row colours and selection show through. Record text is shown as plain text and
// long texts are elided at the right in the labels' own font.
class ZmMessageListShowWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZmMessageListShowWidget(QWidget *parent = nullptr);
    ~ZmMessageListShowWidget() override;

    // A conversation: the date label shows the first 10 characters of date (its day part).
    void setContentShow(const QString &name, const QString &date, const QString &preview);
    // A note: the title alone on the first line, the date and the summary (or the title) below.
    void setNoteContentShow(const QString &title, const QString &date, const QString &summary);

    // The height the cell needs for its two lines in font, measured for device; the font of the
    // note rows.
    static int CellHeight(const QFont &font, QPaintDevice *device);
    static QFont NoteFont();

private:
    // Gives the three labels font and lines as high as it needs.
    void FitLines(const QFont &font);

    const QScopedPointer<Ui::ZmMessageListShowWidget> ui;
};
