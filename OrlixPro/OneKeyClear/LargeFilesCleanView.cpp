/*
 * Runs the large-file page: a table of the scan's large files, with a type choice, a size
 * threshold and per-row ticks, plus the Export Only and Back Up & Delete flows. SetLargeFilesList
 * collects the file types and builds one model row per record from a copy. m_rowOfPath and
 * m_firstRowOf then map rows to records by path, so that RecordsOfRows can find, under
 * CGlobalData's list mutex, the record each row stands for. Filtering, ticking and the title box
 * keep the rows' bChecked and bVisible in step with the records' bIsChecked and bIsShown, and the
 * records are written only under that mutex. Before either task, PrepareTask asks for a folder,
 * unticks records with no shown row and locks the tabs.
 */
#include "LargeFilesCleanView.h"

#include "CommonControl/CheckBoxDelegate.h"
#include "CommonControl/CheckBoxStyle.h"
#include "CommonControl/PictureFile.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmStyleComboBox.h"
#include "CommonControl/ZmStyleWidget.h"
#include "Controller/Controller.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/QuickCleanColours.h"
#include "OneKeyClear/ScanResultBack.h"
#include "OneKeyClear/ZmCustomWidget.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPalette>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
using QuickCleanColours::kBlue;
using QuickCleanColours::kWhite;
// Task code that showNextViewSlot posts for Back Up & Delete.
const int kCleanLargeFilesBackUpAndDelete = 0x2000 | 8;

// Extension lists that choose the fallback picture of a row. A type matches when it occurs in the
// list, ignoring case; for example, ".mov" matches through ".MOV".
const char kVideoTypes[] = ".MP4/.M4V/.3GP/.MPEG/.MPG/.DAT/.AVI/.MOV/.ASF/.WMV/.VOB/.MKV/.FLV/.3GS";
const char kAudioTypes[] = ".MP3/.AAC/.AC3/.APE/.AIF/.AIFF/.AMR/.AU/.FLAC/.M4A/.MKA/.MPA/.MP2/.OGG/.WAV/.WMA/.3G2/"
                           ".M4B/.M4R/.CUE";

// Whether a picture can be read from path. The path comes from the device library: only a regular
// file is opened, so that a FIFO in its place cannot block the page.
bool CanReadPicture(const QString &path)
{
    QFile file;
    return PictureFile::OpenRegular(path, file) && QImageReader(&file).canRead();
}

// The file type of a path: from the last "." of its file name to the end, the dot included; empty
// when the file name holds no dot.
QString FileType(const QString &path)
{
    // Checks the last dot against the last slash. For "/a/b.mov" it returns ".mov"; for "/a.b/c"
    // the dot comes before the slash, so the result is empty.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > path.lastIndexOf(QLatin1Char('/')) ? path.mid(dot) : QString();
}

// The size in MB rounded to hundredths, as the Size column shows it.
double RoundedMegabytes(qint64 bytes)
{
    // Rounds through a two-decimal string. For example, 5000 bytes is 0.00477 MB and reads 0.00,
    // so it never passes even an empty threshold. Exactly 1048576 bytes reads 1.00, which does not
    // pass a threshold of 1.
    return QString::number(double(bytes) / 1024 / 1024, 'f', 2).toDouble();
}

// Gives an existing button its text and its four pictures, passing no checked picture. The first
// of the five text colours is normal and the other four are white. The text box is textWidth wide
// and 30 high, in the page's 14-point font.
void SetupButton(ZmCustomNOButton *button, const QString &text, int textWidth, const QColor &normal,
                 const QString &normalImage, const QString &hoverImage, const QString &pressedImage,
                 const QString &disabledImage)
{
    button->setText(text);
    button->SetCustomButtonBkFileName(normalImage, hoverImage, pressedImage, QString(), disabledImage);
    button->SetCustomButtonTextColor(normal, kWhite, kWhite, kWhite, kWhite);
    button->SetCustomButtonTextPos(QRect(0, 0, textWidth, 30));
    button->SetBtnTextFont(FormFont(QStringLiteral("Avenir"), 14));
}
} // namespace

