#include "Tavo/pss/goods/RZPSSGoodsMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/pss/common/PssPageParts.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <iterator>

namespace
{

constexpr int kPssGoodsLeft = 4;
// Two layout heights of the framework below the top margin.
constexpr int kPssGoodsListTop = 45 + 28;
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
    {.id = kCmdNew, .caption = "新建", .right = "pss_goods_new"},
    {.id = kCmdShelve, .caption = "上架", .right = "pss_goods_upper"},
    {.id = kCmdTakeOffShelf, .caption = "下架", .right = "pss_goods_off"},
    {.id = kCmdFreeze, .caption = "冻结", .right = "pss_goods_hold"},
    {.id = kCmdRelease, .caption = "解冻", .right = "pss_goods_release"},
    {.id = kCmdDelete, .caption = "删除", .right = "pss_goods_delete"},
    {.id = kCmdBom, .caption = "物料清单", .right = "mes_mbom_mg"},
    {.id = kCmdPrintGoodsLabels, .caption = "打印标签", .gap = 16, .padded = true},
};

constexpr const char* const kPssOffEntries[][2] = {{"2", "全部"}, {"0", "上架"}, {"1", "下架"}};
constexpr const char* const kPssHoldEntries[][2] = {{"2", "全部"}, {"0", "未冻"}, {"1", "冻结"}};

struct PssImportColumn {
    const char* name;
    const char* caption;
};
constexpr PssImportColumn kPssImportColumns[] = {
    {"number", "商品编码"}, {"name", "商品名称"},    {"en_name", "英文名称"}, {"supplier_name", "供应商"},
    {"origin", "产地"},     {"factory", "生产厂商"}, {"bar_code", "条码"},
};

} // namespace

CRZPSSGoodsMgSubDlg::CRZPSSGoodsMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "PSS_GOODS";
    m_mainListName = kList;
    m_stateField = "is_off";
    m_profileSection = "/pss/goods_mg";
    m_apiPaths[kPathMainQuery] = "/api/queryPSSGoods";
    m_apiPaths[kPathInsert] = "/api/insertPSSGoods";
    m_apiPaths[kPathImport] = "/api/importPSSGoods";
    m_apiPaths[kPathDelete] = "/api/deletePSSGoods";
    m_apiPaths[kPathCustomerLookup] = "/api/queryRZCustomer";
    m_importKind = "pss_goods";
    m_importUITable = kPssGoodsLayout;
    m_buttonMargin[0] = kPssGoodsLeft;
    m_buttonMargin[1] = 0;
}

BOOL CRZPSSGoodsMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("pss_goods", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->SetEditable(false);
        grid->Redraw();
    }
    AddRecordContainer();
    QuerySupplierNameCondition();
    RecalcLayout();
    UpdateButtons();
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

void CRZPSSGoodsMgSubDlg::OnLayout()
{
    const PssBarUnits units = MeasurePssBar(*this, 70);
    CControlItem* bar = ListQueryBar(*this);
    const int wide = units.value / 2 + units.value;
    int x = kPssGoodsLeft;
    const bool made = bar->FindItemSz("supplier_name") == nullptr;
    CControlItem* supplier =
        PlacePssBarItem(*this, *bar, "supplier_name", PssColumnCaption(kPssGoodsLayout, "supplier_name"),
                        "combo", 64, x, kPssBarTop, units.caption, wide);
    if (supplier != nullptr && made) {
        supplier->table_code_item_name = "id";
        supplier->table_descr_item_name = "name";
    }
    (void)PlacePssBarItem(*this, *bar, "name", PssColumnCaption(kPssGoodsLayout, "name"), "edit", 128, x,
                          kPssBarTop, units.caption, wide);
    (void)PlacePssBarItem(*this, *bar, "number", PssColumnCaption(kPssGoodsLayout, "number"), "edit", 32, x,
                          kPssBarTop, units.caption, units.value);
    const int flagCaption = units.caption / 2 + 16;
    PlacePssFlagCombo(*this, *bar, "is_off", "下架:", kPssOffEntries, std::size(kPssOffEntries), x,
                      kPssBarTop, flagCaption, units.value);
    PlacePssFlagCombo(*this, *bar, "is_hold", "冻结:", kPssHoldEntries, std::size(kPssHoldEntries), x,
                      kPssBarTop, flagCaption, units.value);
    AddQueryButtons(x + 16, kPssBarTop, kPssBarHeight);

    CControlItem* list = PlacePssList(*this, kList, "商品列表：", kPssGoodsLayout, kPssGoodsLeft,
                                      kPssGoodsListTop, kFmtListFilterRow | kFmtListCheckBoxes);
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetGridColor(kPaletteGridLine);
    AddActionButtons(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZPSSGoodsMgSubDlg::AddActionButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlacePssToolButtons(*this, list->name_rc.left + 10 + 110, kPssGoodsListTop - kPssCaptionRow,
                              kPssGoodsButtons);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 3, kPssGoodsListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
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
    int rows = 0;
    int frozen = 0;
    int off = 0;
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool /*current*/) {
        ++rows;
        frozen += record.GetValue("is_hold") == "1" ? 1 : 0;
        off += record.GetValue("is_off") == "1" ? 1 : 0;
    });
    EnableItemById(kCmdFreeze, frozen < rows ? TRUE : FALSE);
    EnableItemById(kCmdRelease, frozen > 0 ? TRUE : FALSE);
    EnableItemById(kCmdTakeOffShelf, off < rows ? TRUE : FALSE);
    EnableItemById(kCmdShelve, off > 0 ? TRUE : FALSE);
    EnableItemById(kCmdDelete, off > 0 ? TRUE : FALSE);
    EnableItemById(kCmdBom, rows > 0 ? TRUE : FALSE);
    EnableItemById(kCmdPrintGoodsLabels, rows > 0 ? TRUE : FALSE);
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
