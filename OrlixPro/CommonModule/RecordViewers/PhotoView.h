#pragma once

#include "Global_Class/Records.h"

#include <QList>
#include <QStringList>
#include <QVector>
#include <QWidget>

class ImagePreviewControls;
class ImagePreviewScrollAreaStyle;
class QCheckBox;
class QVBoxLayout;
class ZmStyleComboBox;
class ZmStyleScrollArea;

// The result browser's page for records held as PHOTO_INFO (message, note and app attachments):
// one day group per day, newest first, thumbnails loaded in steps as the user scrolls, a day combo
// box ("All Files" or one day) and three levels of tri-state boxes (whole page, shown day or days,
// each day) kept in step with each other and with the records' bIsChecked, which the erase step reads.
class PhotoView : public QWidget
{
    Q_OBJECT
public:
    PhotoView(int eraseType, QList<PHOTO_INFO> *list, QWidget *parent = nullptr);
    // A page of a further WeChat account (index 1 and up); it reports with the account's index.
    PhotoView(int eraseType, QList<PHOTO_INFO> *list, int indexId, QWidget *parent = nullptr);

    // Called once after creation: unchecks everything when the category box is Unchecked.
    void RefreshCheckBoxInit(bool categoryChecked);
    // A day group's state changed.
    void setTwoCheckBoxStates();
    // A day group's box went from one state to another; the page counts groups by state.
    void groupBoxChanged(Qt::CheckState from, Qt::CheckState to);

    const QStringList &days() const { return m_obLDate; }
    const QList<int> &dayCounts() const { return m_obLDateCount; }
    const QList<ImagePreviewControls *> &groups() const { return m_obLPreviewControls; }
    int loadPage() const { return m_nLoadPage; }

    // The day key of a record: its device time, else its day text, else today.
    static QString DayKey(const PHOTO_INFO &record);

signals:
    void checkCheckSignal(int check);
    void checkCheckSignal(int check, int indexId);

public slots:
    void receiveLeftCheckBoxState(bool checked);
    void receiveLeftCheckBoxState(bool checked, int indexId);

private slots:
    void onSliderChanged(int x, int y);
    void slotComboBox(int index);
    void slotCheckBoxCurrentDate(bool b);
    void slotCheckBoxSelectAll(bool b);

private:
    void build(bool smallIndicators);
    void InitCtrl();
    void InitComboBox();
    void InitData();
    void clearGridLayout();
    ImagePreviewControls *addGroup(int day);
    int loadStep(int limit);
    void setPhotoDataCheck();
    void getImagePreviewControlStates();
    Qt::CheckState groupsState() const;

    int m_nEraseType;
    QList<PHOTO_INFO> *m_pPhotoList;
    int m_nIndexId;
    QStringList m_obLDate;
    QList<int> m_obLDateCount;
    QList<ImagePreviewControls *> m_obLPreviewControls;
    // Positions in the list of each day's records, parallel to m_obLDate.
    QList<QVector<int>> m_obLDateRecords;
    int m_nGroupsChecked = 0;
    int m_nGroupsUnchecked = 0;
    QVBoxLayout *m_pContentLayout = nullptr;
    int m_nShowMode = 0;
    int m_nCurrentDateIndex = 0;
    int m_nLoadPage = 0;

    QWidget *m_pSelectAllBar = nullptr;
    QCheckBox *m_pSelectAll = nullptr;
    QCheckBox *m_pCurrentDate = nullptr;
    ZmStyleComboBox *m_pComboBox = nullptr;
    ZmStyleScrollArea *m_pScrollArea = nullptr;
    QWidget *m_pContents = nullptr;
};
