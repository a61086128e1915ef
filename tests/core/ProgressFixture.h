#pragma once

// A small bank for the progress tests. Test type 22: topic 1 "Braking" (modules 11 with 10
// questions and 12 with 20), topic 2 "Loads" (module 21 with 10 questions, module 22 with
// none), topic 3 "Empty" (no modules); case studies 202 (sequence 2), 201 (1), 203 (3).
// Test type 30: topic 9 with module 91 (3 questions) and case study 901.
// Counts are filled in by the shipped bank's own count script.

#include "TestSupport.h"

#include <QString>

namespace ProgressFixture {

inline QString sql()
{
    return QStringLiteral(R"(
INSERT INTO testTypes (id, alias, name, mockTestQuestionCount, mockTestCorrectQuestionsToPassCount, hasCaseStudies)
VALUES (22, 'LORRY', 'LGV', 10, 7, 1), (30, 'BUS', 'PCV', 3, 2, 1);
INSERT INTO topics (id, testTypeId, name, mockTestQuestionCount) VALUES
 (1, 22, 'Braking', 5), (2, 22, 'Loads', 5), (3, 22, 'Empty', 0), (9, 30, 'Passengers', 3);
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (11, 1, 'Air brakes', 1), (12, 1, 'Stopping', 2), (21, 2, 'Securing', 1), (22, 2, 'Unused', 2), (91, 9, 'Boarding', 1);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
INSERT INTO questions (id, moduleId, text)
SELECT 1100 + i, 11, 'Air brake question ' || i FROM n WHERE i <= 10
UNION ALL SELECT 1200 + i, 12, 'Stopping question ' || i FROM n
UNION ALL SELECT 2100 + i, 21, 'Securing question ' || i FROM n WHERE i <= 10
UNION ALL SELECT 9100 + i, 91, 'Boarding question ' || i FROM n WHERE i <= 3;
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES
 (202, 22, 'Second scenario', 2), (201, 22, 'First scenario', 1), (203, 22, 'Third scenario', 3),
 (901, 30, 'Bus scenario', 1);
INSERT INTO versionNumber VALUES (21);
)") + TestSupport::readText(QStringLiteral(PLVR_CONTENT_DIR "/bank/90-counts.sql"));
}

// Builds the fixture as the storage's working database.
inline void install(const TestStorage &storage, const QString &extraSql = QString())
{
    TestSupport::buildDatabase(storage.workingDatabase(), sql() + QLatin1Char('\n') + extraSql);
}

} // namespace ProgressFixture
