/*
 * Holds named request and wait callbacks and runs them in two passes. All requests go out first,
 * then every wait shares one deadline. The observer for the next stop lives in a function-local
 * static.
 */
#include "StopGroup.h"

#include <QDebug>

namespace {

StopGroup::Observer &nextObserver()
{
    static StopGroup::Observer observer;
    return observer;
}

} // namespace

void StopGroup::add(const QString &name, Request request, Wait wait)
{
    m_members.append(Member{name, std::move(request), std::move(wait)});
}

bool StopGroup::stop(int waitMs)
{
    Observer observer;
    // Swapping leaves the stored observer empty, so only this one stop is observed.
    observer.swap(nextObserver());
    const auto tell = [&observer](const char *step, const QString &name) {
        if (observer) {
            observer(QLatin1String(step) + QLatin1Char(' ') + name);
        }
    };

    for (const Member &member : qAsConst(m_members)) {
        tell("request", member.name);
        member.request();
    }
    // With 1000 ms and a first member that takes 800 ms, the remaining members share the 200 ms
    // that are left.
    const QDeadlineTimer deadline(waitMs);
    bool allEnded = true;
    for (const Member &member : qAsConst(m_members)) {
        tell("wait", member.name);
        if (!member.wait(deadline)) {
            qWarning() << "StopGroup:" << member.name << "did not stop in time";
            allEnded = false;
        }
    }
    return allEnded;
}

void StopGroup::setNextObserver(Observer observer)
{
    nextObserver() = std::move(observer);
}
