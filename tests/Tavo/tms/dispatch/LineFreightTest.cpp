// A dispatch line's freight from its price and price type, read from the line's grid cells.

#include "tests/Tavo/controls/grid/GridFixture.h"

#include "Tavo/tms/dispatch/LineFreight.h"

#include <string>
#include <utility>

namespace
{

class LineFreightTest : public GridTest
{
};

} // namespace

TEST_F(LineFreightTest, TheFreightIsThePriceTimesThePriceTypesQuantityAndAnOverflowIsRefused)
{
    Create();
    AddSequence();
    // The price type is a combo of coded choices, as the dispatch grids show it.
    const int type = AddColumn("r_price_type", "string", "combo");
    for (const auto& [code, shown] :
         {std::pair{"piece", "按件"}, {"weight", "按重量"}, {"volume", "按体积"}, {"bill", "按票"}}) {
        auto* choice = new CControlItem;
        choice->name = code;
        choice->displayname = shown;
        grid.GetColumn(type)->m_item->AddChild(choice);
    }
    for (const char* column : {"r_price", "r_piece", "r_weight", "r_volume"})
        (void)AddColumn(column, "float");
    const struct {
        const char* type;
        const char* price;
        int decimals;
        bool fits;
        INT64 freight;
    } cases[] = {
        {"piece", "12.5", 2, true, 3750},            // 3 pieces
        {"weight", "100", 2, true, 15000},           // 1.5 t
        {"volume", "80", 2, true, 2040},             // 0.255 m³
        {"bill", "60", 2, true, 6000},               // a price by the ticket is the freight
        {"piece", "12.5", 3, true, 37500},           // the fee decimals the editor keeps
        {"piece", "40000000000000000", 2, false, 0}, // three times past 64 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.price);
        const int rowId = grid.InsertItem(-1, nullptr);
        (void)grid.SetItemTextByName(rowId, "r_price", c.price);
        grid.SetItemValueByName(rowId, "r_price_type", c.type);
        (void)grid.SetItemTextByName(rowId, "r_piece", "3");
        (void)grid.SetItemTextByName(rowId, "r_weight", "1.5");
        (void)grid.SetItemTextByName(rowId, "r_volume", "0.255");
        INT64 freight = -1;
        EXPECT_EQ(LineFreightFromPrice(grid, rowId, c.decimals, freight), c.fits);
        if (c.fits) {
            EXPECT_EQ(freight, c.freight);
        }
    }
}
