// What 购买保险 opens for a document: its stored policy, or a new policy for the document with
// its vehicle, freight, number and goods described in words; nothing for an unsaved document.

#include "Tavo/framework/dialog/PolicyOpening.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

namespace
{

// Runs two conversions on records filled by hand, without a dialog or window. PolicyGoodsDescr
// turns three totals into one text, and WorkOutPolicyOpening returns whether there is something to
// open and fills a DialogOpenArgs for it. The arguments either name a stored policy by id or carry
// the fields a new policy starts from, and the tests check that the two sets do not mix.
TEST(PolicyOpeningTest, GoodsAreDescribedByTheirNonZeroTotalsWithUnits)
{
    const struct {
        const char* piece;
        const char* weight;
        const char* volume;
        const char* descr;
    } cases[] = {
        {"3.000", "", "", Utf8(u8"3件")},
        {"2", "1.50", "0.8", Utf8(u8"2件,1.5吨,0.8方")},
        {"", "", "", ""},
        {"0", "0.000", "12", Utf8(u8"12方")},
    };
    // Trailing zeros go and zero or empty totals are left out: 3.000 gives 3件, 1.50 gives 1.5吨,
    // and 0 with 0.000 and 12 gives just 12方, without a leading comma.
    for (const auto& c : cases) {
        CRZTable order;
        order.SetValue("total_piece", c.piece);
        order.SetValue("total_weight", c.weight);
        order.SetValue("total_volume", c.volume);
        EXPECT_EQ(PolicyGoodsDescr(order), c.descr) << c.piece << "/" << c.weight << "/" << c.volume;
    }
}

// A policy_bill_id of 0 counts as no policy, like an empty one. An id that is not a plain number,
// such as 12a, opens nothing. For POLICY_BILL the record's own id is the policy, so an empty id
// opens nothing even with 8801 in policy_bill_id.
TEST(PolicyOpeningTest, TheDocumentsPolicyOrANewOneForItOrNothing)
{
    const struct {
        const char* table;
        const char* id;
        const char* policyId;
        bool opens;
        bool newPolicy;
        const char* shownId; // the policy shown, for a stored one
    } cases[] = {
        {"RZ_DISPATCH", "12", "", true, true, ""},          {"RZ_DISPATCH", "12", "0", true, true, ""},
        {"RZ_DISPATCH", "12", "8801", true, false, "8801"}, {"RZ_DISPATCH", "12a", "", false, false, ""},
        {"RZ_DISPATCH", "", "", false, false, ""},          {"POLICY_BILL", "8801", "", true, false, "8801"},
        {"POLICY_BILL", "", "8801", false, false, ""},
    };
    for (const auto& c : cases) {
        // The source values are the same in each case, so the outcome depends on the table and the
        // two ids alone.
        CRZTable record;
        record.SetValue("id", c.id);
        record.SetValue("policy_bill_id", c.policyId);
        record.SetValue("vehicle_number", "A12345");
        record.SetValue("s_total_fee", "2800");
        record.SetValue("number", "PC2612150004");
        record.SetValue("total_piece", "120");
        DialogOpenArgs args;
        ASSERT_EQ(WorkOutPolicyOpening(c.table, record, args), c.opens) << c.table << " " << c.id;
        if (!c.opens)
            continue;
        EXPECT_EQ(args.newRecord, c.newPolicy) << c.id << "/" << c.policyId;
        if (!c.newPolicy) {
            EXPECT_EQ(args.GetField("id"), c.shownId);
            // order_id marks the arguments of a new policy; a stored one is opened by its id and
            // must not carry it.
            EXPECT_FALSE(args.HasField("order_id"));
            continue;
        }
        EXPECT_FALSE(args.HasField("id"));
        EXPECT_EQ(args.GetField("order_id"), c.id);
        EXPECT_EQ(args.GetField("vehicle_number"), "A12345");
        EXPECT_EQ(args.GetField("freight"), "2800");
        EXPECT_EQ(args.GetField("mark_number"), "PC2612150004");
        EXPECT_EQ(args.GetField("goods_descr"), Utf8(u8"120件"));
        EXPECT_EQ(args.GetField("order_type"), c.table);
    }
}

} // namespace
