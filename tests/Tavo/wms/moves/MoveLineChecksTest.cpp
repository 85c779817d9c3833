// The per-line checks of a stock move's save, case by case in the order they run.

#include "Tavo/wms/moves/MoveLineChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct MoveCheckCase {
    const char* warehouse;
    const char* location;
    const char* quantity;
    bool withWarehouse;
    MoveLineVerdict verdict;
    const char* message; // null: none
    const char* sent;    // the quantity as sent, for a line that is sent
};

const MoveCheckCase kMoveCheckCases[] = {
    {"", "A-01-02", "2", false, MoveLineVerdict::Send, nullptr, "2"},
    {"", "A-01-02", "2.500", false, MoveLineVerdict::Send, nullptr, "2.5"},
    {"", "A-01-02", "0.0000004", false, MoveLineVerdict::PassOver, nullptr, nullptr}, // rounds to 0
    {"", "A-01-02", "0", false, MoveLineVerdict::PassOver, nullptr, nullptr},
    {"", "A-01-02", "", false, MoveLineVerdict::PassOver, nullptr, nullptr},
    {"", "", "", false, MoveLineVerdict::Remove, nullptr, nullptr},
    {"", "", "0", false, MoveLineVerdict::Remove, nullptr, nullptr},
    {"", "", "3", false, MoveLineVerdict::Refuse, "移入库位编码不能为空！", nullptr},
    // Without a location the location is named first, even for a negative quantity.
    {"", "", "-3", false, MoveLineVerdict::Refuse, "移入库位编码不能为空！", nullptr},
    {"", "A-01-02", "-3", false, MoveLineVerdict::Refuse, "移入商品数量不能为负数！", nullptr},
    // The warehouse is asked for only in multi-warehouse mode, and only with a quantity.
    {"", "A-01-02", "3", true, MoveLineVerdict::Refuse, "移入仓库不能为空！", nullptr},
    {"", "", "3", true, MoveLineVerdict::Refuse, "移入仓库不能为空！", nullptr},
    {"", "", "0", true, MoveLineVerdict::Remove, nullptr, nullptr},
    {"杭州二号仓", "A-01-02", "3", true, MoveLineVerdict::Send, nullptr, "3"},
    // Texts that would be read as another number than the one shown.
    {"", "A-01-02", "5abc", false, MoveLineVerdict::Refuse, kMoveQuantityNotNumber, nullptr},
    {"", "A-01-02", "1e3", false, MoveLineVerdict::Refuse, kMoveQuantityNotNumber, nullptr},
    {"", "A-01-02", " 2", false, MoveLineVerdict::Refuse, kMoveQuantityNotNumber, nullptr},
    {"", "A-01-02", "1.2.3", false, MoveLineVerdict::Refuse, kMoveQuantityNotNumber, nullptr},
    {"", "A-01-02", "-", false, MoveLineVerdict::Refuse, kMoveQuantityNotNumber, nullptr},
    {"", "", "abc", true, MoveLineVerdict::Refuse, kMoveQuantityNotNumber, nullptr},
    {"", "A-01-02", "99999999999999999999", false, MoveLineVerdict::Refuse, kMoveQuantityNotNumber, nullptr},
};

} // namespace

TEST(MoveLineChecks, EachLineGetsTheVerdictOfTheFirstCheckItFails)
{
    for (const MoveCheckCase& c : kMoveCheckCases) {
        SCOPED_TRACE(std::string(c.warehouse) + "|" + c.location + "|" + c.quantity +
                     (c.withWarehouse ? "|multi" : ""));
        const MoveLineCheck check = CheckMoveLine({c.warehouse, c.location, c.quantity}, c.withWarehouse);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_STREQ(check.message, c.message);
        if (c.sent != nullptr) {
            EXPECT_EQ(MoveQuantityText(check.quantity), c.sent);
        }
    }
}
