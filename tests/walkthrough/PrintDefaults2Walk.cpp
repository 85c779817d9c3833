// The designer's 使用默认 on a statement, a warehouse note and the journal list: chosen from the
// tree's menu on a kind that has no template yet, it puts the document's own print layout on
// the canvas, which the tree then shows item by item.

#include "tests/walkthrough/DesignerWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace print_defaults2_walk
{

// The designer on the kind of that button of the document-type chooser.
HWND OpenKindDesigner(Walkthrough& w, const std::string& kindButton)
{
    OpenFarTile(w, "单据设计");
    w.Click(kindButton);
    const HWND page = w.Root(w.Expect("页码:").window);
    return page;
}

// 使用默认 from the menu of the tree's root node, after checking that the menu offers it.
void UseDefaultOnRoot(Walkthrough& w, HWND page, const std::string& rootNode)
{
    const Spot row = w.TreeNode(page, rootNode);
    ASSERT_TRUE(row) << Utf8(rootNode) << " is not in the tree";
    const POINT at{row.box.left + 40, (row.box.top + row.box.bottom) / 2};
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    bool offered = false;
    for (const platform::test::MenuItemSpot& item : w.MenuItems())
        if (item.text == "使用默认")
            offered = item.enabled;
    EXPECT_TRUE(offered);
    w.ChooseMenuItem("使用默认");
}

bool TreeHas(Walkthrough& w, HWND page, const std::string& text)
{
    const std::vector<std::string> texts = w.TreeTexts(page);
    for (const std::string& t : texts)
        if (t == text)
            return true;
    return false;
}

// Shows: 单据设计 → 短驳对账(V1) → 使用默认 puts its own layout on the canvas
TEST(PrintDefaults2Walk, UseDefaultPutsTheDrayageStatementsOwnLayoutOnTheCanvas)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        // The company's administrator, whose designer offers the bills of every module.
        w.LogIn("admin", "Adm1n/+=");
        const HWND page = OpenKindDesigner(w, "短驳对账(V1)");
        EXPECT_FALSE(TreeHas(w, page, "账单周期:"));
        UseDefaultOnRoot(w, page, "短驳对账(V1)");
        const HWND shown = ExpectTextContaining(w, "短驳【对账单】");
        EXPECT_EQ(w.Root(shown), page);
        EXPECT_TRUE(TreeHas(w, page, "账单周期:"));
        w.SavePng(page, "designer-default-drayage-statement");
    });
}

// When the list of the kind's templates comes to the designer.
enum class ListAnswer { BeforeTheNew, AfterTheNew };

// 新建 under a name, 使用默认 on it and 保存: the note goes under the kind and the name.
void SaveDefaultStockInNote(Walkthrough& w, ListAnswer answer)
{
    // The company's administrator, whose designer offers the bills of every module.
    w.LogIn("admin", "Adm1n/+=");
    OpenFarTile(w, "单据设计");
    const bool late = answer == ListAnswer::AfterTheNew;
    if (late)
        w.Service().HoldAnswers("/api/queryBillTempVersion");
    w.MarkCalls();
    w.Click("入库单");
    const HWND page = w.Root(w.Expect("页码:").window);
    if (late)
        (void)w.ExpectCall("/api/queryBillTempVersion");
    // 新建: an empty layout under its name, then the note on it.
    w.Click("新建", page);
    const HWND prompt = w.Root(w.Expect("模版名称:").window);
    w.TypeIntoBox(w.EditBoxes(prompt).front(), "默认入库单");
    w.Click("确定", prompt);
    w.ExpectGone("确定", prompt);
    w.Expect("默认入库单", page);
    UseDefaultOnRoot(w, page, "入库单");
    const HWND shown = ExpectTextContaining(w, "【入库单】");
    EXPECT_EQ(w.Root(shown), page);
    if (late) {
        // The kind's stored templates come now: the one made here stays, chosen, with its note.
        w.Service().ReleaseAnswers();
        ASSERT_TRUE(w.WaitUntilDone());
        w.Expect("默认入库单", page);
        EXPECT_EQ(w.Root(ExpectTextContaining(w, "【入库单】")), page);
    }
    w.SavePng(page, late ? "designer-default-stock-in-note-late-list" : "designer-default-stock-in-note");

    // Nothing is kept until 保存, which sends the note under the kind and the name.
    w.MarkCalls();
    w.ClickAt(PanelButton(w, "保存").Centre());
    const FakeCall saved = w.ExpectCall("/api/saveBillTemp");
    for (const std::string& part :
         {std::string(R"("type":"wms_in_order")"), R"("name":")" + Utf8("默认入库单"),
          std::string("WMS_ORDER_IN_GOODS_LIST")})
        EXPECT_NE(saved.json.find(part), std::string::npos) << part << "\n" << saved.json;
    w.Expect("保存信息成功!");
}

// Shows: 单据设计 → 入库单 → 使用默认, then 新建 and 保存, keeps it as a template
TEST(PrintDefaults2Walk, TheStockInNoteTakenAsDefaultIsSavedAsANewTemplate)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { SaveDefaultStockInNote(w, ListAnswer::BeforeTheNew); });
}

// Fault: the list of templates answered after 新建 dropped the template made here, and 保存 sent nothing.
// Shows: 单据设计 → 入库单: a template made before the list of stored templates came stays chosen with its note and is saved
TEST(PrintDefaults2Walk, ATemplateMadeBeforeTheStoredTemplatesCameStaysAndIsSaved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { SaveDefaultStockInNote(w, ListAnswer::AfterTheNew); });
}

// Shows: 单据设计 → 日记账 list → 使用默认 puts its own layout on the canvas
TEST(PrintDefaults2Walk, UseDefaultPutsTheJournalListOnTheCanvas)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        // The company's administrator, whose designer offers the bills of every module.
        w.LogIn("admin", "Adm1n/+=");
        const HWND page = OpenKindDesigner(w, "日记账列表");
        UseDefaultOnRoot(w, page, "日记账列表");
        const HWND shown = ExpectTextContaining(w, "日记账信息表");
        EXPECT_EQ(w.Root(shown), page);
        EXPECT_TRUE(TreeHas(w, page, "日记账信息表"));
        w.SavePng(page, "designer-default-journal-list");
    });
}

} // namespace print_defaults2_walk
