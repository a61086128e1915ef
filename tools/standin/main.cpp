// Runs the stand-in web service on 127.0.0.1 for trying the app by hand, and prints its base address.
#include "StandInService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace {
QByteArray readFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + name.toStdString());
    return file.readAll();
}

// "username:password:id:firstName:lastName[:testGroupId]"
StandInService::Account parseAccount(const QString &value)
{
    const QStringList parts = value.split(QLatin1Char(':'));
    bool idOk = false;
    const qint64 id = parts.value(2).toLongLong(&idOk);
    if ((parts.size() != 5 && parts.size() != 6) || parts[0].isEmpty() || !idOk)
        throw std::runtime_error("--account wants username:password:id:firstName:lastName[:testGroupId], not " + value.toStdString());
    QJsonValue group = 22;
    if (parts.size() == 6) {
        bool groupOk = false;
        const qint64 number = parts[5].toLongLong(&groupOk);
        group = groupOk ? QJsonValue(number) : QJsonValue(parts[5]);
    }
    return {parts[0], parts[1], id, parts[3], parts[4], group};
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
    const QCommandLineOption account(QStringLiteral("account"),
                                     QStringLiteral("An account to add or replace (repeatable); testGroupId defaults to 22."),
                                     QStringLiteral("username:password:id:firstName:lastName[:testGroupId]"));
    parser.addOptions({cert, key, data, port, account});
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
        for (const QString &value : parser.values(account))
            service.addAccount(parseAccount(value));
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
