/*
 * Shows contacts in a seven-column table whose row boxes are tied to no record: the constructor
 * passes nullptr as the check member, so no record field is read or written for a tick. InitCtrl
 * styles the widget and table and adds a separator line; SetTableRough then sets widths, headers,
 * the header box and erase type, and connects the table with false. InsertItemToTable fills the
 * avatar and name, company and first phone number, each cut to the width constants in the class,
 * with the full text in a tool tip where there is one.
 */
#include "ContactView.h"
#include "ui_ContactView.h"

#include "CommonControl/ElideText.h"
#include "CommonControl/ZmLineDelegate.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>

namespace {

// The name column holds the demo contacts' longest names whole; the email column, which shows
// nothing, stretches over what is left.
const int kContactColumnWidths[] = {60, 20, 24, ContactView::kNameColumnWidth, 160, 150, 160};

// Cut as the cells draw it.
QString elided(const QTableWidget *table, const QString &text, int width)
{
    // This measures in the table's font at the table's screen resolution, using the same limit for
    // both width arguments.
    return ElideFrom(QFontMetrics(table->font(), table), text, width, width);
}

} // namespace

// nullptr means there is no check member: no record tracks its tick.
ContactView::ContactView(int eraseType, QList<CONTACT_INFO> *list, QWidget *parent)
    : ZmRecordTableOf<CONTACT_INFO>(eraseType, list, nullptr, parent)
    , ui(new Ui::ContactView)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
}

ContactView::~ContactView() = default;

bool ContactView::GetAllCheckBoxStatus() const
{
    return true;
}

void ContactView::InitCtrl()
{
    UseTable(ui->roughTWdg);
    QTableWidget *table = ui->roughTWdg;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setStyleSheet(QStringLiteral(
        "background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);color: rgb(97, 108, "
        "114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, 255);gridline-color: "
        "rgb(255,255,255);border-color: rgb(238, 238, 238);border: 0px solid #eeeeee;"));
    table->setIconSize(QSize(26, 26));
    // The widget and the table use different fonts. elided() measures with the table font so its
    // cuts match what the cells draw.
    setFont(gSkin.GetFontStyle(CSkin::eFont11A));
    table->setFont(gSkin.GetFontStyle(CSkin::eFont13));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, gSkin.GetColorStyle(CSkin::eColorSlate));
    setPalette(palette);

    // A grey vertical line at the right end of the columns.
    auto *separator = new QLabel(this);
    // The line sits at fixed coordinates and nothing here moves it, so changing column widths does
    // not shift it.
    separator->setFixedSize(1, 477);
    separator->setStyleSheet(QStringLiteral("QLabel{background-color: #e6e6e6;}"));
    separator->move(653, 0);

    SetTableRough();
}

void ContactView::SetTableRough()
{
    QTableWidget *table = ui->roughTWdg;
    table->setColumnCount(7);
    table->setColumnHidden(1, true);
    // The hidden column 1 still gets its 20 px width from the table.
    for (int column = 0; column < 7; ++column) {
        table->setColumnWidth(column, kContactColumnWidths[column]);
    }
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only columns 1 to 5 are fixed. Column 6, the last section, stretches over what is left, and
    // column 0 keeps the header's default mode.
    for (int column = 1; column <= 5; ++column) {
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    }
    table->setHorizontalHeaderLabels(
        {QString(), QString(), QString(), tr("Name"), tr("Company"), tr("Phone"), tr("Email")});
    table->horizontalHeader()->setFont(gSkin.GetFontStyle(CSkin::eFont14Bold));
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: transparent;border: 0px solid #eeeeee;color: #616c72;border-width:0px "
        "0px 0.5px 0px;border-color: #e8e8e8;}"));
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(40);
    table->setItemDelegate(new ZmLineDelegate(table));
    table->setFocusPolicy(Qt::NoFocus);
    CreateHeadCheckBox();
    ApplyEraseType();
    // No per-contact check state: cell clicks change nothing.
    ConnectTable(false);
}

void ContactView::InsertRow(int row)
{
    InsertItemToTable(m_pDataList->at(row), row);
}

void ContactView::InsertItemToTable(const CONTACT_INFO &record, int row)
{
    QTableWidget *table = ui->roughTWdg;
    // New boxes start unchecked whatever the header shows, and are wired to nothing.
    MakeRowBox(row, Qt::Unchecked, false);

    QIcon avatar;
    avatar.addFile(gSkin.GetImagePath() + QStringLiteral("avatar_mini_def.png"), QSize(26, 26), QIcon::Normal,
                   QIcon::Off);
    auto *nameItem = new QTableWidgetItem(elided(table, record.strName, kNameWidth));
    nameItem->setIcon(avatar);
    nameItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameItem->setToolTip(PlainToolTip(record.strName));

    const QString company = record.strText;
    // An empty company shows the translated "Unknown" with no tool tip. Any other company is cut
    // to kCompanyWidth, and its tip keeps the full text.
    QTableWidgetItem *companyItem = CentredItem(company.isEmpty() ? tr("Unknown")
                                                                  : elided(table, company, kCompanyWidth));
    if (!company.isEmpty()) {
        companyItem->setToolTip(PlainToolTip(company));
    }

    QTableWidgetItem *phoneItem = CentredItem(QString());
    // Only the first number is shown, with its whitespace collapsed by simplified(). A contact
    // with no numbers gets an empty cell.
    if (!record.obLPhoneNumbers.isEmpty()) {
        const QString phone = elided(table, record.obLPhoneNumbers.first().simplified(), kPhoneWidth);
        phoneItem->setText(phone);
        phoneItem->setToolTip(PlainToolTip(phone));
    }

    // Columns 2 and 6 get empty items, so each visible cell of the row has an item.
    table->setItem(row, 2, CentredItem(QString()));
    table->setItem(row, 3, nameItem);
    table->setItem(row, 4, companyItem);
    table->setItem(row, 5, phoneItem);
    table->setItem(row, 6, CentredItem(QString()));
}
