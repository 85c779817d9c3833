// Fee closing on the list pages: one fee column or whole documents closed and reopened over the
// ticked rows, the fee items of a row's context menu, and the write-off dialog of one fee.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/items/MenuText.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/windows/Menu.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// Builds the field name that holds a fee's closed flag, so "collect" gives "is_collect_closed".
// CloseFeeColumn and IsFeeClosed both read the flag through this name, which keeps the menu state
// and the posted rows in agreement.
std::string ClosedFlagOf(const char* fee)
{
    return std::string("is_") + fee + "_closed";
}

// The right to close documents of the table; none for other tables.
const char* CloseRightOf(const CString& table)
{
    // SetupCloseMenu reads this table only to decide whether a closed monthly fee may be reopened.
    // The table name must match an entry exactly.
    static constexpr struct {
        const char* table;
        const char* right;
    } kRights[] = {{"RZ_SHIPPING_ORDER", "rz_shipping_order_close"},
                   {"RZ_TRANSPORT_ORDER", "rz_transport_order_close"},
                   {"DISPATCH", "dispatch_close"},
                   {"RZ_TRANSFER_ORDER", "rz_transfer_order_close"},
                   {"RZ_DRAYAGE_ORDER", "rz_drayage_order_close"},
                   {"RZ_DRAYAGE_ORDER_RELATE_GOODS", "v1_drayage_close"},
                   {"RZ_DISTRIBUTION_FEE", "rz_distribution_close"}};
    for (const auto& entry : kRights) {
        if (table == entry.table)
            return entry.right;
    }
    // With null here the permission test in SetupCloseMenu fails, so a closed monthly fee of an
    // unlisted table keeps its reopen item greyed.
    return nullptr;
}

// Goods rows of a transport order close the waybill's collected amounts.
bool AddressesWaybill(const CString& table, const char* fee)
{
    // The copy makes the comparisons below work on text; comparing the raw pointers with literals
    // would compare addresses.
    const std::string name = fee;
    return table == "RZ_TRANSPORT_ORDER_RELATE_GOODS" && (name == "collect" || name == "collection_fee");
}

} // namespace

// Goes from the main list item to the name of its layout, then to the column of that layout named
// like the fee. CloseFeeColumn gives up on null, while SetupCloseMenu only leaves the menu
// captions as they are.
const CControlItem* CRZMainClientSubDlg::FindFeeColumn(const char* fee) const
{
    const CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (!list || list->ui_table.IsEmpty())
        return nullptr;
    const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
    return table ? table->FindColumn(fee) : nullptr;
}

bool CRZMainClientSubDlg::IsFeeClosed(const CRZTable* record, const char* fee)
{
    // Only the exact value "1" counts as closed; an empty flag or a null record reads as not
    // closed.
    return record && record->GetValue(ClosedFlagOf(fee).c_str()) == "1";
}

bool CRZMainClientSubDlg::IsFeeClosable(const CRZTable* record, const char* fee) const
{
    if (!record || IsFeeClosed(record, fee))
        return false;
    // The amount is compared as a number because a zero can be stored in several spellings, such
    // as "0" and "0.00". The test is for non-zero, not for positive.
    return ParseFixedPoint(record->GetValue(fee).str(), DialogEnvironment().GetFeeDecimals(false)) != 0;
}

