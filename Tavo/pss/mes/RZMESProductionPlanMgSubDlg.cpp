#include "Tavo/pss/mes/RZMESProductionPlanMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/pss/common/PssPageParts.h"
#include "Tavo/pss/mes/RZMESProductionPlanDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

namespace
{

constexpr const char* kPlanListLayout = "ui_table_mes_production_plan";
constexpr int kPlanListTop = 45 + 20;

constexpr const char* kPlanListColumns[] = {
    "warehouse_name", "pp_number",        "wms_sales_order_number", "number",       "name",    "production_date",
    "quantity",       "process_state",    "old_batch_number",       "batch_number", "created_time", "op_name",
    "op",
};

constexpr const char* kNewPlanRight = "mes_production_plan_new";

// Those who may save a new plan may start one.
const ToolButtonDef kPlanListButtons[] = {{.id = kCmdNew, .caption = "新建", .right = kNewPlanRight}};

} // namespace

CRZMESProductionPlanMgSubDlg::CRZMESProductionPlanMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "MES_PRODUCTION_PLAN";
    m_mainListName = kList;
    m_stateField = "process_state";
    m_keyColumn = "pp_number";
    m_profileSection = "/mes/production_plan_mg";
    m_apiPaths[kPathMainQuery] = "/api/queryMESProductionPlan";
    m_buttonMargin[0] = 0;
    m_buttonMargin[1] = 0;
}

BOOL CRZMESProductionPlanMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("mes_production_plan", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->SetEditable(false);
        grid->Redraw();
    }
    RecalcLayout();
    return TRUE;
}

void CRZMESProductionPlanMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kPlanListLayout);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kPlanListColumns) {
        if (layout->FindColumn(column) != nullptr)
            (void)AddTableItem(list, layout, column);
    }
}

void CRZMESProductionPlanMgSubDlg::OnLayout()
{
    const PssBarUnits units = MeasurePssBar(*this, 80);
    CControlItem* bar = ListQueryBar(*this);
    const int rowHeight = kPssBarHeight - 8;
    // The plans' own filters: their number, the goods code and name, the state and the
    // production dates.
    int x = AddDateRange(bar, "生产日期从:", units.caption, units.value, 0, kPssBarTop + 4, rowHeight, false);
    (void)PlacePssBarItem(*this, *bar, "pp_number", "计划单号:", "edit", 16, x, kPssBarTop, units.caption,
                          units.value);
    (void)PlacePssBarItem(*this, *bar, "number", "商品编码:", "edit", 16, x, kPssBarTop, units.caption,
                          units.value);
    (void)PlacePssBarItem(*this, *bar, "name", "商品名称:", "edit", 64, x, kPssBarTop, units.caption, units.value);
    CControlItem* state = bar->FindItemSz("process_state");
    if (state == nullptr) {
        state = bar->AddItem("process_state", "状态:", "", "string", "combo", 32);
        state->namealign = kAlignRight;
        state->fmt |= kFmtCoded;
        state->table_name = "RZ_CONSTANT";
        state->table_code_item_name = "code";
        state->table_descr_item_name = "descr";
        state->table_type_item_name = "type";
        state->table_type_item_value = "process_state";
        (void)state->AddItem("", "全部", "", "", "", 0);
    }
    (void)PlacePssBarItem(*this, *bar, "process_state", "状态:", "combo", 32, x, kPssBarTop, units.caption / 2,
                          units.value);
    MakePssBarWindows(*this, *bar);
    AddQueryButtons(x + 8, kPssBarTop, kPssBarHeight);
    CControlItem* list = PlaceQueryList(*this, kList, "生产计划列表:", kPlanListLayout,
                                        kFmtListFilterRow | kFmtOwnColumns, 0, kPlanListTop);
    AddLayoutButtons(list, true);
    AddButtonRow(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZMESProductionPlanMgSubDlg::AddButtonRow(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlacePssToolButtons(*this, list->name_rc.right + 10, kPlanListTop - kPssCaptionRow,
                              kPlanListButtons);
}

int CRZMESProductionPlanMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdNew) {
        // Held to its button's right however it comes.
        if (HasPermission(kNewPlanRight))
            NewPlan();
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZMESProductionPlanMgSubDlg::OnNew(int code, int /*id*/)
{
    (void)OnCommandId(code, kCmdNew);
}

void CRZMESProductionPlanMgSubDlg::NewPlan()
{
    DialogOpenArgs args;
    args.owner = this;
    const CSize pickerSize = FitSizeToScreen(800, 600);
    args.width = pickerSize.cx;
    args.height = pickerSize.cy;
    CRZTable chosen;
    if (OpenDialogModal("CRZMESSelectPlanGoodsDlg", args, &chosen) != IDOK)
        return;
    // The picker answers only with a goods item and a quantity above zero; anything less is no
    // plan to start.
    if (chosen.GetValue("number").IsEmpty() || chosen.GetValue("name").IsEmpty() ||
        chosen.GetValue("quantity").IsEmpty())
        return;
    CRZMESProductionPlanDlg editor(this);
    const CSize size = FitSizeToScreen(1000, 600);
    editor.SetDialogSize(size.cx, size.cy);
    editor.m_editNew = 1;
    for (const char* field : {"number", "name", "quantity"})
        editor.m_record.SetValue(field, chosen.GetValue(field));
    editor.m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    // The saved plan reaches the rows through the data-change event.
    (void)editor.DoModal();
}

void CRZMESProductionPlanMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    CRZMESProductionPlanDlg editor(this);
    const CSize size = FitSizeToScreen(1000, 600);
    editor.SetDialogSize(size.cx, size.cy);
    editor.m_record.MergeFrom(*row);
    editor.m_editNew = 0;
    (void)editor.DoModal();
}
