// The T-order receipt list: configuration, query bar, default columns and the tool row; the
// receipt steps are the receipt base's, verification the list base's.

#include "Tavo/tms/torders/RZTMSTOrderReceiptMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "platform/windows/MessageMap.h"

#include <algorithm>
#include <string_view>

BEGIN_MESSAGE_MAP(CRZTMSTOrderReceiptMgSubDlg, CRZReceiptMgSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr int kTReceiptX = 10;
constexpr int kTReceiptY = 8;
constexpr int kTReceiptRowHeight = 32;
// The grid starts 20 below the query bar; its tool row stands 24 above it.
constexpr int kTReceiptListY = kTReceiptY + kTReceiptRowHeight + 20 + 24;
constexpr int kTReceiptToolRow = 24;

constexpr const char* kTReceiptColumns[] = {
    "order_time",         "number",              "goods_name",           "consignor_name",
    "consignor_contact",  "receipt_state",       "delivery_type",        "receipt_count",
    "receipt_descr",      "number_of_signed",    "receipt_signer",       "receipt_signed_date",
    "receipt_signed_remark", "dest_station",     "number_of_recved",     "number_of_returned",
    "package_name",       "piece",               "weight",               "volume",
    "consignee_name",     "consignee_contact",   "consignee_phone",      "consignee_address",
    "consignor_phone",    "consignor_address",   "remark"};

struct TReceiptTool {
    int id;
    const char* caption;
    const char* right; // none: always there
};

constexpr TReceiptTool kTReceiptTools[] = {
    {kCmdSignReceipt, "签收", "t_receipt_signed"},
    {kCmdUnsignReceipt, "取消签收", "t_receipt_unsigned"},
    {kCmdRecoverReceipt, "回单收回", "t_receipt_recved"},
    {kCmdCancelRecoverReceipt, "取消收回", "t_receipt_unrecved"},
    {kCmdReturnReceipt, "回单返厂", "t_receipt_returned"},
    {kCmdCancelReturnReceipt, "取消返厂", "t_receipt_unreturned"},
    {kCmdVerify, "审核", "t_receipt_verify"},
    {kCmdUnverify, "取消审核", "t_receipt_unverify"},
    {kCmdReceiptSource, "回单来源", nullptr},
    {kCmdUploadPictures, "上传回单", "t_receipt_upload"},
};

struct TReceiptQueryField {
    const char* name;
    const char* kind;
};

constexpr TReceiptQueryField kTReceiptQueryFields[] = {
    {"order_number", "edit"}, {"consignor_name", "combo"}, {"receipt_state", "combo"}};

} // namespace

CRZTMSTOrderReceiptMgSubDlg::CRZTMSTOrderReceiptMgSubDlg(CWnd* pParentWnd) : CRZReceiptMgSubDlg(pParentWnd)
{
    m_tableName = "RZ_T_ORDER";
    m_mainListName = kMainList;
    m_stateField = "";
    m_apiPaths[kPathMainQuery] = "/api/queryTReceipt";
    m_apiPaths[kPathVerify] = "/api/verifyTReceipt";
    m_apiPaths[kPathUnverify] = "/api/unverifyTReceipt";
    m_profileSection = "/t_order/receipt_mg";
    m_queryType = "goods|receipt";
    m_attachmentType = "t_receipt";
    m_pagingMode = 1;
}

BOOL CRZTMSTOrderReceiptMgSubDlg::OnInitDialog()
{
    CRZReceiptMgSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_t_order", GetDialogId());
    // The receipts are changed only through their steps, never typed into the grid.
    if (CControlItem* list = FindItem(m_mainListName); list != nullptr && list->window != nullptr)
        item_windows::Enable(*list, FALSE);
    QueryConsignorNameCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMSTOrderReceiptMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* name : kTReceiptColumns)
        (void)AddTableItem(list, layout, name);
}

void CRZTMSTOrderReceiptMgSubDlg::OnLayout()
{
    CSize measured;
    const int captionWidth = FitLabelWidth(80);
    const int valueWidth = FitDateWidth(100);
    const int h = kTReceiptRowHeight;
    const int y = kTReceiptY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("receipt_state") == nullptr;
    int x = kTReceiptX;
    x += AddDateRange(bar, "下单时间从:", captionWidth, valueWidth, x, y, h, false);
    const UITableDef* fields = theTableContainer.FindUITable(kLayout);
    for (const auto& [name, kind] : kTReceiptQueryFields) {
        CControlItem* item = bar->FindItemSz(name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = name;
        }
        // The consignor's names are long: its field is half a caption wider.
        const bool consignor = std::string_view(name) == "consignor_name";
        const int next = ApplyColumnDef(item, fields, kind, x, y, captionWidth,
                                        valueWidth + (consignor ? captionWidth / 2 : 0), h, true);
        if (made && !bar->AddChild(item)) {
            delete item;
            continue;
        }
        x = next;
    }
    if (firstPass)
        StyleFormItems(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, captionWidth - 20, valueWidth, h, FALSE, FALSE))
        x = department->value_rc.right;
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = PlaceTmsPageGrid(
        *this,
        {kMainList, m_tableName.str().c_str(), kLayout, "回单信息表:", kFmtOwnColumns | kFmtListCheckBoxes},
        kTReceiptX, kTReceiptListY);
    MeasureText("回单信息表:", measured);
    list->name_rc.SetRect(kTReceiptX, kTReceiptListY - kTReceiptToolRow, kTReceiptX + measured.cx + 30,
                          kTReceiptListY);
    AddExcelButtons(list, 1, kTReceiptListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    AddToolRow(*list);
    CRZReceiptMgSubDlg::OnLayout();
}

void CRZTMSTOrderReceiptMgSubDlg::AddToolRow(const CControlItem& list)
{
    const CSize size = TmsToolButtonSize(*this, true);
    const int w = std::max(PadTextWidth(size.cx), 60);
    const int top = kTReceiptListY - kTReceiptToolRow + (kTReceiptToolRow - size.cy) / 2;
    int x = AddShowSelectedOnlyCheck(std::max<int>(list.value_rc.left, list.name_rc.right + 10), top);
    MakeItemWindow(FindItem("show_select_only"));
    for (const TReceiptTool& tool : kTReceiptTools) {
        if (tool.right != nullptr && !HasPermission(tool.right))
            continue;
        CControlItem* item = FindItemById(tool.id);
        if (item == nullptr)
            item = AddButtonItem("small_button", tool.caption, tool.id, x, top, w, size.cy);
        if (item == nullptr)
            continue;
        item->name_rc.SetRect(x, top, x + w, top + size.cy);
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->MoveWindow(x, top, w, size.cy, TRUE);
        MakeItemWindow(item);
        x += w + 6;
    }
}
