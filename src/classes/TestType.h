#pragma once

#include <QList>
#include <QString>
#include "DataRow.h"

#include <memory>

class ObjectContext;

// One row of testTypes; read-only.
class TestType
{
public:
    static std::shared_ptr<TestType> readFromDataRow(DataRow row);

    // Every test type, by name.
    static QList<std::shared_ptr<TestType>> getAll(ObjectContext &ctx);
    static std::shared_ptr<TestType> getByID(ObjectContext &ctx, int id);

    int id() const;
    QString name() const;
    int questionCount() const;
    int moduleCount() const;
    int topicCount() const;
    int mockTestQuestionCount() const;
    int mockTestCorrectQuestionsToPassCount() const;
    int mockTestDurationSeconds() const;
    bool hasCaseStudies() const;

    QString toString() const;

    DataRow data;
};
