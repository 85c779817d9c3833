#pragma once
// What the fuel-card pages decide from one row: the card list's commands by the card's state,
// kind and loss report, the operation list's commands, and the colours both lists share.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <cstddef>

class CRZTable;

// The card list's command for its current row (null: none). 新建 is not ruled here.
[[nodiscard]] bool OilCardCommandOn(int commandId, const CRZTable* row);
// The operation list's command for its current row (null: none).
[[nodiscard]] bool OilCardOpCommandOn(int commandId, const CRZTable* row);

// One row's colours: the whole row, then cells by column name. `paintRow` false leaves the row
// as it was; a colour of 0 is the grid's own.
struct OilCardCellColor {
    const char* column;
    COLORREF background;
};
struct OilCardRowColors {
    bool paintRow = false;
    COLORREF text = 0;
    COLORREF background = 0;
    const OilCardCellColor* cells = nullptr;
    std::size_t cellCount = 0;
};

[[nodiscard]] OilCardRowColors OilCardRowColorsFor(const CRZTable& row);
[[nodiscard]] OilCardRowColors OilCardOpRowColorsFor(const CRZTable& row);
// The text of a coloured cell.

// An amount as typed: an optional sign, digits and at most one decimal point, nothing else
// ("12abc" and "1 000" are not amounts).
[[nodiscard]] bool IsPlainAmount(const CString& text);

// What the card list shows for a card's password.
inline constexpr const char* kOilCardPasswordMask = "******";
