/*
 * Keeps picture tabs in two places: a box layout that places them, and m_tabs, whose positions are
 * the indexes callers pass. Each tab is sized from the width and height current when it is added.
 * A click goes from the tab's signalClickBtn to slotChangeTabBtn, which moves the selected look
 * and emits signalTabButtonSwitch; the Set... selection methods do the same silently. Spacers and
 * labels live in the layout only.
 */
#include "ZmTabControlWidget.h"

#include "UI_Framework/CSkin.h"
#include "ZmCustomNOButton.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSpacerItem>
#include <QStyleOption>

namespace {
const char kTabGrey[] = "#787878";
const char kTabBlue[] = "#2990ff";
// A selected tab's picture carries a 4-pixel accent bar at its left edge; the caption keeps clear of
// it, and of the right edge by as much so it stays centred under the icon.
const int kTabTextInset = 5;
} // namespace

ZmTabControlWidget::ZmTabControlWidget(QWidget *parent)
    : ZmTabControlWidget(parent, eTabVertical)
{
}

ZmTabControlWidget::ZmTabControlWidget(QWidget *parent, TAB_CONTROL_STYLE style)
    : QWidget(parent)
{
    SetTabControlStyle(style);
}

void ZmTabControlWidget::SetTabControlStyle(TAB_CONTROL_STYLE style)
{
    // The constructor has already made a layout, so any later call returns here and the
    // orientation stays as built.
    if (m_pLayout) {
        return;
    }
    if (style == eTabHorizontal) {
        m_pLayout = new QHBoxLayout(this);
        m_pLayout->setObjectName(QStringLiteral("horizontalLayout"));
        m_pLayout->setSpacing(20);
        m_pLayout->setContentsMargins(20, 0, 0, 0);
    } else {
        m_pLayout = new QVBoxLayout(this);
        m_pLayout->setObjectName(QStringLiteral("verticalLayout"));
        m_pLayout->setSpacing(0);
        m_pLayout->setContentsMargins(0, 0, 0, 0);
    }
}

void ZmTabControlWidget::SetCustomButtonGeometry(int width, int height)
{
    // Read when a tab or label is added, so only those added after this call take the new size; it
    // is 135 by 100 until then.
    m_nTabWidth = width;
    m_nTabHeight = height;
}

void ZmTabControlWidget::AddFunctionTab(const QString &text, const QString &normal, const QString &hover,
                                        const QString &pressed, const QString &selected, const QString &disabled,
                                        int textTop)
{
    auto *tab = new ZmCustomNOButton(this);
    tab->SetCustomButtonBkFileName(normal, hover, pressed, selected, disabled);
    tab->SetCustomButtonGeometry(m_nTabWidth, m_nTabHeight);
    const QColor grey(kTabGrey);
    const QColor blue(kTabBlue);
    tab->SetCustomButtonTextColor(grey, grey, blue, blue, grey);
    tab->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    tab->setText(text);
    // With the default 135 by 100 and textTop 30 the caption box is QRect(5, 30, 125, 70): 5
    // pixels in from each side, filling the tab below textTop.
    tab->SetCustomButtonTextPos(QRect(kTabTextInset, textTop, m_nTabWidth - 2 * kTabTextInset, m_nTabHeight - textTop));
    tab->SetCustomButtonTextWordWrap(true);
    // While work runs the tabs ignore clicks; they must look so, or the program seems to hang.
    tab->SetFadedWhenDisabled(true);
    m_pLayout->addWidget(tab);
    // User data is the position the tab is about to take in m_tabs, so it matches the index the
    // other methods take.
    tab->SetUserData(m_tabs.size());
    m_tabs.append(tab);
    connect(tab, &ZmCustomNOButton::signalClickBtn, this, &ZmTabControlWidget::slotChangeTabBtn);
}

void ZmTabControlWidget::AddFunctionTabButton(const QString &text, const QString &normal, const QString &hover,
                                              const QString &pressed, const QString &selected, const QString &disabled)
{
    AddFunctionTab(text, normal, hover, pressed, selected, disabled, 30);
}

void ZmTabControlWidget::AddFunctionTabButtonB(const QString &text, const QString &normal, const QString &hover,
                                               const QString &pressed, const QString &selected, const QString &disabled)
{
    AddFunctionTab(text, normal, hover, pressed, selected, disabled, 50);
}

