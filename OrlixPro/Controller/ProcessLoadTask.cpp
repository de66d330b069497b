#include "ProcessLoadTasks.h"

#include "Controller.h"
#include "CtrlDevManager.h"
#include "Global_Class/GlobalData.h"

#include <DeviceLibrary.h>

#include <QDateTime>
#include <QDebug>

#include <cmath>

namespace {

// Seconds between 1970-01-01 and 2001-01-01.
constexpr quint32 kEpochOffset = 978307200u;

QString unixDateText(quint32 unixTime, const QString &format)
{
    return QDateTime::fromSecsSinceEpoch(unixTime).toString(format);
}

} // namespace

QString LoaderTime::DateText(qint64 secondsFrom2001, const QString &format)
{
    return unixDateText(static_cast<quint32>(secondsFrom2001) + kEpochOffset, format);
}

qint64 LoaderTime::TruncatedSeconds(double secondsFrom2001)
{
    if (!std::isfinite(secondsFrom2001) || secondsFrom2001 >= 9.2e18 || secondsFrom2001 <= -9.2e18) {
        return 0;
    }
    return static_cast<qint64>(secondsFrom2001);
}

QString LoaderTime::DateTextOfSeconds(double secondsFrom2001, const QString &format)
{
    const qint64 unixTime = TruncatedSeconds(secondsFrom2001 + static_cast<double>(kEpochOffset));
    return unixDateText(static_cast<quint32>(unixTime), format);
}

qint64 LoaderTime::SecondsOfText(const QString &text)
{
    return TruncatedSeconds(text.toDouble());
}

QString LoaderTime::DateTextOfText(const QString &text, const QString &format)
{
    return DateTextOfSeconds(text.toDouble(), format);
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

IPhonePrivacyClean *CProcessLoadTask::StartLoad(const char *file, int line, const char *className) const
{
    qDebug().noquote() << QStringLiteral("%1:%2").arg(QString::fromLatin1(file)).arg(line)
                       << QStringLiteral("%1===>called").arg(QString::fromLatin1(className));
    if (IsCancelled()) {
        return nullptr;
    }
    return CController::GetInstance()->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice;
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
                QVector<Position> &positions = m_obHPieces[stored.mid(start, kMinContainedLength)];
                if (positions.isEmpty() || positions.last() != position) {
                    positions.append(position);
                }
            }
        }
    }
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
        const auto candidates = m_obHPieces.constFind(query.left(kMinContainedLength));
        if (candidates != m_obHPieces.constEnd()) {
            for (const Position &position : candidates.value()) {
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
    }

    return found ? m_obLContacts.at(best.first).strName : QString();
}
