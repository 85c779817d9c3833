// The waybill editor's 模板设置 (with the business option "multi_temp" on): the dialog
// 设置缺省打印模板 lists the branch's templates in use per kind; the templates picked are kept
// on this machine, shown again when the dialog reopens, and a waybill saved with 保存并打印 运单
// ticked and 保存&打印 prints with the kept waybill template.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace print_defaults_walk
{

// Shows: with 多模板 on, 模板设置 keeps a default waybill template and 保存&打印 prints with it
TEST(PrintDefaultsWalk, TheKeptWaybillTemplateIsShownAgainAndPrintsTheSavedWaybill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeSeveralTemplatesPerKind(walk.Service());
    // A second waybill layout in use, "简易托运单", whose title says so.
    ServeTemplates(walk.Service(), TemplatesWithCopy("605", "607", "简易托运单", "货物托运单", "简易托运单"));
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenWaybillEditor(w, "HZ2612170001");
        ASSERT_NE(editor, nullptr);
        w.Click("模板设置", editor);
        HWND dialog = w.Root(w.Expect("设置缺省打印模板").window);
        for (const char* caption : {"运单模板:", "信封模板:", "标签模板:"})
            w.Expect(caption, dialog);
        // The retired narrow layout is not offered.
        ChooseEntryRightOf(w, dialog, "运单模板:", "简易托运单");
        EXPECT_FALSE(w.Find("窄幅托运单", dialog));
        ChooseEntryRightOf(w, dialog, "信封模板:", "信封");
        w.SavePng(dialog, "default-templates-chosen");
        w.Click("确定", dialog);
        w.ExpectGone("设置缺省打印模板");

        // Reopened, the dialog starts on what was kept; 取消 keeps it so.
        w.Click("模板设置", editor);
        dialog = w.Root(w.Expect("设置缺省打印模板").window);
        EXPECT_TRUE(ShowsRightOf(w, dialog, "运单模板:", "简易托运单"));
        EXPECT_TRUE(ShowsRightOf(w, dialog, "信封模板:", "信封"));
        w.SavePng(dialog, "default-templates-reopened");
        w.Click("取消", dialog);
        w.ExpectGone("设置缺省打印模板");

        // 保存&打印 with 运单 ticked prints the saved waybill with the kept layout.
        TickSaveAndPrint(w, editor, "运单");
        ChangeSaveAndPrint(w, editor, "宁波市物流园8号");
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("saved-waybill.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        EXPECT_NE(text.find(Utf8("杭州顺远物流有限公司 简易托运单")), std::string::npos) << text;
        EXPECT_EQ(text.find(Utf8("货物托运单")), std::string::npos) << text;
        EXPECT_NE(text.find(Utf8("宁波市物流园8号")), std::string::npos) << text;
    });
}

} // namespace print_defaults_walk
