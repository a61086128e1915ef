#include "DAL.h"
#include "TestSupport.h"

#include <QDir>
#include <QtTest>

#include <memory>

// Every statement the app can run prepares on the shipped bank, so a misspelt table or
// column fails here rather than in front of the learner.
class TestStatements : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void namedStatementPrepares_data();
    void namedStatementPrepares();
    void userCreationStatementPrepares_data();
    void userCreationStatementPrepares();

private:
    std::unique_ptr<TestStorage> m_storage;
    std::unique_ptr<DAL> m_dal;
};

void TestStatements::initTestCase()
{
    m_storage = std::make_unique<TestStorage>();
    m_dal = std::make_unique<DAL>();
}

void TestStatements::cleanupTestCase()
{
    m_dal.reset();
    m_storage.reset();
}

void TestStatements::namedStatementPrepares_data()
{
    QTest::addColumn<QString>("name");
    const QStringList files = QDir(QStringLiteral(":/sql")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        const QString name = file.chopped(4);
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestStatements::namedStatementPrepares()
{
    QFETCH(QString, name);
    try {
        m_dal->prepareSqlStatement(DAL::namedStatementText(name));
    } catch (const DatabaseError &error) {
        QFAIL(qPrintable(error.message()));
    }
}

void TestStatements::userCreationStatementPrepares_data()
{
    QTest::addColumn<QString>("text");
    const QStringList &texts = DAL::addUserStatements();
    QVERIFY(!texts.isEmpty());
    for (qsizetype i = 0; i < texts.size(); ++i)
        QTest::newRow(qPrintable(QString::number(i))) << texts.at(i);
}

void TestStatements::userCreationStatementPrepares()
{
    QFETCH(QString, text);
    try {
        m_dal->prepareSqlStatement(text);
    } catch (const DatabaseError &error) {
        QFAIL(qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(TestStatements)
#include "tst_statements.moc"
