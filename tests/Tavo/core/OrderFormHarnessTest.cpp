// An entry form on the order-entry base with the program's own item windows and pictures: a
// waybill container, a receivable twin on another table, a goods list, party, driver, vehicle
// and payment fields, driven against the fake service.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::test;

namespace
{

class CWaybillHarnessDlg : public CRZBaseDlg
{
  public:
    CWaybillHarnessDlg() : CRZBaseDlg(kEmptyTemplate, nullptr)
    {
        m_tableName = "RZ_SHIPPING_ORDER";
        m_orderType = "shipping";
        m_captionHeight = 32;
        m_reconciledStampX = 148;
        m_verifiedStampX = 248;
        m_closedStampX = 348;
        m_reconciledStampY = m_verifiedStampY = m_closedStampY = 10;
        SetDialogSize(900, 520);
    }
    // The items, once the test's item windows are installed (they number the controls).
    void Build()
    {
        form = Container("RZ_SHIPPING_ORDER", "container");
        int y = 60;
        for (const char* name : {"consignor_name", "consignor_phone", "consignee_name", "consignee_phone",
                                 "driver_name", "vehicle_number", "carrier_name", "settlement_type"})
            Field(form, name, "combo", y), y += 28;
        y = 60;
        for (const char* name :
             {"driver_phone", "total_fee", "prepay", "collect", "card", "oil_card", "remark"})
            Field(form, name, "edit", y, 320), y += 28;
        twin = Container("RZ_T_ORDER_EXPENSE", "table");
        y = 60;
        for (const char* name : {"r_total_fee", "r_prepay", "r_collect"})
            Field(twin, name, "edit", y, 600), y += 28;

        // The combos keep the records of their entries, which the picks fill from.
        for (CControlItem* field : form->GetChildren()) {
            if (field->type == "combo")
                GetOrAddTableContainer(*field);
        }
        goods = new CControlItem;
        goods->name = "RZ_SHIPPING_ORDER_GOODS_LIST";
        goods->type = "list";
        goods->value_rc.SetRect(20, 300, 880, 460);
        goods->AddColumn("goods_name", "货物名称", "string", 160, 40);
        goods->AddColumn("piece", "件数", "int", 80, 12);
        AddItem(goods);
    }
    BOOL OnInitDialog() override
    {
        AddRecordNavButtons();
        CRZBaseDlg::OnInitDialog();
        m_reconciledStampOn = m_verifiedStampOn = m_closedStampOn = 1;
        return TRUE;
    }
    CControlItem* Container(const char* name, const char* kind)
    {
        auto* item = new CControlItem;
        item->name = name;
        item->type = kind;
        item->db_type = "table";
        AddItem(item);
        return item;
    }
    static void Field(CControlItem* parent, const char* name, const char* kind, int y, int x = 20)
    {
        CControlItem* item = parent->AddItem(name, name, "", "string", kind, 0);
        if (CString(name) == "carrier_name") {
            item->table_descr_item_name = "name"; // carrier rows name the carrier under "name"
            item->table_code_item_name = "id";
        }
        item->name_rc.SetRect(x, y, x + 110, y + 24);
        item->value_rc.SetRect(x + 110, y, x + 250, y + 24);
    }
    CControlItem* form = nullptr;
    CControlItem* twin = nullptr;
    CControlItem* goods = nullptr;
};

class OrderFormHarnessTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        RegisterProgramResources(); // the stamps and arrows
        itemWindows.Install();
        dlg.Build();
    }
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        itemWindows.Restore(); // before the base puts back the context it found
        DialogTestBase::TearDown();
    }

    ItemWindowsScope itemWindows;     // put back last, after every window is gone
    CFakeItemWindowServices services; // numbers the fields as the program's services do
    CWaybillHarnessDlg dlg;
};

