#include "Tavo/finance/invoices/InvoiceEditorOpening.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

void OpenInvoiceOfRow(CMyDialog& list, CControlItem* grid)
{
    const CRZTable* row = grid != nullptr ? list.GetCurrentRecord(grid) : nullptr;
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    // The editor opens the selected row of the main list.
    list.OpenInvoiceDlg(0);
}
