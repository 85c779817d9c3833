// The waybill editor's 模板设置 for labels (with the business option "multi_temp" on): a second
// label template picked in 设置缺省打印模板 is kept, shown again when the dialog reopens, and a
// waybill saved with 保存并打印 标签 ticked prints its label with the kept template.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace print_defaults_label_walk
{

// Shows: 模板设置 keeps a default label template, shown again, and 保存&打印 prints the label with it
TEST(PrintDefaultsLabelWalk, TheKeptLabelTemplateIsShownAgainAndPrintsTheSavedWaybillsLabel)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeSeveralTemplatesPerKind(walk.Service());
    // A second label in use, "大号标签", whose consignee caption reads "签收:" so that its print
    // tells it apart from the demo's "货物标签" ("收货人:").
    ServeTemplates(walk.Service(), TemplatesWithCopy("602", "608", "大号标签", "收货人:", "签收:"));
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenWaybillEditor(w, "HZ2612170001");
        ASSERT_NE(editor, nullptr);
        w.Click("模板设置", editor);
        HWND dialog = w.Root(w.Expect("设置缺省打印模板").window);
        ChooseEntryRightOf(w, dialog, "标签模板:", "大号标签");
        w.SavePng(dialog, "default-label-chosen");
        w.Click("确定", dialog);
        w.ExpectGone("设置缺省打印模板");

        w.Click("模板设置", editor);
        dialog = w.Root(w.Expect("设置缺省打印模板").window);
        EXPECT_TRUE(ShowsRightOf(w, dialog, "标签模板:", "大号标签"));
        w.Click("取消", dialog);
        w.ExpectGone("设置缺省打印模板");

        // 保存并打印 标签, one copy: the saved waybill's label comes out in the kept layout.
        TickSaveAndPrint(w, editor, "标签");
        w.TypeIntoBox(BoxRightOf(w, editor, w.Expect("份数:", editor)), "1");
        ChangeSaveAndPrint(w, editor, "宁波市物流园9号");
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("saved-label.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        // The PDF's text gives some characters as their radical forms; these two read as written.
        EXPECT_NE(text.find(Utf8("签收:")), std::string::npos) << text;
        EXPECT_EQ(text.find(Utf8("收货")), std::string::npos) << text;
    });
}

} // namespace print_defaults_label_walk