// Starts with no file type chosen, so index 0 (All) applies until the day box or initCheckBox
// changes it.
LargeFilesCleanView::LargeFilesCleanView(QWidget *parent)
    : CCustomWidget(parent)
{
    setObjectName(QStringLiteral("LargeFilesCleanView"));
    resize(863, 610);
    m_nTypeIndex = 0;
    InitView();

    // The model is created after InitView and is attached to the table only by LargeFilesSortList.
    // m_pModelRows is the row list the model's dataModel() returns, and the rows appended to it
    // are handed back through updateDate.
    m_pModel = new ZmCustomWidget(this);
    m_pModelRows = m_pModel->dataModel();
    // A click and a model change both copy ticks into the records. changeIsCheck copies every row
    // whose record is shown; slotRowsTicked copies only the changed range.
    connect(m_pTable, &QTableView::clicked, this, &LargeFilesCleanView::changeIsCheck);
    connect(m_pModel, &ZmCustomWidget::dataChanged, this, &LargeFilesCleanView::slotRowsTicked);

    // The file lies in the working folder. Its text, up to a NUL byte, is the table's whole style
    // sheet; without the file the table has none.
    QString sheet;
    QFile style(QStringLiteral("./Nofile.qss"));
    if (style.open(QIODevice::ReadOnly)) {
        QByteArray bytes = style.readAll();
        const int nul = bytes.indexOf('\0');
        if (nul >= 0) {
            bytes.truncate(nul);
        }
        sheet = QString::fromUtf8(bytes);
    }
    m_pTable->setStyleSheet(sheet);
    // Without that file the table's own sheet is gone, and with it its row colours: a selected row
    // became the style's strong blue with white text. The palette gives the same colours, and any
    // sheet the file brings still takes precedence.
    QPalette colours = m_pTable->palette();
    colours.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf5));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, QColor(0xe5, 0xf2, 0xff));
        colours.setColor(group, QPalette::HighlightedText, QColor(0, 0, 0));
    }
    m_pTable->setPalette(colours);
}

LargeFilesCleanView::~LargeFilesCleanView() = default;

