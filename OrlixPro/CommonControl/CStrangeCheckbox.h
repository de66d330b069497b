#pragma once

#include <QScopedPointer>
#include <QWidget>

namespace Ui {
class CStrangeCheckbox;
}

// The category box of the scan result tree: a 26 x 26 picture with a small check indicator over its
// lower right corner. While the indicator is enabled, a press anywhere on the widget toggles it
// (unchecked or partial becomes checked, checked becomes unchecked) and emits clicked(bool); a
// click on the indicator itself is a standard tri-state click once the box has been partial.
class CStrangeCheckbox : public QWidget
{
    Q_OBJECT
public:
    explicit CStrangeCheckbox(QWidget *parent = nullptr);
    ~CStrangeCheckbox() override;

    void SetBackgroundImage(QString path);
    // Kept for the callers' sake: the box shows no text.
    void SetText(QString text);
    void setCheckState(Qt::CheckState state);
    // Qt's values 0, 1 and 2; any other value is ignored.
    void setCheckState(int state);
    Qt::CheckState checkState() const;
    bool IsChecked() const;
    // Enable or disable the indicator only; the picture stays as it is. A disabled indicator is
    // drawn faded.
    void setEnabled(bool enable);
    void setDisabled(bool disable);

signals:
    void clicked(bool checked);

private slots:
    void SlotCheckboxClicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QScopedPointer<Ui::CStrangeCheckbox> ui;
};
