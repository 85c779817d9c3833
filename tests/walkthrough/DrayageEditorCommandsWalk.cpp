// A stored delivery run opened from 短驳记录 and driven through the editor's remaining commands:
// 货损登记 for its current line saves a damage record for that line's waybill and the run;
// 短信通知 sends the chosen message for every line's waybill; 购买保险 opens a new policy for the
// run; 删除 takes the saved line out after its question and the run is saved without it; 作废
// invalidates the run after its question. On the per-goods account (demov1) a pickup run made
// from 运单管理 is saved on the per-goods insert path, then given a remark and saved on its
// update path.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace drayage_editor_commands_walk
{

bool Sent(const FakeCall& call, const char* part)
{
    return call.json.find(platform::GbkToUtf8String(part)) != std::string::npos;
}

// Shows: a stored drayage run registers damage, sends a message, insures, deletes its line and is voided
TEST(DrayageEditorCommandsWalk, AStoredRunsLineIsDamagedMessagedInsuredDeletedAndTheRunInvalidated)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("短驳记录");
        HWND runs = w.Grid("SH2612180002");
        ASSERT_NE(runs, nullptr);
        w.ExpectRows(runs, 4);
        ExpectIdle(w, runs);
        w.DoubleClickAt(w.Rows(runs)[RowOf(w, runs, "SH2612180002")].cells[3].Centre());
        HWND editor = w.ExpectWindow("送货单信息【SH2612180002】");
        ASSERT_NE(editor, nullptr);
        HWND lines = w.Grid("HZ2612170023", editor);
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(w.Root(lines), editor);
        w.ExpectRows(lines, 1);

        // 货损登记 on the line: the run and the line's waybill.
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "HZ2612170023")].cells[2].Centre());
        w.Click("货损登记", editor);
        HWND damage = w.ExpectWindow("货物信息");
        ASSERT_NE(damage, nullptr);
        w.Expect("SH2612180002", damage);
        w.TypeInto("破损件数:", "1");
        w.TypeInto("备注:", "卸货时外箱受潮");
        w.MarkCalls();
        w.Click("保存", damage);
        const FakeCall damaged = w.ExpectCall("/api/insertRZDamaged");
        for (const char* field :
             {R"("order_type":"delivery_order")", R"("order_id":"80102")", R"("order_number":"SH2612180002")",
              R"("shipping_order_id":"64003")", R"("damaged_piece":1)", R"("remark":"卸货时外箱受潮")"})
            EXPECT_TRUE(Sent(damaged, field)) << field << "\n" << damaged.json;
        w.Click("退出", damage);
        w.ExpectGone("破损件数:");

        // 短信通知: the chosen message for the run, to its line's waybill.
        w.Click("短信通知", editor);
        HWND sms = w.ExpectWindow("发送短信");
        ASSERT_NE(sms, nullptr);
        w.ChooseFromDropDown(sms, "短信类型:", "到货通知");
        w.MarkCalls();
        w.Click("确定", sms);
        const FakeCall sent = w.ExpectCall("/api/sendRZSMS");
        for (const char* field : {R"("sms_type":"arrival")", R"("order_id":"80102")",
                                  R"("order_type":"drayage_order")", R"("id":"64003")"})
            EXPECT_TRUE(Sent(sent, field)) << field << "\n" << sent.json;
        w.ExpectGone("短信类型:");

        // 购买保险: a new policy for the run, marked with its number.
        w.Click("购买保险", editor);
        HWND policy = w.ExpectWindow("保单信息");
        ASSERT_NE(policy, nullptr);
        w.Expect("SH2612180002", policy);
        w.SavePng(policy, "drayage_editor_policy");
        w.Click("退出", policy);
        w.ExpectGone("保单信息");

        // 删除 of the saved line: asked first, then the run saved without it.
        ExpectIdle(w, editor);
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "HZ2612170023")].cells[2].Centre());
        w.MarkCalls();
        w.Click("删除", editor);
        // The question names the line's waybill; its second line says it cannot be undone.
        const std::string asked = "您真的要删除单号为【HZ2612170023】的记录吗?";
        Spot question;
        (void)w.WaitFor([&] {
            for (const Spot& s : w.Texts())
                if (s.text.rfind(asked, 0) == 0 && s.text.find("删除后将不能恢复!") != std::string::npos)
                    question = s;
            return static_cast<bool>(question);
        });
        ASSERT_TRUE(question) << "no question " << platform::GbkToUtf8String(asked);
        w.Click("是", w.Root(question.window));
        const FakeCall updated = w.ExpectCall("/api/updateRZDrayageOrder");
        EXPECT_TRUE(Sent(updated, R"("id":"80102")")) << updated.json;
        EXPECT_FALSE(Sent(updated, R"("id":"92003")")) << updated.json;
        w.ExpectRows(lines, 0);
        w.SavePng(editor, "drayage_editor_line_deleted");

        // 作废 of the run after its question.
        ExpectIdle(w, editor);
        w.MarkCalls();
        w.Click("作废", editor);
        w.Click("是", w.Root(w.Expect("您确认要作废该条记录吗？").window));
        const FakeCall invalidated = w.ExpectCall("/api/invalidRZDrayageOrder");
        EXPECT_TRUE(Sent(invalidated, R"("id":"80102")")) << invalidated.json;
        w.Click("退出", editor);
        w.ExpectInRow(runs, RowOf(w, runs, "SH2612180002"), "已作废");
    });
}

