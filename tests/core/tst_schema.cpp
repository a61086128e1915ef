#include "DAL.h"
#include "TestSupport.h"

#include <QtTest>

class TestSchema : public QObject
{
    Q_OBJECT
private slots:
    void namedIndexesExist();
    void omittedColumnsReadZero_data();
    void omittedColumnsReadZero();
    void notNullColumnsAreEnforced();
};

void TestSchema::namedIndexesExist()
{
    TestStorage storage;
    DAL dal;
    const auto rows = dal.executeUnnamed("SELECT name, tbl_name AS tableName FROM sqlite_master WHERE type = 'index'").data;
    QMap<QString, QString> indexes;
    for (const auto &row : rows)
        indexes.insert(row.value("name").toString(), row.value("tableName").toString());
    QCOMPARE(indexes.value("IX_testTypes_alias"), QString("testTypes"));
    QCOMPARE(indexes.value("PK_testTypes"), QString("testTypes"));
    QCOMPARE(indexes.value("IX_modules_topicId"), QString("modules"));
    QCOMPARE(indexes.value("PK_modules"), QString("modules"));
    const auto unique = dal.executeUnnamed("PRAGMA index_list(modules)").data;
    bool pkModulesUnique = false;
    for (const auto &row : unique)
        if (row.value("name").toString() == "PK_modules")
            pkModulesUnique = row.value("unique").toInt() == 1;
    QVERIFY(pkModulesUnique);
}

void TestSchema::omittedColumnsReadZero_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("insert");
    QTest::newRow("users") << "users" << "INSERT INTO users (id) VALUES (1)";
    QTest::newRow("userQuestions") << "userQuestions" << "INSERT INTO userQuestions (userId, questionId) VALUES (1, 2)";
    QTest::newRow("userQuestionsHistory") << "userQuestionsHistory" << "INSERT INTO userQuestionsHistory (userId) VALUES (1)";
    QTest::newRow("userModules") << "userModules" << "INSERT INTO userModules (userId, moduleId) VALUES (1, 2)";
    QTest::newRow("userTopics") << "userTopics" << "INSERT INTO userTopics (userId, topicId) VALUES (1, 2)";
    QTest::newRow("userMockTests") << "userMockTests" << "INSERT INTO userMockTests (userId) VALUES (1)";
    QTest::newRow("userCaseStudies") << "userCaseStudies" << "INSERT INTO userCaseStudies (userId, caseStudyId) VALUES (1, 2)";
    QTest::newRow("testTypes") << "testTypes" << "INSERT INTO testTypes (id, alias, name) VALUES (99, 'X', 'X')";
    QTest::newRow("modules") << "modules" << "INSERT INTO modules (id, topicId, name) VALUES (999, 1, 'X')";
}

void TestSchema::omittedColumnsReadZero()
{
    QFETCH(QString, table);
    QFETCH(QString, insert);
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), QString());
    DAL dal;
    const qint64 id = dal.executeUnnamed(insert).lastInsertRowId;
    const QVariantMap row = dal.executeUnnamed("SELECT * FROM " + table + " WHERE rowid = @id", {{"@id", id}}).data.first();
    const QStringList given = {"id", "userId", "questionId", "moduleId", "topicId", "caseStudyId", "alias", "name"};
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        if (given.contains(it.key()))
            continue;
        if (table == "users" && it.key() == "deviceId")
            QCOMPARE(it.value().toInt(), -1);
        else if (table == "testTypes" && it.key() == "mockTestDurationSeconds")
            QCOMPARE(it.value().toInt(), 3420);
        else if (it.value().typeId() == QMetaType::QString)
            QVERIFY2(it.value().toString().isEmpty(), qPrintable(it.key()));
        else
            QVERIFY2(it.value().isValid() && it.value().toDouble() == 0, qPrintable(table + "." + it.key()));
    }
}

void TestSchema::notNullColumnsAreEnforced()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), QString());
    DAL dal;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.executeUnnamed("INSERT INTO testTypes (id, alias, name) VALUES (1, NULL, 'x')"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.executeUnnamed("INSERT INTO modules (id, topicId, name) VALUES (1, 1, NULL)"));
    // The row ids the counts and uploads use are assigned on insert.
    dal.executeUnnamed("INSERT INTO userTopics (userId, topicId) VALUES (1, 1)");
    QVERIFY(dal.executeUnnamed("SELECT id FROM userTopics").data.first().value("id").toLongLong() > 0);
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
