#include "DAL.h"
#include "ObjectContext.h"
#include "OfflineCredential.h"
#include "ProgressFixture.h"
#include "TestSupport.h"
#include "User.h"

#include <QFile>
#include <QtTest>

#include <stdexcept>

class TestUsers : public QObject
{
    Q_OBJECT
private slots:
    void credentialForm();
    void credentialMatches_data();
    void credentialMatches();
    void createMakesEveryProgressRowOfItsTestType();
    void createFromAPreparedCredential();
    void secondAccountLeavesTheFirstAlone();
    void createWithUnknownTestTypeInsertsNothing();
    void failedCreateLeavesNothing_data();
    void failedCreateLeavesNothing();
    void finders();
    void offlineSignIn_data();
    void offlineSignIn();
    void legacyCredentialIsUpgraded();
    void noStoredValueHoldsThePassword();
    void deviceAndSynchronisationMarksAreStored();
};

namespace {

qint64 scalar(DAL &dal, const QString &sql, const QVariantMap &parameters = {})
{
    return dal.executeUnnamed(sql, parameters).data.value(0).first().toLongLong();
}

QString storedCredential(DAL &dal, int userId)
{
    return dal.executeUnnamed("SELECT password FROM users WHERE id = @id", {{"@id", userId}})
        .data.value(0)
        .value("password")
        .toString();
}

// Row counts of every table a user's creation writes, for "nothing changed" checks.
QList<qint64> progressCounts(DAL &dal)
{
    QList<qint64> counts;
    for (const char *table : {"users", "userQuestions", "userTopics", "userModules", "userCaseStudies"})
        counts << scalar(dal, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
    return counts;
}

bool fileContains(const QString &file, const QString &text)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.readAll().contains(text.toUtf8());
}

} // namespace

void TestUsers::credentialForm()
{
    const QString first = OfflineCredential::hash("Secret-1");
    const QString second = OfflineCredential::hash("Secret-1");
    QVERIFY(first != second); // a fresh salt each time

    const QStringList parts = first.split('$');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts.at(0), QString("pbkdf2-sha256"));
    QCOMPARE(parts.at(1).toInt(), OfflineCredential::ITERATIONS);
    QCOMPARE(QByteArray::fromBase64(parts.at(2).toLatin1()).size(), 16);
    QCOMPARE(QByteArray::fromBase64(parts.at(3).toLatin1()).size(), 32);
    QVERIFY(!first.contains("Secret-1"));
    QVERIFY(OfflineCredential::isHashed(first));
    QVERIFY(OfflineCredential::matches(first, "Secret-1"));
    QVERIFY(OfflineCredential::matches(second, "Secret-1"));
}

