// The waybill side pages' remaining commands by real clicks and keys: 订单接口 deletes the ticked
// interfaces after its question, after which the header box ticks all that are left, and narrows
// the list by 状态; 货物信息维护 invalidates, deletes and unverifies rows and saves a changed
// record, which the page reads again; 专线管理's 新建 saves a new line; a stored exception uploads
// a photo picked in the file dialog; 运单汇总 opens a second transfer where the branch makes only
// transfers.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace order_interface_list_walk
{

// How many of the rows show one of the keys, read between short waits until that many do.
size_t RowsShowing(Walkthrough& w, HWND grid, const std::vector<std::string>& keys, size_t wanted)
{
    size_t shown = 0;
    (void)w.WaitFor([&] {
        shown = 0;
        for (const GridRow& row : w.Rows(grid))
            for (const std::string& key : keys)
                if (row.Has(key)) {
                    ++shown;
                    break;
                }
        return shown == wanted;
    });
    return shown;
}

const std::vector<std::string> kAppIds = {"hlde2612a01", "sygd2612b02", "xhc2612c03",
                                          "rfxy2612d04", "yshx2612e05", "blcc2612f06"};
const std::vector<std::string> kSerials = {"HD-0001", "HD-0002", "HR-1001", "HR-1002",
                                           "YS-2001", "HT-3001", "HT-3002", "HR-1003"};

// Waits until no window has the caption.
bool WindowCloses(Walkthrough& w, const std::string& caption)
{
    return w.WaitFor([&] { return w.Window(caption) == nullptr; });
}

HWND OpenInterfaces(Walkthrough& w)
{
    w.LogIn("sysadmin");
    w.MarkCalls();
    OpenFarTile(w, "订单接口");
    (void)w.ExpectCall("/api/queryOrderIF");
    HWND grid = w.Grid("hlde2612a01");
    if (grid != nullptr)
        w.ExpectRows(grid, 6);
    return grid;
}

// Shows: 订单接口's 删除 takes the ticked switched-off interfaces after its question
TEST(OrderInterfaceListWalk, TheTickedInterfacesAreDeletedOnceOneIsSwitchedOffAndTheHeaderBoxThenTicksTheRest)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenInterfaces(w);
        ASSERT_NE(grid, nullptr);
        const HWND top = w.Root(grid);

        // A switched-on interface alone cannot be deleted.
        ClickCellShowing(w, grid, "hlde2612a01");
        w.TickRow(grid, RowOf(w, grid, "rfxy2612d04"));
        w.ExpectDisabled("删除", top);
        // With the switched-off one ticked too, both go, whatever their state.
        w.TickRow(grid, RowOf(w, grid, "xhc2612c03"));
        w.ExpectEnabled("删除", top);
        w.MarkCalls();
        w.Click("删除", top);
        const Spot asked = w.Expect("    您真的要删除选中的【2条】的记录吗?  删除后将不能恢复!");
        ASSERT_TRUE(asked);
        w.SavePng(w.Root(asked.window), "order-interfaces-delete-question");
        w.Click("是", w.Root(asked.window));
        const FakeCall removed = w.ExpectCall("/api/deleteOrderIF");
        EXPECT_TRUE(SendsText(removed, R"({"id":"8103"})")) << removed.json;
        EXPECT_TRUE(SendsText(removed, R"({"id":"8104"})")) << removed.json;
        for (const char* kept : {"8101", "8102", "8105", "8106"})
            EXPECT_FALSE(SendsText(removed, kept)) << kept << " " << removed.json;
        // The deleted rows leave the list; the others stay.
        w.ExpectGone("xhc2612c03", grid);
        w.ExpectGone("rfxy2612d04", grid);
        EXPECT_EQ(RowsShowing(w, grid, kAppIds, 4), 4u);
        w.Expect("hlde2612a01", grid);
        ExpectIdle(w, grid);
        w.SavePng(top, "order-interfaces-deleted");
        // No row is ticked any more, so one click on the header's box ticks them all.
        w.TickAll(grid);
        for (const char* appid : {"hlde2612a01", "sygd2612b02", "yshx2612e05", "blcc2612f06"})
            w.ExpectTicked(grid, RowOf(w, grid, appid));
        w.SavePng(top, "order-interfaces-all-ticked");
    });
}

