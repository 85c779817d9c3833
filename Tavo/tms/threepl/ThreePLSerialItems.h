#pragma once
// The insert items of a new 3PL order entered with several part numbers: one item per part
// row, copied from the form's, with the part's own fields. The carrier freight is shared over
// the rows (an equal part each, whole units but on the last), the other fee is booked on the
// first row only, and each row's expense is its freight plus its other fee.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <vector>

class CAPPParamItem;
class CRZTable;

struct SerialItemsPlan {
    CString odType;       // the business form: "ocean" keeps the form's box type
    CString vehicleBatch; // one departure batch for every row; empty: none
    int feeDecimals = 2;
    std::function<CString(INT64)> formatFee; // the last share and the expenses
};

// items holds the form's collected "item" as its first child; a further item is appended per
// further row. False, with items as they came, when an amount does not fit 64 bits.
[[nodiscard]] bool BuildSerialOrderItems(CAPPParamItem& items, const std::vector<const CRZTable*>& rows,
                                         const SerialItemsPlan& plan);
