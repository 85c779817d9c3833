// 运输节点信息, the 3PL transport editor, opened as the command that will carry it opens it: a new
// run takes two orders through the goods picker, its freight typed in the header is shared over
// them by the department's share type, the run is saved with its orders, and a saved order is
// confirmed arrived, which turns its buttons over.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WinApp.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// No command of the program carries the editor yet; the walk opens it by its class name, as the
// opener will, and drives everything after that by clicks and keys.
void OpenRunEditor()
{
    platform::test::PostToUi([] {
        DialogOpenArgs args;
        args.newRecord = true;
        args.width = 1200;
        args.height = 740;
        args.owner = AfxGetMainWnd();
        (void)OpenDialogModal("CRZTMS3PLTransportDlg", args);
    });
}

// Types into the first box right of the topmost caption of that text in the window.
void RunTypeBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    (void)w.Expect(caption, top);
    Spot label;
    for (const Spot& s : w.Texts())
        if (s.text == caption && w.Root(s.window) == top && (!label || s.box.top < label.box.top))
            label = s;
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.right - 4 &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    if (!best) {
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
        return;
    }
    w.TypeIntoBox(best, text);
}

// Shows: 运输节点信息 (3PL): a new run takes two orders, shares its freight, is saved; an order arrives
TEST(ThreePl2TransportEditorWalk, ANewRunTakesOrdersSharesItsFreightIsSavedAndAnOrderArrives)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demo3pl", "demo123");
        w.MarkCalls();
        OpenRunEditor();
        HWND editor = w.ExpectWindow("运输节点信息");
        ASSERT_NE(editor, nullptr);
        const FakeCall shares = w.ExpectCall("/api/queryFeeShareType");
        EXPECT_NE(shares.json.find(R"("table_name":"RZ_TRANSPORT")"), std::string::npos) << shares.json;
        w.Expect("【运费】为在货物列表的【运费】栏分别输入的运费的合计！", editor);

        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.DoubleClick("TO2612100101", picker);
        w.DoubleClick("TO2612100102", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        HWND orders = w.Grid("小家电");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 2);

        RunTypeBeside(w, editor, "项目名称:", "华东仓配项目");
        RunTypeBeside(w, editor, "项目类型:", "干线");
        RunTypeBeside(w, editor, "供应商:", "浙江顺程物流有限公司");
        // The department shares the freight by weight: 10.20 and 17.45, the last row the rest.
        RunTypeBeside(w, editor, "运费", "100.01");
        w.Key(VK_TAB);
        w.ExpectInRow(orders, 0, "36");
        w.ExpectInRow(orders, 1, "64.01");
        w.SavePng(editor, "threepl_transport_editor_new");

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/transport/insert");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* run = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->GetChildValue("project_name"), platform::GbkToUtf8String("华东仓配项目"));
        EXPECT_EQ(run->GetChildValue("r_freight"), "100.01");
        const CAPPParamItem* rows = run->FindChild("RZ_TRANSPORT_RELATE_ORDER");
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->children.size(), 2u);
        EXPECT_EQ(rows->children[0]->GetChildValue("order_id"), "88101");
        EXPECT_EQ(rows->children[1]->GetChildValue("order_id"), "88102");
        INT64 shared = 0;
        for (const auto& row : rows->children)
            shared += ParseFixedPoint(row->GetChildValue("r_freight"), 2);
        EXPECT_EQ(shared, 10001);

        // The saved orders are on the road: the first one is confirmed arrived.
        // The rows come back as the service keeps them, with their ids and on the road.
        (void)w.Expect("64.01", editor);
        // In the grid: at minute 36 the editor's 制单时间 shows "36" as well.
        w.Click("36", orders);
        ASSERT_TRUE(w.ExpectEnabled("到货确认", editor));
        EXPECT_FALSE(w.Enabled(w.Find("取消到货", editor)));
        w.MarkCalls();
        w.Click("到货确认", editor);
        const FakeCall arrived = w.ExpectCall("/api/v1/transport/order/arrived");
        EXPECT_NE(arrived.json.find(R"("items":[{"id":")"), std::string::npos) << arrived.json;
        w.ExpectEnabled("取消到货", editor);
        EXPECT_FALSE(w.Enabled(w.Find("到货确认", editor)));
        w.SavePng(editor, "threepl_transport_editor_arrived");
    });
}

} // namespace
