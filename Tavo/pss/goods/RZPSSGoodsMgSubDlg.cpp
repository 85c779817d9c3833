#include "Tavo/pss/goods/RZPSSGoodsMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kPssGoodsLayout = "ui_pss_goods";

struct PssGoodsAction {
    int command;
    const char* flag;
    const char* accepted;
    const char* question;
    const char* path;
};

constexpr PssGoodsAction kPssGoodsActions[] = {
    {kCmdShelve, "is_off", "1", "您确认要【上架】选择的商品吗？", "/api/upperPSSGoods"},
    {kCmdTakeOffShelf, "is_off", "0", "您确认要【下架】选择的商品吗？", "/api/offPSSGoods"},
    {kCmdFreeze, "is_hold", "0", "您确认要【冻结】选择的商品吗？", "/api/holdPSSGoods"},
    {kCmdRelease, "is_hold", "1", "您确认要【解冻】选择的商品吗？", "/api/releasePSSGoods"},
    {kCmdDelete, "is_off", "1", "您确认要【删除】选择的商品吗？", "/api/deletePSSGoods"},
};

const ToolButtonDef kPssGoodsButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "pss_goods_new", .rightAsValue = true},
    {.id = kCmdShelve,
     .caption = "上架",
     .right = "pss_goods_upper",
     .enable = ToolEnable::WhenActingField,
     .field = "is_off",
     .value = "1",
     .rightAsValue = true},
    {.id = kCmdTakeOffShelf,
     .caption = "下架",
     .right = "pss_goods_off",
     .enable = ToolEnable::WhenActingField,
     .field = "is_off",
     .value = "0",
     .rightAsValue = true},
    {.id = kCmdFreeze,
     .caption = "冻结",
     .right = "pss_goods_hold",
     .enable = ToolEnable::WhenActingField,
     .field = "is_hold",
     .value = "0",
     .rightAsValue = true},
    {.id = kCmdRelease,
     .caption = "解冻",
     .right = "pss_goods_release",
     .enable = ToolEnable::WhenActingField,
     .field = "is_hold",
     .value = "1",
     .rightAsValue = true},
    // Only goods off the shelf may go.
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "pss_goods_delete",
     .enable = ToolEnable::WhenActingField,
     .field = "is_off",
     .value = "1",
     .rightAsValue = true},
    {.id = kCmdBom, .caption = "物料清单", .right = "mes_mbom_mg", .rightAsValue = true},
    {.id = kCmdPrintGoodsLabels, .caption = "打印标签", .gap = 16, .padded = true},
};

// 全部 sends no flag.
constexpr const char* kPssOffEntries[] = {"", "全部", "0", "上架", "1", "下架", nullptr};
constexpr const char* kPssHoldEntries[] = {"", "全部", "0", "未冻", "1", "冻结", nullptr};

const QueryFieldDef kPssGoodsBar[] = {
    {.name = "supplier_name",
     .caption = "供应商名称:",
     .wide = true,
     .kind = "combo",
     .lookupKey = "id",
     .lookupShown = "name",
     .ownField = true,
     .length = 64},
    {.name = "name", .caption = "商品名称:", .wide = true, .ownField = true, .length = 128},
    {.name = "number", .caption = "商品编码:", .ownField = true, .length = 32},
    {.name = "is_off",
     .caption = "下架:",
     .kind = "combo",
     .options = kPssOffEntries,
     .halfCaption = true,
     .captionLess = -16,
     .ownField = true},
    {.name = "is_hold",
     .caption = "冻结:",
     .kind = "combo",
     .options = kPssHoldEntries,
     .halfCaption = true,
     .captionLess = -16,
     .ownField = true},
};

const ApiPathDef kPssGoodsPaths[] = {
    {kPathMainQuery, "/api/queryPSSGoods"},        {kPathInsert, "/api/insertPSSGoods"},
    {kPathImport, "/api/importPSSGoods"},          {kPathDelete, "/api/deletePSSGoods"},
    {kPathCustomerLookup, "/api/queryRZCustomer"},
};

const char* const kPssGoodsEvents[] = {"pss_goods"};

const ListPageDef kPssGoodsPage{
    .table = "PSS_GOODS",
    .mainList = CRZPSSGoodsMgSubDlg::kList,
    .uiTable = kPssGoodsLayout,
    .caption = "商品列表：",
    .stateField = "is_off",
    .profileSection = "/pss/goods_mg",
    .paths = kPssGoodsPaths,
    .events = kPssGoodsEvents,
    .tools = kPssGoodsButtons,
    .queryFields = kPssGoodsBar,
    .excel = {.importKind = "pss_goods", .importUITable = kPssGoodsLayout},
    .bar = {.rightCaptions = true},
    .captionRow = {.listGap = 5, .width = 110, .excelOnRow = true},
    .toolRow = {.drop = 2, .height = 24},
    .listFlags = kFmtListFilterRow,
    .uneditableGrid = true,
    .lookups = {.suppliers = true},
};

