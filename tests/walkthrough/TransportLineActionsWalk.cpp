// A transport node dispatched from 订单管理 and saved with three T orders, then worked on as a
// dispatcher does: each line's arrival, cancellation and rejection and their undoing by the
// buttons over the lines (the posted line, the buttons that follow the reply), and 费用分摊,
// where the freight's share type is changed to 按票 and the next freight is shared by it; a saved
// line deleted after its question, kept when the question is answered 否.

#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceTOrderChain.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

// Types into the box right of the caption on its line in the window.
void LineActionsTypeBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.left &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    if (!best) {
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
        return;
    }
    w.TypeIntoBox(best, text);
}

// The lines of a posted save, in the order sent.
std::vector<const CAPPParamItem*> SentLines(const FakeCall& call, CAPPParamItem& tree)
{
    std::vector<const CAPPParamItem*> lines;
    if (!ParseJsonText(&tree, call.json.c_str(), static_cast<int>(call.json.size())))
        return lines;
    const CAPPParamItem* items = tree.FindChild("items");
    const CAPPParamItem* node = items != nullptr ? items->FindChild("item") : nullptr;
    const CAPPParamItem* relate = node != nullptr ? node->FindChild("RZ_TRANSPORT_RELATE_ORDER") : nullptr;
    if (relate != nullptr)
        for (const auto& line : relate->children)
            lines.push_back(line.get());
    return lines;
}

// The ids of the lines a per-line action posted.
std::vector<std::string> PostedIds(const FakeCall& call)
{
    CAPPParamItem tree;
    std::vector<std::string> ids;
    if (!ParseJsonText(&tree, call.json.c_str(), static_cast<int>(call.json.size())))
        return ids;
    if (const CAPPParamItem* items = tree.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

// The editor's button with this caption (the grid's headings never read like one).
bool ButtonOn(Walkthrough& w, HWND editor, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, editor));
}

// Waits until the button shows the enabled state; fails when it never does.
void ExpectButton(Walkthrough& w, HWND editor, const std::string& caption, bool enabled)
{
    (void)w.WaitFor([&] { return ButtonOn(w, editor, caption) == enabled; });
    EXPECT_EQ(ButtonOn(w, editor, caption), enabled) << platform::GbkToUtf8String(caption);
}

// Makes the line in display order current by a click on its first cell (the lines show their
// goods and quantities, not the T orders' numbers).
void ClickLine(Walkthrough& w, HWND lines, size_t index)
{
    const std::vector<GridRow> rows = w.ExpectRows(lines, index + 1);
    if (rows.size() <= index || rows[index].cells.empty()) {
        ADD_FAILURE() << "no line " << index;
        return;
    }
    w.ClickAt(rows[index].cells.front().Centre());
}

struct SavedTransport {
    HWND editor = nullptr;
    HWND lines = nullptr;
};

// Waits for a text that starts so; returns it (empty when none shows).
std::string ExpectStarting(Walkthrough& w, const std::string& head)
{
    std::string shown;
    if (w.WaitFor([&] {
            for (const Spot& spot : w.Texts())
                if (spot.text.rfind(head, 0) == 0 && shown.empty())
                    shown = spot.text;
            return !shown.empty();
        }))
        return shown;
    ADD_FAILURE() << "nothing starts with " << platform::GbkToUtf8String(head);
    return {};
}

bool IsPositiveNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text != "0" &&
           text[0] != '0';
}

