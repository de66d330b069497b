#pragma once

#include <SimControl.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Adds a phone like the demo one (its fixture in the folder fixtures) under another identity,
// "Second iPhone": the same apps, files, photos and records, so that an answer or a job meant for
// the first phone would find its targets on this one. Every reset leaves it detached. Its index,
// or -1 and error.
inline int addSecondPhone(const QString &fixtures, QString *error)
{
    QFile demo(fixtures + QStringLiteral("/demo-iphone.json"));
    if (!demo.open(QIODevice::ReadOnly)) {
        *error = demo.errorString();
        return -1;
    }
    QJsonObject fixture = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonObject identity = fixture.value(QStringLiteral("identity")).toObject();
    identity.insert(QStringLiteral("name"), QStringLiteral("Second iPhone"));
    identity.insert(QStringLiteral("deviceId"), QStringLiteral("second-phone"));
    fixture.insert(QStringLiteral("identity"), identity);
    QJsonObject flags = fixture.value(QStringLiteral("flags")).toObject();
    flags.insert(QStringLiteral("attached"), false);
    fixture.insert(QStringLiteral("flags"), flags);
    return SimControl::addDevice(QJsonDocument(fixture).toJson(), QStringLiteral("second-phone.json"), error);
}
