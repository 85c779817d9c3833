// 事故管理, 司机结算 and the loading points against the fake service: the accident list's buttons by right
// and by the ticked accidents' flags, 完成 and 取消完成 posting only the accidents their flags allow, Enter
// opening the editor only for a stored accident; the driver fee list with no command at all, its
// 状态 filter starting on 全部 and sending 结清 as 1; loading and unloading points inserted and
// updated with the trees their editor posts.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/fleet/FleetListPageFixture.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/accidents/RZFleetAccidentMgSubDlg.h"
#include "Tavo/fleet/driverfees/RZFleetDriverFeeMgSubDlg.h"
#include "Tavo/fleet/loadingpoints/RZFleetLoadingPointDlg.h"
#include "Tavo/fleet/loadingpoints/RZFleetLoadingPointMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "tests/Tavo/fleet/records/FleetBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kAccidentButtonIds[] = {1900, 1977, 1903, 1548, 1544, 1357, 1358};

std::vector<std::string> AccidentPostedIds(FakeService& fake, const std::string& path)
{
    std::vector<std::string> ids;
    const auto calls = fake.CallsTo(path);
    if (calls.empty())
        return ids;
    CAPPParamItem params;
    (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

class FleetAccidentPagesTest : public FleetListPageTest
{
  protected:
    FleetAccidentPagesTest() { rowKey = "id"; }
    static bool Shown(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr;
    }
    void GrantAllAccidentRights()
    {
        for (const char* right : {"fleet_accident_insert", "fleet_accident_invalid", "fleet_accident_delete",
                                  "fleet_accident_verify", "fleet_accident_unverify", "fleet_accident_done",
                                  "fleet_accident_undone"})
            tms.Grant(right);
    }
};

TEST_F(FleetAccidentPagesTest, TheLoadingPointButtonsFollowTheirRightsAndNoLoadingPointDeleteIsMade)
{
    // Rights granted one more at a time; each row is what a fresh page then shows.
    struct Step {
        const char* right; // null: none yet
        bool newLoading;
        bool newUnloading;
        bool deleteUnloading;
    };
    const Step steps[] = {{nullptr, false, false, false},
                          {"loading_point_new", true, false, false},
                          {"unloading_point_new", true, true, false},
                          {"unloading_point_delete", true, true, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.right ? step.right : "-");
        if (step.right)
            tms.Grant(step.right);
        auto page = Open<CRZFleetLoadingPointMgSubDlg>(4);
        ASSERT_TRUE(page);
        EXPECT_EQ(Shown(*page, 1900), step.newLoading);
        EXPECT_EQ(Shown(*page, 1590), step.newUnloading);
        EXPECT_EQ(Shown(*page, 1589), step.deleteUnloading);
        // The service has no way to delete a loading point, so no such button exists.
        EXPECT_FALSE(Shown(*page, 1903));
    }
}

// The loading-point editor in both kinds, new and stored: the tree each save posts, the stored
// point's own id on an update, the loading point an unloading point belongs to, and a point
// without its name refused with nothing sent.
TEST_F(FleetAccidentPagesTest, LoadingAndUnloadingPointsAreInsertedAndUpdatedWithTheirOwnFields)
{
    struct Case {
        const char* title;
        bool unloading;
        const char* storedId; // null: a new point
        const char* path;
        const char* name;
        const char* phone;
        std::vector<std::pair<const char*, const char*>> sent; // fields the saved item carries
    };
    const Case cases[] = {
        {"新建装货点",
         false,
         nullptr,
         "/api/insertFleetLoadingPoint",
         "余杭仁和仓储中心",
         "0571-86001122",
         {{"id", ""}, {"name", "余杭仁和仓储中心"}, {"phone", "0571-86001122"}, {"remark", "周日休息"}}},
        {"装货点信息",
         false,
         "85001",
         "/api/updateFleetLoadingPoint",
         nullptr,
         "0571-82716699",
         {{"id", "85001"},
          {"name", "萧山经济开发区三号仓"},
          {"phone", "0571-82716699"},
          {"remark", "周日休息"}}},
        {"新建卸货点",
         true,
         nullptr,
         "/api/insertFleetUnloadingPoint",
         "南京江宁配送站",
         "025-52101234",
         {{"id", ""}, {"loading_point_id", "85003"}, {"name", "南京江宁配送站"}, {"phone", "025-52101234"}}},
        {"卸货点信息",
         true,
         "86003",
         "/api/updateFleetUnloadingPoint",
         nullptr,
         "0551-63821199",
         {{"id", "86003"},
          {"loading_point_id", "85002"},
          {"name", "合肥经开区仓"},
          {"phone", "0551-63821199"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The books stay as they are for the other tests: the service answers with the saved row.
        fake.ServePath(c.path, [](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* row = reply.AddArray("items")->AddObject("item");
            const CAPPParamItem* items = params.FindChild("items");
            if (items != nullptr && !items->children.empty())
                for (const auto& field : items->children.front()->children)
                    row->AddChild(field->name, field->value);
            if (row->GetChildValue("id").empty())
                row->SetChildValue("id", "85100");
            return reply.ToJson();
        });
        DialogOpenArgs args;
        args.width = 600;
        args.height = 260;
        if (c.unloading) {
            args.SetField("unloading", "1");
            args.SetField("loading_point_id", c.storedId ? "85002" : "85003");
        }
        if (c.storedId)
            args.SetField("id", c.storedId);
        else
            args.newRecord = true;
        std::unique_ptr<CMyDialog> editor = CRZFleetLoadingPointDlg::MakeForOpener(args);
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_EQ(editor->m_captionText, c.title);
        // Items hold the stored (UTF-8) form of what the user types.
        const auto field = [&](const char* name) { return editor->FindItemIn(editor->m_tableName, name); };
        if (c.storedId) {
            // The stored point is read again, shown, and opened for editing by 修改.
            ASSERT_TRUE(
                platform::test::PumpUntil([&] { return !field("name")->GetValue().IsEmpty(); }, 10000));
            editor->OnCommandId(0, 1938);
        } else {
            // Without its name nothing is sent.
            field("phone")->SetValue(c.phone);
            const auto warned = AnswerFleetBox(IDOK);
            editor->SaveForm(0, 1901);
            EXPECT_EQ(*warned, "【名称:】的内容不能为空，请输入正确内容后再保存!");
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_TRUE(fake.CallsTo(c.path).empty());
            field("name")->SetValue(platform::GbkToUtf8String(c.name).c_str());
        }
        field("phone")->SetValue(c.phone);
        if (!c.unloading)
            field("remark")->SetValue(platform::GbkToUtf8String("周日休息").c_str());
        editor->SaveForm(0, 1901);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(c.path).empty(); }, 10000));
        CAPPParamItem posted;
        const std::string json = fake.CallsTo(c.path).back().json;
        (void)ParseJsonText(&posted, json.c_str(), static_cast<int>(json.size()));
        const CAPPParamItem* items = posted.FindChild("items");
        ASSERT_TRUE(items != nullptr && items->children.size() == 1u) << json;
        const CAPPParamItem& item = *items->children.front();
        for (const auto& [name, value] : c.sent)
            EXPECT_EQ(item.GetChildValue(name), platform::GbkToUtf8String(value)) << name << "\n" << json;
        EXPECT_EQ(fake.CallsTo(c.path).size(), 1u);
        EXPECT_TRUE(WaitUntilDone());
        editor->DestroyWindow();
        platform::test::ClearModalScript();
    }
}

// A loading-point command whose button the user lacks the right for does nothing from a key or a
// post: no dialog, no request. With the right the same post opens the editor or deletes.
TEST_F(FleetAccidentPagesTest, ALoadingPointCommandWithoutItsButtonsRightDoesNothingFromAPost)
{
    struct Case {
        int command;
        const char* right;
        const char* path; // what the command posts with the right; null: it opens the editor
    };
    const Case cases[] = {
        {1900, "loading_point_new", nullptr},
        {1590, "unloading_point_new", nullptr},
        {1589, "unloading_point_delete", "/api/deleteFleetUnloadingPoint"},
    };
    RecordDialogs({"CRZFleetLoadingPointDlg"});
    for (const Case& c : cases)
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(c.right) + (held ? " held" : " not held"));
            tms.rights.children.clear();
            if (held)
                tms.Grant(c.right);
            auto page = Open<CRZFleetLoadingPointMgSubDlg>(4);
            ASSERT_EQ(Shown(*page, c.command), held);
            // The first row's loading point has an unloading point.
            page->GetMainListControl()->SetCurSel(0);
            platform::test::ProcessEvents();
            const size_t sent = c.path != nullptr ? fake.CallsTo(c.path).size() : 0;
            const size_t dialogs = opened.size();
            if (held && c.path == nullptr)
                platform::test::PushModalAnswer(IDCANCEL);
            page->PostMessage(WM_COMMAND, static_cast<WPARAM>(c.command), 0);
            if (held && c.path != nullptr) {
                EXPECT_TRUE(
                    platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > sent; }, 10000));
            }
            EXPECT_TRUE(WaitUntilDone());
            if (c.path != nullptr && !held) {
                EXPECT_EQ(fake.CallsTo(c.path).size(), sent);
            }
            EXPECT_EQ(opened.size(), dialogs + (held && c.path == nullptr ? 1 : 0));
            platform::test::ClearModalScript();
            page->DestroyWindow();
        }
}

