// Composing a mock test and a quick test through the records, and the question console's work
// on each question of a mock test (its answers in a random order, its case study), against the
// same SQL run through the bare SQLite C API, on the shipped bank and on a generated bank of
// 5,000 questions. Both sides draw from the same seed at every run; before any timing each
// side runs once and what it composed (question ids in order, texts, answers as shown) is
// compared, and the run fails when they differ. Prints both times, their ratio and both
// results' digests at the end, each time the fastest of nine interleaved repetitions unless
// --benchmark_repetitions is given.
#include "Answer.h"
#include "CaseStudy.h"
#include "DAL.h"
#include "ObjectContext.h"
#include "Question.h"
#include "RandomPermutation.h"
#include "FastestTimes.h"
#include "ResultCheck.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The SQL in addLearners and scaleBank spells out 22 itself, so changing this constant alone would
// leave the learners' rows and the generated content under the old test type.
const int TEST_TYPE = 22;
const int LEARNER = 1;
const int LEARNERS = 5; // other learners' rows make the learner filter count
const int QUICK_TEST_SIZE = 50;
// scaleBank places its case-study questions by arithmetic modulo this number, with ids up to 3664
// at 5,000, and each of those ids has to exist in the questions table.
const int SCALED_QUESTIONS = 5000;

// Runs a script of one or more statements and throws at the first that fails. The message is
// copied before it is freed, because SQLite allocated it and the exception has to outlive it.
void exec(sqlite3 *db, const std::string &sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string message = err ? err : "unknown";
        sqlite3_free(err);
        throw std::runtime_error(message);
    }
}

// Gives the first column of the first row as an int. A query without a row gives 0, and so does
// one that cannot be prepared, since stepping a null statement returns an error code and
// finalizing it does nothing.
int scalar(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    const int value = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    return value;
}

// Learners 1..LEARNERS with a mix of states: every class of question is present.
void addLearners(sqlite3 *db)
{
    // One transaction for all learners, so that the inserts are committed once and not statement
    // by statement.
    exec(db, "BEGIN");
    for (int user = 1; user <= LEARNERS; ++user) {
        const std::string u = std::to_string(user);
        exec(db, "INSERT INTO users (id, username, testTypeId) VALUES (" + u + ", 'bench" + u + "', 22)");
        // The remainder of (question + learner) by 3 picks the state. For learner 1, question 3
        // gives 1 (seen, last answer right), question 4 gives 2 (seen, last answer wrong) and
        // question 5 gives 0 (not seen). The assisted mark and the learner's own list go by the
        // question id alone, so they cut across all three states; question 5 is in the list though
        // unseen.
        exec(db, "INSERT INTO userQuestions (userId, questionId, hasBeenSeen, lastAnswerWasCorrect, "
                 "lastAttemptWasAssisted, isInMyQuestionsList) "
                 "SELECT " + u + ", q.id, (q.id + " + u + ") % 3 != 0, (q.id + " + u + ") % 3 = 1, q.id % 7 = 0, "
                 "q.id % 5 = 0 FROM questions q JOIN modules m ON m.id = q.moduleId "
                 "JOIN topics t ON t.id = m.topicId WHERE t.testTypeId = 22");
        exec(db, "INSERT INTO userTopics (userId, topicId) SELECT " + u + ", id FROM topics WHERE testTypeId = 22");
        exec(db, "INSERT INTO userModules (userId, moduleId) SELECT " + u + ", m.id FROM modules m "
                 "JOIN topics t ON t.id = m.topicId WHERE t.testTypeId = 22");
        exec(db, "INSERT INTO userCaseStudies (userId, caseStudyId) SELECT " + u + ", id FROM caseStudies "
                 "WHERE testTypeId = 22");
    }
    exec(db, "COMMIT");
}