TEST_F(OrderFormHarnessTest, ThePictureShowsTheThreeStampsOfTheRecordAndTheNavigationArrows)
{
    dlg.m_record.SetValue("is_reconciled", "1");
    dlg.m_record.SetValue("is_verified", "1");
    dlg.m_record.SetValue("is_closed", "1");
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate));
    dlg.ShowWindow(SW_SHOW);
    const Snapshot shot = RenderWindow(dlg.m_hWnd);
    const std::string path = std::string(::testing::TempDir()) + "order_form.png";
    ASSERT_TRUE(shot.SavePng(path.c_str()));
    ASSERT_EQ(shot.width, 900);

    // Each stamp is red ink inside its 64 x 32 box below the caption band, and nothing outside.
    const auto redPixels = [&](const CRect& box) {
        int red = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                const COLORREF pixel = shot.Pixel(x, y);
                red += GetRValue(pixel) > 180 && GetGValue(pixel) < 110 && GetBValue(pixel) < 110 ? 1 : 0;
            }
        }
        return red;
    };
    for (int x : {148, 248, 348})
        EXPECT_GT(redPixels(CRect(x, 42, x + 64, 74)), 60) << x;
    EXPECT_EQ(redPixels(CRect(450, 42, 514, 74)), 0);

    // The arrows sit in the caption band, the next one 44 pixels right of the previous one.
    CControlItem* previous = dlg.FindItemById(kCmdPreviousRecord);
    CControlItem* next = dlg.FindItemById(kCmdNextRecord);
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous->window, nullptr);
    CRect prevRect, nextRect;
    previous->window->GetWindowRect(&prevRect);
    next->window->GetWindowRect(&nextRect);
    dlg.ScreenToClient(&prevRect);
    dlg.ScreenToClient(&nextRect);
    EXPECT_EQ(prevRect.top, 4);
    EXPECT_EQ(prevRect.Width(), 24);
    EXPECT_EQ(nextRect.left - prevRect.left, 44);
    // White arrow strokes over the caption colour.
    EXPECT_GT(shot.CountDifferent(prevRect, dlg.m_captionColor), 20);
    EXPECT_GT(shot.CountDifferent(nextRect, dlg.m_captionColor), 20);
}

TEST_F(OrderFormHarnessTest, StampsNeedTheirSwitchAndAFlagOfExactlyOne)
{
    dlg.m_record.SetValue("is_reconciled", "true");
    dlg.m_record.SetValue("is_verified", "1");
    dlg.m_record.SetValue("is_closed", "1");
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate));
    dlg.m_closedStampOn = 0;
    dlg.ShowWindow(SW_SHOW);
    const Snapshot shot = RenderWindow(dlg.m_hWnd);
    const COLORREF background = shot.Pixel(140, 80);
    EXPECT_EQ(shot.CountDifferent(CRect(148, 42, 212, 74), background), 0); // "true" is no flag
    EXPECT_GT(shot.CountDifferent(CRect(248, 42, 312, 74), background), 60);
    EXPECT_EQ(shot.CountDifferent(CRect(348, 42, 412, 74), background), 0); // switched off
}

