/*
 * Paints a push button from per-state skin pictures and text colours. m_eCurState is what is
 * painted, and m_eBaseState is what it returns to: SetBtnState and SetCustomButtonEnable set both,
 * while hover and press change only the current state. Every click becomes signalClickBtn carrying
 * the user data. A double click can open a line editor, and its loss of focus reports the text
 * through signalTextChange.
 */
#include "ZmCustomNOButton.h"

#include "UI_Framework/CSkin.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {
// Faded far enough that a locked tab reads as unavailable next to the live ones.
const qreal kDisabledOpacity = 0.35;
} // namespace

ZmCustomNOButton::ZmCustomNOButton(QWidget *parent)
    : QPushButton(parent)
{
    // Each clicked(), including the one that mouseReleaseEvent emits itself, reaches slotClickBtn
    // and so signalClickBtn.
    connect(this, &QPushButton::clicked, this, &ZmCustomNOButton::slotClickBtn);
    setFont(gSkin.GetFontStyle(CSkin::eFont13));
}

void ZmCustomNOButton::SetCustomButtonBkFileName(const QString &normal, const QString &hover, const QString &pressed,
                                                 const QString &selected, const QString &disabled)
{
    m_strBkFileName[eBtnNormal] = normal;
    m_strBkFileName[eBtnHover] = hover;
    m_strBkFileName[eBtnPressed] = pressed;
    m_strBkFileName[eBtnSelected] = selected;
    m_strBkFileName[eBtnDisabled] = disabled;
}

void ZmCustomNOButton::SetCustomButtonTextColor(const QColor &normal, const QColor &hover, const QColor &pressed,
                                                const QColor &selected, const QColor &disabled)
{
    m_textColor[eBtnNormal] = normal;
    m_textColor[eBtnHover] = hover;
    m_textColor[eBtnPressed] = pressed;
    m_textColor[eBtnSelected] = selected;
    m_textColor[eBtnDisabled] = disabled;
}

void ZmCustomNOButton::SetCustomButtonTextPos(const QRect &rect)
{
    m_textRect = rect;
}

void ZmCustomNOButton::SetCustomButtonTextAlignmentStyle(Qt::Alignment alignment)
{
    m_textAlignment = alignment;
}

void ZmCustomNOButton::SetCustomButtonTextWordWrap(bool wrap)
{
    m_bTextWordWrap = wrap;
}

// Alignment and wrap are combined into one flag set, so paintEvent and TextBounds lay out the text
// the same way.
int ZmCustomNOButton::TextFlags() const
{
    return static_cast<int>(m_textAlignment) | (m_bTextWordWrap ? int(Qt::TextWordWrap) : 0);
}

QRect ZmCustomNOButton::TextBounds() const
{
    return fontMetrics().boundingRect(m_textRect, TextFlags(), text());
}

void ZmCustomNOButton::SetBtnTextFont(const QFont &font)
{
    setFont(font);
}

// Only the plain-button painting reads this palette colour; states with a picture draw their text
// in m_textColor.
void ZmCustomNOButton::SetBtnTextColor(const QColor &colour)
{
    QPalette fresh;
    fresh.setColor(QPalette::ButtonText, colour);
    setPalette(fresh);
}

// Equal minimum and maximum pin the button to this size, so a layout cannot stretch it.
void ZmCustomNOButton::SetCustomButtonGeometry(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
    setMinimumSize(width, height);
    setMaximumSize(width, height);
}

// The base state is set as well, so a later leave returns to it. A base of eBtnNormal comes back
// as normal, and any other base comes back as eBtnSelected.
void ZmCustomNOButton::SetBtnState(BUTTON_STATE state)
{
    if (state == m_eCurState) {
        return;
    }
    m_eCurState = state;
    m_eBaseState = state;
    update();
}

void ZmCustomNOButton::SetCustomButtonEnable(bool enable)
{
    setEnabled(enable);
    // Enabling always restarts from eBtnNormal, so a selected tab that is disabled and then
    // enabled again loses its selection.
    m_eCurState = enable ? eBtnNormal : eBtnDisabled;
    m_eBaseState = m_eCurState;
    update();
}

void ZmCustomNOButton::SetUserData(int data)
{
    m_nUserData = data;
}

void ZmCustomNOButton::SetContextMenu(QMenu *menu)
{
    m_pContextMenu = menu;
}

void ZmCustomNOButton::SetRightClickedMark(bool mark)
{
    m_bRightClickedMark = mark;
}

void ZmCustomNOButton::SetEditMark(bool mark)
{
    m_bEditMark = mark;
}