// Shows: 订单接口's 状态 narrows the list by its code; 全部 sends none
TEST(OrderInterfaceListWalk, TheStatePickedSendsItsCodeAndAllSendsNone)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenInterfaces(w);
        ASSERT_NE(grid, nullptr);
        const HWND top = w.Root(grid);

        ExpectIdle(w, grid);
        w.ChooseFromDropDown(top, "状态:", "停用");
        w.MarkCalls();
        w.Click("查询", top);
        const FakeCall off = w.ExpectCall("/api/queryOrderIF");
        EXPECT_TRUE(SendsText(off, R"("is_disabled":"1")")) << off.json;
        w.ExpectGone("hlde2612a01", grid);
        EXPECT_EQ(RowsShowing(w, grid, kAppIds, 1), 1u);
        w.Expect("xhc2612c03", grid);
        w.SavePng(top, "order-interfaces-switched-off-only");

        ExpectIdle(w, grid);
        w.ChooseFromDropDown(top, "状态:", "作废");
        w.MarkCalls();
        w.Click("查询", top);
        const FakeCall voided = w.ExpectCall("/api/queryOrderIF");
        EXPECT_TRUE(SendsText(voided, R"("is_disabled":"2")")) << voided.json;
        w.Expect("yshx2612e05", grid);
        EXPECT_EQ(RowsShowing(w, grid, kAppIds, 1), 1u);

        ExpectIdle(w, grid);
        w.ChooseFromDropDown(top, "状态:", "全部");
        w.MarkCalls();
        w.Click("查询", top);
        const FakeCall all = w.ExpectCall("/api/queryOrderIF");
        EXPECT_FALSE(SendsText(all, R"("is_disabled":"0")")) << all.json;
        EXPECT_FALSE(SendsText(all, R"("is_disabled":"1")")) << all.json;
        EXPECT_FALSE(SendsText(all, R"("is_disabled":"2")")) << all.json;
        EXPECT_EQ(RowsShowing(w, grid, kAppIds, 6), 6u);
    });
}

// Ticks the row's box in the first column. The goods grid draws no sequence numbers and its
// second column is mostly empty, so the box is found under the header's "序号", not left of
// the row's first text.
void TickGoodsRow(Walkthrough& w, HWND grid, const std::string& serial)
{
    w.TickRow(grid, RowOf(w, grid, serial));
}

HWND OpenGoodsMaster(Walkthrough& w)
{
    w.LogIn("tmsclerk");
    w.MarkCalls();
    OpenFarTile(w, "货物信息维护");
    (void)w.ExpectCall("/api/queryCargo");
    HWND grid = w.Grid("HD-0001");
    if (grid != nullptr)
        w.ExpectRows(grid, 8);
    return grid;
}

// Shows: 货物信息维护 voids then deletes a record and unverifies the ticked verified ones
TEST(OrderInterfaceListWalk, AGoodsRecordIsInvalidatedThenDeletedAndTheTickedVerifiedOnesUnverified)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenGoodsMaster(w);
        ASSERT_NE(grid, nullptr);
        const HWND top = w.Root(grid);

        // A live current record: 作废, not 删除.
        ClickCellShowing(w, grid, "YS-2001");
        w.ExpectDisabled("删除", top);
        w.ExpectEnabled("作废", top);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("作废", top);
        AnswerYes(w, "您确认要【作废】所选的1条记录吗？");
        const FakeCall voided = w.ExpectCall("/api/invalidCargo");
        EXPECT_TRUE(SendsText(voided, R"("id":"5205")")) << voided.json;
        EXPECT_FALSE(SendsText(voided, "5207")) << voided.json;
        // Invalidated, it may be deleted and no longer invalidated.
        w.ExpectEnabled("删除", top);
        w.ExpectDisabled("作废", top);

        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("删除", top);
        AnswerYes(w, "    您真的要删除该条记录吗? 删除后将不能恢复!");
        const FakeCall removed = w.ExpectCall("/api/deleteCargo");
        EXPECT_TRUE(SendsText(removed, R"({"id":"5205"})")) << removed.json;
        w.ExpectGone("YS-2001", grid);
        EXPECT_EQ(RowsShowing(w, grid, kSerials, 7), 7u);

        // Two verified rows ticked: 取消审核 sends them both, without a question.
        ExpectIdle(w, grid);
        TickGoodsRow(w, grid, "HD-0001");
        TickGoodsRow(w, grid, "HR-1002");
        w.ExpectEnabled("取消审核", top);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("取消审核", top);
        const FakeCall unverified = w.ExpectCall("/api/unverifyCargo");
        EXPECT_TRUE(SendsText(unverified, R"("id":"5201")")) << unverified.json;
        EXPECT_TRUE(SendsText(unverified, R"("id":"5204")")) << unverified.json;
        for (const char* other : {"5202", "5203", "5206", "5208"})
            EXPECT_FALSE(SendsText(unverified, other)) << other << " " << unverified.json;
        // Nothing ticked is verified any more.
        w.ExpectDisabled("取消审核", top);
        w.ExpectEnabled("审核", top);
        ExpectIdle(w, grid);
        w.SavePng(top, "goods-master-commands");
    });
}

