// The waybill editor worked with the mouse, as a person works it under a window manager: what is
// typed into 备注 is saved by a click on 保存 (no suggestion list opens for a text no remembered
// remark matches, so none takes the click), and 退出 and the window's × ask their question in a box that
// stands in front of the editor, is the active window and takes the answer.

#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WinUser.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace waybill_editor_mouse_walk
{

using namespace waybill_editor_steps;

// The first waybill of a posted request, read from its "items".
std::string PostedWaybillField(const FakeCall& call, const char* field)
{
    CAPPParamItem tree;
    (void)ParseJsonText(&tree, call.json.c_str(), static_cast<int>(call.json.size()));
    const CAPPParamItem* items = tree.FindChild("items");
    if (items == nullptr || items->children.empty())
        return "(no waybill in " + call.json + ")";
    return items->children.front()->GetChildValue(field);
}

// Waits for the question box and checks what a person sees of it: it lies in front of the editor
// where it shows (the window system's stacking, not the order the program made the windows in),
// it is the active window, and it stands for the editor it asks about. Returns the box.
HWND ExpectQuestionInFront(Walkthrough& w, HWND editor)
{
    const Spot asked = w.Expect(kDropUnsavedWaybill);
    if (!asked)
        return nullptr;
    HWND box = w.Root(asked.window);
    EXPECT_NE(box, editor);
    const POINT centre = asked.Centre();
    HWND shown = nullptr;
    HWND active = nullptr;
    const bool inFront = w.WaitUntil([&] {
        shown = platform::test::ShownTopLevelAt(centre);
        active = platform::test::WindowSystemActiveWindow();
        return shown == box && active == box && GetActiveWindow() == box;
    });
    EXPECT_TRUE(inFront) << "the question is not in front: " << w.TopWindows(box) << "; shown at its text: "
                         << (shown == editor    ? "the editor"
                             : shown == nullptr ? "nothing"
                                                : "another window")
                         << ", active: "
                         << (active == editor    ? "the editor"
                             : active == nullptr ? "none"
                                                 : "another");
    EXPECT_TRUE(w.WaitUntil([&] { return platform::test::TransientOwnerOf(box) == editor; }))
        << "the window system is not told the box stands for the editor";
    EXPECT_TRUE(w.WaitUntil([&] { return IsWindowEnabled(editor) == FALSE; }))
        << "the editor takes input behind the box";
    return box;
}

// Shows: 开单 with the mouse: 备注 typed is saved by a click on 保存; 退出 and × ask in a box in front of the editor, which answers
TEST(WaybillEditorMouseWalk, TheRemarkIsSavedByAClickAndTheQuestionOfLeavingStandsInFront)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", "杭州恒达纺织有限公司");
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", "宁波海曙百货商行");
        w.Key(VK_TAB);
        TypeIntoGoodsCell(w, editor, "货物名称", "棉布");
        Choose(w, editor, "送货方式:", "送货");
        Choose(w, editor, "结算方式:", "现付");
        // No ready-made remark starts so: the suggestion list has nothing to offer.
        w.TypeInto("备　　注:", "易碎品轻放");
        w.SavePng(editor, "editor-remark-typed");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertRZSOrder");
        EXPECT_EQ(PostedWaybillField(insert, "remark"), platform::GbkToUtf8String("易碎品轻放"));
        EXPECT_EQ(PostedWaybillField(insert, "consignee_name"),
                  platform::GbkToUtf8String("宁波海曙百货商行"));
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Expect("运单信息【HZ2612190001】");

        // Changed and not saved: 退出 asks, in front of the editor; 否 keeps the editor as it was.
        w.Click("修改", editor);
        w.TypeInto("备　　注:", "易碎品轻放，勿压");
        w.MarkCalls();
        w.Click("退出", editor);
        HWND box = ExpectQuestionInFront(w, editor);
        w.SavePng(box != nullptr ? box : editor, "editor-leave-question");
        w.Click("否", box);
        w.ExpectGone(kDropUnsavedWaybill);
        w.Expect("易碎品轻放，勿压", editor);
        EXPECT_TRUE(w.WaitUntil([&] {
            return IsWindowEnabled(editor) != FALSE && GetActiveWindow() == editor;
        })) << "the editor does not take input again: "
            << w.TopWindows();

        // The window's × asks the same; 是 gives the change up and nothing more is sent.
        w.Click("×", editor);
        box = ExpectQuestionInFront(w, editor);
        w.Click("是", box);
        w.ExpectGone("运单信息【HZ2612190001】");
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_TRUE(w.Service().CallsTo("/api/updateRZSOrder").empty()) << "the change given up was sent";
    });
}

} // namespace waybill_editor_mouse_walk
