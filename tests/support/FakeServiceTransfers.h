#pragma once
// The transfer orders the service keeps (the record store's kTransferOrderRecords), and what the
// transfer editor asks for on the way: the waybill in stock, the carriers used before, the
// stations of a bound carrier (FakeServiceTransfers.cpp).

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to a transfer editor's request; empty when the request is not one of them.
[[nodiscard]] std::string TransferAnswer(FakeRecordStore& store, const std::string& path,
                                         const CAPPParamItem& params);
// Whether the service keeps a transfer order of that number.
[[nodiscard]] bool HoldsTransferOrderNumbered(FakeRecordStore& store, const std::string& number);