// The state filter shows 全部 when the page opens and again after 清除, and then the list holds
// every fee, settled or not.
TEST_F(FleetAccidentPagesTest, TheDriverFeeStateFilterShowsAllAtFirstAndAfterClearing)
{
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    auto page = Open<CRZFleetDriverFeeMgSubDlg>(4);
    CControlItem* settled = page->FindItemIn(page->m_queryContainerName, "is_closed");
    ASSERT_NE(settled, nullptr);
    auto* box = dynamic_cast<CMyComboBox*>(settled->window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetText(), "全部");
    CMyListCtrl* grid = page->GetMainListControl();
    for (int index = 0; index < box->GetCount(); ++index)
        if (box->GetItemCode(index) != nullptr && std::string(box->GetItemCode(index)) == "1")
            box->SetCurSel(index, TRUE);
    page->SendMessage(WM_COMMAND, 1978, 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 10000));
    ASSERT_EQ(box->GetText(), "结清");
    page->SendMessage(WM_COMMAND, 1565, 0);
    platform::test::ProcessEvents();
    EXPECT_EQ(box->GetText(), "全部");
    page->SendMessage(WM_COMMAND, 1978, 0);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 4; }, 10000));
}

} // namespace

TEST_F(FleetAccidentPagesTest, OnlyTheVerifyRightShowsTheSelectedOnlyCheckAndVerify)
{
    tms.Grant("fleet_accident_verify");
    auto page = Open<CRZFleetAccidentMgSubDlg>(4);
    std::vector<int> shown;
    for (const int id : kAccidentButtonIds)
        if (Shown(*page, id))
            shown.push_back(id);
    EXPECT_EQ(shown, std::vector<int>{1548});
    EXPECT_NE(page->FindItem("show_select_only"), nullptr);
}

