// The accounts the sample branch's cash receipts are paid into (the receipts and their hand-over
// sheets are records of the store: FakeServiceCashChain.cpp).

#include "tests/support/FakeServiceCashBook.h"

#include "tests/support/FakeServiceMasterDataBook.h"

#include "src/dates/DateTime.h"

#include <mutex>

namespace
{

// Book() takes no lock itself, so whoever calls it holds this one first.
std::mutex g_cashLock;

std::string DaysAgo(int days)
{
    return GetDateAfterDays(-days);
}

masterbook::Rows SampleAccounts()
{
    masterbook::Rows rows;
    // The samples take ids 801 to 804, clear of the 901 from which new accounts are numbered.
    int id = 801;
    for (const char8_t* name : {u8"现金", u8"工商银行萧山支行", u8"建设银行滨江支行", u8"微信收款"})
        rows.push_back({{"id", std::to_string(id++)}, {"account", masterbook::Text(name)},
                        {"created_time", DaysAgo(60) + " 09:00:00"}});
    return rows;
}

struct CashBook {
    masterbook::Rows accounts = SampleAccounts();
    int nextAccount = 901;
};

CashBook& Book()
{
    // Built at the first call, which is also when the samples' dates are worked out.
    static CashBook book;
    return book;
}

} // namespace

std::string CashBookAnswer(const std::string& path, const CAPPParamItem& params)
{
    const std::lock_guard<std::mutex> lock(g_cashLock);
    CashBook& book = Book();
    if (path == "/api/queryCashAccount")
        return masterbook::Query(book.accounts, params, [](const masterbook::Row&) { return true; });
    if (path == "/api/insertCashAccount")
        return masterbook::Save(book.accounts, params, book.nextAccount, [](masterbook::Row& row) {
            row["created_time"] = DaysAgo(0) + " 11:00:00";
        });
    if (path == "/api/deleteCashAccount")
        return masterbook::Remove(book.accounts, params);
    // Empty tells the caller that the path is not one of the three above.
    return {};
}

void CashBookReset()
{
    const std::lock_guard<std::mutex> lock(g_cashLock);
    // Assigning a whole new book puts the accounts and the next id back together.
    Book() = CashBook{};
}

std::vector<std::map<std::string, std::string>> CashBookAccounts()
{
    // The lock lasts until the returned copy is made, so a request on another thread cannot change
    // the rows halfway.
    const std::lock_guard<std::mutex> lock(g_cashLock);
    return Book().accounts;
}
