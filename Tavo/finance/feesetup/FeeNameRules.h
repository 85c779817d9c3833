#pragma once
// A fee name counts as disabled unless its "is_deactive" is exactly "0" (empty counts as disabled).

class CRZTable;

[[nodiscard]] bool IsFeeNameDisabled(const CRZTable& row);
