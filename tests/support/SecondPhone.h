#pragma once

#include <SimControl.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Adds a phone like the demo one (its fixture in the folder fixtures) under another name and
// identifier; an empty identifier makes a phone that reports none. Every reset leaves it detached.
// Its index, or -1 and error.
inline int addDemoPhoneAs(const QString &fixtures, const QString &name, const QString &deviceId, QString *error)
{
    QFile demo(fixtures + QStringLiteral("/demo-iphone.json"));
    if (!demo.open(QIODevice::ReadOnly)) {
        *error = demo.errorString();
        return -1;
    }
    QJsonObject fixture = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonObject identity = fixture.value(QStringLiteral("identity")).toObject();
    identity.insert(QStringLiteral("name"), name);
    identity.insert(QStringLiteral("deviceId"), deviceId);
    fixture.insert(QStringLiteral("identity"), identity);
    QJsonObject flags = fixture.value(QStringLiteral("flags")).toObject();
    flags.insert(QStringLiteral("attached"), false);
    fixture.insert(QStringLiteral("flags"), flags);
    return SimControl::addDevice(QJsonDocument(fixture).toJson(), name + QStringLiteral(".json"), error);
}

// "Second iPhone": the same apps, files, photos and records as the demo phone, so that an answer or
// a job meant for the first phone would find its targets on this one.
inline int addSecondPhone(const QString &fixtures, QString *error)
{
    return addDemoPhoneAs(fixtures, QStringLiteral("Second iPhone"), QStringLiteral("second-phone"), error);
}
