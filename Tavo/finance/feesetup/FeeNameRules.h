#pragma once
// A fee name counts as disabled unless its "is_deactive" is exactly "0" (empty counts as disabled).

class CRZTable;

[[nodiscard]] bool IsFeeNameDisabled(const CRZTable& row);

// The enabling of 启用, 停用 and 删除 over the rows acted on: n rows, d of them disabled.
struct FeeNameButtonStates {
    bool enable = false;
    bool disable = false;
    bool remove = false;
};
[[nodiscard]] FeeNameButtonStates FeeNameButtons(int rows, int disabled);