// 订单管理 → 派单 on TO2612100101, two more T orders through the picker, 运费 100, 保存.
SavedTransport DispatchAndSave(Walkthrough& w)
{
    SavedTransport saved;
    w.LogIn("dispatcher");
    w.OpenTile("订单管理");
    HWND orders = w.Grid("TO2612100101");
    if (orders == nullptr) {
        ADD_FAILURE() << "no T-order list";
        return saved;
    }
    w.ExpectRows(orders, 14);
    w.Click("TO2612100101", orders);
    w.Click("派单");
    saved.editor = w.ExpectWindow("运输节点信息");
    saved.lines = w.Grid();
    w.ExpectRows(saved.lines, 1);
    w.ExpectCall("/api/queryFeeShareType");
    LineActionsTypeBeside(w, saved.editor, "供应商", "顺达物流");
    w.Key(VK_TAB);
    w.Click("添加", saved.editor);
    HWND picker = w.ExpectWindow("新增货物");
    w.DoubleClick("TO2612100102", picker);
    w.DoubleClick("TO2612100103", picker);
    w.Click("确定", picker);
    w.ExpectGone("新增货物");
    w.ExpectRows(saved.lines, 3);
    LineActionsTypeBeside(w, saved.editor, "运费", "100");
    w.Key(VK_TAB);
    w.MarkCalls();
    w.Click("保存", saved.editor);
    const FakeCall insert = w.ExpectCall("/api/v1/transport/insert");
    CAPPParamItem tree;
    EXPECT_EQ(SentLines(insert, tree).size(), 3u);
    // Saved, the node is captioned by the number the service gave it.
    (void)ExpectStarting(w, "运输节点信息【YS");
    return saved;
}

// Shows: a transport node's buttons post 到货确认, 放空, 拒收 and their undoing for the current line
TEST(TransportLineActionsWalk, EachLineIsArrivedCancelledAndRejectedAndTakenBackByItsButtons)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const SavedTransport t = DispatchAndSave(w);
        ASSERT_NE(t.editor, nullptr);
        const HWND editor = t.editor;
        std::string secondLine; // the id the first action posts for the second line

        // The second line becomes current; it set off with the transport.
        ClickLine(w, t.lines, 1);
        ExpectButton(w, editor, "到货确认", true);
        ExpectButton(w, editor, "取消到货", false);
        ExpectButton(w, editor, "拒收", true);
        ExpectButton(w, editor, "取消拒收", false);
        w.SavePng(editor, "transport-line-working");

        // Each step: the button, the path it posts to, and the buttons once the reply is in.
        struct Step {
            const char* button;
            const char* path;
            bool arrived, unarrived, reject, unreject;
        };
        const Step steps[] = {
            {"到货确认", "/api/v1/transport/order/arrived", false, true, false, false},
            {"取消到货", "/api/v1/transport/order/unarrived", true, false, true, false},
            {"放空", "/api/v1/transport/order/cancel", false, false, false, false},
            {"取消放空", "/api/v1/transport/order/uncancel", true, false, true, false},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.path);
            w.MarkCalls();
            w.Click(step.button, editor);
            const FakeCall posted = w.ExpectCall(step.path);
            // Only the current line goes, by its id.
            const std::vector<std::string> ids = PostedIds(posted);
            ASSERT_EQ(ids.size(), 1u) << posted.json;
            EXPECT_TRUE(IsPositiveNumber(ids[0])) << posted.json;
            if (secondLine.empty())
                secondLine = ids[0];
            EXPECT_EQ(ids[0], secondLine) << posted.json;
            ClickLine(w, t.lines, 1);
            ExpectButton(w, editor, "到货确认", step.arrived);
            ExpectButton(w, editor, "取消到货", step.unarrived);
            ExpectButton(w, editor, "拒收", step.reject);
            ExpectButton(w, editor, "取消拒收", step.unreject);
        }

        // 拒收 asks its remark first: closed without OK nothing goes.
        w.MarkCalls();
        w.Click("拒收", editor);
        HWND prompt = w.Root(w.Expect("拒收备注:").window);
        w.Click("取消", prompt);
        w.ExpectGone("拒收备注:");
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/transport/order/reject").empty());
        w.Click("拒收", editor);
        prompt = w.Root(w.Expect("拒收备注:").window);
        w.TypeIntoBox(w.ExpectEditBoxes(prompt, 1).front(), "外箱破损");
        w.SavePng(prompt, "transport-reject-remark");
        w.Click("确定", prompt);
        const FakeCall reject = w.ExpectCall("/api/v1/transport/order/reject");
        EXPECT_EQ(PostedIds(reject), std::vector<std::string>{secondLine}) << reject.json;
        EXPECT_NE(reject.json.find(R"("reject_remark":")" + platform::GbkToUtf8String("外箱破损") + "\""),
                  std::string::npos)
            << reject.json;
        ClickLine(w, t.lines, 1);
        ExpectButton(w, editor, "取消拒收", true);
        ExpectButton(w, editor, "到货确认", false);

        // A rejected line is neither arrived nor cancelled: those buttons post nothing for it.
        w.MarkCalls();
        w.Click("取消拒收", editor);
        const FakeCall unreject = w.ExpectCall("/api/v1/transport/order/unreject");
        EXPECT_EQ(PostedIds(unreject), std::vector<std::string>{secondLine}) << unreject.json;

        // The other lines were never touched: the first still takes 到货确认.
        ClickLine(w, t.lines, 0);
        ExpectButton(w, editor, "到货确认", true);
        w.MarkCalls();
        w.Click("到货确认", editor);
        const FakeCall first = w.ExpectCall("/api/v1/transport/order/arrived");
        const std::vector<std::string> firstIds = PostedIds(first);
        ASSERT_EQ(firstIds.size(), 1u) << first.json;
        EXPECT_TRUE(IsPositiveNumber(firstIds[0])) << first.json;
        EXPECT_NE(firstIds[0], secondLine);
        ExpectReadablePicture(w, editor, "transport-line-actions");
        walk_picture::ExpectTextsInside(w, editor);
        // The six buttons over the lines stand apart from one another.
        const char* actions[] = {"到货确认", "取消到货", "放空", "取消放空", "拒收", "取消拒收"};
        for (size_t i = 0; i < std::size(actions); ++i)
            for (size_t j = i + 1; j < std::size(actions); ++j)
                EXPECT_FALSE(walk_picture::BoxesMeet(w.Expect(actions[i], editor).box,
                                                     w.Expect(actions[j], editor).box))
                    << platform::GbkToUtf8String(actions[i]) << " meets "
                    << platform::GbkToUtf8String(actions[j]);
        w.SavePng(editor, "transport-line-actions");
    });
}

