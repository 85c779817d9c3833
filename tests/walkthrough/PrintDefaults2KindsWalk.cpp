// The designer's 使用默认 across the document kinds the demo account may design: for each, the
// designer opens on the kind, the tree's menu offers 使用默认, and the canvas then shows the
// document's own layout by its title; the designer's tab closes before the next kind.

#include "tests/walkthrough/DesignerWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace print_defaults2_kinds_walk
{

struct DefaultKind {
    const char* button; // the chooser's button, also the tree's root node
    const char* shown;  // a text only the built layout puts on the canvas
};

// Shows: 单据设计: each designable kind's 使用默认 puts that document's own layout on the canvas
TEST(PrintDefaults2KindsWalk, EachDesignableKindTakesItsDocumentsOwnLayout)
{
    const DefaultKind kinds[] = {
        {"三方客户对账", "【对账单】"}, {"回单列表", "运单信息表"}, {"收货单", "【收货单】"},
        {"出库单", "【出库单】"},       {"送货单", "【送货单】"},   {"日记账", "日记账凭证"},
    };
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([&kinds](Walkthrough& w) {
        // The company's administrator, whose designer offers the bills of every module.
        w.LogIn("admin", "Adm1n/+=");
        for (const DefaultKind& kind : kinds) {
            SCOPED_TRACE(Utf8(kind.button));
            // The menu stays where the last visit scrolled it.
            OpenTileAnywhere(w, "单据设计");
            w.Click(kind.button);
            const HWND page = w.Root(w.Expect("页码:").window);
            EXPECT_FALSE(w.Find(kind.shown, page));
            NodeMenu(w, page, kind.button, "使用默认");
            const HWND shown = ExpectTextContaining(w, kind.shown);
            EXPECT_EQ(w.Root(shown), page);
            w.SavePng(page, std::string("designer-default-") + std::to_string(&kind - kinds));
            // The tab's close mark; the layout was never saved, so nothing is asked.
            const Spot tab = w.Expect("单据设计");
            RECT face{};
            w.WaitUntil([&] { return GetWindowRect(tab.window, &face) != FALSE; });
            w.ClickAt(POINT{face.right - 10, (face.top + face.bottom) / 2});
            w.ExpectGone("页码:");
        }
    });
}

} // namespace print_defaults2_kinds_walk
