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
// time. It keeps the box, its tiles and the day's records in step: a record without a tile yet
// carries the value its tile will get (the box is not Unchecked), and tells the page after each change.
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
    void setImagePreviewControlCheckBoxStates(bool b);
    void setImageControlStates(bool b);
    int getPreviewControlCheckBoxStates() const;
    const QList<EraseImageControls *> &tiles() const { return m_obLImageControls; }
    // The positions in the list of this day's records, as the page found them in its one pass;
    // without them the group finds them itself.
    void SetDayRecords(const QVector<int> &positions);
    QString date() const { return m_strDate; }

public slots:
    void slotCheckBoxChange(bool check);
    void slotCheckAllControlState();

private:
    void setBoxState(Qt::CheckState state);
    const QVector<int> &dayRecords();

    QList<PHOTO_INFO> *m_pPhotoList;
    QString m_strDate;
    int m_nPhotoCount;
    int m_nEraseType;
    PhotoView *m_pPhotoView;
    QList<EraseImageControls *> m_obLImageControls;
    bool m_bGroupChecked = true;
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
