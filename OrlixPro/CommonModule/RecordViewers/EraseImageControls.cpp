/*
 * A 110 x 102 tile for one PHOTO_INFO record: a ZmStyleLabel picture with a check box at its lower
 * right and a badge at its lower left. The record is only pointed to and is never deleted here.
 * The tick lives in its bIsChecked, which setCheckBox writes back only for erase type 1. With
 * erase type 0 the box is hidden, clicks are ignored and SetCheckBoxStatus just stores the flag.
 * init runs before m_pPhotoInfo is set, while initPhotoData, loadPhoto and the click slots all
 * read the record.
 */
#include "EraseImageControls.h"

#include "ZmStyleLabel.h"

#include "CommonModule/RecordViewers/ZmRecordTableView.h"

#include "UI_Framework/CSkin.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>

namespace {

// These are values of PHOTO_INFO::nType that initPhotoData treats specially: the first adds the
// file-name badge and suffix, the second the video icon.
const int kDocumentType = 100049;
const int kVideoType = 1;

} // namespace

EraseImageControls::EraseImageControls(PHOTO_INFO *record, int eraseType, QWidget *parent)
    : QWidget(parent)
    , m_pLabel(new ZmStyleLabel(this))
    , m_pCheckBox(new QCheckBox(this))
    , m_pBadge(new QLabel(this))
    , m_nEraseType(eraseType)
{
    setObjectName(QStringLiteral("EraseImageControls"));
    // As wide as five tiles and their spacing allow in a day group of the browser's pane: the
    // thumbnail, its box and its badge take the left 100 pixels.
    setFixedSize(110, 102);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setGeometry(0, 0, 100, 100);
    m_pLabel->setFixedSize(100, 100);
    m_pCheckBox->setObjectName(QStringLiteral("checkBox"));
    // The 20 px box at 72,72 ends at 92, inside the 100 px picture.
    m_pCheckBox->setGeometry(72, 72, 20, 20);
    m_pBadge->setObjectName(QStringLiteral("label_2"));
    m_pBadge->setGeometry(8, 75, 24, 15);
    m_pBadge->setFixedSize(24, 15);
    m_pBadge->setStyleSheet(QStringLiteral("background-color: transparent;\ncolor: rgb(72, 72, 72);"));
    // init touches only the child widgets and m_nEraseType, so it is safe to call before
    // m_pPhotoInfo is assigned on the next line.
    init();
    m_pPhotoInfo = record;
    setFocus();
}

void EraseImageControls::init()
{
    const QString root = gSkin.GetImagePath();
    m_pCheckBox->setStyleSheet(
        QStringLiteral("QCheckBox::indicator:unchecked { border-image: url(%1);}").arg(root + "checkbox1_normal.png")
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {border-image: url(%1);}")
              .arg(root + "checkbox1_hover.png")
        + QStringLiteral("QCheckBox::indicator:checked {border-image: url(%1);}").arg(root + "checkbox1_selected.png")
        + QStringLiteral("QCheckBox::indicator:checked:hover {border-image: url(%1);}")
              .arg(root + "checkbox1_selected_hover.png")
        + QStringLiteral("QCheckBox{background-color:transparent}QCheckBox::indicator{width: 20px; height: 20px;}"));
    m_pCheckBox->setFixedSize(20, 20);
    m_pLabel->setEraseType(m_nEraseType);
    connect(m_pLabel, &ZmStyleLabel::changeLabelSignal, this, &EraseImageControls::slotLabelClicked);
    connect(m_pCheckBox, &QCheckBox::clicked, this, &EraseImageControls::slotCheckBoxClicked);
    connect(m_pLabel, &ZmStyleLabel::cursorEnterSignal, this, &EraseImageControls::slotCursorEnter);
    connect(m_pLabel, &ZmStyleLabel::cursorLeaveSignal, this, &EraseImageControls::slotCursorLeave);
    // The box starts checked; erase type 0 hides it outright.
    m_pCheckBox->setChecked(true);
    if (m_nEraseType == 0) {
        m_pCheckBox->hide();
    }
}