// Replaces the bank's content by SCALED_QUESTIONS questions over four modules per topic, with
// twenty case studies of five questions; the topics (and their mock-test shares) stay.
void scaleBank(sqlite3 *db)
{
    exec(db, "BEGIN");
    for (const char *table : {"answers", "questions", "modules", "caseStudyQuestions", "caseStudies",
                              "lessonVideoQuestions"})
        exec(db, std::string("DELETE FROM ") + table);
    // Topics are made up only when the bank has none for the test type. Two topics of 8 and twelve
    // of 7 give 16 + 84 = 100 questions for a mock test.
    if (scalar(db, "SELECT COUNT(*) FROM topics WHERE testTypeId = 22") == 0)
        exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 14) "
                 "INSERT INTO topics (id, testTypeId, name, mockTestQuestionCount) "
                 "SELECT i, 22, 'Topic ' || i, CASE WHEN i <= 2 THEN 8 ELSE 7 END FROM n");
    // Topic 3 gets modules 31 to 34. The ids cannot clash, as the table was just emptied and the
    // last digit stays within 1 to 4.
    exec(db, "INSERT INTO modules (id, topicId, name, sequenceNumber) "
             "SELECT t.id * 10 + s.n, t.id, 'Module ' || s.n, s.n FROM topics t, "
             "(SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) s WHERE t.testTypeId = 22");
    // Module ids have gaps, so each module gets a rank from 0 without any. A question can then
    // find its module by a plain remainder.
    exec(db, "CREATE TEMP TABLE moduleOrder AS SELECT ROW_NUMBER() OVER (ORDER BY id) - 1 AS k, id FROM modules");
    // Deals the questions out to the modules in turn. With 56 modules, question 56 goes to rank 0
    // and question 57 to rank 1, so each module ends up with 89 or 90. Every fourth question names
    // a picture and the others hold an empty text.
    exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                 std::to_string(SCALED_QUESTIONS) + ") "
                 "INSERT INTO questions (id, moduleId, text, image, narrative) "
                 "SELECT i, (SELECT id FROM moduleOrder WHERE k = i % (SELECT COUNT(*) FROM moduleOrder)), "
                 "'Question text ' || i, CASE WHEN i % 4 = 0 THEN 'q' || i || '.png' ELSE '' END, "
                 "'Why the answer to question ' || i || ' is right.' FROM n");
    exec(db, "DROP TABLE moduleOrder");
    // Four answers to each question, the first one right, so in the scaled bank the number of
    // answers to select is 1 throughout.
    exec(db, "INSERT INTO answers (questionId, text, isCorrect) SELECT q.id, 'Answer ' || a.n, a.n = 1 "
             "FROM questions q, (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) a");
    exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
             "INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) SELECT i, 22, 'Case study ' || i, i FROM n");
    // Integer division groups the rows by five: i = 7 gives case study 2, question 7 * 37 + 1 =
    // 260 and place 3. The largest product is 99 * 37 = 3663, below 5,000, so the remainder never
    // wraps and the hundred questions are all different.
    exec(db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
             "INSERT INTO caseStudyQuestions (caseStudyId, questionId, textOverride, sequenceNumber) "
             "SELECT i / 5 + 1, (i * 37) % " + std::to_string(SCALED_QUESTIONS) + " + 1, 'Override ' || i, i % 5 + 1 FROM n");
    // The count is stored with the module, so it has to be worked out again once the new questions
    // are in.
    exec(db, "UPDATE modules SET questionCount = (SELECT COUNT(*) FROM questions q WHERE q.moduleId = modules.id)");
    exec(db, "COMMIT");
}

struct Bank
{
    std::string name;
    QString folder; // the storage folder holding its PLVR.db
    int questions = 0;
};

// Filled by main before anything runs; printRatios walks it again to find each bank's times by
// name.
std::vector<Bank> banks;

// Makes a private copy of the shipped bank in a folder of its own under the temporary root, so the
// learners and the generated content never reach the shipped file. Each bank needs a different
// name, as the copy fails when its target already exists.
Bank makeBank(const QTemporaryDir &root, const std::string &name, bool scaled)
{
    Bank bank{name, QDir(root.path()).filePath(QString::fromStdString(name)), 0};
    QDir().mkpath(bank.folder);
    const QString file = QDir(bank.folder).filePath(QStringLiteral("PLVR.db"));
    if (!QFile::copy(DAL::shippedDBFile(), file))
        throw std::runtime_error("cannot copy the shipped bank; build the plvr_assets target first");
    // QFile::copy carries the source's permissions over, so a read-only shipped file would give a
    // copy that refuses the inserts below.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    // Scaling comes before the learners, because their rows are selected from the questions and
    // modules present at that moment. The other way round they would point at content that scaling
    // deletes.
    if (scaled)
        scaleBank(db);
    addLearners(db);
    bank.questions = scalar(db, "SELECT COUNT(*) FROM questions");
    sqlite3_close(db);
    return bank;
}

