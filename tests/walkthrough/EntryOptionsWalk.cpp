// 选项设置 from a new waybill's form: the option types its lookups offer, the first chosen from the
// drop-down, its constants listed on the right, one moved to the left, and 保存 keeping the rest
// as this machine's choice for the type.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace entry_options_walk
{

// The texts of the window that dropped down under the option-type box.
std::vector<Spot> OptionsWalkDropTexts(Walkthrough& w, HWND box, HWND editor)
{
    std::vector<Spot> shown;
    (void)w.WaitFor([&] {
        for (const Spot& spot : w.Texts()) {
            const HWND root = spot.window != nullptr ? w.Root(spot.window) : nullptr;
            if (root != nullptr && root != box && root != editor && root != w.Root(w.Grid("托运单号")))
                shown.push_back(spot);
        }
        return !shown.empty();
    });
    return shown;
}

int OptionsWalkStoredRows()
{
    CAPPParamItem rows;
    theLogisticsDB.QueryOptions(CString(), CString(), &rows);
    return static_cast<int>(rows.children.size());
}

// Shows: 开单 → 选项设置 narrows the choices of an option type, kept on this machine
TEST(EntryOptionsWalk, AnOptionTypeOfTheWaybillFormIsNarrowedAndSaved)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        w.Click("开单");
        HWND editor = w.Root(w.Expect("运单录入").window);
        w.Click("选项设置", editor);
        HWND box = w.Root(w.Expect("选项名称:").window);
        ASSERT_NE(box, editor);
        w.Expect("备选列表:", box);
        w.Expect("已选列表:", box);
        // Nothing chosen yet: nothing to save.
        EXPECT_FALSE(w.Enabled(w.Expect("保存", box)));
        const Spot label = w.Expect("选项名称:", box);
        w.ClickAt(POINT{label.box.right + 150, label.Centre().y});
        const std::vector<Spot> entries = OptionsWalkDropTexts(w, box, editor);
        ASSERT_FALSE(entries.empty()) << "no option types dropped down";
        std::string offered;
        for (const Spot& entry : entries)
            offered += "[" + platform::GbkToUtf8String(entry.text) + "]";
        SCOPED_TRACE(offered);
        w.ClickAt(entries.front().Centre());
        w.Expect(entries.front().text, box);
        w.Expect("按车型", box);
        const size_t shown = w.Rows(w.Grid("按车型")).size();
        ASSERT_TRUE(w.WaitUntilDone());
        // 按车型 taken off with Enter on its row.
        w.Click("按车型", box);
        w.Key(VK_RETURN);
        ASSERT_TRUE(w.WaitUntilDone());
        w.SavePng(box, "options-chosen");
        EXPECT_TRUE(w.Enabled(w.Expect("保存", box)));
        w.Click("保存", box);
        w.Expect("保存成功!");
        // The store keeps those left on the right, one row each: all listed but 按车型.
        EXPECT_GE(shown, 2u);
        EXPECT_TRUE(w.WaitUntil([shown] { return OptionsWalkStoredRows() == static_cast<int>(shown) - 1; }))
            << shown << " listed";
    });
}

} // namespace entry_options_walk
