#pragma once

#include "Global_Class/Records.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class ZmStyleLabel;

// One tile of a photo day group: the record's 100 x 100 thumbnail, a check box in its lower right
// corner shown only while the record is selected, a video badge or a document's name in its lower
// left corner, and a blue frame while the pointer is over the thumbnail. With erase type 1 a click
// on the thumbnail or the box selects or deselects the record (its bIsChecked) and tells the group;
// with erase type 0 the tile only displays. The record is not owned and must outlive the tile.
class EraseImageControls : public QWidget
{
    Q_OBJECT
public:
    EraseImageControls(PHOTO_INFO *record, int eraseType, QWidget *parent = nullptr);

    void initPhotoData();
    void loadPhoto();
    bool loadFinshed() const { return m_bLoadFinished; }
    // Sets tile and record from outside, without any signal.
    void SetCheckBoxStatus(bool b);
    // Shows the record's flag again after someone else wrote it, without any signal.
    void ShowRecordState();
    bool getCheckboxState() const;
    void setCheckBox(bool b);
    void ShowFileName();
    void SetVideoIcon();

signals:
    void onCheckBoxStateChange();
    void onCheckBoxStateChangeAdd(const QString &date);

private slots:
    void slotLabelClicked(bool check);
    void slotCheckBoxClicked(bool check);
    void slotCursorEnter();
    void slotCursorLeave();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void init();

    ZmStyleLabel *m_pLabel;
    QCheckBox *m_pCheckBox;
    QLabel *m_pBadge;
    bool m_bCursorIn = false;
    PHOTO_INFO *m_pPhotoInfo = nullptr;
    bool m_bLoadFinished = false;
    int m_nEraseType;
};