// ---- the draw, seeded alike on both sides ----

const std::uint64_t DRAW_SEED = 20240601;

// SQLite's random() (the mock test's draw) runs on one generator for the whole process.
void seedSqliteDraws()
{
    // The control takes its seed as a C int through variable arguments, so the 64-bit constant is
    // narrowed explicitly; its value fits.
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, int(DRAW_SEED), nullptr);
}

// Sets both sources of chance back to their start: the shuffles and SQLite's own random(). Called
// before each composition, it makes every repetition compose the same test.
void seedRecords()
{
    RandomPermutation::seed(DRAW_SEED);
    seedSqliteDraws();
}

// ---- the same composition on the bare C API ----

QByteArray sqlText(const char *name)
{
    // The text comes from the DAL's named statements, so a change to the application's SQL reaches
    // the bare side without a second copy to maintain.
    return DAL::namedStatementText(QString::fromLatin1(name)).toUtf8();
}

struct BareCaseStudy
{
    int id = 0, sequenceNumber = 0;
    std::string text;
};

struct BareAnswer
{
    int id = 0, questionId = 0;
    std::string text, image;
    int isCorrect = 0;
};

// Holds one row as read. The case study is attached by mockTest, while the answers and the number
// to select stay at their defaults until showQuestion fills them.
struct BareQuestion
{
    int id = 0, moduleId = 0;
    std::string text, image, narrative;
    int hasBeenSeen = 0, numTimesAnsweredCorrectly = 0, numTimesAnsweredIncorrectly = 0;
    int lastAnswerWasCorrect = 0, lastAttemptWasAssisted = 0, whenLastAttempted = 0, isInMyQuestionsList = 0;
    std::shared_ptr<const BareCaseStudy> caseStudy;
    std::vector<BareAnswer> answers;
    int correctAnswersRequired = 1;
};

std::string columnText(sqlite3_stmt *st, int column)
{
    // The text is fetched before its length, since fetching may convert the value and so change
    // the byte count. A NULL column gives a null pointer, which becomes an empty string.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(st, column))) : std::string();
}

// A statement's columns by name; of two named alike the later counts, as for the records
// (the case study's wording stands in for the question's that way).
class Columns
{
public:
    Columns() = default;
    explicit Columns(sqlite3_stmt *st)
    {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            byName[sqlite3_column_name(st, c)] = c;
    }
    int operator[](const char *name) const
    {
        // Uses find because the map's own operator[] would insert unknown names and could not be
        // called on a const object. Every lookup builds a std::string, and readQuestion makes
        // twelve for each row, which counts towards the bare side's time.
        const auto found = byName.find(name);
        return found == byName.end() ? -1 : found->second;
    }

private:
    std::map<std::string, int> byName;
};

// The statement must be standing on a row. Texts are copied out, because SQLite's pointers stop
// being valid at the next step or reset.
BareQuestion readQuestion(sqlite3_stmt *st, const Columns &c)
{
    BareQuestion q;
    q.id = sqlite3_column_int(st, c["id"]);
    q.moduleId = sqlite3_column_int(st, c["moduleId"]);
    q.text = columnText(st, c["text"]);
    q.image = columnText(st, c["image"]);
    q.narrative = columnText(st, c["narrative"]);
    q.hasBeenSeen = sqlite3_column_int(st, c["hasBeenSeen"]);
    q.numTimesAnsweredCorrectly = sqlite3_column_int(st, c["numTimesAnsweredCorrectly"]);
    q.numTimesAnsweredIncorrectly = sqlite3_column_int(st, c["numTimesAnsweredIncorrectly"]);
    q.lastAnswerWasCorrect = sqlite3_column_int(st, c["lastAnswerWasCorrect"]);
    q.lastAttemptWasAssisted = sqlite3_column_int(st, c["lastAttemptWasAssisted"]);
    // Read as 32 bits; the records' value is cast to int in their digest so that the two compare
    // alike.
    q.whenLastAttempted = sqlite3_column_int(st, c["whenLastAttempted"]);
    q.isInMyQuestionsList = sqlite3_column_int(st, c["isInMyQuestionsList"]);
    return q;
}

