/*
 * Builds the export browser page and runs its fill, selection and task flow. A fill is
 * setExportBrowseData, then InitComboBox, then initData. InitComboBox, under CGlobalData's list
 * mutex, writes the header figures, gives each record a day key and a tick, and collects the
 * distinct days newest first. initData then groups the records by day into new grid cells and
 * hands them to ImageListGraphicsView. The grid's selection reports drive the figures, the
 * select-all box and the two task buttons, while the select-all box and the day list push back
 * into the grid. Both task buttons go through StartTask before their page signal is emitted.
 */
#include "ImageExportBrowseView.h"

#include "CommonControl/CheckBoxStyle.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmStyleComboBox.h"
#include "Controller/Controller.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/QuickCleanColours.h"
#include "Photos/ImageListGraphicsView.h"
#include "Photos/PhotoData.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMutexLocker>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {
// Task codes that StartTask hands to PostOneKeyClearTask: the first for Export Only, the second
// for Backup & Delete.
const int kTaskPhotoExport = 5120;
const int kTaskPhotoExportDelete = 9216;
// Seconds from 1970-01-01 to 2001-01-01, both UTC.
const qint64 kSecondsTo2001 = 978307200;
using QuickCleanColours::kBlue;
using QuickCleanColours::kWhite;
// Set on the three header figures by a fill that finds at least one photo.
const QString kFigureSheet = QStringLiteral("color:#f7961f");
// Text styles of the two task buttons. selectionChanged and slotCheckBoxSelectAll pick one of them
// by whether anything is selected.
const QString kEnabledText = QStringLiteral("QPushButton{color:#ffffff;}");
const QString kDisabledText = QStringLiteral("QPushButton{color:#999999;}");

// A label owned by parent, with the given object name, text and style sheet, in the page's
// 14-point font.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QString &sheet)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(sheet);
    label->setFont(FormFont(QStringLiteral("Avenir"), 14));
    return label;
}

// A picture button whose normal, hover and pressed pictures are image followed by _normal.png,
// _hover.png and _pressing.png, while disabledImage is taken whole. For example, image "button140"
// gives "button140_hover.png". Of the five text colours, the first is normal and the other four
// are white; the text box is textWidth wide and 30 high.
ZmCustomNOButton *MakeButton(QWidget *parent, const char *name, const QString &text, int textWidth,
                             const QColor &normal, const QString &image, const QString &disabledImage)
{
    auto *button = new ZmCustomNOButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->SetCustomButtonBkFileName(image + QStringLiteral("_normal.png"), image + QStringLiteral("_hover.png"),
                                      image + QStringLiteral("_pressing.png"), QString(), disabledImage);
    button->SetCustomButtonTextPos(QRect(0, 0, textWidth, 30));
    button->SetCustomButtonTextColor(normal, kWhite, kWhite, kWhite, kWhite);
    button->SetBtnTextFont(FormFont(QStringLiteral("Avenir"), 14));
    return button;
}
} // namespace

// InitView runs before the connections because each connect needs the widget pointers it sets.
ImageExportBrowseView::ImageExportBrowseView(QWidget *parent)
    : CCustomWidget(parent)
{
    setObjectName(QStringLiteral("ImageExportBrowseView"));
    resize(906, 696);
    InitView();

    connect(m_pStart, &QPushButton::clicked, this, &ImageExportBrowseView::slotExportDelete);
    connect(m_pExportOnly, &QPushButton::clicked, this, &ImageExportBrowseView::slotExportOnly);
    connect(m_pBack, &QPushButton::clicked, this, &ImageExportBrowseView::slotShowBackView);
    connect(m_pComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &ImageExportBrowseView::slotComboBox);
    connect(m_pSelectAll, &QCheckBox::clicked, this, &ImageExportBrowseView::slotCheckBoxSelectAll);
    // The grid's own selection reports feed selectionChanged; the select-all box and the day list
    // work the other way, into the grid.
    connect(m_pGrid, &ImageListGraphicsView::selectionChanged, this, &ImageExportBrowseView::selectionChanged);
}

ImageExportBrowseView::~ImageExportBrowseView() = default;

