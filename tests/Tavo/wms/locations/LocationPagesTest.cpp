// 库位管理 against the fake service's locations: 冻结, 解冻, 设置区域 and 设置通道 send exactly
// the locations their rules take; 打印 prints one label job for each ticked location with that
// location's own code, nothing without a tick, and warns once without a label template; the
// location editor's 修改 unlocks the form only with the update right.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"
#include "tests/support/FakeServiceGoods.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/wms/locations/RZWMSLocationMgSubDlg.h"
#include "Tavo/wms/locations/WarehouseLocationInfoDlg.h"
#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Drives the locations page and the location editor through their command handlers and checks what
// reaches the fake service and the print recorder. The fixture picks warehouse 301 and puts test
// hooks in place of the printer list and the spooler. A page test prepares rights or a label
// template, opens the page, waits for its rows, sets ticks and the current row, and then sends a
// command or reads the buttons. Requests are asynchronous and are waited for, while print jobs and
// warnings are read as soon as the command returns. The hooks live outside the fixture, so
// TearDown has to undo them.
constexpr int kLocationLabelTemplate = 4301;
// The printer source offers this name, SetUp stores it as the local printer for the label type,
// and the recorded jobs are expected to carry it, so all three must use the same constant.
constexpr const char* kLocationLabelPrinter = "LocationRec";

class LocationPagesTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        wms.warehouseId = "301";
        // One fixed printer keeps the tests independent of the printers installed on the machine.
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kLocationLabelPrinter};
            return true;
        });
        platform::test::RecordPrintJobs(true, 254);
        // Company 1001, department 12 and the label type are the same values that
        // SaveLocationLabelTemplate writes, so change them together. If this assertion fails, the
        // test body is skipped but TearDown still runs.
        ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", CRZWMSLocationMgSubDlg::kLabelType, "0",
                                                 kLocationLabelPrinter),
                  0);
    }
    void TearDown() override
    {
        // Actions still queued are dropped first, as they may hold references to locals of a test
        // body that has ended. Recorder and printer source are then reset so they do not reach the
        // next test, and the base class goes last, in the reverse of SetUp.
        platform::test::ClearModalScript();
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        WmsStockPageTest::TearDown();
    }
    // A 60 x 40 mm label with the location's code, as the designer saves it.
    static void SaveLocationLabelTemplate()
    {
        // The content uses ten units to the millimetre: 600 by 400 is the whole label, and the
        // code field runs from 5 to 55 mm across it.
        CAPPParamItem item;
        item.AddChild("id", std::to_string(kLocationLabelTemplate));
        item.AddChild("company_id", "1001");
        item.AddChild("department_id", "12");
        item.AddChild("type", CRZWMSLocationMgSubDlg::kLabelType);
        item.AddChild("name", Utf8Text(u8"库位标签"));
        item.AddChild("version", "1");
        item.AddChild("is_used", "1");
        item.AddChild("content",
                      "<item><type>table</type><name>WMS_LOCATION_PRINTER</name><value_rc><left>0</left>"
                      "<top>0</top><right>600</right><bottom>400</bottom></value_rc>"
                      "<item><type>edit</type><name>code</name><value_rc><left>50</left><top>100</top>"
                      "<right>550</right><bottom>250</bottom></value_rc></item></item>");
        // ASSERT_TRUE needs a void function, and on failure it leaves only this helper, not the
        // test that called it.
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&item));
    }
    // Returns a page whose list is loaded. The rows arrive after Create, so messages are pumped
    // until more than 20 are there, and WaitUntilDone then lets the remaining work finish. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<CRZWMSLocationMgSubDlg> OpenLocations()
    {
        auto page = std::make_unique<CRZWMSLocationMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                // The list control is tested for null on each pass, before its rows are counted.
                return page->GetMainListControl() != nullptr &&
                       page->GetMainListControl()->GetItemCount() > 20;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // An item that is missing or has no window reads as disabled, so a true result also proves
    // that the button exists.
    static bool IsEnabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled() != FALSE;
    }
    // Walks the list by position but returns the row id, which is what SetCheck and GetItemData
    // take; SetCurSel wants an index, so callers convert with GetRowIndex. An unknown code marks
    // the test as failed and returns 0, and the test goes on.
    static int RowOfCode(CMyDialog& page, const char* code)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("code") == code)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no location " << code;
        return 0;
    }
    // The texts each recorded job printed.
    static std::vector<std::vector<std::string>> JobTexts()
    {
        std::vector<std::vector<std::string>> texts;
        for (const auto& job : platform::test::RecordedPrintJobs()) {
            // The reference stays valid because the outer list grows only at the start of the next
            // pass.
            std::vector<std::string>& jobTexts = texts.emplace_back();
            for (const auto& page : job.pages)
                for (const auto& printed : page.texts)
                    jobTexts.push_back(printed.text);
        }
        return texts;
    }
};

