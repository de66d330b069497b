/*
 * Turns style numbers into fonts and colours through two tables indexed by the enum values, and
 * hands out the paths and text that the setters store. Each lookup checks the index against its
 * table's length, so a value outside the enum gets a default font or white instead of a read past
 * the table. Fonts take the family last given to SetFontName.
 */
#include "CSkin.h"

// A plain global with static initialisation: its members are empty strings until start-up fills it.
CSkin gSkin;
bool g_bIsCurrent4k = false;

namespace {

// One row of kFonts: a size in pixels, not points, and a weight passed to QFont unchanged.
struct FontDef
{
    int pixelSize;
    int weight;
};

// Indexed by CSkin::FontStyle.
const FontDef kFonts[] = {
    {12, 50}, {11, 50}, {15, 62}, {14, 75}, {11, 50}, {11, 75}, {13, 50}, {13, 75}, {14, 50}, {14, 75},
    {15, 50}, {15, 75}, {16, 50}, {16, 75}, {17, 50}, {17, 75}, {18, 50}, {18, 75}, {19, 50}, {19, 75},
    {20, 50}, {20, 75}, {21, 50}, {21, 75}, {22, 50}, {22, 75}, {24, 50}, {24, 75}, {27, 75}, {28, 50},
};
const int kFontCount = sizeof(kFonts) / sizeof(kFonts[0]);

// Indexed by CSkin::ColorStyle.
const QRgb kColours[] = {
    qRgb(255, 255, 255), qRgb(97, 108, 114), qRgb(255, 255, 255), qRgb(255, 255, 255),
    qRgb(204, 255, 238), qRgb(88, 88, 88),   qRgb(85, 179, 104),  qRgb(169, 169, 169),
};
const int kColourCount = sizeof(kColours) / sizeof(kColours[0]);

} // namespace

QFont CSkin::GetFontStyle(CSkin::FontStyle style) const
{
    const int index = static_cast<int>(style);
    // Outside the table, for example a value cast from a wider integer, the font is 14 px at
    // weight 50.
    const FontDef def = index >= 0 && index < kFontCount ? kFonts[index] : FontDef{14, 50};
    // The point size -1 leaves the size unset so that setPixelSize below decides it: eFont14BoldA,
    // index 3, gives 14 px at weight 75.
    QFont font(m_strFontName, -1, def.weight, false);
    font.setPixelSize(def.pixelSize);
    // Only this style, index 28, asks for antialiased glyphs.
    if (style == eFont27BoldSmooth) {
        font.setStyleStrategy(QFont::PreferAntialias);
    }
    return font;
}

QColor CSkin::GetColorStyle(CSkin::ColorStyle style) const
{
    const int index = static_cast<int>(style);
    return QColor(index >= 0 && index < kColourCount ? kColours[index] : qRgb(255, 255, 255));
}

QString CSkin::GetImagePath() const
{
    return g_bIsCurrent4k ? m_strImagePath : m_strImagePathEx;
}

// Unlike GetImagePath it ignores g_bIsCurrent4k: the caller's flag alone chooses the root.
QString CSkin::GetImagePathIf4k(bool is4k)
{
    return is4k ? m_strImagePath : m_strImagePathEx;
}

QString CSkin::GetBackupPath() const
{
    return m_strBackupPath;
}

QString CSkin::GetTempFilePath() const
{
    return m_strTempFilePath;
}

QString CSkin::GetTitleExText()
{
    return m_strTitleExText;
}

QString CSkin::GetCheckEmailFormat()
{
    return QStringLiteral("^[A-Za-z0-9_\\-]+@[A-Za-z0-9_\\-]+(\\.[A-Za-z0-9_\\-]+)+$");
}

void CSkin::SetFontName(const QString &name)
{
    m_strFontName = name;
}

void CSkin::SetImagePath(const QString &path)
{
    m_strImagePath = path;
}

void CSkin::SetImagePathEx(const QString &path)
{
    m_strImagePathEx = path;
}

void CSkin::SetBackupPath(const QString &path)
{
    m_strBackupPath = path;
}

void CSkin::SetTempFilePath(const QString &path)
{
    m_strTempFilePath = path;
}

void CSkin::SetTitleExText(const QString &text)
{
    m_strTitleExText = text;
}
