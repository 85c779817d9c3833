// The counter clerk's 开单 as a new user types it: Tab, not Enter, from cell to cell of the goods
// row, and a save that is refused for an empty 送货方式. The row as drawn holds what was typed
// before each Tab, the save posts it, and the refusal comes in a box titled with the program's
// name on the window face every dialog has (not an untitled black one).

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace counter_clerk_entry_walk
{

using namespace waybill_editor_steps;

const std::string kConsignor = "杭州恒达纺织有限公司";
const std::string kConsignee = "宁波海曙百货商行";
const std::string kDeliveryRefused = "【送货方式:】的内容不能为空，请输入正确内容后再保存!";

// The goods cell under the caption double-clicked, typed into and left with Tab.
void TypeIntoGoodsCellThenTab(Walkthrough& w, HWND editor, const std::string& column, const std::string& text)
{
    const Spot header = w.Expect(column, editor);
    w.DoubleClickAt(POINT{header.Centre().x, header.box.bottom + 14});
    w.Type(text);
    w.Key(VK_TAB);
}

// The goods grid of the editor: the one whose header reads 件数.
HWND GoodsGrid(Walkthrough& w, HWND editor)
{
    const Spot header = w.Expect("数量(件)", editor);
    return header.window;
}

// Shows: 开单 with Tab from cell to cell of the goods row: the row shows 棉布 and 3 as typed, 保存 refused for 送货方式 in a titled box, then posts piece 3
TEST(CounterClerkEntryWalk, TabInTheGoodsRowKeepsWhatWasTypedAndTheSavePostsIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", kConsignor);
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", kConsignee);
        w.Key(VK_TAB);
        // Tab goes on to the next cell of the row, as Enter does: the count is typed straight on.
        TypeIntoGoodsCellThenTab(w, editor, "货物名称", "棉布");
        w.Type("3");
        w.Key(VK_TAB);
        HWND goods = GoodsGrid(w, editor);
        ASSERT_NE(goods, nullptr);
        ASSERT_TRUE(w.WaitFor([&] {
            const std::vector<GridRow> rows = w.Rows(goods);
            return !rows.empty() && CellUnder(w, goods, rows.front(), "数量(件)").text == "3" &&
                   CellUnder(w, goods, rows.front(), "货物名称").text == "棉布";
        })) << "the goods row does not show what was typed before Tab";
        Choose(w, editor, "结算方式:", "现付");

        // 送货方式 left empty: the save is refused in the program's own box.
        w.Click("保存", editor);
        HWND box = w.Root(w.Expect(kDeliveryRefused).window);
        std::string caption;
        LONG style = 0;
        ASSERT_TRUE(w.WaitUntil([&] {
            char text[128] = {};
            GetWindowText(box, text, sizeof text);
            caption = text;
            style = GetWindowLong(box, GWL_STYLE);
            return true;
        }));
        EXPECT_EQ(caption, "岚舟物流云") << "the refusal's box has no title";
        EXPECT_EQ(style & WS_CAPTION, WS_CAPTION) << "the refusal's box has no title bar";
        // Its face, left of the text, is the dialogs' light face, not near black.
        const platform::test::Snapshot picture = w.Render(box);
        ASSERT_GT(picture.width, 10);
        const COLORREF face = picture.Pixel(4, picture.height / 2);
        EXPECT_GT(GetRValue(face) + GetGValue(face) + GetBValue(face), 3 * 160)
            << "the box is painted dark: " << std::hex << face;
        w.SavePng(box, "waybill-refused-delivery-kind");
        w.Click("确定", box);
        w.ExpectGone(kDeliveryRefused);

        Choose(w, editor, "送货方式:", "送货");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertRZSOrder");
        CAPPParamItem sent;
        (void)ParseJsonText(&sent, insert.json.c_str(), static_cast<int>(insert.json.size()));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_TRUE(items != nullptr && !items->children.empty()) << insert.json;
        const CAPPParamItem* lines = items->children.front()->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
        ASSERT_TRUE(lines != nullptr && !lines->children.empty()) << insert.json;
        const CAPPParamItem& line = *lines->children.front();
        EXPECT_EQ(line.GetChildValue("goods_name"), platform::GbkToUtf8String("棉布")) << insert.json;
        EXPECT_EQ(line.GetChildValue("piece"), "3") << insert.json;
        DismissNotice(w, "保存信息成功!");
        w.Click("退出", editor);
    });
}

} // namespace counter_clerk_entry_walk