// Shows: as demov1, 提货 saves a run on the per-goods insert path and again on the update path
TEST(DrayageEditorCommandsWalk, OnThePerGoodsAccountAPickupRunIsSavedOnTheV1PathsAndSavedAgain)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demov1", "demo123");
        w.OpenTile("运单管理");
        // The list's rows come with its reply.
        HWND waybills = w.Grid("HZ2612170003");
        ASSERT_NE(waybills, nullptr);
        w.ClickAt(w.Rows(waybills)[RowOf(w, waybills, "HZ2612170003")].cells.front().Centre());
        w.MarkCalls();
        w.Click("提货");
        HWND editor = w.ExpectWindow("新建提货单");
        ASSERT_NE(editor, nullptr);
        // Until the editor's stock line shows, the list beneath it is the grid holding the number.
        HWND lines = nullptr;
        ASSERT_TRUE(w.WaitFor([&] {
            lines = w.Grid("HZ2612170003");
            return lines != nullptr && w.Root(lines) == editor;
        }));
        w.ExpectRows(lines, 1);

        // 保存: the run with its stock line to the per-goods insert path, never the classic one.
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/v1/insertRZDrayageOrder");
        for (const char* field :
             {R"("transport_type":"pickup")", R"("shipping_order_id":"61003")", R"("iseq":"1")"})
            EXPECT_TRUE(Sent(inserted, field)) << field << "\n" << inserted.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZDrayageOrder").empty());
        HWND saved = w.ExpectForm("提货单信息【TH2612190001】");
        ASSERT_EQ(saved, editor);
        w.SavePng(editor, "drayage_editor_v1_saved");

        // 修改, a remark typed and 保存 again: the stored run to the per-goods update path.
        w.Click("修改", editor);
        w.TypeInto("备注:", "司机自带叉车");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall updated = w.ExpectCall("/api/v1/updateRZDrayageOrder");
        EXPECT_TRUE(Sent(updated, R"("id":"96904")")) << updated.json;
        EXPECT_TRUE(Sent(updated, R"("remark":"司机自带叉车")")) << updated.json;
        EXPECT_TRUE(Sent(updated, R"("shipping_order_id":"61003")")) << updated.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/updateRZDrayageOrder").empty());
    });
}

} // namespace drayage_editor_commands_walk
