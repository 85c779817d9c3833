// The order fee configuration: the order types, the fees of the chosen one with their 停用 boxes,
// the buttons by right, the order saved with its sequence numbers, and the fee editor.

#include "Tavo/finance/feesetup/RZFeeConfigSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/feesetup/RZFeeROrderDlg.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <span>
#include <string>

namespace
{

constexpr int kFeeCfgSide = 10;
// Room after 刷新 and after 删除's place, shown or not.
constexpr int kFeeCfgSkip = 212;

const ToolButtonDef kFeeCfgTools[] = {
    {.id = kCmdQuery,
     .caption = "刷新",
     .handler = PageCommand(&CRZFeeConfigSubDlg::RefreshOrderTypes),
     .padded = true,
     .roomAfter = kFeeCfgSkip},
    {.id = kCmdNew,
     .caption = "添加",
     .right = "fee_insert",
     .handler = PageCommand(&CRZFeeConfigSubDlg::NewFee),
     .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "fee_delete", .padded = true, .roomAfter = kFeeCfgSkip},
    {.id = kCmdSave, .caption = "保存", .right = "fee_update", .padded = true},
};

const ApiPathDef kFeeCfgPaths[] = {
    {kPathMainQuery, "/api/queryOrderRFee"},
    {kPathUpdate, "/api/updateOrderRFee"},
    {kPathDelete, "/api/deleteOrderRFee"},
};

const char* const kFeeCfgEvents[] = {"order_r_fee"};

// The main list is the fees of the chosen order type; the types' list beside it is the page's.
const ListPageDef kFeeCfgPage{
    .table = "ORDER_R_FEE",
    .mainList = CRZFeeConfigSubDlg::kFees,
    .uiTable = "ui_order_f_fee",
    .caption = "费用项列表:",
    .paths = kFeeCfgPaths,
    .events = kFeeCfgEvents,
    .tools = kFeeCfgTools,
    .layout = ListLayout::Own,
    .deleteInvalidOnly = false,
    .flatGrid = false,
    .baseButtonRules = true,
};

// The order types at the left, 200 wide, and the chosen type's fees beside them to the page's
// edge, each under its caption.
struct FeeCfgList {
    const char* name;
    const char* uiTable;
    const char* table;
    const char* caption;
    unsigned fmt;
    int left;
    // 0: to the page's edge.
    int width;
};

const FeeCfgList kFeeCfgLists[] = {
    {CRZFeeConfigSubDlg::kTypes, CRZFeeConfigSubDlg::kTypes, "", "表单列表:", kFmtOwnColumns, kFeeCfgSide,
     200},
    // Check boxes in the sequence cells, the page's own columns, paged.
    {CRZFeeConfigSubDlg::kFees, kFeeCfgPage.uiTable, kFeeCfgPage.table, kFeeCfgPage.caption,
     kFmtServerTotals | kFmtOwnColumns | kFmtListCheckBoxes, kFeeCfgSide + 220, 0},
};

// A column of the page's own.
struct FeeCfgColumn {
    const char* name;
    const char* caption;
    const char* kind;
    int width;
    unsigned fmt = 0;
};

const FeeCfgColumn kTypeColumns[] = {{"order_descr", "表单名称", "string", 192}};

const FeeCfgColumn kFeeColumns[] = {
    // The 停用 box is the one cell the user changes here.
    {"is_deactive", "停用", "bool", 80, kFmtListCheckBoxes},
    {"fee_code", "费用代码", "string", 120},
    {"fee_name", "费用名称", "string", 120},
    {"fee_qty_code", "数量代码", "string", 120},
    {"fee_ctl_code", "控制代码", "string", 120},
};

void AddFeeCfgColumn(CControlItem& list, const FeeCfgColumn& own)
{
    auto* column = new CControlItem;
    column->name = own.name;
    column->displayname = own.caption;
    column->db_type = own.kind;
    column->fmt |= own.fmt;
    column->name_rc.SetRect(0, 0, own.width, 24);
    if (!list.AddChild(column))
        delete column;
}

} // namespace

CRZFeeConfigSubDlg::CRZFeeConfigSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kFeeCfgPage)
{
}

BOOL CRZFeeConfigSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    QueryOrderNames(kTypes);
    UpdateButtons();
    return TRUE;
}

void CRZFeeConfigSubDlg::OnLayout()
{
    const int top = m_buttonMargin[1];
    const int listY = top + 40 + 20;
    for (const FeeCfgList& own : kFeeCfgLists) {
        CControlItem* list =
            PlaceListItem(own.name, own.uiTable, own.table, own.caption, own.fmt, own.left, listY, true);
        if (own.width > 0)
            list->value_rc.right = own.left + own.width;
        list->name_rc.SetRect(own.left, listY - 20, own.left + 200, listY);
    }
    (void)PlaceToolButtons(*this, kFeeCfgSide + 18, top + 4, kFeeCfgTools, 0);
    CRZMainClientSubDlg::OnLayout();
}

void CRZFeeConfigSubDlg::BuildListColumns(CControlItem* list)
{
    if (list != nullptr && (list->name == kTypes || list->name == kFees))
        for (const FeeCfgColumn& column : list->name == kTypes ? std::span<const FeeCfgColumn>(kTypeColumns)
                                                               : std::span<const FeeCfgColumn>(kFeeColumns))
            AddFeeCfgColumn(*list, column);
}