void EraseImageControls::initPhotoData()
{
    if (m_pPhotoInfo->nType == kDocumentType) {
        m_pLabel->SetFileSuffixName(m_pPhotoInfo->strSuffix);
        ShowFileName();
    }
    // The picture is loaded at the 100 x 100 label size, and the record id is narrowed to int.
    m_pLabel->loadPhotoData(m_pPhotoInfo->strPath, static_cast<int>(m_pPhotoInfo->nID), m_pPhotoInfo->llSize, 100, 100,
                            false, m_pPhotoInfo->nType, m_nEraseType);
    if (m_pPhotoInfo->nType == kVideoType) {
        SetVideoIcon();
    }
    // The record's stored tick is applied once the picture is loaded.
    SetCheckBoxStatus(m_pPhotoInfo->bIsChecked);
}

void EraseImageControls::loadPhoto()
{
    const bool checked = m_pPhotoInfo->bIsChecked;
    m_pLabel->slotCheckBox(checked);
    m_pCheckBox->setChecked(checked);
    // The box shows only when the record is checked and erasing is enabled.
    m_pCheckBox->setVisible(checked && m_nEraseType != 0);
    m_bLoadFinished = true;
}

void EraseImageControls::SetCheckBoxStatus(bool b)
{
    // For erase type 0 the flag is stored but nothing on screen changes.
    if (m_nEraseType == 0) {
        m_pPhotoInfo->bIsChecked = b;
        return;
    }
    // setCheckBox writes the record only for type 1. Other nonzero types change only the label's
    // pixmap and state.
    setCheckBox(b);
    m_pLabel->SetLabelCheckState(b);
    m_pLabel->slotCheckBox(b);
}

void EraseImageControls::ShowRecordState()
{
    SetCheckBoxStatus(m_pPhotoInfo->bIsChecked);
}

bool EraseImageControls::getCheckboxState() const
{
    return m_pCheckBox->isChecked();
}

void EraseImageControls::setCheckBox(bool b)
{
    // In type 1 the box's visibility follows the tick, so an unchecked box is hidden.
    if (m_nEraseType == 1) {
        m_pPhotoInfo->bIsChecked = b;
        m_pCheckBox->setChecked(b);
        m_pCheckBox->setVisible(b);
    }
    m_pLabel->setLabelPixmap(b);
}

void EraseImageControls::ShowFileName()
{
    m_pBadge->show();
    const QFont font = gSkin.GetFontStyle(CSkin::eFont11);
    m_pBadge->setFont(font);
    m_pBadge->setFixedSize(60, 15);
    // The name comes from the device: shown as written, never read as markup.
    m_pBadge->setTextFormat(Qt::PlainText);
    m_pBadge->setToolTip(PlainToolTip(m_pPhotoInfo->strName));
    const QFontMetrics metrics(font);
    const QString &name = m_pPhotoInfo->strName;
    // A name under 50 px is shown whole; otherwise it is elided on the right to 55 px. For
    // example, an 80 px name is cut with an ellipsis to fit 55 px inside the 60 px badge.
    m_pBadge->setText(metrics.horizontalAdvance(name) < 50 ? name : metrics.elidedText(name, Qt::ElideRight, 55));
}

void EraseImageControls::SetVideoIcon()
{
    m_pBadge->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("photo_video.png")));
}

void EraseImageControls::slotLabelClicked(bool check)
{
    if (m_nEraseType == 0) {
        return;
    }
    // A picture click does not call slotCheckBox, because the label already raised this change. A
    // box click does call it to update the label.
    setCheckBox(check);
    emit onCheckBoxStateChange();
    // Both signals follow every accepted click; the second carries the record's strDate.
    emit onCheckBoxStateChangeAdd(m_pPhotoInfo->strDate);
}

void EraseImageControls::slotCheckBoxClicked(bool check)
{
    if (m_nEraseType == 0) {
        return;
    }
    setCheckBox(check);
    m_pLabel->slotCheckBox(check);
    emit onCheckBoxStateChange();
    emit onCheckBoxStateChangeAdd(m_pPhotoInfo->strDate);
}

void EraseImageControls::slotCursorEnter()
{
    // The flag only drives paintEvent, and update() schedules the repaint.
    m_bCursorIn = true;
    update();
}

void EraseImageControls::slotCursorLeave()
{
    m_bCursorIn = false;
    update();
}

void EraseImageControls::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_bCursorIn) {
        painter.setPen(QPen(Qt::blue, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // A 99 x 99 rectangle with a 1 px pen outlines the 100 x 100 picture, drawn before the
        // base paint.
        painter.drawRect(0, 0, 99, 99);
    }
    painter.end();
    QWidget::paintEvent(event);
}
