// 客户管理 from the 档案管理 tiles: the stand-in's customers in their row colours; a customer
// entered and saved, a stored one unlocked and changed; the settlement branch of ticked rows
// chosen in the branch picker; clean-up requests and their records; an interface record added
// with DEBANG's parameter captions and a password that leaves no trace in the log; the order
// interface requested; a consignee book read from a workbook and sent; the goods of a customer
// to be cleared.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace master_data_customers_walk
{

constexpr const char* kInterfacePassword = "Qz7!pass2026";

std::string CustomerWalkFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A click on the row's contact cell, clear of the name cells that take a read-only editor.
void ClickCustomerRow(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const GridRow& row = rows[RowOf(w, grid, text)];
    w.ClickAt(row.cells[row.cells.size() > 6 ? 6 : 0].Centre());
}

// The customers' book as the company's administrator keeps it, with the commands of every module
// (rates, interfaces, the warehouse's clean-ups).
HWND OpenCustomers(Walkthrough& w)
{
    w.LogIn("admin", "Adm1n/+=");
    w.MarkCalls();
    OpenFarTile(w, "客户管理");
    (void)w.ExpectCall("/api/queryRZCustomer");
    w.Expect("杭州天禾电器有限公司");
    HWND grid = w.Grid("杭州天禾电器有限公司");
    if (grid != nullptr)
        w.ExpectRows(grid, 4);
    return grid;
}

// Shows: 客户管理 enters and changes customers, sets their settlement branch and clean-up records
TEST(MasterDataCustomersWalk, CustomersAreEnteredChangedAndGivenTheirBranchAndCleanUps)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomers(w);
        ASSERT_NE(grid, nullptr);
        w.Expect("客户列表：");
        w.SavePng(w.Root(grid), "customer-list");
        // The picture: a virtual customer on green, an expired rate on red (though switched off),
        // a switched-off customer on near-white grey.
        {
            const HWND page = w.Root(grid);
            const platform::test::Snapshot shot = w.Render(page);
            const RECT frame = WindowRectOf(w, page);
            const RECT list = WindowRectOf(w, grid);
            const struct {
                const char* code;
                COLORREF colour;
            } rows[] = {
                {"KH002", RGB(152, 245, 152)}, {"KH003", RGB(240, 16, 16)}, {"KH004", RGB(250, 250, 250)}};
            for (const auto& row : rows) {
                const Spot code = w.Expect(row.code, page);
                int coloured = 0;
                for (int y = code.box.top; y < code.box.bottom; ++y)
                    for (int x = list.left; x < list.right; x += 2)
                        coloured += shot.Pixel(x - frame.left, y - frame.top) == row.colour ? 1 : 0;
                EXPECT_GT(coloured, 200) << row.code;
            }
        }

        // 删除 needs a selected row.
        ExpectIdle(w, grid);
        ClickCustomerRow(w, grid, "KH001");
        EXPECT_TRUE(w.Enabled(w.Expect("删除")));
        EXPECT_TRUE(w.Enabled(w.Expect("接口配置")));

        // A new customer: saved to the insert path; the list shows it once the editor told it.
        w.Click("新建");
        HWND editor = w.Root(w.Expect("新建客户信息").window);
        w.Expect("计费信息", editor);
        w.Expect("每个月的计费天数，填0为按照实际存储天数计算。", editor);
        w.TypeInto("客户名称:", "温州瓯江鞋业有限公司");
        w.TypeInto("客户代码:", "KH005");
        w.TypeInto("联系人:", "林海");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertRZCustomer");
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("name":"温州瓯江鞋业有限公司")")), std::string::npos)
            << inserted.json;
        EXPECT_NE(inserted.json.find(R"("code":"KH005")"), std::string::npos) << inserted.json;
        // The unit texts are no part of the record.
        EXPECT_EQ(inserted.json.find(FleetUtf8(u8"元/吨")), std::string::npos) << inserted.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.SavePng(editor, "customer-editor");
        w.Click("退出", editor);
        w.ExpectGone("新建客户信息");
        w.Expect("温州瓯江鞋业有限公司");

        // A stored customer opens locked; 修改 unlocks it and the update path takes it.
        ExpectIdle(w, grid);
        ClickCustomerRow(w, grid, "KH002");
        w.Key(VK_RETURN);
        editor = w.Root(w.Expect("修改").window);
        w.Expect("客户信息", editor);
        w.Expect("义乌市恒丰小商品贸易公司", editor);
        w.Click("修改", editor);
        w.TypeInto("联系人:", "周敏敏");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall updated = w.ExpectCall("/api/updateRZCustomer");
        EXPECT_NE(updated.json.find(R"("id":"3102")"), std::string::npos) << updated.json;
        EXPECT_NE(updated.json.find(FleetUtf8(u8R"("contact":"周敏敏")")), std::string::npos) << updated.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("周敏敏", editor);

        // Two ticked customers get the branch picked in the branch picker, in UTF-8 once.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "KH001"));
        w.TickRow(grid, RowOf(w, grid, "KH003"));
        w.MarkCalls();
        w.Click("结算网点");
        HWND picker = w.Root(w.Expect("网点名称:").window);
        // The branches are there before the list is opened.
        const FakeCall branches = w.ExpectCall("/api/queryDepartment");
        EXPECT_NE(branches.json.find(R"("department_state":"enabled")"), std::string::npos) << branches.json;
        ASSERT_TRUE(w.WaitUntilDone());
        w.ChooseFromDropDown(picker, "网点名称:", "宁波北仑网点");
        w.SavePng(picker, "customer-branch-picker");
        w.MarkCalls();
        w.Click("确定", picker);
        const FakeCall branch = w.ExpectCall("/api/sdpRZCustomer");
        EXPECT_NE(branch.json.find(FleetUtf8(u8R"({"id":"3101","s_dp_name":"宁波北仑网点"})")),
                  std::string::npos)
            << branch.json;
        EXPECT_NE(branch.json.find(FleetUtf8(u8R"({"id":"3103","s_dp_name":"宁波北仑网点"})")),
                  std::string::npos)
            << branch.json;
        EXPECT_EQ(branch.json.find("3102"), std::string::npos) << branch.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.TickRow(grid, RowOf(w, grid, "KH001"));
        w.TickRow(grid, RowOf(w, grid, "KH003"));

        // The current customer's stock is to be cleared; the records list the request.
        ExpectIdle(w, grid);
        ClickCustomerRow(w, grid, "KH004");
        w.MarkCalls();
        w.Click("清除库存");
        const FakeCall cleanup = w.ExpectCall("/api/v1/cleanup/insert");
        EXPECT_NE(cleanup.json.find(R"({"clean_type":"I","customer_id":"3104"})"), std::string::npos)
            << cleanup.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        ExpectIdle(w, grid);
        w.Click("清除记录");
        w.SavePng(w.Root(grid), "customer-after-records");
        HWND records = w.Root(w.Expect("清除操作列表:").window);
        w.Expect("清除操作管理", records);
        HWND cleanups = w.Grid("CL20261128002");
        ASSERT_NE(cleanups, nullptr);
        w.ExpectRows(cleanups, 3);
        w.SavePng(records, "customer-cleanups");
        // A finished request can be restored, not deleted.
        FleetClickRow(w, cleanups, "CL20261128002");
        EXPECT_TRUE(w.Enabled(w.Expect("恢复", records)));
        EXPECT_FALSE(w.Enabled(w.Expect("删除", records)));
        w.MarkCalls();
        w.Click("恢复", records);
        w.Click("是", w.Root(w.Expect("您确认要恢复该清除操作吗？").window));
        const FakeCall restored = w.ExpectCall("/api/v1/cleanup/restore");
        EXPECT_NE(restored.json.find(R"("id":"8802")"), std::string::npos) << restored.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.ExpectInRow(cleanups, RowOf(w, cleanups, "CL20261128002"), "已恢复");
        // A waiting one is deleted.
        FleetClickRow(w, cleanups, "CL20261201001");
        w.MarkCalls();
        w.Click("删除", records);
        w.Click("是", w.Root(w.Expect("您确认要删除该清除操作吗？").window));
        const FakeCall deleted = w.ExpectCall("/api/v1/cleanup/delete");
        EXPECT_NE(deleted.json.find(R"("id":"8801")"), std::string::npos) << deleted.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.ExpectGone("CL20261201001", records);
        w.Key(VK_ESCAPE);
        w.ExpectGone("清除操作列表:");
    });
}