void TestUsers::credentialMatches_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");

    // Few iterations keep the table fast; the stored value names its own count.
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QString hashed = OfflineCredential::hash("Secret-1", salt, 10);
    const QStringList parts = hashed.split('$');
    QByteArray tamperedHash = QByteArray::fromBase64(parts.at(3).toLatin1());
    tamperedHash[0] = char(tamperedHash.at(0) ^ 1);

    QTest::newRow("hashed, right") << hashed << "Secret-1" << true;
    QTest::newRow("hashed, wrong") << hashed << "Secret-2" << false;
    QTest::newRow("hashed, other case") << hashed << "secret-1" << false;
    QTest::newRow("hashed, empty typed") << hashed << "" << false;
    QTest::newRow("hashed, the stored text typed") << hashed << hashed << false;
    QTest::newRow("non-ASCII password") << OfflineCredential::hash(QString::fromUtf8("pässwörd"), salt, 10)
                                        << QString::fromUtf8("pässwörd") << true;
    QTest::newRow("tampered hash") << QStringList{parts.at(0), parts.at(1), parts.at(2), tamperedHash.toBase64()}.join('$')
                                   << "Secret-1" << false;
    QTest::newRow("other iteration count") << QStringList{parts.at(0), "11", parts.at(2), parts.at(3)}.join('$')
                                           << "Secret-1" << false;
    QTest::newRow("zero iterations") << QStringList{parts.at(0), "0", parts.at(2), parts.at(3)}.join('$') << "Secret-1"
                                     << false;
    QTest::newRow("bad base64") << QStringList{parts.at(0), parts.at(1), "!!!", parts.at(3)}.join('$') << "Secret-1"
                                << false;
    QTest::newRow("short hash") << QStringList{parts.at(0), parts.at(1), parts.at(2), "AAAA"}.join('$') << "Secret-1"
                                << false;
    QTest::newRow("missing part") << QStringList{parts.at(0), parts.at(1), parts.at(3)}.join('$') << "Secret-1" << false;
    QTest::newRow("legacy, right") << "Secret-1" << "Secret-1" << true;
    QTest::newRow("legacy, wrong") << "Secret-1" << "Secret-2" << false;
    QTest::newRow("legacy, prefix") << "Secret-1" << "Secret" << false;
    QTest::newRow("legacy, longer") << "Secret" << "Secret-1" << false;
    QTest::newRow("empty stored, empty typed") << "" << "" << false;
    QTest::newRow("hash of the empty password") << OfflineCredential::hash("", salt, 10) << "" << false;
    // A damaged count must not stall the sign-in; ten times today's count still matches.
    QTest::newRow("highest count accepted") << OfflineCredential::hash("Secret-1", salt, OfflineCredential::MAX_ITERATIONS)
                                            << "Secret-1" << true;
    QTest::newRow("count above the bound") << OfflineCredential::hash("Secret-1", salt, OfflineCredential::MAX_ITERATIONS + 1)
                                           << "Secret-1" << false;
}

void TestUsers::credentialMatches()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    QCOMPARE(OfflineCredential::matches(stored, typed), matches);
}

void TestUsers::createMakesEveryProgressRowOfItsTestType()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;

    const UserPtr user = User::create(ctx, 7, "Amy Driver", "amy", "Secret-1", 22);
    QVERIFY(user);
    QCOMPARE(user->id(), 7);
    QCOMPARE(user->displayName(), QString("Amy Driver"));
    QCOMPARE(user->toString(), QString("Amy Driver"));
    QCOMPARE(user->username(), QString("amy"));
    QCOMPARE(user->password(), QString("Secret-1"));
    QVERIFY(!user->data.contains("password"));
    QCOMPARE(user->testTypeId(), 22);
    QCOMPARE(user->deviceId(), -1);
    QCOMPARE(user->dateLastSynced(), 0);
    QCOMPARE(user->numberOfQuestionsInAllTopics(), 40);
    QCOMPARE(user->numberOfQuestionsNeverSeen(), 40);
    QCOMPARE(user->numberOfTopicTestsAvailable(), 3);
    QCOMPARE(user->numberOfQuestionsCorrectlyAnswered(), 0);
    QCOMPARE(user->numberOfMockTestsTaken(), 0);
    QVERIFY(!dal.inTransaction());

    // One row per question under the test type's topics and modules, none of another type.
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userQuestions WHERE userId = 7"), 40);
    QCOMPARE(scalar(dal, "SELECT COUNT(DISTINCT questionId) FROM userQuestions WHERE userId = 7"), 40);
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userQuestions uq JOIN questions q ON q.id = uq.questionId "
                         "JOIN modules m ON m.id = q.moduleId WHERE uq.userId = 7 AND m.topicId IN (1, 2)"),
             40);
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userQuestions WHERE userId = 7 AND (hasBeenSeen <> 0 "
                         "OR lastAnswerWasCorrect <> 0 OR isInMyQuestionsList <> 0 OR whenLastAttempted <> 0)"),
             0);

    const QList<DataRow> topics =
        dal.executeUnnamed("SELECT topicId, numberOfQuestionsInTopic AS n, numberOfQuestionsNeverSeen AS unseen, "
                           "numberOfQuestionsCorrectlyAnsweredPercentage AS pct FROM userTopics WHERE userId = 7 "
                           "ORDER BY topicId")
            .data;
    QCOMPARE(topics.size(), 3); // the topic without modules has its row too
    const QList<int> topicCounts{30, 10, 0};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(topics.at(i).value("topicId").toInt(), i + 1);
        QCOMPARE(topics.at(i).value("n").toInt(), topicCounts.at(i));
        QCOMPARE(topics.at(i).value("unseen").toInt(), topicCounts.at(i));
        QCOMPARE(topics.at(i).value("pct").toDouble(), 0.0);
    }
    const QList<DataRow> modules =
        dal.executeUnnamed("SELECT moduleId, numberOfQuestionsInModule AS n, numberOfQuestionsNeverSeen AS unseen "
                           "FROM userModules WHERE userId = 7 ORDER BY moduleId")
            .data;
    QCOMPARE(modules.size(), 4);
    const QList<QList<int>> expectedModules{{11, 10}, {12, 20}, {21, 10}, {22, 0}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(modules.at(i).value("moduleId").toInt(), expectedModules.at(i).at(0));
        QCOMPARE(modules.at(i).value("n").toInt(), expectedModules.at(i).at(1));
        QCOMPARE(modules.at(i).value("unseen").toInt(), expectedModules.at(i).at(1));
    }
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userCaseStudies WHERE userId = 7 AND dateLastSeen = 0 "
                         "AND caseStudyId IN (201, 202, 203)"),
             3);
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userCaseStudies"), 3);
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userLessonTopics") + scalar(dal, "SELECT COUNT(*) FROM userLessonVideos"), 0);
}