// Builds the type choice, the size field with its Search button, the table, the title check box
// and the button row. It then sets fonts per language and connects the controls; the model is not
// made here.
void LargeFilesCleanView::InitView()
{
    const QString root = gSkin.GetImagePath();
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->setContentsMargins(24, 14, 0, 18);
    auto *typeRow = new QHBoxLayout;
    typeRow->setSpacing(10);
    m_pSelect = new QLabel(tr("Select"), this);
    m_pSelect->setObjectName(QStringLiteral("label_4"));
    m_pSelect->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    m_pSelect->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_pComboBox = new ZmStyleComboBox(this);
    m_pComboBox->setObjectName(QStringLiteral("comboBox"));
    m_pComboBox->setFixedSize(90, 24);
    typeRow->addWidget(m_pSelect);
    typeRow->addWidget(m_pComboBox);
    top->addLayout(typeRow);

    auto *sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(10);
    m_pFileAbove = new QLabel(tr("File above"), this);
    m_pFileAbove->setObjectName(QStringLiteral("label_3"));
    m_pFileAbove->setFixedWidth(110);
    m_pFileAbove->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pFileAbove->setFont(FormFont(QStringLiteral("Avenir"), 12));
    m_pFileAbove->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    auto *editHolder = new ZmStyleWidget(this);
    editHolder->setObjectName(QStringLiteral("widget_5"));
    editHolder->setFixedSize(62, 24);
    editHolder->setBackgroundImage(root + QStringLiteral("/LineEdit.png"));
    m_pSizeEdit = new QLineEdit(editHolder);
    m_pSizeEdit->setObjectName(QStringLiteral("lineEdit_size"));
    m_pSizeEdit->setFixedSize(62, 24);
    // The form's 10 made the typed figure hard to read in its 24-pixel field; it is written in the
    // size of the page's other texts.
    m_pSizeEdit->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_pSizeEdit->setStyleSheet(QStringLiteral("border: 1px solid #c6c6c6; border-radius: 2px"));
    // At most six digits, the first of them 1 to 9.
    m_pSizeEdit->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[1-9][0-9][0-9][0-9][0-9][0-9]")), m_pSizeEdit));
    m_pMB = new QLabel(tr("MB"), this);
    m_pMB->setObjectName(QStringLiteral("label_2"));
    m_pMB->setMaximumWidth(60);
    m_pMB->setFont(FormFont(QStringLiteral("Avenir"), 12));
    m_pMB->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    m_pSearch = new ZmCustomNOButton(this);
    // The Search button has no text and no disabled picture; it stays usable even while the size
    // field is empty.
    m_pSearch->setObjectName(QStringLiteral("pushButton_Search"));
    m_pSearch->setFixedSize(50, 24);
    m_pSearch->SetCustomButtonBkFileName(QStringLiteral("search_button_normal.png"),
                                         QStringLiteral("search_button_hover.png"),
                                         QStringLiteral("search_button_pressing.png"), QString(), QString());
    sizeRow->addWidget(m_pFileAbove);
    sizeRow->addWidget(editHolder);
    sizeRow->addWidget(m_pMB);
    sizeRow->addWidget(m_pSearch);
    top->addLayout(sizeRow);
    top->addStretch();
    outer->addLayout(top);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    outer->addWidget(line);

    // Whole rows are selected one at a time and nothing is edited in place; ticks reach the rows
    // through the delegate and the clicked signal.
    m_pTable = new QTableView(this);
    m_pTable->setObjectName(QStringLiteral("tableView"));
    m_pTable->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(50);
    m_pTable->setShowGrid(false);
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setAlternatingRowColors(true);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setStyleSheet(QStringLiteral(
        "alternate-background-color:#f5f5f5;selection-background-color:#e5f2ff;selection-color:#000000;"));
    m_pTable->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width:6px;background:transparent;margin:0px;border:none;}"
                       "QScrollBar::handle:vertical{background:#c0c0c0;border-radius:3px;min-height:40px;}"
                       "QScrollBar::handle:vertical:hover{background:gray;}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;border:none;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}"));
    outer->addWidget(m_pTable, 1);
    InitHead();

    // The title check box is a child of the table, placed at a fixed point over the header of the
    // first column, which is 48 pixels wide.
    m_pTitleCheckBox = new QCheckBox(m_pTable);
    m_pTitleCheckBox->setObjectName(QStringLiteral("titleCheckBox"));
    m_pTitleCheckBox->setGeometry(28, 15, 12, 12);
    m_pTitleCheckBox->setStyleSheet(CheckBoxStyle(root, 12));
    m_pTitleCheckBox->setChecked(false);

    auto *rule = new QLabel(this);
    rule->setObjectName(QStringLiteral("label"));
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    outer->addWidget(rule);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(30);
    bottom->setContentsMargins(32, 24, 45, 24);
    m_pBack = new ZmCustomNOButton(this);
    m_pBack->setObjectName(QStringLiteral("PushButtonBack"));
    m_pBack->setFixedSize(110, 30);
    m_pExportOnly = new ZmCustomNOButton(this);
    m_pExportOnly->setObjectName(QStringLiteral("pushButton_exportOnly"));
    m_pExportOnly->setMinimumWidth(130);
    m_pExportOnly->setFixedHeight(30);
    m_pNext = new ZmCustomNOButton(this);
    m_pNext->setObjectName(QStringLiteral("PushButtonNext"));
    m_pNext->setFixedSize(145, 30);
    bottom->addWidget(m_pBack);
    bottom->addStretch();
    bottom->addWidget(m_pExportOnly);
    bottom->addWidget(m_pNext);
    outer->addLayout(bottom);

    // The arrow is part of the Back picture.
    SetupButton(m_pBack, tr("    Back"), 110, kBlue, QStringLiteral("back_button_normal.png"),
                QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"), QString());
    m_pBack->setStyleSheet(QStringLiteral("QPushButton{color:#55b368;}"));
    SetupButton(m_pExportOnly, tr("Export Only"), 130, kBlue, QStringLiteral("button110_1_normal.png"),
                QStringLiteral("button110_hover.png"), QStringLiteral("button110_pressing.png"),
                QStringLiteral("button110_disable.png"));
    SetupButton(m_pNext, tr("Back Up & Delete"), 145, kWhite, QStringLiteral("button140_normal.png"),
                QStringLiteral("button140_hover.png"), QStringLiteral("button140_pressing.png"),
                QStringLiteral("button140_disable.png"));

    // Italian and Dutch shrink only the Export Only text, and Dutch also widens its text box to
    // 140. Portuguese takes Back Up & Delete down to eFont11. Other languages keep the 14-point
    // font.
    if (g_sAppLanguage == QLatin1String("Italian")) {
        m_pExportOnly->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont13));
    } else if (g_sAppLanguage == QLatin1String("Portuguese")) {
        m_pExportOnly->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont13));
        m_pNext->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont11));
    } else if (g_sAppLanguage == QLatin1String("Dutch")) {
        m_pExportOnly->SetCustomButtonTextPos(QRect(0, 0, 140, 30));
        m_pExportOnly->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont13));
    }

    connect(m_pTitleCheckBox, &QCheckBox::clicked, this, &LargeFilesCleanView::headerClicked_Slot);
    connect(m_pBack, &QPushButton::clicked, this, &LargeFilesCleanView::showBackViewSlot);
    connect(m_pNext, &QPushButton::clicked, this, &LargeFilesCleanView::showNextViewSlot);
    connect(m_pExportOnly, &QPushButton::clicked, this, &LargeFilesCleanView::slotExportOnly);
    connect(m_pSearch, &QPushButton::clicked, this, &LargeFilesCleanView::filterSizeSlot);
    // A type choice only stores its index; the rows are filtered again by Search or by
    // initCheckBox.
    connect(m_pComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &LargeFilesCleanView::slotComboBox);
}

