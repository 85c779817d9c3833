/*
 * Describes the goods list page mostly as data and adds the few behaviours the shared list page
 * leaves to it. The constant tables hold the buttons, query fields, service paths and flag
 * actions; kPssGoodsPage gathers all but the flag actions and the import columns and goes to the
 * base class in the constructor. At run time OnCommandId checks the user's right, then opens the
 * goods editor or hands the selected goods to a shared helper. Commands it doesn't know go on to
 * the base class.
 */
#include "Tavo/pss/goods/RZPSSGoodsMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/GoodsCatalogue.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

// Names the layout for both the list and the Excel import, so the two share one set of column
// definitions.
constexpr const char* kPssGoodsLayout = "ui_pss_goods";

// Each row ties a command to the flag value the goods must have now, the question to confirm and
// the service path. Shelving, for instance, acts on goods whose is_off is "1". The flag and value
// repeat those of the command's button in kPssGoodsButtons, so the two tables have to change
// together.
constexpr GoodsFlagAction kPssGoodsActions[] = {
    {kCmdShelve, "is_off", "1", "您确认要【上架】选择的商品吗？", "/api/upperPSSGoods"},
    {kCmdTakeOffShelf, "is_off", "0", "您确认要【下架】选择的商品吗？", "/api/offPSSGoods"},
    {kCmdFreeze, "is_hold", "0", "您确认要【冻结】选择的商品吗？", "/api/holdPSSGoods"},
    {kCmdRelease, "is_hold", "1", "您确认要【解冻】选择的商品吗？", "/api/releasePSSGoods"},
    {kCmdDelete, "is_off", "1", "您确认要【删除】选择的商品吗？", "/api/deletePSSGoods"},
};

// OnCommandId passes this same table to ToolRefused, so a right named here governs the command as
// well as its button. Shelve and delete both wait for is_off "1", while take-off waits for "0", so
// goods on the shelf must be taken off before they can be deleted.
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
     .options = kGoodsShelfEntries,
     .halfCaption = true,
     .captionLess = -16,
     .ownField = true},
    {.name = "is_hold",
     .caption = "冻结:",
     .kind = "combo",
     .options = kGoodsHoldEntries,
     .halfCaption = true,
     .captionLess = -16,
     .ownField = true},
};

// The delete path also stands in kPssGoodsActions; a change to it has to be made in both places.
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

// Pairs a field of the goods record with its Chinese heading. The supplier is given by name here,
// not by id.
constexpr GoodsImportColumn kPssImportColumns[] = {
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
    AddGoodsImportColumns(*this, kPssImportColumns);
    return TRUE;
}

// Returns 1 for a command that ends here, a refused one included, so the base class never sees it.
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
        // One call serves all five commands, since the id picks the matching row of
        // kPssGoodsActions.
        PostGoodsFlagAction(*this, kPssGoodsActions, id);
        return 1;
    case kCmdPrintGoodsLabels:
        PrintWmsLabels(kCmdPrintGoodsLabels);
        return 1;
    case kCmdBom:
        OpenBillOfMaterials();
        return 1;
    // These two are swallowed on purpose: returning 1 without acting keeps them from reaching the
    // base class.
    case kCmdCopyNew:
    case kCmdIgnoredOnGoods:
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZPSSGoodsMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    // Activating a row opens the view, mode 3, whatever rights the user has to change goods.
    OpenEditor(3);
}

void CRZPSSGoodsMgSubDlg::OpenBillOfMaterials()
{
    // Without a current row the command does nothing.
    if (const CRZTable* row = GetCurrentRecord(FindItem(kList)))
        OpenGoodsBillOfMaterials(*this, *row, "CRZMESMBOMMgDlg");
}

void CRZPSSGoodsMgSubDlg::UpdateButtons()
{
    // The base class goes first, so the states that depend on the goods rows are applied on top of
    // its own.
    CRZMainClientSubDlg::UpdateButtons();
    EnableGoodsRowTools(*this, FindItem(kList));
}

void CRZPSSGoodsMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    ColourGoodsByFlags(*grid, rowId, *record);
}

// Modes 2 and 3 need a current row with a positive id, and otherwise nothing opens. For a row with
// id 57, mode 2 passes "57" in the field "id", which the editor's MakeForOpener reads back; mode 1
// passes no id and marks the record as new.
void CRZPSSGoodsMgSubDlg::OpenEditor(int mode)
{
    CControlItem* list = FindItem(kList);
    // This holds for a new record too: without the list's grid no editor opens.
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
    // Being positive, these sizes win over the editor's own defaults, so changing only the
    // defaults there has no effect on an editor opened from this page.
    args.width = 600;
    args.height = 720;
    // The editor's save publishes "pss_goods", which refreshes the row here.
    (void)OpenDialogModal("CRZPSSGoodsDlg", args);
}

// The entry is static, so it stays valid after the lambda returns. Its className is the page's
// class name as text and has to follow a renaming of the class.
template <>
const PageRegistration kPageRegistration<CRZPSSGoodsMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 357,
                                       .keys = "pss_goods_mg",
                                       .title = "商品管理",
                                       .className = "CRZPSSGoodsMgSubDlg",
                                       .tile = {.icon = 399, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZPSSGoodsMgSubDlg>(kRow);
}};
