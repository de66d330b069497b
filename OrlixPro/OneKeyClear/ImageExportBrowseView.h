#pragma once

#include "Global_Class/Records.h"
#include "UI_Framework/CCustomWidget.h"

#include <QList>
#include <QString>

class ImageListGraphicsView;
class QCheckBox;
class QLabel;
class ZmCustomNOButton;
class ZmStyleComboBox;
struct PHOTO_DATA;

// The photo export browser (page 17): the photos the scan found for export, grouped by day on the
// photo grid, newest day first. Every fill selects every photo; the user narrows the selection,
// jumps to a day, and copies the selected photos to a folder of their choice (Export Only) or
// copies them there and has them deleted from the device (Backup & Delete).
//
// The grid's cells point into the browsed list (CGlobalData's export list), whose records a
// back-up-and-delete posting or a new scan removes: the page empties its grid whenever it is left,
// so that no cell outlives its record. Every showing of the page follows a fill. GUI thread only.
class ImageExportBrowseView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit ImageExportBrowseView(QWidget *parent = nullptr);
    ~ImageExportBrowseView() override;

    void setExportBrowseData(QList<PHOTO_INFO> *list);
    // First half of a fill: the figures, each record's day key and tick, the day list.
    void InitComboBox();
    // Second half of a fill: the buttons and the grid.
    void initData();
    void InitHideEventData() override;

    // Sorts day keys newest first.
    static void dateSort(QList<QString> &list);
    // The day key of a record's time (seconds since 2001-01-01 UTC), in local time.
    static QString DayKey(qint64 secondsSince2001);

    QList<QString> DateList() const { return m_obLDateList; }
    ImageListGraphicsView *Grid() const { return m_pGrid; }
    QCheckBox *SelectAllBox() const { return m_pSelectAll; }
    ZmStyleComboBox *DayBox() const { return m_pComboBox; }
    QLabel *CheckCountLabel() const { return m_pCheckCount; }
    QLabel *CheckSizeLabel() const { return m_pCheckSize; }
    QLabel *AllSizeLabel() const { return m_pAllExpectSize; }
    ZmCustomNOButton *ExportOnlyButton() const { return m_pExportOnly; }
    ZmCustomNOButton *DeleteButton() const { return m_pStart; }
    ZmCustomNOButton *BackButton() const { return m_pBack; }

signals:
    void onStartExport(int page);
    void onStartDelete(int page);
    void onBackScanReslutView(int page);

public slots:
    void slotExportDelete();
    void slotExportOnly();
    void slotShowBackView();
    void slotComboBox(int index);
    void slotCheckBoxSelectAll(bool check);
    void selectionChanged();

private:
    void InitView();
    // A new grid record of photo, pointing at it; the grid frees it.
    static PHOTO_DATA *MakeCell(PHOTO_INFO &photo);
    // Both folder flows: the folder choice, then, with photos to work on, the tabs locked and task posted.
    bool StartTask(int task);
    void SetActionButtons(bool enabled);

    QList<PHOTO_INFO> *m_pExportBrowseData = nullptr;
    QList<QString> m_obLDateList;
    int m_nPhotoCount = 0;
    // Set while the day list is refilled: its index changes then scroll nothing.
    bool m_bFillingDays = false;

    QLabel *m_pAllExpectSize = nullptr;
    QLabel *m_pCheckCount = nullptr;
    QLabel *m_pCheckSize = nullptr;
    QCheckBox *m_pSelectAll = nullptr;
    ZmStyleComboBox *m_pComboBox = nullptr;
    ImageListGraphicsView *m_pGrid = nullptr;
    ZmCustomNOButton *m_pBack = nullptr;
    ZmCustomNOButton *m_pExportOnly = nullptr;
    ZmCustomNOButton *m_pStart = nullptr;
};