// Owns one connection and its prepared statements for its whole life. Preparing and mapping the
// columns happen once in the constructor, so a benchmark that builds the composer before its loop
// times only binding, stepping and assembling.
class BareComposer
{
public:
    explicit BareComposer(const QString &file)
    {
        // Opened without the create flag, so a wrong path fails here and does not leave a new,
        // empty database behind.
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open the bank");
        // Every name later passed to use() or looked up in columns has to be in this list. An
        // unlisted one would make the map add a null statement.
        for (const char *name : {"getTopicsByTestType", "getQuestionsForMockTestByTopic", "getCaseStudyByUserID",
                                 "getQuestionsByCaseStudy", "getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions",
                                 "getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions", "getAnswersByQuestion"}) {
            sqlite3_stmt *st = nullptr;
            const QByteArray text = sqlText(name);
            if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db));
            statements[name] = st;
            columns[name] = Columns(st);
        }
    }
    ~BareComposer()
    {
        // Statements go first, since sqlite3_close refuses to close a connection that still has
        // some.
        for (auto &[name, st] : statements)
            sqlite3_finalize(st);
        sqlite3_close(db);
    }

    void seed()
    {
        seedShuffles();
        seedSqliteDraws();
    }
    // The console draws no questions, so, as on the records' side, only the shuffles are seeded.
    void seedShuffles() { random.seed(DRAW_SEED); }

    // Draws each topic's share, shuffles the whole, then lets a case study take places at the end.
    // The order of the steps and of the topics is part of the result: all draws come from running
    // generators, so a step moved forward would change every question drawn after it.
    std::vector<BareQuestion> mockTest(int testTypeId, int userId)
    {
        std::vector<std::pair<int, int>> topics;
        sqlite3_stmt *st = use("getTopicsByTestType");
        const Columns &topicColumns = columns["getTopicsByTestType"];
        bind(st, "@testTypeId", testTypeId);
        bind(st, "@userId", userId);
        while (sqlite3_step(st) == SQLITE_ROW)
            topics.emplace_back(sqlite3_column_int(st, topicColumns["id"]),
                                sqlite3_column_int(st, topicColumns["mockTestQuestionCount"]));

        std::vector<BareQuestion> drawn;
        st = use("getQuestionsForMockTestByTopic");
        for (const auto &[topicId, count] : topics) {
            // A statement that has been stepped refuses new bindings until it is reset, so each
            // topic after the first depends on this line.
            sqlite3_reset(st);
            bind(st, "@topicId", topicId);
            // SQLite reads a negative LIMIT as no limit at all, so a count below zero is raised to
            // 0, which draws nothing.
            bind(st, "@limit", std::max(0, count));
            bind(st, "@userId", userId);
            while (sqlite3_step(st) == SQLITE_ROW)
                drawn.push_back(readQuestion(st, columns["getQuestionsForMockTestByTopic"]));
        }
        // Shuffled before the case study is added, so topics mix while the case study's questions
        // stay together, in the query's order, at the end.
        std::vector<BareQuestion> test = permuted(std::move(drawn));

        st = use("getCaseStudyByUserID");
        const Columns &caseColumns = columns["getCaseStudyByUserID"];
        bind(st, "@userId", userId);
        // With no case study for the learner, the shuffled draw is the whole test.
        if (sqlite3_step(st) != SQLITE_ROW)
            return test;
        // One object shared by all of the case study's questions, so copying a question into the
        // test does not copy the text.
        auto chosen = std::make_shared<BareCaseStudy>();
        chosen->id = sqlite3_column_int(st, caseColumns["id"]);
        chosen->text = columnText(st, caseColumns["text"]);
        chosen->sequenceNumber = sqlite3_column_int(st, caseColumns["sequenceNumber"]);
        // Let go of the statement, as the records do: a statement left mid-step would keep
        // its read transaction (and the locks a new one takes) open into the next run.
        sqlite3_reset(st);
        std::vector<BareQuestion> caseStudy;
        st = use("getQuestionsByCaseStudy");
        bind(st, "@caseStudyId", chosen->id);
        bind(st, "@userId", userId);
        while (sqlite3_step(st) == SQLITE_ROW) {
            caseStudy.push_back(readQuestion(st, columns["getQuestionsByCaseStudy"]));
            caseStudy.back().caseStudy = chosen;
        }
        // The case study takes the place first of the drawn questions it repeats, then of the last ones.
        size_t giveWay = std::min(test.size(), caseStudy.size());
        // Moves the repeated questions behind the ones to keep without disturbing the order of the
        // latter. With 100 drawn, a case study of five and two repeats, 98 stay, giveWay falls
        // from 5 to 3, the last three are cut to leave 95, and the five bring it back to 100.
        const auto repeated = std::remove_if(test.begin(), test.end(), [&](const BareQuestion &drawnOne) {
            return std::any_of(caseStudy.begin(), caseStudy.end(), [&](const BareQuestion &q) { return q.id == drawnOne.id; });
        });
        // Counted before the erase, which invalidates the iterator. The inner minimum keeps the
        // unsigned subtraction from wrapping below zero.
        giveWay -= std::min(giveWay, size_t(test.end() - repeated));
        test.erase(repeated, test.end());
        test.resize(test.size() - giveWay);
        test.insert(test.end(), caseStudy.begin(), caseStudy.end());
        return test;
    }

    std::vector<BareQuestion> quickTest(int userId, int size, bool includeMyQuestions)
    {
        // For a size of 50 the main share is 45 and the learner's own list may give 5. For a size
        // of 1, 9 / 10 rounds down to 0, so the minimum of 1 keeps the single place for the main
        // pool. For a size of 0 the own share would be -1 and is raised to 0.
        const int total = std::max(0, size);
        const int mainShare = includeMyQuestions ? std::max(1, total * 9 / 10) : total;
        const int myShare = std::max(0, total - mainShare);
        // The learner's own list is read first because the main pool then fills whatever it left
        // open: if only two of five are found, the main pool is asked for 48.
        std::vector<BareQuestion> mine = firstRows("getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions", userId, myShare);
        std::vector<BareQuestion> test =
            firstRows("getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions", userId, total - int(mine.size()));
        test.insert(test.end(), mine.begin(), mine.end());
        return permuted(std::move(test));
    }

    // As the console shows a question the first time: its answers in a random order, the
    // number of them to select, and its case study's heading and text.
    size_t showQuestion(BareQuestion &question)
    {
        std::vector<BareAnswer> answers;
        sqlite3_stmt *st = use("getAnswersByQuestion");
        const Columns &c = columns["getAnswersByQuestion"];
        bind(st, "@questionId", question.id);
        while (sqlite3_step(st) == SQLITE_ROW) {
            BareAnswer a;
            a.id = sqlite3_column_int(st, c["id"]);
            a.questionId = sqlite3_column_int(st, c["questionId"]);
            a.text = columnText(st, c["text"]);
            a.image = columnText(st, c["image"]);
            a.isCorrect = sqlite3_column_int(st, c["isCorrect"]);
            answers.push_back(std::move(a));
        }
        question.answers = permuted(std::move(answers));
        // Starts from zero, since the field defaults to 1 and the console benchmark shows the same
        // question again at each pass.
        question.correctAnswersRequired = 0;
        for (const BareAnswer &a : question.answers)
            question.correctAnswersRequired += a.isCorrect ? 1 : 0;
        // The sum only gives the benchmark a value that depends on the work. It counts bytes of
        // the case study's text where the records count QString units, so the two sides' sums may
        // differ and are not compared.
        size_t shown = question.answers.size();
        if (question.caseStudy)
            shown += size_t(question.caseStudy->sequenceNumber) + question.caseStudy->text.size();
        return shown;
    }

