#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Brings the working database to the version the application needs: the shipped scripts
// of assets/data/upgrades/ run one version at a time, each in a transaction of its own on a
// connection of its own; post-upgrade.txt, which reconciles counts and learners' rows, runs
// in the transaction of the script that reaches the required version, so that the version
// never reads as reached while the post-upgrade is undone.
// An object makes one attempt only. Callbacks run from the event loop, never from inside
// startUpgrades (except the success callback when nothing needs doing).
class SchemaUpgrades : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    // The version this edition's shipped scripts bring the database to; the application
    // object's DATABASE_VERSION is this one.
    static constexpr int DATABASE_VERSION = 39;

    explicit SchemaUpgrades(int requiredVersion = DATABASE_VERSION, QObject *parent = nullptr);
    ~SchemaUpgrades() override;

    bool upgradeHasBeenAttempted = false;
    Handler startUpgrades_successHandler;
    Handler startUpgrades_errorHandler;

    // Reads the stored version on a connection of its own. Throws DatabaseError (as when
    // neither the working nor the shipped database exists).
    int getCurrentVersion();
    int getRequiredVersion() const { return m_requiredVersion; }
    // Also true when the stored version is higher than the required one. Throws as above.
    bool isUpgradeRequired();

    // Starts the chain; either handler may be empty. A second call does nothing.
    // Throws what the first version read throws.
    void startUpgrades(Handler successHandler = {}, Handler errorHandler = {});
    void startUpgradeOfVersion(int version);
    void abortUpgrades();
    void processUpgradeOfVersion(const QString &script);

    // The scripts' folder in the install folder.
    static QString upgradesFolder();
    // The statements of a script: split at "---" lines with LF ends, or, when that gives
    // a single piece, at "---" lines with CR LF ends.
    static QStringList splitScript(const QString &text);

private:
    struct ScriptLoad;
    enum class ScriptRun {
        Failed,           // rolled back, the failure handler is due
        Committed,        // committed below the required version
        ReachedRequired,  // committed together with the post-upgrade
        NeedsPostUpgrade, // reached the required version without the post-upgrade at hand: rolled back
    };

    // Loads post-upgrade.txt, then runs the script with it.
    void startPostUpgrade(const QString &script);
    ScriptRun runUpgradeScript(const QString &script, const QString &scriptName, const QString *postUpgrade);
    void loadScript(const QString &fileName, std::function<void(const QString &)> loaded);
    void completeLoad();
    void runHandler(const Handler &handler);

    std::unique_ptr<ScriptLoad> urlLoader;
    int m_requiredVersion;
    // Version the running numbered script started from; a script must raise it.
    int m_versionBeforeScript = 0;
    // The post-upgrade text loaded for the script about to run, if any.
    std::optional<QString> m_postUpgradeScript;
};