// Lays the page out from top to bottom: the header with the device picture and two figure lines, a
// separator, the select-all bar, the grid under its day bar, a rule, and the button row. Every
// member widget pointer used elsewhere in the class is set here.
void ImageExportBrowseView::InitView()
{
    const QString root = gSkin.GetImagePath();
    const QString grey = QStringLiteral("color: rgb(76, 76, 76);");
    const QString orange = QStringLiteral("color: rgb(247, 150, 31);");
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("widget"));
    header->setFixedHeight(50);
    header->setMinimumWidth(600);
    header->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(40, 4, 0, 4);
    auto *device = new QLabel(header);
    device->setObjectName(QStringLiteral("label_image"));
    device->setFixedSize(21, 42);
    device->setScaledContents(true);
    device->setPixmap(QPixmap(root + QStringLiteral("/device_mini.png")));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    auto *firstLine = new QHBoxLayout;
    firstLine->setSpacing(4);
    firstLine->addWidget(
        MakeLabel(header, "label_2", tr("Export and deletion of all the photos will save you up to"), grey));
    // The three orange figures start at 0; InitComboBox and selectionChanged rewrite them.
    m_pAllExpectSize = MakeLabel(header, "label_allExpectSize", QStringLiteral("0"), orange);
    firstLine->addWidget(m_pAllExpectSize);
    firstLine->addStretch();
    auto *secondLine = new QHBoxLayout;
    secondLine->setSpacing(4);
    m_pCheckCount = MakeLabel(header, "label_checkCount", QStringLiteral("0"), orange);
    secondLine->addWidget(m_pCheckCount);
    secondLine->addWidget(MakeLabel(header, "label_5", tr("photos selected to save"), grey));
    m_pCheckSize = MakeLabel(header, "label_checkSize", QStringLiteral("0"), orange);
    secondLine->addWidget(m_pCheckSize);
    secondLine->addStretch();
    lines->addLayout(firstLine);
    lines->addLayout(secondLine);
    headerRow->addWidget(device);
    headerRow->addSpacing(10);
    headerRow->addLayout(lines, 1);
    outer->addWidget(header);

    auto *separate = new QLabel(this);
    separate->setObjectName(QStringLiteral("label_separate"));
    separate->setFixedHeight(1);
    separate->setStyleSheet(QStringLiteral("background-color: rgb(238, 238, 238);"));
    auto *separateRow = new QHBoxLayout;
    separateRow->setContentsMargins(40, 0, 40, 0);
    separateRow->addWidget(separate);
    outer->addLayout(separateRow);

    auto *selectBar = new QWidget(this);
    selectBar->setObjectName(QStringLiteral("widget_2"));
    selectBar->setFixedHeight(30);
    auto *selectRow = new QHBoxLayout(selectBar);
    selectRow->setContentsMargins(10, 0, 0, 0);
    selectRow->setSpacing(20);
    m_pSelectAll = new QCheckBox(selectBar);
    m_pSelectAll->setObjectName(QStringLiteral("checkBox_selectAll"));
    m_pSelectAll->setStyleSheet(CheckBoxStyle(root, 12));
    auto *selectLabel = new QLabel(tr("Select All"), selectBar);
    selectLabel->setObjectName(QStringLiteral("label"));
    selectLabel->setStyleSheet(grey);
    selectLabel->setFont(gSkin.GetFontStyle(CSkin::eFont13Bold));
    selectRow->addWidget(m_pSelectAll);
    selectRow->addWidget(selectLabel);
    selectRow->addStretch();
    outer->addWidget(selectBar);

    auto *gridBox = new QWidget(this);
    gridBox->setObjectName(QStringLiteral("widget_4"));
    auto *gridColumn = new QVBoxLayout(gridBox);
    gridColumn->setContentsMargins(1, 1, 1, 1);
    gridColumn->setSpacing(0);
    auto *dayBar = new QWidget(gridBox);
    dayBar->setObjectName(QStringLiteral("widget_3"));
    dayBar->setFixedHeight(30);
    dayBar->setAttribute(Qt::WA_StyledBackground);
    dayBar->setStyleSheet(QStringLiteral("background-color: #e9f3fe;"));
    auto *dayRow = new QHBoxLayout(dayBar);
    dayRow->setContentsMargins(10, 0, 0, 0);
    m_pComboBox = new ZmStyleComboBox(dayBar);
    m_pComboBox->setObjectName(QStringLiteral("comboBox"));
    m_pComboBox->setFixedSize(120, 25);
    dayRow->addWidget(m_pComboBox);
    dayRow->addStretch();
    m_pGrid = new ImageListGraphicsView(gridBox);
    m_pGrid->setObjectName(QStringLiteral("graphicsView"));
    m_pGrid->setMinimumSize(786, 393);
    m_pGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scan may list tens of thousands of photos: the first days show at once, the rest follow
    // from the event loop while the figures and the select-all box already count every photo.
    m_pGrid->setBuildInSlices(true);
    m_pGrid->setStyleSheet(QStringLiteral(
        "QGraphicsView{border:none;}"
        "QScrollBar:vertical{width:10px;background:transparent;margin:0px;border:none;}"
        "QScrollBar::handle:vertical{background:lightgray;border:2px solid transparent;border-radius:5px;"
        "min-height:16px;}"
        "QScrollBar::handle:vertical:hover{background:gray;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{background:transparent;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}"));
    gridColumn->addWidget(dayBar);
    gridColumn->addWidget(m_pGrid, 1);
    outer->addWidget(gridBox, 1);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(238, 238, 238);"));
    outer->addWidget(line);

    // The leading spaces move the text to the right within the 110-pixel button.
    m_pBack = MakeButton(this, "pushButton_back", tr("    Back"), 110, kBlue, QStringLiteral("back_button"), QString());
    m_pBack->setFixedSize(110, 30);
    // MakeButton's pictures are replaced just below by the outlined set; the disabled picture
    // stays the same.
    m_pExportOnly = MakeButton(this, "pushButton_exportOnly", tr("Export Only"), 110, kBlue,
                               QStringLiteral("button110"), QStringLiteral("button110_disable.png"));
    // The outlined picture of Export Only at rest.
    m_pExportOnly->SetCustomButtonBkFileName(
        QStringLiteral("button110_1_normal.png"), QStringLiteral("button110_hover.png"),
        QStringLiteral("button110_pressing.png"), QString(), QStringLiteral("button110_disable.png"));
    m_pExportOnly->setFixedSize(110, 30);
    // Backup & Delete draws its text in white within 150 pixels; its width may range from 145 to
    // 150.
    m_pStart = MakeButton(this, "pushButton_start", tr("Backup & Delete"), 150, kWhite, QStringLiteral("button140"),
                          QStringLiteral("button140_disable.png"));
    m_pStart->setMinimumWidth(145);
    m_pStart->setMaximumWidth(150);
    m_pStart->setFixedHeight(31);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(30);
    buttons->setContentsMargins(30, 20, 30, 20);
    buttons->addWidget(m_pBack);
    buttons->addStretch();
    buttons->addWidget(m_pExportOnly);
    buttons->addWidget(m_pStart);
    outer->addLayout(buttons);

    // The listed languages give both task buttons the skin's eFont13. French and Portuguese take
    // Backup & Delete down to eFont11. Every other language keeps eFont14.
    if (g_sAppLanguage == QLatin1String("Japanese") || g_sAppLanguage == QLatin1String("Dutch")
        || g_sAppLanguage == QLatin1String("Italian") || g_sAppLanguage == QLatin1String("German")) {
        m_pExportOnly->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont13));
        m_pStart->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont13));
    } else if (g_sAppLanguage == QLatin1String("French") || g_sAppLanguage == QLatin1String("Portuguese")) {
        m_pExportOnly->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont13));
        m_pStart->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont11));
    } else {
        m_pExportOnly->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
        m_pStart->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    }
}