void TestUsers::createFromAPreparedCredential()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    QVERIFY(User::create(ctx, 8, "Ben", "ben", "Secret-1", 22));
    const QString credential = OfflineCredential::hash("Secret-1");

    const UserPtr user = User::createWithCredential(ctx, 7, "Amy", "amy", credential, 22);
    QVERIFY(user);
    QVERIFY(user->password().isEmpty());
    QVERIFY(!dal.inTransaction());
    // Stored as given, not hashed again, so the offline sign-in takes the password.
    QCOMPARE(storedCredential(dal, 7), credential);
    QCOMPARE(User::getByUsernameAndPassword(ctx, "amy", "Secret-1", 22)->id(), 7);
    // The same progress rows as a user made from the password.
    for (const char *table : {"userQuestions", "userTopics", "userModules", "userCaseStudies"}) {
        const QString count = QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table) + QStringLiteral(" WHERE userId = @id");
        QCOMPARE(scalar(dal, count, {{"@id", 7}}), scalar(dal, count, {{"@id", 8}}));
    }
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userQuestions WHERE userId = 7"), 40);

    // A password passed as the credential is refused, not stored in clear.
    const QList<qint64> before = progressCounts(dal);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, User::createWithCredential(ctx, 9, "Cat", "cat", "Secret-1", 22));
    QVERIFY(!dal.inTransaction());
    QCOMPARE(progressCounts(dal), before);
}

void TestUsers::secondAccountLeavesTheFirstAlone()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;

    QVERIFY(User::create(ctx, 7, "Amy", "amy", "a", 22));
    dal.executeUnnamed("UPDATE userQuestions SET hasBeenSeen = 1 WHERE userId = 7 AND questionId = 1101");
    const QList<DataRow> before = dal.executeUnnamed("SELECT * FROM userQuestions WHERE userId = 7 ORDER BY id").data;

    const UserPtr bus = User::create(ctx, 8, "Ben", "ben", "b", 30);
    QVERIFY(bus);
    QCOMPARE(bus->numberOfQuestionsInAllTopics(), 3);
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userQuestions WHERE userId = 8"), 3);
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userQuestions WHERE userId = 8 AND questionId NOT BETWEEN 9101 AND 9103"), 0);
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userCaseStudies WHERE userId = 8"), 1);
    QCOMPARE(dal.executeUnnamed("SELECT * FROM userQuestions WHERE userId = 7 ORDER BY id").data, before);
}

void TestUsers::createWithUnknownTestTypeInsertsNothing()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    const QList<qint64> before = progressCounts(*ctx.dal);
    QCOMPARE(User::create(ctx, 7, "Amy", "amy", "a", 23), nullptr);
    QCOMPARE(progressCounts(*ctx.dal), before);
    QVERIFY(!ctx.dal->inTransaction());
}

