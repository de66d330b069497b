#pragma once

#include <QCheckBox>

// A standard check box dressed with the skin's check pictures by a style sheet, text beside it.
class ZmCustomCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit ZmCustomCheckBox(QWidget *parent = nullptr);
    // The six paths are not used: the pictures always come from the skin.
    ZmCustomCheckBox(const QString &normalUnchecked, const QString &hoverUnchecked, const QString &normalChecked,
                     const QString &hoverChecked, const QString &normalPartial, const QString &hoverPartial,
                     QWidget *parent = nullptr);

    void SetIcons(const QString &normalUnchecked, const QString &hoverUnchecked, const QString &normalChecked,
                  const QString &hoverChecked, const QString &normalPartial, const QString &hoverPartial);
    void SetText(QString text);

private:
    void Dress();
};