// Shows: 客户管理 keeps a customer's interface settings; the password never reaches the log
TEST(MasterDataCustomersWalk, InterfacesAndTheOrderInterfaceOfACustomer)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomers(w);
        ASSERT_NE(grid, nullptr);

        // The customer's interfaces; 添加 opens an empty record with its name.
        ExpectIdle(w, grid);
        ClickCustomerRow(w, grid, "KH001");
        w.Click("接口配置");
        HWND list = w.Root(w.Expect("客户接口列表:").window);
        w.Expect("客户接口管理", list);
        w.Expect("dpapi.deppon.com", list);
        w.Click("添加", list);
        HWND settings = w.Root(w.Expect("客户接口配置").window);
        w.Expect("杭州天禾电器有限公司", settings);
        w.Expect("获取订单", settings);
        w.Click("修改", settings);
        // DEBANG names all four parameters.
        w.ChooseFromDropDown(settings, "接口类型:", "德邦快递");
        w.Expect("客户代码:", settings);
        w.Expect("sign值:", settings);
        w.Expect("下单模式:", settings);
        w.Expect("产品类型:", settings);
        w.TypeInto("主机:", "dpapi.deppon.com");
        w.TypeInto("密码:", kInterfacePassword);
        // The password edit masks what it holds.
        bool masked = false;
        for (const Spot& box : w.EditBoxes(settings))
            if (box.text == kInterfacePassword)
                masked = (GetWindowLong(box.window, GWL_STYLE) & ES_PASSWORD) != 0;
        EXPECT_TRUE(masked);
        w.SavePng(settings, "customer-interface");
        w.MarkCalls();
        w.Click("保存", settings);
        const FakeCall saved = w.ExpectCall("/api/setCustomerIF");
        EXPECT_NE(saved.json.find(R"("if_type":"DEBANG")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(std::string(R"("if_passwd":")") + kInterfacePassword + "\""),
                  std::string::npos)
            << saved.json;
        EXPECT_NE(saved.json.find(R"("customer_id":"3101")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.MarkCalls();
        w.Click("退出", settings);
        w.ExpectGone("客户接口配置");
        // The list is read again when the settings close.
        (void)w.ExpectCall("/api/queryRZCustomerIF");
        w.Key(VK_ESCAPE);
        w.ExpectGone("客户接口列表:");

        // The order interface of the current customer.
        ExpectIdle(w, grid);
        ClickCustomerRow(w, grid, "KH003");
        w.MarkCalls();
        w.Click("订单接口");
        const FakeCall orders = w.ExpectCall("/api/insertOrderIF");
        EXPECT_NE(orders.json.find(R"({"customer_id":"3103"})"), std::string::npos) << orders.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
    });
    const std::string log = CustomerWalkFile(walk.Folder().File("tavo.log"));
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log.find(kInterfacePassword), std::string::npos);
    EXPECT_EQ(log.find("9f3c1a77e2"), std::string::npos);
}