void TestUsers::failedCreateLeavesNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("id");
    // A failure in the last of the five inserts, after the others have written their rows.
    QTest::newRow("last insert fails")
        << "CREATE TRIGGER failCaseStudies BEFORE INSERT ON userCaseStudies BEGIN SELECT RAISE(ABORT, 'injected'); END;"
        << 7;
    // The id is taken already: the first insert fails and the stored user keeps its rows.
    QTest::newRow("duplicate id") << "" << 5;
}

void TestUsers::failedCreateLeavesNothing()
{
    QFETCH(QString, setup);
    QFETCH(int, id);
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    QVERIFY(User::create(ctx, 5, "Eve", "eve", "e", 30));
    if (!setup.isEmpty())
        ctx.dal->executeUnnamed(setup);
    const QList<qint64> before = progressCounts(*ctx.dal);

    QVERIFY_THROWS_EXCEPTION(DatabaseError, User::create(ctx, id, "Amy", "amy", "a", 22));
    QVERIFY(!ctx.dal->inTransaction());
    QCOMPARE(progressCounts(*ctx.dal), before);
    QCOMPARE(User::getByID(ctx, 5)->displayName(), QString("Eve"));
}

void TestUsers::finders()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    QVERIFY(User::getAll(ctx).isEmpty());
    QCOMPARE(User::getByID(ctx, 7), nullptr);

    QVERIFY(User::create(ctx, 3, "Cara", "cara", "c", 22));
    QVERIFY(User::create(ctx, 1, "Ben", "ben", "b", 22));
    QVERIFY(User::create(ctx, 2, "Amy", "amy", "a", 30));
    QStringList names;
    for (const UserPtr &user : User::getAll(ctx)) {
        names << user->displayName();
        QVERIFY(user->password().isEmpty());
    }
    QCOMPARE(names, (QStringList{"Amy", "Ben", "Cara"}));

    const UserPtr ben = User::getByID(ctx, 1);
    QVERIFY(ben);
    QCOMPARE(ben->username(), QString("ben"));
    QVERIFY(ben->password().isEmpty());
    QVERIFY(!ben->data.contains("password"));
}

void TestUsers::offlineSignIn_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("testTypeId");
    QTest::addColumn<int>("expectedId");
    QTest::newRow("right") << "amy" << "Secret-1" << 22 << 7;
    QTest::newRow("same password, other account") << "ben" << "Secret-1" << 22 << 0;
    QTest::newRow("wrong password") << "amy" << "Secret-2" << 22 << 0;
    QTest::newRow("other test type") << "amy" << "Secret-1" << 30 << 0;
    QTest::newRow("username in other case") << "Amy" << "Secret-1" << 22 << 0;
    QTest::newRow("empty password") << "amy" << "" << 22 << 0;
    QTest::newRow("unknown user") << "zoe" << "Secret-1" << 22 << 0;
    // Two accounts of one username: the one whose credential matches.
    QTest::newRow("second of one username") << "sam" << "Second-2" << 22 << 12;
}

void TestUsers::offlineSignIn()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(int, testTypeId);
    QFETCH(int, expectedId);
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    QVERIFY(User::create(ctx, 7, "Amy", "amy", "Secret-1", 22));
    QVERIFY(User::create(ctx, 8, "Ben", "ben", "Other-1", 22));
    QVERIFY(User::create(ctx, 11, "Sam", "sam", "First-1", 22));
    QVERIFY(User::create(ctx, 12, "Sam", "sam", "Second-2", 22));

    const UserPtr user = User::getByUsernameAndPassword(ctx, username, password, testTypeId);
    if (expectedId == 0) {
        QCOMPARE(user, nullptr);
        return;
    }
    QVERIFY(user);
    QCOMPARE(user->id(), expectedId);
    QCOMPARE(user->password(), password);
    QVERIFY(!user->data.contains("password"));
}

