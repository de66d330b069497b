#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QVector>

#include <functional>

// Stops several background threads together. Every member is asked to stop first, and only then are
// they waited for, all against one deadline: the whole stop takes at most one bound, however many
// members are stuck, and a member that ends late does not hold back the others' requests.
//
// Tests install an observer that sees each step of the next stop in the order it happens.
class StopGroup final
{
public:
    using Request = std::function<void()>;
    // Waits until the member has ended or the deadline has passed; true when it has ended.
    using Wait = std::function<bool(QDeadlineTimer deadline)>;
    // Receives "request <name>" before a member is asked to stop and "wait <name>" before it is
    // waited for.
    using Observer = std::function<void(const QString &step)>;

    void add(const QString &name, Request request, Wait wait);

    // Asks every member to stop, in the order they were added, then waits for each until one
    // deadline waitMs from now. True when all have ended.
    bool stop(int waitMs);

    // The observer of the next stop(); it is removed once that stop has run. GUI thread.
    static void setNextObserver(Observer observer);

private:
    struct Member
    {
        QString name;
        Request request;
        Wait wait;
    };

    QVector<Member> m_members;
};