// The editor is built once and kept, placed 30 px from the left at the button's size as it was
// then; later calls only refocus it and select its text.
void ZmCustomNOButton::EnterEditableStatus()
{
    if (m_pLineEdit == nullptr) {
        m_pLineEdit = new QLineEdit(text(), this);
        m_pLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
        m_pLineEdit->setStyleSheet(QStringLiteral(
            "border: 1px solid rgb(228, 253, 198);border-radius: 5px; padding: 0px 0px 0px 0px;background:white;"
            "selection-background-color: rgb(228, 253, 198);selection-color: black;"));
        m_pLineEdit->setFont(gSkin.GetFontStyle(CSkin::eFont11A));
        m_pLineEdit->installEventFilter(this);
        m_pLineEdit->setGeometry(30, 0, width() - 30, height());
    }
    m_pLineEdit->setFocus();
    m_pLineEdit->selectAll();
    m_pLineEdit->show();
}

void ZmCustomNOButton::HideLineEdit()
{
    if (m_pLineEdit) {
        m_pLineEdit->hide();
    }
}

void ZmCustomNOButton::SetFocusToLineEdit()
{
    if (m_pLineEdit) {
        m_pLineEdit->setFocus();
        m_pLineEdit->deselect();
    }
}

void ZmCustomNOButton::slotClickBtn()
{
    emit signalClickBtn(m_nUserData);
}

// A state with no picture name falls back to Qt's own painting. Otherwise the picture is stretched
// over the whole button, and the text is drawn in m_textRect with the state's colour.
void ZmCustomNOButton::paintEvent(QPaintEvent *event)
{
    const QString &name = m_strBkFileName[m_eCurState];
    if (name.isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (m_bFadedWhenDisabled && m_eCurState == eBtnDisabled) {
        painter.setOpacity(kDisabledOpacity);
    }
    painter.drawPixmap(rect(), QPixmap(gSkin.GetImagePath() + QLatin1Char('/') + name));
    painter.setPen(m_textColor[m_eCurState]);
    if (!text().isEmpty()) {
        painter.drawText(m_textRect, TextFlags(), text());
    }
}

void ZmCustomNOButton::enterEvent(QEvent *event)
{
    // m_nStateMask is the constant 0x33, which holds both kHoverMask (0x02) and kPressedMask
    // (0x10), so this check and the one in mousePressEvent always pass. Hover applies only from a
    // normal base, so a selected tab keeps its look under the mouse.
    if ((m_nStateMask & kHoverMask) && m_eBaseState == eBtnNormal) {
        m_eCurState = eBtnHover;
        update();
    }
    QPushButton::enterEvent(event);
}

void ZmCustomNOButton::leaveEvent(QEvent *event)
{
    if (m_eCurState != eBtnDisabled) {
        m_eCurState = m_eBaseState == eBtnNormal ? eBtnNormal : eBtnSelected;
        update();
    }
    QPushButton::leaveEvent(event);
}

void ZmCustomNOButton::mousePressEvent(QMouseEvent *event)
{
    if ((m_nStateMask & kPressedMask) && event->button() == Qt::LeftButton) {
        m_eCurState = eBtnPressed;
        update();
    }
    QPushButton::mousePressEvent(event);
}

void ZmCustomNOButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A release inside the button counts as a click for the left button, and for any button when
    // m_bRightClickedMark is set. A release outside goes to Qt, which then emits no click.
    const bool inside = rect().contains(event->pos());
    const bool counts = event->button() == Qt::LeftButton || m_bRightClickedMark;
    if (inside && counts) {
        // The button reports the click itself; Qt's release handling (and its released()) is skipped.
        setDown(false);
        emit clicked();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void ZmCustomNOButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Without m_bEditMark, a double click does nothing, and QPushButton's own handler is not
    // called.
    Q_UNUSED(event)
    if (m_bEditMark) {
        EnterEditableStatus();
    }
}

void ZmCustomNOButton::contextMenuEvent(QContextMenuEvent *event)
{
    Q_UNUSED(event)
    if (m_pContextMenu) {
        m_pContextMenu->exec(QCursor::pos());
    }
}

void ZmCustomNOButton::keyPressEvent(QKeyEvent *event)
{
    // Space, Escape and Return are accepted here, so the keyboard never clicks the button and the
    // key is not passed on to a parent dialog.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

bool ZmCustomNOButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pLineEdit) {
        return QPushButton::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // Return ends editing by dropping the editor's focus, which leads to the FocusOut branch
        // below.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return) {
            m_pLineEdit->clearFocus();
            return true;
        }
        break;
    case QEvent::FocusIn:
        return true;
    case QEvent::FocusOut:
        // The text is copied only when the user edited it, but signalTextChange is emitted on
        // every loss of focus. The editor stays visible until the owner calls HideLineEdit.
        if (m_pLineEdit->isModified()) {
            setText(m_pLineEdit->text());
        }
        m_pLineEdit->deselect();
        emit signalTextChange(m_pLineEdit->text());
        return true;
    default:
        break;
    }
    return QPushButton::eventFilter(watched, event);
}
