/*
 * Runs the library's single device manager. It builds the starting device from a fixture or the
 * demo spec, keeps the list of simulated phones, and drives one detached worker thread that takes
 * actions from a time-ordered queue. Presence notices and timed device events both go through that
 * queue, keyed by due time plus a sequence number. m_mutex guards the queue, the phone list, the
 * listener and the job record. m_presenceMutex is taken first, so a presence change and its notice
 * cannot interleave with a listener swap. m_running, m_pendingNotices and m_idle let callers wait
 * until the worker is quiet.
 */
#include "SimHub.h"

#include "SimPhone.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cmath>
#include <unistd.h>

namespace {

// File name of the helper program that helperProgram looks for in each candidate folder; it is
// chosen only where it is executable.
const char kHelperName[] = "ZureroRireduZed";

// The device set the library starts with: the fixture named by ORLIX_SIM_FIXTURE, else the demo
// iPhone. A fixture that does not load leaves the library without a device.
bool startingDevice(SimDeviceSetup *setup)
{
    // An unset or empty variable picks the compiled-in demo device. Any other value is taken as a
    // file path that must load; a failure does not fall back to the demo.
    const QString path = qEnvironmentVariable("ORLIX_SIM_FIXTURE");
    if (path.isEmpty()) {
        *setup = simDemoDeviceSpec();
        return true;
    }
    QFile file(path);
    // A file that cannot be opened or parsed only logs a warning; the constructor then adds no
    // phone, so phoneCount stays 0.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Simulated device: %s: cannot be read: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QString error;
    if (!parseSimFixture(file.readAll(), path, setup, &error)) {
        qWarning("Simulated device: %s", qPrintable(error));
        return false;
    }
    return true;
}

// Multiplier applied to every fixture delay by scaled(); unset means 1.0. Non-numeric text, NaN,
// infinities and values outside 0..1000 also give 1.0. For example "0.5" halves every delay, and
// "0" makes every scaled delay 0.
double speedFromEnvironment()
{
    const QByteArray text = qgetenv("ORLIX_SIM_SPEED");
    if (text.isEmpty()) {
        return 1.0;
    }
    bool ok = false;
    const double speed = text.toDouble(&ok);
    if (!ok || !std::isfinite(speed) || speed < 0 || speed > 1000) {
        qWarning("Simulated device: ORLIX_SIM_SPEED=%s is not a number from 0 to 1000; using 1", text.constData());
        return 1.0;
    }
    return speed;
}

} // namespace

SimHub *SimHub::instance()
{
    // Never destroyed: managers, jobs and items must outlive every thread of the program.
    static SimHub *hub = new SimHub;
    return hub;
}

SimHub::SimHub()
    : m_speed(speedFromEnvironment())
{
    // The worker starts before any phone exists and sleeps on m_wake until schedule or queueNotice
    // adds work. Its id is saved before detach so that SetDeviceConnectCallBack can tell when it
    // runs on the worker.
    m_thread = std::thread([this] { loop(); });
    m_threadId = m_thread.get_id();
    m_thread.detach();
    SimDeviceSetup setup;
    if (startingDevice(&setup)) {
        // With a positive attachMs, addPhone leaves the phone detached and the arrival goes
        // through setAttached, which queues a notice. With attachMs 0, addPhone marks it attached
        // silently, and a listener learns of it from SetDeviceConnectCallBack.
        const bool attachLater = setup.attached && setup.timings.attachMs > 0;
        const int index = addPhone(setup);
        if (attachLater) {
            SimPhone *first = phone(index);
            // For example, attachMs 2000 at speed 0.5 gives an arrival after 1000 ms.
            schedule(scaled(setup.timings.attachMs), [first] { first->setAttached(true); });
        }
    }
}

