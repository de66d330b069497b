#include "ProcessLoadTasks.h"

#include "Controller.h"
#include "CtrlDevManager.h"
#include "Global_Class/GlobalData.h"

#include <DeviceLibrary.h>

#include <QDateTime>
#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

// Seconds between 1970-01-01 and 2001-01-01.
constexpr quint32 kEpochOffset = 978307200u;
// The last time QDateTime converts to local time with the C library (2037-12-31 23:59:59 UTC).
constexpr quint32 kLastLibraryTime = 2145916799u;
constexpr qint64 kEpochJulianDay = 2440588;
constexpr qint64 kSecondsPerDay = 86400;

struct LocalParts
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local time of the C library, with the zone as read by the last tzset(). False when the
// library gives none, or a leap second (which QTime does not hold).
bool libraryLocalTime(qint64 unixTime, LocalParts &parts)
{
    const time_t time = static_cast<time_t>(unixTime);
    tm local{};
    if (!localtime_r(&time, &local) || local.tm_sec > 59) {
        return false;
    }
    parts.year = local.tm_year + 1900;
    parts.month = local.tm_mon + 1;
    parts.day = local.tm_mday;
    parts.hour = local.tm_hour;
    parts.minute = local.tm_min;
    parts.second = local.tm_sec;
    return true;
}

// The local time QDateTime gives for a time. Past 2037 it converts the same month, day and time of
// day in 2037 (29 February as the 28th) and moves the local date by the days in between.
bool qtLocalTime(quint32 unixTime, LocalParts &parts)
{
    if (unixTime <= kLastLibraryTime) {
        return libraryLocalTime(unixTime, parts);
    }
    const QDate utcDate = QDate::fromJulianDay(kEpochJulianDay + unixTime / kSecondsPerDay);
    const QDate sameDayIn2037(2037, utcDate.month(),
                              utcDate.month() == 2 && utcDate.day() == 29 ? 28 : utcDate.day());
    const qint64 timeIn2037 =
        (sameDayIn2037.toJulianDay() - kEpochJulianDay) * kSecondsPerDay + unixTime % kSecondsPerDay;
    if (!libraryLocalTime(timeIn2037, parts)) {
        return false;
    }
    const QDate localDate = QDate(parts.year, parts.month, parts.day).addDays(sameDayIn2037.daysTo(utcDate));
    parts.year = localDate.year();
    parts.month = localDate.month();
    parts.day = localDate.day();
    return true;
}

// Writes value with exactly digits digits, or (digits 1) with one or two digits as needed.
QChar *writeNumber(QChar *out, int value, int digits)
{
    if (digits == 1) {
        digits = value >= 10 ? 2 : 1;
    }
    for (int place = digits - 1; place >= 0; --place) {
        out[place] = QLatin1Char(static_cast<char>('0' + value % 10));
        value /= 10;
    }
    return out + digits;
}

} // namespace

LoaderTime::DateTexts::DateTexts(const QString &format)
    : m_strFormat(format)
{
    // localtime_r, unlike the conversion of QDateTime, does not read the zone again on each call.
    tzset();

    // Qt writes the numbers with the system locale's digits; the own formatting has only ASCII ones.
    m_bOwnFormatting = QLocale::system().zeroDigit() == QLatin1Char('0');
    for (int at = 0; at < format.size() && m_bOwnFormatting;) {
        const QChar c = format.at(at);
        int run = 1;
        while (at + run < format.size() && format.at(at + run) == c) {
            ++run;
        }
        Piece piece{0, 0, c};
        switch (c.unicode()) {
        case 'y':
            piece.field = 'y';
            m_bOwnFormatting = run == 2 || run == 4;
            break;
        case 'M':
        case 'd':
        case 'H':
        case 'h': // 24 hours: a format with "a" or "A" (12 hours) takes Qt's formatting
        case 'm':
        case 's':
            piece.field = c.unicode() == 'h' ? 'H' : static_cast<char>(c.unicode());
            m_bOwnFormatting = run <= 2;
            break;
        case 'a':
        case 'A':
        case 'z':
        case 't':
        case '\'':
            m_bOwnFormatting = false;
            break;
        default:
            break;
        }
        if (piece.field) {
            piece.digits = run;
            m_vPieces.append(piece);
            m_nMaxLength += qMax(run, 2);
        } else {
            for (int i = 0; i < run; ++i) {
                m_vPieces.append(piece);
            }
            m_nMaxLength += run;
        }
        at += run;
    }
}