// Confirms first, then collects one item per acting row and posts them all in a single request.
// Nothing is asked when the list has no grid or its layout has no column for the fee.
void CRZMainClientSubDlg::CloseFeeColumn(const char* fee, bool close)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    const CControlItem* column = GridOfList(list) ? FindFeeColumn(fee) : nullptr;
    if (!column)
        return;
    // The caption is the layout's text, joined to fixed pieces and never used as a format.
    CString question = "您确认要对【";
    question += column->displayname;
    question += "】进行";
    question += close ? "【结清】" : "【取消结清】";
    question += "吗？";
    std::string remark;
    // Reopening needs just a yes. Closing shows the same question as the notice of the remark
    // prompt, so confirming the prompt is also the consent, and cancelling it posts nothing.
    if (!close) {
        if (AskYesNo(question) != 1)
            return;
    } else {
        CInputNameDlg prompt(this);
        prompt.m_captionText = "结清备注";
        prompt.m_notice = question;
        prompt.m_label = "结清备注";
        prompt.m_lengthLimit = 128;
        prompt.SetDialogSize(400, 320);
        if (prompt.DoModal() != 1)
            return;
        // The prompt's text is GBK and is converted to UTF-8 before it goes into the request.
        remark = GbkToUtf8String(prompt.m_value);
    }
    const std::string flag = ClosedFlagOf(fee);
    const std::string department = DialogEnvironment().GetCurrentDepartmentId().str();
    const bool waybill = AddressesWaybill(m_tableName, fee);
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool current) {
        // Skips ticked rows already in the wanted state: when closing, a flag of "1" gives true ==
        // true and the row is left out; when reopening, a flag of "0" gives false == false. The
        // current row bypasses this test and goes whatever its flag.
        if (!current && (record.GetValue(flag.c_str()) == "1") == close)
            return;
        const CString id = record.GetValue(waybill ? "shipping_order_id" : "id");
        if (!IsPositiveIntString(id.str()))
            return;
        // A row's "r_total_fee" is sent under another type: with session department 12, a row of
        // department 12 sends "o_total_fee" and a row of department 15 sends "c_total_fee". The
        // flag tested above is still the one of the original fee name.
        std::string feeType = fee;
        if (feeType == "r_total_fee")
            feeType = CompareDigitStrings(record.GetValue("department_id").str(), department) == 0
                          ? "o_total_fee"
                          : "c_total_fee";
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("fee_type", feeType);
        // The id was taken from "shipping_order_id" in this case, so the table name sent must be
        // the waybill's and not the page's own.
        if (waybill) {
            item->AddChild("id", id.str());
            item->AddChild("table_name", "RZ_SHIPPING_ORDER");
        } else {
            item->AddChild("table_name", m_tableName.str());
            item->AddChild("id", id.str());
        }
        item->AddChild("department_id", department);
        if (close && !remark.empty())
            item->AddChild("closed_remark", remark);
    });
    if (items->children.empty())
        return;
    // Only the "collect" fee of transport orders in m_dcMode takes the separate pair of paths;
    // every other combination uses the general fee paths.
    const bool collectPath = std::string(fee) == "collect" && m_tableName == "RZ_TRANSPORT_ORDER" && m_dcMode;
    const char* path = collectPath ? (close ? "/api/closeRCollect" : "/api/uncloseRCollect")
                                   : (close ? "/api/closeFee" : "/api/uncloseFee");
    PostSave(path, m_mainListName, &params, 0);
}

// Shared by CloseSelected and UncloseSelected. The question comes before the rows are examined, so
// a confirmed action can still end without a request when no row qualifies.
void CRZMainClientSubDlg::PostDocumentClosing(bool close)
{
    const int pathIndex = close ? 21 : 22;
    if (!HasActionTarget(pathIndex))
        return;
    if (AskYesNo(close ? "您确认要对所选中的记录做结清操作吗？"
                       : "您确认要对所选中的记录做取消结清操作吗？") != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    const char* wanted = close ? "0" : "1";
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool) {
        // Unlike CloseFeeColumn, this state test also covers the current row. An empty "is_closed"
        // equals neither "0" nor "1", so such a row is skipped in both directions.
        if (record.GetValue("is_closed") != wanted)
            return;
        const CString id = record.GetValue("id");
        if (!IsPositiveIntString(id.str()))
            return;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", id.str());
        item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    });
    if (!items->children.empty())
        PostSave(m_apiPaths[pathIndex], m_mainListName, &params, 0);
}

void CRZMainClientSubDlg::CloseSelected()
{
    PostDocumentClosing(true);
}

void CRZMainClientSubDlg::UncloseSelected()
{
    PostDocumentClosing(false);
}

// Ignores ticked rows and does not look at "is_closed"; the current row needs only a positive id.
void CRZMainClientSubDlg::CloseCurrentWithDate(const CString& date, const CString& remark)
{
    if (!HasActionTarget(21))
        return;
    const CRZTable* current = GetCurrentRecord(FindItem(m_mainListName));
    // Without a current row the id stays empty and fails the check below.
    const CString id = current ? current->GetValue("id") : CString();
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
    item->AddChild("id", id.str());
    item->AddChild("closed_remark", GbkToUtf8String(remark.str()));
    item->AddChild("closed_date", date.str());
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    PostSave(m_apiPaths[kPathClose], m_mainListName, &params, 0);
}