int SimHub::addPhone(const SimDeviceSetup &setup)
{
    // Phones are never deleted, so the returned index and the pointer stay valid for the life of
    // the process.
    SimPhone *added = new SimPhone(this, setup);
    if (setup.attached && setup.timings.attachMs <= 0) {
        std::lock_guard<std::mutex> lock(added->mutex());
        added->state().attached = true;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_phones.push_back(added);
    // The index is the phone's position in m_phones; the first phone added is 0.
    return static_cast<int>(m_phones.size()) - 1;
}

void SimHub::SetDeviceConnectCallBack(CDeviceConnectCallBack *callback, void *context)
{
    {
        // Because the swap and the announcements both happen under m_presenceMutex, a concurrent
        // changePresence has one of two outcomes. If it ran first, its notice carries the old
        // generation and is dropped, and the attached phone is announced below. If it runs after,
        // its notice goes to the new listener.
        std::lock_guard<std::mutex> presence(m_presenceMutex);
        std::vector<SimPhone *> phones;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_listener = callback;
            m_listenerContext = context;
            // Bumping the generation invalidates every notice still queued for the earlier
            // listener; notifyListener checks it before calling.
            ++m_listenerGeneration;
            phones = m_phones;
        }
        for (SimPhone *each : phones) {
            // Each attached phone gets an arrival notice (type 1) tagged with the new generation.
            // The phones are checked from a copy, outside m_mutex.
            if (each->isAttached()) {
                queueNotice(1, each);
            }
        }
    }
    // A notice already being delivered to the earlier listener ends before this returns, so the
    // caller may let that listener go. (On the library's own thread that notice is the caller.)
    if (std::this_thread::get_id() != m_threadId) {
        // Waits until the worker is inside no action. Old-generation notices are dropped when they
        // run, so no call to the old listener can start after this. On the worker itself the wait
        // could never end, because m_running is true while the caller runs.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_running; });
    }
}

SimPhone *SimHub::phone(int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Any out-of-range index, negative ones included, gives nullptr.
    return index >= 0 && index < static_cast<int>(m_phones.size()) ? m_phones[index] : nullptr;
}

SimPhone *SimHub::findPhone(const IBaseDevice *handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (SimPhone *each : m_phones) {
        // Compares addresses only, through the IBaseDevice base; the handle is never dereferenced,
        // so a foreign pointer just yields nullptr.
        if (static_cast<const IBaseDevice *>(each) == handle) {
            return each;
        }
    }
    return nullptr;
}

int SimHub::phoneCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_phones.size());
}

void SimHub::schedule(int delayMs, std::function<void()> action)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A negative delay runs as soon as possible. The sequence number breaks ties, so two
        // actions due at the same instant run in the order they were scheduled.
        const Key key{Clock::now() + std::chrono::milliseconds(std::max(delayMs, 0)), m_sequence++};
        m_queue.emplace(key, Scheduled{std::move(action), false});
    }
    // The worker re-reads the head of the queue on waking, so an entry due earlier than the one it
    // sleeps for takes effect at once.
    m_wake.notify_all();
}

void SimHub::changePresence(SimPhone *phone, int connectType, const std::function<void()> &change)
{
    // The state change runs before its notice is queued, both under m_presenceMutex, so a listener
    // swap sees either both or neither.
    std::lock_guard<std::mutex> presence(m_presenceMutex);
    change();
    queueNotice(connectType, phone);
}

void SimHub::queueNotice(int connectType, SimPhone *phone)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const uint64_t generation = m_listenerGeneration;
        // Due now, so a notice runs right after any work already due.
        const Key key{Clock::now(), m_sequence++};
        m_queue.emplace(
            key,
            Scheduled{[this, connectType, phone, generation] { notifyListener(connectType, phone, generation); },
                      true});
        // Counted until the worker has finished with the notice, whether it was delivered or
        // dropped by the generation check; settle waits for this count to reach 0.
        ++m_pendingNotices;
    }
    m_wake.notify_all();
}

void SimHub::settle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        // Only timed events are erased. Notices stay, so every presence change already made still
        // reaches its listener.
        it = it->second.notice ? std::next(it) : m_queue.erase(it);
    }
    m_wake.notify_all();
    // Returns once no action runs and every notice has been delivered or dropped. Timed events
    // scheduled meanwhile may still be pending.
    m_idle.wait(lock, [this] { return !m_running && m_pendingNotices == 0; });
}

void SimHub::notifyListener(int connectType, SimPhone *phone, uint64_t generation)
{
    CDeviceConnectCallBack *listener = nullptr;
    void *context = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A notice queued for a listener that has since been replaced is dropped here.
        if (generation != m_listenerGeneration) {
            return;
        }
        listener = m_listener;
        context = m_listenerContext;
    }
    // The listener is called with no hub lock held, so it may call back into the hub. A null
    // listener simply drops the notice.
    if (listener) {
        listener->AppleDevCallback(connectType, phone, context);
    }
}