private:
    // Resets before handing the statement over, so that it accepts new bindings and starts again
    // from its first row.
    sqlite3_stmt *use(const char *name)
    {
        sqlite3_stmt *st = statements[name];
        sqlite3_reset(st);
        return st;
    }
    // The name includes its leading @, because SQLite looks parameters up by their full spelling.
    static void bind(sqlite3_stmt *st, const char *name, int value)
    {
        sqlite3_bind_int(st, sqlite3_bind_parameter_index(st, name), value);
    }
    // Runs the pool's query until it has its first rows, as the records do (it runs once
    // even for none), and lets go of it.
    std::vector<BareQuestion> firstRows(const char *name, int userId, int limit)
    {
        std::vector<BareQuestion> rows;
        sqlite3_stmt *st = use(name);
        bind(st, "@userId", userId);
        // The step stands before the size test, which is what makes the query run once for a limit
        // of 0.
        while (sqlite3_step(st) == SQLITE_ROW && int(rows.size()) < limit) {
            rows.push_back(readQuestion(st, columns[name]));
            // Leaves as soon as the last wanted row is in, without stepping for one more that the
            // loop condition would then throw away.
            if (int(rows.size()) == limit)
                break;
        }
        sqlite3_reset(st);
        return rows;
    }
    // The same uniform shuffle as the records' (each position swaps with one at or before it,
    // then the list is read in that order), on a generator of the same kind and seed.
    template<typename T>
    std::vector<T> permuted(std::vector<T> list)
    {
        std::vector<int> order(list.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        // For a, b, c: i = 2 drawing 0 gives the order 2, 1, 0, and i = 1 drawing 1 leaves it, so
        // the list reads c, b, a. The size is cast before 1 is taken off, so an empty list starts
        // at -1 and draws nothing. The standard leaves the distribution's algorithm open, so equal
        // draws need the same standard library on both sides.
        for (int i = int(order.size()) - 1; i > 0; --i)
            std::swap(order[size_t(i)], order[size_t(std::uniform_int_distribution<int>(0, i)(random))]);
        std::vector<T> sorted;
        sorted.reserve(list.size());
        // Each position occurs once in the order, so no element is moved from twice.
        for (int position : order)
            sorted.push_back(std::move(list[size_t(position)]));
        return sorted;
    }

    sqlite3 *db = nullptr;
    std::map<std::string, sqlite3_stmt *> statements;
    std::map<std::string, Columns> columns;
    std::mt19937_64 random{DRAW_SEED};
};

