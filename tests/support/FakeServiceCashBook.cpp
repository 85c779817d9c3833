// The sample branch's cash receipts of the last days: prepaid and collected freight taken in cash,
// by transfer and by WeChat, one already handed over and one invalidated; and the accounts they
// were paid into.

#include "tests/support/FakeServiceCashBook.h"

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"

#include "src/DateTime.h"

#include <mutex>

namespace
{

std::mutex g_cashLock;

std::string DaysAgo(int days)
{
    return GetDateAfterDays(-days);
}

masterbook::Row Receipt(const char* id, const char* number, int daysAgo, const char* orderId, const char* waybill,
                        const char8_t* consignor, const char* fee, const char* amount, const char* payment,
                        const char8_t* account, const char* state, const char8_t* remark)
{
    const std::string date = DaysAgo(daysAgo);
    return {{"id", id},
            {"cash_number", number},
            {"receipt_date", date},
            {"making_date", date},
            {"order_id", orderId},
            {"number", waybill},
            {"consignor_name", masterbook::Text(consignor)},
            {"fee_code", fee},
            {"amount", amount},
            {"payment_type", payment},
            {"cash_status", state},
            {"account", masterbook::Text(account)},
            {"op", "demo"},
            {"op_name", masterbook::Text(u8"王晓明")},
            {"remark", masterbook::Text(remark)},
            {"is_invalid", "0"},
            {"created_time", date + " 10:30:00"}};
}

masterbook::Rows SampleReceipts()
{
    masterbook::Rows rows = {
        Receipt("9701", "SK2612170001", 6, "61001", "HZ2612170001", u8"杭州恒达纺织有限公司", "prepay", "120.00", "cash",
                u8"现金", "waiting", u8"发货时现付运费"),
        Receipt("9702", "SK2612180002", 5, "61002", "HZ2612170002", u8"宁波海润电器有限公司", "collect", "155.00", "bank",
                u8"工商银行萧山支行", "waiting", u8"到付运费转账"),
        Receipt("9703", "SK2612100003", 12, "61004", "HZ2612170004", u8"义乌小商品城三区", "prepay", "225.00", "wechat",
                u8"微信收款", "done", u8"已交账"),
        Receipt("9704", "SK2612120004", 10, "61002", "HZ2612170002", u8"宁波海润电器有限公司", "collect", "50.00", "cash",
                u8"现金", "waiting", u8"金额记错，作废重开"),
    };
    rows.back()["is_invalid"] = "1";
    return rows;
}

masterbook::Rows SampleAccounts()
{
    masterbook::Rows rows;
    int id = 801;
    for (const char8_t* name : {u8"现金", u8"工商银行萧山支行", u8"建设银行滨江支行", u8"微信收款"})
        rows.push_back({{"id", std::to_string(id++)}, {"account", masterbook::Text(name)},
                        {"created_time", DaysAgo(60) + " 09:00:00"}});
    return rows;
}

struct CashBook {
    masterbook::Rows receipts = SampleReceipts();
    masterbook::Rows accounts = SampleAccounts();
    int nextReceipt = 9801;
    int nextAccount = 901;
};

CashBook& Book()
{
    static CashBook book;
    return book;
}

bool InPeriod(const masterbook::Row& row, const CAPPParamItem& params)
{
    const std::string date = masterbook::Field(row, "receipt_date");
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    return (from.empty() || date >= from) && (to.empty() || date <= to);
}

std::string QueryReceipts(const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string order = params.GetChildValue("order_id");
    return masterbook::Query(Book().receipts, params, [&](const masterbook::Row& row) {
        if (!id.empty())
            return masterbook::Field(row, "id") == id;
        if (!order.empty())
            return masterbook::Field(row, "order_id") == order;
        return InPeriod(row, params) && masterbook::Matches(row, params, "consignor_name", false) &&
               masterbook::Matches(row, params, "fee_code") && masterbook::Matches(row, params, "payment_type") &&
               masterbook::Matches(row, params, "cash_status");
    });
}

} // namespace

std::string CashBookAnswer(const std::string& path, const CAPPParamItem& params)
{
    // A new receipt starts from its waybill with the money it carries.
    if (path == "/api/queryRZSOrder" && params.GetChildValue("rz_query_type") == "fee" &&
        !params.GetChildValue("id").empty())
        return FakeService::PagedFixture("api_queryRZSOrder_origin.json", 0, 1, {{"id", params.GetChildValue("id")}});
    const std::lock_guard<std::mutex> lock(g_cashLock);
    CashBook& book = Book();
    // The hand-over picker asks for one user's receipts; it has its own sample.
    if (path == "/api/queryRZCash" && params.FindChild("op") == nullptr)
        return QueryReceipts(params);
    if (path == "/api/insertRZCash" || path == "/api/updateRZCash")
        return masterbook::Save(book.receipts, params, book.nextReceipt, [](masterbook::Row& row) {
            row["cash_number"] = "SK" + DaysAgo(0).substr(2, 2) + DaysAgo(0).substr(5, 2) + DaysAgo(0).substr(8, 2) +
                                 "00" + row["id"].substr(2);
            row["cash_status"] = "waiting";
            row["is_invalid"] = "0";
            row["op"] = "demo";
            row["created_time"] = DaysAgo(0) + " 11:00:00";
        });
    if (path == "/api/invalidRZCash")
        return masterbook::Change(book.receipts, params, [](masterbook::Row& row) {
            if (row["cash_status"] != "waiting" || row["is_invalid"] == "1")
                return false;
            row["is_invalid"] = "1";
            return true;
        });
    if (path == "/api/deleteRZCash")
        return masterbook::Remove(book.receipts, params,
                                  [](const masterbook::Row& row) { return masterbook::Field(row, "is_invalid") == "1"; });
    if (path == "/api/queryCashAccount")
        return masterbook::Query(book.accounts, params, [](const masterbook::Row&) { return true; });
    if (path == "/api/insertCashAccount")
        return masterbook::Save(book.accounts, params, book.nextAccount, [](masterbook::Row& row) {
            row["created_time"] = DaysAgo(0) + " 11:00:00";
        });
    if (path == "/api/deleteCashAccount")
        return masterbook::Remove(book.accounts, params);
    return {};
}

void CashBookReset()
{
    const std::lock_guard<std::mutex> lock(g_cashLock);
    Book() = CashBook{};
}

std::vector<std::map<std::string, std::string>> CashBookReceipts()
{
    const std::lock_guard<std::mutex> lock(g_cashLock);
    return Book().receipts;
}

std::vector<std::map<std::string, std::string>> CashBookAccounts()
{
    const std::lock_guard<std::mutex> lock(g_cashLock);
    return Book().accounts;
}