void SimHub::loop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_queue.empty()) {
            // Queue empty: the worker tells waiters it is idle, then sleeps until new work is
            // queued.
            m_idle.notify_all();
            m_wake.wait(lock);
            continue;
        }
        const auto first = m_queue.begin();
        // A copy: the entry may be dropped while this thread waits.
        const Clock::time_point due = first->first.first;
        if (due > Clock::now()) {
            m_idle.notify_all();
            // The head is not due yet, so the worker sleeps until its time or until an earlier
            // entry is inserted. The loop then re-reads the head, since settle may have erased it.
            m_wake.wait_until(lock, due);
            continue;
        }
        // The action is moved out and erased while locked, so it runs once. It then runs unlocked,
        // so it may schedule more work; m_running marks that window for waiters on m_idle.
        Scheduled next = std::move(first->second);
        m_queue.erase(first);
        m_running = true;
        lock.unlock();
        next.action();
        lock.lock();
        m_running = false;
        if (next.notice) {
            // The pending count falls only after the listener call has returned.
            --m_pendingNotices;
        }
        m_idle.notify_all();
    }
}

void SimHub::waitForNotices()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waits until nothing runs and nothing is due now, leaving future timed events queued; unlike
    // settle, it erases nothing.
    m_idle.wait(lock,
                [this] { return !m_running && (m_queue.empty() || m_queue.begin()->first.first > Clock::now()); });
}

int SimHub::scaled(int ms) const
{
    // Rounds to nearest: 60 ms at speed 0.5 gives 30, and at speed 0.01 gives 0.6, which rounds to
    // 1.
    return static_cast<int>(std::lround(ms * m_speed));
}

int SimHub::stepDelay(int fixtureMs) const
{
    const int override = m_stepOverride.load();
    // An override of 0 or more is used as is, without scaling; the start value -1 falls back to
    // the scaled fixture step.
    return override >= 0 ? override : scaled(fixtureMs);
}

void SimHub::setStepDelayOverride(int ms)
{
    m_stepOverride.store(ms);
}

// The helper is a program beside the others: next to this program, in ORLIX_APP_DIR, or in the
// build's bin folder seen from a test program's folder.
QString SimHub::helperProgram() const
{
    // Once setBackupProcessUsed(false) is called, no helper is reported, whatever is on disk.
    if (!m_useBackupProcess.load()) {
        return {};
    }
    QStringList folders;
    const QString appDir = qEnvironmentVariable("ORLIX_APP_DIR");
    if (!appDir.isEmpty()) {
        folders << appDir;
    }
    // Search order: ORLIX_APP_DIR, then this program's folder, then ../../bin from it. Without a
    // QCoreApplication, only ORLIX_APP_DIR is searched.
    if (QCoreApplication::instance()) {
        const QString own = QCoreApplication::applicationDirPath();
        folders << own << QDir(own).filePath(QStringLiteral("../../bin"));
    }
    for (const QString &folder : qAsConst(folders)) {
        const QString candidate = QDir(folder).filePath(QString::fromLatin1(kHelperName));
        if (QFileInfo(candidate).isExecutable()) {
            return QDir::cleanPath(candidate);
        }
    }
    return {};
}

void SimHub::setBackupProcessUsed(bool used)
{
    m_useBackupProcess.store(used);
}

void SimHub::setBackupProcess(int64_t pid)
{
    m_backupPid.store(pid);
}

int64_t SimHub::backupProcess()
{
    return m_backupPid.load();
}

void SimHub::recordJobStart(const std::string &label, const SimPhone *phone)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Kept in start order; the phone pointer is only compared, in startedJobsOf.
    m_startedJobs.emplace_back(phone, label);
}

std::vector<std::string> SimHub::startedJobs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> labels;
    for (const auto &started : m_startedJobs) {
        labels.push_back(started.second);
    }
    return labels;
}

std::vector<std::string> SimHub::startedJobsOf(const SimPhone *phone)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> labels;
    for (const auto &started : m_startedJobs) {
        if (started.first == phone) {
            labels.push_back(started.second);
        }
    }
    return labels;
}

void SimHub::clearStartedJobs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_startedJobs.clear();
}

// ---------------------------------------------------------------------------------------------
// Exported entry points

void CreateDeviceManager(IDeviceManager **manager)
{
    // A null out-pointer is ignored; otherwise it receives the single hub.
    if (manager) {
        *manager = SimHub::instance();
    }
}

void GetiOSPrivacyCleanDevice(IPhonePrivacyClean **device, IBaseDevice *baseDevice)
{
    if (!device) {
        return;
    }
    SimPhone *phone = SimHub::instance()->findPhone(baseDevice);
    // A handle not belonging to this hub, or a phone without the work interface, leaves *device as
    // it was.
    if (phone && phone->offersPrivacyClean()) {
        *device = phone;
    }
}