// The ids and fields each request to the path carried, one list per request.
std::vector<SentItems> RequestsTo(FakeService& fake, const std::string& path)
{
    // A request without items still gets an entry, so positions here match those in CallsTo and a
    // count taken earlier can serve as an offset.
    std::vector<SentItems> requests;
    for (const FakeCall& call : fake.CallsTo(path)) {
        CAPPParamItem params;
        (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
        SentItems& sent = requests.emplace_back();
        if (const CAPPParamItem* items = params.FindChild("items")) {
            for (const auto& item : items->children) {
                std::vector<std::string>& fields = sent.emplace_back();
                for (const auto& field : item->children)
                    fields.push_back(field->name + "=" + field->value);
            }
        }
    }
    return requests;
}

TEST_F(LocationPagesTest, EachRowActionSendsTheLocationsItsRuleTakes)
{
    for (const char* right :
         {"wms_location_hold", "wms_location_release", "wms_location_set_zone", "wms_location_set_lane"})
        wms.Grant(right);
    auto page = OpenLocations();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    // 8001 A-01-1-01 stock, 8005 A-01-1-03 hold, 8007 A-02-1-01 empty, 8009 A-02-1-02 reserved.
    const std::vector<const char*> mixed = {"A-01-1-01", "A-01-1-03", "A-02-1-02"};
    // With ticks, a command goes to those ticked rows that its rule takes. Without ticks, hold
    // falls back to the current row, while zone and aisle send nothing.
    struct Case {
        const char* name;
        std::vector<const char*> ticked;
        const char* current;
        int command;
        const char* path;
        const char* typed; // the prompt's answer, for the zone and the aisle
        SentItems sent;    // empty: nothing sent
    };
    // In this order: each reply changes the rows' states for the cases after it.
    const Case cases[] = {
        {"hold of a current held row", {}, "A-01-1-03", kCmdFreeze, "/api/holdWMSLocation", nullptr, {}},
        {"release of a current reserved row",
         {},
         "A-02-1-02",
         kCmdRelease,
         "/api/releaseWMSLocation",
         nullptr,
         {}},
        {"zone of a current row alone", {}, "A-01-1-01", kCmdZones, "/api/setWMSLocationZone", "C区", {}},
        {"aisle of a current row alone", {}, "A-01-1-01", kCmdLanes, "/api/updateWMSLocation", "L07", {}},
        {"hold skips held and reserved",
         mixed,
         nullptr,
         kCmdFreeze,
         "/api/holdWMSLocation",
         nullptr,
         {{"id=8001"}}},
        {"release takes both held ones",
         mixed,
         nullptr,
         kCmdRelease,
         "/api/releaseWMSLocation",
         nullptr,
         {{"id=8001"}, {"id=8005"}}},
        {"hold of the current empty row",
         {},
         "A-02-1-01",
         kCmdFreeze,
         "/api/holdWMSLocation",
         nullptr,
         {{"id=8007"}}},
    };
    // The fifth case holds 8001, which is why the sixth releases it together with 8005; the
    // reserved 8009 is passed over both times. Moving or adding a case can change what the later
    // ones must expect.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ticks and the current row outlive a case, so both are set anew; an index of -1 leaves no
        // current row.
        grid->UncheckAll();
        for (const char* code : c.ticked)
            grid->SetCheck(RowOfCode(*page, code), 0, 1);
        grid->SetCurSel(c.current != nullptr ? grid->GetRowIndex(RowOfCode(*page, c.current)) : -1);
        platform::test::ProcessEvents();
        // The record of prompts is emptied so that it speaks for this case alone, and the answer
        // is queued first because a modal prompt runs inside OnCommandId.
        prompts.clear();
        if (c.typed != nullptr)
            AnswerPrompt(c.typed);
        // The calls add up over the whole test and several cases share a path, so counts are
        // compared with this starting value.
        const size_t before = fake.CallsTo(c.path).size();
        page->OnCommandId(0, c.command);
        if (c.sent.empty()) {
            // Waiting comes before counting, so that a request sent against the rule has time to
            // arrive and be seen.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(c.path).size(), before);
            EXPECT_TRUE(prompts.empty());
            // The answer prepared for a prompt that did not open must not be left for the prompt
            // of a later case.
            platform::test::ClearModalScript();
            continue;
        }
        ASSERT_TRUE(AwaitPost(c.path, before + 1));
        EXPECT_EQ(ItemsSentTo(c.path), c.sent);
    }

    // A zone goes to every ticked row, whatever its state.
    grid->UncheckAll();
    // A-02-1-02 is reserved and was skipped by hold and release above; here its id goes out beside
    // 8001 in one request.
    for (const char* code : {"A-01-1-01", "A-02-1-02"})
        grid->SetCheck(RowOfCode(*page, code), 0, 1);
    prompts.clear();
    AnswerPrompt("C区");
    size_t before = fake.CallsTo("/api/setWMSLocationZone").size();
    page->OnCommandId(0, kCmdZones);
    ASSERT_TRUE(AwaitPost("/api/setWMSLocationZone", before + 1));
    EXPECT_EQ(prompts, (std::vector<std::string>{"区域名称"}));
    // The name is typed as GBK text but travels in the request as UTF-8, so the expected value is
    // converted before comparing.
    const std::string zone = "region=" + platform::GbkToUtf8String("C区");
    EXPECT_EQ(ItemsSentTo("/api/setWMSLocationZone"), (SentItems{{"id=8001", zone}, {"id=8009", zone}}));

    // An aisle: each ticked location saved whole with it, one update each; the other fields as stored.
    prompts.clear();
    // The two ticks set for the zone are not renewed: this step relies on them surviving the zone
    // update.
    AnswerPrompt("L07");
    before = fake.CallsTo("/api/updateWMSLocation").size();
    page->OnCommandId(0, kCmdLanes);
    // Two ticked locations mean two more posts here, where the zone needed one post with two
    // items.
    ASSERT_TRUE(AwaitPost("/api/updateWMSLocation", before + 2));
    EXPECT_EQ(prompts, (std::vector<std::string>{"通道编码"}));
    const std::vector<SentItems> updates = RequestsTo(fake, "/api/updateWMSLocation");
    // Asserted because the search below starts at the offset held in before, which must lie within
    // the list.
    ASSERT_EQ(updates.size(), before + 2);
    const std::pair<const char*, const char*> expected[] = {{"id=8001", "code=A-01-1-01"},
                                                            {"id=8009", "code=A-02-1-02"}};
    const auto has = [](const std::vector<std::string>& fields, const std::string& wanted) {
        return std::find(fields.begin(), fields.end(), wanted) != fields.end();
    };
    // Only requests made since the aisle command are searched, and a match must carry exactly one
    // item, so a single request with both locations would not pass.
    for (const auto& [id, code] : expected) {
        SCOPED_TRACE(id);
        // The two updates are out at once: they may reach the service in either order.
        const auto update =
            std::find_if(updates.begin() + static_cast<std::ptrdiff_t>(before), updates.end(),
                         [&](const SentItems& sent) { return sent.size() == 1 && has(sent.front(), id); });
        // A missing update leaves the end iterator, which must not be dereferenced below.
        ASSERT_NE(update, updates.end());
        // The zone name set earlier went into region, a different field from zone, which must
        // still hold ZA.
        for (const std::string& wanted : {std::string(code), std::string("lane=L07"),
                                          std::string("warehouse_id=301"), std::string("zone=ZA")})
            EXPECT_TRUE(has(update->front(), wanted)) << wanted;
    }
    // The stored record is read as well, to show that the service applied the change and not only
    // received it.
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WMS_LOCATION", "8009")["lane"], "L07");
}

