#pragma once
// The per-line checks of a stock move's save, shared by the single and the batch move: what a
// target line holds decides whether it is sent, passed over, removed after the post, or stops
// the save with a warning.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

enum class MoveLineVerdict {
    Send,     // an item of the request
    PassOver, // a located line with quantity 0: kept, not sent
    Remove,   // neither location nor quantity: deleted from the grid once the request is posted
    Refuse,   // the save stops with the message
};

// The display texts of one target line.
struct MoveLineTexts {
    CString warehouse; // 移入仓库; checked only when the warehouse is asked for
    CString location;  // 移入库位
    CString quantity;  // 移入数量 (移库数量)
};

struct MoveLineCheck {
    MoveLineVerdict verdict = MoveLineVerdict::Remove;
    const char* message = nullptr; // the warning of a refused line
    INT64 quantity = 0;            // six decimals
};

// "移入商品数量不是有效的数字！"
extern const char kMoveQuantityNotNumber[];

// The checks in their order: a quantity that is no whole number text, the warehouse (when
// withWarehouse), the location, a negative quantity, then quantity 0.
[[nodiscard]] MoveLineCheck CheckMoveLine(const MoveLineTexts& line, bool withWarehouse);

// The quantity as it is sent: the parsed number at six decimals, trailing zeros dropped.
[[nodiscard]] CString MoveQuantityText(INT64 quantity);
