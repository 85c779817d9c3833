// 短信记录's 模板管理 for an account whose right to change templates the service has taken away
// since the login: the edited template is refused with the service's words and the service keeps
// the template it had.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace sms_template_right_walk
{

// Shows: 模板管理: a template saved after its right was withdrawn is refused in the service's words
TEST(SmsTemplateRightWalk, TheServiceRefusesATemplateSaveWithoutItsRight)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    const std::string original = "【发货人】您好，您发往【到站】的货物（运单号【运单号】）已到达。";
    const std::string text = "【发货人】您好，货物已到，请来取。";
    walk.Run([&](Walkthrough& w) {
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
        w.ChooseFromDropDown(editor, "短信类型:", "到货通知");
        w.Expect(original, editor);
        w.Click("修改", editor);
        w.TypeInto("短信内容:", text);
        // The right is taken away after the login gave it: the program still offers 保存.
        w.Service().WithholdRight("rz_sms_temp_update");
        w.MarkCalls();
        w.Click("保存", editor);
        (void)w.ExpectCall("/api/updateRZSMSTemp");
        w.Expect("【没有修改短信模板的权限】");
        w.SavePng(w.Root(w.Expect("【没有修改短信模板的权限】").window), "sms-template-refused");
        w.Key(VK_RETURN);
        w.ExpectGone("【没有修改短信模板的权限】");
        // Still in editing, with the refused text; closed by its title bar.
        w.Expect(text, editor);
        EXPECT_TRUE(w.Enabled(w.Expect("保存", editor)));
        w.Click("×", editor);
        w.ExpectGone("添加词条");

        // Opened again, the type shows the template the service kept.
        ExpectIdle(w, grid);
        w.Click("模板管理", page);
        editor = w.Root(w.Expect("添加词条").window);
        w.MarkCalls();
        w.ChooseFromDropDown(editor, "短信类型:", "到货通知");
        (void)w.ExpectCall("/api/queryRZSMSTemp");
        w.Expect(original, editor);
        w.ExpectGone(text, editor);
        w.Key(VK_ESCAPE);
    });
}

} // namespace sms_template_right_walk
