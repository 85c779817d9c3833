#pragma once
// The goods conditions every stock list asks by, whichever ledger keeps the stock: the goods code,
// the name and the batch.

#include "Tavo/framework/lists/ListPageDef.h"

inline constexpr QueryFieldDef kStockGoodsCode{.name = "number", .caption = "商品编码:", .length = 16};
inline constexpr QueryFieldDef kStockGoodsName{
    .name = "name", .caption = "品名:", .halfCaption = true, .length = 128, .valueMore = 20};
inline constexpr QueryFieldDef kStockBatch{
    .name = "batch", .caption = "批号:", .halfCaption = true, .length = 32};
