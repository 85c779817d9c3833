#pragma once
// The stand-in's TMS contracts on the record store (FakeServiceContracts.cpp): the customer and
// supplier contracts with their items and priced lanes, the look-ups the carrier contracts offer
// the order forms, and the saves, state steps and deletions the contract pages send.

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string ContractAnswer(FakeRecordStore& store, const std::string& path,
                                         const CAPPParamItem& params);
