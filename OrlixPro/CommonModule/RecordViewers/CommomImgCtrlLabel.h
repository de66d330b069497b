#pragma once

#include <QScopedPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class CommomImgCtrlLabel;
}

// A tile of a picture grid: a 100 x 100 picture over a name line. A name of 100 px or more (measured
// in "Avenir" 12) is cut at the right; the tool tip keeps it whole. The tile reacts to no click.
class CommomImgCtrlLabel : public QWidget
{
    Q_OBJECT
public:
    CommomImgCtrlLabel(const QString &image, const QString &fileName, QWidget *parent);
    ~CommomImgCtrlLabel() override;

    void SetFileName(const QString &fileName);

    static const int kNameWidth = 100;

private:
    void InitCtrl();

    const QScopedPointer<Ui::CommomImgCtrlLabel> ui;
    QString m_strImagePath;
};
