/*
 * Forwards each private-data test control to the private store of the phone that the SimHub
 * singleton holds at the given index. Setters do nothing and readers answer 0 or an empty log when
 * no phone has that index, so a wrong index fails silently. Reads copy what the store holds now.
 */
#include "SimPrivateControl.h"

#include "SimHub.h"
#include "SimPhone.h"
#include "SimPrivateStore.h"

namespace SimControl {

namespace {

// Null when the hub has no phone at this index; every function below checks it before use.
SimPrivateStore *storeAt(int index)
{
    SimPhone *phone = SimHub::instance()->phone(index);
    return phone ? &phone->privateStore() : nullptr;
}

} // namespace

void setNullCategoryManager(Category category, bool null, int index)
{
    if (SimPrivateStore *store = storeAt(index)) {
        store->setNullManager(category, null);
    }
}

void setNullPrivateJob(Category category, PrivateOp op, bool null, int index)
{
    if (SimPrivateStore *store = storeAt(index)) {
        store->setNullJob(category, op, null);
    }
}

void setEraseFailure(int code, int index)
{
    if (SimPrivateStore *store = storeAt(index)) {
        store->setEraseFailure(code);
    }
}

void setCategoryEraseFailure(Category category, int code, int index)
{
    if (SimPrivateStore *store = storeAt(index)) {
        store->setCategoryEraseFailure(category, code);
    }
}

void setEraseProgressSteps(int steps, int index)
{
    if (SimPrivateStore *store = storeAt(index)) {
        store->setEraseProgressSteps(steps);
    }
}

void setEraseDetachAfter(int notifications, int index)
{
    if (SimPrivateStore *store = storeAt(index)) {
        store->setEraseDetachAfter(notifications);
    }
}

void setLoadDelay(int ms, int index)
{
    if (SimPrivateStore *store = storeAt(index)) {
        store->setLoadDelay(ms);
    }
}

int privateRecords(Category category, bool deleted, int index)
{
    SimPrivateStore *store = storeAt(index);
    // A missing phone and a category with no records both give 0, so a test cannot tell them
    // apart.
    return store ? store->liveRecords(category, deleted) : 0;
}

std::vector<EraseRecord> eraseLog(int index)
{
    std::vector<EraseRecord> result;
    if (SimPrivateStore *store = storeAt(index)) {
        for (const SimEraseRecord &record : store->eraseLog()) {
            // The braces fill EraseRecord's fields in their declared order, so adding or
            // reordering a field there means changing this list too.
            result.push_back(
                {record.operation, record.given, record.ignored, record.erased, record.selected, record.cancelled});
        }
    }
    return result;
}

void clearEraseLog(int index)
{
    if (SimPrivateStore *store = storeAt(index)) {
        store->clearEraseLog();
    }
}

} // namespace SimControl
