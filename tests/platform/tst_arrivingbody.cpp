#include "ArrivingBytesDevice.h"
#include "Mp4Opening.h"

#include <QtEndian>
#include <QtTest>

#include <thread>

namespace {
QByteArray box(const char *type, qint64 bodyBytes)
{
    QByteArray b(8, '\0');
    qToBigEndian<quint32>(quint32(8 + bodyBytes), b.data());
    b.replace(4, 4, type);
    return b + QByteArray(bodyBytes, 'x');
}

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
};

void TestArrivingBody::indexEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("expected");
    const QByteArray ftyp = box("ftyp", 24);
    QTest::newRow("index first") << ftyp + box("moov", 100) + box("mdat", 50) << qint64(32 + 108);
    QTest::newRow("index first, media not yet there") << ftyp + box("free", 0) + box("moov", 100) << qint64(32 + 8 + 108);
    QTest::newRow("index not whole yet") << ftyp + box("moov", 100).left(60) << qint64(-1);
    QTest::newRow("index after the media") << ftyp + box("mdat", 50) + box("moov", 100) << qint64(-1);
    QTest::newRow("64-bit media box first") << ftyp + largeBox("mdat", 10) + box("moov", 10) << qint64(-1);
    QTest::newRow("64-bit box before the index") << ftyp + largeBox("uuid", 10) + box("moov", 10) << qint64(32 + 26 + 18);
    QTest::newRow("not an MP4 file") << QByteArray("<!DOCTYPE html><html></html>") << qint64(-1);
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
    QCOMPARE(body.read(10), QByteArray("abc"));
    QVERIFY(!body.atEnd());
    std::thread feeder([&body] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        body.append("def");
        body.finish();
    });
    QCOMPARE(body.read(10), QByteArray("def"));
    feeder.join();
    QVERIFY(body.atEnd());
    // Random access: a player seeks back within what arrived.
    QVERIFY(body.seek(1));
    QCOMPARE(body.read(2), QByteArray("bc"));
}

void TestArrivingBody::failureEndsAWaitingRead()
{
    ArrivingBytesDevice body(30000);
    QVERIFY(body.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    std::thread stopper([&body] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        body.fail();
    });
    QElapsedTimer waited;
    waited.start();
    char c;
    QCOMPARE(body.read(&c, 1), qint64(-1));
    stopper.join();
    QVERIFY(waited.elapsed() < 5000);
    QVERIFY(body.atEnd());
}

void TestArrivingBody::silenceEndsAWaitingRead()
{
    ArrivingBytesDevice body(200);
    QVERIFY(body.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    char c;
    QCOMPARE(body.read(&c, 1), qint64(-1));
    body.append("late");
    QCOMPARE(body.read(&c, 1), qint64(-1));
}

QTEST_GUILESS_MAIN(TestArrivingBody)
#include "tst_arrivingbody.moc"
