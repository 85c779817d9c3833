#pragma once
// The drayage runs' goods lines as the per-goods lists read them (classic, distribution-centre and
// v1 paths), and the v1 model's line actions, over the runs the drayage stand-in keeps
// (FakeServiceDrayageGoods.cpp).

#include <string>

class CAPPParamItem;

// The answer to a goods-list request; empty when the request is not one of them.
[[nodiscard]] std::string DrayageGoodsAnswer(const std::string& path, const CAPPParamItem& params);
