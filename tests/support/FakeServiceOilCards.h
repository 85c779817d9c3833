#pragma once
// The branch's fuel cards and their operations on the record store (FakeServiceOilCards.cpp).

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to a request of the card pages and the cards' look-ups; empty for other requests.
[[nodiscard]] std::string OilCardAnswer(FakeRecordStore& store, const std::string& path,
                                        const CAPPParamItem& params);
