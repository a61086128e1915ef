#include "Question.h"

#include "CaseStudy.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "RandomPermutation.h"
#include "RecordRow.h"
#include "Topic.h"

#include <QSet>

using namespace RecordRow;

std::shared_ptr<Question> Question::readFromDataRow(DataRow row)
{
    return holding<Question>(std::move(row));
}

int Question::id() const { return toInt(data, QStringLiteral("id")); }
int Question::moduleId() const { return toInt(data, QStringLiteral("moduleId")); }
QString Question::text() const { return toText(data, QStringLiteral("text")); }
QString Question::image() const { return toText(data, QStringLiteral("image")); }
QString Question::narrative() const { return toText(data, QStringLiteral("narrative")); }
bool Question::hasBeenSeen() const { return toBool(data, QStringLiteral("hasBeenSeen")); }
void Question::setHasBeenSeen(bool value) { data.insert(QStringLiteral("hasBeenSeen"), value); }
bool Question::lastAnswerWasCorrect() const { return toBool(data, QStringLiteral("lastAnswerWasCorrect")); }
void Question::setLastAnswerWasCorrect(bool value) { data.insert(QStringLiteral("lastAnswerWasCorrect"), value); }
bool Question::lastAttemptWasAssisted() const { return toBool(data, QStringLiteral("lastAttemptWasAssisted")); }
void Question::setLastAttemptWasAssisted(bool value) { data.insert(QStringLiteral("lastAttemptWasAssisted"), value); }
qint32 Question::whenLastAttempted() const { return toInt(data, QStringLiteral("whenLastAttempted")); }
void Question::setWhenLastAttempted(qint32 value) { data.insert(QStringLiteral("whenLastAttempted"), value); }
bool Question::isInMyQuestionsList() const { return toBool(data, QStringLiteral("isInMyQuestionsList")); }
void Question::setIsInMyQuestionsList(bool value) { data.insert(QStringLiteral("isInMyQuestionsList"), value); }

void Question::setAnswers(const AnswerList &value)
{
    if (value == m_answers)
        return;
    const AnswerList old = m_answers;
    m_answers = value;
    numberOfCorrectAnswersRequired = 0;
    for (const auto &answer : m_answers)
        if (answer->isCorrect())
            ++numberOfCorrectAnswersRequired;
    emit propertyChange(QStringLiteral("answers"), QVariant::fromValue(old), QVariant::fromValue(m_answers));
}

QList<std::shared_ptr<Question>> Question::readArrayListFromSqlResult(const QList<DataRow> &rows, int limit)
{
    QList<std::shared_ptr<Question>> list;
    const qsizetype count = qBound(qsizetype(0), qsizetype(limit), rows.size());
    list.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        list.append(readFromDataRow(rows.at(i)));
    return list;
}

QList<std::shared_ptr<Question>> Question::getForModule(ObjectContext &ctx, int moduleId, int userId)
{
    return shuffled(ctx.dal->getQuestionsByModule(moduleId, userId));
}

QList<std::shared_ptr<Question>> Question::getForModuleTopUp(ObjectContext &ctx, int moduleId, int userId)
{
    return shuffled(ctx.dal->getTopUpQuestionsByModule(moduleId, userId));
}

QList<std::shared_ptr<Question>> Question::getForModuleStruggling(ObjectContext &ctx, int moduleId, int userId)
{
    return shuffled(ctx.dal->getStrugglingQuestionsByModule(moduleId, userId));
}

QList<std::shared_ptr<Question>> Question::getForModuleUnseen(ObjectContext &ctx, int moduleId, int userId)
{
    return shuffled(ctx.dal->getUnseenQuestionsByModule(moduleId, userId));
}

QList<std::shared_ptr<Question>> Question::getForModuleMyQuestions(ObjectContext &ctx, int moduleId, int userId)
{
    return shuffled(ctx.dal->getMyQuestionQuestionsByModule(moduleId, userId));
}

