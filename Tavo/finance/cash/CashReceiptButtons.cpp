/*
 * Counts the acting receipts by state in one pass and sets both buttons from the counts.
 */
#include "Tavo/finance/cash/CashReceiptButtons.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/RZTable.h"

void UpdateCashReceiptButtons(CMyDialog& dialog)
{
    int waiting = 0;
    int invalid = 0;
    (void)ForEachActingRow(dialog, dialog.FindItem(dialog.m_mainListName), [&](const CRZTable& record, bool) {
        if (record.GetValue("cash_status") == "waiting")
            ++waiting;
        if (record.GetValue("is_invalid") == "1")
            ++invalid;
    });
    // One matching receipt is enough: two waiting and one invalidated among the acting rows turn
    // both buttons on.
    SetToolStates(dialog, {{kCmdInvalidate, waiting > 0}, {kCmdDelete, invalid > 0}});
}
