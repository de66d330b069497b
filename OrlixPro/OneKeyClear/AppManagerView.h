#pragma once

#include "Global_Class/Records.h"
#include "UI_Framework/CCustomWidget.h"

#include <QList>
#include <QMovie>

class QCheckBox;
class QLabel;
class ZmCustomNOButton;
class ZmDrawLabel;
class ZmStyleTableWidget;

// The icon and name cell of an app row.
class ZmTableSubWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZmTableSubWidget(QWidget *parent = nullptr);
    ~ZmTableSubWidget() override;
    void SetAppIcon(const QString &path);
    void SetAppName(const QString &name);
    QString AppIconPath() const { return m_strIconPath; }

private:
    ZmDrawLabel *m_pIcon = nullptr;
    QLabel *m_pName = nullptr;
    QString m_strIconPath;
};

// The check-box cell of an app row; it keeps a copy of the row's app record.
class AppManagerSubWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AppManagerSubWidget(QWidget *parent = nullptr);
    ~AppManagerSubWidget() override;
    bool getCheckedState() const;
    void setCheckedState(bool check);
    void SetInfo(const AppResultInfo &info);
    AppResultInfo *GetInfo() { return &m_obInfo; }
    QCheckBox *CheckBox() const { return m_pCheckBox; }

signals:
    void onCheckedState(bool check);

private:
    QCheckBox *m_pCheckBox = nullptr;
    AppResultInfo m_obInfo;
};

// The app manager (page 30): the installed apps with icon, name, version and size; ticked apps are removed.
class AppManagerView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit AppManagerView(QWidget *parent = nullptr);
    ~AppManagerView() override;

    void InitImage();
    void initCheckBox();
    void SetAppList(const QList<AppResultInfo> &list);
    void AppSortList(const QList<AppResultInfo> &list);
    void AddToAppList(const AppResultInfo *info, const QString &iconPath);
    int GetAppByRow(const AppResultInfo &info) const;
    void setItemState(int row, int state);
    // One final report of an app removal: status 99 removed the app in reported. Any other status
    // leaves the app on the device: it gets no done mark and its record goes back into the shared app
    // list, so that it stays in the table rebuilt after the run. Returns true while apps are queued.
    bool UpdateView(int status = 99, const AppResultInfo *reported = nullptr);
    quint64 getAllUninstallSize() const { return m_ullAllUninstallSize; }
    // True while removals are queued whose reports have not come.
    bool IsRemoving() const { return !m_listUninstall.isEmpty(); }
    void SLOT_UninstallFinshed();
    void AjustUiAfterTaskCanceled();
    // The icon file of an app name, or the default icon when the name is not one safe path component
    // or the file does not exist.
    static QString IconPathFor(const QString &appName);

    ZmStyleTableWidget *Table();
    QCheckBox *CheckAllBox();
    ZmCustomNOButton *RemoveButton();
    ZmCustomNOButton *BackButton();
    AppManagerSubWidget *RowBox(int row) const;

signals:
    void onShowBackView(int page);

private slots:
    void SLOT_UninstallCheckedApp();
    void SetAppChecked(bool check);
    void SetUnintallPushButtonState(bool check);
    void slotShowBackView();

protected:
    void BuildForm() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetRemoveEnabled(bool enabled);
    // While a removal runs, the boxes of the rows and select-all are off, so the queue stays as posted.
    void SetTicksEnabled(bool enabled);

    QList<AppResultInfo> m_listUninstall;
    QList<AppResultInfo> m_listApps;
    quint64 m_ullAllUninstallSize = 0;
    QWidget *m_pTableHolder = nullptr;
    ZmStyleTableWidget *m_pTable = nullptr;
    QCheckBox *m_pCheckAll = nullptr;
    ZmCustomNOButton *m_pBack = nullptr;
    ZmCustomNOButton *m_pUninstall = nullptr;
    QMovie m_movieUnloading;
};
