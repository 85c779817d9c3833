// The waybill editor's 模板设置 (with the business option "multi_temp" on): the dialog
// 设置缺省打印模板 lists the branch's templates in use per kind; the templates picked are kept
// on this machine, shown again when the dialog reopens, and a waybill saved with 保存并打印 运单
// ticked and 保存&打印 prints with the kept waybill template.

#include "tests/walkthrough/PrintWalkSteps.h"

#include "src/Json.h"
#include "src/ParamItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace print_defaults_walk
{

constexpr const char* kListFields[] = {"id", "company_id", "department_id", "type", "name", "version", "is_used"};

// The demo's templates with a second waybill layout in use, "简易托运单", whose title says so.
std::shared_ptr<CAPPParamItem> TemplatesWithSecondWaybillLayout()
{
    auto served = std::make_shared<CAPPParamItem>();
    const std::string text = FakeService::FixtureText("api_queryBillTemp.json");
    (void)ParseJsonText(served.get(), text.c_str(), static_cast<int>(text.size()));
    CAPPParamItem* items = served->FindChild("items");
    const CAPPParamItem* standard = items != nullptr ? items->FindChildWhereStr("id", "605") : nullptr;
    if (standard == nullptr) {
        ADD_FAILURE() << "the demo has no waybill template 605";
        return served;
    }
    CAPPParamItem* copy = items->AddObject("item");
    for (const auto& field : standard->children)
        copy->AddChild(field->name, field->value);
    copy->SetChildValue("id", "607");
    copy->SetChildValue("name", Utf8("简易托运单"));
    std::string content = copy->GetChildValue("content");
    const std::string title = Utf8("货物托运单");
    for (size_t at = content.find(title); at != std::string::npos; at = content.find(title, at + 1))
        content.replace(at, title.size(), Utf8("简易托运单"));
    copy->SetChildValue("content", content);
    return served;
}

bool InBranches(const std::string& branch, const std::string& wanted)
{
    if (wanted.empty())
        return true;
    std::istringstream parts(wanted);
    std::string part;
    while (std::getline(parts, part, '|')) {
        if (part == branch)
            return true;
    }
    return false;
}

// The version list and the records of the templates, as the service answers them.
void ServeTemplates(FakeService& service)
{
    const std::shared_ptr<CAPPParamItem> served = TemplatesWithSecondWaybillLayout();
    service.ServePath("/api/queryBillTempVersion", [served](const CAPPParamItem& params) {
        const std::string type = params.GetChildValue("type");
        const std::string branches = params.GetChildValue("department_id");
        const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
        const int rows = std::atoi(params.GetChildValue("rows").c_str());
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        int index = 0;
        for (const auto& row : served->FindChild("items")->children) {
            if ((!type.empty() && row->GetChildValue("type") != type) ||
                !InBranches(row->GetChildValue("department_id"), branches))
                continue;
            if (index >= offset && (rows <= 0 || index < offset + rows)) {
                CAPPParamItem* item = items->AddObject("item");
                for (const char* name : kListFields)
                    item->AddChild(name, row->GetChildValue(name));
            }
            ++index;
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
}

// The company's options with several templates per kind allowed.
void ServeSeveralTemplatesPerKind(FakeService& service)
{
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

// The text of a combo right of the caption, as shown ("" when it shows none).
bool ShowsRightOf(Walkthrough& w, HWND dialog, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, dialog);
    for (const Spot& s : w.Texts()) {
        if (s.text == text && w.Root(s.window) == dialog && s.box.left > label.box.right - 2 &&
            s.box.top < label.box.bottom && s.box.bottom > label.box.top)
            return true;
    }
    return false;
}

// The check box of the caption in the editor's 保存并打印 row.
void TickSaveAndPrint(Walkthrough& w, HWND editor, const std::string& caption)
{
    const Spot title = w.Expect("保存并打印:", editor);
    for (const Spot& s : w.Texts()) {
        if (s.text == caption && w.Root(s.window) == editor && s.box.left > title.box.left &&
            s.box.top < title.box.bottom && s.box.bottom > title.box.top) {
            w.ClickAt(s.Centre());
            EXPECT_TRUE(w.Checked(s)) << Utf8(caption) << " stays unticked";
            return;
        }
    }
    ADD_FAILURE() << "no " << Utf8(caption) << " beside 保存并打印";
}

// 修改, a changed consignee address (the layout prints it), 保存&打印: the service gets the address.
void ChangeSaveAndPrint(Walkthrough& w, HWND editor, const std::string& address)
{
    w.Click("修改", editor);
    w.Expect("送货上门", editor);
    const Spot box = BoxRightOf(w, editor, w.Expect("收货地址:", editor));
    ASSERT_TRUE(box);
    w.TypeIntoBox(box, address);
    w.Key(VK_TAB);
    w.MarkCalls();
    w.Click("保存&&打印", editor);
    const FakeCall saved = w.ExpectCall("/api/updateRZSOrder");
    EXPECT_NE(saved.json.find(Utf8(address)), std::string::npos) << saved.json;
}

TEST(PrintDefaultsWalk, TheKeptWaybillTemplateIsShownAgainAndPrintsTheSavedWaybill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeSeveralTemplatesPerKind(walk.Service());
    ServeTemplates(walk.Service());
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
