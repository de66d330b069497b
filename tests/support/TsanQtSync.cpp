// Linked into the test programs of a ThreadSanitizer build only.
//
// Qt's mutexes, semaphores and the wait condition's hand-over of its mutex live in libQt5Core, which
// is not instrumented: ThreadSanitizer sees neither their locks nor their unlocks and reports every
// access they guard as a race. The definitions below take the place of Qt's for the calls our code
// makes, call Qt's own, and tell ThreadSanitizer what each one means for the order of events.
//
// A queued signal is handed to the receiver's thread through Qt's event queue, whose lock is just as
// invisible. Every signal our code emits is therefore a release, and every event Qt delivers an
// acquire, of one common point: what a thread did before it emitted is seen as done before any event
// delivered after that. This is coarser than the queue itself (it also orders events that do not
// carry that signal), so a race between a thread and a later event handler can go unreported.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>

namespace {

// Qt's own definition of a symbol we define here as well.
template <class Function>
Function qtOwn(const char *symbol)
{
    void *address = dlsym(RTLD_NEXT, symbol);
    if (!address) {
        qFatal("ThreadSanitizer support: %s not found in Qt", symbol);
    }
    return reinterpret_cast<Function>(address);
}

// Calls Qt's own function; when it succeeded, what was released on sync before is seen from here on.
template <class Function, class... Args>
bool acquireIfSucceeded(void *sync, Function own, Args... args)
{
    const bool succeeded = own(args...);
    if (succeeded) {
        __tsan_acquire(sync);
    }
    return succeeded;
}

// The common point of signals emitted and events delivered.
char g_signalsAndEvents;

bool eventDelivered(void **)
{
    __tsan_acquire(&g_signalsAndEvents);
    return false; // Qt delivers the event as usual
}

// Registered as the program starts, before any event can be delivered.
const bool g_eventHookRegistered = QInternal::registerCallback(QInternal::EventNotifyCallback, eventDelivered);

} // namespace

// The form moc's signal functions call.
void QMetaObject::activate(QObject *sender, const QMetaObject *metaObject, int localSignalIndex, void **argv)
{
    static const auto own = qtOwn<void (*)(QObject *, const QMetaObject *, int, void **)>(
        "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    // Before, for what the emitting thread did; after, for the arguments Qt copied into the event.
    __tsan_release(&g_signalsAndEvents);
    own(sender, metaObject, localSignalIndex, argv);
    __tsan_release(&g_signalsAndEvents);
}

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto own = qtOwn<void (*)(QMutex *)>("_ZN6QMutex4lockEv");
    own(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto own = qtOwn<bool (*)(QMutex *, int)>("_ZN6QMutex7tryLockEi");
    return acquireIfSucceeded(this, own, this, timeout);
}

void QMutex::unlock() noexcept
{
    static const auto own = qtOwn<void (*)(QMutex *)>("_ZN6QMutex6unlockEv");
    __tsan_release(this);
    own(this);
}

// Waiting unlocks the mutex and locks it again before it returns, either way.
bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    static const auto own = qtOwn<bool (*)(QWaitCondition *, QMutex *, unsigned long)>(
        "_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(lockedMutex);
    const bool woken = own(this, lockedMutex, time);
    __tsan_acquire(lockedMutex);
    return woken;
}

bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    static const auto own = qtOwn<bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(lockedMutex);
    const bool woken = own(this, lockedMutex, deadline);
    __tsan_acquire(lockedMutex);
    return woken;
}

// A thread's end is seen by the wait() that returns once it has ended: the thread releases itself
// as it finishes (the finished signal comes on the thread itself), and a successful wait acquires it.
void QThread::start(Priority priority)
{
    static const auto own = qtOwn<void (*)(QThread *, Priority)>("_ZN7QThread5startENS_8PriorityE");
    connect(
        this, &QThread::finished, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
    own(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto own = qtOwn<bool (*)(QThread *, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    return acquireIfSucceeded(this, own, this, deadline);
}

bool QThread::wait(unsigned long time)
{
    static const auto own = qtOwn<bool (*)(QThread *, unsigned long)>("_ZN7QThread4waitEm");
    return acquireIfSucceeded(this, own, this, time);
}

// What a thread did before a release is seen by the thread whose acquire takes that count.
void QSemaphore::release(int n)
{
    static const auto own = qtOwn<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    own(this, n);
}

void QSemaphore::acquire(int n)
{
    static const auto own = qtOwn<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7acquireEi");
    own(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    static const auto own = qtOwn<bool (*)(QSemaphore *, int)>("_ZN10QSemaphore10tryAcquireEi");
    return acquireIfSucceeded(this, own, this, n);
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static const auto own = qtOwn<bool (*)(QSemaphore *, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    return acquireIfSucceeded(this, own, this, n, timeout);
}
