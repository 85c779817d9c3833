#include "Tavo/wms/goods/RZWMSGoodsMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/CommandRights.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/wms/goods/GoodsPageLayout.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace
{

constexpr int kLeft = 4;
constexpr int kListTop = kGoodsBarTop + kGoodsBarHeight + 8 + kGoodsCaptionRow;

struct StateAction {
    int command;
    const char* flag;
    const char* required;
    const char* question;
    const char* path;
    const char* right;
};

constexpr StateAction kStateActions[] = {
    {kCmdShelve, "is_off", "1", "您确认要【上架】选择的商品吗？", "/api/upperWMSGoods", "wms_goods_upper"},
    {kCmdTakeOffShelf, "is_off", "0", "您确认要【下架】选择的商品吗？", "/api/offWMSGoods",
     "wms_goods_off"},
    {kCmdFreeze, "is_hold", "0", "您确认要【冻结】选择的商品吗？", "/api/holdWMSGoods",
     "wms_goods_hold"},
    {kCmdRelease, "is_hold", "1", "您确认要【解冻】选择的商品吗？", "/api/releaseWMSGoods",
     "wms_goods_release"},
    {kCmdDelete, "is_off", "1", "您确认要【删除】选择的商品吗？", "/api/deleteWMSGoods", "wms_goods_delete"},
};

const ToolButtonDef kToolButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_goods_new"},
    {.id = kCmdShelve, .caption = "上架", .right = "wms_goods_upper"},
    {.id = kCmdTakeOffShelf, .caption = "下架", .right = "wms_goods_off"},
    {.id = kCmdFreeze, .caption = "冻结", .right = "wms_goods_hold"},
    {.id = kCmdRelease, .caption = "解冻", .right = "wms_goods_release"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_goods_delete"},
    {.id = kCmdClassify, .caption = "分类管理", .right = "item_classify_mg"},
    {.id = kCmdBom, .caption = "物料清单", .right = "mes_mbom_mg"},
    {.id = kCmdUploadPictures, .caption = "上传照片", .right = "wms_goods_pic"},
    {.id = kCmdPrintGoodsLabels, .caption = "打印标签", .gap = 16, .padded = true},
    {.id = kCmdShareFees, .caption = "设置费率", .right = "wms_rate_mg"},
};

// Rights checked where the command runs, not only where its button is made.
const CommandRightRule kCommandRights[] = {
    {{kCmdNew}, {"wms_goods_new"}},
    {{kCmdShelve}, {"wms_goods_upper"}},
    {{kCmdTakeOffShelf}, {"wms_goods_off"}},
    {{kCmdFreeze}, {"wms_goods_hold"}},
    {{kCmdRelease}, {"wms_goods_release"}},
    {{kCmdDelete}, {"wms_goods_delete"}},
    {{kCmdClassify}, {"item_classify_mg"}},
    {{kCmdBom}, {"mes_mbom_mg"}},
    {{kCmdUploadPictures}, {"wms_goods_pic"}},
    {{kCmdShareFees}, {"wms_rate_mg"}},
};

constexpr const char* const kOffEntries[][2] = {{"2", "全部"}, {"0", "上架"}, {"1", "下架"}};
constexpr const char* const kHoldEntries[][2] = {{"2", "全部"}, {"0", "未冻"}, {"1", "冻结"}};

struct ImportColumn {
    const char* name;
    const char* caption;
};
constexpr ImportColumn kImportColumns[] = {
    {"number", "商品编码"},      {"name", "商品名称"},      {"en_name", "英文名称"}, {"customer_name", "所属客户"},
    {"origin", "产地"},          {"factory", "生产厂商"},    {"customer_code", "客户编码"}, {"bar_code", "条码"},
};

bool IsPositiveIdText(const CString& id)
{
    return CRZMainClientSubDlg::IsPositiveId(id);
}

} // namespace

CRZWMSGoodsMgSubDlg::CRZWMSGoodsMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "WMS_GOODS";
    m_mainListName = kList;
    m_stateField = "is_off";
    m_profileSection = "/wms/goods_mg";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSGoods";
    m_apiPaths[kPathInsert] = "/api/insertWMSGoods";
    m_apiPaths[kPathDelete] = "/api/deleteWMSGoods";
    m_apiPaths[kPathImport] = "/api/importWMSGoods";
    m_apiPaths[kPathCustomerLookup] = "/api/queryRZCustomer";
    m_attachmentType = "wms_goods";
    m_importKind = "wms_goods";
    m_importUITable = "ui_table_wms_goods";
    m_pagingMode = 1;
    m_buttonMargin[0] = kLeft;
    m_buttonMargin[1] = 0;
}

