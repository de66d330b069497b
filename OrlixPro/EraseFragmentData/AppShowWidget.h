#pragma once

#include <QScopedPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class AppShowWidget;
}

// One tile of the fragment app grid: the app's icon with a check box on its lower right corner and
// "Name(N)" below it, N being the app's shown fragment value. The box can be ticked only when there
// is something to erase; every click is reported with the app's id.
class AppShowWidget : public QWidget
{
    Q_OBJECT
public:
    AppShowWidget(QString icon, QString name, bool checked, int id, int size, QWidget *parent = nullptr);
    ~AppShowWidget() override;

signals:
    void signalAppIsChecked(int id, bool state);

public slots:
    void slotCheckBoxChange(bool checked);

private:
    void initView();

    const QScopedPointer<Ui::AppShowWidget> ui;
    int m_nId = 0;
    QString m_strName;
    QString m_strIcon;
    int m_nSize = 0;
};
