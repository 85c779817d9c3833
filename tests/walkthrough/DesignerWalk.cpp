// 单据设计: the print template designer on the sample templates, driven by clicks and keys; the
// stand-in keeps the templates.

#include "tests/walkthrough/DesignerWalkSteps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// The panel's box showing the text; the panel fills once the pick on the canvas has reached it.
Spot BoxShowing(Walkthrough& w, HWND page, const std::string& text)
{
    Spot shown;
    if (w.WaitFor([&] {
            for (const Spot& box : w.EditBoxes(page))
                if (box.text == text)
                    shown = box;
            return static_cast<bool>(shown);
        }))
        return shown;
    ADD_FAILURE() << "no box shows " << platform::GbkToUtf8String(text);
    return Spot{};
}

// Shows: 单据设计: a caption typed in the panel is saved, shows on canvas and tree, and "保存信息成功!"
TEST(DesignerWalk, SaveKeepsTheCaptionTypedInThePanelShowsItOnCanvasAndTreeAndSaysSo)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        HWND page = OpenWaybillDesigner(w);
        w.SavePng(page, "designer");
        // The element picked on the canvas fills the panel; its caption is retyped and saved
        // at once, without 应用.
        w.Click("运单号:");
        w.TypeIntoBox(BoxShowing(w, page, "运单号:"), "单号:");
        w.MarkCalls();
        w.ClickAt(PanelButton(w, "保存").Centre());
        const FakeCall save = w.ExpectCall("/api/saveBillTemp");
        EXPECT_NE(save.json.find(R"("id":"605")"), std::string::npos) << save.json;
        EXPECT_NE(save.json.find(Utf8("<displayname>单号:<")), std::string::npos) << save.json;
        EXPECT_EQ(save.json.find(Utf8("<displayname>运单号:<")), std::string::npos) << save.json;
        // The answer stands over the middle of the window, where the user looks.
        const Spot tip = w.Expect("保存信息成功!");
        const RECT main = WindowRectOf(w, page);
        EXPECT_NEAR(tip.Centre().x, (main.left + main.right) / 2, (main.right - main.left) / 8);
        EXPECT_NEAR(tip.Centre().y, (main.top + main.bottom) / 2, (main.bottom - main.top) / 8);
        w.SavePng(w.Root(tip.window), "designer-saved-tip");
        // Neither the canvas nor the tree keeps the old caption.
        w.ExpectGone("运单号:");
        const std::vector<std::string> nodes = w.TreeTexts(page);
        EXPECT_NE(std::find(nodes.begin(), nodes.end(), "单号:"), nodes.end());
        EXPECT_EQ(std::find(nodes.begin(), nodes.end(), "运单号:"), nodes.end());
        w.SavePng(page, "designer-saved");
    });
}

// Shows: 单据设计: a layout without a caption shows its kind (托运单) as the tree's root
TEST(DesignerWalk, TheTreeRootReadsAsTheKindWhenTheLayoutHasNoCaption)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        // The template's record comes back without its layout: the page keeps an empty one.
        w.Service().FailPath("/api/queryBillTemp", FakeFault::NoItems);
        OpenFarTile(w, "单据设计");
        w.Click("托运单");
        const HWND page = w.Root(w.Expect("标准托运单(应用)").window);
        w.ExpectCall("/api/queryBillTemp");
        // The failed reply leaves the page's own empty layout, whose root has no caption.
        std::vector<std::string> nodes;
        (void)w.WaitFor([&] {
            nodes = w.TreeTexts(page);
            return !nodes.empty() && nodes.front() == "托运单";
        });
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front(), "托运单") << "the tree's root reads " << Utf8(nodes.front());
        w.SavePng(page, "designer-empty");
    });
}

} // namespace
