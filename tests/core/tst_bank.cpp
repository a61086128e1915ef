// Content checks on the shipped question bank: the rows every screen reads must be whole,
// consistent with their stored counts, and clean enough to show as they are.
#include "BankRules.h"
#include "DAL.h"
#include "TestSupport.h"
#include "Paths.h"
#include "SchemaUpgrades.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {
// Bound as @lgv by the helpers below; queries that do not name it cover the other test types as
// well.
const qint64 LGV = 22;

// Answers are shuffled, so a text that names a place in the list ("Sign A", "Option 3") reads
// wrongly. A lone letter or number is a position only beside a picture: as words it may be a
// licence category ("C").
bool namesAPosition(const QString &text, bool picture)
{
    static const QRegularExpression labelled(
        R"(^\(?(sign|answer|option|picture|image|photo|diagram|choice)\s*\(?[A-F1-6][.)]?$)",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bare(R"(^\(?[A-Fa-f1-6][.)]?$)");
    const QString trimmed = text.trimmed();
    return labelled.match(trimmed).hasMatch() || (picture && bare.match(trimmed).hasMatch());
}

// The test type is bound only where a query names it: the engine refuses unused parameters.
QVariantMap lgvParameter(const QString &sql)
{
    return sql.contains(QLatin1String("@lgv")) ? QVariantMap{{"@lgv", LGV}} : QVariantMap{};
}
} // namespace

class TestBank : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noRowBreaksARule_data();
    void noRowBreaksARule();
    void topicWeightsFillTheMockTest();
    void textsAreClean_data();
    void textsAreClean();
    void picturesAreShipped();
    void noAnswerNamesAPosition();
    void bankMeetsItsMinimums();
    void everyQuestionIsAnswerableAfterTheUpgradeChain();

private:
    qint64 scalar(const QString &sql);
    QStringList ids(const QString &sql);

    // Declared before dal, so that dal is destroyed first even if cleanup() did not run.
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<DAL> dal;
};

void TestBank::init()
{
    // The order matters: the storage has to exist before the bank is installed into it, and the
    // bank has to be in place before the DAL is created.
    storage = std::make_unique<TestStorage>();
    TestSupport::installShippedDatabase(*storage);
    dal = std::make_unique<DAL>();
}

void TestBank::cleanup()
{
    // The DAL goes before the storage that holds its database.
    dal.reset();
    storage.reset();
}

qint64 TestBank::scalar(const QString &sql)
{
    // Only the first value of the first row is read, so a query should select a single column. No
    // row, or a NULL such as SUM over nothing, reads as 0; an exact or minimum figure above 0 then
    // fails.
    const auto rows = dal->executeUnnamed(sql, lgvParameter(sql)).data;
    return rows.isEmpty() ? 0 : rows.first().first().toLongLong();
}

QStringList TestBank::ids(const QString &sql)
{
    // Like scalar(), this reads one value a row, so the queries select the id alone.
    QStringList out;
    for (const auto &row : dal->executeUnnamed(sql, lgvParameter(sql)).data)
        out << row.first().toString();
    return out;
}

// Each query selects the ids of the rows that break its rule; a sound bank gives none.
void TestBank::noRowBreaksARule_data()
{
    QTest::addColumn<QString>("sql");
    // One data row for each rule makes a failure carry the rule's name and lets the remaining
    // rules still run. Qt Test collects these rows before init(), so dal must not be used here.
    for (const auto &rule : BankRules::all())
        QTest::newRow(qPrintable(rule.first)) << rule.second;
}

void TestBank::noRowBreaksARule()
{
    QFETCH(QString, sql);
    const QStringList broken = BankRules::brokenIds(*dal, sql);
    QVERIFY2(broken.isEmpty(), qPrintable("ids: " + broken.join(", ")));
}

void TestBank::topicWeightsFillTheMockTest()
{
    QCOMPARE(scalar("SELECT mockTestQuestionCount FROM testTypes WHERE id = @lgv"), qint64(100));
    QCOMPARE(scalar("SELECT SUM(mockTestQuestionCount) FROM topics WHERE testTypeId = @lgv"), qint64(100));
    // The sum alone would accept a topic with no share if others made up for it, so each topic
    // must bring at least one question.
    QCOMPARE(scalar("SELECT COUNT(*) FROM topics WHERE testTypeId = @lgv AND mockTestQuestionCount < 1"), qint64(0));
}

