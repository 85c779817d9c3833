// A stored T order of layout t2, whose goods lines the editor reads after the order itself: what
// is typed into the lines while that answer is still on its way stays as typed, a new line below
// the lines the answer brings, and all of it is saved.

#include "tests/walkthrough/TOrderLayoutChoice.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// Shows: in layout t2 a goods line typed after 修改 while the order's lines are still coming stays below them, and 保存 sends it with them
TEST(TOrderGoodsLinesWalk, ALineTypedWhileTheOrdersLinesAreComingIsKeptBelowThemAndSaved)
{
    Walkthrough walk;
    UseTOrderLayout(walk, "t2");
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND list = w.Grid("TO2612100101");
        const DrawnRows orders = w.ExpectRows(list, 14);
        size_t row = 0;
        for (size_t i = 0; i < orders.size(); ++i)
            if (orders[i].Has("TO2612100101"))
                row = i;
        // The order's goods lines, asked for once the order is in, are slow to come.
        w.Service().HoldAnswers("/api/queryRZTOrderCargo");
        w.MarkCalls();
        w.ClickAt(orders[row].cells.front().Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("订单信息【TO2612100101】");
        const FakeCall asked = w.ExpectCall("/api/queryRZTOrderCargo");
        EXPECT_NE(asked.json.find(R"("order_id":"88101")"), std::string::npos) << asked.json;
        w.ExpectEnabled("修改", editor);
        w.Click("修改", editor);

        // The sample's volume put right, then on through the line's last cells to a new line:
        // its code left empty, its goods and pieces typed.
        HWND goods = w.Grid("布匹样品", editor);
        ASSERT_NE(goods, nullptr);
        const Spot pieces = w.CellOf(goods, "布匹样品", "件数");
        w.TypeInCell(goods, "布匹样品", "体积(立方米)", "0.4");
        // Enter goes on cell by cell; past the line's last cell it makes the new line, and the
        // cell's editor stands on it, under the sample's line.
        const Spot sample = w.CellOf(goods, "布匹样品", "体积(立方米)");
        const int newLineTop = sample.box.bottom;
        const int rowHeight = sample.box.bottom - sample.box.top;
        const auto onTheNewLine = [&] {
            for (const Spot& box : w.EditBoxes(editor))
                if (box.box.top >= sample.box.bottom &&
                    box.box.top < sample.box.bottom + sample.box.bottom - sample.box.top)
                    return true;
            return false;
        };
        for (int cell = 0; cell < 12 && !onTheNewLine(); ++cell)
            w.Key(VK_RETURN);
        ASSERT_TRUE(onTheNewLine()) << "no new line";
        w.Key(VK_RETURN);
        w.Type("电视机");
        // Enter takes the name, then passes the cells left as they are until the editor stands
        // under 件数.
        const auto inPieces = [&] {
            for (const Spot& box : w.EditBoxes(editor))
                if (box.Centre().x >= pieces.box.left && box.Centre().x < pieces.box.right &&
                    box.Centre().y >= newLineTop && box.Centre().y < newLineTop + rowHeight)
                    return true;
            return false;
        };
        for (int cell = 0; cell < 12 && !inPieces(); ++cell)
            w.Key(VK_RETURN);
        ASSERT_TRUE(inPieces()) << "the editor never came to 件数";
        w.Type("5");
        w.Key(VK_RETURN);
        ASSERT_TRUE(w.Service().HoldsAnswers());
        w.Service().ReleaseAnswers();
        ASSERT_TRUE(w.WaitUntilDone());

        // The order's lines as the answer brought them, the typing kept: the new line below them.
        const DrawnRows lines = w.ExpectRows(goods, 4);
        EXPECT_TRUE(lines[0].Has("布匹"));
        EXPECT_TRUE(lines[1].Has("布匹样品"));
        EXPECT_TRUE(lines[1].Has("0.4"));
        EXPECT_TRUE(lines[2].Has("电视机"));
        EXPECT_TRUE(lines[2].Has("5"));
        EXPECT_TRUE(lines[3].Has("合计"));
        w.SavePng(editor, "torder-t2-line-typed-while-lines-came");

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall update = w.ExpectCall("/api/updateRZTOrder");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, update.json.c_str(), static_cast<int>(update.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        const CAPPParamItem* order =
            items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
        const CAPPParamItem* cargo = order != nullptr ? order->FindChild("RZ_T_ORDER_CARGO_LIST") : nullptr;
        ASSERT_NE(cargo, nullptr) << update.json;
        std::map<std::string, const CAPPParamItem*> byGoods;
        for (const auto& line : cargo->children)
            byGoods[platform::Utf8ToGbkString(line->GetChildValue("goods_name"))] = line.get();
        ASSERT_EQ(byGoods.size(), 3U) << update.json;
        ASSERT_TRUE(byGoods.count("布匹") && byGoods.count("布匹样品") && byGoods.count("电视机"))
            << update.json;
        // The stored lines go by their ids, the new one without.
        EXPECT_FALSE(byGoods["布匹"]->GetChildValue("id").empty());
        EXPECT_FALSE(byGoods["布匹样品"]->GetChildValue("id").empty());
        EXPECT_NE(byGoods["布匹"]->GetChildValue("id"), byGoods["布匹样品"]->GetChildValue("id"));
        EXPECT_EQ(byGoods["布匹样品"]->GetChildValue("volume"), "0.4");
        EXPECT_EQ(byGoods["电视机"]->GetChildValue("id"), "");
        EXPECT_EQ(byGoods["电视机"]->GetChildValue("piece"), "5");
    });
}

} // namespace