void ZmTabControlWidget::AddVerticalSpacer()
{
    // Ignored width and Expanding height let it take spare vertical room, pushing items added
    // after it to the bottom; only the latest one is remembered for RemoveVerticalSpacer.
    m_pSpacer = new QSpacerItem(5, 5, QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_pLayout->addItem(m_pSpacer);
}

void ZmTabControlWidget::SetDefaultDownBtn(int index)
{
    if (!IsTabIndex(index)) {
        return;
    }
    // Marks a tab selected without clearing the old one and without a signal. m_nCurrentTab starts
    // at 0, so until then a click on tab 0 counts as already current and changes nothing.
    m_tabs[index]->SetBtnState(eBtnSelected);
    m_nCurrentTab = index;
}

void ZmTabControlWidget::SetCurrentTabButton(int index)
{
    // Same move as slotChangeTabBtn but with no signal; asking for the current tab does nothing.
    if (!IsTabIndex(index) || index == m_nCurrentTab) {
        return;
    }
    if (IsTabIndex(m_nCurrentTab)) {
        m_tabs[m_nCurrentTab]->SetBtnState(eBtnNormal);
    }
    m_tabs[index]->SetBtnState(eBtnSelected);
    m_nCurrentTab = index;
}

void ZmTabControlWidget::SetEnableStatus(int index, bool enable)
{
    if (!IsTabIndex(index)) {
        return;
    }
    m_tabs[index]->SetCustomButtonEnable(enable);
}

int ZmTabControlWidget::GetTabControlBtnNum() const
{
    return m_tabs.size();
}

int ZmTabControlWidget::GetCurrentTabButton() const
{
    return m_nCurrentTab;
}

void ZmTabControlWidget::slotChangeTabBtn(int nNewTabBtnIndex)
{
    // A click on the tab already down emits nothing, so receivers see only real switches.
    if (nNewTabBtnIndex == m_nCurrentTab || !IsTabIndex(nNewTabBtnIndex)) {
        return;
    }
    if (IsTabIndex(m_nCurrentTab)) {
        m_tabs[m_nCurrentTab]->SetBtnState(eBtnNormal);
    }
    m_tabs[nNewTabBtnIndex]->SetBtnState(eBtnSelected);
    m_nCurrentTab = nNewTabBtnIndex;
    emit signalTabButtonSwitch(nNewTabBtnIndex);
}

ZmCustomNOButton *ZmTabControlWidget::AddGenreTabButton(const QString &text, const QString &normal,
                                                        const QString &hover, const QString &pressed,
                                                        const QString &selected, const QString &disabled)
{
    auto *tab = new ZmCustomNOButton(this);
    tab->SetCustomButtonBkFileName(normal, hover, pressed, selected, disabled);
    tab->SetCustomButtonGeometry(m_nTabWidth, m_nTabHeight);
    // Genre captions are left-aligned; with 135 by 100 the box is QRect(40, 0, 75, 100), leaving
    // 40 pixels at the left and 20 at the right.
    tab->SetCustomButtonTextAlignmentStyle(Qt::AlignLeft | Qt::AlignVCenter);
    tab->SetRightClickedMark(true);
    tab->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont12A));
    tab->SetCustomButtonTextPos(QRect(40, 0, m_nTabWidth - 60, m_nTabHeight));
    tab->setText(text);
    tab->setObjectName(text);
    tab->SetUserData(m_tabs.size());
    m_pLayout->addWidget(tab);
    m_tabs.append(tab);
    connect(tab, &ZmCustomNOButton::signalClickBtn, this, &ZmTabControlWidget::slotChangeTabBtn);
    // The tab travels in the capture, so the receiver learns which tab was renamed.
    connect(tab, &ZmCustomNOButton::signalTextChange, this,
            [this, tab](const QString &newText) { emit signalTextChange(tab, newText); });
    return tab;
}

ZmCustomNOButton *ZmTabControlWidget::AddGenreStaticTabButton(int userData, const QString &text, QMenu *menu,
                                                              const QString &normal, const QString &hover,
                                                              const QString &pressed, const QString &selected,
                                                              const QString &disabled)
{
    auto *tab = new ZmCustomNOButton(this);
    tab->SetCustomButtonBkFileName(normal, hover, pressed, selected, disabled);
    tab->SetCustomButtonGeometry(m_nTabWidth, m_nTabHeight);
    tab->SetCustomButtonTextAlignmentStyle(Qt::AlignLeft | Qt::AlignVCenter);
    tab->SetRightClickedMark(true);
    tab->SetCustomButtonTextPos(QRect(40, 0, m_nTabWidth - 60, m_nTabHeight));
    tab->setText(text);
    tab->setObjectName(text);
    // Unlike AddGenreTabButton, user data is the caller's number rather than the position, editing
    // is switched off and no rename is forwarded.
    tab->SetUserData(userData);
    tab->SetEditMark(false);
    if (menu) {
        tab->SetContextMenu(menu);
    }
    m_pLayout->addWidget(tab);
    m_tabs.append(tab);
    connect(tab, &ZmCustomNOButton::signalClickBtn, this, &ZmTabControlWidget::slotChangeTabBtn);
    return tab;
}

