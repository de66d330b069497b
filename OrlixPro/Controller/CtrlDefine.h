#pragma once

// Shared values of the device operations (all passed as int) and the plain function types through
// which jobs, loaders and threads report to the event bridge.

class IBaseDevice;

// What a record load or a record erase works on.
enum ERASE_TYPE {
    ERASE_TYPE_DELETED = 0,  // remnants of deleted records
    ERASE_TYPE_EXISTING = 1, // existing records the user has chosen
};

// Quick-clean categories: bits of a scan request, or the flag of one scan or clean job.
enum ONE_KEY_TASK_FLAG {
    ONE_KEY_JUNK = 1, // scan request: all five junk kinds
    ONE_KEY_TEMP_FILES = 2,
    ONE_KEY_PHOTOS = 4, // scan request: photos for compression and export
    ONE_KEY_LARGE_FILES = 8,
    ONE_KEY_APPS = 16,
    ONE_KEY_USER_STORAGE = 32,
    ONE_KEY_PHOTO_CACHE = 64,
    ONE_KEY_DOWNLOAD_TEMP = 128,
    ONE_KEY_CRASH_LOGS = 256,
    ONE_KEY_ITUNES_CACHE = 512,
    ONE_KEY_PHOTO_EXPORT = 1024,
    ONE_KEY_PHOTO_COMPRESS = 2048,
    // Modifiers of a clean flag: copy to the backup folder only, or copy and then delete.
    ONE_KEY_EXPORT_ONLY = 0x1000,
    ONE_KEY_BACKUP_AND_DELETE = 0x2000,
};

// One step of erase-all, run in this order.
enum ERASE_TASK_FLAG {
    ERASE_STEP_1 = 1,
    ERASE_STEP_2 = 2,
    ERASE_STEP_3 = 4,
    ERASE_STEP_4 = 8,
};

// The job CController::CancelTask is aimed at.
enum ENTaskType {
    TASK_TYPE_BACKUP = 0,
    TASK_TYPE_RESTORE = 1,
    TASK_TYPE_FILL = 2,
};

// Connection state reported to the main window.
enum CONNECT_TYPE {
    CONNECT_TYPE_GONE = 0,
    CONNECT_TYPE_CONNECTING = 1,
    CONNECT_TYPE_NEED_TRUST = 2,
    CONNECT_TYPE_CONNECTED = 3,
    CONNECT_TYPE_INVALID = 4,
};

class QString;

typedef void (*VOID_TASK_CALLBACK)();
typedef void (*NOTIFY_TASK_CALLBACK)(int, int);
// An erase-all step: (step flag, notification type, the device's error code of a failure or 0).
typedef void (*STEP_TASK_CALLBACK)(int, int, int);
// A record erase job failed: the device's error code.
typedef void (*FAILURE_TASK_CALLBACK)(int);
typedef void (*VIEW_CONN_TASK_CALLBACK)(int, long long);
typedef void (*ONE_KEY_SCAN_PROCESS_CALLBACK)(QString, long long, void *);
typedef void (*ONE_KEY_CLEAR_TASK_CALLBACK)(int, int, void *);
typedef int (*VIEW_DEVICE_CALLBACK)(IBaseDevice *, void *);
