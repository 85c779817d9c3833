#include "Tavo/schema/registry/TableContainer.h"
#include "platform/system/SysTime.h"
#include "tests/support/ThreadWaits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iterator>
#include <string>
#include <thread>

// The order and transport schema as the T-order dialog, the transport pages and the statements
// find it. Column tables themselves are checked by the reviewed listing; these tests pin what
// the listing alone does not show: lookups by exact name, the write-off groups, shared column
// items and the registry lock.

namespace
{

class LoadedOrderSchema : public testing::Test
{
  protected:
    void SetUp() override { registry.LoadDefinitions(); }
    const CControlItem* Column(const char* table, const char* column) const
    {
        const CControlItem* item = registry.FindTable(table);
        return item != nullptr ? item->FindItemSz(column) : nullptr;
    }
    int IndexOf(const char* table, const char* column) const
    {
        const CControlItem* item = registry.FindTable(table);
        for (int i = 0; item != nullptr && i < item->GetChildCount(); ++i) {
            if (item->GetChild(i)->name == column)
                return i + 1;
        }
        return 0;
    }
    CTableContainer registry;
};

TEST_F(LoadedOrderSchema, NamesAreFoundExactlyAndLayoutItemsOnlyAmongTables)
{
    const CControlItem* order = registry.FindTable("RZ_T_ORDER");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetChildCount(), 111);
    EXPECT_EQ(order->GetChild(0)->name, "order_number");
    EXPECT_EQ(order->GetChild(110)->name, "if_type");
    EXPECT_EQ(order->ui_table, "kid_order_mg_table");
    EXPECT_EQ(registry.FindTable("rz_t_order"), nullptr);
    EXPECT_EQ(registry.FindTable("RZ_T_ORDER "), nullptr);

    const UITableDef* goods = registry.FindUITable("uk_table_rz_transport_order_relate_goods");
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->table, "RZ_TRANSPORT_ORDER_RELATE_GOODS");
    EXPECT_TRUE(goods->kind.empty());
    EXPECT_TRUE(goods->privilege_code.empty());
    EXPECT_EQ(registry.FindUITable("ui_table_rz_transport_order_relate_goods"), nullptr);
    EXPECT_EQ(registry.FindTable("RZ_TRANSPORT_ORDER_RELATE_GOODS"), nullptr);

    const CControlItem* unloading = registry.FindTable("ui_table_rz_unloading_point");
    ASSERT_NE(unloading, nullptr);
    EXPECT_EQ(unloading->db_type, "ui_table");
    EXPECT_EQ(unloading->GetChildCount(), 4);
    EXPECT_EQ(registry.FindUITable("ui_table_rz_unloading_point"), nullptr);

    // Whole names: the write-off table is never taken for the write-off list.
    EXPECT_EQ(registry.FindTable("RZ_VERIFICATION")->GetChildCount(), 18);
    EXPECT_EQ(registry.FindTable("RZ_VERIFICATION_LIST")->GetChildCount(), 22);
}

// A write-off group: the money column, the caption stem, where the group starts (1-based) and how
// many columns it adds (7, or 6 and 5 when the money column and its v_ column come first).
struct ClosedGroupCase {
    const char* table;
    const char* money;
    const char* stem;
    int first;
    int count;
};

const ClosedGroupCase kClosedGroups[] = {
    {"RZ_T_ORDER_FEE", "prepay", "现付", 53, 6},
    {"RZ_T_ORDER_FEE", "receipt_pay", "回付", 59, 7},
    {"RZ_T_ORDER_FEE", "damaged_fee", "货损赔款", 91, 6},
    {"RZ_T_ORDER_FEE", "collection_fee", "货款", 97, 5},
    {"RZ_T_ORDER_EXPENSE", "r_prepay", "现付", 49, 7},
    {"RZ_T_ORDER_EXPENSE", "r_rebate", "回扣", 84, 7},
    {"RZ_TRANSFER_ORDER", "prepay", "现付", 126, 7},
    {"RZ_TRANSFER_ORDER", "c_collect", "代收运费", 175, 6},
    {"RZ_TRANSFER_ORDER", "tax_amount", "税额", 228, 7},
    {"RZ_TRANSPORT_ORDER", "prepay", "现付", 126, 6},
    {"RZ_TRANSPORT_ORDER", "damaged_fee", "货损", 162, 6},
    {"RZ_TRANSPORT_ORDER", "park_fee", "停车费", 168, 7},
    {"RZ_TRANSPORT_ORDER", "other_fee", "其他费", 211, 6},
    {"RZ_TRANSPORT_ORDER", "advanced_fee", "代垫费", 241, 7},
    {"RZ_TRANSPORT_ORDER", "subsidy", "补贴费", 307, 6},
};

