/*
 * Checks an HTTPS client that posts form fields, using servers on the local machine.
 * initTestCase() starts a StandInService with a test certificate and makes WebRequest trust it;
 * run() then sends a request, waits for its result or fault signal and packs either into an
 * Outcome. Tests compare that with what the service recorded, and some bring their own server to
 * stay silent, hang up or cut a reply short. The service is shared by all tests, so they compare
 * request counts with an earlier value and undo any delay they set.
 */
#include "StandInService.h"
#include "TestCertificates.h"
#include "platform/WebRequest.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestWebRequest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formEncoding_data();
    void formEncoding();
    void postsFieldsOverVerifiedTls();
    void statusReplyIsAResultNotAFault();
    void untrustedCertificateIsRefused();
    void noAnswerIsAFault();
    void replyCutShortIsAFault_data();
    void replyCutShortIsAFault();
    void slowAnswerMeetsTheDeadline();
    void onlyHttpsIsSentTo_data();
    void onlyHttpsIsSentTo();
    void redirects_data();
    void redirects();
    void cleanupTestCase() { service.reset(); }

private:
    // With fault set, body holds the fault text and status stays 0; otherwise the two are the HTTP
    // status and the reply's body.
    struct Outcome
    {
        bool fault = false;
        int status = 0;
        QString body;
    };
    Outcome run(WebRequest &request, const WebParameters &parameters);

    std::unique_ptr<TestCertificates> certificates;
    std::unique_ptr<StandInService> service;
};

// Runs once before all tests. The service must be listening and its certificate trusted before the
// first request goes out.
void TestWebRequest::initTestCase()
{
    certificates = std::make_unique<TestCertificates>();
    service = std::make_unique<StandInService>();
    // The password is made of characters that form encoding has to escape: plus, space, ampersand,
    // equals, percent and a letter outside ASCII.
    service->addAccount({"amy", "p+ss &=w%rd ü", 501, "Amy", "Driver", 22});
    QVERIFY(service->listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa)) != 0);
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
}


TestWebRequest::Outcome TestWebRequest::run(WebRequest &request, const WebParameters &parameters)
{
    // Both spies are in place before send(), so no signal can be missed.
    QSignalSpy results(&request, &WebRequest::resultReceived);
    QSignalSpy faults(&request, &WebRequest::faultOccurred);
    request.send(parameters);
    // Waits for whichever signal comes first. After 20 seconds it gives up and reports a fault
    // with a text of its own, so timeouts set by the tests need to be shorter than that.
    if (!QTest::qWaitFor([&] { return results.count() + faults.count() > 0; }, 20000))
        return {true, 0, "timed out in the test"};
    Outcome outcome;
    if (!faults.isEmpty()) {
        outcome.fault = true;
        outcome.body = faults.first().at(0).toString();
    } else {
        outcome.status = results.first().at(0).toInt();
        outcome.body = results.first().at(1).toString();
    }
    return outcome;
}

void TestWebRequest::formEncoding_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("encoded");
    // A bare plus would be read as a space by a form decoder, so it has to travel as %2B, and a
    // space as %20.
    QTest::newRow("plus") << "a+b" << QByteArray("k=a%2Bb");
    QTest::newRow("space") << "a b" << QByteArray("k=a%20b");
    QTest::newRow("separators") << "x&y=z" << QByteArray("k=x%26y%3Dz");
    // Encoded as UTF-8 first: one letter becomes the two bytes C3 and BC, each escaped.
    QTest::newRow("unicode") << QString::fromUtf8("ü") << QByteArray("k=%C3%BC");
    QTest::newRow("json") << "[{\"id\":1}]" << QByteArray("k=%5B%7B%22id%22%3A1%7D%5D");
}

void TestWebRequest::formEncoding()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, encoded);
    QCOMPARE(WebRequest::encodeForm({{"k", value}}), encoded);
    // Checks the way back too, so that later tests can rely on the service's parser when they
    // compare the password it received.
    QCOMPARE(StandInService::parseForm(encoded).value("k"), value);
}

void TestWebRequest::postsFieldsOverVerifiedTls()
{
    WebRequest request;
    request.setUrl(QUrl(service->baseUrl() + "GetUserAccounts.ashx"));
    const Outcome outcome = run(request, {{"username", "amy"}, {"password", "p+ss &=w%rd ü"}, {"userDeviceId", "-1"}, {"t", "1"}});
    QVERIFY2(!outcome.fault, qPrintable(outcome.body));
    QCOMPARE(outcome.status, 200);
    // 501 is the id given to the account in initTestCase(), so the service recognised both name
    // and password.
    QVERIFY2(outcome.body.contains("\"id\":501"), qPrintable(outcome.body));
    QCOMPARE(service->lastRequest("GetUserAccounts.ashx").value("password"), QString("p+ss &=w%rd ü"));
    // The fields must not show up in the URL, where a password could end up in logs.
    QVERIFY(request.url().query().isEmpty());
}