// This only stores the pointer, and nothing is read until InitComboBox. The list stays owned
// elsewhere; this class reads and writes it only under CGlobalData's list mutex.
void ImageExportBrowseView::setExportBrowseData(QList<PHOTO_INFO> *list)
{
    m_pExportBrowseData = list;
}

// Adds kSecondsTo2001 and converts the sum to a local calendar day. For example, an input of 0
// becomes 978307200 seconds from 1970; east of UTC that is the day the constant names, and west of
// UTC it is the day before.
QString ImageExportBrowseView::DayKey(qint64 secondsSince2001)
{
    // The device's times fit 32 bits from 1970 on. The C library's conversion to local time and
    // its formatting cost a fraction of QDateTime's and QString::arg's, which counts with tens of
    // thousands of photos.
    const time_t seconds = static_cast<quint32>(secondsSince2001 + kSecondsTo2001);
    struct tm local = {};
    // A failed conversion gives an empty key, and every such record then falls under one empty
    // day.
    if (!localtime_r(&seconds, &local)) {
        return QString();
    }
    char key[32];
    // struct tm counts months from 0 and years from 1900, hence the offsets. The zero padding
    // makes string order match date order for four-digit years, which dateSort relies on.
    std::snprintf(key, sizeof key, "%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return QString::fromLatin1(key);
}

// Resets the day list and the count first. Without a list, or with an empty one, the day list
// stays empty, nothing is added to the day box, and initData later disables the task buttons.
void ImageExportBrowseView::InitComboBox()
{
    m_obLDateList.clear();
    m_nPhotoCount = 0;
    if (m_pExportBrowseData) {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        m_nPhotoCount = m_pExportBrowseData->size();
        if (m_nPhotoCount > 0) {
            m_pCheckCount->setText(QStringLiteral("%1").arg(m_nPhotoCount));
            // Every photo is ticked by this fill, so the selected size starts equal to the total,
            // shown with two decimals.
            const QString total = CommonTools::GetSizeText(CommonTools::getTotalSize(*m_pExportBrowseData), 2);
            m_pAllExpectSize->setText(total);
            m_pCheckSize->setText(total);
            for (QLabel *label : {m_pCheckCount, m_pAllExpectSize, m_pCheckSize}) {
                label->setStyleSheet(kFigureSheet);
            }
        }
        // The scan fills llTime only: it holds the day of each photo.
        QSet<QString> seen;
        for (PHOTO_INFO &photo : *m_pExportBrowseData) {
            photo.strDate = DayKey(photo.llTime);
            // Every record is ticked again on each fill, matching the figures just written.
            photo.bIsChecked = true;
            // The set keeps the duplicate test cheap across tens of thousands of records. The list
            // keeps each day once, in first-seen order, until dateSort reorders it.
            if (!seen.contains(photo.strDate)) {
                seen.insert(photo.strDate);
                m_obLDateList.append(photo.strDate);
            }
        }
    }
    dateSort(m_obLDateList);
    if (!m_obLDateList.isEmpty()) {
        // The day box may report index changes while AddItems fills it. The grid is loaded only
        // later by initData, so these changes must not scroll it.
        m_bFillingDays = true;
        m_pComboBox->AddItems(QStringList(m_obLDateList));
        m_bFillingDays = false;
    }
    // The box starts unticked even though every record is ticked; the grid's selection reports
    // then set its real state.
    m_pSelectAll->setChecked(false);
}

// A descending QString comparison. With DayKey's zero-padded keys, this puts the key of a later
// day before that of an earlier one.
void ImageExportBrowseView::dateSort(QList<QString> &list)
{
    std::sort(list.begin(), list.end(), std::greater<QString>());
}

// Enables the task buttons only when the fill found days. It then groups the records by day key;
// QMap keeps those keys in ascending order.
void ImageExportBrowseView::initData()
{
    SetActionButtons(!m_obLDateList.isEmpty());
    if (m_obLDateList.isEmpty() || !m_pExportBrowseData) {
        return;
    }
    // One walk over the list fills every day, in list order; a walk per day would grow with days
    // times photos.
    QMap<QString, QList<PHOTO_DATA *>> days;
    {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        for (PHOTO_INFO &photo : *m_pExportBrowseData) {
            // Each cell is a new PHOTO_DATA that points at its record. The records must therefore
            // stay in the list while the grid holds the cell.
            days[photo.strDate].append(MakeCell(photo));
        }
    }
    // The grid is loaded after the lock is released. With sliced building, the remaining days
    // follow from the event loop.
    m_pGrid->loadPhotos(days);
}

// Copies the thumbnail path, size, day and tick into a new cell and keeps a pointer back to the
// record. A negative llSize is clamped to 0 before the unsigned cast, so -1 becomes 0 rather than
// a huge size.
PHOTO_DATA *ImageExportBrowseView::MakeCell(PHOTO_INFO &photo)
{
    auto *cell = new PHOTO_DATA;
    cell->strPath = photo.strThumbPath;
    cell->nFileSize = static_cast<quint64>(qMax<qint64>(photo.llSize, 0));
    cell->strDate = photo.strDate;
    // The quick scan marks a video with bFlag and leaves the type at 0.
    cell->nType = photo.bFlag ? 1 : 0;
    cell->bChecked = photo.bIsChecked;
    cell->pPhotoInfo = &photo;
    return cell;
}

// Loading an empty map empties the grid, dropping its cells and any day still waiting to be built.
void ImageExportBrowseView::InitHideEventData()
{
    // The cells, and the records of the days still to build, point into the browsed list, whose
    // records may go before the page is next filled.
    m_pGrid->loadPhotos({});
}

// Only the two task buttons change; Back stays usable.
void ImageExportBrowseView::SetActionButtons(bool enabled)
{
    for (ZmCustomNOButton *button : {m_pStart, m_pExportOnly}) {
        button->SetCustomButtonEnable(enabled);
    }
}

// Rewrites the count and the size from the grid's selection. It then sets the select-all box by
// comparing the count with m_nPhotoCount from the last fill. For example, with 120 photos: 120
// selected is Checked, 40 is partially checked, and 0 is Unchecked. An empty fill with 0 selected
// also stays Unchecked.
void ImageExportBrowseView::selectionChanged()
{
    const int selected = m_pGrid->selectedItemsCount();
    m_pCheckCount->setText(QStringLiteral("%1").arg(selected));
    m_pCheckSize->setText(CommonTools::GetSizeText(m_pGrid->getSelectedItemsSize(), 2));
    if (selected == m_nPhotoCount && selected > 0) {
        m_pSelectAll->setCheckState(Qt::Checked);
    } else if (selected > 0) {
        m_pSelectAll->setCheckState(Qt::PartiallyChecked);
    } else {
        m_pSelectAll->setCheckState(Qt::Unchecked);
    }
    const bool any = selected > 0;
    SetActionButtons(any);
    // The grid reports once per day while it loads: a style sheet is set only when it changes, as
    // each setting restyles the button.
    for (ZmCustomNOButton *button : {m_pStart, m_pExportOnly}) {
        // Both task buttons follow one rule: white text when anything is selected, grey otherwise.
        const QString &sheet = any ? kEnabledText : kDisabledText;
        if (button->styleSheet() != sheet) {
            button->setStyleSheet(sheet);
        }
    }
}

void ImageExportBrowseView::slotCheckBoxSelectAll(bool check)
{
    // setChecked turns a partially checked box into a plain state before the grid is told.
    m_pSelectAll->setChecked(check);
    m_pStart->setStyleSheet(check ? kEnabledText : kDisabledText);
    m_pStart->SetCustomButtonEnable(check);
    // The grid selects or clears every photo; its selection reports then correct the figures and
    // the export button.
    m_pGrid->selectAll(check);
}

void ImageExportBrowseView::slotComboBox(int index)
{
    // Ignores an index outside the day list, such as the -1 a combo box reports when it has no
    // current item.
    if (!m_bFillingDays && index >= 0 && index < m_obLDateList.size()) {
        m_pGrid->scrollTo(m_obLDateList.at(index));
    }
}

// Returns false, with nothing changed, when the folder choice is declined or the list is unset or
// empty. Only past both checks are the tabs locked and the task posted. The emptiness test runs
// under the list mutex, like every other read of the list here.
bool ImageExportBrowseView::StartTask(int task)
{
    if (!ExportFolderChoice::Choose(this)) {
        return false;
    }
    bool any = false;
    if (m_pExportBrowseData) {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        any = !m_pExportBrowseData->isEmpty();
    }
    if (!any) {
        return false;
    }
    // The tabs are locked before the task is posted, so the feature is held from the moment the
    // task can start.
    MainView::SetTabsLocked(eOneKeyClearModel, true);
    CController::GetInstance()->PostOneKeyClearTask(task);
    return true;
}

void ImageExportBrowseView::slotExportOnly()
{
    if (StartTask(kTaskPhotoExport)) {
        // The page signal follows only a task that was actually posted.
        emit onStartExport(eImageExportProcess);
    }
}

void ImageExportBrowseView::slotExportDelete()
{
    if (StartTask(kTaskPhotoExportDelete)) {
        emit onStartDelete(eImageDeleteProcess);
    }
}

// Back posts no task; it only asks for the scan result page.
void ImageExportBrowseView::slotShowBackView()
{
    emit onBackScanReslutView(eImageScanResult);
}
