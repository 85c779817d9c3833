#pragma once
// Goods lines counted by piece ("stock_meter" "piece"): a missing quantity derived from the
// totals and the per-piece weight or volume, missing per-piece values derived from the totals
// and the quantity, and a line whose total is not a whole number of pieces split into a line of
// whole pieces and a line of one piece with the remainder. All of it in exact fixed point.

#include <functional>

#include "platform/base/CString.h"

class CAPPParamItem;

// Why a piece computation could not be made.
enum class WmsPieceResult {
    Done,
    NotApplicable, // the line is not counted by piece, or has no per-piece value to go by
    Overflow,      // a value does not fit the arithmetic
};

// Fills the quantity field from the weight rule, else the volume rule; a total that is not a
// whole number of pieces marks the line "need_split" instead. NotApplicable when neither rule
// applies.
[[nodiscard]] WmsPieceResult DeriveWmsQuantity(const char* quantityField, CAPPParamItem& row);

// Per-piece weight, gross and volume that are zero or missing become total / pieces ("%.8f").
[[nodiscard]] WmsPieceResult FillWmsPerPieceValues(CAPPParamItem& row);

// Files the row (and the remainder line, after it) through `file`, which takes the node. Each
// line carries its own share of the totals, so that the lines add up to the sheet's row.
// NotApplicable (nothing filed, the row still the caller's) when the line cannot be split.
using WmsFileRow = std::function<void(CAPPParamItem* row)>;
[[nodiscard]] WmsPieceResult SplitWmsOrderRow(const char* quantityField, CAPPParamItem* row,
                                              const WmsFileRow& file);
