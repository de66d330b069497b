#pragma once

#include "Global_Class/Records.h"

#include <QList>
#include <QVector>
#include <QWidget>

class EraseImageControls;
class PhotoView;
class QCheckBox;
class QGridLayout;
class QLabel;
class QSpacerItem;

// One day of the photo viewer page: a header with the day's tri-state box (a plain date label in
// erase type 0) and its record count, and a grid of photo tiles, five per row, made a batch at a
// time. The day's records' flags are what it shows: a tile takes its record's flag when it is made,
// and the box counts every record of the day, tile or not. A click on a tile or on the box writes
// the records it changes and tells the page which they were.
class ImagePreviewControls : public QWidget
{
    Q_OBJECT
public:
    ImagePreviewControls(QList<PHOTO_INFO> *list, const QString &day, int count, int eraseType, PhotoView *owner,
                         QWidget *parent = nullptr);

    // Makes tiles for up to count more records of the day and loads their thumbnails; the number
    // loaded, or -1 when count <= start.
    int initData(int start, int count);
    bool loadFinshed() const { return m_bLoadFinished; }
    void deleteImageControl();
    // Sets the box alone; the records and tiles keep their flags (erase type 1 only).
    void setImagePreviewControlCheckBoxStates(bool b);
    // Every record of the day and every tile take b (erase type 1 only).
    void setImageControlStates(bool b);
    // The same, returning the positions in the list of the records whose flag changed.
    QVector<int> SetAllRecords(bool checked);
    int getPreviewControlCheckBoxStates() const;
    const QList<EraseImageControls *> &tiles() const { return m_obLImageControls; }
    // The positions in the list of this day's records, as the page found them in its one pass;
    // without them the group finds them itself. The box then shows their flags.
    void SetDayRecords(const QVector<int> &positions);
    // The tiles and the box show the records' flags again, after someone else wrote them.
    void RereadRecords();
    QString date() const { return m_strDate; }

public slots:
    void slotCheckBoxChange(bool check);

private:
    void setBoxState(Qt::CheckState state);
    const QVector<int> &dayRecords();
    // Counts the day's ticked records and sets the box by them.
    void Recount();
    // A click on the tile of the record at position changed its flag.
    void TileClicked(int position);

    QList<PHOTO_INFO> *m_pPhotoList;
    QString m_strDate;
    int m_nPhotoCount;
    int m_nEraseType;
    PhotoView *m_pPhotoView;
    QList<EraseImageControls *> m_obLImageControls;
    // The day's records whose flag is set, tiles made or not; valid once counted.
    int m_nCheckedRecords = 0;
    bool m_bCounted = false;
    int m_nLoadedCount = 0;
    bool m_bLoadFinished = false;
    QSpacerItem *m_pRowSpacer = nullptr;
    QVector<int> m_obLDayRecords;
    bool m_bDayRecordsKnown = false;
    // The box state the page was last told of.
    Qt::CheckState m_eReportedState = Qt::Checked;
    QCheckBox *m_pDateBox;
    QLabel *m_pDateLabel;
    QLabel *m_pCountLabel;
    QGridLayout *m_pGrid;
};

// The container of the photo viewer's day bar and scroll area: a 1-pixel light grey outline along
// its edges.
class ImagePreviewScrollAreaStyle : public QWidget
{
    Q_OBJECT
public:
    explicit ImagePreviewScrollAreaStyle(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
