#pragma once
// The 3PL project orders and the 3PL workspace's transports of the record store
// (FakeServiceThreePL.cpp): the orders listed with their filters and paged; new orders numbered,
// one per sent row; changes written over the stored order; the state steps, done and submit over
// the sent conditions (the submit as a long job), settlement and rejection; the transports listed
// and marked.

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to a 3PL order or 3PL transport request; empty for any other request.
[[nodiscard]] std::string ThreePLAnswer(FakeRecordStore& store, const std::string& path,
                                        const CAPPParamItem& params);
