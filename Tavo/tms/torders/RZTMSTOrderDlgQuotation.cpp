// The T-order dialog's quotation: asked for when an order is modified, kept in the hidden holder,
// and used by the goods lines whose measures are committed while it holds rows.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr int kTOrderQuotationRows = 10;

// The goods cells that the order-form base prices from the quotation.
constexpr const char* kTOrderQuotedCells[] = {"piece",         "weight", "net_weight",
                                              "actual_weight", "volume", "goods_nature"};

} // namespace

bool CRZTMSTOrderDlg::UsesQuotation()
{
    return DialogEnvironment().GetOrderFormOptions().useMeter;
}

std::string CRZTMSTOrderDlg::FieldTextOr(const char* name, const char* fallback) const
{
    CString text = FieldText(name);
    if (text.IsEmpty())
        text = FieldText(fallback);
    return platform::GbkToUtf8String(text.str());
}

bool CRZTMSTOrderDlg::QueryQuotation()
{
    if (FindItem(kTable) == nullptr || FindItem(kQuotationTag) == nullptr)
        return false;
    // Without a customer and both ends there is no price to look up; the holder keeps what it has.
    const std::string customer = FieldTextOr("consignor_name", "customer_name");
    const std::string origin = FieldTextOr("origin_station", "consignor_city");
    const std::string dest = FieldTextOr("dest_station", "consignee_city");
    if (customer.empty() || origin.empty() || dest.empty())
        return false;
    CAPPParamItem params;
    params.AddChild("customer_name", customer);
    params.AddChild("origin_station", origin);
    params.AddChild("dest_station", dest);
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("rz_query_type", "strict|with_range");
    params.AddChild("business_type", "freight");
    return SendQuery("/api/queryQuotation", kQuotationTag, &params, 0, kTOrderQuotationRows, 0) != 0;
}

void CRZTMSTOrderDlg::RecalcGoodsRow(CMyListCtrl* grid, int rowId, int column)
{
    // Only a measure committed while the holder holds quotation rows is priced by the base; the
    // line amounts and the order's freight are this dialog's own.
    const ColumnInfo* info = grid != nullptr ? grid->GetColumn(column) : nullptr;
    const CControlItem* edited = info != nullptr ? info->m_item : nullptr;
    const CAPPParamItem* quotation = FindHolderRows(kQuotationTag);
    if (edited == nullptr || quotation == nullptr || quotation->children.empty())
        return;
    for (const char* name : kTOrderQuotedCells) {
        if (edited->name == name) {
            CalcGoodsFreight(grid, rowId, column);
            return;
        }
    }
}
