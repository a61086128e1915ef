#include "PLVRMultipleChoiceQuestions.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("plvr-lgv"));
    QApplication::setApplicationVersion(QStringLiteral(PLVR_APP_VERSION));
    PLVRMultipleChoiceQuestions::installDPIProvider();
    PLVRMultipleChoiceQuestions app;
    app.resize(360, 640); // a phone-shaped window
    app.show();
    app.start();
    return application.exec();
}