// The ticked customers get a festival message on their mobiles, the current but unticked one
// none; then their storage fees are worked out again as a job the progress dialog follows.
// Shows: 客户管理 sends the ticked customers an SMS and works out their storage fees again
TEST(MasterDataCustomersWalk, TickedCustomersGetAnSmsAndTheirStorageFeesWorkedOutAgain)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomers(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        ClickCustomerRow(w, grid, "KH002");
        w.TickRow(grid, RowOf(w, grid, "KH001"));
        w.TickRow(grid, RowOf(w, grid, "KH003"));
        w.ExpectTicked(grid, RowOf(w, grid, "KH003"));

        w.Click("发送短信", w.Root(grid));
        const HWND sms = w.ExpectWindow("发送短信");
        w.ChooseFromDropDown(sms, "短信类型:", "节日祝贺");
        // The type's stored text shows first; the clerk writes the message over it.
        w.Expect("【客户名称】您好，值此佳节，【公司名称】祝您节日快乐，阖家幸福！", sms);
        const std::vector<Spot> boxes = w.ExpectEditBoxes(sms, 1);
        ASSERT_FALSE(boxes.empty());
        w.TypeIntoBox(boxes.back(), "新春快乐，顺远物流祝您生意兴隆");
        w.SavePng(sms, "customer-sms");
        w.MarkCalls();
        w.Click("确定", sms);
        const FakeCall sent = w.ExpectCall("/api/sendRZSMS");
        EXPECT_NE(sent.json.find(R"("sms_type":"festival")"), std::string::npos) << sent.json;
        EXPECT_NE(sent.json.find(R"("mobile":"13805718821,13736051169")"), std::string::npos) << sent.json;
        EXPECT_NE(sent.json.find(FleetUtf8(u8"新春快乐，顺远物流祝您生意兴隆")), std::string::npos)
            << sent.json;
        EXPECT_EQ(sent.json.find("13957912240"), std::string::npos) << sent.json;
        w.ExpectGone("短信类型:");

        // 重算存储费 for the same ticked customers, after its question.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("重算存储费", w.Root(grid));
        w.Click("是", w.Root(w.Expect("您确认要对所选择的客户重新计算存储费吗？").window));
        const FakeCall job = w.ExpectCall("/api/recalcStorageFee");
        EXPECT_NE(job.json.find(R"("id":"3101")"), std::string::npos) << job.json;
        EXPECT_NE(job.json.find(R"("id":"3103")"), std::string::npos) << job.json;
        EXPECT_EQ(job.json.find(R"("id":"3102")"), std::string::npos) << job.json;
        (void)w.ExpectCall("/api/queryLongTime");
        w.ExpectGone("正在处理，请稍后...");
        ExpectIdle(w, grid);
        EXPECT_TRUE(w.Enabled(w.Expect("重算存储费", w.Root(grid))));
    });
}

