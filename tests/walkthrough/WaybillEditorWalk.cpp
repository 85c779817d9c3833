// The waybill editor from 运单管理: 开单 enters a new waybill that the stand-in takes and the list
// then shows; 修改 on a listed waybill posts the change; 发货历史 lists the consignor's earlier
// waybills with what is still unsettled; F1 shows the consignor's note to read and change.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace waybill_editor_walk
{

using namespace waybill_editor_steps;

const char* kConsignor = "杭州恒达纺织有限公司";

// The parsed "items" → first "item" of a posted request.
struct PostedWaybill {
    CAPPParamItem tree;
    const CAPPParamItem* item = nullptr;
};

void ReadPosted(const FakeCall& call, PostedWaybill& posted)
{
    (void)ParseJsonText(&posted.tree, call.json.c_str(), static_cast<int>(call.json.size()));
    const CAPPParamItem* items = posted.tree.FindChild("items");
    posted.item = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

std::string Utf8(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// Shows: 开单: a waybill typed with its goods is saved whole; the editor and the list show its number, goods and count
TEST(WaybillEditorWalk, ANewWaybillIsPostedWholeAndTheListShowsIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        // The branch's sample waybills (the statements' six owing ones among them) and the departure
        // warehouse's 8.
        HWND grid = OpenWaybills(w);
        w.Expect("共56条记录", w.Root(grid));
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", kConsignor);
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", "宁波海曙百货商行");
        w.Key(VK_TAB);
        TypeIntoGoodsCell(w, editor, "货物名称", "棉布");
        Choose(w, editor, "送货方式:", "送货");
        Choose(w, editor, "结算方式:", "现付");
        w.SavePng(editor, "editor-typed");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertRZSOrder");
        PostedWaybill posted;
        ReadPosted(insert, posted);
        ASSERT_NE(posted.item, nullptr) << insert.json;
        EXPECT_FALSE(IsPositiveIntString(posted.item->GetChildValue("id")));
        EXPECT_EQ(posted.item->GetChildValue("dest_station"), Utf8("宁波"));
        EXPECT_EQ(posted.item->GetChildValue("origin_station"), Utf8("杭州总部"));
        EXPECT_EQ(posted.item->GetChildValue("consignor_name"), Utf8(kConsignor));
        EXPECT_EQ(posted.item->GetChildValue("consignee_name"), Utf8("宁波海曙百货商行"));
        EXPECT_EQ(posted.item->GetChildValue("delivery_type"), "delivery");
        EXPECT_EQ(posted.item->GetChildValue("settlement_type"), "prepay");
        EXPECT_EQ(posted.item->GetChildValue("shipping_order_state"), "draft");
        const CAPPParamItem* goods = posted.item->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
        ASSERT_TRUE(goods != nullptr && !goods->children.empty()) << insert.json;
        EXPECT_EQ(goods->children.front()->GetChildValue("goods_name"), Utf8("棉布"));
        EXPECT_EQ(goods->children.front()->GetChildValue("iseq"), "1");

        // The editor now shows the saved waybill under the number the stand-in gave it, and the
        // list has it among its rows.
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Expect("运单信息【HZ2612190001】");
        w.SavePng(editor, "editor-saved");
        w.Click("退出", editor);
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612190001"), kConsignor);
        // The new row shows its goods as the listed ones do, and the count takes it in.
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612190001"), "棉布");
        const Spot count = w.Expect("共57条记录", w.Root(grid));
        // The new count stands alone where the old one was: what shows equals a clean repaint.
        HWND page = w.Root(grid);
        const RECT frame = WindowRectOf(w, page);
        const platform::test::Snapshot shown = w.Render(page);
        w.WaitUntil([page] {
            RedrawWindow(page, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            return true;
        });
        const platform::test::Snapshot clean = w.Render(page);
        int stale = 0;
        for (int y = count.box.top - frame.top; y < count.box.bottom - frame.top; ++y)
            for (int x = count.box.left - frame.left; x < count.box.right - frame.left; ++x)
                stale += shown.Pixel(x, y) != clean.Pixel(x, y) ? 1 : 0;
        EXPECT_EQ(stale, 0) << "the count is drawn over the one before it";
        w.SavePng(w.Root(grid), "waybills-with-new");
    });
}

// The goods grid's first row: the cell under the column's header retyped whole.
void RetypeGoodsCell(Walkthrough& w, HWND editor, const std::string& column, const std::string& text)
{
    const Spot header = w.Expect(column, editor);
    w.DoubleClickAt(POINT{header.Centre().x, header.box.bottom + 14});
    w.Key('A', MK_CONTROL);
    w.Type(text);
    w.Key(VK_RETURN);
}

// Shows: 修改 of a saved waybill's goods: the list's row shows the new 货物名称, 包装 and 件数
TEST(WaybillEditorWalk, ChangedGoodsOfASavedWaybillShowInItsListRow)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", kConsignor);
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", "宁波海曙百货商行");
        w.Key(VK_TAB);
        RetypeGoodsCell(w, editor, "货物名称", "棉布");
        RetypeGoodsCell(w, editor, "包装", "纸箱");
        RetypeGoodsCell(w, editor, "数量(件)", "2");
        Choose(w, editor, "送货方式:", "送货");
        Choose(w, editor, "结算方式:", "现付");
        w.MarkCalls();
        w.Click("保存", editor);
        (void)w.ExpectCall("/api/insertRZSOrder");
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Expect("运单信息【HZ2612190001】");

        // The same waybill changed: other goods, another package, more pieces.
        w.Click("修改", editor);
        RetypeGoodsCell(w, editor, "货物名称", "涤纶");
        RetypeGoodsCell(w, editor, "包装", "木箱");
        RetypeGoodsCell(w, editor, "数量(件)", "7");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall update = w.ExpectCall("/api/updateRZSOrder");
        EXPECT_NE(update.json.find(Utf8("涤纶")), std::string::npos) << update.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("运单信息【HZ2612190001】");
        for (const char* shown : {"涤纶", "木箱", "7"})
            w.ExpectInRow(grid, RowOf(w, grid, "HZ2612190001"), shown);
        const GridRow changed = w.Rows(grid)[RowOf(w, grid, "HZ2612190001")];
        EXPECT_FALSE(changed.Has("棉布"));
        EXPECT_FALSE(changed.Has("纸箱"));
        w.SavePng(w.Root(grid), "waybills-with-changed-goods");
    });
}

