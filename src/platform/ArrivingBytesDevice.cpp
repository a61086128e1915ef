#include "ArrivingBytesDevice.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>

#include <utility>

ArrivingBytesDevice::ArrivingBytesDevice(int waitMilliseconds, QObject *parent)
    : QIODevice(parent)
    , m_waitMs(waitMilliseconds)
{
}

void ArrivingBytesDevice::setAnnouncedLength(qint64 length)
{
    const QMutexLocker lock(&m_mutex);
    m_announcedLength = length;
}

qint64 ArrivingBytesDevice::announcedLength() const
{
    const QMutexLocker lock(&m_mutex);
    return m_announcedLength;
}

void ArrivingBytesDevice::append(const QByteArray &bytes)
{
    {
        const QMutexLocker lock(&m_mutex);
        if (m_finished || m_failed)
            return;
        m_bytes += bytes;
    }
    m_arrival.wakeAll();
}

void ArrivingBytesDevice::finish()
{
    {
        const QMutexLocker lock(&m_mutex);
        m_finished = true;
    }
    m_arrival.wakeAll();
}

void ArrivingBytesDevice::fail()
{
    {
        const QMutexLocker lock(&m_mutex);
        m_failed = true;
    }
    m_arrival.wakeAll();
}

qint64 ArrivingBytesDevice::arrivedLength() const
{
    const QMutexLocker lock(&m_mutex);
    return m_bytes.size();
}

qint64 ArrivingBytesDevice::takeRefusedRead()
{
    const QMutexLocker lock(&m_mutex);
    return std::exchange(m_refusedAt, -1);
}

bool ArrivingBytesDevice::isReadWaiting() const
{
    const QMutexLocker lock(&m_mutex);
    return m_waitingReads > 0;
}

QByteArray ArrivingBytesDevice::arrived(qint64 from, qint64 length) const
{
    const QMutexLocker lock(&m_mutex);
    return m_bytes.mid(from, length);
}

qint64 ArrivingBytesDevice::size() const
{
    const QMutexLocker lock(&m_mutex);
    return m_finished || m_announcedLength < 0 ? m_bytes.size() : m_announcedLength;
}

bool ArrivingBytesDevice::atEnd() const
{
    const QMutexLocker lock(&m_mutex);
    return m_failed || (m_finished && pos() >= m_bytes.size());
}

qint64 ArrivingBytesDevice::bytesAvailable() const
{
    const QMutexLocker lock(&m_mutex);
    return qMax<qint64>(0, m_bytes.size() - pos()) + QIODevice::bytesAvailable();
}

qint64 ArrivingBytesDevice::readData(char *data, qint64 maxSize)
{
    QMutexLocker lock(&m_mutex);
    const qint64 at = pos();
    if (at >= m_bytes.size() && !m_finished && !m_failed && QThread::currentThread() == thread()) {
        m_refusedAt = qMax(m_refusedAt, at);
        return -1;
    }
    QDeadlineTimer deadline(m_waitMs);
    ++m_waitingReads;
    while (at >= m_bytes.size() && !m_finished && !m_failed) {
        const qint64 before = m_bytes.size();
        m_arrival.wait(&m_mutex, deadline);
        if (m_bytes.size() != before)
            deadline.setRemainingTime(m_waitMs);
        else if (deadline.hasExpired())
            m_failed = true;
    }
    --m_waitingReads;
    if (m_failed)
        return -1;
    const qint64 count = qMin(maxSize, m_bytes.size() - at);
    if (count <= 0)
        return m_finished ? -1 : 0;
    memcpy(data, m_bytes.constData() + at, size_t(count));
    return count;
}