// Styles the column header. Every LargeFilesSortList runs this again after InitView.
void LargeFilesCleanView::InitHead()
{
    QHeaderView *header = m_pTable->horizontalHeader();
    header->setFont(
        gSkin.GetFontStyle(g_sAppLanguage == QLatin1String("Dutch") ? CSkin::eFont13Bold : CSkin::eFont14Bold));
    header->setFixedHeight(40);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    header->setStyleSheet(QStringLiteral("QHeaderView::section{background-color:transparent;color:#616c72;"
                                         "border:none;border-top:1px solid #e8e8e8;border-bottom:1px solid #e8e8e8;}"));
}

// Both task buttons start disabled with grey text, and only ticked rows enable them again. Types
// come from records with a non-zero size and a dot in the file name, upper-cased. For example,
// a.mov, b.MOV and c.mp4 give All, .MOV, .MP4, with All at index 0 meaning no type filter.
void LargeFilesCleanView::SetLargeFilesList(QList<ScanResultInfo> *list)
{
    for (ZmCustomNOButton *button : {m_pNext, m_pExportOnly}) {
        button->setEnabled(false);
        button->setStyleSheet(QStringLiteral("QPushButton{color:#999999;}"));
    }
    m_pLargeFilesList = list;
    m_lstFileTypes.clear();
    {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        for (const ScanResultInfo &record : qAsConst(*list)) {
            const QString type = FileType(record.strPath).toUpper();
            if (record.llSize != 0 && !type.isEmpty()) {
                m_lstFileTypes.append(type);
            }
        }
    }
    std::sort(m_lstFileTypes.begin(), m_lstFileTypes.end());
    // std::unique drops only adjacent repeats, so the sort above must come first.
    m_lstFileTypes.erase(std::unique(m_lstFileTypes.begin(), m_lstFileTypes.end()), m_lstFileTypes.end());
    m_lstFileTypes.prepend(tr("All"));
    // AddItems may report index changes; those only store m_nTypeIndex.
    m_pComboBox->AddItems(m_lstFileTypes);
    LargeFilesSortList(list);
}

