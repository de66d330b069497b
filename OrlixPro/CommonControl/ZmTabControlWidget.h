/*
 * Declares the bar's orientation choice and its state: the layout that places tabs, the list whose
 * positions are tab indexes, the tab size used as tabs are added, and the current index.
 * Construction fixes the orientation, and the size must be set before tabs are added for them to
 * take it.
 */
#pragma once

#include <QList>
#include <QWidget>

class QBoxLayout;
class QMenu;
class QSpacerItem;
class ZmCustomNOButton;

// The constructor without a style builds eTabVertical.
enum TAB_CONTROL_STYLE { eTabHorizontal = 0, eTabVertical = 1 };

// A bar of picture tabs (ZmCustomNOButton) of which one is down. A tab's user data is its index;
// clicking a tab moves the selected look to it and reports it with signalTabButtonSwitch. Indexes
// that name no tab are ignored by every operation.
class ZmTabControlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZmTabControlWidget(QWidget *parent = nullptr);
    ZmTabControlWidget(QWidget *parent, TAB_CONTROL_STYLE style);

    void SetTabControlStyle(TAB_CONTROL_STYLE style);
    void SetCustomButtonGeometry(int width, int height);
    void AddFunctionTabButton(const QString &text, const QString &normal, const QString &hover, const QString &pressed,
                              const QString &selected, const QString &disabled);
    void AddFunctionTabButtonB(const QString &text, const QString &normal, const QString &hover, const QString &pressed,
                               const QString &selected, const QString &disabled);
    void AddVerticalSpacer();
    void SetDefaultDownBtn(int index);
    void SetCurrentTabButton(int index);
    void SetEnableStatus(int index, bool enable);
    int GetTabControlBtnNum() const;
    int GetCurrentTabButton() const;

    ZmCustomNOButton *AddGenreTabButton(const QString &text, const QString &normal, const QString &hover,
                                        const QString &pressed, const QString &selected, const QString &disabled);
    ZmCustomNOButton *AddGenreStaticTabButton(int userData, const QString &text, QMenu *menu, const QString &normal,
                                              const QString &hover, const QString &pressed, const QString &selected,
                                              const QString &disabled);
    void DeleteGenreTabButtonByIndex(int index);
    void DeleteGenreTabButtonByPointer(void *tab);
    void ClearAllSubControl();
    ZmCustomNOButton *GetTabBtnPointer(int index) const;
    ZmCustomNOButton *GetCustomButtonByIndex(unsigned index) const;
    void AddHorizontalSpacer();
    void RemoveVerticalSpacer();
    void AddQLabelControl(const QString &text);
    void CalcScrollAreaSize();
    void SetContextMenu(QMenu *menu);
    QBoxLayout *Layout() const { return m_pLayout; }

public slots:
    void slotChangeTabBtn(int nNewTabBtnIndex);

signals:
    // Emitted only by slotChangeTabBtn, for a real switch; the Set... selection methods stay
    // silent.
    void signalTabButtonSwitch(int index);
    // tab is the ZmCustomNOButton made by AddGenreTabButton whose caption was changed.
    void signalTextChange(void *tab, QString text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The bounds check behind the index-taking methods; with no tabs it holds for no index.
    bool IsTabIndex(int index) const { return index >= 0 && index < m_tabs.size(); }
    void AddFunctionTab(const QString &text, const QString &normal, const QString &hover, const QString &pressed,
                        const QString &selected, const QString &disabled, int textTop);

    // Size given to tabs and labels as they are added; changed by SetCustomButtonGeometry.
    int m_nTabHeight = 100;
    int m_nTabWidth = 135;
    // Index of the tab that is down; it is 0 before any selection, even with no tabs.
    int m_nCurrentTab = 0;
    QBoxLayout *m_pLayout = nullptr;
    // The spacer from the latest AddVerticalSpacer; null once it is removed or cleared.
    QSpacerItem *m_pSpacer = nullptr;
    QList<ZmCustomNOButton *> m_tabs;
    // Opened by contextMenuEvent; null shows nothing.
    QMenu *m_pContextMenu = nullptr;
};