// Shows: 货物信息维护 saves a changed record and the page reads it again
TEST(OrderInterfaceListWalk, AStoredGoodsRecordIsModifiedSavedAndReadAgainByThePage)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenGoodsMaster(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "HR-1001")].cells.back().Centre());
        const HWND form = w.ExpectWindow("货物信息");
        ASSERT_NE(form, nullptr);
        (void)w.ExpectCall("/api/queryCargo");
        w.Expect("215升", form);
        EXPECT_FALSE(w.Find("保存", form) && w.Enabled(w.Find("保存", form)));

        w.Click("修改", form);
        w.TypeInto("规格:", "230升");
        w.TypeInto("名称:", "双门电冰箱");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall saved = w.ExpectCall("/api/updateCargo");
        EXPECT_TRUE(SendsText(saved, R"("id":"5203")")) << saved.json;
        EXPECT_TRUE(SendsText(saved, R"("specification":"230升")")) << saved.json;
        EXPECT_TRUE(SendsText(saved, R"("goods_name":"双门电冰箱")")) << saved.json;
        EXPECT_TRUE(SendsText(saved, R"("serial":"HR-1001")")) << saved.json;
        EXPECT_TRUE(SendsText(saved, "宁波海润电器有限公司")) << saved.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/insertCargo").empty());
        // The form keeps what was saved; the page hears the save and reads the record again.
        w.Expect("230升", form);
        w.Expect("双门电冰箱", form);
        const FakeCall reread = w.ExpectCall("/api/queryCargo");
        EXPECT_TRUE(SendsText(reread, R"("id":"5203")")) << reread.json;
        w.SavePng(form, "goods-master-form-saved");
        w.Click("退出", form);
        w.ExpectGone("重量单位为【吨】");
        w.Expect("HR-1001", grid);
    });
}

// Shows: 专线管理 → 新建 saves a line and the list shows it
TEST(OrderInterfaceListWalk, ANewLineIsFilledInAndSavedAndTheLineListShowsIt)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        OpenFarTile(w, "专线管理");
        (void)w.ExpectCall("/api/queryLine");
        HWND grid = w.Grid("沪杭专线物流有限公司");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        const HWND top = w.Root(grid);

        ExpectIdle(w, grid);
        w.Click("新建", top);
        const HWND form = w.Root(w.Expect("里程(公里):").window);
        ASSERT_NE(form, nullptr);
        for (const char* caption : {"发站:", "到站:", "里程(公里):", "联系电话:", "手机:", "传真:",
                                    "电子邮箱:", "联系人:", "地址:"})
            w.Expect(caption, form);
        w.TypeInto("发站:", "杭州");
        w.TypeInto("到站:", "武汉");
        w.TypeInto("里程(公里):", "760");
        w.TypeInto("手机:", "13800571234");
        w.TypeInto("联系人:", "吴刚");
        w.TypeInto("地址:", "武汉东西湖区物流港6号");
        w.SavePng(form, "line-info-new");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall saved = w.ExpectCall("/api/insertLine");
        for (const char* sent :
             {R"("origin":"杭州")", R"("dest":"武汉")", R"("distance":760)", R"("mobile":"13800571234")",
              R"("contact":"吴刚")", R"("address":"武汉东西湖区物流港6号")"})
            EXPECT_TRUE(SendsText(saved, sent)) << platform::GbkToUtf8String(sent) << " " << saved.json;
        EXPECT_TRUE(SendsText(saved, R"("company_id":")")) << saved.json;
        EXPECT_FALSE(SendsText(saved, R"("company_id":"")")) << saved.json;
        w.Click("退出", form);
        w.ExpectGone("里程(公里):");

        // The list hears the new line.
        w.Expect("武汉", grid);
        w.Expect("吴刚", grid);
        w.SavePng(top, "line-list-new-line");
    });
}

