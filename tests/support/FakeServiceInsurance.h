#pragma once
// The stand-in's insurer on the record store (FakeServiceInsurance.cpp): its products, plans and
// regions, the policies bought and their files.

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string InsuranceAnswer(FakeRecordStore& store, const std::string& path,
                                          const CAPPParamItem& params);
