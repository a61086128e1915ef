#include "CaseStudy.h"

#include "DateUtils.h"
#include "ObjectContext.h"
#include "RecordRow.h"

using namespace RecordRow;

std::shared_ptr<CaseStudy> CaseStudy::readFromDataRow(DataRow row)
{
    auto record = std::make_shared<CaseStudy>();
    record->data = std::move(row);
    return record;
}

std::shared_ptr<CaseStudy> CaseStudy::getOldestUnseenByUserID(ObjectContext &ctx, int userId)
{
    return one<CaseStudy>(ctx.dal->getCaseStudyByUserID(userId));
}

int CaseStudy::id() const { return toInt(data, QStringLiteral("id")); }
int CaseStudy::testTypeId() const { return toInt(data, QStringLiteral("testTypeId")); }
QString CaseStudy::text() const { return toText(data, QStringLiteral("text")); }
int CaseStudy::sequenceNumber() const { return toInt(data, QStringLiteral("sequenceNumber")); }
int CaseStudy::dateLastSeen() const { return toInt(data, QStringLiteral("dateLastSeen")); }

QString CaseStudy::toString() const
{
    return QString::number(id()) + QStringLiteral(", ") + text();
}

void CaseStudy::updateDateLastSeen(ObjectContext &ctx, int userId) const
{
    ctx.dal->updateCaseStudyDateLastSeen(userId, id(), DateUtils::nowTime());
}