void ZmTabControlWidget::DeleteGenreTabButtonByIndex(int index)
{
    if (!IsTabIndex(index)) {
        return;
    }
    // Deleting the QLayoutItem leaves the widget, which is hidden now and destroyed by deleteLater
    // once control returns to the event loop, so a call made from the tab's own signal returns
    // first.
    ZmCustomNOButton *tab = m_tabs.takeAt(index);
    const int item = m_pLayout->indexOf(tab);
    if (item >= 0) {
        delete m_pLayout->takeAt(item);
    }
    tab->hide();
    tab->deleteLater();
    // Later tabs shift down and are renumbered: deleting index 1 of 4 gives the former 2 and 3 the
    // numbers 1 and 2.
    for (int i = index; i < m_tabs.size(); ++i) {
        m_tabs[i]->SetUserData(i);
    }
    update();
}

void ZmTabControlWidget::DeleteGenreTabButtonByPointer(void *tab)
{
    // The position in m_tabs serves as the layout position too, which matches only while nothing
    // but tabs precedes it; only the layout item is removed.
    const int index = m_tabs.indexOf(static_cast<ZmCustomNOButton *>(tab));
    if (index < 0 || index >= m_pLayout->count()) {
        return;
    }
    delete m_pLayout->takeAt(index);
}

void ZmTabControlWidget::ClearAllSubControl()
{
    // Deleting a spacer's item deletes the spacer itself, so m_pSpacer is nulled; widget items
    // free only the item, and qDeleteAll then destroys the tabs.
    while (QLayoutItem *item = m_pLayout->takeAt(0)) {
        if (item->spacerItem() == m_pSpacer) {
            m_pSpacer = nullptr;
        }
        delete item;
    }
    qDeleteAll(m_tabs);
    m_tabs.clear();
}

ZmCustomNOButton *ZmTabControlWidget::GetTabBtnPointer(int index) const
{
    return IsTabIndex(index) ? m_tabs[index] : nullptr;
}

ZmCustomNOButton *ZmTabControlWidget::GetCustomButtonByIndex(unsigned index) const
{
    // A negative index turns into a large unsigned number, so it fails the size check and yields
    // null like any index past the end.
    return index < static_cast<unsigned>(m_tabs.size()) ? m_tabs[static_cast<int>(index)] : nullptr;
}

void ZmTabControlWidget::AddHorizontalSpacer()
{
    m_pLayout->addStretch(0);
}

void ZmTabControlWidget::RemoveVerticalSpacer()
{
    if (m_pSpacer) {
        m_pLayout->removeItem(m_pSpacer);
        delete m_pSpacer;
        m_pSpacer = nullptr;
    }
}

void ZmTabControlWidget::AddQLabelControl(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setStyleSheet(QStringLiteral("QLabel{padding-left: 8px;padding-top: 0px}"));
    // The label takes a tab's size and a layout place but stays out of m_tabs, so tab indexes are
    // unaffected.
    label->setFixedSize(m_nTabWidth, m_nTabHeight);
    label->setFont(gSkin.GetFontStyle(CSkin::eFont11A));
    m_pLayout->addWidget(label);
}

void ZmTabControlWidget::CalcScrollAreaSize()
{
    // 30 pixels per tab plus one: 16 tabs give 510, so 176 by 524; 17 give 540, so 166 by 540.
    const int h = (m_tabs.size() + 1) * 30;
    if (h > 524) {
        setGeometry(0, 0, 166, h);
    } else {
        setGeometry(0, 0, 176, 524);
    }
}

void ZmTabControlWidget::SetContextMenu(QMenu *menu)
{
    m_pContextMenu = menu;
}

void ZmTabControlWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Drawing PE_Widget lets a style sheet's background show, which a plain QWidget subclass does
    // not paint by itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void ZmTabControlWidget::contextMenuEvent(QContextMenuEvent *event)
{
    Q_UNUSED(event)
    if (m_pContextMenu) {
        // exec blocks until the menu closes; it opens at the current cursor position rather than
        // the event's.
        m_pContextMenu->exec(QCursor::pos());
    }
}
