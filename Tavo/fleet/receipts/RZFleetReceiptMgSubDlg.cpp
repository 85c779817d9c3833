#include "Tavo/fleet/receipts/RZFleetReceiptMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

const QueryFieldDef kReceiptBar[] = {
    {.name = "number", .caption = "单号:"},
    {.name = "consignor_name", .caption = "发货单位:", .kind = "combo"},
    {.name = "receipt_state", .caption = "状态:", .kind = "combo", .constantType = "receipt_state"},
};

const ToolButtonDef kReceiptTools[] = {
    {.id = kCmdSignReceipt, .caption = "签收", .right = "dispatch_receipt_signed"},
    {.id = kCmdUnsignReceipt, .caption = "取消签收", .right = "dispatch_receipt_unsigned"},
    {.id = kCmdRecoverReceipt, .caption = "回单收回", .right = "dispatch_receipt_recved"},
    {.id = kCmdCancelRecoverReceipt, .caption = "取消收回", .right = "dispatch_receipt_unrecved"},
    {.id = kCmdReturnReceipt, .caption = "回单返厂", .right = "dispatch_receipt_returned"},
    {.id = kCmdCancelReturnReceipt, .caption = "取消返厂", .right = "dispatch_receipt_unreturned"},
    {.id = kCmdVerify, .caption = "审核", .right = "dispatch_receipt_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "dispatch_receipt_unverify"},
    {.id = kCmdUploadPictures, .caption = "上传回单", .right = "dispatch_receipt_upload"},
};

const char* const kReceiptColumns[] = {
    "dispatch_time",
    "number",
    "department_name",
    "goods_name",
    "consignor_name",
    "consignor_contact",
    "receipt_state",
    "delivery_type",
    "receipt_count",
    "receipt_descr",
    "number_of_signed",
    "receipt_signer",
    "receipt_signed_date",
    "receipt_signed_remark",
    "dest_station",
    "number_of_recved",
    "number_of_returned",
    "package_name",
    "piece",
    "weight",
    "volume",
    "consignee_name",
    "consignee_contact",
    "consignee_phone",
    "consignee_address",
    "consignor_phone",
    "consignor_address",
    "remark",
};

const ApiPathDef kReceiptPaths[] = {
    {kPathMainQuery, "/api/queryDispatchReceipt"},
    {kPathVerify, "/api/verifyDispatchReceipt"},
    {kPathUnverify, "/api/unverifyDispatchReceipt"},
};

const char* const kReceiptEvents[] = {"dispatch"};

const ListPageDef kReceiptPage = FleetMasterListForm({
    .table = "DISPATCH",
    .mainList = CRZFleetReceiptMgSubDlg::kList,
    .uiTable = "ui_table_fleet_dispatch",
    .caption = "回单信息表:",
    .profileSection = "/fleet/receipt_mg",
    .paths = kReceiptPaths,
    .events = kReceiptEvents,
    .tools = kReceiptTools,
    .queryFields = kReceiptBar,
    .columns = kReceiptColumns,
    .combos = {.branch = true},
    .flatGrid = false,
    .dateCaption = "派车日期",
    .captionRow = {.listGap = 20},
    .toolRow = {.showSelectedCheck = true},
    .ownColumns = true,
    .lookups = {.consignors = true},
    .queryType = "goods|receipt",
});

} // namespace

CRZFleetReceiptMgSubDlg::CRZFleetReceiptMgSubDlg(CWnd* pParentWnd)
    : CRZReceiptMgSubDlg(pParentWnd, kReceiptPage)
{
    m_attachmentType = "disp_receipt";
}

int CRZFleetReceiptMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdVerify || id == kCmdUnverify) {
        PostVerification(id == kCmdVerify);
        return 1;
    }
    return CRZReceiptMgSubDlg::OnCommandId(code, id);
}

bool CRZFleetReceiptMgSubDlg::TakesForVerification(const CRZTable& row, bool verify)
{
    if (!verify)
        return row.GetValue("is_verified") == "1";
    const CString state = row.GetValue("receipt_state");
    return row.GetValue("is_verified") != "1" && !state.IsEmpty() && state != "waiting";
}

void CRZFleetReceiptMgSubDlg::PostVerification(bool verify)
{
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& row, bool) {
        const CString rowId = row.GetValue("id");
        if (TakesForVerification(row, verify) && IsPositiveIntString(rowId.str())) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", rowId.str());
            item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        }
    });
    if (!items->children.empty())
        (void)PostSave(m_apiPaths[verify ? kPathVerify : kPathUnverify], m_mainListName, &params, 0);
}

template <>
const PageRegistration kPageRegistration<CRZFleetReceiptMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 306,
                                       .keys = "dispatch_receipt_mg",
                                       .title = "回单管理",
                                       .className = "CRZFleetReceiptMgSubDlg",
                                       .tile = {.icon = 347, .iconColor = kPaletteLightSeaGreenTile}};
    RegisterPage<CRZFleetReceiptMgSubDlg>(kRow);
}};
