#include "Tavo/tms/orders/RZTMSOrderExpenseDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kExpenseDetailChunk = 50;

} // namespace

CRZTMSOrderExpenseDlg::CRZTMSOrderExpenseDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetCaptionText("订单支持明细");
    m_tableName = kTable;
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryRZOrderExpense";
    m_pageSize = kExpenseDetailChunk;
    m_buttonMargin[1] = kListTop;
    m_buttonMargin[3] = 20;
}

BOOL CRZTMSOrderExpenseDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    auto* list = new CControlItem;
    list->type = "list";
    list->db_type = "table";
    list->name = kList;
    list->table_name = kTable;
    list->ui_table = "ui_table_rz_order_expense_s";
    list->displayname = "订单支出列表:";
    list->fmt |= kFmtNumeric | kFmtFramed;
    list->namealign = kAlignLeft;
    ApplyItemColors(list);
    const int left = m_buttonMargin[0];
    AddItem(list, 0);
    StretchToClient(list, left, kListTop);
    list->name_rc.SetRect(0, 0, 0, 0);
    (void)GetOrAddTableContainer(*list);
    AddLayoutButtons(list, true);
    (void)InitItemWindow(list);
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* shown = FindItem(kList))
        AlignListColumns(shown);
    CAPPParamItem params;
    params.AddChild("order_id", m_record.GetValue("id").str());
    params.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, kExpenseDetailChunk, 1);
    return TRUE;
}
