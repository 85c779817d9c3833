/*
 * Builds the parts that statement list pages have in common: two filter fields and a set of page
 * options laid over the page's own def. Each function returns a value and keeps no state.
 */
#include "Tavo/finance/statements/StatementListForm.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ItemFlags.h"

QueryFieldDef StatementStateField(const char* caption)
{
    return {.name = "statement_state",
            .caption = caption,
            .kind = "combo",
            .halfCaption = true,
            .narrow = true,
            .selectFirst = true,
            .flags = kFmtCoded | kFmtReadOnly | kFmtFramed};
}

QueryFieldDef StatementClosedField()
{
    return {.name = "is_closed",
            .caption = "结清:",
            .kind = "combo",
            .halfCaption = true,
            .narrow = true,
            .ownField = true,
            .length = 64,
            .dbType = "bool",
            .flags = kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly | kFmtFramed,
            .entriesOnce = &CMyDialog::FillClosedFilterCombo};
}

// Works on its own copy of the def. The options set here replace whatever the caller put in the
// same members; the others pass through unchanged.
ListPageDef StatementListDef(ListPageDef def)
{
    // Must equal the name given in StatementStateField.
    def.stateField = "statement_state";
    def.excel.kind = 1;
    def.bar.captionWidth = 80;
    def.flatGrid = false;
    def.dateCaption = "账单日期从";
    def.captionRow.listGap = 13;
    def.paletteGridLines = false;
    def.captionRow.excelOnRow = true;
    def.ownToolRow = true;
    def.bar.branchHalfCaption = true;
    return def;
}
