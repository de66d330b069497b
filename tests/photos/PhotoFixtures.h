#pragma once

#include "Global_Class/Records.h"
#include "Photos/PhotoData.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QString>

#include <functional>
#include <list>

// Writes a JPEG of the given size, painted by draw (a plain grey picture without it); false when
// the file could not be written.
inline bool WriteJpeg(const QString &path, const QSize &size,
                      const std::function<void(QPainter &, const QSize &)> &draw = {})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(120, 130, 140));
    if (draw) {
        QPainter painter(&image);
        draw(painter, size);
    }
    return image.save(path, "JPG", 100);
}

// The scanned records a host keeps in CGlobalData, and the grid records made from them. The source
// records stay at their address for the fixture's life, as the lists of CGlobalData keep them.
class PhotoSource
{
public:
    PHOTO_DATA *record(bool checked, quint64 size = 1000, const QString &path = QString(), int type = 0)
    {
        m_infos.emplace_back();
        PHOTO_INFO &info = m_infos.back();
        info.bIsChecked = checked;
        info.llSize = static_cast<qint64>(size);
        info.nType = type;
        auto *data = new PHOTO_DATA;
        data->strPath = path;
        data->nFileSize = size;
        data->pPhotoInfo = &info;
        data->bChecked = checked;
        data->nType = type;
        return data;
    }

    // Days "2019-05-01", "2019-05-02", ... (the last one the newest) with counts[i] records each.
    QMap<QString, QList<PHOTO_DATA *>> days(const QList<int> &counts, bool checked = false,
                                            const QString &path = QString())
    {
        QMap<QString, QList<PHOTO_DATA *>> map;
        for (int day = 0; day < counts.size(); ++day) {
            const QString key = QStringLiteral("2019-05-%1").arg(day + 1, 2, 10, QLatin1Char('0'));
            QList<PHOTO_DATA *> records;
            for (int i = 0; i < counts[day]; ++i) {
                records.append(record(checked, 1000 + static_cast<quint64>(i), path));
            }
            map.insert(key, records);
        }
        return map;
    }

private:
    std::list<PHOTO_INFO> m_infos;
};
