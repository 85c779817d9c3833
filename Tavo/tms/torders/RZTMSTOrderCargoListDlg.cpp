// The goods lines of one T order.

#include "Tavo/tms/torders/RZTMSTOrderCargoListDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/torders/TOrderCargoColumns.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// The row count QueryLines passes itself, as the shape below leaves its page size at 0.
constexpr int kCargoHistoryRows = 50;

// The order here is the order on screen, following the lead columns.
constexpr const char* kHistoryTailColumns[] = {"consignee_name", "goods_code", "goods_name", "package_name",
                                               "piece",          "weight",     "volume",     "area",
                                               "price_type",     "price",      "amount",     "remark"};

// Handed to the base constructor, which gets caption, table, layout and query path from this one
// description.
const OrderLinesShape kCargoHistory{.caption = "订单发货历史",
                                    .table = CRZTMSTOrderCargoListDlg::kTable,
                                    .list = CRZTMSTOrderCargoListDlg::kList,
                                    .uiTable = CRZTMSTOrderCargoListDlg::kLayout,
                                    .listCaption = "订单发货历史:",
                                    .queryPath = "/api/queryRZTOrderCargo",
                                    .pageSize = 0,
                                    .ownColumns = true};

} // namespace

CRZTMSTOrderCargoListDlg::CRZTMSTOrderCargoListDlg(CWnd* pParentWnd)
    : CRZTMSOrderLinesDlg(pParentWnd, kCargoHistory)
{
}

void CRZTMSTOrderCargoListDlg::QueryLines()
{
    // Without its order the query would have no filter and bring every order's lines.
    const CString orderId = m_record.GetValue("order_id");
    if (!IsPositiveIntString(orderId.str()))
        return;
    // The order id is the only filter sent, and the list's name goes along as the query's tag.
    CAPPParamItem params;
    params.AddChild("order_id", orderId.str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, kCargoHistoryRows, 1);
}

void CRZTMSTOrderCargoListDlg::BuildListColumns(CControlItem* list)
{
    // A null list also leaves layout null, so the single test below covers both a missing list and
    // an unknown layout.
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    AddTOrderCargoLeadColumns(*this, list, layout);
    // The result is ignored on purpose of the loop: one name that cannot be added does not stop
    // the following ones.
    for (const char* name : kHistoryTailColumns)
        (void)AddTableItem(list, layout, name);
}