void CRZFeeConfigSubDlg::RefreshOrderTypes()
{
    QueryOrderNames(kTypes);
}

void CRZFeeConfigSubDlg::NewFee()
{
    OpenFeeEditor(1);
}

void CRZFeeConfigSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->type == ControlKind::List)
        OpenFeeEditor(3);
}

void CRZFeeConfigSubDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == kTypes)
        ChooseOrderType();
    CRZMainClientSubDlg::OnItemChanged(code, id);
}

void CRZFeeConfigSubDlg::ChooseOrderType()
{
    m_orderNameId.Empty();
    m_orderName.Empty();
    CControlItem* fees = FindItem(kFees);
    if (CMyListCtrl* grid = GridOfList(fees)) {
        grid->DeleteAllItems(1);
        if (CRZTableContainer* container = FindTableContainer(kFees))
            container->Clear();
        fees->ClearModified();
    }
    const CRZTable* type = GetCurrentRecord(FindItem(kTypes));
    if (type != nullptr) {
        m_orderNameId = type->GetValue("id");
        m_orderName = type->GetValue("order_name");
        m_record.MergeFrom(*type);
        // The page bar asks again with these, so every page stays within the chosen type.
        m_listParams.Clear();
        m_listParams.AddChild("order_name_id", m_orderNameId.str());
        m_listParams.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kFees, &m_listParams, 0, GetPageSize(), kFlagQuiet);
    }
    UpdateButtons();
}

void CRZFeeConfigSubDlg::OnQueryFinished(int code, const char* tag)
{
    CRZMainClientSubDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr || std::string(tag) != kTypes)
        return;
    CMyListCtrl* grid = GridOfList(FindItem(kTypes));
    if (grid == nullptr || grid->GetItemCount() == 0)
        return;
    (void)grid->SetCurSel(0);
    ChooseOrderType();
}

void CRZFeeConfigSubDlg::OnListCellClicked(WPARAM listId, LPARAM lParam)
{
    CRZMainClientSubDlg::OnListCellClicked(listId, lParam);
    UpdateButtons();
}

void CRZFeeConfigSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list != nullptr && list->name == kFees)
        m_feeOffset = offset;
    CRZMainClientSubDlg::FillListFromReply(list, rows, offset);
}

bool CRZFeeConfigSubDlg::FeesAreOfChosenType() const
{
    if (m_orderNameId.IsEmpty())
        return false;
    const CMyListCtrl* grid = GridOfList(FindItem(kFees));
    if (grid == nullptr)
        return false;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        if (record == nullptr || record->GetValue("order_name_id") != m_orderNameId)
            return false;
    }
    return true;
}

void CRZFeeConfigSubDlg::SaveForm(int /*code*/, int /*id*/)
{
    CControlItem* fees = FindItem(kFees);
    CMyListCtrl* grid = GridOfList(fees);
    if (grid == nullptr || grid->GetSelectedRow() == nullptr || grid->GetItemCount() == 0 ||
        !FeesAreOfChosenType())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", record != nullptr ? record->GetValue("id").str() : std::string());
        for (int column = 0; column < grid->GetColumnCount(); ++column) {
            const ColumnInfo* info = grid->GetColumn(column);
            if (info == nullptr || info->m_item == nullptr || info->Name().IsEmpty() || info->Name() == "seq")
                continue;
            if (info->Name() == "is_deactive")
                item->AddChild("is_deactive", grid->GetCheck(rowId, column) ? "1" : "0");
            else
                item->AddChild(info->Name().str(),
                               platform::GbkToUtf8String(grid->GetItemText(rowId, column).str()));
        }
        // The place in the whole list: a later page goes on from the rows before it.
        item->AddChild("iseq", std::to_string(m_feeOffset + pos + 1));
    }
    // The service's text goes into the log as an argument, never as the format.
    theLog.Write(kLogError, "%s", items->ToJson().c_str());
    (void)PostSave(m_apiPaths[kPathUpdate], kFees, &request, 0);
}

void CRZFeeConfigSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    CControlItem* fees = FindItem(kFees);
    if (GridOfList(fees) == nullptr || FindItemById(kCmdSave) == nullptr)
        return;
    const bool modified = fees->modified != 0 || fees->modified_count > 0;
    EnableItemById(kCmdSave, modified && FeesAreOfChosenType() ? TRUE : FALSE);
}

void CRZFeeConfigSubDlg::OpenFeeEditor(int mode)
{
    CRZFeeROrderDlg editor(this);
    if (mode == 1) {
        editor.m_editNew = 1;
        editor.m_record.SetValue("order_name", m_orderName);
        editor.m_record.SetValue("order_name_id", m_orderNameId);
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kFees));
        if (row == nullptr)
            return;
        editor.SetRecordId(row->GetValue("id").str().c_str());
    }
    editor.SetDialogSize(400, 500);
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}

template <>
const PageRegistration kPageRegistration<CRZFeeConfigSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 170,
                                       .keys = "order_r_fee_mg",
                                       .title = "费用配置",
                                       .width = 100,
                                       .className = "CRZFeeConfigSubDlg",
                                       .tile = {.icon = 389, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZFeeConfigSubDlg>(kRow);
}};