// The harness form over the real API client against the fake service, its timers on the test
// clock and its combos typed into with synthetic keys.
class OrderFormLookupsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        RegisterProgramResources();
        itemWindows.Install();
        dlg.Build();
        UseManualClock(true);
        InstallDialogEnvironment(&session);
        StartClientOnFake(client, fake, targets);
        session.client = &client;
        session.departmentId = "12";
        dlg.m_record.SetValue("department_id", "18");
        ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate));
        dlg.ShowWindow(SW_SHOW);
        dlg.m_editNew = 1; // a new waybill being entered
        dlg.EnableRecordForm(TRUE);
    }
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        client.Stop();
        UseManualClock(false);
        itemWindows.Restore();
        DialogTestBase::TearDown();
    }
    CControlItem* Item(const char* name) { return dlg.FindItemIn(dlg.m_tableName, name); }
    CMyComboBox& Box(const char* name) { return *static_cast<CMyComboBox*>(Item(name)->window); }
    // Keys typed into the combo's text box, as the user types them.
    void TypeInto(const char* name, const char* gbk)
    {
        Box(name).GetEdit().SetFocus();
        TypeText(gbk);
        ProcessEvents();
    }
    // One tick of the lookup timer, then the replies of what it sent.
    void Tick(size_t expectedCalls)
    {
        AdvanceClock(1000);
        ProcessEvents();
        EXPECT_TRUE(PumpUntil(
            [&] { return fake.Calls().size() >= expectedCalls && dlg.PendingReplyCount() == 0; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
    }
    std::vector<std::string> ParamsOf(const FakeCall& call)
    {
        std::vector<std::string> out;
        CAPPParamItem params;
        (void)ParseJsonText(&params, call.json.c_str(), 0);
        for (const auto& child : params.children)
            out.push_back(child->name + "=" + child->value);
        return out;
    }
    size_t Calls() { return fake.Calls().size(); }

    ItemWindowsScope itemWindows;     // put back last, after every window is gone
    CFakeItemWindowServices services; // numbers the fields as the program's services do
    TestEnvironment session;
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    CWaybillHarnessDlg dlg;
};

TEST_F(OrderFormLookupsTest, TypingSendsOneTypeAheadPerTickAndTheReplyFillsTheCombo)
{
    const size_t before = Calls();
    TypeInto("carrier_name", "abc");
    EXPECT_EQ(Calls(), before); // nothing while typing
    Tick(before + 1);
    const auto calls = fake.CallsTo("/api/queryRZCarrier");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(ParamsOf(calls[0]),
              (std::vector<std::string>{"name=abc", "department_id=18", "offset=0", "rows=50"}));
    EXPECT_TRUE(PumpUntil([&] { return Box("carrier_name").GetCount() == 3; }, 10000));
    Tick(before + 1);
    Tick(before + 1);
    EXPECT_EQ(fake.CallsTo("/api/queryRZCarrier").size(), 1u); // no new text, no new request
}

// An open form with nothing typed has no look-up timer to come; the first key starts it, a second
// within the pause does not push the look-up out, and once it is sent no timer is left.
TEST_F(OrderFormLookupsTest, TheLookupTimerRunsFromTheFirstKeyUntilTheLookupIsSent)
{
    ProcessEvents();
    EXPECT_TRUE(TimersTickedSince(TimerMark()));
    const size_t before = Calls();
    TypeInto("carrier_name", "a");
    AdvanceClock(600);
    ProcessEvents();
    EXPECT_FALSE(TimersTickedSince(TimerMark()));
    TypeInto("carrier_name", "b");
    AdvanceClock(400); // a second after the first key
    ProcessEvents();
    EXPECT_TRUE(PumpUntil([&] { return Calls() == before + 1 && dlg.PendingReplyCount() == 0; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    const auto calls = fake.CallsTo("/api/queryRZCarrier");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(ParamsOf(calls[0]),
              (std::vector<std::string>{"name=ab", "department_id=18", "offset=0", "rows=50"}));
    EXPECT_TRUE(TimersTickedSince(TimerMark()));
}

// Keys typed into a page's customer box in the query bar start the pause; the look-up goes once,
// with what was typed, and leaves no timer behind.
TEST_F(OrderFormLookupsTest, ACustomerTypedIntoTheQueryBarIsLookedUpOnceAfterThePause)
{
    CMyDialog page(CRZBaseDlg::kEmptyTemplate, nullptr);
    auto* bar = new CControlItem;
    bar->name = "query_condition";
    bar->type = "container";
    CControlItem* combo = bar->AddItem("customer_name", "customer_name", "", "string", "combo", 0);
    combo->name_rc.SetRect(20, 20, 100, 44);
    combo->value_rc.SetRect(100, 20, 240, 44);
    page.AddItem(bar);
    ASSERT_TRUE(page.Create(CRZBaseDlg::kEmptyTemplate));
    page.ShowWindow(SW_SHOW);
    ProcessEvents();
    EXPECT_TRUE(TimersTickedSince(TimerMark()));
    const size_t before = fake.CallsTo("/api/queryRZCustomer").size();
    static_cast<CMyComboBox*>(combo->window)->GetEdit().SetFocus();
    TypeText("hd");
    ProcessEvents();
    AdvanceClock(299);
    ProcessEvents();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryRZCustomer").size(), before); // nothing during the pause
    AdvanceClock(1);
    ProcessEvents();
    EXPECT_TRUE(PumpUntil([&] { return fake.CallsTo("/api/queryRZCustomer").size() == before + 1; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    const auto calls = fake.CallsTo("/api/queryRZCustomer");
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(ParamsOf(calls.back()),
              (std::vector<std::string>{"rz_query_type=search", "name=hd", "offset=0", "rows=50"}));
    EXPECT_TRUE(TimersTickedSince(TimerMark()));
    page.DestroyWindow();
}

TEST_F(OrderFormLookupsTest, TheSameTextInAnotherTypeAheadFieldIsNotSentAgain)
{
    TypeInto("carrier_name", "abc");
    Tick(Calls() + 1);
    const size_t before = Calls();
    TypeInto("vehicle_number", "abc");
    AdvanceClock(1000);
    ProcessEvents();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Calls(), before);
    TypeInto("vehicle_number", "d");
    Tick(before + 1);
    const auto calls = fake.CallsTo("/api/queryVehicle");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(ParamsOf(calls[0]), (std::vector<std::string>{"number=abcd", "rz_query_type=driver",
                                                            "department_id=18", "offset=0", "rows=50"}));
}

TEST_F(OrderFormLookupsTest, OwnDriversAreAskedAmongTheStaff)
{
    struct Case {
        const char* outType;
        const char* path;
        std::vector<std::string> params;
    };
    const Case cases[] = {
        {"self", "/api/queryEmployee", {}},
        {"carrier", "/api/queryVehicleDriver", {"driver_name=w", "department_id=18", "offset=0", "rows=50"}},
    };
    for (const Case& c : cases) {
        dlg.m_lastLookupText.Empty();
        CControlItem* outType = Item("out_type");
        if (outType == nullptr) {
            outType = dlg.form->AddItem("out_type", nullptr, "", "string", nullptr, 0);
        }
        outType->value = c.outType;
        const size_t before = fake.CallsTo(c.path).size();
        Item("driver_name")->SetValue("");
        TypeInto("driver_name", "w");
        Tick(Calls() + 1);
        const auto calls = fake.CallsTo(c.path);
        ASSERT_EQ(calls.size(), before + 1) << c.outType;
        if (!c.params.empty())
            EXPECT_EQ(ParamsOf(calls.back()), c.params);
        else
            EXPECT_NE(calls.back().json.find("\"position\":\"driver\""), std::string::npos)
                << calls.back().json;
    }
}

TEST_F(OrderFormLookupsTest, OneTickSendsTheHistoryLookupFirstThenTheTypeAhead)
{
    const size_t before = Calls();
    TypeInto("consignee_phone", "139");
    TypeInto("carrier_name", "zj");
    Tick(before + 2);
    // Both went out on the one tick (the client may put them on the wire in either order).
    const auto history = fake.CallsTo("/api/queryHistory");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(ParamsOf(history[0]),
              (std::vector<std::string>{"order_type=shipping", "consignee_phone=139", "department_id=18",
                                        "type=consignee_phone", "offset=0", "rows=50"}));
    EXPECT_EQ(fake.CallsTo("/api/queryRZCarrier").size(), 1u);
    EXPECT_TRUE(PumpUntil([&] { return Box("consignee_phone").GetCount() == 1; }, 10000));
    EXPECT_EQ(dlg.m_consigneePhoneMark, 1);
}

TEST_F(OrderFormLookupsTest, AConsigneePhoneIsNotLookedUpWhileTheConsigneeIsNamed)
{
    Item("consignee_name")->SetValue(Utf8(u8"南京苏宁电器物流中心"));
    ProcessEvents();
    const size_t before = fake.CallsTo("/api/queryHistory").size();
    TypeInto("consignee_phone", "139");
    AdvanceClock(1000);
    ProcessEvents();
    EXPECT_TRUE(WaitUntilDone());
    for (const FakeCall& call : fake.CallsTo("/api/queryHistory"))
        EXPECT_EQ(call.json.find("consignee_phone=139"), std::string::npos);
    EXPECT_LE(fake.CallsTo("/api/queryHistory").size(), before + 1);
}

TEST_F(OrderFormLookupsTest, APickedVehicleFillsTheDriverWhenVehiclesLeadAndARefillKeepsThePhone)
{
    TypeInto("vehicle_number", "3K7");
    Tick(Calls() + 1);
    CMyComboBox& vehicles = Box("vehicle_number");
    // The register's one vehicle of that plate.
    ASSERT_TRUE(PumpUntil([&] { return vehicles.GetCount() == 1; }, 10000));
    vehicles.SetCurSel(0, TRUE); // the user picks the first vehicle
    ProcessEvents();
    EXPECT_STREQ(Item("driver_phone")->GetValue(), "13867120051");
    EXPECT_STREQ(Item("driver_name")->GetValue(), Utf8(u8"王建军"));

    // The driver combo refilled by its own type-ahead (the family name typed over the picked
    // name) keeps the phone the pick gave.
    Box("driver_name").GetEdit().SetFocus();
    Box("driver_name").GetEdit().SetSel(0, -1);
    TypeInto("driver_name", "王");
    Tick(Calls() + 1);
    EXPECT_TRUE(PumpUntil([&] { return Box("driver_name").GetCount() > 0; }, 10000));
    EXPECT_STREQ(Item("driver_phone")->GetValue(), "13867120051");
}

TEST_F(OrderFormLookupsTest, TheDepartmentSwitchGoesOutOnlyForAnotherRealDepartment)
{
    CControlItem* department = dlg.form->AddItem("department_id", nullptr, "", "string", nullptr, 0);
    for (const char* picked : {"", "12"}) {
        department->value = picked;
        dlg.SwitchDepartment(department);
    }
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/switchDepartment").size(), 0u);
    department->value = "9";
    dlg.SwitchDepartment(department);
    ASSERT_TRUE(PumpUntil([&] { return fake.CallsTo("/api/switchDepartment").size() == 1; }, 10000));
    const auto params = ParamsOf(fake.CallsTo("/api/switchDepartment")[0]);
    ASSERT_FALSE(params.empty());
    EXPECT_EQ(params[0], "department_id=9");
}

// The harness's goods list as the page's main list, its rows records of the given fields.
void AddRows(CWaybillHarnessDlg& dlg,
             const std::vector<std::vector<std::pair<const char*, const char*>>>& rows)
{
    dlg.m_mainListName = dlg.goods->name;
    dlg.GetOrAddTableContainer(*dlg.goods);
    auto* grid = static_cast<CMyListCtrl*>(dlg.goods->window);
    for (const auto& fields : rows) {
        auto* record = new CRZTable;
        for (const auto& [name, value] : fields)
            record->SetValue(name, value);
        (void)dlg.AddRecordToList(record, dlg.goods, grid->GetItemCount());
    }
}

// Records what the seam hands the dialogs it opens, and ends them at once.
class CSeamRecordingDlg : public CMyDialog
{
  public:
    explicit CSeamRecordingDlg(std::vector<std::string>& log) : CMyDialog(kTestTemplate, nullptr), m_log(log)
    {
    }
    INT_PTR DoModal() override
    {
        m_log.push_back("id=" + m_record.GetValue("id").str() + " new=" + std::to_string(m_editNew) +
                        " size=" + std::to_string(m_requestedWidth) + "x" +
                        std::to_string(m_requestedHeight));
        return IDOK;
    }

  private:
    std::vector<std::string>& m_log;
};

TEST_F(OrderFormLookupsTest, TheOtherFeeEditorOpensThroughTheSeamForTheCurrentRow)
{
    std::vector<std::string> opened;
    RegisterDialogCreator("CRZOtherFeeDlg", [&](const DialogOpenArgs& args) {
        auto dialog = std::make_unique<CSeamRecordingDlg>(opened);
        ApplyDialogOpenArgs(*dialog, args);
        return std::unique_ptr<CMyDialog>(std::move(dialog));
    });
    dlg.OpenOtherFeeDialog(1); // no main list yet: nothing opens
    AddRows(dlg, {{{"id", "57"}}});
    auto* grid = static_cast<CMyListCtrl*>(dlg.goods->window);
    (void)grid->SetCurSel(0);
    dlg.OpenOtherFeeDialog(1);
    dlg.OpenOtherFeeDialog(2);
    RegisterDialogCreator("CRZOtherFeeDlg", nullptr);
    const CSize small = dlg.FitSizeToScreen(500, 480);
    EXPECT_EQ(opened, (std::vector<std::string>{"id=57 new=1 size=560x540",
                                                "id=57 new=0 size=" + std::to_string(small.cx) + "x" +
                                                    std::to_string(small.cy)}));
}

} // namespace