// Captions are renamed first, then exactly one of four cases sets the items: locked, closable,
// closed, or neither. Without a named fee column the captions stay, but the states are still
// applied.
void CRZMainClientSubDlg::SetupCloseMenu(const CString& table, CMenu* menu, UINT verifyId, UINT closeId,
                                         UINT uncloseId, const CRZTable* record, const char* fee, bool locked)
{
    if (!menu)
        return;
    if (const CControlItem* column = FindFeeColumn(fee); column && !column->displayname.IsEmpty()) {
        const struct {
            UINT id;
            const char* suffix;
        } renames[] = {{verifyId, "核销"}, {closeId, "结清"}, {uncloseId, "取消结清"}};
        for (const auto& rename : renames) {
            if (rename.id == 0)
                continue;
            // An ampersand in menu text marks an access key, so the caption is escaped before the
            // suffix is joined.
            const CString text = EscapeMenuText(column->displayname) + rename.suffix;
            (void)menu->ModifyMenu(rename.id, MF_BYCOMMAND | MF_STRING, rename.id, text);
        }
    }
    auto remove = [&](UINT id) {
        if (id != 0)
            menu->RemoveMenu(id, MF_BYCOMMAND);
    };
    auto grey = [&](UINT id) {
        if (id != 0)
            EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
    };
    auto enable = [&](UINT id) {
        if (id != 0)
            EnableMenuItem(menu, id, MF_BYCOMMAND | MF_ENABLED);
    };
    // The lock outranks the fee's own state: the write-off item stays visible but grey, and both
    // closing items go.
    if (locked) {
        grey(verifyId);
        remove(closeId);
        remove(uncloseId);
    } else if (IsFeeClosable(record, fee)) {
        enable(verifyId);
        enable(closeId);
        remove(uncloseId);
    } else if (IsFeeClosed(record, fee)) {
        remove(verifyId);
        remove(closeId);
        const char* right = CloseRightOf(table);
        // The record cannot be null here, since IsFeeClosed returned true for it. A non-zero
        // "monthly" demands the table's close right; otherwise the reopen item keeps the state the
        // menu came with.
        const bool monthly = ParseFixedPoint(record->GetValue("monthly").str(),
                                             DialogEnvironment().GetFeeDecimals(false)) != 0;
        if (monthly && !(right && HasPermission(right)))
            grey(uncloseId);
    } else {
        // Reached by an open fee that amounts to zero and by a null record, so there is nothing to
        // write off, close or reopen.
        grey(verifyId);
        remove(closeId);
        remove(uncloseId);
    }
}

void CRZMainClientSubDlg::OpenVerificationDlg(const CRZTable* record, const char* fee)
{
    if (!record)
        return;
    const CDialogEnvironment& session = DialogEnvironment();
    DialogOpenArgs args;
    args.owner = this;
    args.newRecord = true;
    args.width = 500;
    args.height = 450;
    CString table = m_tableName;
    // The row's own department is the default. In m_dcMode a transport order uses its destination
    // station instead, and a distribution fee uses the login's department.
    CString department = record->GetValue("department_id");
    if (m_dcMode && m_tableName == "RZ_TRANSPORT_ORDER")
        department = record->GetValue("dest_station_id");
    else if (m_dcMode && m_tableName == "RZ_DISTRIBUTION_FEE")
        department = session.GetLoginDepartmentId();
    CString orderId = record->GetValue("id");
    // Runs after the department choice because it overrides it. Order id, table and department
    // change together, so the dialog addresses the waybill and not the goods row.
    if (AddressesWaybill(m_tableName, fee)) {
        orderId = record->GetValue("shipping_order_id");
        table = "RZ_SHIPPING_ORDER";
        department = session.GetLoginDepartmentId();
    }
    args.SetField("table_name", table);
    args.SetField("fee_type", fee);
    args.SetField("is_dc", m_dcMode ? "1" : "0");
    args.SetField("department_id", department);
    args.SetField("order_id", orderId);
    (void)OpenDialogModal("CRZFinanceVerificationDlg", args);
}
