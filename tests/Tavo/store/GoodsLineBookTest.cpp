// A damaged store's waybills are carried into a new store; one that lost any of its goods lines
// is held back and named, found by the lines its store held and not only by its totals: a line
// without quantities, or a waybill whose totals are all 0, loses lines as plainly as any other.

#include "StoreFixture.h"

#include "Tavo/store/StoreCheck.h"

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>

namespace
{

constexpr int kWaybills = 60;
constexpr int kLinesEach = 3;

class GoodsLineBookTest : public StoreFixture
{
  protected:
    // Every other waybill has goods lines without quantities, and totals of 0; the others a
    // line without quantities among lines that have them.
    void StoreWaybills()
    {
        const std::string remark(240, 'r');
        for (int i = 0; i < kWaybills; ++i) {
            const bool allZero = i % 2 == 0;
            CAPPParamItem waybill;
            waybill.AddChild("company_id", "7");
            waybill.AddChild("department_id", "3");
            waybill.AddChild("number", "G-" + std::to_string(i));
            waybill.AddChild("accept_date", "2026-12-20");
            waybill.AddChild("consignor_name", "华东物流");
            waybill.AddChild("freight", "10");
            waybill.AddChild("piece", allZero ? "0" : "4");
            waybill.AddChild("weight", allZero ? "0" : "8");
            CAPPParamItem* goods = waybill.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
            for (int line = 0; line < kLinesEach; ++line) {
                CAPPParamItem* item = goods->AddObject("item");
                item->AddChild("goods_name", "货物" + std::to_string(line));
                item->AddChild("goods_remark", remark);
                const bool counted = !allZero && line > 0;
                item->AddChild("piece", counted ? "2" : "0");
                item->AddChild("weight", counted ? "4" : "0");
            }
            ASSERT_EQ(db.SaveLocalShippingOrder(&waybill), 0);
        }
    }

    // The goods line ids of each waybill number, as the file holds them.
    std::map<std::string, std::set<std::string>> LinesByNumber(const std::string& file) const
    {
        std::map<std::string, std::set<std::string>> lines;
        sqlite3* other = nullptr;
        sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(other,
                               "select s.number,g.id from RZ_SHIPPING_ORDER s join "
                               "RZ_SHIPPING_ORDER_GOODS_LIST g on g.shipping_order_id=s.id",
                               -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                lines[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))].insert(
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        sqlite3_finalize(stmt);
        sqlite3_close(other);
        return lines;
    }

    // The goods lines' leaf pages, by SQLite's page statistics.
    std::vector<int> GoodsLeafPages() const
    {
        std::vector<int> pages;
        for (const auto& row : Raw("select pageno from dbstat where name='RZ_SHIPPING_ORDER_GOODS_LIST' "
                                   "and pagetype='leaf' order by pageno"))
            pages.push_back(std::stoi(row[0]));
        return pages;
    }
};

} // namespace

// Fault: lost lines were found only through the waybill's totals (piece, weight, volume): a
// waybill whose totals are 0, or that lost only its line without quantities, went up short.
TEST_F(GoodsLineBookTest, AWaybillThatLostAnyLineIsHeldAndNamed)
{
    StoreWaybills();
    const std::map<std::string, std::set<std::string>> before = LinesByNumber(path);
    const std::vector<int> leaves = GoodsLeafPages();
    ASSERT_GE(leaves.size(), 6u);
    db.Close();

    // Two leaf pages of the goods lines are overwritten.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t pageSize =
        (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    std::mt19937 random(187);
    for (const int page : {leaves[1], leaves[4]})
        for (size_t b = 0; b < pageSize; ++b)
            bytes[static_cast<size_t>(page - 1) * pageSize + b] = static_cast<char>(random());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    StoreCheckResult check = CheckStoreFile(path.c_str());
    ASSERT_TRUE(check.setAside) << check.fault;
    ASSERT_TRUE(db.Open(path.c_str()));
    ASSERT_EQ(db.MigrateLocalTables(), 0);
    const CarriedWaybills carried = CarryOverOfflineWaybills(db, check);
    EXPECT_EQ(carried.carried, kWaybills);

    // Held: exactly the waybills that lost a line, each named with what it lacks.
    const std::map<std::string, std::set<std::string>> after = LinesByNumber(path);
    std::map<std::string, std::string> expected;
    bool totalsSayNothing = false;
    for (const auto& [number, lines] : before) {
        const auto kept = after.find(number);
        const size_t left = kept == after.end() ? 0 : kept->second.size();
        if (left == lines.size())
            continue;
        expected[number] = left == 0 ? "全部货物明细" : "部分货物明细";
        totalsSayNothing = totalsSayNothing || std::stoi(number.substr(2)) % 2 == 0;
    }
    ASSERT_FALSE(expected.empty());
    ASSERT_TRUE(totalsSayNothing) << "no waybill of totals 0 lost a line";
    std::map<std::string, std::string> held;
    for (const WaybillForReview& waybill : carried.review)
        held[waybill.number.str()] = waybill.missing.str();
    EXPECT_EQ(held, expected);
    EXPECT_EQ(RawValue("select count(*) from RZ_SHIPPING_ORDER where is_new=2"),
              std::to_string(expected.size()));
}

// A waybill's book follows its lines as they are saved again: a line deleted, one of no
// quantity added, the lines not sent again let go.
TEST_F(GoodsLineBookTest, TheBookFollowsTheLinesThroughEverySave)
{
    StoreWaybills();
    const std::string id = RawValue("select id from RZ_SHIPPING_ORDER where number='G-1'");
    const auto book = [&] {
        return RawValue("select line_count||':'||line_ids from RZ_SHIPPING_ORDER_GOODS_BOOK "
                        "where waybill_id=" +
                        id);
    };
    // The lines the store holds, as the book writes them.
    const auto lines = [&] {
        const auto rows =
            Raw("select id from RZ_SHIPPING_ORDER_GOODS_LIST where shipping_order_id=" + id + " order by id");
        std::string ids;
        for (const auto& row : rows)
            ids += (ids.empty() ? "" : ",") + row[0];
        return std::to_string(rows.size()) + ":" + ids;
    };
    EXPECT_EQ(book(), lines());
    EXPECT_EQ(book().substr(0, 2), "3:");
    const std::string first = Raw(
        "select id from RZ_SHIPPING_ORDER_GOODS_LIST where shipping_order_id=" + id + " order by id")[0][0];
    CAPPParamItem change;
    change.AddChild("id", id);
    CAPPParamItem* goods = change.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
    CAPPParamItem* gone = goods->AddObject("item");
    gone->AddChild("id", first);
    gone->AddChild("is_deleted", "1");
    CAPPParamItem* added = goods->AddObject("item");
    added->AddChild("goods_name", "新货");
    added->AddChild("piece", "0");
    ASSERT_EQ(db.UpdateLocalShippingOrder(&change), 0);
    EXPECT_EQ(book(), lines());
    EXPECT_EQ(book().substr(0, 2), "1:");
    EXPECT_EQ(book().find(first), std::string::npos);
}
