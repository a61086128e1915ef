#include "BankPicture.h"

#include "PLVRMultipleChoiceQuestions.h"
#include "Paths.h"

#include <QDir>

QString BankPicture::filePath(const QString &source)
{
    const QString prefix = PLVRMultipleChoiceQuestions::FOLDER_ASSETS + QStringLiteral("/images/");
    if (!source.startsWith(prefix))
        return {};
    const QString folder = QDir(Paths::installFolder()).filePath(prefix);
    return Paths::fileInFolder(folder, source.mid(prefix.size()));
}
