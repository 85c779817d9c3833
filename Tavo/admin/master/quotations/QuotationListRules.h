#pragma once
// The state rules the two quotation pages share, by the current row's "quotation_state"
// ("enabled", "disabled", empty without a row; compared exactly).

class CMyDialog;

// The carrier quotations: 启用 for a disabled row, 停用 for an enabled row or none.
void UpdateCarrierQuotationButtons(CMyDialog& page);
// The customer quotations: the same, 作废 for a disabled row or none, 删除 for a current row whose
// is_invalid is not "0".
void UpdateQuotationButtons(CMyDialog& page);