// Rebuilds every row. The records are unticked and copied under the mutex, and the rows are built
// from the copy without the lock.
void LargeFilesCleanView::LargeFilesSortList(QList<ScanResultInfo> *list)
{
    m_pModel->clear();
    m_pModelRows->clear();
    // The rows are built from a copy, so that the scan's worker, which writes the lists under the
    // same lock, does not wait while every thumbnail file is opened. The copy shares the records
    // until either side changes them.
    QList<ScanResultInfo> records;
    {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        for (ScanResultInfo &record : *m_pLargeFilesList) {
            // Every record starts unticked, matching the rows built below, which take their tick
            // from the same records.
            record.bIsChecked = false;
        }
        records = *list;
    }
    InitHead();
    m_pModelRows->reserve(records.size());
    for (const ScanResultInfo &record : qAsConst(records)) {
        // The pointer into the local copy is used only during this call.
        AddToLargeFilesList(&record);
    }
    // Maps each path to its first row. For example, rows with paths A, B, A give m_rowOfPath {A:
    // 0, B: 1} and m_firstRowOf [0, 1, 0].
    m_rowOfPath.clear();
    m_rowOfPath.reserve(m_pModelRows->size());
    m_firstRowOf.resize(m_pModelRows->size());
    for (int i = 0; i < m_pModelRows->size(); ++i) {
        const QString &path = m_pModelRows->at(i)->strPath;
        const int first = m_rowOfPath.value(path, i);
        m_rowOfPath.insert(path, first);
        m_firstRowOf[i] = first;
    }
    qDebug() << "set Model";
    m_pModel->updateDate(*m_pModelRows);
    // The model is set only the first time; later rebuilds refill the same model through
    // updateDate.
    if (m_pTable->model() != m_pModel) {
        m_pTable->setModel(m_pModel);
    }
    // Fixed widths for the first four columns; the last column stretches (see InitHead).
    const int widths[] = {48, 100, 380, 120};
    for (int column = 0; column < 4; ++column) {
        m_pTable->setColumnWidth(column, widths[column]);
    }
    m_pTable->verticalHeader()->setDefaultSectionSize(50);
    // One delegate serves every list the page shows.
    if (!m_pDelegate) {
        m_pDelegate = new CheckBoxDelegate(this);
        m_pTable->setItemDelegate(m_pDelegate);
    }
}

// Uses the thumbnail when a picture can be read from it. Otherwise it falls back to the video or
// audio picture by type, and otherwise to an empty picture path. A negative size is shown as 0.
void LargeFilesCleanView::AddToLargeFilesList(const ScanResultInfo *record)
{
    const QString type = FileType(record->strPath);
    QString image;
    if (CanReadPicture(record->strThumbPath)) {
        image = record->strThumbPath;
    } else if (!type.isEmpty() && QLatin1String(kVideoTypes).contains(type, Qt::CaseInsensitive)) {
        image = gSkin.GetImagePath() + QStringLiteral("large_files_video_def.png");
    } else if (!type.isEmpty() && QLatin1String(kAudioTypes).contains(type, Qt::CaseInsensitive)) {
        image = gSkin.GetImagePath() + QStringLiteral("large_files_music_def.png");
    }
    auto *row = new ZmCustomModelItem;
    row->createModelItem(record->bIsChecked, image, record->strName, type.toUpper(),
                         CommonTools::GetSizeText(quint64(qMax<qint64>(0, record->llSize)), 2), true);
    row->strPath = record->strPath;
    m_pModelRows->append(row);
}

void LargeFilesCleanView::initCheckBox()
{
    // An empty size field makes the threshold 0, so the filter below keeps every record of at
    // least 0.01 MB after rounding.
    m_pSizeEdit->clear();
    // Re-enabling the title box here matters because checkTitleCheckBox disables it for an empty
    // list and never enables it again.
    m_pTitleCheckBox->setCheckState(Qt::Unchecked);
    m_pTitleCheckBox->setEnabled(true);
    // Unticks the rows shown before the filter, so that a type kept from the previous visit starts
    // with nothing ticked.
    headerClicked_Slot(false);
    m_pNext->SetCustomButtonEnable(false);
    m_pExportOnly->SetCustomButtonEnable(false);
    // An empty day box gives -1, which becomes 0 (All).
    m_nTypeIndex = qMax(0, m_pComboBox->currentIndex());
    filterSizeSlot();
}

void LargeFilesCleanView::slotComboBox(int index)
{
    m_nTypeIndex = qMax(0, index);
}