// Shows: 开单: with 收货单位's list open, a double-clicked goods cell takes the goods name; 收货单位 keeps its own
TEST(WaybillEditorWalk, AGoodsCellDoubleClickedWhileTheConsigneeListIsOpenTakesTheGoodsName)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", kConsignor);
        w.Key(VK_TAB);
        // No Tab: straight from the consignee's box, its list open, into the goods grid.
        w.TypeInto("收货单位:", "南京");
        // The look-up's answer drops the consignees the service knows under the typing.
        ASSERT_TRUE(ExpectTextHolding(w, "南京苏宁电器物流中心"));
        w.SavePng(editor, "editor-consignee-list-open");
        TypeIntoGoodsCell(w, editor, "货物名称", "棉布");
        Choose(w, editor, "送货方式:", "送货");
        Choose(w, editor, "结算方式:", "现付");
        w.SavePng(editor, "editor-consignee-then-goods");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertRZSOrder");
        PostedWaybill posted;
        ReadPosted(insert, posted);
        ASSERT_NE(posted.item, nullptr) << insert.json;
        EXPECT_EQ(posted.item->GetChildValue("consignee_name"), Utf8("南京")) << insert.json;
        const CAPPParamItem* goods = posted.item->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
        ASSERT_TRUE(goods != nullptr && !goods->children.empty()) << insert.json;
        EXPECT_EQ(goods->children.front()->GetChildValue("goods_name"), Utf8("棉布")) << insert.json;
    });
}

// Shows: 开单's 送货方式 offers each kind once, by its own name, and 送货上门 is saved as such
TEST(WaybillEditorWalk, TheDeliveryKindsAreOfferedOnceEachAndTheChosenOneIsSaved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        const Spot label = w.Expect("送货方式:", editor);
        const RECT box = FieldRight(w, editor, label);
        w.ClickAt(POINT{box.right - 8, (box.top + box.bottom) / 2});
        // The list it drops is a window of its own, over the editor.
        std::vector<std::string> offered;
        EXPECT_TRUE(w.WaitFor([&] {
            offered.clear();
            for (const Spot& s : w.Texts())
                if (s.window != nullptr && w.Root(s.window) != editor &&
                    w.Root(s.window) == w.Root(w.Texts().front().window))
                    offered.push_back(s.text);
            return std::find(offered.begin(), offered.end(), std::string("自提")) != offered.end();
        }));
        EXPECT_EQ(Joined(offered), Joined({"自提", "送货", "送货上门"}));
        w.Click("送货上门");
        w.Expect("送货上门", editor);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", kConsignor);
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", "宁波海曙百货商行");
        w.Key(VK_TAB);
        TypeIntoGoodsCell(w, editor, "货物名称", "棉布");
        Choose(w, editor, "结算方式:", "现付");
        w.MarkCalls();
        w.Click("保存", editor);
        PostedWaybill posted;
        ReadPosted(w.ExpectCall("/api/insertRZSOrder"), posted);
        ASSERT_NE(posted.item, nullptr);
        EXPECT_EQ(posted.item->GetChildValue("delivery_type"), "home_delivery");
        w.SavePng(editor, "editor-delivery-kinds");
    });
}

