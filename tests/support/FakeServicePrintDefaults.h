#pragma once
// The stand-in's answers for the waybill list's collect-on-delivery booking: the waybill read
// with the fee and receipt words (FakeServicePrintDefaults.cpp).

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// Empty for every other request.
[[nodiscard]] std::string WaybillBookingAnswer(FakeRecordStore& store, const std::string& path,
                                               const CAPPParamItem& params);
