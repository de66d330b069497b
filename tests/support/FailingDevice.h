#pragma once

#include <QBuffer>

// A buffer that accepts a budget of bytes and then fails every write, for testing that writers
// report a failed write instead of success.
class FailingDevice : public QBuffer
{
public:
    explicit FailingDevice(qint64 budget)
        : m_left(budget)
    {
    }

    bool open(OpenMode mode) override { return QBuffer::open(mode | Unbuffered); }

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_left <= 0) {
            setErrorString(QStringLiteral("injected failure"));
            return -1;
        }
        const qint64 written = QBuffer::writeData(data, qMin(length, m_left));
        m_left -= written;
        return written;
    }

private:
    qint64 m_left;
};
