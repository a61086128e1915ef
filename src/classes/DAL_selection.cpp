// The selection queries: the questions each kind of test offers one learner.
#include "DAL.h"

QList<QVariantMap> DAL::getCaseStudyByUserID(int userId)
{
    return executeNamed(QStringLiteral("getCaseStudyByUserID"), {{QStringLiteral("@userId"), userId}}).data;
}