QList<std::shared_ptr<Question>> Question::getForTopic(ObjectContext &ctx, int topicId, int userId)
{
    return shuffled(ctx.dal->getQuestionsByTopic(topicId, userId));
}

QList<std::shared_ptr<Question>> Question::getForTopicTopUp(ObjectContext &ctx, int topicId, int userId)
{
    return shuffled(ctx.dal->getTopUpQuestionsByTopic(topicId, userId));
}

QList<std::shared_ptr<Question>> Question::getForTopicStruggling(ObjectContext &ctx, int topicId, int userId)
{
    return shuffled(ctx.dal->getStrugglingQuestionsByTopic(topicId, userId));
}

QList<std::shared_ptr<Question>> Question::getForTopicUnseen(ObjectContext &ctx, int topicId, int userId)
{
    return shuffled(ctx.dal->getUnseenQuestionsByTopic(topicId, userId));
}

QList<std::shared_ptr<Question>> Question::getForTopicMyQuestions(ObjectContext &ctx, int topicId, int userId)
{
    return shuffled(ctx.dal->getMyQuestionQuestionsByTopic(topicId, userId));
}

QList<std::shared_ptr<Question>> Question::getForAllTopUp(ObjectContext &ctx, int userId)
{
    return shuffled(ctx.dal->getTopUpQuestions(userId));
}

QList<std::shared_ptr<Question>> Question::getForAllStruggling(ObjectContext &ctx, int userId)
{
    return shuffled(ctx.dal->getStrugglingQuestions(userId));
}

QList<std::shared_ptr<Question>> Question::getForAllUnseen(ObjectContext &ctx, int userId)
{
    return shuffled(ctx.dal->getUnseenQuestions(userId));
}

QList<std::shared_ptr<Question>> Question::getForAllMyQuestions(ObjectContext &ctx, int userId)
{
    return shuffled(ctx.dal->getMyQuestionQuestions(userId));
}

QList<std::shared_ptr<Question>> Question::getForLessonVideo(ObjectContext &ctx, int lessonVideoId, int userId)
{
    return shuffled(ctx.dal->getQuestionsByLessonVideo(lessonVideoId, userId));
}

QList<std::shared_ptr<Question>> Question::getForCaseStudy(ObjectContext &ctx, int caseStudyId, int userId)
{
    return all<Question>(ctx.dal->getQuestionsByCaseStudy(caseStudyId, userId));
}

QList<std::shared_ptr<Question>> Question::getForMockTestByTopic(ObjectContext &ctx, int topicId, int count, int userId)
{
    return all<Question>(ctx.dal->getQuestionsForMockTestByTopic(topicId, count, userId));
}

QList<std::shared_ptr<Question>> Question::getForMockTestWithTopicWeights(ObjectContext &ctx, int testTypeId,
                                                                          int userId)
{
    QList<std::shared_ptr<Question>> drawn;
    for (const auto &topic : Topic::getTopicsByTestType(ctx, testTypeId, userId))
        drawn += getForMockTestByTopic(ctx, topic->id(), topic->mockTestQuestionCount(), userId);
    QList<std::shared_ptr<Question>> test = randomSortQuestions(drawn);

    const auto caseStudy = CaseStudy::getOldestUnseenByUserID(ctx, userId);
    if (!caseStudy)
        return test;
    const auto caseStudyQuestions = getForCaseStudy(ctx, caseStudy->id(), userId);
    // The case study's questions take the place of as many drawn ones as there are: first of
    // those they repeat, so that no question stands twice, then of the last ones. A short draw
    // gives way entirely rather than being popped past empty.
    qsizetype giveWay = qMin(caseStudyQuestions.size(), test.size());
    QSet<int> caseStudyIds;
    for (const auto &question : caseStudyQuestions)
        caseStudyIds.insert(question->id());
    giveWay -= test.removeIf([&caseStudyIds](const std::shared_ptr<Question> &q) { return caseStudyIds.contains(q->id()); });
    test.resize(test.size() - qMax<qsizetype>(0, giveWay));
    for (const auto &question : caseStudyQuestions) {
        question->setCaseStudy(caseStudy);
        test.append(question);
    }
    return test;
}

