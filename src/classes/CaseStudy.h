#pragma once

#include <QString>
#include "DataRow.h"

#include <memory>

class ObjectContext;

// One row of caseStudies joined with the learner's userCaseStudies row; read-only. The row
// stays private: nothing outside reads a case study's columns by name.
class CaseStudy
{
public:
    static std::shared_ptr<CaseStudy> readFromDataRow(DataRow row);
    // The learner's least recently seen case study (never seen first, then by sequence
    // number), or null when the learner has no case-study rows.
    static std::shared_ptr<CaseStudy> getOldestUnseenByUserID(ObjectContext &ctx, int userId);

    int id() const;
    int testTypeId() const;
    QString text() const;
    int sequenceNumber() const;
    int dateLastSeen() const;

    // ---- progress writes (updateDateLastSeen) ----
    // Stamps the case study as seen now by the learner, which sends it to the back of the rotation.
    void updateDateLastSeen(ObjectContext &ctx, int userId) const;

    QString toString() const;

private:
    DataRow data;
};
