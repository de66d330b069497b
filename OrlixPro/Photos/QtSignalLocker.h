#pragma once

#include <QObject>

namespace Utils {

// Blocks the signals of an object for the lifetime of the guard. The destructor unblocks them
// whatever the state was before.
class QtSignalLocker
{
public:
    explicit QtSignalLocker(QObject *object)
        : m_pObject(object)
    {
        if (m_pObject) {
            m_pObject->blockSignals(true);
        }
    }
    ~QtSignalLocker()
    {
        if (m_pObject) {
            m_pObject->blockSignals(false);
        }
    }
    QtSignalLocker(const QtSignalLocker &) = delete;
    QtSignalLocker &operator=(const QtSignalLocker &) = delete;

private:
    QObject *m_pObject;
};

} // namespace Utils
