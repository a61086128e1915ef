#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "ProgressFixture.h"
#include "TestSupport.h"
#include "User.h"

#include <QtTest>

using ExpectedTotals::QuestionState;

class TestSyncRows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void uploadSelectsEachLocalRowOnce();
    void caseStudyToUpload();
    void myQuestionsToUpload();
    void receivedMyQuestions_data();
    void receivedMyQuestions();
    void receivedRowsKeepTheirOrigin();
    void caseStudyPosition_data();
    void caseStudyPosition();
    void rebuildFromHistory();

private:
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<ObjectContext> ctx;
    DAL *dal = nullptr;
};

namespace {

QVariantMap questionRow(DAL &dal, int userId, int questionId)
{
    return dal.executeUnnamed("SELECT * FROM userQuestions WHERE userId = @u AND questionId = @q",
                              {{"@u", userId}, {"@q", questionId}})
        .data.value(0);
}

QMap<int, qint64> caseStudyDates(DAL &dal, int userId)
{
    QMap<int, qint64> dates;
    for (const DataRow &row :
         dal.executeUnnamed("SELECT caseStudyId, dateLastSeen FROM userCaseStudies WHERE userId = @u", {{"@u", userId}}).data)
        dates.insert(row.value("caseStudyId").toInt(), row.value("dateLastSeen").toLongLong());
    return dates;
}

QStringList sortedKeys(const QVariantMap &row)
{
    QStringList keys = row.keys();
    keys.sort();
    return keys;
}

} // namespace

void TestSyncRows::init()
{
    storage = std::make_unique<TestStorage>();
    ProgressFixture::install(*storage);
    ctx = std::make_unique<ObjectContext>();
    dal = ctx->dal.get();
    QVERIFY(User::create(*ctx, 7, "Amy", "amy", "a", 22));
    QVERIFY(User::create(*ctx, 8, "Ben", "ben", "b", 22));
}

void TestSyncRows::cleanup()
{
    ctx.reset();
    storage.reset();
}

void TestSyncRows::uploadSelectsEachLocalRowOnce()
{
    const qint64 now = DateUtils::nowTime();
    for (int questionId : {1101, 1102, 2101}) {
        dal->updateQuestion(7, questionId, true, questionId != 1102, false, now);
        dal->addQuestionsHistory(7, questionId);
    }
    dal->addMockTest(7, now, 10, 7, 2, 1, true);
    dal->updateQuestion(8, 1101, true, true, false, now);
    dal->addQuestionsHistory(8, 1101);
    dal->addMockTest(8, now, 10, 2, 2, 6, false);
    dal->addQuestionsHistoryAsDownloadFromServer(7, 1103, true, false, now - 50, 9001);
    dal->addMockTestAsDownloadFromServer(7, now - 50, 0, 0, 0, 0, true, 801);

    QList<QVariantMap> history = dal->getQuestionsHistoryToUpload(7);
    QCOMPARE(history.size(), 3);
    QSet<int> questions;
    for (const QVariantMap &row : history) {
        QCOMPARE(sortedKeys(row), (QStringList{"id", "isCorrect", "questionId", "wasAssisted", "whenLastAttempted"}));
        QCOMPARE(row.value("whenLastAttempted").toLongLong(), now);
        QCOMPARE(row.value("isCorrect").toInt(), row.value("questionId").toInt() == 1102 ? 0 : 1);
        questions << row.value("questionId").toInt();
    }
    QCOMPARE(questions, (QSet<int>{1101, 1102, 2101}));
    const QList<QVariantMap> mockTests = dal->getMockTestsToUpload(7);
    QCOMPARE(mockTests.size(), 1);
    QCOMPARE(sortedKeys(mockTests.first()),
             (QStringList{"dateTaken", "id", "isPassed", "numberOfQuestionsCorrectlyAnswered",
                          "numberOfQuestionsInMockTest", "numberOfQuestionsIncorrectlyAnswered",
                          "numberOfQuestionsNotAnswered"}));
    QCOMPARE(mockTests.first().value("numberOfQuestionsNotAnswered").toInt(), 1);

    // Marked after a successful upload: never selected again. One row left unmarked stays.
    for (int i = 0; i < 2; ++i)
        dal->updateQuestionsHistoryHasBeenUploaded(history.at(i).value("id").toLongLong());
    dal->updateMockTestsHasBeenUploaded(mockTests.first().value("id").toLongLong());
    QCOMPARE(dal->getQuestionsHistoryToUpload(7).size(), 1);
    QCOMPARE(dal->getQuestionsHistoryToUpload(7).first().value("id"), history.at(2).value("id"));
    QVERIFY(dal->getMockTestsToUpload(7).isEmpty());
    QCOMPARE(dal->executeUnnamed("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = 7 AND hasBeenUploaded = 1 "
                                 "AND serverId = -1 AND wasCreatedLocally = 1")
                 .data.first().value("n").toInt(),
             2);
    // The other learner's rows are still waiting.
    QCOMPARE(dal->getQuestionsHistoryToUpload(8).size(), 1);
    QCOMPARE(dal->getMockTestsToUpload(8).size(), 1);
}

