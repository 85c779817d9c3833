// The stand-in's cash receipts: what the sample account took from customers this month, by
// transfer, cash and card. The goods picker's receipts by state are FakeServiceGoodsPicker.cpp's.

#include "tests/support/FakeServiceCashReceipts.h"

#include "tests/support/FakeServiceMasterDataBook.h"

namespace
{

// The one date fills receipt_date and making_date and, with a fixed time added, created_time, so
// it must be a plain yyyy-mm-dd: "2026-12-08" gives "2026-12-08 10:30:00". Each row has the op
// "demo", the value CashReceiptAnswer filters on.
masterbook::Row SampleCashReceipt(const char* id, const char* number, const char* date, const char* amount,
                                  const char* payment, const char8_t* account, const char8_t* remark)
{
    return {{"id", id},
            {"cash_number", number},
            {"receipt_date", date},
            {"making_date", date},
            {"fee_code", "freight"},
            {"amount", amount},
            {"payment_type", payment},
            {"cash_status", "received"},
            {"account", masterbook::Text(account)},
            {"op", "demo"},
            {"op_name", masterbook::Text(u8"王晓明")},
            {"remark", masterbook::Text(remark)},
            {"created_time", std::string(date) + " 10:30:00"}};
}

const masterbook::Rows& CashReceipts()
{
    // Built on the first call and shared by later ones; being const, the rows stay the same
    // whatever is asked.
    static const masterbook::Rows receipts = {
        SampleCashReceipt("9601", "SK2612010001", "2026-12-01", "12800.00", "transfer", u8"工商银行萧山支行",
                          u8"杭州天禾电器有限公司 11月运费"),
        SampleCashReceipt("9602", "SK2612080002", "2026-12-08", "3560.50", "cash", u8"现金",
                          u8"义乌市恒丰小商品贸易公司 到付"),
        SampleCashReceipt("9603", "SK2612150003", "2026-12-15", "8000.00", "card", u8"建设银行滨江支行",
                          u8"宁波港城物流 仓储费"),
    };
    return receipts;
}

} // namespace

std::string CashReceiptAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The op must be present, and a request that names cash_status is left unanswered even when it
    // has one, whatever value that holds.
    if (path != "/api/queryRZCash" || params.FindChild("op") == nullptr ||
        params.FindChild("cash_status") != nullptr)
        return {};
    // The row test compares op alone. The lambda holds params by reference, which is fine while it
    // is used only during this call.
    return masterbook::Query(CashReceipts(), params, [&params](const masterbook::Row& row) {
        return masterbook::Matches(row, params, "op");
    });
}
