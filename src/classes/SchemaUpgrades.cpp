#include "SchemaUpgrades.h"

#include "DAL.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QtDebug>

#include <utility>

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
    m_postUpgradeScript.reset();
    const bool last = version == getRequiredVersion();
    loadScript(QString::number(version) + QStringLiteral(".txt"), [this, last](const QString &script) {
        if (last)
            startPostUpgrade(script);
        else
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
    const std::optional<QString> postUpgrade = std::exchange(m_postUpgradeScript, std::nullopt);
    switch (runUpgradeScript(script, QString::number(before + 1) + QStringLiteral(".txt"),
                             postUpgrade ? &*postUpgrade : nullptr)) {
    case ScriptRun::Failed:
        abortUpgrades();
        return;
    case ScriptRun::ReachedRequired:
        runHandler(startUpgrades_successHandler);
        return;
    case ScriptRun::NeedsPostUpgrade:
        startPostUpgrade(script);
        return;
    case ScriptRun::Committed:
        break;
    }
    int version = 0;
    try {
        version = getCurrentVersion();
    } catch (const DatabaseError &e) {
        qWarning() << "Schema upgrade: cannot read the version:" << e.message();
        abortUpgrades();
        return;
    }
    // Reached in the meantime by another instance, which ran the post-upgrade with it.
    if (version == getRequiredVersion()) {
        runHandler(startUpgrades_successHandler);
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

void SchemaUpgrades::startPostUpgrade(const QString &script)
{
    loadScript(QStringLiteral("post-upgrade.txt"), [this, script](const QString &postUpgrade) {
        m_postUpgradeScript = postUpgrade;
        processUpgradeOfVersion(script);
    });
}

SchemaUpgrades::ScriptRun SchemaUpgrades::runUpgradeScript(const QString &script, const QString &scriptName,
                                                           const QString *postUpgrade)
{
    std::unique_ptr<DAL> dal;
    ScriptRun outcome = ScriptRun::Committed;
    try {
        dal = std::make_unique<DAL>();
        dal->beginTransaction();
        for (const QString &statement : splitScript(script))
            dal->executeUnnamed(statement);
        if (dal->getVersionNumber() == getRequiredVersion()) {
            if (!postUpgrade) {
                dal->rollbackTransaction();
                dal->dispose();
                return ScriptRun::NeedsPostUpgrade;
            }
            for (const QString &statement : splitScript(*postUpgrade))
                dal->executeUnnamed(statement);
            outcome = ScriptRun::ReachedRequired;
        }
        dal->commitTransaction();
    } catch (const DatabaseError &e) {
        qWarning() << "Schema upgrade:" << scriptName << (postUpgrade ? "with post-upgrade.txt" : "") << "failed:"
                   << e.message();
        if (dal) {
            try {
                dal->rollbackTransaction();
            } catch (const DatabaseError &) {
                // dispose() below rolls back whatever is still open.
            }
            dal->dispose();
        }
        return ScriptRun::Failed;
    }
    dal->dispose();
    return outcome;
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
    } catch (...) {
        qWarning() << "Schema upgrade: a callback raised something other than an exception";
    }
}
