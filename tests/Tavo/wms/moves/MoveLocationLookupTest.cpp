// The debounced location lookup's bookkeeping: the latest text per tick, and replies counted
// only when they are the newest of their tag.

#include "Tavo/wms/moves/MoveLocationLookup.h"

#include <gtest/gtest.h>

TEST(MoveLocationLookup, TheLatestTypedTextIsTakenOnceAndThenEmpty)
{
    CMoveLocationLookup lookup;
    EXPECT_FALSE(lookup.IsDue());
    lookup.MarkDue("A-0", "location_holder", 3);
    lookup.MarkDue("A-01", "location_holder", 3);
    ASSERT_TRUE(lookup.IsDue());
    lookup.ClearDue();
    EXPECT_FALSE(lookup.IsDue());
    EXPECT_EQ(lookup.TakeCode(), "A-01");
    EXPECT_EQ(lookup.TakeCode(), "");
}

TEST(MoveLocationLookup, OnlyTheNewestReplyOfATagCountsForItsRow)
{
    CMoveLocationLookup lookup;
    lookup.MarkDue("A", "location_holder", 3);
    const int first = lookup.NextSequence("location_holder");
    lookup.MarkDue("B", "location_holder", 5);
    const int second = lookup.NextSequence("location_holder");
    lookup.MarkDue("C", "warehouse_location_code", 0);
    const int form = lookup.NextSequence("warehouse_location_code");

    EXPECT_EQ(lookup.RowOfReply("location_holder", first), 0);  // stale
    EXPECT_EQ(lookup.RowOfReply("location_holder", second), 5); // the row it was typed in
    // The form field's lookup has its own newest number and no row.
    EXPECT_EQ(lookup.RowOfReply("warehouse_location_code", form), -1);
    EXPECT_EQ(lookup.RowOfReply("warehouse_location_code", second), 0);
    EXPECT_EQ(lookup.RowOfReply("never_sent", 1), 0);
    EXPECT_NE(first, second);
    EXPECT_NE(second, form);
}
