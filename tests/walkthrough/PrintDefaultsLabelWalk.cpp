// The waybill editor's 模板设置 for labels (with the business option "multi_temp" on): a second
// label template picked in 设置缺省打印模板 is kept, shown again when the dialog reopens, and a
// waybill saved with 保存并打印 标签 ticked prints its label with the kept template.

#include "tests/walkthrough/PrintWalkSteps.h"

#include "src/Json.h"
#include "src/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace print_defaults_label_walk
{

// The demo's templates with a second label in use, "大号标签", whose consignee caption reads
// "签收:" so that its print tells it apart from the demo's "货物标签" ("收货人:").
std::shared_ptr<CAPPParamItem> TemplatesWithSecondLabel()
{
    auto served = std::make_shared<CAPPParamItem>();
    const std::string text = FakeService::FixtureText("api_queryBillTemp.json");
    (void)ParseJsonText(served.get(), text.c_str(), static_cast<int>(text.size()));
    CAPPParamItem* items = served->FindChild("items");
    const CAPPParamItem* label = items != nullptr ? items->FindChildWhereStr("id", "602") : nullptr;
    if (label == nullptr) {
        ADD_FAILURE() << "the demo has no label template 602";
        return served;
    }
    CAPPParamItem* copy = items->AddObject("item");
    for (const auto& field : label->children)
        copy->AddChild(field->name, field->value);
    copy->SetChildValue("id", "608");
    copy->SetChildValue("name", Utf8("大号标签"));
    std::string content = copy->GetChildValue("content");
    const std::string caption = Utf8("收货人:");
    for (size_t at = content.find(caption); at != std::string::npos; at = content.find(caption, at + 1))
        content.replace(at, caption.size(), Utf8("签收:"));
    copy->SetChildValue("content", content);
    return served;
}

void ServeLabelTemplates(FakeService& service)
{
    const std::shared_ptr<CAPPParamItem> served = TemplatesWithSecondLabel();
    service.ServePath("/api/queryBillTempVersion", [served](const CAPPParamItem& params) {
        const std::string type = params.GetChildValue("type");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (const auto& row : served->FindChild("items")->children) {
            if (!type.empty() && row->GetChildValue("type") != type)
                continue;
            CAPPParamItem* item = items->AddObject("item");
            for (const char* name : {"id", "company_id", "department_id", "type", "name", "version", "is_used"})
                item->AddChild(name, row->GetChildValue(name));
        }
        return reply.ToJson();
    });
    service.ServePath("/api/queryBillTemp", [served](const CAPPParamItem& params) {
        const std::string id = params.GetChildValue("id");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (const auto& row : served->FindChild("items")->children) {
            if (!id.empty() && row->GetChildValue("id") != id)
                continue;
            CAPPParamItem* item = items->AddObject("item");
            for (const auto& field : row->children)
                item->AddChild(field->name, field->value);
        }
        return reply.ToJson();
    });
    service.ServePath("/api/queryGlobalParams", [](const CAPPParamItem& /*params*/) {
        CAPPParamItem reply;
        const std::string text = FakeService::FixtureText("api_queryGlobalParams.json");
        (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
        if (CAPPParamItem* options = reply.FindChild("RZ_PARAMS_SETTING")) {
            CAPPParamItem* option = options->AddObject("item");
            option->AddChild("name", "multi_temp");
            option->AddChild("value", "1");
        }
        return reply.ToJson();
    });
}

bool LabelShownRightOf(Walkthrough& w, HWND dialog, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, dialog);
    for (const Spot& s : w.Texts())
        if (s.text == text && w.Root(s.window) == dialog && s.box.left > label.box.right - 2 &&
            s.box.top < label.box.bottom && s.box.bottom > label.box.top)
            return true;
    return false;
}

TEST(PrintDefaultsLabelWalk, TheKeptLabelTemplateIsShownAgainAndPrintsTheSavedWaybillsLabel)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeLabelTemplates(walk.Service());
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
        EXPECT_TRUE(LabelShownRightOf(w, dialog, "标签模板:", "大号标签"));
        w.Click("取消", dialog);
        w.ExpectGone("设置缺省打印模板");

        // 保存并打印 标签, one copy: the saved waybill's label comes out in the kept layout.
        const Spot title = w.Expect("保存并打印:", editor);
        for (const Spot& s : w.Texts())
            if (s.text == "标签" && w.Root(s.window) == editor && s.box.left > title.box.left &&
                s.box.top < title.box.bottom && s.box.bottom > title.box.top) {
                w.ClickAt(s.Centre());
                EXPECT_TRUE(w.Checked(s));
                break;
            }
        w.Click("修改", editor);
        w.Expect("送货上门", editor);
        w.TypeIntoBox(BoxRightOf(w, editor, w.Expect("份数:", editor)), "1");
        const Spot address = BoxRightOf(w, editor, w.Expect("收货地址:", editor));
        ASSERT_TRUE(address);
        w.TypeIntoBox(address, "宁波市物流园9号");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存&&打印", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZSOrder");
        EXPECT_NE(saved.json.find(Utf8("宁波市物流园9号")), std::string::npos) << saved.json;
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
