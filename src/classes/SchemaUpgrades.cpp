#include "SchemaUpgrades.h"

#include "DAL.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QtDebug>

struct SchemaUpgrades::ScriptLoad
{
    QString path;
    std::function<void(const QString &)> loaded;
};

SchemaUpgrades::SchemaUpgrades(int requiredVersion, QObject *parent)
    : QObject(parent)
    , m_requiredVersion(requiredVersion)
{
}

SchemaUpgrades::~SchemaUpgrades() = default;

QString SchemaUpgrades::upgradesFolder()
{
    return QDir(Paths::installFolder()).filePath(DAL::FOLDER_ASSETS + QStringLiteral("/upgrades"));
}

QStringList SchemaUpgrades::splitScript(const QString &text)
{
    QStringList pieces = text.split(QStringLiteral("\n---\n"));
    if (pieces.size() == 1)
        pieces = text.split(QStringLiteral("\r\n---\r\n"));
    return pieces;
}

int SchemaUpgrades::getCurrentVersion()
{
    DAL dal;
    const int version = dal.getVersionNumber();
    dal.dispose();
    return version;
}

bool SchemaUpgrades::isUpgradeRequired()
{
    return getCurrentVersion() != getRequiredVersion();
}

void SchemaUpgrades::startUpgrades(Handler successHandler, Handler errorHandler)
{
    if (upgradeHasBeenAttempted)
        return;
    upgradeHasBeenAttempted = true;

    const int version = getCurrentVersion();
    if (version == getRequiredVersion()) {
        if (successHandler)
            successHandler();
        return;
    }
    startUpgrades_successHandler = std::move(successHandler);
    startUpgrades_errorHandler = std::move(errorHandler);
    startUpgradeOfVersion(version + 1);
}

void SchemaUpgrades::startUpgradeOfVersion(int version)
{
    m_versionBeforeScript = version - 1;
    loadScript(QString::number(version) + QStringLiteral(".txt"), [this](const QString &script) {
        processUpgradeOfVersion(script);
    });
}

void SchemaUpgrades::abortUpgrades()
{
    runHandler(startUpgrades_errorHandler);
}

void SchemaUpgrades::processUpgradeOfVersion(const QString &script)
{
    const int before = m_versionBeforeScript;
    if (!runUpgradeScript(script, QString::number(before + 1) + QStringLiteral(".txt"))) {
        abortUpgrades();
        return;
    }
    int version = 0;
    try {
        version = getCurrentVersion();
    } catch (const DatabaseError &e) {
        qWarning() << "Schema upgrade: cannot read the version:" << e.message();
        abortUpgrades();
        return;
    }
    if (version == getRequiredVersion()) {
        startPostUpgrade();
        return;
    }
    // A script that leaves the version where it was would be asked for again and again.
    if (version <= before) {
        qWarning() << "Schema upgrade: script" << before + 1 << "left the version at" << version;
        abortUpgrades();
        return;
    }
    startUpgradeOfVersion(version + 1);
}

void SchemaUpgrades::startPostUpgrade()
{
    loadScript(QStringLiteral("post-upgrade.txt"), [this](const QString &script) { processPostUpgrade(script); });
}

void SchemaUpgrades::processPostUpgrade(const QString &script)
{
    if (!runUpgradeScript(script, QStringLiteral("post-upgrade.txt"))) {
        abortUpgrades();
        return;
    }
    runHandler(startUpgrades_successHandler);
}

bool SchemaUpgrades::runUpgradeScript(const QString &script, const QString &scriptName)
{
    const QStringList statements = splitScript(script);
    std::unique_ptr<DAL> dal;
    try {
        dal = std::make_unique<DAL>();
        dal->beginTransaction();
        for (const QString &statement : statements)
            dal->executeUnnamed(statement);
        dal->commitTransaction();
    } catch (const DatabaseError &e) {
        qWarning() << "Schema upgrade:" << scriptName << "failed:" << e.message();
        if (dal) {
            try {
                dal->rollbackTransaction();
            } catch (const DatabaseError &) {
                // dispose() below rolls back whatever is still open.
            }
            dal->dispose();
        }
        return false;
    }
    dal->dispose();
    return true;
}

void SchemaUpgrades::loadScript(const QString &fileName, std::function<void(const QString &)> loaded)
{
    urlLoader = std::make_unique<ScriptLoad>(ScriptLoad{QDir(upgradesFolder()).filePath(fileName), std::move(loaded)});
    // Completes from the event loop, as a file load does.
    QMetaObject::invokeMethod(this, &SchemaUpgrades::completeLoad, Qt::QueuedConnection);
}

void SchemaUpgrades::completeLoad()
{
    if (!urlLoader)
        return;
    const std::unique_ptr<ScriptLoad> load = std::move(urlLoader);

    QFile file(load->path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Schema upgrade: cannot read" << load->path;
        abortUpgrades();
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // Invalid UTF-8 would be stored as replacement characters in the content.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        qWarning() << "Schema upgrade:" << load->path << "is not UTF-8 text";
        abortUpgrades();
        return;
    }
    load->loaded(text);
}

void SchemaUpgrades::runHandler(const Handler &handler)
{
    if (!handler)
        return;
    // No exception may cross the event loop.
    try {
        const Handler copy = handler;
        copy();
    } catch (const std::exception &e) {
        qWarning() << "Schema upgrade: a callback raised:" << e.what();
    }
}