TEST_F(LocationPagesTest, ReservedAloneEnablesNeitherHoldNorReleaseAndTheAisleWantsATick)
{
    for (const char* right :
         {"wms_location_hold", "wms_location_release", "wms_location_set_zone", "wms_location_set_lane"})
        wms.Grant(right);
    auto page = OpenLocations();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    const auto enabled = [&](int id) { return IsEnabled(*page, id); };
    grid->UncheckAll();
    // The reserved row is current but not ticked. That is enough for the zone button, while the
    // aisle button stays disabled until the tick below, the only thing that changes between the
    // two readings.
    grid->SetCurSel(grid->GetRowIndex(RowOfCode(*page, "A-02-1-02")));
    page->UpdateButtons();
    EXPECT_FALSE(enabled(kCmdFreeze));
    EXPECT_FALSE(enabled(kCmdRelease));
    EXPECT_TRUE(enabled(kCmdZones));
    EXPECT_FALSE(enabled(kCmdLanes));
    grid->SetCheck(RowOfCode(*page, "A-02-1-02"), 0, 1);
    page->UpdateButtons();
    EXPECT_TRUE(enabled(kCmdLanes));
    // Beside 设置区域, in the row's order.
    const CControlItem* zone = page->FindItemById(kCmdZones);
    const CControlItem* lane = page->FindItemById(kCmdLanes);
    ASSERT_TRUE(zone != nullptr && lane != nullptr);
    EXPECT_EQ(lane->displayname, "设置通道");
    // Comparing the left edge with the other's right edge rules out an overlap as well as a wrong
    // order.
    EXPECT_GT(lane->name_rc.left, zone->name_rc.right);
    EXPECT_EQ(lane->name_rc.top, zone->name_rc.top);
}

