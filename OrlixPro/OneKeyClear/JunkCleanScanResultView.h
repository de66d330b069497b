#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QPixmap>

class QCheckBox;
class QLabel;
class ZmCustomNOButton;

// One junk kind on the junk result page: its icon is the tick box, with name, description and a size badge.
class TaskWidget : public QWidget
{
    Q_OBJECT
public:
    struct tagTaskInfo
    {
        tagTaskInfo() = default;
        tagTaskInfo(const QString &name, const QString &info, const QPixmap &image)
            : strName(name)
            , strInfo(info)
            , pmImage(image)
        {
        }
        QString strName;
        QString strInfo;
        QPixmap pmImage;
    };

    explicit TaskWidget(QWidget *parent = nullptr);
    ~TaskWidget() override;

    void SetInfo(const tagTaskInfo &info);
    void SetCheckBoxImage(const QString &normal, const QString &hover, const QString &selected, const QString &pressing,
                          const QString &disabled);
    void SetSize(const quint64 &size, const quint64 &count);
    quint64 GetSize() const { return m_nSize; }
    quint64 GetCount() const { return m_nCount; }
    void SetCheckButton(bool check);
    void SetEnabledButton(const bool &enabled);
    bool GetCheckBoxState() const;
    QCheckBox *CheckBox() const { return m_pCheckBox; }
    QString SizeText() const;

signals:
    void signalAddSize(qulonglong size, qulonglong count);
    void signalDelSize(qulonglong size, qulonglong count);

public slots:
    void UpdateView(int nType);

private:
    QCheckBox *m_pCheckBox = nullptr;
    QLabel *m_pName = nullptr;
    QLabel *m_pInfo = nullptr;
    QLabel *m_pSize = nullptr;
    tagTaskInfo m_obTaskInfo;
    quint64 m_nSize = 0;
    quint64 m_nCount = 0;
};

// The result page of the junk-file scan (page 4): one row per junk kind, ticked kinds are cleaned.
class JunkCleanScanResultView : public CCustomWidget
{
    Q_OBJECT
public:
    // Crash logs below this total are not worth a clean and count as nothing found.
    static constexpr quint64 kMinCrashLogBytes = 0x500000;

    explicit JunkCleanScanResultView(QWidget *parent = nullptr);
    ~JunkCleanScanResultView() override;

    quint64 GetCleanAllSize() const { return m_nCleanAllSize; }
    quint64 GetCleanFileCount() const { return m_nCleanFileCount; }
    // The row of a junk kind flag (32, 64, 128, 256, 512), or null.
    TaskWidget *Row(int flag);
    QString CleanSizeText();
    ZmCustomNOButton *CleanButton();

    // Junk clean tasks still running; the quick-cleanup model counts them down.
    int m_nCleanTaskCount = 0;

public slots:
    void UpdateResult(int flag);
    void slotAddSize(qulonglong size, qulonglong count);
    void slotDelSize(qulonglong size, qulonglong count);
    void SLOT_ShowJunkCleanProess();
    void slotBack();

signals:
    void onShowJunkCleanProess(int page);
    void onBack(int page);

protected:
    void BuildForm() override;

private:
    void ShowTotal();
    // True when a row is ticked (and so has something to clean).
    bool HasTickedRow() const;

    QLabel *m_pCleanSize = nullptr;
    ZmCustomNOButton *m_pBack = nullptr;
    ZmCustomNOButton *m_pClean = nullptr;
    // In the order of the rows: 256, 64, 128, 32, 512.
    TaskWidget *m_pRows[5] = {};
    quint64 m_nCleanAllSize = 0;
    quint64 m_nCleanFileCount = 0;
};
