// The commands of 客户管理: each works on the ticked rows, the current row or no row, as the
// command needs, and sends nothing when it finds none.

#include "Tavo/admin/master/customers/RZCustomerMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/ImportVocabulary.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/dialog/SmsVocabulary.h"
#include "Tavo/framework/forms/RZProgressDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/FieldHelpers.h"

#include <algorithm>
#include <cctype>
#include <utility>

int CRZCustomerMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        OpenCustomerDlg(1);
        return 1;
    case kCmdCleanStock:
        RequestCleanup("I");
        return 1;
    case kCmdCleanGoods:
        RequestCleanup("G");
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

bool CRZCustomerMgSubDlg::CollectActingItems(
    CAPPParamItem& params, const std::function<void(const CRZTable& row, CAPPParamItem& item)>& fill) const
{
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& row, bool /*current*/) {
        fill(row, *items->AddObject("item"));
    });
    return !items->children.empty();
}

void CRZCustomerMgSubDlg::SetSettlementBranch()
{
    DialogOpenArgs args = SizedOpenArgs(this, 400, 320);
    // Branch mode: enabled departments only, captioned "网点名称:".
    args.mode = 1;
    CRZTable chosen;
    if (OpenDialogModal("CSelectDepartmentDlg", args, &chosen) != IDOK)
        return;
    // The picker's value is already the service's text: it travels as it is.
    const CString branch = chosen.GetValue("department_name");
    if (branch.IsEmpty())
        return;
    CAPPParamItem params;
    if (!CollectActingItems(params, [&branch](const CRZTable& row, CAPPParamItem& item) {
            item.AddChild("id", row.GetValue("id").str());
            item.AddChild("s_dp_name", branch.str());
        }))
        return;
    (void)PostSave("/api/sdpRZCustomer", kList, &params, 0);
}

bool CRZCustomerMgSubDlg::IsSmsNumber(const std::string& number)
{
    return number.size() == 11 &&
           std::all_of(number.begin(), number.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }) &&
           GetMobileCarrier(number) >= 0;
}

std::string CRZCustomerMgSubDlg::SmsReceiver(const CRZTable& record)
{
    std::string number = record.GetValue("mobile").str();
    if (!IsSmsNumber(number))
        number = record.GetValue("phone").str();
    return IsSmsNumber(number) ? number : std::string();
}

void CRZCustomerMgSubDlg::SendOrderSMS()
{
    DialogOpenArgs args = FittedOpenArgs(*this, 520, 380);
    // Customer mode: festival, moving and marketing texts, no receiver choice.
    args.mode = 1;
    args.SetField("table_name", m_tableName);
    CRZTable chosen;
    if (OpenDialogModal("CSendSMSDlg", args, &chosen) != IDOK)
        return;
    const CString type = chosen.GetValue("sms_type");
    const CString text = chosen.GetValue(kSmsContentItem);
    std::string receivers;
    const CMyListCtrl* grid = GetMainListControl();
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || !IsRowTicked(*grid, rowId))
            continue;
        const std::string number = SmsReceiver(*record);
        if (number.empty())
            continue;
        if (!receivers.empty())
            receivers += ",";
        receivers += number;
    }
    if (receivers.empty() || text.IsEmpty())
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddObject("item");
    item->AddChild("sms_type", type.str());
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("mobile", receivers);
    item->AddChild("content", text.str());
    (void)PostSave("/api/sendRZSMS", "", &params, 0);
}

void CRZCustomerMgSubDlg::OpenWarehouseRates()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
    args.SetField("relate_id", row->GetValue("id"));
    args.SetField("customer_id", row->GetValue("id"));
    args.SetField("customer_name", row->GetValue("name"));
    args.SetField("t", "1");
    (void)OpenDialogModal("CRZWMSRateMgDlg", args);
}

void CRZCustomerMgSubDlg::OpenTransportTariffs()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
    args.SetField("table_name", "CUSTOMER_R_TMS_RATE");
    args.SetField("customer_id", row->GetValue("id"));
    args.SetField("customer_name", row->GetValue("name"));
    (void)OpenDialogModal("CRZTMSRateMgDlg", args);
}

void CRZCustomerMgSubDlg::ImportConsigneeBook()
{
    const CString file = SelectExcelFile();
    if (file.IsEmpty())
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
    args.SetField("file", file);
    args.SetField("temp_type", "consignee_name");
    args.SetField("table_name", "ui_table_customer_consignee_name");
    args.SetField("import_api", "/api/insertRZCustomerConsigneeName");
    // No stored template serves this kind: the book's headings are fixed.
    const std::pair<const char*, const char*> columns[] = {
        {"consignor_name", "发货单位"},  {"consignee_name", "收货单位"},    {"consignee_contact", "收货人"},
        {"consignee_phone", "收货电话"}, {"consignee_address", "收货地址"},
    };
    for (const auto& [field, heading] : columns)
        args.SetField((CString(kImportColumnPrefix) + field).GetString(), heading);
    (void)OpenDialogModal("CImportOrderDlg", args);
}

void CRZCustomerMgSubDlg::RecalcStorageFees()
{
    CAPPParamItem params;
    const CString warehouse = DialogEnvironment().GetCurrentWarehouseId();
    if (!CollectActingItems(params, [&warehouse](const CRZTable& row, CAPPParamItem& item) {
            item.AddChild("id", row.GetValue("id").str());
            item.AddChild("warehouse_id", warehouse.str());
        }))
        return;
    if (AskYesNo("您确认要对所选择的客户重新计算存储费吗？") != 1)
        return;
    // The progress dialog enables the button again when it closes.
    EnableItemById(kCmdCalculateFees, FALSE);
    CRZProgressDlg progress(this);
    progress.m_owner = this;
    progress.m_notifyId = kCmdCalculateFees;
    progress.SetCaptionText("正在处理，请稍后...");
    progress.SetPostRequest("/api/recalcStorageFee", &params);
    (void)progress.DoModal();
}

void CRZCustomerMgSubDlg::RequestCleanup(const char* cleanType)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddObject("item");
    item->AddChild("clean_type", cleanType);
    item->AddChild("customer_id", row->GetValue("id").str());
    (void)PostSave("/api/v1/cleanup/insert", m_tableName.GetString(), &params, 0);
}

void CRZCustomerMgSubDlg::OpenCleanupRecords()
{
    DialogOpenArgs args = SizedOpenArgs(this, 800, 700);
    (void)OpenDialogModal("CRZCleanupMgDlg", args);
}

void CRZCustomerMgSubDlg::OpenInterfaceSettings()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 800, 700);
    args.SetField("customer_id", row->GetValue("id"));
    args.SetField("customer_name", row->GetValue("name"));
    (void)OpenDialogModal("CRZCustomerIFMgDlg", args);
}

void CRZCustomerMgSubDlg::RequestOrderInterface()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    CAPPParamItem params;
    params.AddChild("items", "")->AddObject("item")->AddChild("customer_id", row->GetValue("id").str());
    (void)PostSave("/api/insertOrderIF", m_tableName.GetString(), &params, 0);
}
