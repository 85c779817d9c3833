// The commands of the statement dialogs: the settlement filter, the payment term, the write-off
// and its records, relating lines to an invoice, the waybill view and deleting one line.

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/finance/statements/StatementUpdateNotice.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "Tavo/finance/statements/StatementExportRequest.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

constexpr long long kMostTermDays = 36500;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian, 64 bits).
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, long long& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<long long>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}

} // namespace

std::string StatementDueDate(const std::string& date, long long days)
{
    if (days < 1 || days > kMostTermDays)
        return {};
    int y = 0;
    int m = 0;
    int d = 0;
    char tail = 0;
    if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) < 3 || m < 1 || m > 12 || d < 1 ||
        d > DaysInMonth(y, m))
        return {};
    // Calendar days, not seconds: a daylight-saving change cannot move the due date.
    long long year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) + days, year, month,
                  day);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", year, month, day);
    return text;
}

int CRZFinanceStatementDlg::OnCommandId(int code, int id)
{
    if (CControlItem* item = FindItemById(id)) {
        if (item->name == "s_all" || item->name == "s_closed" || item->name == "s_not") {
            FilterItemsByClosed(item);
            return 1;
        }
    }
    switch (id) {
    case kCmdPaymentTerm:
        AskPaymentTerm();
        return 1;
    case kCmdDone:
    case kCmdUndone:
    case kCmdUnverify:
    case kCmdVerify:
        return 1;
    case kCmdCalculateFees:
        RecalculateFreight();
        return 1;
    case kCmdWriteOff:
    case kCmdStatementBack:
        OpenStatementWriteOff(id);
        return 1;
    case kCmdWriteOffDetails:
    case kCmdView:
        OpenWriteOffRecords();
        return 1;
    case kCmdAddToInvoice:
        // A posted command reaches here without its button: the right is checked again.
        if (HasPermission("rz_invoice_mg"))
            AddCheckedToInvoice();
        return 1;
    case kCmdMenuView:
        ShowShippingOrderInfo("");
        return 1;
    case kCmdMenuDeleteRow:
        DeleteRecord(code, id);
        return 1;
    case kCmdExportWithChoice:
        // A bill's items grid exports through the service; other statements write it here.
        if (IsServerExportedBill(m_tableName)) {
            ExportFromServer("");
            return 1;
        }
        return CRZBaseDlg::OnCommandId(code, id);
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZFinanceStatementDlg::AskPaymentTerm()
{
    CInputNameDlg prompt(this);
    prompt.SetDialogSize(320, 240);
    prompt.m_captionText = "付款期限天数";
    prompt.m_label = "天数";
    if (prompt.DoModal() != IDOK)
        return;
    const std::string typed = prompt.m_value;
    char* end = nullptr;
    const long long days = std::strtoll(typed.c_str(), &end, 10);
    if (typed.empty() || end == typed.c_str() || *end != '\0')
        return;
    const CString start = GetItemValue(m_tableName, "statement_date");
    const std::string due = StatementDueDate(start.IsEmpty() ? FormatDateOffset(0) : start.str(), days);
    if (!due.empty())
        SetItemValue(m_tableName, "pay_limit_date", due.c_str());
}

void CRZFinanceStatementDlg::OpenStatementWriteOff(int mode)
{
    CRZFinanceVerificationStatementDlg::RunForStatement(this, m_tableName, mode, m_record);
}

void CRZFinanceStatementDlg::OpenWriteOffRecords()
{
    DialogOpenArgs args;
    args.owner = this;
    args.SetField("statement_order_id", m_record.GetValue("id"));
    args.SetField("order_type", m_tableName);
    args.SetField("department_id", m_record.GetValue("department_id"));
    const CSize size = FitSizeToScreen(1200, 700);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZTMSVerificationListDlg", args);
}

void CRZFinanceStatementDlg::AddCheckedToInvoice()
{
    CMyListCtrl* grid = ItemGrid();
    if (grid == nullptr)
        return;
    std::vector<CString> waybills;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record != nullptr && grid->GetCheck(rowId, 0))
            waybills.push_back(record->GetValue("shipping_order_id"));
    }
    if (waybills.empty())
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.SetField("order_id", m_record.GetValue("id"));
    args.width = 600;
    args.height = 500;
    CRZTable chosen;
    if (OpenDialogModal("CRZSelectInvoiceDlg", args, &chosen) != IDOK)
        return;
    const CString invoiceId = chosen.GetValue("invoice_id");
    if (!IsPositiveIntString(invoiceId.str()))
        return;
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("invoice_id", invoiceId.str());
    CAPPParamItem* bills = item->AddArray("RZ_INVOICE_R_BILL");
    for (const CString& waybill : waybills)
        bills->AddObject("item")->AddChild("bill_id", waybill.str());
    PostSave(kInvoiceItemPath, "invoice_item", &request, 0);
}

void CRZFinanceStatementDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = ItemGrid();
    if (m_apiPaths[kPathDelete].IsEmpty() || m_itemTable.IsEmpty() || grid == nullptr)
        return;
    const int rowId = grid->GetSelectedItem();
    CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (record == nullptr)
        return;
    const CString id = record->GetValue("id");
    if (!IsPositiveIntString(id.str())) {
        // A line never saved goes at once, without a question or a request.
        grid->DeleteItem(rowId);
        if (CRZTableContainer* container = FindTableContainer(m_itemTable))
            container->RemoveTable(record);
        return;
    }
    const CString number = record->GetValue("number");
    // The number comes from the service: it is an argument, never the format.
    CString question = number.IsEmpty()
                           ? CString("    您真的要删除该条记录吗?")
                           : "    您真的要删除单号为【" +
                                 CString(platform::Utf8ToGbkString(number.str()).c_str()) + "】的记录吗? ";
    question += " 删除后将不能恢复!";
    if (AskYesNo(question) != 1)
        return;
    CAPPParamItem params;
    params.AddArray("items")->AddObject("item")->AddChild("id", id.str());
    PostDelete(m_apiPaths[kPathDelete], m_itemTable, &params);
}

void CRZFinanceStatementDlg::OnDeleteFinished(int code, const char* /*tag*/)
{
    if (code != 0)
        return;
    AnnounceStatementUpdated(*this);
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("id").str());
    params.AddChild("rz_query_type", "all");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(m_apiPaths[kPathMainQuery], m_tableName, &params, 0, 1, kFlagQuiet);
}
