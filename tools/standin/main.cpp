// Runs the stand-in web service on 127.0.0.1 for trying the app by hand:
//   plvr_standin_service CERT.pem KEY.pem ACCOUNTS.json [PORT]
// ACCOUNTS.json: [{"username": "...", "password": "...", "id": 1, "firstName": "...",
//                  "lastName": "...", "testGroupId": 22}, ...]
#include "StandInService.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s CERT.pem KEY.pem ACCOUNTS.json [PORT]\n", argv[0]);
        return 2;
    }
    QFile certFile(args.at(1)), keyFile(args.at(2)), accountsFile(args.at(3));
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly) || !accountsFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the certificate, key or accounts file\n");
        return 1;
    }
    StandInService service;
    for (const QJsonValue &v : QJsonDocument::fromJson(accountsFile.readAll()).array()) {
        const QJsonObject o = v.toObject();
        service.addAccount({o.value("username").toString(), o.value("password").toString(),
                            qint64(o.value("id").toDouble()), o.value("firstName").toString(),
                            o.value("lastName").toString(), o.value("testGroupId")});
    }
    const quint16 port = service.listen(QSslCertificate(certFile.readAll()), QSslKey(keyFile.readAll(), QSsl::Rsa),
                                        args.size() > 4 ? quint16(args.at(4).toUInt()) : 0);
    if (port == 0) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    std::printf("%s\n", qPrintable(service.baseUrl()));
    std::fflush(stdout);
    return app.exec();
}