// Both 设置费率 buttons open the rates of the current customer: the warehouse rates first, the
// transport tariffs second; then a customer is deleted after its question.
// Shows: 客户管理's two 设置费率 open the customer's rates and tariffs; 删除 deletes a customer
TEST(MasterDataCustomersWalk, ACustomersRatesOpenForItAndACustomerIsDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomers(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        ClickCustomerRow(w, grid, "KH001");
        std::vector<Spot> rateButtons;
        for (const Spot& spot : w.Texts())
            if (spot.text == "设置费率" && w.Root(spot.window) == page &&
                (rateButtons.empty() || rateButtons.back().window != spot.window))
                rateButtons.push_back(spot);
        ASSERT_EQ(rateButtons.size(), 2u);
        if (rateButtons[1].box.left < rateButtons[0].box.left)
            std::swap(rateButtons[0], rateButtons[1]);

        w.MarkCalls();
        w.ClickAt(rateButtons[0].Centre());
        const HWND warehouse = w.ExpectWindow("仓储费率设置");
        const FakeCall wmsRates = w.ExpectCall("/api/queryWMSRate");
        EXPECT_NE(wmsRates.json.find("3101"), std::string::npos) << wmsRates.json;
        w.SavePng(warehouse, "customer-warehouse-rates");
        w.Key(VK_ESCAPE);
        w.ExpectGone("仓储费率设置");

        ExpectIdle(w, grid);
        w.MarkCalls();
        w.ClickAt(rateButtons[1].Centre());
        const HWND tariffs = w.ExpectWindow("客户费率设置");
        const FakeCall tmsRates = w.ExpectCall("/api/queryCustomerTMSRate");
        EXPECT_NE(tmsRates.json.find(R"("customer_id":"3101")"), std::string::npos) << tmsRates.json;
        w.SavePng(tariffs, "customer-transport-tariffs");
        w.Key(VK_ESCAPE);
        w.ExpectGone("客户费率设置");

        // 删除 takes the current customer once the question is answered.
        ExpectIdle(w, grid);
        ClickCustomerRow(w, grid, "KH004");
        w.MarkCalls();
        w.Click("删除", page);
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteRZCustomer");
        EXPECT_NE(deleted.json.find(R"("id":"3104")"), std::string::npos) << deleted.json;
        DismissNotice(w, "删除记录成功!");
        w.ExpectGone("KH004", page);
        w.ExpectRows(grid, 3);
    });
}