// Shows: 异常记录 uploads a photo of a stored exception
TEST(OrderInterfaceListWalk, APhotoPickedForAStoredExceptionIsUploadedAsAnExceptionPhoto)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const std::string photo = w.Folder().File("damaged-crate.jpg");
        if (FILE* file = std::fopen(photo.c_str(), "wb")) {
            const char bytes[] = "\xFF\xD8\xFF\xE0 damaged crate";
            std::fwrite(bytes, 1, sizeof bytes - 1, file);
            std::fclose(file);
        }
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "异常记录");
        (void)w.ExpectCall("/api/queryRZException");
        HWND grid = w.Grid("EX2612160001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        ExpectIdle(w, grid);

        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "EX2612170003")].cells.back().Centre());
        const HWND form = w.ExpectWindow("异常信息");
        ASSERT_NE(form, nullptr);
        (void)w.ExpectCall("/api/queryRZException");
        w.Expect("南京顺达货运", form);

        w.MarkCalls();
        w.Click("上传照片", form);
        w.ExpectFileDialog();
        w.AnswerFileDialog(photo);
        const FakeCall upload = w.ExpectCall("/api/uploadfile");
        EXPECT_EQ(upload.query.count("orderid") ? upload.query.at("orderid") : "", "7403");
        EXPECT_EQ(upload.query.count("type") ? upload.query.at("type") : "", "exception");
        EXPECT_EQ(upload.query.count("username") ? upload.query.at("username") : "", "demo");
        // The upload window closes by itself once the photo is up; the form stays.
        EXPECT_TRUE(WindowCloses(w, "文件上传进度"));
        EXPECT_EQ(w.Service().CallsTo("/api/uploadfile").size(), 1u);
        w.Expect("南京顺达货运", form);
        w.SavePng(form, "exception-photo-uploaded");
        w.Click("退出", form);
    });
}

// Shows: 运单汇总 opens a second transfer of the current waybill where the branch makes only transfers
TEST(OrderInterfaceListWalk, ABranchThatMakesOnlyTransfersOpensASecondTransferOfTheCurrentWaybill)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        // A branch that may make neither outsourced nor own transfers.
        w.Service().WithholdRight("rz_transfer_order_out");
        w.Service().WithholdRight("rz_transfer_order_self");
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "运单汇总");
        (void)w.ExpectCall("/api/querySOrderSummary");
        HWND grid = w.Grid("HZ2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 40);
        const HWND top = w.Root(grid);
        w.Expect("二次中转", top);
        w.SavePng(top, "waybill-summary-second-transfer");

        ClickCellShowing(w, grid, "HZ2612170003");
        w.MarkCalls();
        w.Click("二次中转", top);
        const HWND editor = w.ExpectWindow("新建中转单");
        ASSERT_NE(editor, nullptr);
        // A second transfer reads the waybill itself, not its stock.
        const FakeCall waybill = w.ExpectCall("/api/queryRZSOrder");
        EXPECT_TRUE(SendsText(waybill, R"("id":"61003")")) << waybill.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/queryRZSOrderInventory").empty());
        w.Expect("HZ2612170003", editor);
        w.Expect("绍兴永盛化纤厂", editor);
        w.SavePng(editor, "waybill-summary-second-transfer-editor");
    });
}

} // namespace order_interface_list_walk
