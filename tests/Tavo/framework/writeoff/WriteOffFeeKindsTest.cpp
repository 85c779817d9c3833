// The fee-kind table of the write-off pages: what each code selects for a batch dialog on every
// order table, and what each menu command acts on.

#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "Tavo/framework/dialog/Commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace
{

// The tables that the exhaustive test crosses with every code below. A table added to the
// write-off pages gets that check once it is listed here.
const char* const kWriteOffTables[] = {"RZ_SHIPPING_ORDER",
                                       "RZ_TRANSPORT_ORDER",
                                       "RZ_TRANSFER_ORDER",
                                       "RZ_DRAYAGE_ORDER",
                                       "RZ_DRAYAGE_ORDER_RELATE_GOODS",
                                       "RZ_DISTRIBUTION_FEE",
                                       "DISPATCH",
                                       "WMS_ORDER",
                                       "RZ_T_ORDER",
                                       "RZ_T_ORDER_EXPENSE",
                                       "RZ_TRANSPORT_EXPENSE",
                                       "DISPATCH_EXPENSE",
                                       "RZ_TMS_DISPATCH"};

// Codes for the exhaustive test. 1823 is left out: it selects a caption but no field, as the cases
// below show, and would fail the check that each listed code names a field unless it is a known
// exception.
const int kWriteOffCodes[] = {1677, 1678, 1679, 1680, 1681, 1682, 1683, 1684, 1685, 1686, 1774,
                              1775, 1776, 1777, 1778, 1781, 1783, 1784, 1785, 1786, 1790, 1793,
                              1794, 1795, 1796, 1797, 1798, 1799, 1800, 1828, 1829, 1830, 1833,
                              1834, 1835, 1836, 1890, 1894, 1896, 1898, 1994};

// Pins the full selection for chosen pairs of code and table, mainly where the same code gives
// different columns. 1790, for example, means c_collection_fee on transfer and drayage orders but
// collection_fee on shipping orders.
TEST(WriteOffFeeKinds, CodesSelectTitleFieldCaptionListCodeAndKeptColumn)
{
    struct Case {
        int code;
        const char* table;
        // Chooses the side of the distribution list. For code 1677 true gives c_total_fee with
        // query type dest, false gives o_total_fee with origin.
        bool dc;
        const char* title;
        // True when the title stands by itself. The other titles begin with " -- " and are meant
        // to follow some other text.
        bool wholeTitle;
        const char* field;
        const char* caption;
        // Not always the field in capitals: owed goes with FAILED_FEE, and d_damaged_fee with
        // DAMAGED_FEE.
        const char* listCode;
        // The column the lists keep. It can differ from the field written off: on the distribution
        // list c_total_fee is written off while r_total_fee is kept. It can also be empty although
        // a field is set, as for 1834.
        const char* kept;
        const char* queryType;
    };
    // The side flag does not map to one prefix throughout. On the distribution list true gives
    // c_total_fee for 1677 but o_damaged_fee for 1784, so the prefix cannot be worked out from the
    // flag alone.
    const Case cases[] = {
        {1775, "RZ_SHIPPING_ORDER", false, " -- 月结核销", false, "monthly", "月结", "MONTHLY", "monthly",
         ""},
        {1790, "RZ_TRANSFER_ORDER", false, " -- 代收货款核销", false, "c_collection_fee", "代收款",
         "C_COLLECTION_FEE", "c_collection_fee", ""},
        {1790, "RZ_SHIPPING_ORDER", false, " -- 代收货款核销", false, "collection_fee", "代收款",
         "COLLECTION_FEE", "collection_fee", ""},
        // The drayage tables' collected amounts are "c_" columns as their menus and pickers say.
        {1790, "RZ_DRAYAGE_ORDER", false, " -- 代收货款核销", false, "c_collection_fee", "代收款",
         "C_COLLECTION_FEE", "c_collection_fee", ""},
        {1677, "RZ_DISTRIBUTION_FEE", true, "分流收核销 -- 分流费核销", true, "c_total_fee", "分流费",
         "R_TOTAL_FEE", "r_total_fee", "dest"},
        {1677, "RZ_DISTRIBUTION_FEE", false, "分流支核销 -- 分流费核销", true, "o_total_fee", "分流费",
         "R_TOTAL_FEE", "r_total_fee", "origin"},
        {1677, "RZ_T_ORDER_EXPENSE", false, " -- 订单支出费核销", false, "r_total_fee", "订单支出费用",
         "R_TOTAL_FEE", "r_total_fee", ""},
        {1994, "RZ_SHIPPING_ORDER", false, " -- 欠付核销", false, "owed", "欠付", "FAILED_FEE", "owed", ""},
        // Card on arrival has its own code and writes off its own column.
        {1783, "RZ_TRANSPORT_ORDER", false, " -- 货到打卡核销", false, "collect_card", "货到打卡",
         "COLLECT_CARD", "collect_card", ""},
        {1797, "RZ_SHIPPING_ORDER", false, " -- 信息费核销", false, "info_fee", "", "", "info_fee", ""},
        {1784, "RZ_DRAYAGE_ORDER_RELATE_GOODS", false, " -- 货损赔款核销", false, "d_damaged_fee", "货损赔款",
         "DAMAGED_FEE", "d_damaged_fee", ""},
        {1784, "RZ_DISTRIBUTION_FEE", true, " -- 货损赔款核销", false, "o_damaged_fee", "货损赔款",
         "DIST_DAMAGED_FEE", "o_damaged_fee", ""},
        {1784, "RZ_DISTRIBUTION_FEE", false, " -- 货损赔款核销", false, "c_damaged_fee", "货损赔款",
         "DIST_DAMAGED_FEE", "c_damaged_fee", ""},
        {1796, "RZ_SHIPPING_ORDER", false, " -- 保费核销", false, "insurance", "保费", "INSURANCE",
         "insurance", ""},
        {1796, "DISPATCH", false, " -- 保费核销", false, "premium_amount", "保费", "PREMIUM_AMOUNT",
         "premium_amount", ""},
        {1834, "RZ_DRAYAGE_ORDER", false, " -- 运费核销", false, "d_freight", "运费", "D_FREIGHT", "", ""},
        {1834, "DISPATCH", false, " -- 运费核销", false, "freight", "运费", "FREIGHT", "", ""},
        {1680, "RZ_T_ORDER", false, " -- 订单收入核销", false, "total_fee", "订单收入", "TOTAL_FEE", "", ""},
        {1680, "RZ_T_ORDER_EXPENSE", false, " -- 订单收入核销", false, "r_total_fee", "订单支出",
         "R_TOTAL_FEE", "", ""},
        {1681, "DISPATCH_EXPENSE", false, " -- 报销费用核销", false, "amount", "费用报销", "", "", ""},
        {1681, "RZ_TRANSPORT_EXPENSE", false, " -- 出车报销费用核销", false, "amount", "出车报销", "", "",
         ""},
        {1786, "RZ_DRAYAGE_ORDER", false, "", false, "increase_fee", "", "", "increase_fee", ""},
        {1786, "RZ_SHIPPING_ORDER", false, "", false, "", "", "", "", ""},
        {1798, "RZ_SHIPPING_ORDER", false, "", false, "", "", "", "", ""},
        {1799, "DISPATCH", false, "", false, "", "", "", "", ""},
        {0, "RZ_SHIPPING_ORDER", false, "", false, "", "", "", "", ""},
        {1823, "RZ_SHIPPING_ORDER", false, "", false, "", "客户", "", "", ""},
    };
    for (const Case& c : cases) {
        // Names the code, table and side in a failure message, since the checks below are the same
        // for all cases.
        SCOPED_TRACE(std::to_string(c.code) + " " + c.table + (c.dc ? " dc" : ""));
        // Every member of the selection is compared, including those expected to be empty, so a
        // value that leaks in from another code's branch is noticed.
        const FeeKindSelection s = SelectFeeKind(c.code, c.table, c.dc);
        EXPECT_EQ(s.title, c.title);
        EXPECT_EQ(s.wholeTitle, c.wholeTitle);
        EXPECT_EQ(s.field, c.field);
        EXPECT_EQ(s.caption, c.caption);
        EXPECT_EQ(s.listCode, c.listCode);
        EXPECT_EQ(s.kept, c.kept);
        EXPECT_EQ(s.queryType, c.queryType);
    }
}

// Checks rules rather than values, for 13 tables, 2 sides and 41 codes, or 1066 selections. It
// catches a table that falls through a code's branches without getting a field, which the
// hand-picked cases could miss.
TEST(WriteOffFeeKinds, EveryCodeOnEveryTableNamesAFieldItCanKeep)
{
    std::set<std::string> fees;
    for (const CString& fee : WriteOffFeeList())
        fees.insert(fee.str());
    // Counts distinct names, because the set drops repeats. Adding a fee to the list or removing
    // one means changing this number too.
    EXPECT_EQ(fees.size(), 42u);
    // Codes that select nothing, by table.
    auto selectsNothing = [](int code, const std::string& table) {
        // 1785 and 1786 select a field on the two drayage tables and nothing elsewhere; 1798 and
        // 1799 select nothing on any table. So 1786 yields increase_fee on RZ_DRAYAGE_ORDER and an
        // empty field on RZ_SHIPPING_ORDER.
        const bool drayage = table == "RZ_DRAYAGE_ORDER" || table == "RZ_DRAYAGE_ORDER_RELATE_GOODS";
        return code == 1798 || code == 1799 || ((code == 1785 || code == 1786) && !drayage);
    };
    for (const char* table : kWriteOffTables) {
        for (const bool dc : {false, true}) {
            for (const int code : kWriteOffCodes) {
                SCOPED_TRACE(std::to_string(code) + " " + table + (dc ? " dc" : ""));
                const FeeKindSelection s = SelectFeeKind(code, table, dc);
                // Compares both ways: a missing field fails, and so does a field that appears
                // where none is expected. A new exception must be added to the helper above.
                EXPECT_EQ(s.field.IsEmpty(), selectsNothing(code, table));
                // A column the lists keep is a fee of the list, or the very field written off.
                if (!s.kept.IsEmpty() && s.kept != s.field) {
                    // For 1677 on the distribution list the kept r_total_fee is not the
                    // c_total_fee written off, so it must be one of the listed fees.
                    EXPECT_EQ(fees.count(s.kept.str()), 1u) << s.kept.str();
                }
                // Every title names the write-off.
                if (!s.title.IsEmpty()) {
                    // Find returns -1 when the text is absent. Empty titles are skipped, because
                    // some codes have none.
                    EXPECT_NE(s.title.Find("核销"), -1);
                }
            }
        }
    }
}

// Maps a menu command to what it does on a table. In these cases a batch command carries a fee
// code and no field, while verify, close and reopen carry a field and code 0. A command that does
// not apply has neither.
TEST(WriteOffFeeKinds, CommandsActOnTheirFieldByTable)
{
    struct Case {
        UINT id;
        const char* table;
        // Matters for the distribution list, where it decides between o_damaged_fee and
        // c_damaged_fee.
        bool dc;
        WriteOffAction action;
        const char* field;
        // The code a batch command hands on, to be looked up with SelectFeeKind: 32790 gives 1783,
        // which the first test resolves to collect_card on the same table.
        int code;
    };
    using A = WriteOffAction;
    // The same command can name another column on another table, and related commands need not
    // agree: on RZ_DRAYAGE_ORDER 32792 verifies c_collect while 32821 closes collect_freight.
    // Command 32945 follows its code 1786, so it is a batch on the drayage order and no action on
    // a shipping order.
    const Case cases[] = {
        {32773, "RZ_SHIPPING_ORDER", false, A::Batch, "", 1774},
        // Card on arrival writes off its own amounts, not those of 到付.
        {32790, "RZ_TRANSPORT_ORDER", false, A::Batch, "", 1783},
        {32816, "RZ_SHIPPING_ORDER", false, A::Verify, "collect", 0},
        {32800, "RZ_SHIPPING_ORDER", false, A::Close, "collect", 0},
        {32988, "RZ_SHIPPING_ORDER", false, A::Reopen, "collect", 0},
        // 代收运费: the write-off and the closing of the drayage-order list name different columns.
        {32792, "RZ_DRAYAGE_ORDER", false, A::Verify, "c_collect", 0},
        {32821, "RZ_DRAYAGE_ORDER", false, A::Close, "collect_freight", 0},
        {32794, "RZ_DRAYAGE_ORDER", false, A::Reopen, "collect_freight", 0},
        {32794, "RZ_DRAYAGE_ORDER_RELATE_GOODS", false, A::Reopen, "c_collect", 0},
        {32981, "RZ_TRANSFER_ORDER", false, A::Reopen, "c_collection_fee", 0},
        {32981, "RZ_DRAYAGE_ORDER", false, A::Reopen, "c_collection_fee", 0},
        {32981, "RZ_SHIPPING_ORDER", false, A::Reopen, "collection_fee", 0},
        // Dispatch bills gate and act on the one column they carry.
        {32981, "DISPATCH", false, A::Reopen, "collection_fee", 0},
        {32842, "DISPATCH", false, A::Verify, "collection_fee", 0},
        {32872, "RZ_SHIPPING_ORDER", false, A::Reopen, "warehouse_in_fee", 0},
        {32872, "RZ_DRAYAGE_ORDER_RELATE_GOODS", false, A::Reopen, "d_warehouse_in_fee", 0},
        {32873, "RZ_SHIPPING_ORDER", false, A::Reopen, "enter_door_fee", 0},
        {33116, "RZ_DRAYAGE_ORDER_RELATE_GOODS", false, A::Verify, "d_damaged_fee", 0},
        {33031, "RZ_SHIPPING_ORDER", false, A::Verify, "insurance", 0},
        {33031, "DISPATCH", false, A::Verify, "premium_amount", 0},
        // The distribution list's damage: one side's column for write-off, close and reopen.
        {32911, "RZ_DISTRIBUTION_FEE", true, A::Verify, "o_damaged_fee", 0},
        {32912, "RZ_DISTRIBUTION_FEE", true, A::Close, "o_damaged_fee", 0},
        {33165, "RZ_DISTRIBUTION_FEE", false, A::Reopen, "c_damaged_fee", 0},
        {32912, "RZ_SHIPPING_ORDER", false, A::None, "", 0},
        {33092, "RZ_T_ORDER_EXPENSE", false, A::Verify, "r_total_fee", 0},
        {33092, "RZ_TRANSPORT_EXPENSE", false, A::Verify, "amount", 0},
        {33092, "RZ_T_ORDER", false, A::Verify, "total_fee", 0},
        {33058, "WMS_ORDER", false, A::Batch, "", 1677},
        {33061, "WMS_ORDER", false, A::Reopen, "r_total_fee", 0},
        {33126, "RZ_SHIPPING_ORDER", false, A::Close, "pickup_fee", 0},
        {32865, "DISPATCH", false, A::Reopen, "rebate", 0},
        {32945, "RZ_DRAYAGE_ORDER", false, A::Batch, "", 1786},
        // Commands whose kind selects nothing here have no action, and their items do not show.
        {32945, "RZ_SHIPPING_ORDER", false, A::None, "", 0},
        {32982, "DISPATCH", false, A::None, "", 0},
        {32983, "DISPATCH", false, A::None, "", 0},
        {32905, "RZ_DISTRIBUTION_FEE", false, A::None, "", 0},
        {32910, "RZ_DISTRIBUTION_FEE", false, A::None, "", 0},
        {33001, "RZ_DISTRIBUTION_FEE", false, A::None, "", 0},
        {33011, "RZ_DISTRIBUTION_FEE", false, A::None, "", 0},
        {33014, "RZ_DISTRIBUTION_FEE", false, A::None, "", 0},
        {kCmdMenuView, "RZ_SHIPPING_ORDER", false, A::None, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.table);
        const WriteOffCommand command = FindWriteOffCommand(c.id, c.table, c.dc);
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.field, c.field);
        EXPECT_EQ(command.code, c.code);
        // These are built-in kinds, so the custom flag stays off, also for commands without an
        // action.
        EXPECT_FALSE(command.custom);
    }
}

