/*
 * Builds a list control without a window and expects no items.
 */
#include <gtest/gtest.h>
#include "Tavo/controls/MyListCtrl.h"
TEST(Smoke, Builds) { CMyListCtrl grid; EXPECT_EQ(grid.GetItemCount(), 0); }