QList<std::shared_ptr<Question>> Question::getForQuickTest(ObjectContext &ctx, int userId, int numberOfQuestions,
                                                           bool includeMyQuestions)
{
    const int total = qMax(0, numberOfQuestions);
    int mainShare = total;
    if (includeMyQuestions)
        mainShare = qMax(1, int(qint64(total) * 9 / 10));
    const int myQuestionsShare = qMax(0, total - mainShare);

    // Only the first rows of each pool are taken, so no more are read.
    const auto myQuestions = readArrayListFromSqlResult(
        ctx.dal->getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions(userId, myQuestionsShare), myQuestionsShare);
    const int mainShareLeft = total - int(myQuestions.size());
    const auto main = readArrayListFromSqlResult(
        ctx.dal->getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions(userId, mainShareLeft), mainShareLeft);
    return randomSortQuestions(main + myQuestions);
}

QList<std::shared_ptr<Question>> Question::randomSortQuestions(const QList<std::shared_ptr<Question>> &list)
{
    QList<std::shared_ptr<Question>> sorted;
    sorted.reserve(list.size());
    for (int position : generateRandomUniqueInts(int(list.size())))
        sorted.append(list.at(position));
    return sorted;
}

QList<std::shared_ptr<Question>> Question::shuffled(const QList<DataRow> &rows)
{
    return randomSortQuestions(all<Question>(rows));
}

QList<int> Question::generateRandomUniqueInts(int n)
{
    return RandomPermutation::draw(n);
}

void Question::disableHalfOfTheIncorrectAnswers()
{
    usedFiftyFifty = true;
    setHasBeenSeen(true);
    const int incorrect = int(m_answers.size()) - numberOfCorrectAnswersRequired;
    const int toRemove = incorrect > 0 ? (incorrect + 1) / 2 : 0;
    int removed = 0;
    for (int position : generateRandomUniqueInts(int(m_answers.size()))) {
        if (removed >= toRemove)
            break;
        const auto &answer = m_answers.at(position);
        if (answer->isCorrect())
            continue;
        answer->setIsSelected(false);
        answer->setIsEnabled(false);
        ++removed;
    }
}

void Question::disableAllOfTheIncorrectAnswers()
{
    usedShowAnswer = true;
    setHasBeenSeen(true);
    for (const auto &answer : m_answers) {
        answer->setIsSelected(answer->isCorrect());
        answer->setIsEnabled(false);
    }
}

void Question::checkAnswers()
{
    numberOfAnswersSelected = 0;
    numberOfCorrectAnswersSelected = 0;
    for (const auto &answer : m_answers) {
        if (!answer->isSelected())
            continue;
        ++numberOfAnswersSelected;
        if (answer->isCorrect())
            ++numberOfCorrectAnswersSelected;
    }
    usedAssistance = usedFiftyFifty || usedShowAnswer;
    if (!hasBeenSeen() && (usedAssistance || numberOfAnswersSelected > 0))
        setHasBeenSeen(true);
    // A question without a correct answer cannot be answered, so nothing completes it.
    isComplete = numberOfCorrectAnswersRequired > 0 && numberOfAnswersSelected == numberOfCorrectAnswersRequired;
    isAnsweredCorrectly = isComplete && numberOfCorrectAnswersSelected == numberOfCorrectAnswersRequired && !usedAssistance;
}

void Question::update(ObjectContext &ctx, int userId) const
{
    ctx.dal->updateQuestion(userId, id(), hasBeenSeen(), isAnsweredCorrectly, usedAssistance, DateUtils::nowTime());
}

void Question::updateHistory(ObjectContext &ctx, int userId) const
{
    ctx.dal->addQuestionsHistory(userId, id());
}

void Question::updateOnlyIsInMyQuestionsList(ObjectContext &ctx, int userId) const
{
    ctx.dal->updateQuestionIsInMyQuestionsList(userId, id(), isInMyQuestionsList(), DateUtils::nowTime());
}
