// The service's sales orders (FakeServicePss.h): the sales side of the orders' chain.

#include "tests/support/FakeServicePss.h"
#include "tests/support/FakeServicePssOrderChain.h"

std::string PssSalesAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    return PssOrderChain(service, kPssSalesSide).Answer(path, params);
}
