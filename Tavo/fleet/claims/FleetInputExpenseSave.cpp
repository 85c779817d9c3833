// The claim's save: the header collected from the form and renamed "item", its qualifying
// expense lines as DISPATCH_EXPENSE and its dispatch orders as DISPATCH; in the dispatch mode
// the lines alone, each with the order's id.

#include "Tavo/fleet/claims/FleetInputExpenseDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <string>

namespace
{

std::string ClaimCell(CMyListCtrl& grid, int rowId, const char* column)
{
    return grid.FindColumnByName(column) != nullptr ? std::string(grid.GetItemTextByName(rowId, column).str())
                                                    : std::string();
}

} // namespace

std::unique_ptr<CAPPParamItem> CFleetInputExpenseDlg::CollectExpenseLines(const CString& claimant,
                                                                          const CString& opDate) const
{
    CMyListCtrl* grid = ListGridOf(FindItemIn(m_tableName, kExpenseList));
    if (grid == nullptr)
        return nullptr;
    auto lines = std::make_unique<CAPPParamItem>();
    lines->name = "DISPATCH_EXPENSE";
    lines->type = "array";
    int seq = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || record->GetValue("fee_type").IsEmpty())
            continue;
        const std::string amount = ClaimCell(*grid, rowId, "amount");
        if (ParseFixedPoint(amount, 4) == 0)
            continue;
        CAPPParamItem* line = lines->AddObject("item");
        line->AddChild("fee_type", record->GetValue("fee_type").str());
        if (IsPositiveIntString(record->GetValue("id").str()))
            line->AddChild("id", record->GetValue("id").str());
        if (m_dispatchMode)
            line->AddChild("dispatch_id", m_record.GetValue("dispatch_id").str());
        line->AddChild("amount", amount);
        line->AddChild("price", ClaimCell(*grid, rowId, "price"));
        line->AddChild("unit", platform::GbkToUtf8String(ClaimCell(*grid, rowId, "unit")));
        line->AddChild("quantity", ClaimCell(*grid, rowId, "quantity"));
        line->AddChild("fee_name", platform::GbkToUtf8String(ClaimCell(*grid, rowId, "fee_name")));
        line->AddChild("accounting_voucher",
                       platform::GbkToUtf8String(ClaimCell(*grid, rowId, "accounting_voucher")));
        line->AddChild("remark", platform::GbkToUtf8String(ClaimCell(*grid, rowId, "remark")));
        line->AddChild("claimant", claimant.str());
        line->AddChild("op_date", opDate.str());
        line->AddChild("iseq", std::to_string(++seq));
    }
    if (seq == 0)
        return nullptr;
    return lines;
}

void CFleetInputExpenseDlg::SaveForm(int /*code*/, int id)
{
    CControlItem* form = FindItem(kTable);
    if (m_tableName.IsEmpty() || form == nullptr || !CheckRequiredFields())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    form->CollectParams(items, TRUE);
    CAPPParamItem* header = items->FindChild(kTable);
    if (header == nullptr)
        header = items->FindChild("item");
    if (header == nullptr)
        return;
    header->name = "item";
    for (const char* nested : {kExpenseList, kDispatchList, "DISPATCH", "DISPATCH_EXPENSE"})
        header->RemoveChildren(nested);
    const CString opDate(header->GetChildValue("op_date").c_str());
    const CString claimant(header->GetChildValue("claimant").c_str());
    const std::string claimId = header->GetChildValue("id");
    std::unique_ptr<CAPPParamItem> lines = CollectExpenseLines(claimant, opDate);

    if (m_dispatchMode) {
        // Without a line there is nothing to book against the order: the header is no expense.
        if (lines == nullptr) {
            ShowWarning(kNothingToSave);
            return;
        }
        EnableItemById(id, FALSE);
        EnableItemById(kCmdSaveAndPrint, FALSE);
        request.Clear();
        lines->name = "items";
        request.AppendChild(lines.release());
        (void)PostSave("/api/insertExpense", kTable, &request, 0);
        return;
    }
    EnableItemById(id, FALSE);
    EnableItemById(kCmdSaveAndPrint, FALSE);
    if (lines != nullptr)
        header->AppendChild(lines.release());
    if (CRZTableContainer* container = FindTableContainer(kDispatchList)) {
        auto dispatches = std::make_unique<CAPPParamItem>();
        dispatches->name = "DISPATCH";
        dispatches->type = "array";
        int seq = 0;
        for (const CRZTable* record : container->Records()) {
            CAPPParamItem* item = dispatches->AddObject("item");
            item->AddChild("id", record->GetValue("id").str());
            item->AddChild("fleet_operation_id", record->GetValue("fleet_operation_id").str());
            item->AddChild("iseq", std::to_string(++seq));
        }
        if (seq > 0)
            header->AppendChild(dispatches.release());
    }
    const bool stored = IsPositiveIntString(claimId);
    (void)PostSave(stored ? m_apiPaths[kPathUpdate] : m_apiPaths[kPathInsert], kTable, &request, 0);
}
