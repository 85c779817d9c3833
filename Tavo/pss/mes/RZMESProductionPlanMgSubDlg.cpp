#include "Tavo/pss/mes/RZMESProductionPlanMgSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/pss/common/PssPageParts.h"
#include "Tavo/pss/mes/RZMESProductionPlanDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr const char* kPlanListLayout = "ui_table_mes_production_plan";

constexpr const char* kPlanListColumns[] = {
    "warehouse_name",
    "pp_number",
    "wms_sales_order_number",
    "number",
    "name",
    "production_date",
    "quantity",
    "process_state",
    "old_batch_number",
    "batch_number",
    "created_time",
    "op_name",
    "op",
};

// The plans' own filters: their number and the goods code and name, between the production
// dates and the state.
const QueryFieldDef kPlanBar[] = {
    {.name = "pp_number", .caption = "计划单号:", .length = 16},
    {.name = "number", .caption = "商品编码:", .length = 16},
    {.name = "name", .caption = "商品名称:", .length = 64},
};

// Those who may save a new plan may start one.
const ToolButtonDef kPlanListButtons[] = {{.id = kCmdNew,
                                           .caption = "新建",
                                           .right = "mes_production_plan_new",
                                           .handler = PageCommand(&CRZMESProductionPlanMgSubDlg::NewPlan)}};

const ApiPathDef kPlanPaths[] = {{kPathMainQuery, "/api/queryMESProductionPlan"}};

// The editor publishes its saves under this name: a saved plan is re-read into the list.
const char* const kPlanEvents[] = {"mes_production_plan"};

const ListPageDef kPlanPage{
    .table = "MES_PRODUCTION_PLAN",
    .mainList = CRZMESProductionPlanMgSubDlg::kList,
    .uiTable = kPlanListLayout,
    .stateField = "process_state",
    .profileSection = "/mes/production_plan_mg",
    .paths = kPlanPaths,
    .events = kPlanEvents,
    .tools = kPlanListButtons,
    .columns = kPlanListColumns,
    .layout = ListLayout::Own,
    .baseButtonRules = true,
    .uneditableGrid = true,
};

const PssOrderForm kPlanForm{
    .dateCaption = "生产日期从:",
    .fields = kPlanBar,
    .stateName = "process_state",
    .stateType = "process_state",
    .stateLength = 32,
    .stateValueLess = 0,
    .left = 0,
    .listTop = 45 + 20,
    .listCaption = "生产计划列表:",
    .listFlags = kFmtListFilterRow | kFmtOwnColumns,
};

} // namespace

CRZMESProductionPlanMgSubDlg::CRZMESProductionPlanMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kPlanPage)
{
    m_keyColumn = "pp_number";
    m_buttonMargin[0] = 0;
    m_buttonMargin[1] = 0;
}

void CRZMESProductionPlanMgSubDlg::OnLayout()
{
    (void)LayoutPssOrderForm(*this, kPlanPage, kPlanForm, kFmtCoded, 0);
    CRZMainClientSubDlg::OnLayout();
}

void CRZMESProductionPlanMgSubDlg::OnQueryRowLaid()
{
    CRZMainClientSubDlg::OnQueryRowLaid();
    // A query row that took a second line moved the list down: 新建 stays on its caption row.
    if (const CControlItem* list = FindItem(kList))
        (void)PlacePssToolButtons(*this, list->name_rc.right + 10, list->name_rc.top, kPlanPage.tools);
}

void CRZMESProductionPlanMgSubDlg::OnNew(int code, int /*id*/)
{
    // Held to its button's right however it comes.
    (void)OnCommandId(code, kCmdNew);
}

void CRZMESProductionPlanMgSubDlg::NewPlan()
{
    DialogOpenArgs args = FittedOpenArgs(*this, 800, 600);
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

template <>
const PageRegistration kPageRegistration<CRZMESProductionPlanMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 232,
                                       .keys = "mes_prodution_plan_mg",
                                       .title = "生产计划",
                                       .className = "CRZMESProductionPlanMgSubDlg",
                                       .tile = {.icon = 249}};
    RegisterPage<CRZMESProductionPlanMgSubDlg>(kRow);
}};
