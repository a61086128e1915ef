#include "ApplicationSettings.h"
#include "SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstRunHasTheDefaults();
    void savedRecordReadsBackWhole();
    void missingFieldKeepsItsDefault();
    void foreignValueIsIgnored();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSettings::init()
{
    dir = std::make_unique<QTemporaryDir>();
    SettingsStore::setFile(dir->filePath("settings.ini"));
}

void TestSettings::cleanup()
{
    SettingsStore::setFile(QString());
}

void TestSettings::firstRunHasTheDefaults()
{
    QVERIFY(!SettingsStore::load(ApplicationSettings::TYPE_ALIAS, ApplicationSettings::TYPE_ALIAS));
    const ApplicationSettings s;
    QCOMPARE(s.username, QString());
    QVERIFY(s.showNarrativeFirstUseMessage && s.showFiftyFiftyFirstUseMessage && s.showRevealFirstUseMessage);
    QCOMPARE(s.quickTestNumberOfQuestions, 10);
    QVERIFY(!s.quickTestIncludeMyQuestions);
    QVERIFY(!s.onlyShowOfflineLessonVideos);
}

void TestSettings::savedRecordReadsBackWhole()
{
    ApplicationSettings s;
    s.username = "driver one";
    s.showFiftyFiftyFirstUseMessage = false;
    s.quickTestNumberOfQuestions = 25;
    s.quickTestIncludeMyQuestions = true;
    s.onlyShowOfflineLessonVideos = true;
    SettingsStore::save(ApplicationSettings::TYPE_ALIAS, s.toVariantMap());

    const auto stored = SettingsStore::load(ApplicationSettings::TYPE_ALIAS, ApplicationSettings::TYPE_ALIAS);
    QVERIFY(stored);
    const ApplicationSettings back = ApplicationSettings::fromVariantMap(*stored);
    QCOMPARE(back.username, s.username);
    QCOMPARE(back.showNarrativeFirstUseMessage, true);
    QCOMPARE(back.showFiftyFiftyFirstUseMessage, false);
    QCOMPARE(back.showRevealFirstUseMessage, true);
    QCOMPARE(back.quickTestNumberOfQuestions, 25);
    QCOMPARE(back.quickTestIncludeMyQuestions, true);
    QCOMPARE(back.onlyShowOfflineLessonVideos, true);

    // The record has no password field, and nothing else lands in the file.
    QVERIFY(!SettingsStore::file().isEmpty());
    QFile f(SettingsStore::file());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!f.readAll().contains("password"));
}

void TestSettings::missingFieldKeepsItsDefault()
{
    QVariantMap partial = ApplicationSettings().toVariantMap();
    partial.remove("quickTestNumberOfQuestions");
    partial["showRevealFirstUseMessage"] = false;
    partial["showNarrativeFirstUseMessage"] = "garbage"; // neither flag nor "true"/"false"
    SettingsStore::save(ApplicationSettings::TYPE_ALIAS, partial);
    const auto stored = SettingsStore::load(ApplicationSettings::TYPE_ALIAS, ApplicationSettings::TYPE_ALIAS);
    QVERIFY(stored);
    const ApplicationSettings back = ApplicationSettings::fromVariantMap(*stored);
    QCOMPARE(back.quickTestNumberOfQuestions, 10);
    QCOMPARE(back.showRevealFirstUseMessage, false);
    QCOMPARE(back.showNarrativeFirstUseMessage, true);

    partial["quickTestNumberOfQuestions"] = -7;
    QCOMPARE(ApplicationSettings::fromVariantMap(partial).quickTestNumberOfQuestions, 10);
}

void TestSettings::foreignValueIsIgnored()
{
    {
        QSettings raw(SettingsStore::file(), QSettings::IniFormat);
        raw.setValue(ApplicationSettings::TYPE_ALIAS, "not a record");
    }
    QVERIFY(!SettingsStore::load(ApplicationSettings::TYPE_ALIAS, ApplicationSettings::TYPE_ALIAS));
    SettingsStore::save(ApplicationSettings::TYPE_ALIAS, QVariantMap{{"type", "other"}});
    QVERIFY(!SettingsStore::load(ApplicationSettings::TYPE_ALIAS, ApplicationSettings::TYPE_ALIAS));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
