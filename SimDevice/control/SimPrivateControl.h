#pragma once

// Test control of the simulated devices' private data: faults of the category managers and their
// jobs, the records a device holds, and what the erase jobs received. The program never includes
// this header; tests link `simdevice_control`.

#include <cstdint>
#include <string>
#include <vector>

namespace SimControl {

// Categories in the order of the private-data manager's getters.
enum class Category {
    Messages,
    Contacts,
    CallLog,
    Notes,
    Photos,
    Line,
    Calendar,
    Bookmarks,
    WhatsApp,
    VoiceMemos,
    SafariHistory,
    WeChat,
    Kik,
    SafariCookies,
    SafariCache,
    Viber,
    Count
};

// Operations of a category manager whose job a fault can take away (for WeChat: those of the
// account manager and of every account).
enum class PrivateOp { Load, EraseDeleted, DeleteSelected, DeleteAttachments, Count };

// One erase job as it ran.
struct EraseRecord
{
    std::string operation;         // category and operation, e.g. "Messages:DeleteSeletedRecode"
    size_t given = 0;              // handles passed in
    size_t ignored = 0;            // handles the device did not know (never dereferenced)
    size_t erased = 0;             // records and attachments erased
    std::vector<int32_t> selected; // WeChat: the selection flag of each known message handed in
    bool cancelled = false;        // stopped by a cancel answer
};

// The getter of the category leaves its pointer null.
void setNullCategoryManager(Category category, bool null, int index = 0);
// The operation gives no job.
void setNullPrivateJob(Category category, PrivateOp op, bool null, int index = 0);
// Erase jobs end with 98(code) and change nothing (0 clears).
void setEraseFailure(int code, int index = 0);
// Only the erase jobs of this category end with 98(code) and change nothing (0 clears); those of
// the other categories run as usual. setEraseFailure, when set, applies to every category.
void setCategoryEraseFailure(Category category, int code, int index = 0);
// Erase jobs send this many progress notices (18, param1 done, param2 total) before their final
// one; a cancel answer to one of them stops the job with what was erased so far.
void setEraseProgressSteps(int steps, int index = 0);
// The device is removed during the next record-erase job, once it has sent this many progress
// notices (0: at its start; -1 clears). That job, and every erase job that starts while the device
// is gone, ends with 98(-10) and keeps what it erased before.
void setEraseDetachAfter(int notifications, int index = 0);
// Loads wait this long (unscaled milliseconds) before they read the device; -1: the device's pace.
void setLoadDelay(int ms, int index = 0);

// Records the device holds now (messages for conversation categories), deleted or existing.
int privateRecords(Category category, bool deleted, int index = 0);
std::vector<EraseRecord> eraseLog(int index = 0);
void clearEraseLog(int index = 0);

} // namespace SimControl
