#pragma once

#include <QString>
#include <QtGlobal>

struct PHOTO_INFO;

// One cell of the photo grid, built by the grid's host from a scanned record. The grid takes the
// record over with loadPhotos() and frees it at the next load or when the grid is destroyed.
struct PHOTO_DATA
{
    QString strPath;                  // local picture file shown as the cell's thumbnail
    quint64 nFileSize = 0;            // size of the photo or video in bytes
    QString strDate;                  // day key "yyyy-MM-dd"
    PHOTO_INFO *pPhotoInfo = nullptr; // the source record in a CGlobalData list, not owned
    bool bChecked = false;            // selected; read by loadPhotos, written by every selection change
    int nType = 0;                    // media type of the source record; non-zero is a video
};
