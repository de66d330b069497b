#pragma once

#include <QString>
#include <QVariant>

// Values the program must not compile in (keys, passwords, tokens, service addresses), read from
// "orlix.conf" beside the executable (INI format). Every key has one row in the table of the
// source file: its name in the file and its default. Secrets have no default: without the file
// they read as invalid, and the feature that needs them falls back as it would on a bad value.
// Values are never logged.
//
// To add a key: add an enumerator before KeyCount and a row in the same place of the table.
class AppSettings
{
public:
    enum Key {
        LinkKey,                 // the key of the link cipher (an unsigned number)
        ImageHeadTimeoutMs,      // time limit of the HEAD request of a chat-image download
        ImageGetTimeoutMs,       // time limit of the GET request of a chat-image download
        UpdateBaseUrl,           // query address of the update service, ending in "verinfo?"
        UpdateTimeoutMs,         // transfer time limit of one update request
        UpdateFrenchDownloadUrl, // the installer the update dialog offers French users
        SiteMainUrl,             // root address (ending in "/") of the maker's main web site
        SiteItalianUrl,          // ... of its Italian site
        SiteFrenchUrl,           // ... of its French site
        SiteJapaneseUrl,         // ... of its Japanese site
        SiteChineseTWUrl,        // ... of its Traditional Chinese site
        SiteGermanUrl,           // ... of its German site
        SiteChineseUrl,          // ... of its Simplified Chinese site
        CrashReportPassword,     // secret handed to the crash reporter on its command line
        FeedbackToken,           // secret client token handed to the feedback program
        KeyCount
    };

    static QString fileName();
    static QString keyName(Key key);
    static QVariant defaultValue(Key key);

    // The value from the file, else the key's default.
    static QVariant value(Key key);
    static QString text(Key key);
    // The value as an unsigned number; false in *ok (and 0) when missing or not a number.
    static quint64 unsignedValue(Key key, bool *ok = nullptr);
};
