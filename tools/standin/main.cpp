// Runs the stand-in web service on 127.0.0.1 for trying the app by hand, and prints its base address.
#include "StandInService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace {
const char *const ACCOUNTS_VARIABLE = "PLVR_STANDIN_ACCOUNTS";

QByteArray readFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + name.toStdString());
    return file.readAll();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The stand-in web service, over HTTPS on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption cert(QStringLiteral("cert"), QStringLiteral("PEM certificate for 127.0.0.1."), QStringLiteral("FILE"));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("PEM RSA key of the certificate."), QStringLiteral("FILE"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("SQLite file the service keeps its data in (default: memory only)."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (default: any free one)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    // Passwords stay off the command line, which every user of the machine can read.
    const QCommandLineOption accounts(
        QStringLiteral("accounts"),
        QStringLiteral("File of accounts to add or replace, one a line: username:password:id:firstName:lastName[:testGroupId]"
                       " (testGroupId defaults to 22). The environment variable %1 may hold more lines.")
            .arg(QLatin1String(ACCOUNTS_VARIABLE)),
        QStringLiteral("FILE"));
    const QCommandLineOption video(QStringLiteral("video"), QStringLiteral("A lesson video's id and the file it is answered with (repeatable)."),
                                   QStringLiteral("id:file"));
    const QCommandLineOption videoRate(QStringLiteral("video-rate"),
                                       QStringLiteral("Send videos no faster than this many bytes a second, as over a slow line."),
                                       QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({cert, key, data, port, accounts, video, videoRate});
    parser.process(app);

    try {
        if (!parser.isSet(cert) || !parser.isSet(key))
            throw std::runtime_error("--cert and --key are required");
        bool portOk = false;
        const uint portNumber = parser.value(port).toUInt(&portOk);
        if (!portOk || portNumber > 65535)
            throw std::runtime_error("--port wants a number from 0 to 65535");
        const QSslCertificate certificate(readFile(parser.value(cert)));
        const QSslKey privateKey(readFile(parser.value(key)), QSsl::Rsa);
        if (certificate.isNull() || privateKey.isNull())
            throw std::runtime_error("the certificate or key is not PEM");

        StandInService service(parser.value(data));
        QList<StandInService::Account> added;
        if (parser.isSet(accounts))
            added += StandInService::parseAccounts(QString::fromUtf8(readFile(parser.value(accounts))));
        added += StandInService::parseAccounts(qEnvironmentVariable(ACCOUNTS_VARIABLE));
        for (const StandInService::Account &account : std::as_const(added))
            service.addAccount(account);
        for (const QString &value : parser.values(video)) {
            bool idOk = false;
            const qint64 id = value.section(QLatin1Char(':'), 0, 0).toLongLong(&idOk);
            const QString file = value.section(QLatin1Char(':'), 1);
            if (!idOk || file.isEmpty())
                throw std::runtime_error("--video wants id:file, not " + value.toStdString());
            service.addVideoFile(id, file);
        }
        bool rateOk = false;
        const qint64 rate = parser.value(videoRate).toLongLong(&rateOk);
        if (!rateOk || rate < 0)
            throw std::runtime_error("--video-rate wants a number of bytes a second");
        service.setVideoBytesPerSecond(rate);
        if (service.listen(certificate, privateKey, quint16(portNumber)) == 0)
            throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(portNumber));
        std::printf("%s\n", qPrintable(service.baseUrl()));
        std::fflush(stdout);
        return app.exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "plvr_standin_service: %s\n", e.what());
        return 1;
    }
}
