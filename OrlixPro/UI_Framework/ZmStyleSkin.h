#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// A second skin-settings class beside CSkin, with its own font and colour tables and the size-text
// helpers. Not a QObject.
class ZmStyleSkin
{
public:
    using FontStyle = int;
    using ColorStyle = int;

    QFont GetFontStyle(FontStyle n) const;
    QColor GetColor(ColorStyle n) const;
    // The colour as a style sheet declaration, "color:rgb(r, g, b);".
    QString GetColorStyle(ColorStyle n) const;

    void SetFontName(const QString &name);
    void SetImagePath(const QString &path);
    // Always the fixed resource path ":/ZmRSC/Resources", whatever was set.
    QString GetImagePath() const;
    void SetQssPath(const QString &path);
    QString GetQssPath() const;
    void SetBackupPath(const QString &path);
    QString GetBackupPath() const;
    void SetTempFilePath(const QString &path);
    QString GetTempFilePath() const;
    void SetTitleText(const QString &text);
    QString GetTitleText() const;
    void SetCurrentLanguage(const QString &language);
    QString GetCurrentLanguage() const;

    // Divides x by d while it exceeds 1024; out receives the result, the count of divisions is returned.
    static int GetDoubleMultiple(const double &x, const double &d, double &out);
    static QString GetTextPostfix(const int &n);
    static QString GetFileSizeString(qint64 n);
    static QString GetCheckEmailFormat();

private:
    QString m_strFontName;
    QString m_strImagePath;
    QString m_strQssPath;
    QString m_strBackupPath;
    QString m_strTempFilePath;
    QString m_strTitleText;
    QString m_strCurrentLanguage;
};
