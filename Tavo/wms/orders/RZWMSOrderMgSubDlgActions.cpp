// The batch actions of the warehouse document lists over the ticked orders (or the current
// one): break and unbreak, done and undone, fee calculations, clearing interface errors and
// returned express numbers, and the restore of the current order.

#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <cctype>
#include <string>

namespace
{

// True when the field's value equals one of the listed states exactly. The field name comes from
// the caller, since pages keep their state under the name in m_stateField.
bool IsStateIn(const CRZTable& record, const CString& field, std::initializer_list<const char*> states)
{
    const CString value = record.GetValue(field);
    for (const char* state : states) {
        if (value == state)
            return true;
    }
    return false;
}

// The server's count as a decimal integer is 1 or more: leading blanks and a sign allowed,
// reading stops at the first other character, no digits count as 0. Any non-zero digit of
// an unsigned or "+" number is enough, so no length can overflow.
bool CountsAtLeastOne(const std::string& text)
{
    size_t pos = 0;
    // The cast matters: isspace is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    // At most one sign is consumed, so in "+-5" the digit loop meets "-" at once and the result is
    // false.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // The first non-zero digit settles the answer: "007" gives true at the 7, "-3" gives
        // false, and "0.9" stops at the point and gives false.
        if (text[pos] != '0')
            return !negative;
    }
    return false;
}

// Gate for DoneOrders and UndoneOrders, which do nothing on pages of other tables.
bool IsPurchaseOrSales(const CString& table)
{
    return table == "WMS_PURCHASE_ORDER" || table == "WMS_SALES_ORDER";
}

} // namespace

// Collects the ids of the acting rows that pass the test, asks once for the whole batch, and posts
// them as items/item/id. Rows that fail are dropped without a message, so the count in the
// question can be lower than the number of ticked rows.
template <class RowTest>
void CRZWMSOrderMgSubDlg::PostOrders(RowTest test, const char* question, const CString& path)
{
    if (m_mainListName.IsEmpty() || path.IsEmpty() || !question)
        return;
    CAPPParamItem params;
    // items points into the tree owned by params, so params must outlive the loop and the post.
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool) {
        if (test(record))
            items->AddChild("item", "")->AddChild("id", record.GetValue("id").str());
    });
    if (items->children.empty())
        return;
    CString text;
    // The question serves as the format string. With three passing rows "%d票" becomes "3票"; a
    // question without "%d" ignores the extra argument. A literal percent sign in a question would
    // have to be doubled.
    text.Format(question, static_cast<int>(items->children.size()));
    if (AskYesNo(text) == 1)
        PostSave(path, m_mainListName, &params, 0);
}

void CRZWMSOrderMgSubDlg::BreakOrders()
{
    // Any orderKind other than "in" takes the stock-out question and path.
    const bool in = orderKind == "in";
    PostOrders([this](const CRZTable& r) { return IsStateIn(r, m_stateField, {"waiting"}); },
               in ? "您是否确认要对所选入库单做【中止】操作？" : "您是否确认要对所选出库单做【中止】操作？",
               in ? "/api/v1/wms/in/break" : "/api/v1/wms/out/break");
}

void CRZWMSOrderMgSubDlg::UnbreakOrders()
{
    const bool in = orderKind == "in";
    PostOrders([this](const CRZTable& r) { return IsStateIn(r, m_stateField, {"break"}); },
               in ? "您是否确认要对所选入库单做【取消中止】操作？"
                  : "您是否确认要对所选出库单做【取消中止】操作？",
               in ? "/api/v1/wms/in/unbreak" : "/api/v1/wms/out/unbreak");
}

void CRZWMSOrderMgSubDlg::DoneOrders()
{
    if (!IsPurchaseOrSales(m_tableName))
        return;
    // The path comes from the page's own table; when that entry is empty, PostOrders returns
    // before asking anything.
    PostOrders(
        [this](const CRZTable& r) {
            return IsStateIn(r, m_stateField, {"verified", "working"});
        },
        "您是否确认要对所选订单做【完成】操作？", m_apiPaths[kPathDone]);
}