// Shows: 运单录入's 退出 with a typed consignor asks first: 否 keeps the input, 是 closes; untouched, it closes at once
TEST(WaybillEditorWalk, ExitWithTypedInputAsksBeforeDroppingIt)
{
    const std::string question = "该运单已修改但还没有保存，您确认要放弃修改并退出吗？";
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([&question](Walkthrough& w) {
        (void)OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("发货单位:", kConsignor);
        w.Key(VK_TAB);
        w.Click("退出", editor);
        HWND box = w.Root(w.Expect(question).window);
        w.SavePng(box, "editor-exit-question");
        w.Click("否", box);
        w.ExpectGone(question);
        w.Expect(kConsignor, editor);
        w.Click("退出", editor);
        box = w.Root(w.Expect(question).window);
        w.Click("是", box);
        w.ExpectGone("运单录入");
        // An editor nothing was typed into closes without a question.
        editor = OpenNewWaybill(w);
        w.Click("退出", editor);
        w.ExpectGone("运单录入");
        EXPECT_FALSE(w.Find(question));
    });
}

// Shows: 修改 on a listed waybill posts the change under its id
TEST(WaybillEditorWalk, ModifyOnAListedWaybillPostsTheChangeByItsId)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        const size_t row = RowOf(w, grid, "HZ2612170001");
        w.DoubleClickAt(w.Rows(grid)[row].cells.front().Centre());
        const Spot title = w.Expect("运单信息【HZ2612170001】");
        HWND editor = w.Root(title.window);
        w.Expect(kConsignor, editor);
        w.Click("修改", editor);
        w.Expect("送货", editor);
        // Another branch's waybill: the consignee's side is what the user may change.
        Spot contact;
        for (const Spot& s : w.Texts())
            if (s.text == "联 系 人:" && w.Root(s.window) == editor && s.box.left > contact.box.left)
                contact = s;
        ASSERT_TRUE(contact);
        for (const Spot& box : w.EditBoxes(editor)) {
            if (box.box.left > contact.box.right && box.box.top < contact.box.bottom &&
                box.box.bottom > contact.box.top) {
                w.TypeIntoBox(box, "张经理");
                break;
            }
        }
        w.Key(VK_TAB);
        w.SavePng(editor, "editor-modify-typed");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall update = w.ExpectCall("/api/updateRZSOrder");
        PostedWaybill posted;
        ReadPosted(update, posted);
        ASSERT_NE(posted.item, nullptr) << update.json;
        EXPECT_EQ(posted.item->GetChildValue("id"), "61001");
        EXPECT_EQ(posted.item->GetChildValue("delivery_type"), "delivery");
        EXPECT_EQ(posted.item->GetChildValue("consignee_contact"), Utf8("张经理"));
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZSOrder").empty());
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.SavePng(editor, "editor-modified");
    });
}

// Shows: 开单's 发货历史 lists the consignor's waybills; 标记未结账运单 paints the unsettled ones green
TEST(WaybillEditorWalk, HistoryListsTheConsignorsWaybillsAndMarksTheUnsettledOnesGreen)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("发货单位:", kConsignor);
        // Tab closes the name history the typing opened.
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("发货历史", editor);
        const FakeCall unpaid = w.ExpectCall("/api/queryConsignorUnpaid");
        EXPECT_NE(unpaid.json.find(Utf8(kConsignor)), std::string::npos) << unpaid.json;
        w.ExpectCall("/api/queryRZSOrderGoodsList");
        HWND history = w.Root(w.Expect("标记未结账运单").window);
        w.Expect("到付未结:", history);
        HWND list = w.Grid("托运单号");
        ASSERT_NE(list, nullptr);
        const std::vector<GridRow> rows = w.ExpectRows(list, 2);
        w.SavePng(history, "consignor-history");
        // Ticking the box paints the unsettled rows green; before, none is.
        const auto greenRows = [&] {
            const RECT top = WindowBox(w, history);
            const platform::test::Snapshot shot = w.Render(history);
            int green = 0;
            for (const GridRow& r : w.Rows(list)) {
                const Spot& cell = r.cells.front();
                const COLORREF c = shot.Pixel(cell.box.left - top.left - 2, cell.Centre().y - top.top);
                green += c == RGB(152, 245, 152) ? 1 : 0;
            }
            return green;
        };
        EXPECT_EQ(greenRows(), 0);
        w.ClickAt(w.Expect("标记未结账运单", history).Centre());
        // The rows repaint once the unsettled waybills are marked: as long as a step may wait.
        int green = 0;
        (void)w.WaitFor([&] { return (green = greenRows()) > 0; });
        EXPECT_GT(green, 0) << "no row is painted as unsettled";
        EXPECT_LT(static_cast<size_t>(green), w.Rows(list).size()) << "settled rows are painted too";
        w.SavePng(history, "consignor-history-marked");
        w.Click("×", history);
        w.ExpectGone("标记未结账运单");
        LeaveUnsavedWaybill(w, editor);
    });
}