// One pointer per model row, to the record with that row's path, or null when no record has that
// path. The caller must hold the list mutex, and the pointers are valid only while it is held.
QVector<ScanResultInfo *> LargeFilesCleanView::RecordsOfRows()
{
    QVector<ScanResultInfo *> records(m_pModelRows->size(), nullptr);
    if (!m_pLargeFilesList) {
        return records;
    }
    // From the end, so that of several records with one path the last one counts.
    for (auto it = m_pLargeFilesList->end(); it != m_pLargeFilesList->begin();) {
        --it;
        const int first = m_rowOfPath.value(it->strPath, -1);
        if (first >= 0 && !records[first]) {
            records[first] = &*it;
        }
    }
    for (int i = 0; i < records.size(); ++i) {
        // Rows that repeat a path take their first row's record; in the example, row 2 also gets
        // A2.
        records[i] = records[m_firstRowOf[i]];
    }
    return records;
}

void LargeFilesCleanView::filterSizeSlot()
{
    // Empty or partial text reads as 0.
    const int threshold = m_pSizeEdit->text().toInt();
    const QString type = m_nTypeIndex > 0 && m_nTypeIndex < m_lstFileTypes.size() ? m_lstFileTypes.at(m_nTypeIndex)
                                                                                  : QString();
    // Hiding a row makes the row header work out where its row lies, which costs a walk over every
    // row after a change; without updates it leaves that to the next layout, once for all rows.
    // The rows are hidden or shown after the lock is given back: the scan's worker writes the lists
    // under it.
    QVector<bool> shown(m_pModelRows->size());
    {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        const QVector<ScanResultInfo *> records = RecordsOfRows();
        for (int i = 0; i < m_pModelRows->size(); ++i) {
            ZmCustomModelItem *row = m_pModelRows->at(i);
            ScanResultInfo *record = records[i];
            // With All chosen, every row and its record are unticked; choosing a type keeps the
            // ticks.
            if (type.isEmpty()) {
                row->bChecked = false;
                if (record) {
                    record->bIsChecked = false;
                }
            }
            // A row whose record has left the list (handed to a deletion) is not shown.
            const bool passes = record && RoundedMegabytes(record->llSize) > threshold
                && (type.isEmpty() || record->strPath.toUpper().contains(type));
            if (record) {
                record->bIsShown = passes;
            }
            row->bVisible = passes;
            shown[i] = passes;
        }
    }
    QHeaderView *rowHeader = m_pTable->verticalHeader();
    rowHeader->setUpdatesEnabled(false);
    for (int i = 0; i < shown.size(); ++i) {
        // A row whose hidden state already equals !shown is left alone, so only changed rows cost
        // a call.
        if (m_pTable->isRowHidden(i) == shown[i]) {
            m_pTable->setRowHidden(i, !shown[i]);
        }
    }
    rowHeader->setUpdatesEnabled(true);
    checkTitleCheckBox();
}

// Sets the tick of every shown row and of its record, counting the rows that have a record. The
// title box and the buttons turn on only when ticking and at least one record was set; unticking,
// or finding no record, leaves both off.
void LargeFilesCleanView::headerClicked_Slot(bool checked)
{
    int set = 0;
    {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        const QVector<ScanResultInfo *> records = RecordsOfRows();
        for (int i = 0; i < m_pModelRows->size(); ++i) {
            ZmCustomModelItem *row = m_pModelRows->at(i);
            if (!row->bVisible) {
                continue;
            }
            row->bChecked = checked;
            // Every shown row's record follows the row, so no file looks unticked while it is selected.
            if (ScanResultInfo *record = records[i]) {
                record->bIsChecked = checked;
                ++set;
            }
        }
    }
    // Makes the view re-read every row, as the ticks were changed behind the model.
    m_pTable->reset();
    const bool any = set > 0;
    m_pTitleCheckBox->setCheckState(any && checked ? Qt::Checked : Qt::Unchecked);
    SetTaskButtonsEnabled(any && checked);
}

void LargeFilesCleanView::changeIsCheck(const QModelIndex &index)
{
    // Whatever cell was clicked, every row is copied below.
    Q_UNUSED(index)
    {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        const QVector<ScanResultInfo *> records = RecordsOfRows();
        for (int i = 0; i < m_pModelRows->size(); ++i) {
            const ZmCustomModelItem *row = m_pModelRows->at(i);
            ScanResultInfo *record = records[i];
            // Only records marked shown by the last filter take the row's tick; hidden records
            // keep theirs.
            if (record && record->bIsShown) {
                record->bIsChecked = row->bChecked;
            }
        }
    }
    checkTitleCheckBox();
}

