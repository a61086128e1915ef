/*
 * Checks a device that is read while its bytes are still being appended, and the search for the
 * end of an MP4 index in such a partial body. A read from another thread blocks until bytes
 * arrive, the body fails or the time given to the constructor passes; a read on the device's own
 * thread returns at once. The threaded tests start a reader and then act from the main thread.
 */
#include "ArrivingBytesDevice.h"
#include "Mp4Opening.h"

#include <QtEndian>
#include <QtTest>

#include <thread>

namespace {
// An MP4 box starts with a big-endian 32-bit size that includes its own 8-byte header, followed by
// a four-letter type. A body of 24 bytes therefore gives a box of 32.
QByteArray box(const char *type, qint64 bodyBytes)
{
    QByteArray b(8, '\0');
    qToBigEndian<quint32>(quint32(8 + bodyBytes), b.data());
    b.replace(4, 4, type);
    return b + QByteArray(bodyBytes, 'x');
}

// A size of 1 means that the real size follows the type as a 64-bit number. The header then has 16
// bytes, so a body of 10 gives 26.
QByteArray largeBox(const char *type, qint64 bodyBytes)
{
    QByteArray b(16, '\0');
    qToBigEndian<quint32>(1, b.data());
    b.replace(4, 4, type);
    qToBigEndian<quint64>(quint64(16 + bodyBytes), b.data() + 8);
    return b + QByteArray(bodyBytes, 'x');
}
} // namespace

// The body a streamed video is played from while it still arrives.
class TestArrivingBody : public QObject
{
    Q_OBJECT
private slots:
    void indexEnd_data();
    void indexEnd();
    void readWaitsForBytesFromAnotherThread();
    void failureEndsAWaitingRead();
    void silenceEndsAWaitingRead();
    void readOnItsOwnThreadNeverWaits();
};

void TestArrivingBody::indexEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("expected");
    const QByteArray ftyp = box("ftyp", 24);
    QTest::newRow("index first") << ftyp + box("moov", 100) + box("mdat", 50) << qint64(32 + 108);
    QTest::newRow("index first, media not yet there") << ftyp + box("free", 0) + box("moov", 100) << qint64(32 + 8 + 108);
    // Only 60 of the 108 bytes of the index are there, so it has no usable end yet.
    QTest::newRow("index not whole yet") << ftyp + box("moov", 100).left(60) << qint64(-1);
    QTest::newRow("index after the media") << ftyp + box("mdat", 50) + box("moov", 100) << qint64(-1);
    QTest::newRow("64-bit media box first") << ftyp + largeBox("mdat", 10) + box("moov", 10) << qint64(-1);
    QTest::newRow("64-bit box before the index") << ftyp + largeBox("uuid", 10) + box("moov", 10) << qint64(32 + 26 + 18);
    QTest::newRow("not an MP4 file") << QByteArray("<!DOCTYPE html><html></html>") << qint64(-1);
    // A size of 0 means that the box reaches to the end of the file, so the length of this index
    // cannot be known.
    QTest::newRow("a box runs to the end") << ftyp + QByteArray::fromHex("00000000") + "moov" << qint64(-1);
    QTest::newRow("nothing yet") << QByteArray() << qint64(-1);
}

void TestArrivingBody::indexEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, expected);
    ArrivingBytesDevice body(1000);
    body.append(bytes);
    QCOMPARE(Mp4Opening::indexEnd(body), expected);
}

void TestArrivingBody::readWaitsForBytesFromAnotherThread()
{
    ArrivingBytesDevice body(5000);
    body.setAnnouncedLength(6);
    QVERIFY(body.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    body.append("abc");
    QCOMPARE(body.size(), qint64(6));
    // Returns what is there instead of waiting for all 10 bytes.
    QCOMPARE(body.read(10), QByteArray("abc"));
    QVERIFY(!body.atEnd());
    // The player's threads read; the device's own thread feeds it here.
    QByteArray read;
    std::thread reader([&body, &read] { read = body.read(10); });
    // Waits until the reader is really blocked, so that append has to wake it.
    QTRY_VERIFY(body.isReadWaiting());
    body.append("def");
    body.finish();
    // Joining first means that the result is no longer being written when it is compared.
    reader.join();
    QCOMPARE(read, QByteArray("def"));
    QVERIFY(!body.isReadWaiting());
    QVERIFY(body.atEnd());
    // Random access: a player seeks back within what arrived.
    QVERIFY(body.seek(1));
    QCOMPARE(body.read(2), QByteArray("bc"));
}

void TestArrivingBody::failureEndsAWaitingRead()
{
    ArrivingBytesDevice body(30000);
    QVERIFY(body.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QElapsedTimer waited;
    waited.start();
    qint64 read = 0;
    std::thread reader([&body, &read] {
        char c;
        read = body.read(&c, 1);
    });
    QTRY_VERIFY(body.isReadWaiting());
    body.fail();
    reader.join();
    QCOMPARE(read, qint64(-1));
    // Far below the 30 seconds allowed for silence, so it was fail() that ended the read.
    QVERIFY(waited.elapsed() < 5000);
    QVERIFY(body.atEnd());
}

void TestArrivingBody::silenceEndsAWaitingRead()
{
    ArrivingBytesDevice body(200);
    QVERIFY(body.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    qint64 read = 0;
    std::thread([&body, &read] {
        char c;
        read = body.read(&c, 1);
    }).join();
    QCOMPARE(read, qint64(-1));
    // Once the wait has run out the body stays failed, and bytes arriving later do not revive it.
    body.append("late");
    char c;
    QCOMPARE(body.read(&c, 1), qint64(-1));
}

// The GUI thread, where the player opens the body and seeks in it, must not wait for the
// network: its read of bytes not there yet fails at once, that read alone.
void TestArrivingBody::readOnItsOwnThreadNeverWaits()
{
    ArrivingBytesDevice body(30000);
    body.setAnnouncedLength(6);
    QVERIFY(body.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    body.append("abc");
    QCOMPARE(body.takeRefusedRead(), qint64(-1));
    QVERIFY(body.seek(3));
    QElapsedTimer waited;
    waited.start();
    char c;
    QCOMPARE(body.read(&c, 1), qint64(-1));
    QVERIFY(waited.elapsed() < 100);
    // Gives the position of the refused read once, then -1 until another read is refused.
    QCOMPARE(body.takeRefusedRead(), qint64(3));
    QCOMPARE(body.takeRefusedRead(), qint64(-1));
    QVERIFY(!body.atEnd());
    body.append("def");
    // The refused read did not move the position, so reading goes on at byte 3.
    QCOMPARE(body.read(10), QByteArray("def"));
    QCOMPARE(body.takeRefusedRead(), qint64(-1));
}

QTEST_GUILESS_MAIN(TestArrivingBody)
#include "tst_arrivingbody.moc"
