/*
 * Maps integer style numbers to fonts through a chain of ranges and to colours through a sparse
 * map; both fall back to a default for a number they do not know. It also formats byte counts for
 * display. The path, text and language setters only store their value for the matching getter. The
 * image path is the one exception: its getter returns a fixed resource root. Sizes written as form
 * points go through FormFontPixelSize, which keeps them as the same number of pixels.
 */
#include "ZmStyleSkin.h"

#include "UI_Framework/FormFont.h"

#include <QMap>

QFont ZmStyleSkin::GetFontStyle(FontStyle n) const
{
    QFont font(m_strFontName);
    font.setWeight(QFont::Normal);
    if (n == 0 || n == 1) {
        font.setPixelSize(FormFontPixelSize(9));
    } else if (n == 2) {
        font.setPixelSize(FormFontPixelSize(11));
        font.setWeight(62);
    } else if (n == 3) {
        font.setPixelSize(FormFontPixelSize(10));
        font.setWeight(QFont::Bold);
    } else if (n == 4) {
        // Set without FormFontPixelSize, so 8 is taken as pixels directly; for a whole number the
        // result is the same.
        font.setPixelSize(8);
    } else if (n >= 5 && n <= 42) {
        // Pairs from style 5: (9 + k) px normal, then the same size bold.
        font.setPixelSize(9 + (n - 5) / 2);
        // Style 42 gives 9 + 37 / 2 = 27 px, bold because 37 is odd; style 6 gives 9 px bold.
        font.setWeight((n - 5) % 2 == 0 ? QFont::Normal : QFont::Bold);
    } else if (n == 43 || n == 44) {
        font.setPixelSize(30);
        font.setWeight(n == 44 ? QFont::Bold : QFont::Normal);
    } else if (n == 45 || n == 46) {
        font.setPixelSize(32);
        font.setWeight(n == 46 ? QFont::Bold : QFont::Normal);
    } else {
        // Any other number, negatives included, gets 11 px at normal weight.
        font.setPixelSize(FormFontPixelSize(11));
    }
    return font;
}

QColor ZmStyleSkin::GetColor(ColorStyle n) const
{
    static const QMap<int, QRgb> colours{
        {1, qRgb(97, 108, 114)},   {2, qRgb(120, 120, 120)},  {3, qRgb(250, 250, 250)}, {5, qRgb(21, 160, 245)},
        {6, qRgb(88, 88, 88)},     {7, qRgb(85, 179, 104)},   {8, qRgb(169, 169, 169)}, {9, qRgb(55, 125, 255)},
        {11, qRgb(198, 198, 198)}, {12, qRgb(187, 187, 187)}, {13, qRgb(72, 72, 72)},   {14, qRgb(230, 230, 230)},
        {15, qRgb(240, 240, 240)}, {16, qRgb(153, 153, 153)}, {17, qRgb(57, 172, 253)}, {18, qRgb(50, 65, 91)},
        {19, qRgb(224, 224, 224)}, {20, qRgb(102, 102, 102)}, {21, qRgb(0, 136, 255)},  {22, qRgb(70, 168, 254)},
        {23, qRgb(250, 98, 75)},
    };
    // Numbers missing from the map, such as 0, 4 or 10, give white.
    return QColor(colours.value(n, qRgb(255, 255, 255)));
}

QString ZmStyleSkin::GetColorStyle(ColorStyle n) const
{
    const QColor c = GetColor(n);
    // Style 0, which is not in the map, yields "color:rgb(255, 255, 255);".
    return QStringLiteral("color:rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

void ZmStyleSkin::SetFontName(const QString &name)
{
    m_strFontName = name;
}

void ZmStyleSkin::SetImagePath(const QString &path)
{
    m_strImagePath = path;
}

QString ZmStyleSkin::GetImagePath() const
{
    return QStringLiteral(":/ZmRSC/Resources");
}

void ZmStyleSkin::SetQssPath(const QString &path)
{
    m_strQssPath = path;
}

QString ZmStyleSkin::GetQssPath() const
{
    return m_strQssPath;
}

void ZmStyleSkin::SetBackupPath(const QString &path)
{
    m_strBackupPath = path;
}

QString ZmStyleSkin::GetBackupPath() const
{
    return m_strBackupPath;
}

void ZmStyleSkin::SetTempFilePath(const QString &path)
{
    m_strTempFilePath = path;
}

QString ZmStyleSkin::GetTempFilePath() const
{
    return m_strTempFilePath;
}

void ZmStyleSkin::SetTitleText(const QString &text)
{
    m_strTitleText = text;
}

QString ZmStyleSkin::GetTitleText() const
{
    return m_strTitleText;
}

void ZmStyleSkin::SetCurrentLanguage(const QString &language)
{
    m_strCurrentLanguage = language;
}

QString ZmStyleSkin::GetCurrentLanguage() const
{
    return m_strCurrentLanguage;
}

int ZmStyleSkin::GetDoubleMultiple(const double &x, const double &d, double &out)
{
    double value = x;
    int count = 0;
    // A divisor of 1 or less would never bring the value down.
    while (value > 1024 && d > 1) {
        value /= d;
        ++count;
    }
    // For x = 5,000,000 and d = 1024 the loop runs twice, leaving about 4.77 in out and returning
    // 2, which GetTextPostfix turns into "MB".
    out = value;
    return count;
}

QString ZmStyleSkin::GetTextPostfix(const int &n)
{
    switch (n) {
    case 0:
        return QStringLiteral("Byte");
    case 1:
        return QStringLiteral("KB");
    case 2:
        return QStringLiteral("MB");
    default:
        // Counts of 3 and above, and negative counts, all read as GB.
        return QStringLiteral("GB");
    }
}

QString ZmStyleSkin::GetFileSizeString(qint64 n)
{
    // Negative sizes print as zero bytes.
    if (n < 0) {
        return QStringLiteral("0B");
    }
    if (n < 1024) {
        return QStringLiteral("%1B").arg(n);
    }
    if (n < 1048576) {
        // Kilobytes are truncated after one is added: 1536 bytes gives 1.5 + 1 = 2.5, printed as
        // 2KB.
        return QStringLiteral("%1KB").arg(static_cast<qint64>(n / 1024.0 + 1));
    }
    if (n < 1073741824) {
        // Integer division truncates, so 1,572,864 bytes (1.5 MB) prints as 1MB.
        return QStringLiteral("%1MB").arg(n / 1048576);
    }
    // Two decimals, so 1,610,612,736 bytes prints as 1.50GB.
    return QStringLiteral("%1GB").arg(static_cast<double>(n) / 1073741824.0, 0, 'f', 2);
}

QString ZmStyleSkin::GetCheckEmailFormat()
{
    // An anchored pattern. The local part is letters, digits and the listed symbols. After the at
    // sign come domain labels of 1 to 63 characters, each starting and ending with a letter or
    // digit. Unlike CSkin's pattern, a single label with no dot is accepted.
    return QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                          "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$");
}