// Shows: 开单: F1 shows the consignor's note (发货人便签) and saves a change
TEST(WaybillEditorWalk, F1ShowsTheConsignorsNoteAndSavesAChange)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("发货单位:", kConsignor);
        w.MarkCalls();
        w.Key(VK_F1);
        const FakeCall query = w.ExpectCall("/api/queryConsignorRemark");
        EXPECT_NE(query.json.find(Utf8(kConsignor)), std::string::npos) << query.json;
        const Spot title = w.Expect("发货人便签");
        HWND note = w.Root(title.window);
        EXPECT_NE(note, editor);
        w.Expect("老客户，月结。每周三固定发货，超过2吨需提前一天预约车辆。", note);
        w.SavePng(note, "consignor-note");
        w.Click("修改", note);
        const std::vector<Spot> boxes = w.EditBoxes(note);
        ASSERT_FALSE(boxes.empty());
        w.TypeIntoBox(boxes.back(), "月结客户，周三发货");
        w.MarkCalls();
        w.Click("保存", note);
        const FakeCall save = w.ExpectCall("/api/updateConsignorRemark");
        PostedWaybill posted;
        ReadPosted(save, posted);
        ASSERT_NE(posted.item, nullptr) << save.json;
        EXPECT_EQ(posted.item->GetChildValue("consignor_name"), Utf8(kConsignor));
        EXPECT_EQ(posted.item->GetChildValue("remark"), Utf8("月结客户，周三发货"));
        EXPECT_TRUE(posted.item->GetChildValue("id").empty());
        w.Click("×", note);
        w.ExpectGone("发货人便签");
        LeaveUnsavedWaybill(w, editor);
    });
}

// Offline (离线登录 after an earlier online login on this machine), 保存 keeps the waybill in the
// local store: nothing goes to the stand-in, and the offline list shows it for a later upload.
// Shows: 离线登录 → 开单 → 保存 keeps the waybill in the local list; nothing reaches the service
TEST(WaybillEditorWalk, OfflineTheSavedWaybillStaysInTheLocalListForALaterUpload)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { w.LogIn(); });
    const size_t callsOnline = walk.Service().Calls().size();
    walk.Run([](Walkthrough& w) {
        const std::vector<Spot> boxes = w.ExpectEditBoxes(nullptr, 2);
        ASSERT_GE(boxes.size(), 2U) << "no login window";
        w.TypeLogIn(boxes);
        w.Click("离线登录");
        w.Key(VK_RETURN);
        w.Expect("开单");
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", kConsignor);
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", "宁波江东五金店");
        w.Key(VK_TAB);
        // The program has handled the parties as typed (filling or clearing the consignor's terms)
        // before the terms are chosen: on a loaded machine the keys can run ahead of it.
        ASSERT_TRUE(w.WaitUntilDone());
        Choose(w, editor, "送货方式:", "送货");
        Choose(w, editor, "结算方式:", "现付");
        w.Click("保存", editor);
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        HWND list = w.Grid("托运单号");
        ASSERT_NE(list, nullptr);
        w.ExpectInRow(list, 0, kConsignor);
        w.ExpectInRow(list, 0, "宁波");
        w.SavePng(w.Root(list), "offline-list-with-new");
    });
    // Nothing of the offline session reached the stand-in.
    std::vector<FakeCall> calls = walk.Service().Calls();
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(callsOnline));
    for (const FakeCall& call : calls)
        EXPECT_NE(call.path, "/api/insertRZSOrder");
}

} // namespace waybill_editor_walk
