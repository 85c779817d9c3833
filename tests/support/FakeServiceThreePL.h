#pragma once
// The 3PL project orders the service keeps (FakeServiceThreePL.cpp): the branch's sample
// orders, listed with their filters and paged; new orders numbered, one per posted row;
// updates stored as sent; the state actions, done and submit over the posted conditions (the
// submit as a long job), settlement and rejection.

#include <string>

class CAPPParamItem;

// The answer to a 3PL order or contract-part request; empty for any other request.
[[nodiscard]] std::string ThreePLAnswer(const std::string& path, const CAPPParamItem& params);
// The sample orders again, as a service that starts holds them.
void ResetThreePLOrders();