void TestSyncRows::caseStudyToUpload()
{
    QVERIFY(dal->getCaseStudyToUpload(7).isEmpty());
    dal->updateCaseStudyDateLastSeen(7, 201, 1700000500);
    dal->updateCaseStudyDateLastSeen(7, 203, 1700000900);
    dal->updateCaseStudyDateLastSeen(7, 202, 1700000100);
    dal->updateCaseStudyDateLastSeen(8, 202, 1800000000);
    const QList<QVariantMap> rows = dal->getCaseStudyToUpload(7);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(sortedKeys(rows.first()), (QStringList{"caseStudyId", "dateLastSeen"}));
    QCOMPARE(rows.first().value("caseStudyId").toInt(), 203);
    QCOMPARE(rows.first().value("dateLastSeen").toLongLong(), 1700000900);
}

void TestSyncRows::myQuestionsToUpload()
{
    dal->updateQuestionIsInMyQuestionsList(7, 1105, true, 1700000000);
    dal->updateQuestionIsInMyQuestionsList(7, 2101, true, 1700000001);
    dal->updateQuestionIsInMyQuestionsList(7, 2101, false, 1700000002);
    const QList<QVariantMap> rows = dal->getMyQuestionsToUpload(7);
    QCOMPARE(rows.size(), 40); // every question of the learner, in the list or not
    QHash<int, QVariantMap> byQuestion;
    for (const QVariantMap &row : rows) {
        QCOMPARE(sortedKeys(row), (QStringList{"dateAdded", "dateRemoved", "isInMyQuestionsList", "questionId"}));
        byQuestion.insert(row.value("questionId").toInt(), row);
    }
    QCOMPARE(byQuestion.value(1105).value("isInMyQuestionsList").toInt(), 1);
    QCOMPARE(byQuestion.value(1105).value("dateAdded").toLongLong(), 1700000000);
    QCOMPARE(byQuestion.value(2101).value("isInMyQuestionsList").toInt(), 0);
    QCOMPARE(byQuestion.value(2101).value("dateAdded").toLongLong(), 1700000001);
    QCOMPARE(byQuestion.value(2101).value("dateRemoved").toLongLong(), 1700000002);
    QCOMPARE(byQuestion.value(1101).value("dateAdded").toLongLong(), 0);
}

void TestSyncRows::receivedMyQuestions_data()
{
    QTest::addColumn<int>("questionId");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("expectedFlag");
    QTest::addColumn<qint64>("expectedAdded");
    QTest::addColumn<qint64>("expectedRemoved");
    // The row starts in the list, added at 100 and removed earlier at 50.
    QTest::newRow("added") << 1101 << true << 1 << qint64(1000) << qint64(50);
    QTest::newRow("removed") << 1101 << false << 0 << qint64(100) << qint64(2000);
    QTest::newRow("unknown question") << 4444 << true << -1 << qint64(0) << qint64(0);
}

void TestSyncRows::receivedMyQuestions()
{
    QFETCH(int, questionId);
    QFETCH(bool, flag);
    QFETCH(int, expectedFlag);
    QFETCH(qint64, expectedAdded);
    QFETCH(qint64, expectedRemoved);
    dal->executeUnnamed("UPDATE userQuestions SET isInMyQuestionsList = 1, dateAddedToMyQuestionsList = 100, "
                        "dateRemovedFromMyQuestionsList = 50 WHERE questionId = 1101");
    const QList<DataRow> before = dal->executeUnnamed("SELECT * FROM userQuestions ORDER BY id").data;
    dal->updateMyQuestions(7, questionId, flag, 1000, 2000);
    if (expectedFlag < 0) {
        QCOMPARE(dal->executeUnnamed("SELECT * FROM userQuestions ORDER BY id").data, before);
        return;
    }
    const QVariantMap row = questionRow(*dal, 7, questionId);
    QCOMPARE(row.value("isInMyQuestionsList").toInt(), expectedFlag);
    QCOMPARE(row.value("dateAddedToMyQuestionsList").toLongLong(), expectedAdded);
    QCOMPARE(row.value("dateRemovedFromMyQuestionsList").toLongLong(), expectedRemoved);
    QCOMPARE(questionRow(*dal, 8, questionId).value("dateAddedToMyQuestionsList").toLongLong(), 100);
}

