#pragma once
// What the goods picker and the departure warehouse are offered: the waybills standing in the
// warehouse, from the record store (FakeServiceGoodsPicker.cpp); the picker's T orders and cash
// rows are the record store's chains' (FakeServiceTOrderChain.cpp, FakeServiceCashChain.cpp).

#include <string>

class CAPPParamItem;
class FakeService;

// The answer to a warehouse stock query; empty when the request is not one.
[[nodiscard]] std::string GoodsPickerAnswer(FakeService& service, const std::string& path,
                                            const CAPPParamItem& params);
