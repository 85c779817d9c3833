#pragma once
// The two-column form of one fee line, a receivable charge or a payable: captions 90 px wide,
// rows 32 px apart, the party and the fee chosen from combos (the fee's list only for a new
// line), a new line's date, currency and maker filled in, 选项设置 under the form and the bottom
// buttons.

#include "Tavo/framework/forms/FormFields.h"

#include <span>

class CRZBaseDlg;

struct FeeLineFormSetup {
    const char* table;   // the form's record table
    const char* uiTable; // where the captions come from
    const char* title;
    const char* partyField; // the customer or supplier name
    const char* partyIdField;
    // In two columns (at.column 0 or 1); a field of span 2 across both.
    std::span<const FormField> fields;
    // The session's department only for a new line (else whatever the record holds, always).
    bool departmentOnlyWhenNew;
    // A saved line shows its fee as plain text rather than a combo that cannot change.
    bool savedFeeAsText;
};

void BuildFeeLineForm(CRZBaseDlg& dialog, const FeeLineFormSetup& setup);