struct PssImportColumn {
    const char* name;
    const char* caption;
};
constexpr PssImportColumn kPssImportColumns[] = {
    {"number", "商品编码"}, {"name", "商品名称"},    {"en_name", "英文名称"}, {"supplier_name", "供应商"},
    {"origin", "产地"},     {"factory", "生产厂商"}, {"bar_code", "条码"},
};

} // namespace

CRZPSSGoodsMgSubDlg::CRZPSSGoodsMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kPssGoodsPage)
{
}

BOOL CRZPSSGoodsMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    AddRecordContainer();
    return TRUE;
}

void CRZPSSGoodsMgSubDlg::AddRecordContainer()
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
    for (const PssImportColumn& column : kPssImportColumns)
        (void)columns->AddColumn(column.name, column.caption, "string", 20, 20);
    AddItem(columns);
}

int CRZPSSGoodsMgSubDlg::OnCommandId(int code, int id)
{
    // A command reaches the page from a key or a post too: its right is checked where it runs.
    if (ToolRefused(kPssGoodsButtons, id))
        return 1;
    switch (id) {
    case kCmdNew:
        OpenEditor(1);
        return 1;
    case kCmdModify:
        OpenEditor(2);
        return 1;
    case kCmdShelve:
    case kCmdTakeOffShelf:
    case kCmdFreeze:
    case kCmdRelease:
    case kCmdDelete:
        PostGoodsAction(id);
        return 1;
    case kCmdPrintGoodsLabels:
        PrintWmsLabels(kCmdPrintGoodsLabels);
        return 1;
    case kCmdBom:
        OpenBillOfMaterials();
        return 1;
    case kCmdCopyNew:
    case kCmdIgnoredOnGoods:
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZPSSGoodsMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenEditor(3);
}

void CRZPSSGoodsMgSubDlg::OpenBillOfMaterials()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    for (const auto& [name, value] : row->Fields())
        args.SetField(name.c_str(), value);
    const CSize size = FitSizeToScreen(800, 500);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZMESMBOMMgDlg", args);
}

void CRZPSSGoodsMgSubDlg::PostGoodsAction(int command)
{
    const PssGoodsAction* action = nullptr;
    for (const PssGoodsAction& candidate : kPssGoodsActions) {
        if (candidate.command == command)
            action = &candidate;
    }
    CControlItem* list = FindItem(kList);
    if (action == nullptr || GridOfList(list) == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    m_checkedCount = 0;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool current) {
        if (!current)
            ++m_checkedCount;
        if (record.GetValue(action->flag) == action->accepted && IsPositiveId(record.GetValue("id")))
            items->AddObject("item")->AddChild("id", record.GetValue("id").str());
    });
    if (items->children.empty())
        return;
    if (AskYesNo(action->question) != 1)
        return;
    (void)PostSave(action->path, kList, &request, 0);
}

void CRZPSSGoodsMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    // 物料清单 and 打印标签 take the ticked rows as well as the current one.
    bool acting = false;
    (void)ForEachActingRow(*this, FindItem(kList), [&acting](const CRZTable&, bool) { acting = true; });
    SetToolStates(*this, {{kCmdBom, acting}, {kCmdPrintGoodsLabels, acting}});
}

void CRZPSSGoodsMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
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

void CRZPSSGoodsMgSubDlg::OpenEditor(int mode)
{
    CControlItem* list = FindItem(kList);
    if (GridOfList(list) == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = mode;
    if (mode == 2 || mode == 3) {
        const CRZTable* row = GetCurrentRecord(list);
        if (row == nullptr || !IsPositiveId(row->GetValue("id")))
            return;
        args.SetField("id", row->GetValue("id"));
    } else {
        args.newRecord = true;
    }
    args.width = 600;
    args.height = 720;
    // The editor's save publishes "pss_goods", which refreshes the row here.
    (void)OpenDialogModal("CRZPSSGoodsDlg", args);
}

void CRZPSSGoodsMgSubDlg::Register()
{
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 357,
                                       .keys = "pss_goods_mg",
                                       .title = "商品管理",
                                       .className = "CRZPSSGoodsMgSubDlg",
                                       .tile = {.icon = 399, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZPSSGoodsMgSubDlg>(kRow);
}
