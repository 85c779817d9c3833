// The goods lines of one T order.

#include "Tavo/tms/torders/RZTMSTOrderCargoListDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"
#include "Tavo/tms/torders/TOrderCargoColumns.h"

namespace
{

constexpr int kCargoHistoryRows = 50;

constexpr const char* kHistoryTailColumns[] = {"consignee_name", "goods_code", "goods_name", "package_name",
                                               "piece",          "weight",     "volume",     "area",
                                               "price_type",     "price",      "amount",     "remark"};

} // namespace

CRZTMSTOrderCargoListDlg::CRZTMSTOrderCargoListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "订单发货历史";
    m_tableName = kTable;
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryRZTOrderCargo";
    m_buttonMargin[1] = kListTop;
    m_buttonMargin[3] = 20;
}

BOOL CRZTMSTOrderCargoListDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    auto* list = new CControlItem;
    list->type = "list";
    list->db_type = "table";
    list->name = kList;
    list->table_name = kTable;
    list->ui_table = kLayout;
    list->displayname = "订单发货历史:";
    // The columns are the dialog's own.
    list->fmt |= kFmtOwnColumns;
    const int left = m_buttonMargin[0];
    AddItem(list, 0);
    StretchToClient(list, left, kListTop);
    list->name_rc.SetRect(left, kListTop - 24, left + 120, kListTop);
    AddLayoutButtons(list, true);
    (void)GetOrAddTableContainer(*list);
    (void)InitItemWindow(list);
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* shown = FindItem(kList))
        AlignListColumns(shown);
    // Without its order the query would have no filter and bring every order's lines.
    const CString orderId = m_record.GetValue("order_id");
    if (!IsPositiveIntString(orderId.str()))
        return TRUE;
    CAPPParamItem params;
    params.AddChild("order_id", orderId.str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, kCargoHistoryRows, 1);
    return TRUE;
}

void CRZTMSTOrderCargoListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    AddTOrderCargoLeadColumns(*this, list, layout);
    for (const char* name : kHistoryTailColumns)
        (void)AddTableItem(list, layout, name);
}
