/*
 * Declares the quick-scan result page and the tile it shows for each category. The page holds five
 * tiles, a sum label, a freed-space label and Back and Rescan buttons. Each public slot has a
 * matching outgoing signal. Every signal except Rescan carries the page number the model should
 * switch to. A tile reports a click on its button through ShowNextView, and getSize returns the
 * size it keeps in m_llSize. Its three public setters take the same arguments, and each has the
 * private FillCommon next to it.
 */
#pragma once

#include "UI_Framework/CCustomWidget.h"

class QLabel;
class ZmCustomNOButton;
class ZmDrawLabel;

// One category of the quick-scan result page: icon, title, the size found and the button to its page.
class OneScanResultSubWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OneScanResultSubWidget(QWidget *parent = nullptr);
    ~OneScanResultSubWidget() override;

    // The five arguments are the tile's icon, title, size, button text and whether the button can
    // be used; SetCacheInfo and SetImageInfo take the same set.
    void SetInfo(const QString &icon, const QString &title, const quint64 &size, const QString &buttonText,
                 const bool &enabled);
    void SetCacheInfo(const QString &icon, const QString &title, const quint64 &size, const QString &buttonText,
                      const bool &enabled);
    void SetImageInfo(const QString &icon, const QString &title, const quint64 &size, const QString &buttonText,
                      const bool &enabled);
    quint64 getSize() const { return m_llSize; }

signals:
    void ShowNextView();

private slots:
    void clickedNext();

private:
    void FillCommon(const QString &icon, const QString &title, const quint64 &size, const QString &buttonText,
                    const bool &enabled);

    // Each widget pointer stays null until the tile builds its children.
    ZmDrawLabel *m_pImage = nullptr;
    QLabel *m_pText = nullptr;
    QLabel *m_pValue = nullptr;
    QLabel *m_pFigure = nullptr;
    ZmCustomNOButton *m_pButton = nullptr;
    quint64 m_llSize = 0;
};

// The result page of the quick scan (page 2): a tile per category with what the scan found, the sum,
// and the space released since the last quick scan.
class OneKeyCleanResultView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit OneKeyCleanResultView(QWidget *parent = nullptr);
    ~OneKeyCleanResultView() override;

public slots:
    void slotRescan();
    void slotBackHome();
    void slotShowJunkView();
    void slotShowImageView();
    void slotShowLargeFilesView();
    void slotShowAppView();
    void slotShowCacheView();
    void UpdateResultInfo(int nTaskType);
    void UpdateClearSize(qulonglong size, int mode);

signals:
    void Rescan();
    void onBackHome(int page);
    void ShowJunkView(int page);
    void ShowImageView(int page);
    void ShowLargeFilesView(int page);
    void ShowAppView(int page);
    void ShowCacheView(int page);

protected:
    void BuildForm() override;

private:
    void UpdateSum();

    QLabel *m_pSum = nullptr;
    QLabel *m_pSumText = nullptr;
    QLabel *m_pFreed = nullptr;
    QLabel *m_pFreedText = nullptr;
    OneScanResultSubWidget *m_pJunk = nullptr;
    OneScanResultSubWidget *m_pCache = nullptr;
    OneScanResultSubWidget *m_pImage = nullptr;
    OneScanResultSubWidget *m_pLargeFiles = nullptr;
    OneScanResultSubWidget *m_pApps = nullptr;
    ZmCustomNOButton *m_pBack = nullptr;
    ZmCustomNOButton *m_pRescan = nullptr;
    // Starts at zero.
    quint64 m_llClearSize = 0;
};