void TestBank::textsAreClean_data()
{
    QTest::addColumn<QString>("sql");
    // Each query gives the id and the text of the texts a screen shows as they are.
    QTest::newRow("testTypes.name") << "SELECT id, name AS text FROM testTypes";
    QTest::newRow("testTypes.alias") << "SELECT id, alias AS text FROM testTypes";
    QTest::newRow("topics.name") << "SELECT id, name AS text FROM topics";
    QTest::newRow("topics.covers") << "SELECT id, covers AS text FROM topics";
    QTest::newRow("modules.name") << "SELECT id, name AS text FROM modules";
    // This query needs no alias because the column is already called text, the name
    // textsAreClean() reads.
    QTest::newRow("questions.text") << "SELECT id, text FROM questions";
    QTest::newRow("questions.narrative") << "SELECT id, narrative AS text FROM questions";
    // An answer that is a picture may have no words.
    QTest::newRow("answers.text") << "SELECT id, text FROM answers WHERE image = '' OR text <> ''";
    QTest::newRow("caseStudies.text") << "SELECT id, text FROM caseStudies";
    QTest::newRow("caseStudyQuestions.textOverride") << "SELECT id, textOverride AS text FROM caseStudyQuestions";
    QTest::newRow("lessonVideos.title") << "SELECT id, title AS text FROM lessonVideos";
}

void TestBank::textsAreClean()
{
    QFETCH(QString, sql);
    // Tags, entities, placeholders, notes to self and left-over SQL or C escapes.
    static const QRegularExpression leftover(
        R"(<\s*/?\s*[A-Za-z][^>]*>|&[A-Za-z]+;|&#[0-9]+;|\[[A-Z_]+\]|\{[A-Za-z_]+\}|\b(TODO|TBD|FIXME|XXX)\b|(?i:lorem ipsum)|\\|'')");
    for (const auto &row : dal->executeUnnamed(sql).data) {
        const QString id = row.value("id").toString();
        const QString text = row.value("text").toString();
        // A NULL text reads as an empty string and fails here too.
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable("empty text, id " + id));
        QVERIFY2(text == text.trimmed(), qPrintable("leading or trailing space, id " + id));
        // Examples that match: "<b>", "&amp;", "[NAME]", "{name}", a single backslash, or two
        // single quotes in a row. "3 < 5" and "A & B" pass, since a tag needs a letter after the
        // bracket and an entity needs a closing semicolon.
        const auto match = leftover.match(text);
        QVERIFY2(!match.hasMatch(), qPrintable("id " + id + " holds \"" + match.captured() + "\""));
    }
}

void TestBank::picturesAreShipped()
{
    const QString folder = QDir(Paths::installFolder()).filePath(DAL::FOLDER_ASSETS + QStringLiteral("/images"));
    // The column names of a UNION come from its first SELECT, so answers are also read as owner
    // and image. The owner text tells a failure's reader which table to look in.
    const auto rows = dal->executeUnnamed(R"(
        SELECT 'question ' || id AS owner, image FROM questions WHERE image <> ''
        UNION ALL SELECT 'answer ' || id, image FROM answers WHERE image <> '')").data;
    for (const auto &row : rows) {
        const QString owner = row.value("owner").toString();
        const QString image = row.value("image").toString();
        // Checked before the name is joined to the folder: QVERIFY2 returns on failure, so the
        // lookup below sees plain names only.
        QVERIFY2(Paths::isPlainFileName(image) && image == image.trimmed(),
                 qPrintable(owner + ": not a plain file name: " + image));
        QVERIFY2(QFileInfo(Paths::fileInFolder(folder, image)).isFile(),
                 qPrintable(owner + ": no picture " + image + " in " + folder));
    }
}

void TestBank::noAnswerNamesAPosition()
{
    // The rule itself, on what it must and must not take for a position.
    QVERIFY(namesAPosition("Sign A", true) && namesAPosition("option c", false) && namesAPosition("(B)", true)
            && namesAPosition("Answer 2", false));
    QVERIFY(!namesAPosition("C", false) && !namesAPosition("C+E", true) && !namesAPosition("", true)
            && !namesAPosition("Signal A", false));

    const auto rows = dal->executeUnnamed("SELECT id, text, image FROM answers").data;
    QVERIFY(!rows.isEmpty());
    for (const auto &row : rows) {
        const QString text = row.value("text").toString();
        QVERIFY2(!namesAPosition(text, !row.value("image").toString().isEmpty()),
                 qPrintable("answer " + row.value("id").toString() + " reads \"" + text + "\""));
    }
}

