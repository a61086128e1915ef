#include "BankPicture.h"

#include "StudyHost.h"
#include "Paths.h"

#include <QDir>

QString BankPicture::filePath(const QString &source)
{
    const QString prefix = StudyHost::FOLDER_ASSETS + QStringLiteral("/images/");
    if (!source.startsWith(prefix))
        return {};
    const QString folder = QDir(Paths::installFolder()).filePath(prefix);
    return Paths::fileInFolder(folder, source.mid(prefix.size()));
}