TEST_F(FleetAccidentPagesTest, ButtonsFollowTheTickedAccidentsFlags)
{
    GrantAllAccidentRights();
    auto page = Open<CRZFleetAccidentMgSubDlg>(4);
    struct Case {
        std::initializer_list<const char*> ticked;
        std::vector<int> enabled;
    };
    // Only an invalid accident may be deleted. 83001 waiting, 83002 verified, 83003 verified and done, 83004
    // invalid.
    const Case cases[] = {
        {{"83001"}, {1900, 1977, 1548, 1357}},
        {{"83002"}, {1900, 1544, 1357}},
        {{"83003"}, {1900, 1544, 1358}},
        {{"83004"}, {1900, 1903}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.ticked.begin());
        Tick(*page, c.ticked);
        std::vector<int> enabled;
        for (const int id : kAccidentButtonIds)
            if (Enabled(*page, id))
                enabled.push_back(id);
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST_F(FleetAccidentPagesTest, DoneAndUndoneTakeTheTickedAccidentsTheirFlagsAllow)
{
    GrantAllAccidentRights();
    auto page = Open<CRZFleetAccidentMgSubDlg>(4);
    Tick(*page, {"83001", "83002", "83003", "83004"});
    (void)page->OnCommandId(0, 1357);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/doneAccident").empty(); }, 10000));
    // Only the verified accident that is not yet done, never the waiting, done or invalid ones.
    EXPECT_EQ(AccidentPostedIds(fake, "/api/doneAccident"), std::vector<std::string>{"83002"});

    EXPECT_TRUE(WaitUntilDone());
    Tick(*page, {"83001", "83003", "83004"});
    (void)page->OnCommandId(0, 1358);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/undoneAccident").empty(); }, 10000));
    EXPECT_EQ(AccidentPostedIds(fake, "/api/undoneAccident"), std::vector<std::string>{"83003"});

    // Nothing the flags allow: nothing is sent.
    EXPECT_TRUE(WaitUntilDone());
    const size_t sent = fake.CallsTo("/api/doneAccident").size();
    Tick(*page, {"83001", "83004"});
    (void)page->OnCommandId(0, 1357);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/doneAccident").size(), sent);
}

TEST_F(FleetAccidentPagesTest, EnterOpensTheEditorOnlyForAStoredAccident)
{
    RecordDialogs({"CFleetAccidentDlg"});
    auto page = Open<CRZFleetAccidentMgSubDlg>(4);
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCurSel(grid->GetRowIndex(RowOf(*page, "83002")));
    // The editor is modal: each open ends on the scripted answer.
    for (int n = 0; n < 4; ++n)
        platform::test::PushModalAnswer(IDCANCEL);
    page->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].args.GetField("id"), "83002");
    EXPECT_FALSE(opened[0].args.newRecord);

    // A row whose id is no positive whole number opens nothing.
    grid->GetItemData(RowOf(*page, "83002"))->SetValue("id", "");
    page->OnListActivate(0, 0);
    EXPECT_EQ(opened.size(), 1U);

    // 新建 (F5) only with its right; then an empty accident of 600 x 500 at most.
    page->OnNew(0, 1900);
    EXPECT_EQ(opened.size(), 1U);
    tms.Grant("fleet_accident_insert");
    page->OnNew(0, 1900);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_TRUE(opened[1].args.newRecord);
    EXPECT_LE(opened[1].args.width, 600);
    EXPECT_LE(opened[1].args.height, 500);
    platform::test::ClearModalScript();
}

