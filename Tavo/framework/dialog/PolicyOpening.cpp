/*
 * Works out what the policy dialog opens with for a form's record, describes the goods for a new
 * policy and builds the help page's address. OpenPolicyBill first has WorkOutPolicyOpening fill
 * the arguments and opens the modal dialog only when that succeeds.
 */
#include "Tavo/framework/dialog/PolicyOpening.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/StrUtil.h"
#include "src/text/Utf8Literal.h"

#include <algorithm>
#include <string>
#include <vector>

CString PolicyGoodsDescr(const CRZTable& order)
{
    struct Quantity {
        const char* field;
        const char* unit;
    };
    const Quantity quantities[] = {
        {"total_piece", Utf8(u8"件")}, {"total_weight", Utf8(u8"吨")}, {"total_volume", Utf8(u8"方")}};
    std::string descr;
    for (const Quantity& quantity : quantities) {
        const std::string value = order.GetValue(quantity.field).str();
        // TrimNumberZeros edits its text in place, so it gets a writable, zero-terminated copy.
        std::vector<char> buffer(value.begin(), value.end());
        buffer.push_back('\0');
        TrimNumberZeros(buffer.data());
        // A quantity trimmed to nothing is dropped with its unit. The comma depends on what is
        // already written, not on the position: trimmed texts "3", "" and "2.5" give "3件,2.5方".
        if (buffer[0] == '\0')
            continue;
        if (!descr.empty())
            descr += ",";
        descr += buffer.data();
        descr += quantity.unit;
    }
    return descr.c_str();
}

bool WorkOutPolicyOpening(const CString& table, const CRZTable& record, DialogOpenArgs& args)
{
    if (table == "POLICY_BILL") {
        if (!IsPositiveIntString(record.GetValue("id").str()))
            return false;
        args.SetField("id", record.GetValue("id"));
        return true;
    }
    // An existing policy comes first: only a document without one goes on to start a new policy.
    // Here "id" is the document's own number, which is why it is sent as "order_id" below.
    if (IsPositiveIntString(record.GetValue("policy_bill_id").str())) {
        args.SetField("id", record.GetValue("policy_bill_id"));
        return true;
    }
    if (!IsPositiveIntString(record.GetValue("id").str()))
        return false;
    args.newRecord = true;
    args.SetField("order_id", record.GetValue("id"));
    args.SetField("vehicle_number", record.GetValue("vehicle_number"));
    args.SetField("freight", record.GetValue("s_total_fee"));
    args.SetField("mark_number", record.GetValue("number"));
    args.SetField("goods_descr", PolicyGoodsDescr(record));
    args.SetField("order_type", table);
    return true;
}

void CMyDialog::OpenPolicyBill()
{
    DialogOpenArgs args;
    args.owner = this;
    if (!WorkOutPolicyOpening(m_tableName, m_record, args))
        return;
    const CSize size = FitSizeToScreen(800, 760);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CPolicyBillDlg", args);
}

CString PolicyHelpUrl()
{
    std::string host = DialogEnvironment().GetHostUrl("web").str();
    // Finding the prefix at position 0 means the text starts with it; the comparison is
    // case-sensitive.
    const bool web = host.rfind("http://", 0) == 0 || host.rfind("https://", 0) == 0;
    // Without the unsigned cast, bytes above 0x7F could be negative and count as blanks. A '?' or
    // '#' in the host would turn the path appended below into a query or a fragment.
    const bool clean = std::none_of(host.begin(), host.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\\' || c == '?' || c == '#';
    });
    if (!web || !clean)
        return {};
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return CString((host + "/support/policyhelp.html").c_str());
}
