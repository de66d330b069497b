#pragma once

#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/CCustomWidget.h"

class QLabel;
class QMovie;
class ZmCustomNOButton;
class ZmStyleButton;

// The finished and stopped pages of every quick-cleanup flow (pages 6, 7, 9, 10, 15, 16, 20, 21, 23,
// 27, 28 and 31): an icon (the success animation, played once, or the stopped mark), a title, the
// size released, a link to the backup folder, Done (and on page 31 Continue), the share buttons and
// on the large-file pages a line about the companion product. The page number alone decides what
// the page shows until the model writes the result of a run. The form is built when the page is
// first shown or first written to. GUI thread only.
class ImageCompressionFinshed : public CCustomWidget
{
    Q_OBJECT
public:
    ImageCompressionFinshed(QWidget *parent, OneKeyClearPageIndex page);
    ~ImageCompressionFinshed() override;

    void setResultText(QString title, QString text);
    // The size line shows bytes; setLargeFilesData also shows the size label.
    void setViewData(quint64 bytes);
    void setLargeFilesData(quint64 bytes);
    // Shows a made-up size between 30 and 99.99 MB and returns it in MB.
    double setCacheData();
    // The running estimate of a photo compression: three quarters of each compressed photo's
    // size, shown when the compression ends.
    void UpdateClearedSize(quint64 bytes);
    void EndUpdate();
    void HideShare();
    void SetLargeIcon(QString imageName);
    // The page's success form, or its failure form: the stopped mark, no share row, no size line,
    // and a title that says the page's job failed.
    void ShowOutcome(bool failed);
    // The app run's end: the success form when every app was removed, else the part form.
    void ShowAppOutcome(int removed, int failed);
    // A job that failed after doing part of its work: the page's own size line (what was
    // released), the stopped mark, no share row, and a title that counts what was done and what
    // failed. The temporary-files page has no list to count and keeps its failure title.
    void ShowPartOutcome(int done, int failed);
    bool IsFailureForm() const { return m_bFailed; }
    void setExpendDir(QString dir);
    QString ExpendDir() const { return m_strExpendDir; }
    // The animation the icon shows now (null before the form is built).
    QMovie *IconMovie() const { return m_pMovie; }
    void InitShowEventData() override;

signals:
    void onShowEndView(int page);
    void onShowNextView(int page);

public slots:
    void SLOT_ShowEndView();
    void SLOT_facebookShare();
    void SLOT_OpenBackupFolder();
    void SLOT_twitterShare();
    void slotShowNextView();
    void slotPellwayLink();
    void slotStopGif(int nFrame);

protected:
    void BuildForm() override;

private:
    void InitImage();
    void SetUpPage();
    void SetGifStart();
    void PlayIcon(const QString &imageName);
    void showBackupFolder();
    void showExportFolder();
    void HideLargeFiles();
    void ShowLargeFiles();
    void ExportOnlyFinshed();
    void setPushButtonEnabled(bool enabled);
    void showPushButtonContinue();
    QString FailureTitle() const;
    QString PartTitle(int done, int failed) const;

    const OneKeyClearPageIndex m_nPageIndex;
    QString m_strExpendDir;
    QMovie *m_pMovie = nullptr; // child of the icon label
    bool m_bSucceedGif = false;
    bool m_bFailed = false;
    bool m_bClearedSizeRunning = false;
    quint64 m_ullClearedSize = 0;

    QLabel *m_pIcon = nullptr;
    QLabel *m_pTitle = nullptr;
    QLabel *m_pSize = nullptr;
    QLabel *m_pResultText = nullptr;
    QLabel *m_pFolderLink = nullptr;
    QLabel *m_pShareCaption = nullptr;
    QLabel *m_pPellway = nullptr;
    ZmCustomNOButton *m_pDone = nullptr;
    ZmCustomNOButton *m_pContinue = nullptr;
    ZmStyleButton *m_pFacebook = nullptr;
    ZmStyleButton *m_pTwitter = nullptr;
    ZmStyleButton *m_pGoogle = nullptr;
};
