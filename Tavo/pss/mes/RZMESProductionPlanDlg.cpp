#include "Tavo/pss/mes/RZMESProductionPlanDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/pss/common/PssFormList.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <span>

namespace
{

constexpr int kPlanSide = 4;
constexpr int kPlanTop = 10;
constexpr int kPlanCaption = 80;
constexpr int kPlanRow = 32;

constexpr const char* kPlanMaterialColumns[] = {
    "sub_part_no", "sub_part_name",   "warehouse_location_code", "stock",
    "p_quantity",  "quantity",        "item_quantity",           "process_type",
    "is_replace",  "replace_part_no", "replace_part_name",
};

CString PlanNowText()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return text;
}

// The plan's form, row by row; all but the state and the date are filled by the service or the
// goods picked.
constexpr FieldColour kRequired = FieldColour::Required;
constexpr FormField kPlanNumberRow[] = {{.name = "pp_number", .fmt = kFmtReadOnly}};
constexpr FormField kPlanGoodsRow[] = {
    {.name = "number", .fmt = kFmtReadOnly},
    {.name = "name", .span = 2, .fmt = kFmtReadOnly, .colour = kRequired},
    {.name = "process_state", .kind = "combo"},
};
constexpr FormField kPlanQuantityRow[] = {
    {.name = "quantity", .fmt = kFmtReadOnly, .colour = kRequired},
    {.name = "production_date", .kind = "date"},
    {.name = "batch_number", .fmt = kFmtReadOnly},
    {.name = "old_batch_number", .fmt = kFmtReadOnly},
};
constexpr FormField kPlanSourceRow[] = {
    {.name = "warehouse_name", .fmt = kFmtReadOnly},
    {.name = "wms_sales_order_number", .fmt = kFmtReadOnly},
    {.name = "op_name", .fmt = kFmtReadOnly},
};
constexpr std::span<const FormField> kPlanRows[] = {kPlanGoodsRow, kPlanQuantityRow, kPlanSourceRow};

} // namespace

CRZMESProductionPlanDlg::CRZMESProductionPlanDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kTable;
    m_mainListName = kMaterials;
    m_stateField = "process_state";
    m_apiPaths[kPathMainQuery] = "/api/queryMESProductionPlan";
    m_apiPaths[kPathInsert] = "/api/insertMESProductionPlan";
    m_apiPaths[kPathInvalidate] = "/api/invalidMESProductionPlan";
    m_apiPaths[kPathDone] = "/api/doneMESProductionPlan";
    // The plan prints under a print type of its own.
    m_printType = "mes_production_plan";
    m_captionHeight = 28;
    m_buttonMargin[0] = kPlanSide;
    m_buttonMargin[1] = kPlanTop;
    m_buttonMargin[2] = kPlanSide;
    m_buttonMargin[3] = 50;
    m_frameColor = kPaletteDodgerBlueFrame;
}

CString CRZMESProductionPlanDlg::PlanHeading()
{
    CString heading = theSession != nullptr ? theSession->departmentTitle : CString();
    if (heading.IsEmpty() && theSession != nullptr)
        heading = theSession->companyName;
    return CString(platform::Utf8ToGbkString(heading.str()).c_str());
}

void CRZMESProductionPlanDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1000, 600);
    const int left = kPlanSide;
    const int top = kPlanTop;
    const int fieldColumn = (width - 2 * left - 20) / 4;
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_mes_production_plan");

    auto* form = new CControlItem;
    form->name = kTable;
    form->table_name = kTable;
    form->alias = "pp";
    form->type = "table";
    form->db_type = "table";
    UseDocumentFormFonts(*form);
    form->name_rc.SetRect(0, 0, width, 0);
    form->value_rc.SetRect(0, 0, width, height);
    AddItem(form);
    for (const char* name : {"id", "warehouse_id", "wms_sales_order_goods_list"}) {
        auto* hidden = new CControlItem;
        hidden->name = name;
        hidden->type = "id";
        hidden->db_type = "id";
        if (!form->AddChild(hidden))
            delete hidden;
    }

    auto* title = new CControlItem;
    title->name = "mes_production_plan_title";
    title->type = "title";
    title->name_rc.SetRect(left, top, width - left, top + 48);
    title->value_rc = title->name_rc;
    title->SetFontSpec("微软雅黑", 14, 800, TRUE, FALSE);
    title->SetFontSpec("微软雅黑", 14, 800, FALSE, FALSE);
    title->namealign = kAlignCenter;
    title->displayname = PlanHeading() + "【生产计划单】";
    AddItem(title);

    // The number stands alone at the right over three rows of four cells.
    const FormGrid numberGrid{.left = left,
                              .top = top + 44,
                              .captionWidth = kPlanCaption,
                              .valueWidth = fieldColumn - kPlanCaption,
                              .rowHeight = 32,
                              .fieldHeight = kPlanRow - 4};
    FormGrid bodyGrid = numberGrid;
    bodyGrid.top = top + 88;
    (void)PlaceFormFields(*this, *form, layout, numberGrid, kPlanNumberRow, 0, 3);
    for (int row = 0; row < static_cast<int>(std::size(kPlanRows)); ++row)
        (void)PlaceFormFields(*this, *form, layout, bodyGrid, kPlanRows[row], row);
    if (CControlItem* state = form->FindItemSz("process_state")) {
        state->fmt |= kFmtCoded;
        state->text_color = kPalettePlanStateText;
    }
    if (CControlItem* date = form->FindItemSz("production_date"))
        date->value = PlanNowText();

    AddMaterialList(*form, width, height);
    StyleFormItems(form);
    AdoptChildren(form);
    for (const auto& row : kPlanRows)
        ColourFormFields(*form, row);
    if (CControlItem* number = form->FindItemSz("pp_number"))
        number->state &= ~kStateEnabled;
    AddButtonBand();
}

