#pragma once

#include <QScopedPointer>
#include <QWidget>

namespace Ui {
class ZmStyleCheckBox;
}

// A check box made of the image box, an optional icon and an optional text in a row. Only the
// image box toggles it. A user click emits stateChanged, clicked(), then either clicked(bool) or,
// after setIndex(n, true), clickedId(bool, n). Programmatic changes emit stateChanged only.
// Pictures come from SetImages; ZmStyleCheckBoxDH installs its own.
class ZmStyleCheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit ZmStyleCheckBox(QWidget *parent = nullptr);
    ~ZmStyleCheckBox() override;

    void SetImages(const QString &normalUnchecked, const QString &normalPartial, const QString &normalChecked,
                   const QString &hoverUnchecked, const QString &hoverPartial, const QString &hoverChecked);
    void SetCheckBoxButtonSize(const QSize &size);
    void SetIcon(const QString &path);
    void SetIcon(QPixmap pixmap);
    void SetIconSize(const QSize &size);
    // Shown as plain text (names may come from the device).
    void SetText(const QString &text);
    void SetFont(const QFont &font);
    void SetPalette(const QPalette &palette);
    void setHideCheckBox();
    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    void setChecked(const bool &checked);
    void setIndex(int index, bool use);

public slots:
    void slotClickedId(bool checked);

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);
    void clickedId(bool checked, int index);

protected:
    const QScopedPointer<Ui::ZmStyleCheckBox> ui;

private:
    int m_nClickIndex = 0;
    bool m_bUseIndex = false;
};