void TestSyncRows::receivedRowsKeepTheirOrigin()
{
    const qint64 before = DateUtils::nowTime();
    dal->addQuestionsHistoryAsDownloadFromServer(7, 1101, false, true, 1600000000, 9001);
    const qint64 after = DateUtils::nowTime();
    const QVariantMap history = dal->executeUnnamed("SELECT * FROM userQuestionsHistory").data.value(0);
    QCOMPARE(history.value("userId").toInt(), 7);
    QCOMPARE(history.value("isCorrect").toInt(), 0);
    QCOMPARE(history.value("wasAssisted").toInt(), 1);
    QCOMPARE(history.value("whenLastAttempted").toLongLong(), 1600000000);
    QCOMPARE(history.value("wasCreatedLocally").toInt(), 0);
    QCOMPARE(history.value("hasBeenUploaded").toInt(), 0);
    QCOMPARE(history.value("serverId").toLongLong(), 9001);
    QVERIFY(history.value("dateCreated").toLongLong() >= before && history.value("dateCreated").toLongLong() <= after);

    dal->addMockTestAsDownloadFromServer(7, 1600000100, 0, 0, 0, 0, true, 801);
    const QVariantMap mockTest = dal->executeUnnamed("SELECT * FROM userMockTests").data.value(0);
    QCOMPARE(mockTest.value("dateTaken").toLongLong(), 1600000100);
    QCOMPARE(mockTest.value("dateCreated").toLongLong(), 1600000100);
    QCOMPARE(mockTest.value("isPassed").toInt(), 1);
    QCOMPARE(mockTest.value("wasCreatedLocally").toInt(), 0);
    QCOMPARE(mockTest.value("serverId").toLongLong(), 801);
    QCOMPARE(mockTest.value("numberOfQuestionsInMockTest").toInt(), 0);
    QVERIFY(dal->getQuestionsHistoryToUpload(7).isEmpty());
    QVERIFY(dal->getMockTestsToUpload(7).isEmpty());
}

void TestSyncRows::caseStudyPosition_data()
{
    // Case studies 201, 202, 203 have sequence numbers 1, 2, 3; 203 was seen before.
    QTest::addColumn<int>("caseStudyId");
    QTest::addColumn<qint64>("date");
    QTest::addColumn<QList<qint64>>("expected"); // dates of 201, 202, 203
    // What the next push sends: of the case studies seen at the same date, the latest in
    // sequence, so the position the service keeps never goes back (0: nothing sent).
    QTest::addColumn<int>("uploaded");
    const qint64 t = 1700000000;
    QTest::newRow("second") << 202 << t << QList<qint64>{t, t, 0} << 202;
    QTest::newRow("first") << 201 << t << QList<qint64>{t, 0, 0} << 201;
    QTest::newRow("last") << 203 << t << QList<qint64>{t, t, t} << 203;
    QTest::newRow("unknown") << 999 << t << QList<qint64>{0, 0, 0} << 0;
    QTest::newRow("date 0") << 203 << qint64(0) << QList<qint64>{0, 0, 0} << 0;
}

void TestSyncRows::caseStudyPosition()
{
    QFETCH(int, caseStudyId);
    QFETCH(qint64, date);
    QFETCH(QList<qint64>, expected);
    QFETCH(int, uploaded);
    dal->updateCaseStudyDateLastSeen(7, 203, 1600000000);
    dal->updateCaseStudyDateLastSeen(8, 203, 1600000000);
    const QMap<int, qint64> ben = caseStudyDates(*dal, 8);
    dal->updateCaseStudiesAfterDownloadFromServer(7, caseStudyId, date);
    const QMap<int, qint64> dates = caseStudyDates(*dal, 7);
    QCOMPARE(dates.keys(), (QList<int>{201, 202, 203}));
    QCOMPARE(dates.values(), expected);
    QCOMPARE(caseStudyDates(*dal, 8), ben);
    QCOMPARE(dal->getCaseStudyToUpload(7).value(0).value("caseStudyId").toInt(), uploaded);
}

