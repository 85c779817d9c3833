// 单据设计's templates on the service: a new template and a copy saved under their names, one
// chosen from the drop-down, put in use and out of use again, and deleted after the question;
// the template in use copied to another department through the tree's menu.

#include "tests/support/FakeService.h"
#include "tests/walkthrough/DesignerWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace designer_templates_walk
{

// The name prompt of 新建 and 复制新建: the name typed, then 确定.
void NameTemplate(Walkthrough& w, const std::string& name)
{
    const HWND prompt = w.Root(w.Expect("模版名称:").window);
    w.TypeIntoBox(w.EditBoxes(prompt).front(), name);
    w.Click("确定", prompt);
    w.ExpectGone("确定", prompt);
}

// The panel's 保存: the template goes to the stand-in under its name; returns the request.
FakeCall SaveTemplate(Walkthrough& w, const std::string& name)
{
    w.MarkCalls();
    w.ClickAt(PanelButton(w, "保存").Centre());
    const FakeCall saved = w.ExpectCall("/api/saveBillTemp");
    EXPECT_NE(saved.json.find(R"("name":")" + Utf8(name) + "\""), std::string::npos) << saved.json;
    // The notice closes by itself; a key pressed for it would go to the page.
    w.Expect("保存信息成功!");
    w.ExpectGone("保存信息成功!");
    return saved;
}

// Opens the template drop-down by its arrow (right end of the box showing `shown`) and
// chooses the entry.
void ChooseTemplate(Walkthrough& w, const std::string& shown, const std::string& entry)
{
    const HWND combo = w.Expect(shown).window;
    // Not shown (the failure says so): there is no box to wait on or open.
    if (combo == nullptr)
        return;
    RECT box{};
    w.WaitUntil([&] { return GetWindowRect(combo, &box) != FALSE; });
    const POINT arrow{box.right - 8, (box.top + box.bottom) / 2};
    // The page is disabled while the template chosen last is read; a click then opens no list,
    // so a list that did not open is opened again, and the entry clicked until the box shows it.
    ExpectIdle(w, combo);
    w.ChooseFromDropDownAt(w.Root(combo), shown, arrow, entry);
}

// The id the stand-in gave a saved template, read from its reply's request log entry.
std::string IdIn(const std::string& json)
{
    const std::string key = R"("id":")";
    const size_t at = json.find(key);
    if (at == std::string::npos)
        return {};
    const size_t end = json.find('"', at + key.size());
    return json.substr(at + key.size(), end - at - key.size());
}

// Shows: 单据设计's templates: 新建, a taken name refused, 复制新建, 应用, 停用 and 删除
TEST(DesignerTemplatesWalk, TemplatesAreMadeCopiedPutInUseTakenOutOfUseAndDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        const HWND page = OpenWaybillDesigner(w);

        // 新建: an empty layout under a new name, kept on the service once saved.
        w.Click("新建", page);
        NameTemplate(w, "冷链托运单");
        w.Expect("冷链托运单", page);
        w.ExpectGone("运单号:", page);
        const FakeCall fresh = SaveTemplate(w, "冷链托运单");
        EXPECT_NE(fresh.json.find(R"("id":"")"), std::string::npos) << fresh.json;

        // A name already in the list is refused.
        w.Click("新建", page);
        NameTemplate(w, "冷链托运单");
        const Spot taken = w.Expect("您新建的模板名字已经存在，请重新输入模板名称！");
        w.Click("确定", w.Root(taken.window));
        w.ExpectGone("您新建的模板名字已经存在，请重新输入模板名称！");

        // 复制新建: the layout in use, under a second name.
        ChooseTemplate(w, "冷链托运单", "标准托运单(应用)");
        w.Expect("运单号:", page);
        w.Click("复制新建", page);
        NameTemplate(w, "标准托运单二");
        const FakeCall copy = SaveTemplate(w, "标准托运单二");
        EXPECT_NE(copy.json.find(Utf8("运单号")), std::string::npos) << "the copy keeps the layout";
        w.SavePng(page, "designer-templates");

        // The copy, chosen from the drop-down, is put in use; the standard one is not any more.
        ChooseTemplate(w, "标准托运单二", "冷链托运单");
        ChooseTemplate(w, "冷链托运单", "标准托运单二");
        w.Expect("运单号:", page);
        ExpectIdle(w, page);
        w.MarkCalls();
        w.Click("应用", page);
        const FakeCall applied = w.ExpectCall("/api/applyBillTemp");
        const std::string copyId = IdIn(applied.json);
        EXPECT_FALSE(copyId.empty()) << applied.json;
        EXPECT_NE(copyId, "601");
        w.Expect("标准托运单二(应用)", page);

        // 停用 takes it out of use again.
        ExpectIdle(w, page);
        w.MarkCalls();
        w.Click("停用", page);
        const FakeCall disabled = w.ExpectCall("/api/disableBillTemp");
        EXPECT_EQ(IdIn(disabled.json), copyId) << disabled.json;
        w.ExpectGone("标准托运单二(应用)", page);

        // Out of use, it keeps the list's choice: 删除 right after asks first, then the service
        // deletes that template, not another, and the list no longer offers it.
        ExpectIdle(w, page);
        w.Expect("标准托运单二", page);
        w.MarkCalls();
        w.Click("删除", page);
        const Spot question = w.Expect("    您真的要彻底删除该模版吗?  删除后将不能恢复!");
        w.Click("是", w.Root(question.window));
        const FakeCall removed = w.ExpectCall("/api/deleteBillTemp");
        EXPECT_EQ(IdIn(removed.json), copyId) << removed.json;
        w.ExpectGone("标准托运单二", page);
        EXPECT_TRUE(w.Service().TemplateField("605", "name").size() > 0) << "the sample template stays";
        w.SavePng(page, "designer-templates-after");
    });
}

// Shows: 单据设计's 应用到其他部门 puts the template in use at another department
TEST(DesignerTemplatesWalk, TheTemplateInUseIsAppliedToAnotherDepartment)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        const HWND page = OpenWaybillDesigner(w);
        ExpectIdle(w, page);
        const std::vector<std::string> nodes = w.TreeTexts(page);
        ASSERT_FALSE(nodes.empty());
        // The tree's menu on its root: 应用到其他部门 asks for the department.
        NodeMenu(w, page, nodes.front(), "应用到其他部门");
        const Spot label = w.Expect("部门名称:");
        const HWND picker = w.Root(label.window);
        // The box right of its caption; Down opens its list.
        w.ChooseFromDropDown(picker, "部门名称:", "宁波北仑网点");
        w.SavePng(picker, "designer-apply-department");
        w.MarkCalls();
        w.Click("确定", picker);
        const FakeCall copied = w.ExpectCall("/api/applyBillTempToDP");
        EXPECT_EQ(IdIn(copied.json), "605") << copied.json;
        EXPECT_NE(copied.json.find(R"("department_id":"15")"), std::string::npos) << copied.json;
        EXPECT_EQ(w.Service().TemplateIds("s_order_temp", "15").size(), 1U);
        // The page's own department keeps its list as it was.
        w.Expect("标准托运单(应用)", page);
    });
}

} // namespace designer_templates_walk
