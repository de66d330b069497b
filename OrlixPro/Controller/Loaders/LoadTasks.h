#pragma once

#include "Controller/CtrlDefine.h"
#include "Controller/Task.h"

// The load tasks of the private-data and deleted-data scans. Each is built on the GUI thread and
// makes no library call there: when a device is connected it builds its loader, which reads the
// category of that device when the worker runs the task. Without a device the task has no body and
// does nothing.
class CLoadAddressBookDataTask final : public CTask
{
public:
    explicit CLoadAddressBookDataTask(VOID_TASK_CALLBACK report);
};

class CLoadSMSDataTask final : public CTask
{
public:
    explicit CLoadSMSDataTask(VOID_TASK_CALLBACK report);
};

class CLoadCallLogDataTask final : public CTask
{
public:
    explicit CLoadCallLogDataTask(VOID_TASK_CALLBACK report);
};

class CLoadNoteDataTask final : public CTask
{
public:
    explicit CLoadNoteDataTask(VOID_TASK_CALLBACK report);
};

class CLoadSafariHistoryDataTask final : public CTask
{
public:
    explicit CLoadSafariHistoryDataTask(VOID_TASK_CALLBACK report);
};

class CLoadSafariCookieDataTask final : public CTask
{
public:
    explicit CLoadSafariCookieDataTask(VOID_TASK_CALLBACK report);
};

class CLoadSafariCacheDataTask final : public CTask
{
public:
    explicit CLoadSafariCacheDataTask(VOID_TASK_CALLBACK report);
};

class CLoadPhotoAndVideoDataTask final : public CTask
{
public:
    explicit CLoadPhotoAndVideoDataTask(VOID_TASK_CALLBACK report);
};

class CLoadCallendarDataTask final : public CTask
{
public:
    explicit CLoadCallendarDataTask(VOID_TASK_CALLBACK report);
};

class CLoadBookMarkDataTask final : public CTask
{
public:
    explicit CLoadBookMarkDataTask(VOID_TASK_CALLBACK report);
};

class CLoadVoiceMemosDataTask final : public CTask
{
public:
    explicit CLoadVoiceMemosDataTask(VOID_TASK_CALLBACK report);
};

class CLoadWhatsAppDataTask final : public CTask
{
public:
    CLoadWhatsAppDataTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);
};

class CLoadWeChatDataTask final : public CTask
{
public:
    CLoadWeChatDataTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);
};

class CLoadViberDataTask final : public CTask
{
public:
    CLoadViberDataTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);
};

class CLoadLineDataTask final : public CTask
{
public:
    CLoadLineDataTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);
};

class CLoadKikDataTask final : public CTask
{
public:
    CLoadKikDataTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);
};
