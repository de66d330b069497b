#pragma once

#include "UI_Framework/CSkin.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>

// The picture over "Data Deletion" on a stopped page: "success", "failed", or what else it shows.
inline QString deletionPicture(QWidget *stoppedPage)
{
    auto *label = stoppedPage->findChild<QLabel *>(QStringLiteral("label_4"));
    if (!label) {
        return QStringLiteral("no picture label");
    }
    const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
    for (const char *state : {"success", "failed"}) {
        const QString file = gSkin.GetImagePath() + QStringLiteral("data_deletion_%1.png").arg(QLatin1String(state));
        const QImage picture = QPixmap(file).toImage();
        if (!picture.isNull() && shown == picture) {
            return QLatin1String(state);
        }
    }
    return QStringLiteral("another picture");
}
