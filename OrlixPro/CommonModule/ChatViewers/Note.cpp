#include "Note.h"
#include "ui_Note.h"

#include "CommonControl/ElideText.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonModule/ChatViewers/MyMessageControl.h"
#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QFontMetrics>
#include <QScrollBar>

namespace {

const int kDetailTitleWidth = 200;

// The position of the first blank, else of the first line feed, when the text does not start with
// it; -1 when there is none.
int GetStringIndex(const QString &text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 1) {
        return blank;
    }
    const int lineFeed = text.indexOf(QLatin1Char('\n'));
    return lineFeed >= 1 ? lineFeed : -1;
}

bool IsBlankText(const STNoteRecord &part)
{
    return part.nType == 0 && part.strText.simplified().isEmpty();
}

} // namespace

Note::Note(int eraseType, QList<STNoteSession> *list, QWidget *parent)
    : ZmConversationListView(eraseType, list, parent)
    , ui(new Ui::Note)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
    InitTable();
    // Made before the table's own click connection: a click opens the note first, so the click
    // handling that follows finds it shown.
    connect(ui->roughTWdg, &QTableWidget::cellClicked, this, &Note::UpdateDetailForClicked);
    SetUpTable(ui->roughTWdg);
}

Note::~Note() = default;

void Note::InitCtrl()
{
    ui->label_44->setFont(gSkin.GetFontStyle(CSkin::eFont13Bold));
    for (QLabel *label : {ui->label_9, ui->label_4, ui->label, ui->label_2, ui->label_3}) {
        label->setFont(gSkin.GetFontStyle(CSkin::eFont13));
    }
}

void Note::InitTable()
{
    SetUpListTable(ui->roughTWdg);
    ui->roughTWdg->setColumnWidth(2, 205);
    // Rows of 44 px are made for 12-px text: they grow to hold both lines of the row's font.
    ui->roughTWdg->verticalHeader()->setDefaultSectionSize(
        qMax(44, ZmMessageListShowWidget::CellHeight(ZmMessageListShowWidget::NoteFont(), ui->roughTWdg)));
}

QString Note::RowTitle(const STNoteSession &note)
{
    if (!note.bFlag) {
        return note.strTitle;
    }
    const QString simple = note.strTitle.simplified();
    const int end = GetStringIndex(simple);
    const QString title = end > 0 ? simple.left(end) : note.strTitle;
    return title.isEmpty() ? QStringLiteral("NULL") : title;
}

QString Note::DetailTitle(const STNoteSession &note, const QString &empty)
{
    if (!note.bFlag) {
        return note.strTitle;
    }
    const QString simple = note.strTitle.simplified();
    const int end = GetStringIndex(simple);
    const QString title = end > 0 ? simple.left(end) : simple;
    return title.isEmpty() ? empty : title;
}

void Note::FillRowCells(int row, int index)
{
    const STNoteSession &note = m_pList->at(index);
    auto *cell = new ZmMessageListShowWidget(ui->roughTWdg->viewport());
    // The day part of "MM/dd/yyyy HH:mm:ss".
    cell->setNoteContentShow(RowTitle(note), note.strDate2.left(10), note.strContent);
    ui->roughTWdg->setCellWidget(row, 2, cell);
}

void Note::ReportCheckState(int state)
{
    emit checkCheckSignal(state);
}

// A note is shown whole in its own panel: it has no pages of messages.
int Note::MessageCount(int index) const
{
    Q_UNUSED(index)
    return 0;
}

void Note::AddMessageBubbles(int index, int message)
{
    Q_UNUSED(index)
    Q_UNUSED(message)
}

bool Note::HandleClickWhileScanning(ZmStyleTabelWidgetCheckBox *box, int column)
{
    if (column != 0) {
        return false;
    }
    box->setCheckState(Qt::Checked);
    return true;
}

void Note::UpdateDetailForClicked(int row, int column)
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    ShowRowRecord(ui->roughTWdg->currentRow());
}

void Note::ShowFirstRecord()
{
    if (RecordCount() == 0) {
        return;
    }
    // Shown without becoming the chosen note: a click on its row shows it once more.
    ShowNote(m_pList->at(0), QStringLiteral("Unknown"));
}

void Note::ShowChosenRecord(int index)
{
    ShowNote(m_pList->at(index), QStringLiteral("NULL"));
}

void Note::EmptyPanel()
{
    while (!m_obLBubbles.isEmpty()) {
        MyMessageControl *bubble = m_obLBubbles.takeLast();
        ui->verticalLayout_4->removeWidget(bubble);
        delete bubble;
    }
    // The stretch of the previous note.
    while (QLayoutItem *item = ui->verticalLayout_4->takeAt(0)) {
        delete item;
    }
    ui->table_Detail->verticalScrollBar()->setValue(0);
}

void Note::ShowNote(const STNoteSession &note, const QString &emptyTitle)
{
    const QFont measure = FormFont(QStringLiteral("Avenir"), 12);
    ui->label_2->setText(ElideFrom(QFontMetrics(measure, ui->label_2), DetailTitle(note, emptyTitle), kDetailTitleWidth,
                                   kDetailTitleWidth));
    ui->label_4->setText(note.strDate2);
    EmptyPanel();
    for (const QSharedPointer<STNoteRecord> &part : note.obLRecords) {
        if (!part || IsBlankText(*part)) {
            continue;
        }
        auto *bubble = new MyMessageControl(ui->scrollAreaWidgetContents);
        bubble->setNoteShow(part.data(), note.bFlag);
        if (bubble->layout()) {
            bubble->layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
        if (part->nType == 0) {
            bubble->SetTextBackgroundcolor(QStringLiteral("rgb(230,242,255)"));
        }
        m_obLBubbles.append(bubble);
        ui->verticalLayout_4->addWidget(bubble);
    }
    ui->verticalLayout_4->addStretch();
}
