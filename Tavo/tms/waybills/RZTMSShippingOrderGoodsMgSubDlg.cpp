#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsMgSubDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr int kGoodsPageX = 10;
constexpr int kGoodsPageY = 8;
constexpr int kGoodsPageRowHeight = 32;
constexpr int kGoodsPageListY = kGoodsPageY + 45 + kListCaptionHeight;

struct GoodsBarField {
    const char* name;
    int captionLess; // pixels off the common caption width
    int valueWidthHalves; // the value width in halves of the common one
    UINT fmt;
};

constexpr GoodsBarField kGoodsBarFields[] = {
    {"customer_name", 0, 3, 0x1008},
    {"serial", 0, 2, 0x1000},
    {"is_disabled", 30, 2, 0x1003},
};

} // namespace

CRZTMSShippingOrderGoodsMgSubDlg::CRZTMSShippingOrderGoodsMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_SHIPPING_ORDER_GOODS";
    m_mainListName = kMainList;
    m_apiPaths[kPathMainQuery] = "/api/queryCargo";
    m_apiPaths[kPathInsert] = "/api/insertCargo";
    m_apiPaths[kPathInvalidate] = "/api/invalidCargo";
    m_apiPaths[kPathDelete] = "/api/deleteCargo";
    m_apiPaths[kPathVerify] = "/api/verifyCargo";
    m_apiPaths[kPathUnverify] = "/api/unverifyCargo";
    m_importKind = "s_order_goods";
    m_importUITable = kLayout;
}

BOOL CRZTMSShippingOrderGoodsMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_shipping_order_goods", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZTMSShippingOrderGoodsMgSubDlg::OnLayout()
{
    const int cw = FitLabelWidth(80);
    const int fw = FitDateWidth(100);
    const int h = kGoodsPageRowHeight;
    const int y = kGoodsPageY;

    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("customer_name") == nullptr;
    int x = kGoodsPageX;
    for (const GoodsBarField& field : kGoodsBarFields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        const int next = ApplyColumnDef(item, layout, "combo", x, y, cw - field.captionLess,
                                        fw * field.valueWidthHalves / 2, h, true);
        if (made) {
            item->fmt |= field.fmt;
            item->namealign = kAlignRight;
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
        }
        x = next;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, cw - 20, fw, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = FindItem(kMainList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kMainList;
        list->ui_table = kLayout;
        list->table_name = m_tableName;
        list->displayname = "货物信息:";
        list->fmt |= kFmtNumeric | kFmtListCheckBoxes | kFmtFramed | kFmtListFilterRow;
        list->namealign = kAlignLeft;
        PlaceQueryItem(list, kGoodsPageX, kGoodsPageListY);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kGoodsPageX, kGoodsPageListY);
    list->name_rc.SetRect(kGoodsPageX, kGoodsPageListY - kListCaptionHeight, kGoodsPageX + 100, kGoodsPageListY);
    AddLayoutButtons(list, true);
    AddToolButtons(list);
    AddExcelButtons(list, 3, kGoodsPageListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSShippingOrderGoodsMgSubDlg::AddToolButtons(CControlItem* list)
{
    int bw = 60;
    int bh = 22;
    (void)MeasureButtonText("small_button", "回单管理", bw, bh, nullptr);
    bw = std::max(PadTextWidth(bw), 60);
    const int top = list->value_rc.top - kListCaptionHeight + (kListCaptionHeight - std::max(bh, 22)) / 2;
    const int x = AddShowSelectedOnlyCheck(list->name_rc.right + 10, top);
    MakeItemWindow(FindItem("show_select_only"));
    const std::vector<ListToolbarButton> buttons = {
        {kCmdNew, "新建", "cargo_new"},
        {kCmdVerify, "审核", "cargo_verify"},
        {kCmdUnverify, "取消审核", "cargo_unverify"},
        {kCmdInvalidate, "作废", "cargo_invalid", 0, bw / 5},
        {kCmdDelete, "删除", "cargo_delete"},
        {kCmdCarrierQuote, "下家报价", "approve_new", 8},
        {kCmdCarrierGoodsData, "下家货物数据", "approve_new", 0, 40},
    };
    (void)PlaceListToolbar(*this, *list, x, buttons.data(), buttons.size());
}

void CRZTMSShippingOrderGoodsMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kMainList);
    if (list == nullptr || list->window == nullptr || list->window->GetSafeHwnd() == nullptr)
        return;
    CRZTMSMainClientSubDlg::UpdateButtons();
    const CRZTable* row = GetCurrentRecord(list);
    const bool invalid = row != nullptr && row->GetValue("is_invalid") == "1";
    EnableItemById(kCmdDelete, row != nullptr && invalid ? TRUE : FALSE);
    EnableItemById(kCmdInvalidate, row != nullptr && !invalid ? TRUE : FALSE);
}

void CRZTMSShippingOrderGoodsMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenGoodsInfoDlg(3);
}

void CRZTMSShippingOrderGoodsMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenGoodsInfoDlg(1);
}

int CRZTMSShippingOrderGoodsMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdCarrierQuote:
        OpenApprovalRequestDlg(1, "carrier_price");
        return 1;
    case kCmdCarrierGoodsData:
        OpenApprovalRequestDlg(1, "carrier_size");
        return 1;
    case kCmdNew:
        OnNew(code, id);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}
