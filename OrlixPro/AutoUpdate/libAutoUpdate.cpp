/*
 * Builds update-service query addresses from a product id and a type index and sends them through
 * HttpGet. Each reply is classified by the name after "type=" in its address and then re-emitted;
 * failures pass straight through as signalGetInfoFailed. Version texts are parsed as dotted
 * numbers and compared part by part as digit strings, so no part can overflow an integer.
 */
#include "libAutoUpdate.h"

#include "AutoUpdate/HttpGet.h"
#include "Platform/AppSettings.h"

#include <QStringList>
#include <QUrl>

namespace {

// Position i is the name sent for type i and matched back in slotGetInfo.
const char *const typeNames[] = {"ver", "info", "link", "exinfo", "plink"};
const int typeCount = int(sizeof(typeNames) / sizeof(typeNames[0]));
const int plainGetType = 100;

// The parts of a dotted number ("6.0.3.10"), without leading zeros; empty when the text is not one.
QStringList dottedNumber(const QString &text)
{
    // An empty text splits into one empty part and is rejected, as are "6..3" and a trailing dot.
    QStringList parts = text.split(QLatin1Char('.'));
    for (QString &part : parts) {
        if (part.isEmpty()) {
            return {};
        }
        for (const QChar c : qAsConst(part)) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return {};
            }
        }
        // Leading zeros go but a lone "0" stays: "007" becomes "7", "00" becomes "0", so length
        // alone orders differing lengths.
        while (part.size() > 1 && part.startsWith(QLatin1Char('0'))) {
            part.remove(0, 1);
        }
    }
    return parts;
}

// Compares two numbers given as digit texts without leading zeros, whatever their length.
int compareNumberTexts(const QString &first, const QString &second)
{
    // Without leading zeros a longer digit string is the larger number: "10" against "2" gives 1
    // before any character is compared.
    if (first.size() != second.size()) {
        return first.size() < second.size() ? -1 : 1;
    }
    // Equal lengths compare character by character; callers use only the sign.
    return first.compare(second);
}

} // namespace

libAutoUpdate::libAutoUpdate(QObject *parent)
    : QObject(parent)
    , m_pHttpGet(new HttpGet(this))
{
    connect(m_pHttpGet, &HttpGet::signalGetFinished, this, &libAutoUpdate::slotGetInfo);
    connect(m_pHttpGet, &HttpGet::signalGetFailed, this, &libAutoUpdate::signalGetInfoFailed);
}

QString libAutoUpdate::QueryUrl(const QString &pid, int type)
{
    if (type < 0 || type >= typeCount) {
        return {};
    }
    // The pid is percent-encoded so characters such as & or = cannot split the query.
    return AppSettings::text(AppSettings::UpdateBaseUrl) + QStringLiteral("pid=")
        + QString::fromLatin1(QUrl::toPercentEncoding(pid)) + QStringLiteral("&type=")
        + QString::fromLatin1(typeNames[type]);
}

int libAutoUpdate::getInfo(const QString &pid, const int &type)
{
    const QString url = QueryUrl(pid, type);
    return url.isEmpty() ? -1 : m_pHttpGet->get(url);
}

int libAutoUpdate::getInfo(const QString &url)
{
    return m_pHttpGet->get(url);
}

void libAutoUpdate::slotGetInfo(QString url, QString body)
{
    int type = -1;
    const QString marker = QStringLiteral("type=");
    const int at = url.indexOf(marker);
    if (at >= 0) {
        // The rest of the address must equal a name exactly; any further query parameter leaves
        // the type at -1.
        const QString name = url.mid(at + marker.size());
        for (int i = 0; i < typeCount; ++i) {
            if (name == QLatin1String(typeNames[i])) {
                type = i;
                break;
            }
        }
    }
    // A plain GET yields 100 and then -1; a reply with an empty address yields only -1.
    if (type == -1 && !url.isEmpty()) {
        emit signalGetInfo(plainGetType, body);
    }
    emit signalGetInfo(type, body);
}

bool libAutoUpdate::IsVersion(const QString &text)
{
    return !dottedNumber(text.trimmed()).isEmpty();
}

bool libAutoUpdate::IsNewerVersion(const QString &candidate, const QString &current)
{
    const QStringList newerParts = dottedNumber(candidate.trimmed());
    const QStringList mineParts = dottedNumber(current.trimmed());
    // An error page served as an answer, or anything else that is no version, announces nothing.
    if (newerParts.isEmpty() || mineParts.isEmpty()) {
        return false;
    }
    const int count = qMax(newerParts.size(), mineParts.size());
    for (int i = 0; i < count; ++i) {
        const int order = compareNumberTexts(newerParts.value(i, QStringLiteral("0")),
                                             mineParts.value(i, QStringLiteral("0")));
        if (order != 0) {
            return order > 0;
        }
    }
    return false;
}
