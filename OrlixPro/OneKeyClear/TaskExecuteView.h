#pragma once

#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/CCustomWidget.h"

class QLabel;
class QMovie;
class ZmCustomNOButton;
class ZmProgressBarGif;

// The progress page of a junk clean (page 5) and of a photo compression (pages 13 and 14).
// Page 5 shows an animation with a fixed time estimate; pages 13 and 14 show a bar driven by one
// report per photo. Stop cancels every device task and names the matching stopped page.
// The form is built when the page is first shown or first fed. GUI thread only.
class TaskExecuteView : public CCustomWidget
{
    Q_OBJECT
public:
    struct TaskExecuteViewInfo
    {
        QString strIconPath;
        QString strGifPath;
        QString strText;
        QString strButtonText;
    };

    TaskExecuteView(QWidget *parent, OneKeyClearPageIndex page);
    ~TaskExecuteView() override;

    void SetInfo(const TaskExecuteViewInfo &info);
    void SetInitProgressBar();
    // The time estimate counts down from its start again, for a new run.
    void RestartEstimate();

public slots:
    void SetMaxSize(int nCount);
    void SetMaxValue(qulonglong value);
    void SetExportData(int nCountNum);
    void SetExpressionData(int times, qulonglong value);

signals:
    void onClickedCancel(int page);

protected:
    void BuildForm() override;

private slots:
    void ClickedCancel();

private:
    // count * 100 / m_nMaxSize, truncated; 0 while no maximum is known.
    int Percent(int count) const;

    OneKeyClearPageIndex m_ePageIndex;
    quint64 m_nMaxValue = 0;
    int m_nMaxSize = 0;
    TaskExecuteViewInfo m_obViewInfo;
    QLabel *m_pImageMini = nullptr;
    QLabel *m_pInfo = nullptr;
    QLabel *m_pImageMax = nullptr;
    ZmProgressBarGif *m_pProgress = nullptr;
    ZmCustomNOButton *m_pStop = nullptr;
    QMovie *m_pMovie = nullptr;
};