BOOL CRZWMSGoodsMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("wms_goods", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    // Rows are selected and ticked, never edited in place.
    if (CControlItem* list = FindItem(kList))
        item_windows::Enable(*list, FALSE);
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetEditable(false);
    AddImportColumns();
    QueryCustomerNameCondition();
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZWMSGoodsMgSubDlg::AddImportColumns()
{
    if (FindItem(m_tableName) != nullptr)
        return;
    auto* columns = new CControlItem;
    columns->name = m_tableName;
    columns->table_name = m_tableName;
    columns->type = "table";
    columns->db_type = "table";
    // "temp": a data-change event refreshes the main list, not a form of this name.
    columns->alias = "temp";
    columns->visible = 0;
    for (const ImportColumn& column : kImportColumns)
        (void)columns->AddColumn(column.name, column.caption, "string", 20, 20);
    AddItem(columns);
}

void CRZWMSGoodsMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_wms_goods");
    if (list == nullptr || layout == nullptr)
        return;
    for (const CControlItem* column : layout->columns)
        (void)AddTableItem(list, layout, column->name.GetString());
}

void CRZWMSGoodsMgSubDlg::OnLayout()
{
    const GoodsBarWidths widths = MeasureGoodsBar(*this);
    CControlItem* bar = ListQueryBar(*this);
    int x = kLeft;
    // A customer's own account has no customer choice: the framework sends its customer.
    if (DialogEnvironment().GetUserType() != "custom") {
        const bool made = bar->FindItemSz("customer_name") == nullptr;
        CControlItem* customer = PlaceGoodsBarItem(*this, *bar, "customer_name", GoodsCaption("customer_name"),
                                                   "combo", 64, x, widths.label, widths.value);
        if (customer != nullptr && made) {
            customer->table_name = "RZ_CUSTOMER";
            customer->table_code_item_name = "id";
            customer->table_descr_item_name = "name";
        }
    }
    (void)PlaceGoodsBarItem(*this, *bar, "name", GoodsCaption("name"), "edit", 128, x, widths.label, widths.value);
    (void)PlaceGoodsBarItem(*this, *bar, "number", GoodsCaption("number"), "edit", 32, x, widths.label,
                            widths.value);
    const int flagLabel = widths.label / 2 + 16;
    const int flagValue = widths.value / 2 + 4;
    PlaceGoodsFlagCombo(*this, *bar, "is_off", "下架:", kOffEntries, std::size(kOffEntries), x, flagLabel, flagValue);
    PlaceGoodsFlagCombo(*this, *bar, "is_hold", "冻结:", kHoldEntries, std::size(kHoldEntries), x, flagLabel,
                        flagValue);
    AddQueryButtons(x + 8, kGoodsBarTop, kGoodsBarHeight);

    CControlItem* list =
        PlaceGoodsList(*this, kList, "商品列表：", "ui_table_wms_goods", "l", kLeft, kListTop);
    const int captionTop = kListTop - kGoodsCaptionRow;
    AddToolButtons(list, list->name_rc.right + 10, captionTop);
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSGoodsMgSubDlg::AddToolButtons(CControlItem* list, int x, int top)
{
    if (list == nullptr)
        return;
    (void)PlaceGoodsToolButtons(*this, x, top, kToolButtons);
    AddLayoutButtons(list, true);
    // Export and import stand at the right end, left of the layout buttons.
    AddExcelButtons(list, 3, kListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
}

int CRZWMSGoodsMgSubDlg::OnCommandId(int code, int id)
{
    if (!MayRunCommand(kCommandRights, id))
        return 1;
    switch (id) {
    case kCmdNew:
        OpenGoodsEditor(1);
        return 1;
    case kCmdModify:
        OpenGoodsEditor(2);
        return 1;
    case kCmdShelve:
    case kCmdTakeOffShelf:
    case kCmdFreeze:
    case kCmdRelease:
    case kCmdDelete:
        PostStateAction(id);
        return 1;
    case kCmdClassify: {
        DialogOpenArgs args;
        args.owner = this;
        const CSize size = FitSizeToScreen(600, 500);
        args.width = size.cx;
        args.height = size.cy;
        (void)OpenDialogModal("CRZWMSItemClassifyMgDlg", args);
        return 1;
    }
    case kCmdBom:
        OpenBillOfMaterials();
        return 1;
    case kCmdShareFees:
        OpenRates();
        return 1;
    case kCmdPrintGoodsLabels:
        PrintWmsLabels(kCmdPrintGoodsLabels);
        return 1;
    case kCmdCopyNew:
    case kCmdIgnoredOnGoods:
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZWMSGoodsMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    if (GetCurrentRecord(FindItem(kList)) != nullptr)
        OpenGoodsEditor(3);
}

void CRZWMSGoodsMgSubDlg::PostStateAction(int command)
{
    const StateAction* action = nullptr;
    for (const StateAction& candidate : kStateActions) {
        if (candidate.command == command)
            action = &candidate;
    }
    CMyListCtrl* grid = GetMainListControl();
    if (action == nullptr || grid == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    m_checkedCount = 0;
    const auto take = [&](const CRZTable* record) {
        if (record != nullptr && record->GetValue(action->flag) == action->required &&
            IsPositiveIdText(record->GetValue("id")))
            items->AddObject("item")->AddChild("id", record->GetValue("id").str());
    };
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (grid->GetCheck(rowId, 0) == 0)
            continue;
        ++m_checkedCount;
        take(grid->GetItemData(rowId));
    }
    if (m_checkedCount == 0)
        take(GetCurrentRecord(FindItem(kList)));
    if (items->children.empty())
        return;
    if (AskYesNo(action->question) != 1)
        return;
    (void)PostSave(action->path, kList, &request, 0);
}

void CRZWMSGoodsMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    CMyListCtrl* grid = GetMainListControl();
    int n = 0;
    int held = 0;
    int off = 0;
    if (grid != nullptr) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (record == nullptr || grid->GetCheck(rowId, 0) == 0)
                continue;
            ++n;
            held += record->GetValue("is_hold") == "1" ? 1 : 0;
            off += record->GetValue("is_off") == "1" ? 1 : 0;
        }
    }
    const CRZTable* current = GetCurrentRecord(FindItem(kList));
    if (n == 0 && current != nullptr) {
        n = 1;
        held += current->GetValue("is_hold") == "1" ? 1 : 0;
        off += current->GetValue("is_off") == "1" ? 1 : 0;
    }
    EnableItemById(kCmdFreeze, held < n ? TRUE : FALSE);
    EnableItemById(kCmdRelease, held > 0 ? TRUE : FALSE);
    EnableItemById(kCmdTakeOffShelf, off < n ? TRUE : FALSE);
    EnableItemById(kCmdShelve, off > 0 ? TRUE : FALSE);
    EnableItemById(kCmdDelete, off > 0 ? TRUE : FALSE);
    EnableItemById(kCmdBom, n > 0 ? TRUE : FALSE);
    EnableItemById(kCmdPrintGoodsLabels, n > 0 ? TRUE : FALSE);
    const BOOL hasCurrent = current != nullptr ? TRUE : FALSE;
    EnableItemById(kCmdShareFees, hasCurrent);
    EnableItemById(kCmdModify, hasCurrent);
    EnableItemById(kCmdUploadPictures, hasCurrent);
}

void CRZWMSGoodsMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (!DialogEnvironment().IsRowColoringOff()) {
        if (record->GetValue("is_off") == "1") {
            grid->SetRowTextColor(rowId, kPaletteGrey128RowText);
            grid->SetRowBkColor(rowId, kPaletteGrey250RowBack);
        } else if (record->GetValue("is_hold") == "1") {
            grid->SetRowTextColor(rowId, kPaletteText);
            grid->SetRowBkColor(rowId, kPalettePinkRowBack);
        } else {
            grid->SetRowTextColor(rowId, kPaletteText);
            grid->SetRowBkColor(rowId, 0);
        }
        const struct {
            const char* column;
            COLORREF background;
        } flagCells[] = {{"is_off", kPaletteLightPinkCell}, {"is_hold", kPaletteDarkSeaGreenCell}};
        for (const auto& cell : flagCells) {
            if (const ColumnInfo* column = grid->FindColumnByName(cell.column)) {
                grid->SetItemTextColor(rowId, column->m_index, kPaletteText);
                grid->SetItemBkColor(rowId, column->m_index, cell.background);
            }
        }
    }
    MarkRowCounters(grid, rowId, record);
}

void CRZWMSGoodsMgSubDlg::OpenGoodsEditor(int mode)
{
    if (GetMainListControl() == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    if (mode == 2 || mode == 3) {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr || !IsPositiveIdText(row->GetValue("id")))
            return;
        args.SetField("id", row->GetValue("id"));
        args.mode = mode;
    } else {
        args.newRecord = true;
    }
    const CSize size = FitSizeToScreen(760, 740);
    args.width = size.cx;
    args.height = size.cy;
    // The editor's save publishes "wms_goods", which refreshes the row here.
    (void)OpenDialogModal("CWarehouseGoodsInfoDlg", args);
}

void CRZWMSGoodsMgSubDlg::OpenBillOfMaterials()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    // The bill of materials takes the whole goods record.
    for (const auto& [name, value] : row->Fields())
        args.SetField(name.c_str(), value);
    const CSize size = FitSizeToScreen(800, 500);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZMESEBomMgDlg", args);
}

void CRZWMSGoodsMgSubDlg::OpenRates()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.SetField("relate_id", row->GetValue("id"));
    args.SetField("goods_id", row->GetValue("id"));
    args.SetField("customer_id", row->GetValue("customer_id"));
    args.SetField("customer_name", row->GetValue("customer_name"));
    args.SetField("t", "2");
    const CSize size = FitSizeToScreen(1200, 700);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZWMSRateMgDlg", args);
}
