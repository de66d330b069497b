#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// A file or folder name from the device reduced to one safe path component: no folder parts, no
// control characters, never "." or "..", never empty.
QString simSafeFileName(const std::string &deviceName);

// The user's home folder: $HOME when it is set, otherwise the password database's entry. Sweeplet
// finds the home the same way, so it sweeps the backup cache where a backup wrote it.
QString simHomeFolder();
// The data home the program writes to: $XDG_DATA_HOME when it is an absolute path, otherwise
// .local/share in the home folder.
QString simDataHome();

// Writes data to folder/name, creating the folder; an existing file is kept and the new one gets
// a numbered name. Returns the written path, or an empty text when it could not be written.
QString simWriteUniqueFile(const QString &folder, const QString &name, const QByteArray &data);

// The helper process that stands for the device's backup process while a backup or restore runs.
class SimBackupProcess
{
public:
    explicit SimBackupProcess(const QString &program); // starts it when the program exists
    ~SimBackupProcess();                               // stops it
    SimBackupProcess(const SimBackupProcess &) = delete;
    SimBackupProcess &operator=(const SimBackupProcess &) = delete;

    long long pid() const { return m_pid; }
    bool stopped(); // the process was started and has ended since

private:
    long long m_pid = 0;
    bool m_ended = false;
};