TEST_F(FleetAccidentPagesTest, TheDriverFeeListOnlyReadsAndItsStateFilterStartsOnAll)
{
    auto page = Open<CRZFleetDriverFeeMgSubDlg>(4);
    for (const int id : {1900, 1903, 1402})
        EXPECT_FALSE(Shown(*page, id)) << id;
    const auto first = fake.CallsTo("/api/queryDriverFee");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.back().json.find(R"("is_closed":"2")"), std::string::npos) << first.back().json;

    // Enter leaves the page as it is: no request, no dialog.
    const size_t calls = fake.Calls().size();
    page->GetMainListControl()->SetCurSel(0);
    page->OnListActivate(0, 0);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), calls);

    CControlItem* settled = page->FindItemIn(page->m_queryContainerName, "is_closed");
    ASSERT_NE(settled, nullptr);
    settled->SetValue("1");
    (void)page->OnCommandId(0, 1978);
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 2; }, 10000))
        << fake.CallsTo("/api/queryDriverFee").back().json;
    EXPECT_NE(fake.CallsTo("/api/queryDriverFee").back().json.find(R"("is_closed":"1")"), std::string::npos);
}

// An entry picked from the state filter goes out as its code, whatever text it shows, also
// after the page was laid out again.
TEST_F(FleetAccidentPagesTest, TheDriverFeeStateFilterSendsThePickedEntrysCode)
{
    // The values are read from the windows, as the program reads them.
    struct ProgramWindows {
        ProgramWindows() : saved(InstallControlItemContext(&windows)) {}
        ~ProgramWindows() { (void)InstallControlItemContext(saved); }
        CItemWindowsContext windows;
        CControlItemContext* saved;
    } programWindows;
    auto page = Open<CRZFleetDriverFeeMgSubDlg>(4);
    page->MoveWindow(0, 0, 1300, 640);
    page->RecalcLayout();
    CControlItem* settled = page->FindItemIn(page->m_queryContainerName, "is_closed");
    ASSERT_NE(settled, nullptr);
    auto* box = dynamic_cast<CMyComboBox*>(settled->window);
    ASSERT_NE(box, nullptr);
    const struct {
        const char* shown;
        const char* sent;
    } cases[] = {{"结清", "1"}, {"未结", "0"}, {"全部", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        int entry = -1;
        for (int index = 0; index < box->GetCount(); ++index)
            if (box->GetItemCode(index) != nullptr && std::string(box->GetItemCode(index)) == c.sent)
                entry = index;
        ASSERT_GE(entry, 0);
        box->SetCurSel(entry, TRUE);
        platform::test::ProcessEvents();
        EXPECT_EQ(box->GetText(), c.shown);
        const size_t asked = fake.CallsTo("/api/queryDriverFee").size();
        (void)page->OnCommandId(0, 1978);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryDriverFee").size() > asked; }, 10000));
        CAPPParamItem query;
        const std::string json = fake.CallsTo("/api/queryDriverFee").back().json;
        (void)ParseJsonText(&query, json.c_str(), static_cast<int>(json.size()));
        EXPECT_EQ(query.GetChildValue("is_closed"), c.sent) << json;
    }
}

// 删除卸货点 posts the current row's unloading point at once, without a question, and nothing
// for a loading point listed without one; the loading point itself is never sent.
TEST_F(FleetAccidentPagesTest, DeletingAnUnloadingPointPostsOnlyTheCurrentRowsOwn)
{
    tms.Grant("unloading_point_delete");
    // The sample book stays whole for the other tests: the service only records the delete.
    fake.ServePath("/api/deleteFleetUnloadingPoint",
                   [](const CAPPParamItem&) { return std::string(R"({"code":"0"})"); });
    auto page = Open<CRZFleetLoadingPointMgSubDlg>(4);
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    rowKey = "unloading_point_id";
    grid->SetCurSel(grid->GetRowIndex(RowOf(*page, "86002")));
    page->OnCommandId(0, 1589);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/deleteFleetUnloadingPoint").empty(); }, 10000));
    const std::string sent = fake.CallsTo("/api/deleteFleetUnloadingPoint").back().json;
    EXPECT_NE(sent.find(R"("id":"86002")"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("85001"), std::string::npos) << sent;

    // 柯桥纺织物流园 has no unloading point: its row sends nothing.
    rowKey = "id";
    grid->SetCurSel(grid->GetRowIndex(RowOf(*page, "85003")));
    page->OnCommandId(0, 1589);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/deleteFleetUnloadingPoint").size(), 1U);
}
