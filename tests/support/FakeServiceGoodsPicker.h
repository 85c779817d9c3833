#pragma once
// What the goods picker is offered: the branch's waybills in stock (either warehouse side, or
// every waybill), the T orders waiting for a leg, and the cash rows waiting for hand-over
// (FakeServiceGoodsPicker.cpp).

#include <string>

class CAPPParamItem;

// The answer to a goods picker's query; empty when the request is not one.
[[nodiscard]] std::string GoodsPickerAnswer(const std::string& path, const CAPPParamItem& params);