// Opens the share-type cell of the row and picks the entry from its list.
void ChooseShareType(Walkthrough& w, HWND dialog, const std::string& rowText, const std::string& entry)
{
    HWND grid = w.Grid(rowText);
    (void)w.ExpectRows(grid, 1);
    const Spot share = w.CellOf(grid, rowText, "分摊方式");
    ASSERT_TRUE(share) << "no row " << platform::GbkToUtf8String(rowText);
    const POINT cell = share.Centre();
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Key(VK_DOWN);
    Spot found;
    const auto offered = [&] {
        for (const Spot& spot : w.Texts())
            if (spot.window != nullptr && w.Root(spot.window) != dialog && spot.text == entry) {
                found = spot;
                return true;
            }
        return false;
    };
    (void)w.WaitFor(offered);
    if (!found) {
        w.SavePng(dialog, "fee-share-no-entry");
        FAIL() << "no entry " << platform::GbkToUtf8String(entry);
    }
    w.ClickAt(found.Centre());
    // Enter closes the cell's editor on the chosen entry, once its list has closed on it.
    EXPECT_TRUE(w.WaitFor([&] { return !offered() && w.Find(entry, dialog); }))
        << "the cell does not show " << platform::GbkToUtf8String(entry);
    w.Key(VK_RETURN);
}

