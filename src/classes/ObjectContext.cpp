#include "ObjectContext.h"

ObjectContext::ObjectContext(std::unique_ptr<DAL> givenDal)
    : dal(givenDal ? std::move(givenDal) : std::make_unique<DAL>())
{
}

void ObjectContext::dispose()
{
    if (dal) {
        dal->dispose();
        dal.reset();
    }
}