TEST_F(LoadedOrderSchema, WriteOffGroupsFollowTheirStemInOrderAndFlagOnlyTheUnsettledColumn)
{
    struct Member {
        std::string prefix, suffix, captionTail, dbType;
        int width;
    };
    const Member kMembers[] = {
        {"", "", "", "money", 80},
        {"v_", "", "已核", "money", 80},
        {"n_", "", "未核", "money", 80},
        {"is_", "_closed", "状态", "bool", 80},
        {"", "_closed_name", "结清人", "string", 80},
        {"", "_closed_date", "结清日期", "date", 100},
        {"", "_closed_remark", "结清备注", "string", 100},
    };
    for (const ClosedGroupCase& group : kClosedGroups) {
        const CControlItem* table = registry.FindTable(group.table);
        ASSERT_NE(table, nullptr) << group.table;
        int at = group.first - 1;
        for (int m = 7 - group.count; m < 7; ++m, ++at) {
            const Member& member = kMembers[m];
            const CControlItem* column = table->GetChild(at);
            const std::string where = std::string(group.table) + "." + group.money + " #" + std::to_string(m);
            EXPECT_EQ(column->name, (member.prefix + group.money + member.suffix).c_str()) << where;
            EXPECT_EQ(column->displayname, (std::string(group.stem) + member.captionTail).c_str()) << where;
            EXPECT_EQ(column->db_type, member.dbType.c_str()) << where;
            EXPECT_EQ(column->name_rc.right, member.width) << where;
            EXPECT_EQ(column->fmt2, m == 2 ? 0x10u : 0u) << where;
        }
    }
    // Written out by hand, not as groups: no unsettled column and the date kept as text.
    EXPECT_EQ(Column("RZ_T_ORDER_FEE", "n_tax_amount"), nullptr);
    EXPECT_EQ(Column("RZ_T_ORDER_FEE", "tax_amount_closed_date")->db_type, "string");
    EXPECT_EQ(Column("RZ_T_ORDER_FEE", "v_collection_fee")->displayname, "货款支");
    EXPECT_EQ(Column("RZ_TRANSPORT_ROUND", "n_prepay"), nullptr);
    EXPECT_EQ(Column("RZ_TRANSPORT_ROUND", "is_collect_freight_closed")->displayname, "代收运费结清");
    EXPECT_EQ(Column("RZ_TRANSPORT_ROUND", "is_collect_freight_closed")->name_rc.right, 40);

    // Only the unsettled columns of the groups carry the rights page's flag.
    for (const char* tableName :
         {"RZ_T_ORDER_FEE", "RZ_T_ORDER_EXPENSE", "RZ_TRANSFER_ORDER", "RZ_TRANSPORT_ORDER"}) {
        for (const CControlItem* column : registry.FindTable(tableName)->GetChildren()) {
            const bool unsettled = column->name.Left(2) == "n_";
            EXPECT_EQ(column->fmt2, unsettled ? 0x10u : 0u) << tableName << "." << column->name.str();
        }
    }
}

TEST_F(LoadedOrderSchema, OrderLayoutsHoldTheOrdersOwnColumnItems)
{
    const CControlItem* order = registry.FindTable("RZ_T_ORDER");
    const CControlItem* cargoPrice = Column("RZ_T_ORDER_CARGO_LIST", "price");
    ASSERT_NE(cargoPrice, nullptr);
    for (const char* name :
         {"ui_table_rz_t_order", "ui_table_rz_t_order_import", "ui_table_rz_t_order_summary",
          "ui_table_rz_t_order_statement_item", "ui_table_rz_t_order_task", "ui_table_rz_t_order_expense",
          "ui_table_transport_relate_order"}) {
        const UITableDef* layout = registry.FindUITable(name);
        ASSERT_NE(layout, nullptr) << name;
        int held = 0;
        for (const CControlItem* column : order->GetChildren()) {
            // The task layout takes five of the dispatch's columns first, the transport's one.
            const CControlItem* found = layout->FindColumn(column->name.str());
            held += found == column ? 1 : 0;
        }
        const int expected = std::string(name) == "ui_table_rz_t_order_task"          ? 106
                             : std::string(name) == "ui_table_transport_relate_order" ? 110
                                                                                      : 111;
        EXPECT_EQ(held, expected) << name;
        // The order's price type and tax, not the cargo line's or the fee table's.
        EXPECT_EQ(layout->FindColumn("price_type"), order->FindItemSz("price_type")) << name;
        if (layout->FindColumn("price") != nullptr) {
            EXPECT_EQ(layout->FindColumn("price"), cargoPrice) << name;
        }
    }
    EXPECT_EQ(registry.FindUITable("ui_table_rz_t_order")->FindColumn("tax_amount"),
              order->FindItemSz("tax_amount"));

    // A caption changed on the order's column shows in every layout that holds it.
    CControlItem* remark = order->FindItemSz("remark");
    remark->displayname = "说明";
    EXPECT_EQ(registry.FindUITable("ui_table_rz_t_order_summary")->FindColumn("remark")->displayname, "说明");
}