// Custom fees have no code of their own. Their batch commands set the custom flag and carry the
// column name directly, the reverse of the built-in batch commands above.
TEST(WriteOffFeeKinds, CustomFeesTravelAsTheirField)
{
    // The ids are unsigned and the names plain pointers in every pair, so the braced list has a
    // single element type, which the loop needs.
    for (const auto& [id, field] : {std::pair{33230u, "fee_1"}, std::pair{33231u, "fee_2"},
                                    std::pair{33232u, "fee_3"}, std::pair{33233u, "fee_4"}}) {
        const WriteOffCommand command = FindWriteOffCommand(id, "RZ_TRANSFER_ORDER", false);
        EXPECT_EQ(command.action, WriteOffAction::Batch);
        EXPECT_TRUE(command.custom);
        // Code 0 selects no field in SelectFeeKind, so a caller has to go by the custom flag and
        // the field here.
        EXPECT_EQ(command.code, 0);
        EXPECT_EQ(command.field, field);
    }
    // The single-fee commands of the custom columns are sampled at two ids: the column is checked
    // for 33218 and the action for 33229.
    EXPECT_EQ(FindWriteOffCommand(33218, "RZ_TRANSFER_ORDER", false).field, "fee_1");
    EXPECT_EQ(FindWriteOffCommand(33229, "RZ_TRANSFER_ORDER", false).action, WriteOffAction::Reopen);
}

// Guards the list of command ids as a whole, apart from what each one does.
TEST(WriteOffFeeKinds, EveryCommandIdIsBoundOnceWithinTheMenuRange)
{
    const std::vector<UINT>& ids = WriteOffCommandIds();
    // A set drops repeats, so an id bound twice makes it smaller than the list.
    const std::set<UINT> unique(ids.begin(), ids.end());
    EXPECT_EQ(unique.size(), ids.size());
    for (const UINT id : ids) {
        // Both limits are inclusive. The lower one is itself in use: 32773 is the batch command
        // for code 1774. An id added outside the range needs these limits changed as well.
        EXPECT_GE(id, 32773u);
        EXPECT_LE(id, 33260u);
    }
    // 32775 lies inside the range but must not be bound, so the range check alone would not notice
    // it.
    EXPECT_TRUE(std::find(ids.begin(), ids.end(), 32775u) == ids.end());
}

} // namespace
