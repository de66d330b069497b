#pragma once

#include "Global_Class/Records.h"

#include <QList>
#include <QScopedPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class CImageShowWid;
}

struct PHOTO_DATA;

// The photos and videos of a scan in the result browser's right pane: a select-all bar, a day
// chooser and the photo grid, five cells to a row, newest day first. The grid's cells point at the
// records of the list handed in (not owned), so every selection in the grid lands in the records'
// checked flags, which the erase step reads. Erase type 0 (remnants of deleted photos) hides both
// bars and makes the grid read-only; the category box of the browser still selects all or none.
class CImageShowWid : public QWidget
{
    Q_OBJECT
public:
    CImageShowWid(int eraseType, QList<PHOTO_INFO> *list, QWidget *parent);
    ~CImageShowWid() override;

    // Sets the select-all box and selects or clears the whole grid accordingly.
    void RefreshCheckBoxInit(bool check);
    // Fills the day chooser and the grid from the list; called once.
    void InitData();
    // Appends every day of the list not yet in dates, in list order.
    void HandlePhotosDate(QList<QString> &dates);
    // New grid records for the records of list on date, in list order; the caller hands them to
    // the grid, which frees them.
    QList<PHOTO_DATA *> HandlePhotosByDate(QList<PHOTO_INFO> *list, const QString &date);

signals:
    // The select-all box's new state: 0 none, 1 some, 2 all.
    void SlotStateChanged(int state);

public slots:
    void slotCheckBoxSelectAll(bool check);
    void slotComboBox(int index);
    // Brings the select-all box to the grid's selection.
    void selectionChanged();

private:
    const QScopedPointer<Ui::CImageShowWid> ui;
    QList<QString> m_obLDate;
    int m_nEraseType;
    QList<PHOTO_INFO> *m_pPhotoList;
};
