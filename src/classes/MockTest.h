#pragma once

#include <QList>
#include <QString>
#include "DataRow.h"

#include <memory>

class ObjectContext;
class MockTest;
using MockTestPtr = std::shared_ptr<MockTest>;

// One mock test taken (here or received from the web service), for the list of recent results.
class MockTest
{
public:
    DataRow data;

    static MockTestPtr readFromDataRow(DataRow row);
    // The learner's mock tests, newest first, at most `limit` of them.
    static QList<MockTestPtr> getForUser(ObjectContext &ctx, int userId, int limit);

    qint32 dateTaken() const;
    // Local time, "05 Mar 2024 09:07".
    QString dateTakenText() const;
    bool isPassed() const;
};