// Shows: a transport node's 费用分摊 sets sharing to 按票, and the next freight is shared by it
TEST(TransportLineActionsWalk, TheFreightsShareTypeIsSetToByBillAndTheNextSaveSharesByIt)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const SavedTransport t = DispatchAndSave(w);
        ASSERT_NE(t.editor, nullptr);
        const HWND editor = t.editor;

        w.MarkCalls();
        w.Click("费用分摊", editor);
        HWND dialog = w.ExpectWindow("设置费用分摊方式");
        const FakeCall asked = w.ExpectCall("/api/queryFeeShareType");
        EXPECT_NE(asked.json.find(R"("table_name":"RZ_TRANSPORT")"), std::string::npos) << asked.json;
        // One row per shared fee: the freight, shown with its stored way (by weight).
        HWND grid = w.Grid("运费");
        ASSERT_NE(grid, nullptr);
        w.ExpectInRow(grid, 0, "重量");
        ChooseShareType(w, dialog, "运费", "按票");
        w.ExpectInRow(grid, 0, "按票");
        w.SavePng(dialog, "fee-share-types");
        ExpectReadablePicture(w, dialog, "fee-share-types");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall stored = w.ExpectCall("/api/updateFeeShareType");
        CAPPParamItem tree;
        ASSERT_TRUE(ParseJsonText(&tree, stored.json.c_str(), static_cast<int>(stored.json.size())));
        const CAPPParamItem* items = tree.FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), 1u) << stored.json;
        const CAPPParamItem* row = items->children.front().get();
        EXPECT_EQ(row->GetChildValue("table_name"), "RZ_TRANSPORT");
        EXPECT_EQ(row->GetChildValue("fee_type"), "r_freight");
        EXPECT_EQ(row->GetChildValue("share_type"), "bill");
        EXPECT_EQ(row->GetChildValue("iseq"), "1");

        // Closing asks the editor's share types again.
        w.MarkCalls();
        w.Click("退出", dialog);
        w.ExpectGone("设置费用分摊方式");
        const FakeCall again = w.ExpectCall("/api/queryFeeShareType");
        EXPECT_NE(again.json.find(R"("table_name":"RZ_TRANSPORT")"), std::string::npos) << again.json;

        // 修改, and a new freight is shared by the new way: 101 over three lines in whole yuan,
        // the rest on the last.
        w.Click("修改", editor);
        LineActionsTypeBeside(w, editor, "运费", "101");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall update = w.ExpectCall("/api/v1/transport/update");
        CAPPParamItem sent;
        const std::vector<const CAPPParamItem*> lines = SentLines(update, sent);
        ASSERT_EQ(lines.size(), 3u) << update.json;
        const char* shares[] = {"33", "33", "35"};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(lines[i]->GetChildValue("r_freight"), shares[i]) << i;
            // The saved lines go by the ids the service gave them, in their order.
            EXPECT_TRUE(IsPositiveNumber(lines[i]->GetChildValue("id"))) << i;
            if (i > 0) {
                EXPECT_GT(std::stoll(lines[i]->GetChildValue("id")),
                          std::stoll(lines[i - 1]->GetChildValue("id")));
            }
            EXPECT_EQ(lines[i]->GetChildValue("iseq"), std::to_string(i + 1)) << i;
        }
        w.SavePng(editor, "transport-shared-by-bill");
    });
}

// The ids of the lines the store holds for the transport numbered so.
std::vector<std::string> StoredLineIds(Walkthrough& w, const std::string& number)
{
    FakeRecordStore& store = w.Service().RecordStore();
    const std::vector<FakeRecordStore::Record> transports =
        store.Query(kTransportRecords, {{"t_number", {number}}});
    std::vector<std::string> ids;
    if (transports.size() != 1)
        return ids;
    for (const FakeRecordStore::Record& line :
         store.Query(kTransportLineRecords, {{"transport_id", {transports.front().at("id")}}}))
        ids.push_back(line.at("id"));
    return ids;
}

// The question box showing the text among its words (it draws its whole text as one piece);
// no spot when none shows.
Spot ExpectQuestion(Walkthrough& w, const std::string& part)
{
    Spot asked;
    const bool shown = w.WaitFor([&] {
        for (const Spot& spot : w.Texts())
            if (spot.text.find(part) != std::string::npos) {
                asked = spot;
                return true;
            }
        return false;
    });
    EXPECT_TRUE(shown) << "no question holds " << platform::GbkToUtf8String(part);
    return asked;
}

