/*
 * Each helper goes from the controller's first listed device to one of its private-data managers,
 * calls that manager's load, and collects item addresses in index order until count of them are
 * gathered. A missing device or manager gives null or an empty result at that step, and the later
 * steps then do nothing.
 */
#pragma once

// Reads the private data of the device in use straight from the library, as the loaders would,
// and gives the identifiers (item addresses) of its first records.

#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"

#include <DeviceLibrary.h>

#include <QtGlobal>

#include <vector>

namespace SimPrivateData {

using Ids = std::vector<unsigned long long>;

inline unsigned long long idOf(const void *item)
{
    // Two ids are equal only when they come from the same item object.
    return static_cast<unsigned long long>(reinterpret_cast<quintptr>(item));
}

inline IPrivateDataManager *privateData()
{
    // Only the device at index 0 of the controller's list is used; without a device pointer the
    // result is null.
    const DEVICE_IDENTITY device = CController::GetInstance()->GetCtrlDevManager()->GetDeviceFromList(0);
    IPrivateDataManager *manager = nullptr;
    if (device.pIDevice) {
        device.pIDevice->GetPrivateDataManager(&manager);
    }
    return manager;
}

template <typename Manager>
Manager *manager(void (IPrivateDataManager::*getter)(Manager **))
{
    // Stays null when there is no private-data manager or the getter leaves its out-pointer unset.
    Manager *result = nullptr;
    if (IPrivateDataManager *data = privateData()) {
        (data->*getter)(&result);
    }
    return result;
}

inline void run(ITask *job)
{
    // A null job is skipped, so the helper goes on to read whatever the manager already holds.
    if (job) {
        job->Run();
    }
}

// The first count records of a manager that serves them by index, after a load.
template <typename Manager>
Ids firstRecords(Manager *manager, int count)
{
    // manager must be non-null. Null items are skipped and not counted: with count 2 and items
    // null, A, B, the result holds A and B.
    Ids ids;
    run(manager->LoadData(0));
    for (int i = 0; i < manager->GetCount() && static_cast<int>(ids.size()) < count; ++i) {
        if (auto *item = manager->GetItem(i)) {
            ids.push_back(idOf(item));
        }
    }
    return ids;
}

template <typename Manager>
Ids firstAttachments(Manager *manager, int count)
{
    Ids ids;
    run(manager->LoadData(0));
    // A null list gives no ids; otherwise the whole list is walked, but ids stop being added once
    // count is reached.
    if (const auto *all = manager->GetAttachments()) {
        for (auto *item : *all) {
            if (item && static_cast<int>(ids.size()) < count) {
                ids.push_back(idOf(item));
            }
        }
    }
    return ids;
}

inline Ids firstPhotos(IPhotoAndVideoManager *manager, int count)
{
    Ids ids;
    run(manager->LoadData(0));
    for (int i = 0; i < manager->GetCount() && static_cast<int>(ids.size()) < count; ++i) {
        CScanFileInfo *item = nullptr;
        // This manager returns its item through an out-parameter, which may stay null.
        manager->GetItem(&item, i);
        if (item) {
            ids.push_back(idOf(item));
        }
    }
    return ids;
}

// The loaded WeChat accounts.
inline std::vector<IWechatAccount *> weChatAccounts()
{
    std::vector<IWechatAccount *> accounts;
    IWechatAccountManager *accountManager = manager(&IPrivateDataManager::GetWechatAccountManager);
    if (!accountManager) {
        return accounts;
    }
    // The account list is loaded first, then each account's own data, so its threads are ready for
    // firstWeChatMessages.
    run(accountManager->LoadWechatAccountData(0));
    for (int i = 0; i < accountManager->GetCount(); ++i) {
        if (IWechatAccount *account = accountManager->GetItem(i)) {
            run(account->LoadData(0));
            accounts.push_back(account);
        }
    }
    return accounts;
}

inline Ids firstWeChatMessages(IWechatAccount *account, int count)
{
    Ids ids;
    // No load happens here, and count spans all threads in order: with count 3 and threads of 2
    // and 5 messages, the first thread gives 2 ids and the second gives 1.
    for (int t = 0; t < account->GetCount(); ++t) {
        IWechatThread *thread = account->GetItem(t);
        for (int m = 0; thread && m < thread->GetMsgCount() && static_cast<int>(ids.size()) < count; ++m) {
            if (IWechat *message = thread->GetMsg(m)) {
                ids.push_back(idOf(message));
            }
        }
    }
    return ids;
}

} // namespace SimPrivateData
