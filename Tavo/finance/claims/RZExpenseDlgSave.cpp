// The claim's save: the header collected from the form and renamed "item", its amount the
// total of the lines sent, the lines as RZ_EXPENSE_ITEM numbered by iseq, the dispatch orders
// as collected. One save at a time; an insert whose outcome is unknown is not sent again.

#include "Tavo/finance/claims/RZExpenseDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

constexpr int kClaimZeroTestDecimals = 4;

std::string ClaimCellText(CMyListCtrl& grid, int rowId, const char* column)
{
    return grid.FindColumnByName(column) != nullptr ? std::string(grid.GetItemTextByName(rowId, column).str())
                                                    : std::string();
}

// A cell's text, or the record's value where the grid shows no such column (UTF-8 either way).
std::string ClaimTextField(CMyListCtrl& grid, int rowId, const CRZTable& record, const char* column)
{
    if (grid.FindColumnByName(column) != nullptr)
        return platform::GbkToUtf8String(ClaimCellText(grid, rowId, column));
    return record.GetValue(column).str();
}

} // namespace

bool CRZExpenseDlg::CollectLines(CAPPParamItem& lines, INT64& total)
{
    total = 0;
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr)
        return true;
    const int feeDecimals = GetFeeDecimals();
    int seq = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        const std::string amount = ClaimCellText(*grid, rowId, "amount");
        INT64 testValue = 0;
        INT64 value = 0;
        if (!ParseFixedPointChecked(amount.c_str(), kClaimZeroTestDecimals, testValue) ||
            !ParseFixedPointChecked(amount.c_str(), feeDecimals, value)) {
            CString message;
            message.Format("第%d行的金额无法识别，请修改后再保存！", pos + 1);
            ShowWarning(message);
            return false;
        }
        const bool stored = IsPositiveIntString(record->GetValue("id").str());
        if (record->GetValue("fee_name").IsEmpty()) {
            if (testValue == 0)
                continue;
            // An amount without its fee would count in the claim but never reach the service.
            CString message;
            message.Format("第%d行有金额但没有费用名称，请选择费用后再保存！", pos + 1);
            ShowWarning(message);
            return false;
        }
        // A new line without an amount is left out; a stored one edited to zero is sent as zero.
        if (testValue == 0 && !stored)
            continue;
        if (!FixedCheckedAdd(total, value, total)) {
            ShowWarning(kAmountOverflowMessage);
            return false;
        }
        CAPPParamItem* line = lines.AddObject("item");
        line->AddChild("fee_name", record->GetValue("fee_name").str());
        if (stored)
            line->AddChild("id", record->GetValue("id").str());
        if (record->GetValue("is_deleted") == "1")
            line->AddChild("is_deleted", "1");
        line->AddChild("amount", testValue == 0 ? std::string("0") : amount);
        line->AddChild("price", ClaimCellText(*grid, rowId, "price"));
        line->AddChild("unit", ClaimTextField(*grid, rowId, *record, "unit"));
        line->AddChild("quantity", ClaimCellText(*grid, rowId, "quantity"));
        line->AddChild("accounting_voucher", ClaimTextField(*grid, rowId, *record, "accounting_voucher"));
        line->AddChild("remark", ClaimTextField(*grid, rowId, *record, "remark"));
        line->AddChild("c_date", ClaimCellText(*grid, rowId, "c_date"));
        line->AddChild("iseq", std::to_string(++seq));
    }
    return true;
}

std::unique_ptr<CAPPParamItem> CRZExpenseDlg::BuildSaveRequest()
{
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return nullptr;
    auto request = std::make_unique<CAPPParamItem>();
    CAPPParamItem* items = request->AddChild("items", "");
    form->CollectParams(items, TRUE);
    CAPPParamItem* header = items->FindChild(kTable);
    if (header == nullptr)
        return nullptr;
    header->name = "item";
    header->SetChildValue("expense_type", m_record.GetValue("expense_type").str());
    header->SetChildValue("expense_type_id", m_record.GetValue("expense_type_id").str());
    header->RemoveChildren(kLineList);
    header->RemoveChildren(kTable);
    auto lines = std::make_unique<CAPPParamItem>();
    lines->name = kLineList;
    lines->type = "array";
    INT64 total = 0;
    if (!CollectLines(*lines, total))
        return nullptr;
    // The claim is worth what its lines sent are worth.
    const CString amount = FormatFixed(total);
    header->SetChildValue("amount", total == 0 ? std::string("0") : amount.str());
    SetItemValue(kTable, "amount", amount);
    if (!lines->children.empty())
        header->AppendChild(lines.release());
    return request;
}

void CRZExpenseDlg::SaveForm(int /*code*/, int id)
{
    if (FindItem(kTable) == nullptr || !CheckRequiredFields())
        return;
    // A second 保存 while one is on its way, or after an insert whose outcome is unknown, sends
    // nothing: the first may have stored the claim.
    if (m_saveInFlight || m_insertUnknown)
        return;
    std::unique_ptr<CAPPParamItem> request = BuildSaveRequest();
    if (!request)
        return;
    const CAPPParamItem* items = request->FindChild("items");
    const CAPPParamItem* header = items != nullptr ? items->FindChild("item") : nullptr;
    const bool update = header != nullptr && IsPositiveIntString(header->GetChildValue("id"));
    EnableItemById(id != 0 ? id : 1901, FALSE);
    EnableItemById(kCmdSaveAndPrint, FALSE);
    m_saveInFlight = true;
    m_insertInFlight = !update;
    UpdateButtons();
    if (PostSave(update ? m_apiPaths[kPathUpdate] : m_apiPaths[kPathInsert], kTable, request.get(), 0) < 0) {
        m_saveInFlight = false;
        m_insertInFlight = false;
        UpdateButtons();
    }
}