void TestWebRequest::statusReplyIsAResultNotAFault()
{
    // Any complete HTTP reply is a result, whatever its status; a fault is for exchanges that
    // failed. The 302 here has no Location, so there is nothing to follow.
    for (int status : {302, 404, 500}) {
        service->setNextReply("PullMcqData.ashx", status, "broken");
        WebRequest request;
        request.setUrl(QUrl(service->baseUrl() + "PullMcqData.ashx"));
        const Outcome outcome = run(request, {{"username", "amy"}});
        QVERIFY2(!outcome.fault, qPrintable(outcome.body));
        QCOMPARE(outcome.status, status);
        if (status != 302) // a redirect without a target carries no body worth reading
            QCOMPARE(outcome.body, QString("broken"));
    }
}

void TestWebRequest::untrustedCertificateIsRefused()
{
    WebRequest request;
    // Gives this request a configuration that does not include the test certificate, so the
    // service it otherwise trusts becomes unknown to it.
    request.useOwnManager(QSslConfiguration::defaultConfiguration());
    request.setUrl(QUrl(service->baseUrl() + "GetUserAccounts.ashx"));
    // Earlier tests have already called this page, so only the difference counts.
    const int before = service->requestCount("GetUserAccounts.ashx");
    const Outcome outcome = run(request, {{"username", "amy"}, {"password", "p+ss &=w%rd ü"}});
    QVERIFY(outcome.fault);
    QVERIFY(!outcome.body.contains("p+ss"));
    // The TLS handshake fails before any field is sent, so the service must not have seen a
    // request.
    QCOMPARE(service->requestCount("GetUserAccounts.ashx"), before);
}

void TestWebRequest::noAnswerIsAFault()
{
    // A server that accepts the connection and never answers: the transfer timeout ends it.
    QTcpServer silent;
    // The system accepts connections for a listening server by itself, so the client connects but
    // its TLS handshake gets no reply.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    WebRequest request;
    request.setTimeout(300);
    request.setUrl(QUrl(QString("https://127.0.0.1:%1/Remoting/GetUserAccounts.ashx").arg(silent.serverPort())));
    QVERIFY(run(request, {{"username", "amy"}}).fault);

    // A server that closes every connection at once (one that stays listening, so that no other
    // test can take its port meanwhile).
    QTcpServer closing;
    QVERIFY(closing.listen(QHostAddress::LocalHost));
    int accepted = 0;
    connect(&closing, &QTcpServer::newConnection, &closing, [&] {
        // One signal can stand for several waiting connections, hence the loop until none is left.
        while (QTcpSocket *socket = closing.nextPendingConnection()) {
            ++accepted;
            // abort() drops the connection at once, without the orderly close that
            // disconnectFromHost() would do.
            socket->abort();
            socket->deleteLater();
        }
    });
    WebRequest closed;
    closed.setUrl(QUrl(QString("https://127.0.0.1:%1/Remoting/GetUserAccounts.ashx").arg(closing.serverPort())));
    QVERIFY(run(closed, {{"username", "amy"}}).fault);
    // Shows that the client did reach the server, so the fault came from the closed connection and
    // not from a failure to connect.
    QVERIFY(accepted > 0);
}

void TestWebRequest::replyCutShortIsAFault_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("fault");
    // The body is the two digits plus CR and LF, which makes the 4 bytes promised.
    QTest::newRow("whole") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n57\r\n") << false;
    QTest::newRow("6 bytes promised, 2 sent") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n57") << true;
    // The chunk of 2 bytes is whole, but the closing chunk of size 0 is absent, so the client
    // cannot know that the body is complete.
    QTest::newRow("chunked, no last chunk")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n57\r\n") << true;
}

void TestWebRequest::replyCutShortIsAFault()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, fault);
    // A server that answers every request with these bytes and then closes the connection.
    QSslServer server;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The trusted certificate is used here as well, so that the handshake succeeds and only the
    // reply decides the outcome.
    tls.setLocalCertificate(QSslCertificate(certificates->certificatePem()));
    tls.setPrivateKey(QSslKey(certificates->keyPem(), QSsl::Rsa));
    server.setSslConfiguration(tls);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // Unlike newConnection, this signal comes when the socket is in the queue, which for a TLS
    // server means after the handshake.
    connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, reply] {
                socket->readAll();
                socket->write(reply);
                // Sends what is still waiting to be written before closing; abort() could lose
                // part of the reply and make the whole one look cut short.
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    WebRequest request;
    request.setUrl(QUrl(QString("https://127.0.0.1:%1/Remoting/CreateUserDevice.ashx").arg(server.serverPort())));
    const Outcome outcome = run(request, {{"userId", "501"}});
    QCOMPARE(outcome.fault, fault);
    if (!fault)
        QCOMPARE(outcome.body, QString("57\r\n"));
}