TEST_F(LocationPagesTest, EachButtonIsEnabledByTheRowsItWouldActOn)
{
    for (const char* right :
         {"wms_location_new", "wms_location_update", "wms_location_delete", "wms_location_hold",
          "wms_location_release", "wms_location_set_zone", "wms_location_set_lane"})
        wms.Grant(right);
    auto page = OpenLocations();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    const auto enabled = [&](int id) { return IsEnabled(*page, id); };
    // The lists in shown follow this order, so a button added here needs a value at the same place
    // in each case.
    constexpr int kButtons[] = {kCmdNew,    kCmdBatchCreate, kCmdModify, kCmdDelete,
                                kCmdFreeze, kCmdRelease,     kCmdZones,  kCmdLanes};
    // In these cases, new and batch creation depend on the warehouse, modify and delete on the
    // current row, and aisle on a tick. Hold and release look at the ticked rows first: in the
    // last case the current stock row could be held by itself, but the ticked reserved row
    // decides, and both buttons stay disabled.
    struct Case {
        const char* name;
        const char* warehouse;
        std::vector<const char*> ticked;
        const char* current;
        std::vector<bool> shown; // in the order of kButtons
    };
    // 8001 A-01-1-01 stock, 8005 A-01-1-03 hold, 8007 A-02-1-01 empty, 8009 A-02-1-02 reserved.
    const Case cases[] = {
        {"no row", "301", {}, nullptr, {true, true, false, false, false, false, false, false}},
        {"no warehouse chosen", "", {}, "A-01-1-01", {false, false, true, true, true, false, true, false}},
        {"current held row", "301", {}, "A-01-1-03", {true, true, true, true, false, true, true, false}},
        {"current empty row", "301", {}, "A-02-1-01", {true, true, true, true, true, false, true, false}},
        {"ticked held and reserved",
         "301",
         {"A-01-1-03", "A-02-1-02"},
         nullptr,
         {true, true, false, false, false, true, true, true}},
        {"ticked reserved, current stock",
         "301",
         {"A-02-1-02"},
         "A-01-1-01",
         {true, true, true, true, false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each case, since the empty warehouse of the second one would otherwise carry over
        // to those after it.
        page->SetItemValue(page->m_queryContainerName, "warehouse_id", c.warehouse);
        grid->UncheckAll();
        for (const char* code : c.ticked)
            grid->SetCheck(RowOfCode(*page, code), 0, 1);
        grid->SetCurSel(c.current != nullptr ? grid->GetRowIndex(RowOfCode(*page, c.current)) : -1);
        page->UpdateButtons();
        std::vector<bool> shown;
        for (const int id : kButtons)
            shown.push_back(enabled(id));
        // Comparing the whole list shows all eight states in one failure message.
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(LocationPagesTest, EachTickedLocationPrintsOneLabelWithItsOwnCode)
{
    // The template must be stored before the print command runs; without it the command ends in a
    // warning, as the next test shows.
    SaveLocationLabelTemplate();
    auto page = OpenLocations();
    ASSERT_TRUE(page);
    const CControlItem* print = page->FindItemById(kCmdPrint);
    ASSERT_TRUE(print != nullptr && print->window != nullptr);
    EXPECT_EQ(print->displayname, "打印");
    CMyListCtrl* grid = page->GetMainListControl();

    // With only a current row nothing is printed.
    grid->UncheckAll();
    grid->SetCurSel(grid->GetRowIndex(RowOfCode(*page, "A-01-1-01")));
    page->OnCommandId(0, kCmdPrint);
    // The jobs are read without a wait, so printing has to be complete when OnCommandId returns.
    EXPECT_TRUE(platform::test::RecordedPrintJobs().empty());

    // A-01-1-01 is still the current row but is not ticked, so it must not add a third job.
    for (const char* code : {"A-02-1-02", "B-01-2-03"})
        grid->SetCheck(RowOfCode(*page, code), 0, 1);
    page->OnCommandId(0, kCmdPrint);
    const auto jobs = JobTexts();
    // Asserted because jobs[1] is read below.
    ASSERT_EQ(jobs.size(), 2u);
    // Counts texts equal to the whole code, so 1 means it was printed once on that label and 0
    // that the other location's code did not get onto it.
    const auto printed = [&](size_t job, const char* text) {
        return std::count(jobs[job].begin(), jobs[job].end(), std::string(text));
    };
    EXPECT_EQ(printed(0, "A-02-1-02"), 1);
    EXPECT_EQ(printed(0, "B-01-2-03"), 0);
    EXPECT_EQ(printed(1, "B-01-2-03"), 1);
    EXPECT_EQ(printed(1, "A-02-1-02"), 0);
    for (const auto& job : platform::test::RecordedPrintJobs())
        EXPECT_EQ(job.printer, kLocationLabelPrinter);
}

TEST_F(LocationPagesTest, WithoutALabelTemplateOneWarningAndNoJob)
{
    auto page = OpenLocations();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    for (const char* code : {"A-02-1-02", "B-01-2-03"})
        grid->SetCheck(RowOfCode(*page, code), 0, 1);
    std::vector<std::string> warnings;
    // Two actions are queued though one warning is expected: a second box would be closed and
    // recorded, so the comparison fails instead of the test hanging in an open dialog. The unused
    // action is dropped in TearDown.
    for (int n = 0; n < 2; ++n) {
        platform::test::PushModalAction([&](HWND box) {
            // The text has to be read while the box is open; EndDialog then lets the print command
            // go on.
            warnings.push_back(static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    page->OnCommandId(0, kCmdPrint);
    EXPECT_EQ(warnings, (std::vector<std::string>{"还未制作打印模版，请先制作打印模版后再打印！"}));
    EXPECT_TRUE(platform::test::RecordedPrintJobs().empty());
}

TEST_F(LocationPagesTest, TheEditorUnlocksOnlyForAUserWhoMayChangeLocations)
{
    for (const bool mayChange : {false, true}) {
        SCOPED_TRACE(mayChange);
        // The rights are emptied in each round, so the result depends only on the grant that may
        // follow.
        wms.rights.children.clear();
        if (mayChange)
            wms.Grant("wms_location_update");
        DialogOpenArgs args;
        args.owner = &host;
        args.mode = 3;
        args.SetField("id", "8003");
        args.SetField("warehouse_id", "301");
        std::unique_ptr<CMyDialog> editor = CWarehouseLocationInfoDlg::MakeForOpener(args);
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        CControlItem* code = editor->FindItemIn("WMS_LOCATION", "code");
        // The record arrives after Create, so its code is awaited before the lock state is read.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return code->GetValue() == "A-01-1-02"; }, 10000));
        // The field starts locked in both rounds: holding the right does not unlock it, only the
        // command does.
        EXPECT_EQ(editor->FindItemIn("WMS_LOCATION", "pk_path")->state & 0x4u, 0u);
        const CControlItem* modify = editor->FindItemById(kCmdModify);
        ASSERT_TRUE(modify != nullptr && modify->window != nullptr);
        EXPECT_EQ(modify->window->IsWindowEnabled() != FALSE, mayChange);
        // The command itself, as a key or a stray message would send it.
        editor->OnCommandId(0, 1938);
        // This call goes past the disabled button, so without the right the handler itself has to
        // refuse.
        EXPECT_EQ(editor->m_editModify != 0, mayChange);
        // A locked field's item loses its enabled state.
        const CControlItem* pkPath = editor->FindItemIn("WMS_LOCATION", "pk_path");
        ASSERT_NE(pkPath, nullptr);
        EXPECT_EQ((pkPath->state & 0x4u) != 0, mayChange);
        // The window is destroyed while its object still exists, and the next round builds a new
        // editor under its own rights.
        editor->DestroyWindow();
    }
}

} // namespace
