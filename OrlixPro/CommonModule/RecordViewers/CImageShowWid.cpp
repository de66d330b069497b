/*
 * The photo pane of the result browser. The constructor styles the bars and wires the select-all
 * box, the grid and the day chooser. InitData then builds one grid cell per photo, grouped by day.
 * The select-all box and the grid stay in step both ways: a user click selects the whole grid or
 * clears it, and every grid selection change sets the box to all, some or none. The photo list is
 * borrowed, and each cell points into it.
 */
#include "CImageShowWid.h"
#include "ui_CImageShowWid.h"

#include "Photos/ImageListGraphicsView.h"
#include "Photos/PhotoData.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QMap>
#include <QScrollBar>
#include <QSet>

CImageShowWid::CImageShowWid(int eraseType, QList<PHOTO_INFO> *list, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CImageShowWid)
    , m_nEraseType(eraseType)
    , m_pPhotoList(list)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    ui->label->setFont(gSkin.GetFontStyle(CSkin::eFont15Bold));
    ui->comboBox->setFont(gSkin.GetFontStyle(CSkin::eFont11));

    const QString root = gSkin.GetImagePath();
    ui->checkBox_selectAll->setStyleSheet(
        QStringLiteral("QCheckBox::indicator:unchecked { border-image: url(%1);}").arg(root + "checkState1.png")
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {border-image: url(%1);}").arg(root + "checkState4.png")
        + QStringLiteral("QCheckBox::indicator:checked {border-image: url(%1);}").arg(root + "checkState5.png")
        + QStringLiteral("QCheckBox::indicator:checked:hover {border-image: url(%1);}").arg(root + "checkState2.png")
        + QStringLiteral("QCheckBox::indicator:indeterminate {border-image: url(%1);}").arg(root + "checkState3.png")
        + QStringLiteral("QCheckBox::indicator:indeterminate:hover {border-image: url(%1);}")
              .arg(root + "checkState6.png")
        + QStringLiteral("QCheckBox::indicator{width: 12px; height: 12px;}"));
    // This is set before the connections below, so neither slot runs for the starting state.
    ui->checkBox_selectAll->setChecked(true);

    // The day chooser looks like the toolkit's combo box before its first fill, also when it stays
    // empty.
    ui->comboBox->setStyleSheet(
        QStringLiteral("QComboBox{border:1px solid #b2d7fd;border-radius:3px;background-color:#ffffff;}"
                       "QComboBox QAbstractItemView::item{min-height:20px;}QComboBox::drop-down{border:0px;}"
                       "QComboBox::down-arrow{image:url(:/Resources/xlr.png);}"));
    ui->graphicsView->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar::add-line{background-color:transparent}"));

    // Type 0 hides both bars and turns off grid selection, leaving only RefreshCheckBoxInit to
    // select.
    if (m_nEraseType == 0) {
        ui->widget->hide();
        ui->widget_2->hide();
        ui->graphicsView->setForNoSelected(true);
        ui->graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // clicked fires only for user clicks. stateChanged is passed on as the SlotStateChanged
    // signal.
    connect(ui->checkBox_selectAll, &QCheckBox::clicked, this, &CImageShowWid::slotCheckBoxSelectAll);
    connect(ui->checkBox_selectAll, &QCheckBox::stateChanged, this, &CImageShowWid::SlotStateChanged);
    connect(ui->graphicsView, &ImageListGraphicsView::selectionChanged, this, &CImageShowWid::selectionChanged);
    connect(ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CImageShowWid::slotComboBox);
}

CImageShowWid::~CImageShowWid() = default;

void CImageShowWid::RefreshCheckBoxInit(bool check)
{
    // setChecked does not emit clicked, so the grid's selection is applied by the explicit call.
    ui->checkBox_selectAll->setChecked(check);
    slotCheckBoxSelectAll(check);
}

namespace {

// The grid's record of photo, pointing at photo itself so that the grid's selection reaches it.
PHOTO_DATA *MakeCell(PHOTO_INFO &photo)
{
    auto *cell = new PHOTO_DATA;
    cell->strPath = photo.strPath;
    // A negative size becomes 0 rather than wrapping to a huge unsigned value.
    cell->nFileSize = static_cast<quint64>(qMax<qint64>(photo.llSize, 0));
    cell->strDate = photo.strDate;
    // The cell points into the list, so the list must stay alive and unresized while the grid
    // holds its cells.
    cell->pPhotoInfo = &photo;
    cell->bChecked = photo.bIsChecked;
    cell->nType = photo.nType;
    return cell;
}

} // namespace

void CImageShowWid::InitData()
{
    HandlePhotosDate(m_obLDate);
    if (!m_obLDate.isEmpty()) {
        // An empty day list adds nothing, and the chooser keeps its style with no items.
        ui->comboBox->AddItems(QStringList(m_obLDate));
    }
    // One walk over the list fills every day; a walk per day would grow with days times photos.
    QMap<QString, QList<PHOTO_DATA *>> days;
    for (PHOTO_INFO &photo : *m_pPhotoList) {
        // For example, photos dated A, B, A give days {A: two cells, B: one cell}.
        days[photo.strDate].append(MakeCell(photo));
    }
    ui->graphicsView->setDefaultColumnsVariable(-1);
    ui->graphicsView->loadPhotos(days);
}

void CImageShowWid::HandlePhotosDate(QList<QString> &dates)
{
    // The set avoids a linear search per photo. For example, dates [A] with photos A, B, A become
    // [A, B].
    QSet<QString> known(dates.cbegin(), dates.cend());
    for (const PHOTO_INFO &photo : qAsConst(*m_pPhotoList)) {
        if (!known.contains(photo.strDate)) {
            known.insert(photo.strDate);
            dates.append(photo.strDate);
        }
    }
}

QList<PHOTO_DATA *> CImageShowWid::HandlePhotosByDate(QList<PHOTO_INFO> *list, const QString &date)
{
    QList<PHOTO_DATA *> cells;
    for (PHOTO_INFO &photo : *list) {
        if (photo.strDate == date) {
            cells.append(MakeCell(photo));
        }
    }
    return cells;
}

void CImageShowWid::slotCheckBoxSelectAll(bool check)
{
    ui->checkBox_selectAll->setChecked(check);
    ui->graphicsView->selectAll(check);
}

void CImageShowWid::slotComboBox(int index)
{
    // Guards against -1, which the combo box reports when it has no items or is cleared.
    if (index >= 0 && index < m_obLDate.size()) {
        ui->graphicsView->scrollTo(m_obLDate.at(index));
    }
}

void CImageShowWid::selectionChanged()
{
    const int selected = ui->graphicsView->selectedItemsCount();
    // With 10 photos: 10 selected gives Checked, 4 gives PartiallyChecked and 0 gives Unchecked.
    // An empty list gives Checked, since 0 equals 0.
    if (selected == m_pPhotoList->size()) {
        ui->checkBox_selectAll->setCheckState(Qt::Checked);
    } else if (selected != 0) {
        ui->checkBox_selectAll->setCheckState(Qt::PartiallyChecked);
    } else {
        ui->checkBox_selectAll->setCheckState(Qt::Unchecked);
    }
}