// ---- what each side composed ----

using ResultCheck::Digest;

// The fields and their order must match the overload for BareQuestion below. The two counters of
// right and wrong answers are in neither, so a difference there would not be noticed.
void addQuestion(Digest &d, const Question &q)
{
    d.add(q.id()).add(q.moduleId()).add(q.text()).add(q.image()).add(q.narrative());
    d.add(q.hasBeenSeen()).add(q.lastAnswerWasCorrect()).add(q.lastAttemptWasAssisted());
    d.add(int(q.whenLastAttempted())).add(q.isInMyQuestionsList());
    if (const auto cs = q.caseStudy())
        d.add(cs->id()).add(cs->text()).add(cs->sequenceNumber());
    else
        d.add(0);
}

void addQuestion(Digest &d, const BareQuestion &q)
{
    d.add(q.id).add(q.moduleId).add(q.text).add(q.image).add(q.narrative);
    d.add(q.hasBeenSeen != 0).add(q.lastAnswerWasCorrect != 0).add(q.lastAttemptWasAssisted != 0);
    d.add(q.whenLastAttempted).add(q.isInMyQuestionsList != 0);
    // A question without a case study still adds a 0, so its absence leaves a mark in the digest.
    if (q.caseStudy)
        d.add(q.caseStudy->id).add(q.caseStudy->text).add(q.caseStudy->sequenceNumber);
    else
        d.add(0);
}

Digest composed(const QList<std::shared_ptr<Question>> &test)
{
    Digest d;
    for (const auto &q : test)
        addQuestion(d, *q);
    return d;
}

Digest composed(const std::vector<BareQuestion> &test)
{
    Digest d;
    for (const BareQuestion &q : test)
        addQuestion(d, q);
    return d;
}

// The answers as shown, in their order, with the number to select.
Digest shown(const QList<std::shared_ptr<Question>> &test)
{
    Digest d = composed(test);
    for (const auto &q : test) {
        d.add(q->numberOfCorrectAnswersRequired);
        for (const auto &a : q->answers())
            d.add(a->id()).add(a->questionId()).add(a->text()).add(a->image()).add(a->isCorrect());
    }
    return d;
}

Digest shown(const std::vector<BareQuestion> &test)
{
    Digest d = composed(test);
    for (const BareQuestion &q : test) {
        d.add(q.correctAnswersRequired);
        for (const BareAnswer &a : q.answers)
            d.add(a.id).add(a.questionId).add(a.text).add(a.image).add(a.isCorrect != 0);
    }
    return d;
}

// ---- the two sides of each row, also run once untimed for the result check ----

