// The managers of a simulated device: quick-clean categories, apps and whole-device work. Each
// makes the device's jobs; the device runs them.
#include "SimPhone.h"

#include <string>

// A manager keeps only the phone and the category it works on. Each public method below returns
// the job that the phone's makeJob builds; the manager itself runs nothing.
SimCleanManager::SimCleanManager(SimPhone *phone, SimCleanKind kind)
    : m_phone(phone)
    , m_kind(kind)
{
}

ITask *SimCleanManager::Scan(CCallBack *callback)
{
    // The kind and phone are copied into locals so the lambda captures plain values rather than
    // this, and the job's work does not go through the manager object.
    const SimCleanKind kind = m_kind;
    SimPhone *phone = m_phone;
    // The job's label is "Scan:" followed by the kind's key, so jobs of different categories can
    // be told apart.
    return phone->makeJob(SimJobScan, std::string("Scan:") + simCleanKindKey(kind),
                          [phone, kind, callback] { phone->runScan(kind, callback); });
}

ITask *SimCleanManager::Clean(CCallBack *callback)
{
    const SimCleanKind kind = m_kind;
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobClean, std::string("Clean:") + simCleanKindKey(kind),
                          [phone, kind, callback] { phone->runClean(kind, callback); });
}

// ProcessSelected passes true and ExportSelected passes false; takeSelection picks the job kind,
// the label prefix and the runSelected mode from that flag.
ITask *SimCleanManager::ProcessSelected(CCallBack *callback)
{
    return takeSelection(callback, true);
}

void SimCleanManager::AddSelectedItem(CScanFileInfo *item)
{
    // A null item is ignored. Any other item is copied into the selection under the mutex, and
    // adding the same item twice keeps two entries.
    if (item) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_selected.push_back(*item);
    }
}

ITask *SimCleanManager::ExportSelected(CCallBack *callback)
{
    return takeSelection(callback, false);
}

void SimCleanManager::SetBackupPath(std::string path)
{
    // A selection job uses the backup path as it stands when takeSelection runs, not when the job
    // runs.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_backupPath = std::move(path);
}

// The job takes the items added so far; the next job starts with an empty selection.
ITask *SimCleanManager::takeSelection(CCallBack *callback, bool removeOrCompress)
{
    std::vector<CScanFileInfo> selected;
    std::string backupPath;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The swap moves the items out without copying them and leaves m_selected empty. Reading
        // the backup path under the same lock pairs it with exactly this selection.
        selected.swap(m_selected);
        backupPath = m_backupPath;
    }
    const SimCleanKind kind = m_kind;
    SimPhone *phone = m_phone;
    const SimJobKind job = removeOrCompress ? SimJobProcessSelected : SimJobExportSelected;
    const std::string label = std::string(removeOrCompress ? "ProcessSelected:" : "ExportSelected:")
        + simCleanKindKey(kind);
    // selected and backupPath are captured by copy, so the job keeps its own snapshot even if
    // items are added or the path is changed afterwards.
    return phone->makeJob(job, label, [phone, kind, removeOrCompress, selected, backupPath, callback] {
        phone->runSelected(kind, removeOrCompress, selected, backupPath, callback);
    });
}

SimAppManager::SimAppManager(SimPhone *phone)
    : m_phone(phone)
{
}

ITask *SimAppManager::Scan(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobAppScan, "AppScan", [phone, callback] { phone->runAppScan(callback); });
}

ITask *SimAppManager::Uninstall(CCallBack *callback, CScanAppInfo *app)
{
    // A null app makes no job, so callers must be ready for a null ITask.
    if (!app) {
        return nullptr;
    }
    SimPhone *phone = m_phone;
    const CScanAppInfo *request = nullptr;
    {
        std::lock_guard<std::mutex> lock(phone->mutex());
        // keepApp runs under the phone's mutex. The job gets the pointer keepApp returns, not the
        // caller's app.
        request = phone->keepApp(*app);
    }
    return phone->makeJob(SimJobUninstall, "Uninstall",
                          [phone, request, callback] { phone->runUninstall(request, callback); });
}

SimWholeDeviceManager::SimWholeDeviceManager(SimPhone *phone)
    : m_phone(phone)
{
}

ITask *SimWholeDeviceManager::Backup(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobBackup, "Backup", [phone, callback] { phone->runBackup(callback); });
}

ITask *SimWholeDeviceManager::Restore(int type, CCallBack *callback)
{
    SimPhone *phone = m_phone;
    // The restore type appears in the label, so type 2 gives "Restore:2".
    return phone->makeJob(SimJobRestore, "Restore:" + std::to_string(type),
                          [phone, type, callback] { phone->runRestore(type, callback); });
}

ITask *SimWholeDeviceManager::EraseStep1(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    // Each erase step is a separate job that passes its number (1 to 4) to runEraseStep. Nothing
    // here makes callers run the steps in order.
    return phone->makeJob(SimJobEraseStep1, "EraseStep1", [phone, callback] { phone->runEraseStep(1, callback); });
}

ITask *SimWholeDeviceManager::EraseStep2(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobEraseStep2, "EraseStep2", [phone, callback] { phone->runEraseStep(2, callback); });
}

ITask *SimWholeDeviceManager::EraseStep3(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobEraseStep3, "EraseStep3", [phone, callback] { phone->runEraseStep(3, callback); });
}

ITask *SimWholeDeviceManager::EraseStep4(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobEraseStep4, "EraseStep4", [phone, callback] { phone->runEraseStep(4, callback); });
}

ITask *SimWholeDeviceManager::FillData(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobFill, "FillData", [phone, callback] { phone->runFill(callback); });
}