QString LoaderTime::DateTexts::Of(qint64 secondsFrom2001) const
{
    return UnixText(static_cast<quint32>(secondsFrom2001) + kEpochOffset);
}

QString LoaderTime::DateTexts::OfSeconds(double secondsFrom2001) const
{
    const qint64 unixTime = TruncatedSeconds(secondsFrom2001 + static_cast<double>(kEpochOffset));
    return UnixText(static_cast<quint32>(unixTime));
}

QString LoaderTime::DateTexts::OfText(const QString &text) const
{
    return OfSeconds(text.toDouble());
}

QString LoaderTime::DateTexts::UnixText(quint32 unixTime) const
{
    LocalParts parts;
    if (!m_bOwnFormatting || !qtLocalTime(unixTime, parts)) {
        return QDateTime::fromSecsSinceEpoch(unixTime).toString(m_strFormat);
    }
    QString text(m_nMaxLength, Qt::Uninitialized);
    QChar *const begin = text.data();
    QChar *out = begin;
    for (const Piece &piece : m_vPieces) {
        switch (piece.field) {
        case 'y':
            out = writeNumber(out, piece.digits == 2 ? parts.year % 100 : parts.year, piece.digits);
            break;
        case 'M':
            out = writeNumber(out, parts.month, piece.digits);
            break;
        case 'd':
            out = writeNumber(out, parts.day, piece.digits);
            break;
        case 'H':
            out = writeNumber(out, parts.hour, piece.digits);
            break;
        case 'm':
            out = writeNumber(out, parts.minute, piece.digits);
            break;
        case 's':
            out = writeNumber(out, parts.second, piece.digits);
            break;
        default:
            *out++ = piece.literal;
            break;
        }
    }
    text.truncate(static_cast<int>(out - begin));
    return text;
}

qint64 LoaderTime::TruncatedSeconds(double secondsFrom2001)
{
    if (!std::isfinite(secondsFrom2001) || secondsFrom2001 >= 9.2e18 || secondsFrom2001 <= -9.2e18) {
        return 0;
    }
    return static_cast<qint64>(secondsFrom2001);
}

qint64 LoaderTime::SecondsOfText(const QString &text)
{
    return TruncatedSeconds(text.toDouble());
}

