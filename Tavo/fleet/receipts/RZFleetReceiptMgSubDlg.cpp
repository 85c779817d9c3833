#include "Tavo/fleet/receipts/RZFleetReceiptMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr const char* kReceiptUITable = "ui_table_fleet_dispatch";

const FleetMasterBarField kReceiptBar[] = {
    {.name = "number", .kind = "edit", .caption = "单号:"},
    {.name = "consignor_name", .kind = "combo", .caption = "发货单位:"},
    {.name = "receipt_state", .kind = "combo", .caption = "状态:", .constantType = "receipt_state"},
};

const FleetListButton kReceiptButtons[] = {
    {kCmdSignReceipt, "签收", "dispatch_receipt_signed", nullptr, 0, "回单管理", false},
    {kCmdUnsignReceipt, "取消签收", "dispatch_receipt_unsigned", nullptr, 0, "回单管理", false},
    {kCmdRecoverReceipt, "回单收回", "dispatch_receipt_recved", nullptr, 0, "回单管理", false},
    {kCmdCancelRecoverReceipt, "取消收回", "dispatch_receipt_unrecved", nullptr, 0, "回单管理", false},
    {kCmdReturnReceipt, "回单返厂", "dispatch_receipt_returned", nullptr, 0, "回单管理", false},
    {kCmdCancelReturnReceipt, "取消返厂", "dispatch_receipt_unreturned", nullptr, 0, "回单管理", false},
    {kCmdVerify, "审核", "dispatch_receipt_verify", nullptr, 0, "回单管理", false},
    {kCmdUnverify, "取消审核", "dispatch_receipt_unverify", nullptr, 0, "回单管理", false},
    {kCmdUploadPictures, "上传回单", "dispatch_receipt_upload", nullptr, 0, "回单管理", false},
};

constexpr const char* kReceiptColumns[] = {
    "dispatch_time",       "number",             "department_name",    "goods_name",
    "consignor_name",      "consignor_contact",  "receipt_state",      "delivery_type",
    "receipt_count",       "receipt_descr",      "number_of_signed",   "receipt_signer",
    "receipt_signed_date", "receipt_signed_remark", "dest_station",    "number_of_recved",
    "number_of_returned",  "package_name",       "piece",              "weight",
    "volume",              "consignee_name",     "consignee_contact",  "consignee_phone",
    "consignee_address",   "consignor_phone",    "consignor_address",  "remark",
};

} // namespace

CRZFleetReceiptMgSubDlg::CRZFleetReceiptMgSubDlg(CWnd* pParentWnd) : CRZReceiptMgSubDlg(pParentWnd)
{
    m_tableName = "DISPATCH";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryDispatchReceipt";
    m_apiPaths[kPathVerify] = "/api/verifyDispatchReceipt";
    m_apiPaths[kPathUnverify] = "/api/unverifyDispatchReceipt";
    m_profileSection = "/fleet/receipt_mg";
    m_queryType = "goods|receipt";
    m_attachmentType = "disp_receipt";
    m_pagingMode = 1;
}

BOOL CRZFleetReceiptMgSubDlg::OnInitDialog()
{
    CRZReceiptMgSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("dispatch", GetDialogId());
    QueryConsignorNameCondition();
    UpdateButtons();
    return TRUE;
}

void CRZFleetReceiptMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kReceiptUITable);
    for (const char* column : kReceiptColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZFleetReceiptMgSubDlg::OnLayout()
{
    (void)AddCommandButtons();
    CRZReceiptMgSubDlg::OnLayout();
}

int CRZFleetReceiptMgSubDlg::AddCommandButtons()
{
    FleetMasterListShape shape = {kList, kReceiptUITable, "回单信息表:", kReceiptBar, std::size(kReceiptBar),
                                  kReceiptButtons, std::size(kReceiptButtons)};
    shape.dateCaption = "派车日期";
    shape.showSelectedCheck = true;
    shape.ownColumns = true;
    shape.departmentCombo = true;
    shape.listGap = 20;
    return LayoutFleetMasterList(*this, shape);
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
