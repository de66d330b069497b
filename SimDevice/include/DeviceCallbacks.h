#pragma once

#include <cstdint>

class IBaseDevice;

// Notification types a job passes to CCallBack::OnStateChange. The underlying type is fixed, so a
// value outside the named ones (the end of a job, a failure) is a valid CallBackType as well.
// PROTOCOL.md beside this folder lists, per job, which types come in which order.
enum CallBackType : int {
    CALLBACK_VIEW_RETURN = 2,    // app scan: the lock prompt was declined, the scan returns
    CALLBACK_CONNECTED = 14,     // connect: connected; fill: one pass finished
    CALLBACK_ITEM_FOUND = 17,    // scans: one item, data = CScanFileInfo* or CScanAppInfo*
    CALLBACK_ITEM_DONE = 18,     // clean/export: one item done; fill: progress (done, total)
    CALLBACK_DEVICE_LOCKED = 20, // app scan: the device is locked, answer 256 or 512
    CALLBACK_NEED_TRUST = 21,    // connect: unlock the device and trust the computer
    CALLBACK_BACKUP_FINISHED = 25,
    CALLBACK_RESTORE_RESTARTING = 27, // restore finished, the device restarts
    CALLBACK_RESTORE_FAILED = 28,     // param1 = error code
    CALLBACK_BACKUP_FAILED = 29,      // param1 = error code, 1003 = cancelled
    CALLBACK_ERASE_STEP2_FINISHED = 33,
    CALLBACK_ERASE_STEP3_FINISHED = 34,
    CALLBACK_ERASE_STEP1_FINISHED = 35,
    CALLBACK_ERASE_STEP4_FINISHED = 36,
    CALLBACK_ITEM_EXPORTED = 71,    // clean/compression: one item copied out unchanged
    CALLBACK_BACKUP_PROGRESS = 73,  // param1 = percent
    CALLBACK_RESTORE_PROGRESS = 75, // param1 = percent
    CALLBACK_JOB_FAILED = 98,       // final notification of a job that failed (param1 = error code)
    CALLBACK_JOB_FINISHED = 99,     // final notification of a scan, clean, export, removal or erase
};

// Answers a callback gives to OnStateChange.
enum CallBackAnswer : int {
    CALLBACK_ANSWER_GO_ON = 0,
    CALLBACK_ANSWER_CANCEL = -1,
    CALLBACK_ANSWER_LOCK_RETRY = 256,  // after CALLBACK_DEVICE_LOCKED: look at the lock again
    CALLBACK_ANSWER_LOCK_GIVE_UP = 512 // after CALLBACK_DEVICE_LOCKED: stop waiting
};

// Error codes the library puts in param1 of a failure notification.
enum DeviceErrorCode : int {
    DEVICE_ERROR_CANCELLED = 1003,
    DEVICE_ERROR_PROCESS_STOPPED = 1022,
    DEVICE_ERROR_LOCKED = -35,
    DEVICE_ERROR_NOT_TRUSTED = -19,
    DEVICE_ERROR_DISCONNECTED = -10,
};

// Implemented by the program: receives the notifications of one job. The library calls it only
// inside ITask::Run, on the thread that runs the job, and never deletes it.
class CCallBack
{
public:
    virtual int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) = 0; // slot 0

protected:
    ~CCallBack() = default;
};

// Implemented by the program: receives device arrivals (connectType 1) and removals (any other
// value, the library sends 0). Called on a thread of the library's own.
class CDeviceConnectCallBack
{
public:
    virtual int AppleDevCallback(int connectType, IBaseDevice *device, void *context) = 0; // slot 0

protected:
    ~CDeviceConnectCallBack() = default;
};

// One job of the library. Run executes it on the calling thread and reports through the callback
// given when the job was made; nothing is reported after Run returns. The library owns the job.
class ITask
{
public:
    virtual void Run() = 0; // slot 0

protected:
    ~ITask() = default;
};
