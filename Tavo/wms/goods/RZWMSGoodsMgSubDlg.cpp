#include "Tavo/wms/goods/RZWMSGoodsMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/GoodsCatalogue.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

constexpr GoodsFlagAction kStateActions[] = {
    {kCmdShelve, "is_off", "1", "您确认要【上架】选择的商品吗？", "/api/upperWMSGoods"},
    {kCmdTakeOffShelf, "is_off", "0", "您确认要【下架】选择的商品吗？", "/api/offWMSGoods"},
    {kCmdFreeze, "is_hold", "0", "您确认要【冻结】选择的商品吗？", "/api/holdWMSGoods"},
    {kCmdRelease, "is_hold", "1", "您确认要【解冻】选择的商品吗？", "/api/releaseWMSGoods"},
    {kCmdDelete, "is_off", "1", "您确认要【删除】选择的商品吗？", "/api/deleteWMSGoods"},
};

const ToolButtonDef kToolButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_goods_new"},
    {.id = kCmdShelve,
     .caption = "上架",
     .right = "wms_goods_upper",
     .enable = ToolEnable::WhenActingField,
     .field = "is_off",
     .value = "1"},
    {.id = kCmdTakeOffShelf,
     .caption = "下架",
     .right = "wms_goods_off",
     .enable = ToolEnable::WhenActingField,
     .field = "is_off",
     .value = "0"},
    {.id = kCmdFreeze,
     .caption = "冻结",
     .right = "wms_goods_hold",
     .enable = ToolEnable::WhenActingField,
     .field = "is_hold",
     .value = "0"},
    {.id = kCmdRelease,
     .caption = "解冻",
     .right = "wms_goods_release",
     .enable = ToolEnable::WhenActingField,
     .field = "is_hold",
     .value = "1"},
    // Only goods off shelf may go.
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "wms_goods_delete",
     .enable = ToolEnable::WhenActingField,
     .field = "is_off",
     .value = "1"},
    {.id = kCmdClassify, .caption = "分类管理", .right = "item_classify_mg"},
    {.id = kCmdBom, .caption = "物料清单", .right = "mes_mbom_mg"},
    {.id = kCmdUploadPictures,
     .caption = "上传照片",
     .right = "wms_goods_pic",
     .enable = ToolEnable::WithRow},
    {.id = kCmdPrintGoodsLabels, .caption = "打印标签", .gap = 16, .padded = true},
    {.id = kCmdShareFees, .caption = "设置费率", .right = "wms_rate_mg", .enable = ToolEnable::WithRow},
};

// 全部 sends no flag.
const QueryFieldDef kGoodsBar[] = {
    {.name = "customer_name",
     .caption = "所属客户:",
     .kind = "combo",
     .lookupKey = "id",
     .lookupShown = "name",
     .ownField = true,
     .length = 64,
     .notForCustomers = true,
     .lookup = "RZ_CUSTOMER"},
    {.name = "name", .caption = "商品名称:", .ownField = true, .length = 128},
    {.name = "number", .caption = "商品编码:", .ownField = true, .length = 32},
    {.name = "is_off",
     .caption = "下架:",
     .kind = "combo",
     .options = kGoodsShelfEntries,
     .halfCaption = true,
     .captionLess = -16,
     .halfValue = true,
     .ownField = true},
    {.name = "is_hold",
     .caption = "冻结:",
     .kind = "combo",
     .options = kGoodsHoldEntries,
     .halfCaption = true,
     .captionLess = -16,
     .halfValue = true,
     .ownField = true},
};

const ApiPathDef kGoodsPaths[] = {
    {kPathMainQuery, "/api/queryWMSGoods"},        {kPathInsert, "/api/insertWMSGoods"},
    {kPathDelete, "/api/deleteWMSGoods"},          {kPathImport, "/api/importWMSGoods"},
    {kPathCustomerLookup, "/api/queryRZCustomer"},
};

const char* const kGoodsEvents[] = {"wms_goods"};

const ListPageDef kGoodsPage{
    .table = "WMS_GOODS",
    .mainList = CRZWMSGoodsMgSubDlg::kList,
    .uiTable = "ui_table_wms_goods",
    .caption = "商品列表：",
    .stateField = "is_off",
    .profileSection = "/wms/goods_mg",
    .paths = kGoodsPaths,
    .events = kGoodsEvents,
    .tools = kToolButtons,
    .queryFields = kGoodsBar,
    .excel = {.importKind = "wms_goods", .importUITable = "ui_table_wms_goods"},
    .bar = {.rightCaptions = true},
    .readOnlyList = true,
    .captionRow = {.listGap = 8, .width = 110, .excelOnRow = true},
    .toolRow = {.drop = 2, .spacing = 8},
    .ownColumns = true,
    .paletteGridLines = false,
    .uneditableGrid = true,
    .lookups = {.customers = true},
};

constexpr GoodsImportColumn kImportColumns[] = {
    {"number", "商品编码"},        {"name", "商品名称"}, {"en_name", "英文名称"},
    {"customer_name", "所属客户"}, {"origin", "产地"},   {"factory", "生产厂商"},
    {"customer_code", "客户编码"}, {"bar_code", "条码"},
};

bool IsPositiveIdText(const CString& id)
{
    return CRZMainClientSubDlg::IsPositiveId(id);
}

} // namespace

CRZWMSGoodsMgSubDlg::CRZWMSGoodsMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kGoodsPage)
{
    m_attachmentType = "wms_goods";
}

BOOL CRZWMSGoodsMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    AddGoodsImportColumns(*this, kImportColumns);
    return TRUE;
}

void CRZWMSGoodsMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_wms_goods");
    if (list == nullptr || layout == nullptr)
        return;
    for (const CControlItem* column : layout->columns)
        (void)AddTableItem(list, layout, column->name.GetString());
}

int CRZWMSGoodsMgSubDlg::OnCommandId(int code, int id)
{
    // Rights checked where the command runs, not only where its button is made.
    if (ToolRefused(kToolButtons, id))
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
        PostGoodsFlagAction(*this, kStateActions, id);
        return 1;
    case kCmdClassify: {
        DialogOpenArgs args = FittedOpenArgs(*this, 600, 500);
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

void CRZWMSGoodsMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    EnableGoodsRowTools(*this, FindItem(kList));
}

void CRZWMSGoodsMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (!DialogEnvironment().IsRowColoringOff())
        ColourGoodsByFlags(*grid, rowId, *record);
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
    if (const CRZTable* row = GetCurrentRecord(FindItem(kList)))
        OpenGoodsBillOfMaterials(*this, *row, "CRZMESEBomMgDlg");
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

template <>
const PageRegistration kPageRegistration<CRZWMSGoodsMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 109,
                                       .keys = "wms_goods_mg",
                                       .title = "货品管理",
                                       .className = "CRZWMSGoodsMgSubDlg",
                                       .tile = {.icon = 399, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZWMSGoodsMgSubDlg>(kRow);
}};
