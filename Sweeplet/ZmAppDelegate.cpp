/*
 * Launch calls initEnv, whose deleteDir sweep prints its report and ends the process.
 */
#include "ZmAppDelegate.h"

#include "deleteDir.h"

void ZmAppDelegate::applicationDidFinishLaunching()
{
    initEnv();
}

void ZmAppDelegate::initEnv()
{
    deleteDir();
}
