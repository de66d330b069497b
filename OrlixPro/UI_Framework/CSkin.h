#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The look of the whole user interface in one place: the font family, the two image roots
// (double-size pictures for high-density screens, single-size otherwise), the export/backup folder,
// the temporary folder and a spare title text. Screens ask the one instance gSkin for fonts and
// colours by style number and append image names to GetImagePath(). GUI thread only.
class CSkin
{
public:
    enum FontStyle {
        eFont12A = 0,
        eFont11A,
        eFont15MediumA,
        eFont14BoldA,
        eFont11,
        eFont11Bold,
        eFont13,
        eFont13Bold,
        eFont14,
        eFont14Bold,
        eFont15,
        eFont15Bold,
        eFont16,
        eFont16Bold,
        eFont17,
        eFont17Bold,
        eFont18,
        eFont18Bold,
        eFont19,
        eFont19Bold,
        eFont20,
        eFont20Bold,
        eFont21,
        eFont21Bold,
        eFont22,
        eFont22Bold,
        eFont24,
        eFont24Bold,
        eFont27BoldSmooth,
        eFont28
    };

    enum ColorStyle {
        eColorWhiteA = 0,
        eColorSlate,
        eColorWhiteB,
        eColorWhiteC,
        eColorMint,
        eColorDarkGrey,
        eColorGreen,
        eColorGrey
    };

    QFont GetFontStyle(CSkin::FontStyle style) const;
    QColor GetColorStyle(CSkin::ColorStyle style) const;
    // The double-size root when g_bIsCurrent4k is set, else the single-size root.
    QString GetImagePath() const;
    QString GetImagePathIf4k(bool is4k);
    QString GetBackupPath() const;
    QString GetTempFilePath() const;
    QString GetTitleExText();
    QString GetCheckEmailFormat();

    void SetFontName(const QString &name);
    void SetImagePath(const QString &path);
    void SetImagePathEx(const QString &path);
    void SetBackupPath(const QString &path);
    void SetTempFilePath(const QString &path);
    void SetTitleExText(const QString &text);

private:
    QString m_strFontName;
    QString m_strImagePath;
    QString m_strImagePathEx;
    QString m_strBackupPath;
    QString m_strTempFilePath;
    QString m_strTitleExText;
};

// The one skin of the process, filled once at start-up before any widget is built.
extern CSkin gSkin;
// Set once at start-up when the screen is high-density; chooses the image root.
extern bool g_bIsCurrent4k;