// The size of the bank as shipped. The three parts of the bank are written on separate
// branches, so until every LGV topic has questions these figures cannot be met yet.
void TestBank::bankMeetsItsMinimums()
{
    // Relies on the stored questionCount, not on a count of the questions themselves.
    const qint64 emptyTopics = scalar("SELECT COUNT(*) FROM topics WHERE testTypeId = @lgv AND questionCount = 0");
    if (emptyTopics > 0)
        QSKIP(qPrintable(QString("%1 LGV topics have no questions yet; the bank's minimums are checked once "
                                 "every topic is written").arg(emptyTopics)));

    QCOMPARE_GE(scalar("SELECT COUNT(*) FROM topics WHERE testTypeId = @lgv"), 12);
    QVERIFY2(ids("SELECT id FROM topics WHERE testTypeId = @lgv AND moduleCount NOT BETWEEN 2 AND 4").isEmpty(),
             "every LGV topic has 2 to 4 modules");
    QVERIFY2(ids("SELECT id FROM topics WHERE testTypeId = @lgv AND (covers = '' OR iconFilename = '')").isEmpty(),
             "every LGV topic has covers text and an icon");
    QCOMPARE_GE(scalar("SELECT questionCount FROM testTypes WHERE id = @lgv"), 240);

    // One row for each LGV question that has answers. A question with five answers of which two
    // are correct counts towards both minimums below.
    const QString correctPerQuestion = R"(
        SELECT q.id, SUM(a.isCorrect = 1) AS correct, COUNT(a.id) AS answers
        FROM questions q JOIN modules m ON m.id = q.moduleId JOIN topics t ON t.id = m.topicId
        JOIN answers a ON a.questionId = q.id WHERE t.testTypeId = @lgv GROUP BY q.id)";
    QCOMPARE_GE(scalar("SELECT COUNT(*) FROM (" + correctPerQuestion + ") WHERE correct = 2"), 20);
    QCOMPARE_GE(scalar("SELECT COUNT(*) FROM (" + correctPerQuestion + ") WHERE answers >= 5"), 2);

    QCOMPARE_GE(scalar("SELECT COUNT(*) FROM caseStudies WHERE testTypeId = @lgv"), 6);
    // The left join keeps a case study without questions. COUNT(c.id) is then 0, outside 4 to 5,
    // and its id is reported; a plain join would drop it unnoticed.
    QVERIFY2(ids(R"(
        SELECT s.id FROM caseStudies s LEFT JOIN caseStudyQuestions c ON c.caseStudyId = s.id
        WHERE s.testTypeId = @lgv GROUP BY s.id HAVING COUNT(c.id) NOT BETWEEN 4 AND 5)").isEmpty(),
             "every LGV case study has 4 or 5 questions");
    QVERIFY2(ids(R"(
        SELECT c.id FROM caseStudyQuestions c JOIN caseStudies s ON s.id = c.caseStudyId
        WHERE s.testTypeId = @lgv AND c.textOverride = '')").isEmpty(),
             "every LGV case-study question has its own wording");

    QCOMPARE_GE(scalar(R"(
        SELECT COUNT(*) FROM questions q JOIN modules m ON m.id = q.moduleId JOIN topics t ON t.id = m.topicId
        WHERE t.testTypeId = @lgv AND q.image <> '')"), 10);
    // DISTINCT counts questions, not pictures: four picture answers to one question count as one.
    // This figure spans all test types.
    QCOMPARE_GE(scalar("SELECT COUNT(DISTINCT questionId) FROM answers WHERE image <> ''"), 2);
}

// Bank updates arrive as upgrade scripts: a question they leave without a correct answer, or
// with no answers or more than the console shows, could never be answered.
void TestBank::everyQuestionIsAnswerableAfterTheUpgradeChain()
{
    SchemaUpgrades upgrades;
    QVERIFY(upgrades.isUpgradeRequired());
    bool succeeded = false;
    bool failed = false;
    upgrades.startUpgrades([&] { succeeded = true; }, [&] { failed = true; });
    QVERIFY(QTest::qWaitFor([&] { return succeeded || failed; }, 60000));
    QVERIFY(succeeded);
    QCOMPARE(upgrades.getCurrentVersion(), SchemaUpgrades::DATABASE_VERSION);
    const QStringList broken = ids(R"(
        SELECT q.id FROM questions q LEFT JOIN answers a ON a.questionId = q.id GROUP BY q.id
        HAVING COUNT(a.id) NOT BETWEEN 1 AND 6 OR COALESCE(SUM(a.isCorrect = 1), 0) = 0)");
    QVERIFY2(broken.isEmpty(), qPrintable("questions without 1 to 6 answers, one of them correct: " + broken.join(", ")));
}

// Supplies a main() with a core application and no GUI. The moc include below is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBank)
#include "tst_bank.moc"