// Shows: a transport node's saved line is deleted by 删除 after its question naming the node's number: 否 keeps it and sends nothing, 是 saves the node without it
TEST(TransportLineActionsWalk, ASavedLineIsDeletedOnlyWhenItsQuestionIsAnsweredYes)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const SavedTransport t = DispatchAndSave(w);
        ASSERT_NE(t.editor, nullptr);
        const HWND editor = t.editor;
        const std::string caption = ExpectStarting(w, "运输节点信息【YS");
        const std::string number = caption.substr(std::string("运输节点信息【").size(),
                                                  caption.find("】") - std::string("运输节点信息【").size());
        ASSERT_EQ(number.rfind("YS", 0), 0u) << platform::GbkToUtf8String(caption);
        const std::vector<std::string> before = StoredLineIds(w, number);
        ASSERT_EQ(before.size(), 3u);
        const std::string question = "您真的要删除单号为【" + number + "】的记录吗?";
        // Each line's goods as the list shows them, the second line's to be deleted.
        FakeRecordStore& store = w.Service().RecordStore();
        const auto goodsOf = [&](const std::string& lineId) {
            const std::optional<FakeRecordStore::Record> line = store.Find(kTransportLineRecords, lineId);
            return line ? line->at("goods_name") : std::string();
        };
        const std::string deletedGoods = platform::Utf8ToGbkString(goodsOf(before[1]));
        const std::vector<std::string> keptGoods{platform::Utf8ToGbkString(goodsOf(before[0])),
                                                 platform::Utf8ToGbkString(goodsOf(before[2]))};
        ASSERT_FALSE(deletedGoods.empty());

        // 否: the line stays, on the screen and in the books, and nothing is sent.
        ClickLine(w, t.lines, 1);
        w.MarkCalls();
        w.Click("删除", editor);
        const Spot asked = ExpectQuestion(w, question);
        ASSERT_TRUE(asked);
        EXPECT_NE(asked.text.find("删除后将不能恢复!"), std::string::npos)
            << platform::GbkToUtf8String(asked.text);
        HWND box = w.Root(asked.window);
        w.SavePng(box, "transport-line-delete-question");
        w.Click("否", box);
        EXPECT_TRUE(w.WaitUntil([&] { return IsWindow(box) == FALSE; })) << "the question stays";
        ExpectIdle(w, editor);
        w.ExpectRows(t.lines, 3);
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/transport/update").empty());
        EXPECT_EQ(StoredLineIds(w, number), before);

        // 是: the node is saved at once without the line, which leaves the books and the list.
        ClickLine(w, t.lines, 1);
        w.MarkCalls();
        w.Click("删除", editor);
        box = w.Root(ExpectQuestion(w, question).window);
        w.Click("是", box);
        const FakeCall update = w.ExpectCall("/api/v1/transport/update");
        CAPPParamItem tree;
        std::vector<std::string> sent;
        for (const CAPPParamItem* line : SentLines(update, tree))
            if (line->GetChildValue("is_deleted") != "1")
                sent.push_back(line->GetChildValue("id"));
        EXPECT_EQ(sent, (std::vector<std::string>{before[0], before[2]})) << update.json;
        ExpectIdle(w, editor);
        EXPECT_EQ(StoredLineIds(w, number), (std::vector<std::string>{before[0], before[2]}));
        // The list shows the two lines left, the deleted line's goods no longer among them.
        const auto goodsShown = [&](const char* goods) {
            for (const GridRow& row : w.Rows(t.lines))
                if (row.Has(goods))
                    return true;
            return false;
        };
        EXPECT_TRUE(w.WaitFor([&] { return !goodsShown(deletedGoods.c_str()); }))
            << "the deleted line shows again";
        for (const std::string& goods : keptGoods)
            EXPECT_TRUE(goodsShown(goods.c_str())) << platform::GbkToUtf8String(goods);
        w.SavePng(editor, "transport-line-deleted");
    });
}

} // namespace
