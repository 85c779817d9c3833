// 账号权限 → 客户信息 / 承运商信息 / 供应商信息 from 账号管理: the partners 李娜 looks after, as
// the service keeps them; one customer added through the customer picker and another taken
// off; two carriers ticked in the carrier picker and added in one request; a service provider
// added. The service keeps what was sent.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace admin_partner_walk
{

// 账号权限设置 of the account, from the account list.
HWND OpenAccountPrivileges(Walkthrough& w, const std::string& user)
{
    w.MarkCalls();
    OpenFarTile(w, "账号管理");
    (void)w.ExpectCall("/api/queryAccount");
    HWND accounts = w.Grid("zhangwei");
    EXPECT_NE(accounts, nullptr);
    ExpectIdle(w, accounts);
    FleetClickRow(w, accounts, user);
    w.Click("账号权限");
    return w.Root(w.Expect("账号权限设置").window);
}

// The partner dialog the button opens, once its relations are listed.
HWND OpenPartners(Walkthrough& w, HWND privileges, const std::string& button, const std::string& title,
                  const std::string& path)
{
    w.MarkCalls();
    w.Click(button, privileges);
    HWND partners = w.Root(w.Expect(title).window);
    const FakeCall asked = w.ExpectCall(path);
    EXPECT_NE(asked.json.find(R"("username":"lina")"), std::string::npos) << asked.json;
    w.Expect("lina", partners);
    return partners;
}

// Shows: 账号权限's 客户信息, 承运商信息 and 供应商信息 add an account's partners by picker and take one off
TEST(AdminPartnerWalk, TheCustomersCarriersAndProvidersOfAnAccountAreAddedAndTakenOff)
{
    UseWalkScreen(1700, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        HWND privileges = OpenAccountPrivileges(w, "lina");

        // Customers: the two she looks after; a third from the picker.
        HWND customers =
            OpenPartners(w, privileges, "客户信息", "该账号管理的客户信息", "/api/queryUserRCustomer");
        HWND list = w.Grid("杭州天禾电器有限公司");
        ASSERT_NE(list, nullptr);
        w.ExpectRows(list, 2);
        w.Expect("宁波港城五金制品厂", customers);
        w.SavePng(customers, "account-partners-customers");
        w.Click("添加", customers);
        HWND picker = w.Root(w.Expect("客户信息列表:").window);
        HWND offered = w.Grid("宁波海润电器有限公司");
        ASSERT_NE(offered, nullptr);
        ExpectIdle(w, offered);
        FleetClickRow(w, offered, "宁波海润电器有限公司");
        w.MarkCalls();
        w.Click("确定", picker);
        w.ExpectGone("客户信息列表:");
        const FakeCall added = w.ExpectCall("/api/insertUserRCustomer");
        EXPECT_NE(added.json.find(R"({"items":{"item":{"username":"lina","customer_id":"3002"}}})"),
                  std::string::npos)
            << added.json;
        DismissNotice(w, "保存信息成功!");
        w.Expect("宁波海润电器有限公司", customers);

        // One taken off: the highlighted relation, by its own id.
        ExpectIdle(w, list);
        FleetClickRow(w, list, "杭州天禾电器有限公司");
        w.MarkCalls();
        w.Click("删除", customers);
        const FakeCall removed = w.ExpectCall("/api/deleteUserRCustomer");
        EXPECT_NE(removed.json.find(R"({"items":{"item":{"id":"8701"}}})"), std::string::npos)
            << removed.json;
        w.ExpectGone("杭州天禾电器有限公司", customers);
        w.Expect("宁波港城五金制品厂", customers);
        w.Key(VK_ESCAPE);
        w.ExpectGone("该账号管理的客户信息");

        // Carriers: two ticked in the picker go in one request.
        HWND carriers =
            OpenPartners(w, privileges, "承运商信息", "该账号管理的承运商信息", "/api/queryUserRCarrier");
        w.Expect("上海佳吉快运", carriers);
        w.Click("添加", carriers);
        HWND carrierPicker = w.Root(w.Expect("承运商信息列表:").window);
        HWND carrierGrid = w.Grid("浙江安吉物流有限公司");
        ASSERT_NE(carrierGrid, nullptr);
        ExpectIdle(w, carrierGrid);
        w.TickRow(carrierGrid, RowOf(w, carrierGrid, "浙江安吉物流有限公司"));
        w.TickRow(carrierGrid, RowOf(w, carrierGrid, "德邦物流杭州分拨中心"));
        w.MarkCalls();
        w.Click("确定", carrierPicker);
        w.ExpectGone("承运商信息列表:");
        const FakeCall carriersAdded = w.ExpectCall("/api/insertUserRCarrier");
        EXPECT_NE(
            carriersAdded.json.find(
                R"({"items":{"item":{"username":"lina","carrier_id":"4101"},"item":{"username":"lina","carrier_id":"4103"}}})"),
            std::string::npos)
            << carriersAdded.json;
        DismissNotice(w, "保存信息成功!");
        w.Expect("浙江安吉物流有限公司", carriers);
        w.Expect("德邦物流杭州分拨中心", carriers);
        w.SavePng(carriers, "account-partners-carriers");
        w.Key(VK_ESCAPE);
        w.ExpectGone("该账号管理的承运商信息");

        // Suppliers: none yet; a service provider from the picker.
        HWND suppliers =
            OpenPartners(w, privileges, "供应商信息", "该账号管理的供应商信息", "/api/queryUserRSupplier");
        w.Click("添加", suppliers);
        HWND supplierPicker = w.Root(w.Expect("服务商列表:").window);
        HWND supplierGrid = w.Grid("金华速达货运代理部");
        ASSERT_NE(supplierGrid, nullptr);
        ExpectIdle(w, supplierGrid);
        w.TickRow(supplierGrid, RowOf(w, supplierGrid, "金华速达货运代理部"));
        w.MarkCalls();
        w.Click("确定", supplierPicker);
        w.ExpectGone("服务商列表:");
        const FakeCall supplierAdded = w.ExpectCall("/api/insertUserRSupplier");
        EXPECT_NE(supplierAdded.json.find(R"({"items":{"item":{"username":"lina","supplier_id":"4202"}}})"),
                  std::string::npos)
            << supplierAdded.json;
        DismissNotice(w, "保存信息成功!");
        w.Expect("金华速达货运代理部", suppliers);
        w.Key(VK_ESCAPE);
        w.ExpectGone("该账号管理的供应商信息");
    });
}

} // namespace admin_partner_walk