// 导入收货信息 reads a consignee book under its five headings whatever row is current, and sends
// each consignee once; 清除货品 asks the goods of the current customer to be cleared, and the
// request is listed among the clean-up records.
// Shows: 客户管理's 导入收货信息 sends a consignee book; 清除货品 asks for the goods to be cleared
TEST(MasterDataCustomersWalk, AConsigneeBookIsImportedAndACustomersGoodsAreToBeCleared)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    const SampleSheet book = {
        {"发货单位", "收货单位", "收货人", "收货电话", "收货地址"},
        {"杭州天禾电器有限公司", "上海华东物流有限公司", "陈立", "13917230045", "上海市浦东新区川沙路1288号"},
        {"杭州天禾电器有限公司", "南京苏宁商贸有限公司", "吴静", "13851762210", "南京市玄武区中山路18号"},
        {"义乌市恒丰小商品贸易公司", "广州南方贸易有限公司", "黄伟", "13802276631",
         "广州市天河区体育西路103号"},
    };
    const std::string workbook = WriteWalkFile(walk, "consignees.xlsx", SampleXlsxOf(book));
    walk.Run([&](Walkthrough& w) {
        HWND grid = OpenCustomers(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        ClickCustomerRow(w, grid, "KH002");

        w.Click("导入收货信息", page);
        (void)w.ExpectFileDialog();
        w.AnswerFileDialog(workbook);
        const HWND dialog = w.Root(w.Expect("待导入数据列表:").window);
        w.Expect("收货人信息导入", dialog);
        w.Expect("共读取3条记录", dialog);
        HWND pending = w.Grid("南京苏宁商贸有限公司");
        ASSERT_NE(pending, nullptr);
        const std::vector<GridRow> rows = w.ExpectRows(pending, 3);
        EXPECT_TRUE(rows[0].Has("上海华东物流有限公司"));
        EXPECT_TRUE(rows[0].Has("13917230045"));
        EXPECT_TRUE(rows[2].Has("义乌市恒丰小商品贸易公司"));
        EXPECT_TRUE(rows[2].Has("广州市天河区体育西路103号"));
        w.Expect("收货地址", dialog);
        w.SavePng(dialog, "customer-consignee-import");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/insertRZCustomerConsigneeName");
        EXPECT_NE(sent.json.find(FleetUtf8(u8R"("consignee_name":"上海华东物流有限公司")")),
                  std::string::npos)
            << sent.json;
        w.Expect("导入成功！");
        w.Click("确定");
        const std::vector<FakeService::ImportRecords::Fields> received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 3u);
        // Each row of the sheet went once, every heading to its own field (in UTF-8).
        const char* const fields[] = {"consignor_name", "consignee_name", "consignee_contact",
                                      "consignee_phone", "consignee_address"};
        for (size_t i = 0; i < received.size(); ++i)
            for (size_t c = 0; c < std::size(fields); ++c) {
                const auto found = received[i].find(fields[c]);
                EXPECT_EQ(found != received[i].end() ? found->second : std::string("<none>"),
                          platform::GbkToUtf8String(book[i + 1][c]))
                    << fields[c];
            }
        w.SavePng(dialog, "customer-consignee-imported");
        w.Click("×", dialog);
        w.ExpectGone("待导入数据列表:");

        // The goods of the current customer, nothing asked first.
        ExpectIdle(w, grid);
        ClickCustomerRow(w, grid, "KH003");
        w.MarkCalls();
        w.Click("清除货品", page);
        const FakeCall cleanup = w.ExpectCall("/api/v1/cleanup/insert");
        EXPECT_NE(cleanup.json.find(R"({"clean_type":"G","customer_id":"3103"})"), std::string::npos)
            << cleanup.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        ExpectIdle(w, grid);
        w.Click("清除记录", page);
        const HWND records = w.Root(w.Expect("清除操作列表:").window);
        HWND cleanups = w.Grid("CL20261128002");
        ASSERT_NE(cleanups, nullptr);
        // The two earlier requests and this one.
        const std::vector<GridRow> listed = w.ExpectRows(cleanups, 3);
        int waitingGoods = 0;
        for (const GridRow& row : listed)
            waitingGoods += row.Has("清除货品") && row.Has("待执行") ? 1 : 0;
        EXPECT_EQ(waitingGoods, 1);
        w.SavePng(records, "customer-goods-cleanup");
        w.Key(VK_ESCAPE);
        w.ExpectGone("清除操作列表:");
    });
}

} // namespace master_data_customers_walk