void useBank(const Bank &bank)
{
    // Each records-side caller does this before making its ObjectContext, which is given no path
    // of its own. The bare side opens the file by its path and does not depend on it.
    Paths::setStorageFolder(bank.folder);
}

QString bankFile(const Bank &bank)
{
    return QDir(bank.folder).filePath(QStringLiteral("PLVR.db"));
}

QList<std::shared_ptr<Question>> mockTestRecords(ObjectContext &ctx)
{
    seedRecords();
    return Question::getForMockTestWithTopicWeights(ctx, TEST_TYPE, LEARNER);
}

std::vector<BareQuestion> mockTestBare(BareComposer &composer)
{
    composer.seed();
    return composer.mockTest(TEST_TYPE, LEARNER);
}

QList<std::shared_ptr<Question>> quickTestRecords(ObjectContext &ctx)
{
    seedRecords();
    return Question::getForQuickTest(ctx, LEARNER, QUICK_TEST_SIZE, true);
}

std::vector<BareQuestion> quickTestBare(BareComposer &composer)
{
    composer.seed();
    return composer.quickTest(LEARNER, QUICK_TEST_SIZE, true);
}

// The console's work on every question of one mock test.
size_t consoleRecords(ObjectContext &ctx, const QList<std::shared_ptr<Question>> &test)
{
    RandomPermutation::seed(DRAW_SEED);
    size_t count = 0;
    for (const auto &question : test) {
        // Asked for again at every pass, even when the question already holds the answers an
        // earlier pass set, to match showQuestion, which runs its query each time.
        const AnswerList answers = Answer::getByQuestionID(ctx, question->id());
        AnswerList shuffled;
        shuffled.reserve(answers.size());
        for (int position : RandomPermutation::draw(int(answers.size())))
            shuffled.append(answers.at(position));
        question->setAnswers(shuffled);
        count += size_t(question->answers().size());
        if (const auto caseStudy = question->caseStudy())
            count += size_t(caseStudy->sequenceNumber()) + size_t(caseStudy->text().size());
    }
    return count;
}

size_t consoleBare(BareComposer &composer, std::vector<BareQuestion> &test)
{
    composer.seedShuffles();
    size_t count = 0;
    for (BareQuestion &question : test)
        count += composer.showQuestion(question);
    return count;
}

// Keyed by composition and bank, such as "mockTest/shipped". main reads it to decide whether to
// time anything, and printRatios looks up the same keys.
ResultCheck::Checks checks;

void checkBank(const Bank &bank)
{
    useBank(bank);
    ObjectContext ctx;
    BareComposer composer(bankFile(bank));
    // C++ leaves open which argument is evaluated first. The result does not depend on it, because
    // each side sets the generators it draws from back to the seed just before composing.
    checks.add("mockTest/" + bank.name, composed(mockTestRecords(ctx)), composed(mockTestBare(composer)));
    checks.add("quickTest/" + bank.name, composed(quickTestRecords(ctx)), composed(quickTestBare(composer)));
    // Composed anew, as the tests digested above were temporaries and the console step needs
    // questions it can fill with answers.
    const auto recordsTest = mockTestRecords(ctx);
    auto bareTest = mockTestBare(composer);
    consoleRecords(ctx, recordsTest);
    consoleBare(composer, bareTest);
    checks.add("console/" + bank.name, shown(recordsTest), shown(bareTest));
    ctx.dispose();
}

// ---- benchmarks ----

void BM_mockTestRecords(benchmark::State &state, const Bank &bank)
{
    // Choosing the bank and making the context stay outside the loop and are not timed. Seeding,
    // composing and destroying the test lie inside it, as they do on the bare side.
    useBank(bank);
    ObjectContext ctx;
    size_t length = 0;
    for (auto _ : state) {
        auto test = mockTestRecords(ctx);
        length = size_t(test.size());
        benchmark::DoNotOptimize(test);
    }
    state.counters["questions"] = double(length);
}

void BM_mockTestBare(benchmark::State &state, const Bank &bank)
{
    BareComposer composer(bankFile(bank));
    size_t length = 0;
    for (auto _ : state) {
        auto test = mockTestBare(composer);
        length = test.size();
        benchmark::DoNotOptimize(test);
    }
    state.counters["questions"] = double(length);
}