void CRZMESProductionPlanDlg::AddMaterialList(CControlItem& form, int width, int height)
{
    const int left = kPlanSide;
    const int top = kPlanTop;
    auto* list = NewListItem(kMaterials, "MES_M_BOM", "ui_table_mes_m_bom", "物料清单:");
    list->grid_color = kPaletteGrey230GridLine;
    list->name_rc.SetRect(left, top + 184, left + 120, top + 204);
    list->value_rc.SetRect(left, top + 204, width - left, height - 82);
    (void)JoinFormList(*this, form, list, [this](CControlItem* joined) { SetupMaterialColumns(joined); });
}

void CRZMESProductionPlanDlg::AddButtonBand()
{
    const auto [width, height] = RequestedSizeOr(*this, 1000, 600);
    const int left = kPlanSide;
    auto* band = new CControlItem;
    band->name = "bottom_bar";
    band->type = "bar";
    band->bk_color = kPaletteGrey219TintBack;
    band->name_rc.SetRect(left, height - 76, width - left, height - 30);
    band->value_rc = band->name_rc;
    AddItem(band);
    const int top = height - 68;
    const struct {
        bool shown;
        int id;
        const char* caption;
        const char* style;
        int extra;
    } buttons[] = {
        {HasPermission("mes_production_plan_update"), kCmdModify, "修改", "alter_button", 0},
        {HasPermission("mes_production_plan_update") || HasPermission("mes_production_plan_new"), kCmdSave,
         "保存", "save_button", 0},
        {HasPermission("mes_production_plan_invalid"), kCmdInvalidateForm, "作废", "invalid_button", 0},
        {HasPermission("mes_production_plan_done"), kCmdDone, "完成", "done_button", 0},
        {true, kCmdPrint, "打印", "print_button", 9},
    };
    int x = left + 8;
    for (const auto& b : buttons) {
        if (!b.shown)
            continue;
        x += b.extra;
        (void)AddButtonItem(b.style, b.caption, b.id, x, top, 72, 30);
        x += 81;
    }
    (void)AddButtonItem("exit_button", "退出", kCmdExit, width - left - 80, top, 72, 30);
}

void CRZMESProductionPlanDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kMaterials)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str().c_str());
    for (const char* name : kPlanMaterialColumns)
        (void)AddTableItem(list, layout, name);
}

void CRZMESProductionPlanDlg::OnLayout()
{
    if (FindItem(kTable) == nullptr)
        BuildForm();
}

BOOL CRZMESProductionPlanDlg::OnInitDialog()
{
    if (m_editNew) {
        m_captionText = "新建生产计划";
        const CDialogEnvironment& session = DialogEnvironment();
        m_record.SetValue("warehouse_id", session.GetCurrentWarehouseId());
        m_record.SetValue("warehouse_name", session.GetCurrentWarehouseName());
    } else {
        m_captionText = "生产计划信息";
    }
    if (FindItem(kTable) == nullptr)
        BuildForm();
    CRZBaseDlg::OnInitDialog();
    // The list row's values show at once, before the plan's own reply.
    ShowRecordInForm();
    if (m_editNew) {
        CAPPParamItem params;
        params.AddChild("part_no", m_record.GetValue("number").str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery("/api/queryMESEBom", kMaterials, &params, 0, m_pageSize, 1);
    } else if (IsPositiveIntString(m_record.GetValue("id").str())) {
        ReloadRecord("all");
    }
    UpdateButtons();
    return TRUE;
}

void CRZMESProductionPlanDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr || form->name != m_tableName) {
        CRZBaseDlg::ShowRowInForm(form, row);
        return;
    }
    std::unique_ptr<CAPPParamItem> lines;
    if (const CAPPParamItem* rows = row->FindChild("MES_M_BOM")) {
        lines = std::make_unique<CAPPParamItem>();
        lines->CopyFrom(rows);
    }
    row->RemoveChildren("MES_M_BOM");
    CRZBaseDlg::ShowRowInForm(form, row);
    if (CControlItem* list = FindItemIn(m_tableName, kMaterials); list != nullptr && lines != nullptr)
        FillListFromReply(list, lines.get(), 0);
    UpdateButtons();
}

void CRZMESProductionPlanDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const CString state = m_record.GetValue("process_state");
    const bool locked = m_record.GetValue("is_invalid") == "1" || m_record.GetValue("is_verified") == "1" ||
                        state == "invalid";
    const bool saved = IsPositiveIntString(m_record.GetValue("id").str());
    const struct {
        int id;
        bool on;
    } states[] = {
        {kCmdModify, !locked && !m_editNew && !m_editModify},
        // A stored plan has no update path: only a new plan is saved.
        {kCmdSave, !locked && m_editNew != 0},
        {kCmdInvalidateForm, !locked && saved},
        {kCmdPrint, !m_editNew},
        {kCmdDone, state == "waiting"},
    };
    for (const auto& s : states) {
        if (FindItemById(s.id) != nullptr)
            EnableItemById(s.id, s.on ? TRUE : FALSE);
    }
}

int CRZMESProductionPlanDlg::OnCommandId(int code, int id)
{
    if (id == kCmdDone) {
        CompletePlan();
        return 1;
    }
    if (id == kCmdSave && !m_editNew)
        return 1;
    if (id == kCmdPrint) {
        PrintCurrentRecord(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZMESProductionPlanDlg::CompletePlan()
{
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    if (AskYesNo("您是否确认要进行【完成】操作？") != 1)
        return;
    CAPPParamItem request;
    request.AddArray("items")->AddObject("item")->AddChild("id", id.str());
    (void)PostSave(m_apiPaths[kPathDone], kTable, &request, 0);
}
