#pragma once
// The state rules the two quotation pages share, by the current row's "quotation_state"
// ("enabled", "disabled", empty without a row; compared exactly).

class CRZTable;

// 停用 for an enabled row or none.
[[nodiscard]] bool QuotationMayDisable(const CRZTable* row);
// 作废 of a customer quotation for a disabled row or none.
[[nodiscard]] bool QuotationMayInvalidate(const CRZTable* row);
// 删除 of a customer quotation for a current row whose is_invalid is not "0".
[[nodiscard]] bool QuotationMayDelete(const CRZTable* row);
