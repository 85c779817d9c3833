#pragma once
// The fee share types the service keeps per department and document table, as records of the
// stand-in's store (FakeServiceFeeShares.cpp).

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to a fee share type query or update from the store's rows; empty for any other request.
[[nodiscard]] std::string FeeShareAnswer(FakeRecordStore& store, const std::string& path,
                                         const CAPPParamItem& params);