void TestWebRequest::slowAnswerMeetsTheDeadline()
{
    // Within the inactivity timeout, beyond the deadline.
    service->setReplyDelay("GetUserAccounts.ashx", 3000);
    WebRequest request;
    request.setTimeout(20000);
    request.setDeadline(500);
    request.setUrl(QUrl(service->baseUrl() + "GetUserAccounts.ashx"));
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = run(request, {{"username", "amy"}});
    const qint64 elapsed = clock.elapsed();
    // Put back before the checks, since a failed one returns at once and the service goes on to
    // serve other tests.
    service->setReplyDelay("GetUserAccounts.ashx", 0);
    QVERIFY(outcome.fault);
    // Tells the request's own deadline apart from other faults, including the one run() reports
    // when it gives up.
    QCOMPARE(outcome.body, WebRequest::TIMED_OUT_FAULT);
    // The lower bound allows for a timer firing slightly early; the upper one lies below the 3000
    // ms delay, so the request cannot have waited for the answer.
    QVERIFY2(elapsed >= 450 && elapsed < 2500, qPrintable(QString::number(elapsed)));
    QVERIFY(!request.isRunning());

    // The deadline is per send: the next one has its own.
    request.setDeadline(5000);
    QCOMPARE(run(request, {{"username", "amy"}}).status, 200);
}

void TestWebRequest::onlyHttpsIsSentTo_data()
{
    QTest::addColumn<QString>("url"); // %1: the port of a server that counts connections
    QTest::addColumn<bool>("sent");
    QTest::newRow("http") << "http://127.0.0.1:%1/Remoting/GetUserAccounts.ashx" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1:%1/x" << false;
    QTest::newRow("no scheme") << "127.0.0.1:%1/x" << false;
    QTest::newRow("file") << "file:///tmp/%1" << false;
    QTest::newRow("empty") << "" << false;
    // Schemes are compared without regard to case, so this row must get as far as connecting.
    QTest::newRow("https, upper case") << "HTTPS://127.0.0.1:%1/x" << true;
}

void TestWebRequest::onlyHttpsIsSentTo()
{
    QFETCH(QString, url);
    QFETCH(bool, sent);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    WebRequest request;
    // The server speaks no TLS, so the HTTPS row ends in a fault too, after this short timeout.
    // Each row therefore expects one fault, and only its text differs.
    request.setTimeout(500);
    // The empty row has no %1, and calling arg() on it would only print a warning.
    request.setUrl(QUrl(url.contains("%1") ? url.arg(server.serverPort()) : url));
    // Watches directly instead of using run(), because the check below has to come after send()
    // but before the event loop runs.
    QSignalSpy faults(&request, &WebRequest::faultOccurred);
    request.send({{"username", "amy"}, {"password", "secret"}});
    QVERIFY(faults.isEmpty()); // never inside send()
    QTRY_COMPARE_WITH_TIMEOUT(faults.count(), 1, 5000);
    QCOMPARE(faults.first().at(0).toString() == WebRequest::NOT_HTTPS_FAULT, !sent);
    // For a refused address, not even a connection may have been opened.
    QCOMPARE(server.hasPendingConnections(), sent);
}

void TestWebRequest::redirects_data()
{
    QTest::addColumn<bool>("sameOrigin");
    QTest::addColumn<int>("status");
    QTest::newRow("307 to another origin") << false << 307;
    QTest::newRow("308 to another origin") << false << 308;
    QTest::newRow("302 to another origin") << false << 302;
    // The one row where the redirect is followed. The others must stop at the first reply, or the
    // password would be sent to another server.
    QTest::newRow("307 to the same origin") << true << 307;
}

void TestWebRequest::redirects()
{
    QFETCH(bool, sameOrigin);
    QFETCH(int, status);
    // Another port is another origin.
    StandInService other;
    QVERIFY(other.listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa)) != 0);
    const QString target = (sameOrigin ? service->baseUrl() : other.baseUrl()) + "GetUserAccounts.ashx";
    service->setNextReply("PullMcqData.ashx", status, "moved", {{"Location", target.toUtf8()}});
    // Taken on the first service: the count rises by 1 if the redirect is followed there and stays
    // the same if it is not.
    const int before = service->requestCount("GetUserAccounts.ashx");

    WebRequest request;
    request.setUrl(QUrl(service->baseUrl() + "PullMcqData.ashx"));
    const Outcome outcome = run(request, {{"username", "amy"}, {"password", "p+ss &=w%rd ü"}});
    QVERIFY2(!outcome.fault, qPrintable(outcome.body));
    // Leaves time for a stray request to arrive, so that the zero below means none was sent, not
    // that none had arrived yet.
    QTest::qWait(200);
    QCOMPARE(other.requestCount("GetUserAccounts.ashx"), 0);
    if (sameOrigin) {
        QCOMPARE(outcome.status, 200);
        QCOMPARE(service->requestCount("GetUserAccounts.ashx"), before + 1);
        // A 307 keeps the method and the body, so the target must receive all fields again,
        // unchanged.
        QCOMPARE(service->lastRequest("GetUserAccounts.ashx").value("password"), QString("p+ss &=w%rd ü"));
        QVERIFY2(outcome.body.contains("\"id\":501"), qPrintable(outcome.body));
    } else {
        // A redirect that is not followed comes back as an ordinary result with its own status,
        // not as a fault.
        QCOMPARE(outcome.status, status);
        QCOMPARE(service->requestCount("GetUserAccounts.ashx"), before);
    }
}

QTEST_MAIN(TestWebRequest)
#include "tst_webrequest.moc"
