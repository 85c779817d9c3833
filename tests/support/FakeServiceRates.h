#pragma once
// The stand-in's TMS rates and their bindings to customers, projects and suppliers, the oil
// prices and the order forms' road quotations, on the record store (FakeServiceRates.cpp).

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string RateAnswer(FakeRecordStore& store, const std::string& path,
                                     const CAPPParamItem& params);