void TestSyncRows::rebuildFromHistory()
{
    // 1101: one unassisted correct attempt received.
    dal->addQuestionsHistoryAsDownloadFromServer(7, 1101, true, false, 1000, 1);
    // 1102: wrong here, then an assisted attempt received that is later.
    dal->updateQuestion(7, 1102, true, false, false, 2000);
    dal->addQuestionsHistory(7, 1102);
    dal->addQuestionsHistoryAsDownloadFromServer(7, 1102, false, true, 2500, 2);
    // 1103: the latest attempt is the local one although the received one is stored later.
    dal->updateQuestion(7, 1103, true, true, false, 3000);
    dal->addQuestionsHistory(7, 1103);
    dal->addQuestionsHistoryAsDownloadFromServer(7, 1103, false, false, 2900, 3);
    dal->addQuestionsHistoryAsDownloadFromServer(7, 1103, true, false, 100, 4);
    // 1104: two attempts in the same second: the one stored last wins.
    dal->addQuestionsHistoryAsDownloadFromServer(7, 1104, false, false, 4000, 5);
    dal->addQuestionsHistoryAsDownloadFromServer(7, 1104, true, false, 4000, 6);
    // 1105: no history; its state stays, its counters are recounted from none.
    dal->executeUnnamed("UPDATE userQuestions SET hasBeenSeen = 1, lastAnswerWasCorrect = 1, whenLastAttempted = 77, "
                        "numTimesAnsweredCorrectly = 5, isInMyQuestionsList = 1, dateAddedToMyQuestionsList = 66 "
                        "WHERE userId = 7 AND questionId = 1105");
    dal->executeUnnamed("UPDATE userQuestions SET isInMyQuestionsList = 1, dateAddedToMyQuestionsList = 55 "
                        "WHERE userId = 7 AND questionId = 1101");
    // The other learner's history of the same questions counts nowhere for this one.
    dal->addQuestionsHistoryAsDownloadFromServer(8, 1101, false, false, 9000, 7);
    dal->addQuestionsHistoryAsDownloadFromServer(8, 1106, true, false, 9000, 8);
    const QVariantMap benBefore = questionRow(*dal, 8, 1101);

    dal->refreshQuestionsAfterDownloadFromServer(7);

    struct Expected
    {
        int questionId, seen, correct, assisted;
        qint64 when;
        int numCorrect, numIncorrect;
    };
    const QList<Expected> expected{
        {1101, 1, 1, 0, 1000, 1, 0}, {1102, 1, 0, 1, 2500, 0, 1}, {1103, 1, 1, 0, 3000, 2, 1},
        {1104, 1, 1, 0, 4000, 1, 1}, {1105, 1, 1, 0, 77, 0, 0},   {1106, 0, 0, 0, 0, 0, 0},
    };
    for (const Expected &e : expected) {
        const QVariantMap row = questionRow(*dal, 7, e.questionId);
        const QString q = QString::number(e.questionId);
        QVERIFY2(row.value("hasBeenSeen").toInt() == e.seen, qPrintable(q));
        QVERIFY2(row.value("lastAnswerWasCorrect").toInt() == e.correct, qPrintable(q));
        QVERIFY2(row.value("lastAttemptWasAssisted").toInt() == e.assisted, qPrintable(q));
        QVERIFY2(row.value("whenLastAttempted").toLongLong() == e.when, qPrintable(q));
        QVERIFY2(row.value("numTimesAnsweredCorrectly").toInt() == e.numCorrect, qPrintable(q));
        QVERIFY2(row.value("numTimesAnsweredIncorrectly").toInt() == e.numIncorrect, qPrintable(q));
    }
    // My Questions is not the history's business.
    QCOMPARE(questionRow(*dal, 7, 1101).value("dateAddedToMyQuestionsList").toLongLong(), 55);
    QCOMPARE(questionRow(*dal, 7, 1105).value("isInMyQuestionsList").toInt(), 1);
    QCOMPARE(questionRow(*dal, 8, 1101), benBefore);

    // The merged state feeds the totals like any other.
    dal->refreshUserScoreAggregates(7);
    QHash<int, QuestionState> states{
        {1101, {true, true, false, true}}, {1102, {true, false, true, false}}, {1103, {true, true, false, false}},
        {1104, {true, true, false, false}}, {1105, {true, true, false, true}},
    };
    ExpectedTotals::verify(*dal, 7, 22, states, 0, 0);
}

QTEST_GUILESS_MAIN(TestSyncRows)
#include "tst_syncrows.moc"
