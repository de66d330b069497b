#pragma once

#include <QColor>
#include <QPushButton>
#include <QRect>

class QLineEdit;
class QMenu;

enum BUTTON_STATE {
    eBtnNormal = 0,
    eBtnHover = 1,
    eBtnPressed = 2,
    eBtnSelected = 3, // a tab that is down; leaving the button returns to this state
    eBtnDisabled = 4
};

// The standard button of pages and dialogs: one background picture (relative to the skin's image
// root) and one text colour per BUTTON_STATE, an int of user data sent with each click, an optional
// context menu and an optional rename editor. A state without a picture paints as a plain button.
class ZmCustomNOButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ZmCustomNOButton(QWidget *parent = nullptr);

    void SetCustomButtonBkFileName(const QString &normal, const QString &hover, const QString &pressed,
                                   const QString &selected, const QString &disabled);
    void SetCustomButtonTextColor(const QColor &normal, const QColor &hover, const QColor &pressed,
                                  const QColor &selected, const QColor &disabled);
    void SetCustomButtonTextPos(const QRect &rect);
    void SetCustomButtonTextAlignmentStyle(Qt::Alignment alignment);
    // Breaks the text at word boundaries where a line is wider than the text rectangle.
    void SetCustomButtonTextWordWrap(bool wrap);
    // Disabled, the button paints its picture and text faded, for buttons whose disabled picture is
    // their normal one.
    void SetFadedWhenDisabled(bool faded) { m_bFadedWhenDisabled = faded; }
    bool FadedWhenDisabled() const { return m_bFadedWhenDisabled; }
    void SetBtnTextFont(const QFont &font);
    void SetBtnTextColor(const QColor &colour);
    void SetCustomButtonGeometry(int width, int height);
    void SetBtnState(BUTTON_STATE state);
    void SetCustomButtonEnable(bool enable);
    void SetUserData(int data);
    void SetContextMenu(QMenu *menu);
    void SetRightClickedMark(bool mark);
    void SetEditMark(bool mark);
    void EnterEditableStatus();
    void HideLineEdit();
    void SetFocusToLineEdit();

    // The state painted now (for tests and owners that mirror it).
    BUTTON_STATE CurrentState() const { return m_eCurState; }
    // The background name and text colour a state paints with.
    QString BackgroundName(BUTTON_STATE state) const { return m_strBkFileName[state]; }
    QColor TextColor(BUTTON_STATE state) const { return m_textColor[state]; }
    int UserData() const { return m_nUserData; }
    // Where the text is drawn, measured with the button's font: may reach past the text rectangle
    // when a word is wider than it.
    QRect TextBounds() const;

signals:
    void signalClickBtn(int userData);
    void signalTextChange(QString text);
    void signalDoubleClicked();

private slots:
    void slotClickBtn();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int TextFlags() const;

    static const int kStateCount = 5;
    static const int kHoverMask = 0x02;
    static const int kPressedMask = 0x10;

    QColor m_textColor[kStateCount];
    QString m_strBkFileName[kStateCount];
    int m_nUserData = -1;
    const int m_nStateMask = 0x33;
    BUTTON_STATE m_eCurState = eBtnNormal;
    BUTTON_STATE m_eBaseState = eBtnNormal;
    int m_nWidth = 0;
    int m_nHeight = 0;
    QRect m_textRect{0, 0, 100, 100};
    Qt::Alignment m_textAlignment = Qt::AlignCenter;
    bool m_bTextWordWrap = false;
    bool m_bFadedWhenDisabled = false;
    QMenu *m_pContextMenu = nullptr;
    bool m_bRightClickedMark = false;
    bool m_bEditMark = false;
    QLineEdit *m_pLineEdit = nullptr;
};