TEST_F(LoadedOrderSchema, OwnLayoutColumnsCarryNoNumericFlagAndFirstSourceWins)
{
    const UITableDef* order = registry.FindUITable("ui_table_rz_t_order");
    const CControlItem* paid = order->FindColumn("p_total_fee");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->fmt2, 0x10000u);
    EXPECT_EQ(paid->fmt, 0u);
    EXPECT_EQ(paid->length, 0);
    // The transport's supplier is skipped: the order's column of that name came first.
    EXPECT_EQ(order->FindColumn("supplier"), Column("RZ_T_ORDER", "supplier"));
    EXPECT_EQ(order->columns[295]->name, "t_number");
    ASSERT_EQ(order->columns.size(), 305u);
    EXPECT_EQ(order->columns[298]->name, "volume_unit");
    EXPECT_EQ(order->columns[298]->valuealign, 0x10100000u);
    // The region columns come last, own columns that show region ids by their names.
    const char* places[] = {"consignor_province", "consignor_city", "consignor_county",
                            "consignee_province", "consignee_city", "consignee_county"};
    for (size_t i = 0; i < std::size(places); ++i) {
        const CControlItem* place = order->columns[299 + i];
        EXPECT_EQ(place->name, places[i]);
        EXPECT_EQ(place->fmt2, 0x10000u) << places[i];
        EXPECT_EQ(place->table_name, "RZ_REGION") << places[i];
        EXPECT_EQ(place->table_code_item_name, "id") << places[i];
        EXPECT_EQ(place->table_descr_item_name, "name") << places[i];
    }

    const UITableDef* summary = registry.FindUITable("ui_table_rz_t_order_summary");
    const CControlItem* rate = summary->FindColumn("profit_rate");
    EXPECT_EQ(rate->type, "percent");
    EXPECT_EQ(static_cast<COLORREF>(rate->bk_color), 0x00FF00u);
    EXPECT_EQ(static_cast<COLORREF>(rate->text_color), 0x0A0A0Au);
    EXPECT_EQ(static_cast<COLORREF>(rate->alt_bk_color), 0xCC33FFu);
    EXPECT_EQ(summary->FindColumn("is_closed"), Column("RZ_T_ORDER_FEE", "is_closed"));

    const UITableDef* fee = registry.FindUITable("ui_table_rz_transport_fee");
    EXPECT_EQ(fee->FindColumn("update_count"), Column("RZ_TRANSPORT_ROUND", "update_count"));
    EXPECT_EQ(fee->FindColumn("split_type"), Column("RZ_SHIPPING_ORDER", "split_type"));
    for (const CControlItem* column : fee->columns) {
        if (column->db_type == "money") {
            EXPECT_NE(column->parent, registry.FindTable("RZ_SHIPPING_ORDER")) << column->name.str();
        }
    }

    const UITableDef* goods = registry.FindUITable("uk_table_rz_transport_order_relate_goods");
    EXPECT_EQ(goods->columns[14], Column("RZ_TRANSPORT_ORDER", "split_type"));
    EXPECT_EQ(goods->FindColumn("piece")->displayname, "运单件数");
    EXPECT_EQ(goods->FindColumn("td_count"), nullptr);
}

// Held from another thread, the registry lock keeps the four locking definitions from appending
// their table until it is released; the others do not wait for it.
struct LockCase {
    const char* table;
    void (CTableContainer::*define)();
    bool waits;
};

const LockCase kLockCases[] = {
    {"RZ_T_ORDER", &CTableContainer::DefineTOrder, true},
    {"RZ_T_ORDER_FEE", &CTableContainer::DefineTOrderFee, true},
    {"RZ_T_ORDER_EXPENSE", &CTableContainer::DefineTOrderExpense, true},
    {"RZ_TRANSPORT_FEE", &CTableContainer::DefineTransportFee, true},
    {"RZ_TRANSFER_ORDER", &CTableContainer::DefineTransferOrder, false},
    {"RZ_TRANSPORT_ORDER", &CTableContainer::DefineTransportOrder, false},
};

TEST(OrderSchemaLock, OnlyTheFourOrderAndFeeDefinitionsHoldTheRegistryLock)
{
    for (const LockCase& lockCase : kLockCases) {
        CTableContainer registry;
        std::atomic<bool> held{false}, release{false};
        std::thread holder([&]() {
            CLockGuard guard(registry.m_lock);
            held = true;
            while (!release)
                Sleep(1);
        });
        while (!held)
            std::this_thread::yield();
        std::atomic<bool> done{false};
        std::atomic<pid_t> definerId{0};
        std::thread definer([&]() {
            definerId = KernelThreadId();
            (registry.*lockCase.define)();
            done = true;
        });
        // One that does not wait finishes while the lock is still held, however slow the run;
        // one that waits comes to sleep at the lock.
        if (lockCase.waits) {
            EXPECT_TRUE(AwaitThreadSleeping(definerId)) << lockCase.table;
        }
        for (int waited = 0; !lockCase.waits && !done && waited < 10000; ++waited)
            Sleep(1);
        EXPECT_EQ(done.load(), !lockCase.waits) << lockCase.table;
        release = true;
        holder.join();
        definer.join();
        ASSERT_NE(registry.FindTable(lockCase.table), nullptr) << lockCase.table;
        EXPECT_EQ(registry.m_lock.GetDepth(), 0) << lockCase.table;
    }
}

} // namespace
