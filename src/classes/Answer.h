#pragma once

#include <QList>
#include <QString>
#include "DataRow.h"

#include <memory>

class ObjectContext;

// One row of answers. isSelected and isEnabled belong to the test in progress: they are kept
// beside the row, in memory only, and never written back.
class Answer
{
public:
    static std::shared_ptr<Answer> readFromDataRow(DataRow row);
    // The question's answers in the order the database gives them; empty when there are none.
    static QList<std::shared_ptr<Answer>> getByQuestionID(ObjectContext &ctx, int questionId);

    int id() const;
    int questionId() const;
    QString text() const;
    QString image() const;
    bool isCorrect() const;

    bool isSelected() const;
    void setIsSelected(bool value);
    bool isEnabled() const;
    void setIsEnabled(bool value);

    DataRow data;

private:
    bool m_isSelected = false;
    bool m_isEnabled = true;
};

using AnswerList = QList<std::shared_ptr<Answer>>;
