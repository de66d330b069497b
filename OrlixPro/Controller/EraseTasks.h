#pragma once

#include "CtrlCallback.h"
#include "CtrlDefine.h"
#include "Task.h"

#include <QtGlobal>

#include <vector>

// The record erase tasks: one per private-data category, built on the GUI thread by the erase
// posting functions of CController. The constructor asks the category's manager for the erase job;
// the worker runs it, and the job's callback reports to the screens.
//
// The identifiers are the nID values of the chosen records, the item addresses the loaders handed
// out. They are turned back into items only by looking them up among the items the manager serves
// now; an identifier that matches none is left out, so nothing the device no longer holds is ever
// handed back. Type ERASE_TYPE_EXISTING deletes the given records; any other value erases the
// remnants of the category's deleted records.
//
// A task that gets no job still reports once, when the worker runs it, through its callback, so that
// no screen waits for a category that never reports. Without a device, a manager or a job object it
// reports a failure (kJobNotMadeError) before its report: the records were not erased. A WeChat
// account no longer on the phone has nothing left to erase, and its task reports as done.

class CEraseSMSDataTask final : public CTask
{
public:
    CEraseSMSDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseSMSAttachmentTask final : public CTask
{
public:
    CEraseSMSAttachmentTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseCallLogDataTask final : public CTask
{
public:
    CEraseCallLogDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseNoteDataTask final : public CTask
{
public:
    CEraseNoteDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseNoteAttachmentTask final : public CTask
{
public:
    CEraseNoteAttachmentTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseSafariHistoryDataTask final : public CTask
{
public:
    CEraseSafariHistoryDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseSafariCookieDataTask final : public CTask
{
public:
    CEraseSafariCookieDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseSafariCacheDataTask final : public CTask
{
public:
    CEraseSafariCacheDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

// Deletes the given photos and videos, whatever the type.
class CErasePhotoAndVideoDataTask final : public CTask
{
public:
    CErasePhotoAndVideoDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseWhatsAppDataTask final : public CTask
{
public:
    CEraseWhatsAppDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseWhatsAppAttachmentDataTask final : public CTask
{
public:
    CEraseWhatsAppAttachmentDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids,
                                     VOID_TASK_CALLBACK report);
};

// One WeChat account's erase; account is the nID of the account record. The jobs of one posting
// share countdown, so that WeChat reports once, when the last of them has ended.
class CEraseWeChatDataTask final : public CTask
{
public:
    CEraseWeChatDataTask(ERASE_TYPE type, const quint64 account, const std::vector<unsigned long long> &ids,
                         VOID_TASK_CALLBACK report, const EraseCountdown &countdown);
};

class CEraseWeChatAttachmentDataTask final : public CTask
{
public:
    CEraseWeChatAttachmentDataTask(ERASE_TYPE type, const quint64 account, const std::vector<unsigned long long> &ids,
                                   VOID_TASK_CALLBACK report, const EraseCountdown &countdown);
};

// The erase of deleted remnants gets the given conversations too.
class CEraseViberDataTask final : public CTask
{
public:
    CEraseViberDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseLineDataTask final : public CTask
{
public:
    CEraseLineDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseKikDataTask final : public CTask
{
public:
    CEraseKikDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

class CEraseKikAttachmentDataTask final : public CTask
{
public:
    CEraseKikAttachmentDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

// The erase of deleted remnants gets the given events too.
class CEraseCalendarDataTask final : public CTask
{
public:
    CEraseCalendarDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids, VOID_TASK_CALLBACK report);
};

// Contacts, bookmarks and voice memos: always the erase of deleted remnants.
class CEraseContactDataTask final : public CTask
{
public:
    explicit CEraseContactDataTask(VOID_TASK_CALLBACK report);
};

class CEraseBooMarkDataTask final : public CTask
{
public:
    explicit CEraseBooMarkDataTask(VOID_TASK_CALLBACK report);
};

class CEraseVoiceMemoDataTask final : public CTask
{
public:
    explicit CEraseVoiceMemoDataTask(VOID_TASK_CALLBACK report);
};
