#include "PLVRMultipleChoiceQuestions.h"
#include "Paths.h"
#include "platform/WebRequest.h"

#include <QApplication>
#include <QFile>
#include <QSslCertificate>

#ifndef PLVR_TRUSTED_CERTIFICATE
#define PLVR_TRUSTED_CERTIFICATE ""
#endif

namespace {
// An edition built against a local service trusts its certificate too; verification stays on.
void trustBuiltInCertificate()
{
    const QString path = QStringLiteral(PLVR_TRUSTED_CERTIFICATE);
    if (path.isEmpty())
        return;
    QFile file(path);
    const QList<QSslCertificate> certificates =
        file.open(QIODevice::ReadOnly) ? QSslCertificate::fromData(file.readAll(), QSsl::Pem) : QList<QSslCertificate>();
    if (certificates.isEmpty()) {
        qWarning("No certificate could be read from %s", qPrintable(path));
        return;
    }
    WebRequest::addTrustedCertificates(certificates);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Paths::setApplicationIdentifier(PLVRMultipleChoiceQuestions::APPLICATION_ID);
    QApplication::setApplicationVersion(QStringLiteral(PLVR_APP_VERSION));
    trustBuiltInCertificate(); // before the first request: pooled connections keep their TLS settings
    PLVRMultipleChoiceQuestions::installDPIProvider();
    PLVRMultipleChoiceQuestions app;
    app.resize(360, 640); // a phone-shaped window
    app.show();
    app.start();
    return application.exec();
}
