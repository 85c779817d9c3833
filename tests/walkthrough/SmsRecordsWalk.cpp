// 短信记录 from its tile: the sent messages with their types in words and the failed one with its
// reason; a number searched; 模板管理 opening the SMS dialog on the templates; 恢复默认 sent once
// its question is answered; a template edited there, saved, and shown again when its type is
// chosen anew.

#include "platform/base/CodePage.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace sms_records_walk
{

// Shows: 短信记录 searches sent messages by mobile and 恢复默认 resets the templates after the question
TEST(SmsRecordsWalk, MessagesAreSearchedAndTheTemplatesManaged)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        w.MarkCalls();
        OpenMasterTile(w, "短信记录");
        (void)w.ExpectCall("/api/querySMS");
        HWND grid = w.Grid("号码不存在");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        HWND page = w.Root(grid);
        w.Expect("到货通知", grid);
        w.Expect("E102", grid);
        w.Expect("短信列表:", page);
        w.Expect("导出EXCEL", page);
        w.SavePng(page, "sms-list");

        // One number.
        ExpectIdle(w, grid);
        w.TypeInto("手机号:", "1360000");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall asked = w.ExpectCall("/api/querySMS");
        EXPECT_NE(asked.json.find(R"("mobile":"1360000")"), std::string::npos) << asked.json;
        w.ExpectGone("13857112345", grid);
        w.Expect("13600000000", grid);

        // The templates in the SMS dialog, closed with Esc.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("模板管理", page);
        const Spot add = w.Expect("添加词条");
        HWND editor = w.Root(add.window);
        w.Expect("发送短信", editor);
        w.ChooseFromDropDown(editor, "短信类型:", "到货通知");
        const FakeCall looked = w.ExpectCall("/api/queryRZSMSTemp");
        EXPECT_NE(looked.json.find(R"("sms_type":"arrival")"), std::string::npos) << looked.json;
        w.SavePng(editor, "sms-templates");
        w.Key(VK_ESCAPE);
        w.ExpectGone("添加词条");

        // Back to the defaults.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("恢复默认", page);
        w.Click(
            "是",
            w.Root(
                w.Expect("您确认要对短信模板进行恢复默认操作吗？恢复后，短信模板将还原成系统默认的模板样式!")
                    .window));
        const FakeCall reset = w.ExpectCall("/api/resetRZSMSTemp");
        EXPECT_NE(reset.json.find(R"("department_id":"7")"), std::string::npos) << reset.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
    });
}

// Shows: 短信记录 → 模板管理: a template is changed, saved and shown again
TEST(SmsRecordsWalk, ATemplateIsEditedSavedAndShownAgain)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    const std::string text = "【发货人】您好，您发往【到站】的货物已到达，请留意收货人电话。";
    walk.Run([&text](Walkthrough& w) {
        w.LogIn("fleetmgr");
        w.MarkCalls();
        OpenMasterTile(w, "短信记录");
        (void)w.ExpectCall("/api/querySMS");
        HWND grid = w.Grid("号码不存在");
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        w.Click("模板管理", page);
        HWND editor = w.Root(w.Expect("添加词条").window);
        w.MarkCalls();
        w.ChooseFromDropDown(editor, "短信类型:", "到货通知");
        (void)w.ExpectCall("/api/queryRZSMSTemp");
        // The consignor's arrival template, as the service keeps it.
        w.Expect("【发货人】您好，您发往【到站】的货物（运单号【运单号】）已到达。", editor);
        w.Click("修改", editor);
        w.TypeInto("短信内容:", text);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZSMSTemp");
        for (const std::string& part :
             {std::string(R"("sms_type":"arrival")"), std::string(R"("sms_receiver":"consignor")"),
              R"("sms_content":")" + platform::GbkToUtf8String(text) + "\""})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << " in " << saved.json;
        // Saved, the editor is locked again with the new text.
        w.Expect(text, editor);
        EXPECT_TRUE(w.Enabled(w.Expect("修改", editor)));
        EXPECT_FALSE(w.Enabled(w.Expect("保存", editor)));
        w.SavePng(editor, "sms-template-saved");
        w.Key(VK_ESCAPE);
        w.ExpectGone("添加词条");

        // Opened again, the type shows what the service now keeps.
        ExpectIdle(w, grid);
        w.Click("模板管理", page);
        editor = w.Root(w.Expect("添加词条").window);
        w.ExpectGone(text, editor);
        w.MarkCalls();
        w.ChooseFromDropDown(editor, "短信类型:", "到货通知");
        const FakeCall again = w.ExpectCall("/api/queryRZSMSTemp");
        EXPECT_NE(again.json.find(R"("sms_receiver":"consignor")"), std::string::npos) << again.json;
        w.Expect(text, editor);
        w.SavePng(editor, "sms-template-reopened");
        w.Key(VK_ESCAPE);
    });
}

} // namespace sms_records_walk