void BM_quickTestRecords(benchmark::State &state, const Bank &bank)
{
    useBank(bank);
    ObjectContext ctx;
    size_t length = 0;
    for (auto _ : state) {
        auto test = quickTestRecords(ctx);
        length = size_t(test.size());
        benchmark::DoNotOptimize(test);
    }
    state.counters["questions"] = double(length);
}

void BM_quickTestBare(benchmark::State &state, const Bank &bank)
{
    BareComposer composer(bankFile(bank));
    size_t length = 0;
    for (auto _ : state) {
        auto test = quickTestBare(composer);
        length = test.size();
        benchmark::DoNotOptimize(test);
    }
    state.counters["questions"] = double(length);
}

// The console's work on every question of one mock test, composed beforehand.
void BM_consoleRecords(benchmark::State &state, const Bank &bank)
{
    useBank(bank);
    ObjectContext ctx;
    const auto test = mockTestRecords(ctx);
    for (auto _ : state)
        benchmark::DoNotOptimize(consoleRecords(ctx, test));
    state.counters["questions"] = double(test.size());
}

void BM_consoleBare(benchmark::State &state, const Bank &bank)
{
    BareComposer composer(bankFile(bank));
    // Not const, since showQuestion writes the answers into the questions. Each pass replaces
    // them, so the work does not grow with the number of iterations.
    auto test = mockTestBare(composer);
    for (auto _ : state)
        benchmark::DoNotOptimize(consoleBare(composer, test));
    state.counters["questions"] = double(test.size());
}

void printRatios(const FastestTimes::Reporter &reporter)
{
    std::printf("\n%-30s %14s %14s %8s  %s\n", "composition/bank", "records (us)", "bare C (us)", "ratio",
                "result check (records=bare)");
    for (const char *composition : {"mockTest", "quickTest", "console"}) {
        for (const Bank &bank : banks) {
            const std::string key = std::string(composition) + "/" + bank.name;
            // The names must be spelled exactly as main registers them, for example
            // "quickTest/scaled/bare".
            const double records = reporter.time(key + "/records");
            const double bare = reporter.time(key + "/bare");
            // A row lacking a usable time on either side is left out, which also keeps the ratio
            // from dividing by zero.
            if (records < 0 || bare <= 0)
                continue;
            // The ratio is records over bare: 300 against 150 prints 2.00, meaning the records
            // take twice as long.
            std::printf("%-30s %14.1f %14.1f %8.2f  %s\n", (key + " (" + std::to_string(bank.questions) + " q)").c_str(),
                        records, bare, records / bare, checks.text(key).c_str());
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Removes the banks when main returns, so it has to outlive every connection opened on them.
    QTemporaryDir root;
    try {
        banks.push_back(makeBank(root, "shipped", false));
        banks.push_back(makeBank(root, "scaled", true));
        // All banks are checked before any timing, and an exception from making or checking one
        // ends the run with 1.
        for (const Bank &bank : banks)
            checkBank(bank);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Both sides compose the same test from the same seed, or their times say nothing.
    if (!checks.allSame())
        return 1;
    using Fn = void (*)(benchmark::State &, const Bank &);
    const std::vector<std::pair<std::string, Fn>> runs{
        {"mockTest/%s/records", BM_mockTestRecords}, {"mockTest/%s/bare", BM_mockTestBare},
        {"quickTest/%s/records", BM_quickTestRecords}, {"quickTest/%s/bare", BM_quickTestBare},
        {"console/%s/records", BM_consoleRecords}, {"console/%s/bare", BM_consoleBare},
    };
    for (const Bank &bank : banks) {
        for (const auto &[pattern, fn] : runs) {
            // Works on a copy because the pattern serves every bank. The %s is a plain marker
            // replaced by hand, not a printf format.
            std::string name = pattern;
            name.replace(name.find("%s"), 2, bank.name);
            FastestTimes::withFastest(benchmark::RegisterBenchmark(name.c_str(), fn, bank))->Unit(benchmark::kMicrosecond);
        }
    }
    std::vector<char *> args = FastestTimes::withRepetitions(argc, argv, 9);
    // Initialize takes out the flags it recognises and lowers the count through the pointer, so it
    // needs a variable of its own.
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    // Kept as a named object because printRatios reads the collected times from it after the run.
    FastestTimes::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    // Stops the storage folder from naming a bank inside the temporary directory that is about to
    // be removed.
    Paths::setStorageFolder(QString());
    return 0;
}
