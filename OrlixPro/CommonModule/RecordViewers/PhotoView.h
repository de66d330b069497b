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
// each day). The records' bIsChecked, which the erase step reads, are what the boxes show: the page
// writes no flag when it is made, and another view may write them too (the same file shown as a
// chat message), after which the page is told to read them again.
class PhotoView : public QWidget
{
    Q_OBJECT
public:
    PhotoView(int eraseType, QList<PHOTO_INFO> *list, QWidget *parent = nullptr);
    // A page of a further WeChat account (index 1 and up); it reports with the account's index.
    PhotoView(int eraseType, QList<PHOTO_INFO> *list, int indexId, QWidget *parent = nullptr);

    // The tiles and boxes show the records' flags again, after someone else wrote them; nothing is
    // reported.
    void RereadRecords();
    // A day group's state changed.
    void setTwoCheckBoxStates();
    // A click on a tile or a day group changed the flags of the records at these positions.
    void ReportClicked(const QVector<int> &positions);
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
    // A click on the page (a tile, a day group, the shown days' box or Select All) changed the flags
    // of the records at these positions in the list; changes made from outside are not reported.
    void recordsChanged(const QVector<int> &positions);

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
    // Every record takes checked; returns the positions of those whose flag changed.
    QVector<int> SelectAll(bool checked);
    // Select All and the shown days' box as the day groups are, without a report.
    void ShowPageBoxes();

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
