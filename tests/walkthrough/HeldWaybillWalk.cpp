// Waybills that came out of a damaged tavo.db without their goods lines are held back in
// 离线运单同步. Opened there by a double click, it shows in the waybill editor as it was read; the
// user adds the missing goods line and saves, and it goes up once, with that line.

#include "tests/walkthrough/DamagedStoreSteps.h"
#include "tests/walkthrough/UploadListSteps.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace held_waybill_walk
{

using namespace waybill_editor_steps;

// The demo waybill the user completes.
constexpr const char* kHeld = "HZ2612102";

std::string Utf8(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// The demo's three offline waybills in a store whose goods lines' only page is overwritten: each
// waybill reads, none with its goods lines, and the carry-over holds all three back.
void SeedStoreThatLostItsGoodsLines(Walkthrough& walk)
{
    const std::string path = walk.Folder().File("tavo.db");
    const std::string command = std::string("'") + TAVO_DEMO_WAYBILLS_TOOL + "' '" + path + "' 1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const int root = RootPage(path, "RZ_SHIPPING_ORDER_GOODS_LIST");
    ASSERT_GT(root, 1);
    std::string bytes = ReadBytes(path);
    Overwrite(bytes, PageSize(bytes), static_cast<size_t>(root), 23);
    WriteBytes(path, bytes);
}

// Picks the unit in the box at the editor's foot (the form above has a caption of the same words).
void ChooseUnit(Walkthrough& w, HWND editor, const std::string& caption, const std::string& unit)
{
    Spot lowest;
    ASSERT_TRUE(w.WaitFor([&] {
        for (const Spot& spot : w.Texts())
            if (w.Root(spot.window) == editor && spot.text == caption &&
                (!lowest || spot.box.top > lowest.box.top))
                lowest = spot;
        return static_cast<bool>(lowest);
    }));
    Spot box = lowest;
    box.box = FieldRight(w, editor, lowest);
    w.ChooseFromDropDownBox(editor, box, unit);
}

// Fault: the upload list opened nothing on a double click, or the editor saved the completed
// waybill to the service under its local id, or left it held: it never went, or went without
// the line the user added.
// Shows: 离线运单同步: a held waybill lacking its goods lines is opened by a double click, completed with a goods line in the waybill editor and saved; it then goes up once with that line, field by field
TEST(HeldWaybillWalk, AHeldWaybillIsOpenedCompletedAndSentOnceWithItsNewLine)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    SeedStoreThatLostItsGoodsLines(walk);
    walk.Run([](Walkthrough& w) {
        HWND box = w.ExpectBox("本地数据库文件已损坏");
        ASSERT_NE(box, nullptr);
        const std::string told = BoxText(w, box);
        EXPECT_NE(told.find(std::string(kHeld) + "　缺少全部货物明细"), std::string::npos) << told;
        w.Click("确定", box);
        const std::vector<Spot> login = w.ExpectEditBoxes(nullptr, 2);
        ASSERT_GE(login.size(), 2U) << "no login window";
        w.TypeLogIn(login);
        w.Key(VK_RETURN);
        // None goes: all three wait in the list.
        HWND list = w.ExpectWindow("离线运单同步");
        HWND grid = w.Grid("托运单号", list);
        w.ExpectRows(grid, 3);
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_TRUE(w.Service().TakenWaybills().empty());

        w.DoubleClick(kHeld, list);
        HWND editor = w.ExpectForm(std::string("运单信息【") + kHeld + "】");
        ASSERT_NE(editor, nullptr);
        // What was read stands in the form.
        w.Expect("杭州西湖茶行", editor);
        w.Expect("新疆天山商贸", editor);
        w.Click("修改", editor);
        TypeIntoGoodsCell(w, editor, "货物名称", "茶叶");
        TypeIntoGoodsCell(w, editor, "包装", "纸箱");
        TypeIntoGoodsCell(w, editor, "数量(件)", "12");
        // The editor asks for what the waybill never had, as for any waybill saved.
        Choose(w, editor, "送货方式:", "送货");
        ChooseUnit(w, editor, "重量:", "吨");
        ChooseUnit(w, editor, "体积:", "立方米");
        w.SavePng(editor, "held-waybill-completed");
        w.MarkCalls();
        w.Click("保存", editor);
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        // Saved in the local store: nothing went to the service under the local id.
        EXPECT_TRUE(w.Service().CallsTo("/api/updateRZSOrder").empty());
        w.Click("退出", editor);
        w.ExpectGone(std::string("运单信息【") + kHeld + "】");
        EXPECT_TRUE(w.WaitUntil([&] { return !w.Service().TakenWaybill(std::string("L") + kHeld).empty(); }));
        // The other two still wait for the user.
        ASSERT_TRUE(w.WaitUntilDone());
        w.ExpectRows(grid, 2);
        w.ExpectGone(kHeld, list);
        w.SavePng(list, "held-waybill-sent");
    });
    // It went once, with the line the user added.
    size_t sent = 0;
    for (const FakeCall& call : walk.Service().CallsTo("/api/insertRZSOrder"))
        sent += call.json.find(std::string("L") + kHeld) != std::string::npos ? 1 : 0;
    EXPECT_EQ(sent, 1U);
    EXPECT_EQ(walk.Service().TakenWaybills().size(), 1U);
    const std::string json = walk.Service().TakenWaybill(std::string("L") + kHeld);
    CAPPParamItem waybill;
    ASSERT_NE(ParseJsonText(&waybill, json.c_str(), static_cast<int>(json.size())), nullptr) << json;
    EXPECT_EQ(waybill.GetChildValue("consignor_name"), Utf8("杭州西湖茶行"));
    EXPECT_EQ(waybill.GetChildValue("consignee_name"), Utf8("新疆天山商贸"));
    EXPECT_EQ(waybill.GetChildValue("dest_station"), Utf8("乌鲁木齐"));
    EXPECT_EQ(waybill.GetChildValue("delivery_type"), "delivery");
    EXPECT_EQ(waybill.GetChildValue("goods_name"), Utf8("茶叶"));
    EXPECT_EQ(waybill.GetChildValue("piece"), "12");
    EXPECT_TRUE(waybill.GetChildValue("id").empty());
    EXPECT_FALSE(waybill.GetChildValue("iseq").empty());
    const CAPPParamItem* lines = waybill.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
    ASSERT_NE(lines, nullptr) << json;
    ASSERT_EQ(lines->children.size(), 1U) << json;
    const CAPPParamItem& line = *lines->children.front();
    EXPECT_EQ(line.GetChildValue("goods_name"), Utf8("茶叶"));
    EXPECT_EQ(line.GetChildValue("package_name"), Utf8("纸箱"));
    // The store keeps a line's count as a number: "12.0".
    EXPECT_EQ(std::atof(line.GetChildValue("piece").c_str()), 12.0);
    EXPECT_FALSE(line.GetChildValue("iseq").empty());
    EXPECT_EQ(line.FindChild("id"), nullptr);
    EXPECT_EQ(line.FindChild("shipping_order_id"), nullptr);
}

// The demo waybill whose upload's answer was lost: the service has it, the store has it in doubt.
constexpr const char* kInDoubt = "HZ2612103";

// The numbers of the requests to the path, in order, each as the request named it.
std::vector<std::string> NumbersAsked(Walkthrough& w, const std::string& path)
{
    std::vector<std::string> numbers;
    for (const FakeCall& call : w.Service().CallsTo(path)) {
        const size_t at = call.json.find("\"LHZ");
        numbers.push_back(at == std::string::npos ? std::string() : call.json.substr(at + 1, 10));
    }
    return numbers;
}

// Fault: the hold of a waybill that came without its goods lines took the place of its mark of
// doubt, and the save of the completed waybill (or 重新上传) gave it back to be sent: the
// service took it twice.
// Shows: 离线运单同步: a waybill whose upload's answer was lost, then held back without its goods lines by a damaged store, is completed in the editor and sent again with 重新上传: it is looked up first, found, and never sent again
TEST(HeldWaybillWalk, AHeldWaybillInDoubtIsLookedUpBeforeItCouldGoAgain)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    // Every upload is kept as it came: one sent twice shows twice.
    walk.Service().SetUploadDedup(false);
    const std::string path = walk.Folder().File("tavo.db");
    const std::string command = std::string("'") + TAVO_DEMO_WAYBILLS_TOOL + "' '" + path + "' 1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // The first to go (the newest) is taken, and its answer lost on the way.
    walk.Service().FailPath("/api/insertRZSOrder", FakeFault::CutConnection, 1);
    walk.Run([](Walkthrough& w) {
        LogInToTheUploadList(w);
        EXPECT_TRUE(w.WaitUntil([&] { return w.Service().TakenWaybills().size() == 1; }));
        ASSERT_TRUE(w.WaitUntilDone());
        w.ExpectWindow("离线运单同步");
    });
    ASSERT_EQ(walk.Service().TakenWaybills(), std::vector<std::string>{std::string("L") + kInDoubt});
    walk.Service().ClearFailures();
    // The store loses its goods lines; the first look-up at the service fails.
    const int root = RootPage(path, "RZ_SHIPPING_ORDER_GOODS_LIST");
    ASSERT_GT(root, 1);
    std::string bytes = ReadBytes(path);
    Overwrite(bytes, PageSize(bytes), static_cast<size_t>(root), 29);
    WriteBytes(path, bytes);
    walk.Service().FailPath("/api/queryRZSOrder", FakeFault::ServiceError, 1);
    walk.Run([](Walkthrough& w) {
        w.MarkCalls();
        HWND box = w.ExpectBox("本地数据库文件已损坏");
        ASSERT_NE(box, nullptr);
        const std::string told = BoxText(w, box);
        EXPECT_NE(told.find(std::string(kInDoubt) + "　缺少全部货物明细"), std::string::npos) << told;
        w.Click("确定", box);
        LogInToTheUploadList(w);
        HWND list = w.ExpectWindow("离线运单同步");
        HWND grid = w.Grid("托运单号", list);
        w.ExpectRows(grid, 3);
        ASSERT_TRUE(w.WaitUntil([&] { return w.Service().CallsTo("/api/queryRZSOrder").size() == 1; }));
        // The upload stops with the service's words.
        w.Expect("服务器内部错误");
        ASSERT_TRUE(w.WaitUntilDone());

        // The user completes it as the box asks.
        w.DoubleClick(kInDoubt, list);
        HWND editor = w.ExpectForm(std::string("运单信息【") + kInDoubt + "】");
        ASSERT_NE(editor, nullptr);
        w.Expect("义乌小商品城", editor);
        w.Expect("上海浦东百货", editor);
        w.Click("修改", editor);
        TypeIntoGoodsCell(w, editor, "货物名称", "日用品");
        TypeIntoGoodsCell(w, editor, "包装", "纸箱");
        TypeIntoGoodsCell(w, editor, "数量(件)", "5");
        Choose(w, editor, "送货方式:", "送货");
        ChooseUnit(w, editor, "重量:", "吨");
        ChooseUnit(w, editor, "体积:", "立方米");
        w.Click("保存", editor);
        // Saved in the store with its line (the stop's words may still stand where the save's
        // notice would show).
        EXPECT_TRUE(w.WaitUntil([&] {
            long long lines = 0;
            (void)theLogisticsDB.ReadRows(
                CSqlText("select count(*) from RZ_SHIPPING_ORDER_GOODS_LIST g join RZ_SHIPPING_ORDER s on "
                         "s.id=g.shipping_order_id where s.number='HZ2612103'"),
                [&](CSqlStatement& row) { lines = row.Int64(0); });
            return lines == 1;
        }));
        w.Click("退出", editor);
        w.ExpectGone(std::string("运单信息【") + kInDoubt + "】");
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZSOrder").size() == 1);

        // 重新上传 goes on: each waybill is looked up, the one the service has first; it leaves
        // the list and the two it does not have wait for the user.
        w.TickRow(grid, RowOf(w, grid, kInDoubt));
        w.Click("重新上传", list);
        w.ExpectGone(kInDoubt, list);
        ASSERT_TRUE(w.WaitUntil([&] { return w.Service().CallsTo("/api/queryRZSOrder").size() == 4; }));
        ASSERT_TRUE(w.WaitUntilDone());
        w.ExpectRows(grid, 2);
        // Each still says what it lacks.
        DragToTheUploadListsLastColumn(w, list);
        EXPECT_TRUE(w.WaitUntil([&] {
            size_t lacking = 0;
            for (const Spot& spot : w.Texts())
                lacking += w.Root(spot.window) == list && spot.text.rfind("原数据库损坏，缺少", 0) == 0;
            return lacking == 2;
        }));
        w.SavePng(list, "held-waybill-in-doubt-looked-up");
        const std::string inDoubt = std::string("L") + kInDoubt;
        EXPECT_EQ(NumbersAsked(w, "/api/queryRZSOrder"),
                  (std::vector<std::string>{inDoubt, inDoubt, "LHZ2612102", "LHZ2612101"}));
    });
    // Sent once, before the store was damaged; the service holds it once.
    EXPECT_EQ(walk.Service().CallsTo("/api/insertRZSOrder").size(), 1U);
    EXPECT_EQ(walk.Service().TakenWaybills(), std::vector<std::string>{std::string("L") + kInDoubt});
}

} // namespace held_waybill_walk