QString LoaderTime::DurationText(quint32 seconds)
{
    const QChar zero(QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg(seconds % 3600 / 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

CProcessLoadTask::CProcessLoadTask(VOID_TASK_CALLBACK report)
    : m_pfnReport(report)
{
}

bool CProcessLoadTask::IsCancelled() const
{
    return IsLoaderCancelled();
}

bool CProcessLoadTask::Started(const char *file, int line, const char *className) const
{
    qDebug().noquote() << QStringLiteral("%1:%2").arg(QString::fromLatin1(file)).arg(line)
                       << QStringLiteral("%1===>called").arg(QString::fromLatin1(className));
    return !IsCancelled();
}

IPhonePrivacyClean *CProcessLoadTask::DeviceInUse() const
{
    IPhonePrivacyClean *device = CController::GetInstance()->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice;
    if (!device) {
        // The device went away after the load was posted; a scan page waits for every report.
        Report();
    }
    return device;
}

QRecursiveMutex &CProcessLoadTask::ListMutex()
{
    return CGlobalData::GetInstance()->ListMutex();
}

IPrivateDataManager *CProcessLoadTask::PrivateDataManager(IPhonePrivacyClean *device)
{
    IPrivateDataManager *manager = nullptr;
    device->GetPrivateDataManager(&manager);
    return manager;
}

bool CProcessLoadTask::RunLoadJob(ITask *job)
{
    if (!job) {
        return false;
    }
    job->Run();
    return true;
}

void CProcessLoadTask::Report() const
{
    if (m_pfnReport && !IsCancelled()) {
        m_pfnReport();
    }
}

CProcessLoadChatTask::CProcessLoadChatTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
    : CProcessLoadTask(report)
    , m_eEraseType(eraseType)
{
}

CContactNameIndex::CContactNameIndex(const QList<CONTACT_INFO> &contacts)
    : m_obLContacts(contacts)
{
    for (int contact = 0; contact < m_obLContacts.size(); ++contact) {
        const QList<QString> &numbers = m_obLContacts.at(contact).obLPhoneNumbers;
        for (int number = 0; number < numbers.size(); ++number) {
            const QStringView stored(numbers.at(number));
            if (stored.isEmpty()) {
                continue;
            }
            const Position position(contact, number);
            if (!m_obHExact.contains(stored)) {
                m_obHExact.insert(stored, position);
            }
            // Every stored number that contains a query of six or more characters contains the
            // query's first six characters: index each six-character piece of every number.
            for (int start = 0; start + kMinContainedLength <= stored.size(); ++start) {
                m_vPieces.push_back(MakePiece(stored.mid(start, kMinContainedLength), position));
            }
        }
    }
    std::sort(m_vPieces.begin(), m_vPieces.end());
    m_vPieces.erase(std::unique(m_vPieces.begin(), m_vPieces.end()), m_vPieces.end());
}

CContactNameIndex::Piece CContactNameIndex::MakePiece(QStringView characters, const Position &position)
{
    Piece piece;
    for (int i = 0; i < 4; ++i) {
        piece.high = piece.high << 16 | characters.at(i).unicode();
    }
    piece.low = static_cast<quint32>(characters.at(4).unicode()) << 16 | characters.at(5).unicode();
    piece.position = position;
    return piece;
}

QString CContactNameIndex::MatchedName(const QString &phone)
{
    const QString cleaned = CAddressBookManager::CleanPhoneNumber(phone);
    const auto cached = m_obHCache.constFind(cleaned);
    if (cached != m_obHCache.constEnd()) {
        return cached.value();
    }
    const QString name = cleaned.size() > kMaxIndexedQueryLength ? LinearMatch(cleaned) : IndexedMatch(cleaned);
    m_obHCache.insert(cleaned, name);
    return name;
}

QString CContactNameIndex::LinearMatch(const QString &cleaned) const
{
    CAddressBookManager contacts;
    contacts.m_obLContactInfo = m_obLContacts;
    return contacts.GetMatchedContactName(cleaned);
}

QString CContactNameIndex::IndexedMatch(const QString &cleaned) const
{
    const QStringView query(cleaned);
    const int length = query.size();
    bool found = false;
    Position best;
    const auto consider = [&found, &best](const Position &position) {
        if (!found || position < best) {
            best = position;
            found = true;
        }
    };

    // Stored numbers no longer than the query: an equal number, or (six or more characters) a
    // number the query contains. Each such number is one of the query's pieces.
    if (length > 0) {
        const auto exact = m_obHExact.constFind(query);
        if (exact != m_obHExact.constEnd()) {
            consider(exact.value());
        }
    }
    for (int pieceLength = kMinContainedLength; pieceLength < length; ++pieceLength) {
        for (int start = 0; start + pieceLength <= length; ++start) {
            const auto piece = m_obHExact.constFind(query.mid(start, pieceLength));
            if (piece != m_obHExact.constEnd()) {
                consider(piece.value());
            }
        }
    }

    // Stored numbers longer than the query that contain it (queries of six or more characters).
    if (length >= kMinContainedLength) {
        // The first candidate is the piece with the smallest position.
        const Piece wanted = MakePiece(query, Position(-1, -1));
        for (auto candidate = std::lower_bound(m_vPieces.cbegin(), m_vPieces.cend(), wanted);
             candidate != m_vPieces.cend() && candidate->high == wanted.high && candidate->low == wanted.low;
             ++candidate) {
            const Position &position = candidate->position;
            if (found && best < position) {
                break; // the candidates come in list order
            }
            const QString &stored = m_obLContacts.at(position.first).obLPhoneNumbers.at(position.second);
            if (stored.size() > length && stored.contains(cleaned)) {
                consider(position);
                break;
            }
        }
    }

    return found ? m_obLContacts.at(best.first).strName : QString();
}
