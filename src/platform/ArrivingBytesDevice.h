#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMutex>
#include <QWaitCondition>

// A read-only device over a body still arriving: one thread appends, the media backend's
// threads read. A read of bytes not there yet waits for them (the backend takes a short read
// for the end), so it must never run on the thread that appends. On the device's own thread
// (the GUI thread, where the player's opening and seeks read) a read never waits: with nothing
// there yet it fails, that read alone, and the offset it wanted is kept for the owner to see.
// Random access, so that a player can seek within the body; its size is the announced length.
class ArrivingBytesDevice : public QIODevice
{
    Q_OBJECT
public:
    // Longest a read waits with nothing arriving before it gives up.
    explicit ArrivingBytesDevice(int waitMilliseconds, QObject *parent = nullptr);

    // The body's length as announced; -1 (as at first) when none was.
    void setAnnouncedLength(qint64 length);
    qint64 announcedLength() const;
    void append(const QByteArray &bytes);
    // The whole body is there.
    void finish();
    // Nothing more comes: waiting and later reads fail.
    void fail();

    qint64 arrivedLength() const;
    // The offset a read on the device's own thread wanted and did not get since the last call;
    // -1 when there was none.
    qint64 takeRefusedRead();
    // Whether a read on another thread is waiting for bytes now.
    bool isReadWaiting() const;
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
    qint64 m_refusedAt = -1;
    int m_waitingReads = 0;
};