void CRZWMSOrderMgSubDlg::UndoneOrders()
{
    if (!IsPurchaseOrSales(m_tableName))
        return;
    // The reverse of DoneOrders: only orders in state "done" qualify.
    PostOrders([this](const CRZTable& r) { return IsStateIn(r, m_stateField, {"done"}); },
               "您是否确认要对所选订单做【取消完成】操作？", m_apiPaths[kPathUndone]);
}

void CRZWMSOrderMgSubDlg::CalcChargeFees()
{
    // One row per order kind. The stock-in and stock-out questions show the count through "%d",
    // the other two do not. An orderKind that is not listed, such as an empty one, matches no row
    // and nothing is asked or sent.
    static constexpr struct {
        const char* kind;
        const char* question;
        const char* path;
    } kCharges[] = {
        {"in", "您是否确认要对所选%d票入库单做【计算入库费】操作？", "/api/v1/wms/in/charge/calc"},
        {"out", "您是否确认要对所选%d票出库单做【计算出库费】操作？", "/api/v1/wms/out/charge/calc"},
        {"sort", "您是否确认要对所选分拣单做【计算费用】操作？", "/api/v1/wms/sorting/charge/calc"},
        {"transfer", "您是否确认要对所选过户单做【计算费用】操作？", "/api/v1/wms/transfer/charge/calc"},
    };
    for (const auto& charge : kCharges) {
        if (orderKind == charge.kind) {
            PostOrders([this](const CRZTable& r) { return IsStateIn(r, m_stateField, {"done"}); },
                       charge.question, charge.path);
            return;
        }
    }
}

void CRZWMSOrderMgSubDlg::CalcStorageFees()
{
    // Only the stock-in page calculates storage fees here; on other kinds the command has no
    // effect.
    if (orderKind != "in")
        return;
    PostOrders([this](const CRZTable& r) { return IsStateIn(r, m_stateField, {"done"}); },
               "您是否确认要对所选入库单做【存储费计算】操作？", "/api/v1/wms/in/storage/calc");
}

void CRZWMSOrderMgSubDlg::ClearInterfaceErrors()
{
    PostOrders([](const CRZTable& r) { return r.GetValue("if_err") == "1"; },
               "您确认要对选择的%d票进出库单做清除接口错误操作吗？", "/api/clearWMSOrderIFError");
}

void CRZWMSOrderMgSubDlg::ClearExpressNumbers()
{
    // The field is read as a count, not a flag, so "2" qualifies as well as "1".
    PostOrders([](const CRZTable& r) { return CountsAtLeastOne(r.GetValue("is_express").str()); },
               "您确认要对选择的%d票出库单回传快递单号做清除操作吗？", "/api/clearWMSOrderIFExpress");
}

void CRZWMSOrderMgSubDlg::RestoreCurrentOrder()
{
    if (m_mainListName.IsEmpty())
        return;
    CControlItem* list = FindItem(m_mainListName);
    // Without a grid behind the list there is no current row to restore.
    if (!GridOfList(list))
        return;
    const CRZTable* record = GetCurrentRecord(list);
    // Only an order marked invalid goes on; for others the command ends without a question.
    if (!record || record->GetValue("is_invalid") != "1")
        return;
    if (AskYesNo("您确认要对该单做【恢复】操作吗？") != 1)
        return;
    CAPPParamItem params;
    // Builds the same items/item/id shape as PostOrders, with exactly one item.
    params.AddChild("items", "")->AddChild("item", "")->AddChild("id", record->GetValue("id").str());
    PostSave(orderKind == "in" ? "/api/v1/wms/in/uninvalid" : "/api/v1/wms/out/uninvalid", m_mainListName,
             &params, 0);
}
