// A transport round in the drayage editor: the round pickup note and the round delivery note
// show their own fields and fee list under the department's title, and 保存 says that a round
// cannot be saved, sending nothing to the drayage paths.

#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WinApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace transport_round_walk
{

// No page of the program carries the round buttons; the walk opens the editor as the list
// pages' round commands do, and drives everything after that by clicks and keys.
void OpenRoundEditor(const char* kind)
{
    const std::string type = kind;
    platform::test::PostToUi([type] {
        DialogOpenArgs args;
        args.newRecord = true;
        args.width = 1200;
        args.height = 700;
        args.owner = AfxGetMainWnd();
        args.SetField("t_type", type.c_str());
        std::unique_ptr<CMyDialog> editor = CreateDialogByName("CRZTMSDrayageOrderDlg", args);
        if (!editor)
            return;
        editor->m_tableName = "RZ_TRANSPORT_ROUND";
        (void)editor->DoModal();
        if (editor->GetSafeHwnd())
            editor->DestroyWindow();
    });
}

void ExpectNothingPostedToDrayage(Walkthrough& w)
{
    for (const char* path : {"/api/insertRZDrayageOrder", "/api/updateRZDrayageOrder",
                             "/api/v1/insertRZDrayageOrder", "/api/v1/updateRZDrayageOrder"})
        EXPECT_TRUE(w.Service().CallsTo(path).empty()) << path;
}

// Shows: a transport round shows its note in the drayage editor, and its save is refused
TEST(TransportRoundWalk, ARoundShowsItsNoteAndIsRefusedOnSave)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");

        OpenRoundEditor("pickup");
        HWND pickup = w.ExpectForm("新建提货单");
        ASSERT_NE(pickup, nullptr);
        w.Expect("杭州总部【提货单】", pickup);
        w.Expect("提运费分摊:", pickup);
        w.Expect("车号:", pickup);
        w.Expect("到　　付", pickup);
        w.Expect("油卡卡号", pickup);
        w.Expect("【运费】为在货物列表的【运费】栏分别输入的运费的合计！", pickup);
        EXPECT_FALSE(w.Find("送货费分摊:", pickup));
        w.TypeInto("备注:", "夜班提货");
        w.SavePng(pickup, "transport-round-pickup");
        w.Click("保存", pickup);
        (void)w.Expect("运输记录没有保存的服务接口，不能保存！");
        w.Click("确定");
        w.ExpectGone("运输记录没有保存的服务接口，不能保存！");
        // 保存并退出 is refused alike, and the round stays open with what was typed.
        w.Click("保存并退出", pickup);
        (void)w.Expect("运输记录没有保存的服务接口，不能保存！");
        w.Click("确定");
        w.Expect("夜班提货", pickup);
        ExpectNothingPostedToDrayage(w);
        w.Click("退出", pickup);
        w.ExpectGone("提运费分摊:");

        // A second delivery: the delivery note, with the collection fields and no settlement.
        OpenRoundEditor("delivery_2");
        HWND delivery = w.ExpectWindow("新建送货单");
        ASSERT_NE(delivery, nullptr);
        w.Expect("杭州总部【送货单】", delivery);
        w.Expect("送货费分摊:", delivery);
        w.Expect("发车时间:", delivery);
        w.Expect("车号", delivery);
        EXPECT_FALSE(w.Find("车号:", delivery));
        EXPECT_FALSE(w.Find("提运费分摊:", delivery));
        w.SavePng(delivery, "transport-round-delivery");
        w.Click("保存", delivery);
        (void)w.Expect("运输记录没有保存的服务接口，不能保存！");
        w.Click("确定");
        ExpectNothingPostedToDrayage(w);
        w.Click("退出", delivery);
        w.ExpectGone("送货费分摊:");
    });
}

} // namespace transport_round_walk