// For each changed row, every record with that path takes the row's tick, so the cost is the
// changed rows times the list length.
void LargeFilesCleanView::slotRowsTicked(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        for (int i = topLeft.row(); i <= bottomRight.row() && i < m_pModelRows->size(); ++i) {
            const ZmCustomModelItem *row = m_pModelRows->at(i);
            for (ScanResultInfo &record : *m_pLargeFilesList) {
                if (record.strPath == row->strPath) {
                    record.bIsChecked = row->bChecked;
                }
            }
        }
    }
    checkTitleCheckBox();
}

// Sets the title box and the task buttons from the rows that are not hidden. For example, with 5
// rows, 2 of them hidden, 3 shown and all 3 ticked gives Checked; 1 of them ticked gives partially
// checked; none gives Unchecked. An empty list disables the title box.
void LargeFilesCleanView::checkTitleCheckBox()
{
    bool empty = true;
    if (m_pLargeFilesList) {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        empty = m_pLargeFilesList->isEmpty();
    }
    if (empty) {
        m_pTitleCheckBox->setCheckState(Qt::Unchecked);
        m_pTitleCheckBox->setEnabled(false);
        SetTaskButtonsEnabled(false);
        return;
    }
    int total = m_pModelRows->size();
    int count = 0;
    for (int i = 0; i < m_pModelRows->size(); ++i) {
        if (m_pTable->isRowHidden(i)) {
            --total;
        } else if (m_pModelRows->at(i)->bChecked) {
            ++count;
        }
    }
    // Repaints the table so that ticks changed in the rows appear.
    m_pTable->viewport()->update();
    if (total == count && total != 0) {
        m_pTitleCheckBox->setCheckState(Qt::Checked);
        SetTaskButtonsEnabled(true);
    } else if (count > 0) {
        m_pTitleCheckBox->setCheckState(Qt::PartiallyChecked);
        SetTaskButtonsEnabled(true);
    } else {
        m_pTitleCheckBox->setCheckState(Qt::Unchecked);
        SetTaskButtonsEnabled(false);
    }
}

void LargeFilesCleanView::SetTaskButtonsEnabled(bool enabled)
{
    m_pNext->SetCustomButtonEnable(enabled);
    m_pExportOnly->SetCustomButtonEnable(enabled);
}

// Collects the paths of the shown rows before taking the lock, since the rows are read only on the
// GUI thread. A record whose path has no shown row is unticked; a path shown in any row keeps its
// tick.
void LargeFilesCleanView::UntickHiddenRecords()
{
    QSet<QString> shown;
    for (const ZmCustomModelItem *row : qAsConst(*m_pModelRows)) {
        if (row->bVisible) {
            shown.insert(row->strPath);
        }
    }
    QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
    if (!m_pLargeFilesList) {
        return;
    }
    for (ScanResultInfo &record : *m_pLargeFilesList) {
        if (!shown.contains(record.strPath)) {
            record.bIsChecked = false;
        }
    }
}

// Returns false, with nothing changed, when the folder choice is declined. Otherwise it unticks
// the hidden records and locks the tabs before the caller's signal.
bool LargeFilesCleanView::PrepareTask()
{
    if (!ExportFolderChoice::Choose(this)) {
        return false;
    }
    UntickHiddenRecords();
    // The feature cannot be left while its task runs.
    MainView::SetTabsLocked(eOneKeyClearModel, true);
    return true;
}

void LargeFilesCleanView::slotExportOnly()
{
    if (PrepareTask()) {
        // Export Only posts no task from this page; it only emits the page of its process.
        emit onShowNextLargeFilesExportView(eLargeFilesExportProcess);
    }
}

void LargeFilesCleanView::showNextViewSlot()
{
    if (!PrepareTask()) {
        return;
    }
    emit onShowNextLargeFilesDeleteView(eLargeFilesDeleteProcess);
    // The task is posted after the process page is requested.
    CController::GetInstance()->PostOneKeyClearTask(kCleanLargeFilesBackUpAndDelete);
}

void LargeFilesCleanView::showBackViewSlot()
{
    // The size field is emptied before the page is left, as initCheckBox also does on the next
    // visit.
    m_pSizeEdit->clear();
    ScanResultBack::Leave(this, [this](int page) { emit onShowBackView(page); });
}
