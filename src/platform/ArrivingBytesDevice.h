#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMutex>
#include <QWaitCondition>

// A read-only device over a body still arriving: one thread appends, the media backend's
// threads read. A read of bytes not there yet waits for them (the backend takes a short read
// for the end), so it must never run on the thread that appends. Random access, so that a
// player can seek within the body; its size is the announced length.
class ArrivingBytesDevice : public QIODevice
{
    Q_OBJECT
public:
    // Longest a read waits with nothing arriving before it gives up.
    explicit ArrivingBytesDevice(int waitMilliseconds, QObject *parent = nullptr);

    // The body's length as announced; -1 (as at first) when none was.
    void setAnnouncedLength(qint64 length);
    void append(const QByteArray &bytes);
    // The whole body is there.
    void finish();
    // Nothing more comes: waiting and later reads fail.
    void fail();

    qint64 arrivedLength() const;
    // A copy of arrived bytes, shorter when fewer are there.
    QByteArray arrived(qint64 from, qint64 length) const;

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_arrival;
    QByteArray m_bytes;
    qint64 m_announcedLength = -1;
    const int m_waitMs;
    bool m_finished = false;
    bool m_failed = false;
};
