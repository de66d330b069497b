#pragma once

#include <QMap>
#include <QPixmap>
#include <QWidget>

// The image box of the toolkit's check boxes: a 12 x 12 picture per check state, plain and under
// the pointer. A left press followed by a left release inside it toggles: unchecked or partial
// becomes checked, checked becomes unchecked. Check states are Qt's values 0, 1 and 2.
class ZmStyleCheckBoxSubImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZmStyleCheckBoxSubImageWidget(QWidget *parent = nullptr);

    // Normal pictures of unchecked, partial and checked, then the hover pictures of the same states.
    void SetImages(const QString &normalUnchecked, const QString &normalPartial, const QString &normalChecked,
                   const QString &hoverUnchecked, const QString &hoverPartial, const QString &hoverChecked);
    Qt::CheckState checkState() const;
    // Sets the state and emits stateChanged every time, also when it is unchanged.
    void setCheckState(Qt::CheckState state);
    void SetMousePass(const bool &hover);
    void SetMousePassHandle(const bool &tracking);
    bool IsHovered() const { return m_bHover; }

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);

private slots:
    void slotClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Qt::CheckState m_eState = Qt::Unchecked;
    QMap<Qt::CheckState, QPixmap> m_normal;
    QMap<Qt::CheckState, QPixmap> m_hover;
    bool m_bPressed = false;
    bool m_bHover = false;
    bool m_bHoverTracking = true;
};