void TestUsers::legacyCredentialIsUpgraded()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    QVERIFY(User::create(ctx, 7, "Amy", "amy", "Old-0", 22));
    dal.executeUnnamed("UPDATE users SET password = 'Legacy-9' WHERE id = 7");
    QVERIFY(fileContains(storage.workingDatabase(), "Legacy-9"));

    // A plain-text value still matches, and the match leaves it as it is.
    UserPtr user = User::getByUsernameAndPassword(ctx, "amy", "Legacy-9", 22);
    QVERIFY(user);
    QCOMPARE(user->password(), QString("Legacy-9"));
    QCOMPARE(User::getByUsernameAndPassword(ctx, "amy", "legacy-9", 22), nullptr);
    QCOMPARE(storedCredential(dal, 7), QString("Legacy-9"));

    // The next online sign-in stores the hashed form.
    QVERIFY(user->updateAccountStatus(ctx));
    const QString hashed = storedCredential(dal, 7);
    QVERIFY(OfflineCredential::isHashed(hashed));
    QVERIFY(!hashed.contains("Legacy-9"));
    QVERIFY(User::getByUsernameAndPassword(ctx, "amy", "Legacy-9", 22));
    QCOMPARE(User::getByUsernameAndPassword(ctx, "amy", "Old-0", 22), nullptr);

    // Renewed at every online sign-in, with a fresh salt.
    QVERIFY(user->updateAccountStatus(ctx));
    QVERIFY(storedCredential(dal, 7) != hashed);

    // Nothing of the plain text stays in the file, not even as free space.
    QVERIFY(!fileContains(storage.workingDatabase(), "Legacy-9"));

    // No row: nothing changed.
    UserPtr missing = User::readFromDataRow({{"id", 99}});
    missing->setPassword("x");
    QVERIFY(!missing->updateAccountStatus(ctx));
}

void TestUsers::noStoredValueHoldsThePassword()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    const QString password = "Typed-Pass-42";
    {
        ObjectContext ctx;
        UserPtr user = User::create(ctx, 7, "Amy", "amy", password, 22);
        QVERIFY(user);
        QVERIFY(user->updateAccountStatus(ctx));
        QVERIFY(User::getByUsernameAndPassword(ctx, "amy", password, 22));
        user->setDeviceId(12);
        user->updateDeviceID(ctx);

        // Every text value of every table.
        DAL &dal = *ctx.dal;
        for (const DataRow &table : dal.executeUnnamed("SELECT name FROM sqlite_master WHERE type = 'table'").data) {
            const QString name = table.value("name").toString();
            for (const QVariantMap row : dal.executeUnnamed("SELECT * FROM \"" + name + "\"").data) {
                for (auto it = row.constBegin(); it != row.constEnd(); ++it)
                    QVERIFY2(!it.value().toString().contains(password), qPrintable(name + "." + it.key()));
            }
        }
    }
    // And the bytes of the file and anything beside it.
    const QDir folder(storage.storageFolder());
    for (const QString &file : folder.entryList(QDir::Files))
        QVERIFY2(!fileContains(folder.filePath(file), password), qPrintable(file));
}

void TestUsers::deviceAndSynchronisationMarksAreStored()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    UserPtr amy = User::create(ctx, 7, "Amy", "amy", "a", 22);
    QVERIFY(User::create(ctx, 8, "Ben", "ben", "b", 22));
    const QVariantMap benBefore = User::getByID(ctx, 8)->data;

    amy->setDeviceId(4321);
    amy->updateDeviceID(ctx);
    amy->setHighestSeenServerQuestionHistoryId(901);
    amy->updateHighestSeenServerQuestionHistoryID(ctx);
    amy->setHighestSeenServerMockTestId(77);
    amy->updateHighestSeenServerMockTestID(ctx);
    amy->setDateLastSynced(1700000000);
    amy->updateDateLastSynced(ctx);

    const UserPtr stored = User::getByID(ctx, 7);
    QCOMPARE(stored->deviceId(), 4321);
    QCOMPARE(stored->highestSeenServerQuestionHistoryId(), 901);
    QCOMPARE(stored->highestSeenServerMockTestId(), 77);
    QCOMPARE(stored->dateLastSynced(), 1700000000);
    QCOMPARE(User::getByID(ctx, 8)->data, benBefore);
}

QTEST_GUILESS_MAIN(TestUsers)
#include "tst_users.moc"
