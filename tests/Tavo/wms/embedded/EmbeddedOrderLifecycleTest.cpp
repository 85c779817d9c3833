// The embedded warehouse order form in its host: taking the host's order, the start-up queries,
// the shared helpers, and the end of the page.

#include "tests/Tavo/wms/embedded/EmbeddedOrderHost.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

namespace
{

// Drives an order page inside its host window against a fake service and checks what the page
// sends, stores, sums and draws. Host builds the page from a set of order values plus the
// new-record and editing flags, Settle or PumpUntil lets requests and replies pass, and the checks
// then read the fake's call log, the page's record or its controls. The log grows as requests
// arrive, so a test that repeats a request compares counts taken before and after. The later
// fixture renders the same form and checks pixels, button states and the places of the drawn
// texts.
class EmbeddedOrderLifecycleTest : public EmbeddedOrderHostTest
{
};

// The start-up query needs both an id and a record that is not new. The third case has an id but
// is marked new, so it sends nothing and its form stays open for input.
TEST_F(EmbeddedOrderLifecycleTest, ASavedOrderIsQueriedAtStartAndItsFormLocked)
{
    struct Case {
        const char* name;
        const char* id;
        bool newRecord;
        bool editing;
        bool queried;
    };
    const Case cases[] = {{"saved order", "71002", false, true, true},
                          {"order without id", "", false, true, false},
                          {"new record with an id", "71002", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake keeps the calls of the earlier cases, so only the growth from here on belongs
        // to this case.
        const size_t before = fake.CallsTo("/api/v1/wms/in/query").size();
        Hosted hosted =
            Host("CRZWMSOrderInDlg", {{"id", c.id}, {"order_type", "in"}, {"department_id", "12"}},
                 c.newRecord, c.editing);
        ASSERT_TRUE(hosted.page);
        Settle();
        const auto sent = ParamsSentTo("/api/v1/wms/in/query");
        EXPECT_EQ(sent.size() - before, c.queried ? 1U : 0U);
        if (c.queried) {
            // The vector comparison fixes the order of the parameters as well as their values.
            // sent.back() is read only where a request is expected, because the list may be empty
            // otherwise.
            EXPECT_EQ(sent.back(),
                      (std::vector<std::string>{"id=71002", "rz_query_type=all", "department_id=12"}));
        }
        // The locked form's fields take no input.
        CControlItem* number = Field(hosted, "number");
        ASSERT_TRUE(number && number->window);
        // The saved order is hosted with editing set to true and still comes up read-only, so the
        // editing flag alone does not unlock a queried order.
        EXPECT_EQ((number->window->GetStyle() & ES_READONLY) != 0, c.queried);
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderLifecycleTest, StartUpAddsTotalsAndAsksForStorekeepersCustomerAndRates)
{
    Hosted hosted =
        Host("CRZWMSOrderInDlg",
             {{"order_type", "in"}, {"customer_name", kCustomerUtf8}, {"department_id", "12"}}, true);
    ASSERT_TRUE(hosted.page);
    // The host's order carries none of these three totals; the page supplies the fields, and their
    // type must be float.
    for (const char* name : {"total_piece", "total_weight", "total_volume"}) {
        const CControlItem* total = Field(hosted, name);
        ASSERT_NE(total, nullptr) << name;
        EXPECT_EQ(total->db_type, "float");
    }
    // The wait ends at the first rate request. The Settle after it gives a second one time to show
    // up, without which the check for exactly one request could pass too early.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryWMSRate").empty(); }, 5000));
    Settle();
    const auto rates = ParamsSentTo("/api/queryWMSRate");
    ASSERT_EQ(rates.size(), 1U);
    EXPECT_EQ(rates[0], (std::vector<std::string>{std::string("customer_name=") + kCustomerUtf8, "t=1",
                                                  "is_disabled=0", "department_id=12"}));
    // Unlike the rates, the customer may be asked for more than once; only the last request has to
    // carry this name and department.
    const auto customer = ParamsSentTo("/api/queryRZCustomer");
    ASSERT_FALSE(customer.empty());
    EXPECT_EQ(customer.back(),
              (std::vector<std::string>{std::string("name=") + kCustomerUtf8, "department_id=12"}));
    // The customer-rate reply fills the holder the host added.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            // The holder is looked up again on each pass of the wait, so the check does not depend
            // on a pointer taken before the reply came in.
            const CAPPParamItem* held = hosted.page->FindHolderRows("customer_rate");
            return held && !held->children.empty();
        },
        5000));
}

TEST_F(EmbeddedOrderLifecycleTest, ParentRecordIsMergedAndANullOneEmptiesValuesButKeepsNames)
{
    Hosted hosted = Host("CRZWMSOrderOutDlg", {{"order_type", "out"}, {"customer_id", "3001"}}, true);
    ASSERT_TRUE(hosted.page);
    CRZWMSOrderSubDlg& page = *hosted.page;
    // The customer id was given only to the host's order, so finding it in the page's own record
    // proves the merge, while parentRecord still points at the host's object.
    EXPECT_EQ(page.m_record.GetValue("customer_id"), "3001");
    EXPECT_EQ(page.parentRecord, hosted.order.get());
    // Detaching the parent blanks the merged values but leaves their names in the record, so Has
    // stays true while GetValue returns an empty text.
    page.SetParentRecord(nullptr);
    EXPECT_EQ(page.parentRecord, nullptr);
    EXPECT_TRUE(page.m_record.Has("customer_id"));
    EXPECT_EQ(page.m_record.GetValue("customer_id"), "");
    // Loaded again from the host's order after its query: form and record follow it.
    hosted.order->SetValue("number", "CK202612280001");
    // The step above left parentRecord null, so the order is attached again before the load. The
    // number then has to reach two places, the visible field and the page's record.
    page.SetParentRecord(hosted.order.get());
    page.LoadParentRecord();
    EXPECT_EQ(Field(hosted, "number")->GetValue(), "CK202612280001");
    EXPECT_EQ(page.m_record.GetValue("number"), "CK202612280001");
    // Its own queries ask for the lines of this order only.
    page.m_record.SetValue("id", "88");
    CAPPParamItem params;
    // The return value matches the number of parameters added. The record's id 88 goes out under
    // the name wms_order_id, and nothing else is added to the list.
    EXPECT_EQ(page.CollectQueryParams(&params), 1);
    ASSERT_EQ(params.children.size(), 1U);
    EXPECT_EQ(params.GetChildValue("wms_order_id"), "88");
}

TEST_F(EmbeddedOrderLifecycleTest, UnsavedRowsCountRowsWithoutRecordOrId)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    // An empty grid counts as zero unsaved rows.
    EXPECT_EQ(hosted.page->CountUnsavedGoodsRows(), 0);
    (void)AddLine(hosted, {{"id", "501"}, {"number", "A1"}});
    (void)AddLine(hosted, {{"id", "0"}, {"number", "A2"}});
    (void)AddLine(hosted, {{"number", "A3"}});
    (void)AddLine(hosted, {{"id", "abc"}, {"number", "A4"}});
    // Of the four rows only id 501 counts as saved. The id 0, the missing id and the text abc,
    // which is no number, make the three.
    EXPECT_EQ(hosted.page->CountUnsavedGoodsRows(), 3);
}

TEST_F(EmbeddedOrderLifecycleTest, AMoneyPartSumsItsTotalWithTwoDecimals)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    CControlItem* total = Field(hosted, "r_total_fee");
    ASSERT_NE(total, nullptr);
    // The total's own children go first, so that the three parts added below are the only ones in
    // the sum.
    total->RemoveAllChildren();
    for (const char* part : {"r_freight", "r_unloading_fee", "r_other_fee"})
        (void)total->AddItem(part, "", "", "money", "", 0);
    Field(hosted, "r_freight")->SetValue("10.005");
    Field(hosted, "r_unloading_fee")->SetValue("2.5");
    Field(hosted, "r_other_fee")->SetValue("");
    // The parts give 10.005 + 2.5 + nothing = 12.505, shown as 12.51: the empty part counts as
    // zero and the third decimal is rounded up. The return value tells whether the changed item
    // was one of the total's parts.
    EXPECT_TRUE(hosted.page->SumIntoTotal(Field(hosted, "r_freight"), total));
    EXPECT_EQ(total->GetValue(), "12.51");
    // An item that is no part leaves the total alone.
    total->SetValue("1.00");
    // The value 1.00 differs from the parts' sum, so a recalculation started by a foreign item
    // would show at once as 12.51.
    EXPECT_FALSE(hosted.page->SumIntoTotal(Field(hosted, "gross"), total));
    EXPECT_EQ(total->GetValue(), "1.00");
}

TEST_F(EmbeddedOrderLifecycleTest, TheLookupTimerTicksAtTheShorterPeriod)
{
    // The page's timers run on the test's clock.
    platform::test::UseManualClock(true);
    // The page is created after the switch to the manual clock, so the timers it starts are
    // already under the test's control.
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}, {"department_id", "12"}}, true);
    ASSERT_TRUE(hosted.page);
    CControlItem* driver = Field(hosted, "driver_name");
    driver->SetValue("张师傅");
    // These two fields are what an edit leaves behind for the timer: which box the text comes
    // from, and that a look-up is waiting.
    hosted.page->carrierLookupItemName = "driver_name";
    hosted.page->carrierLookupPending = 1;
    hosted.page->ArmLookupTimer(); // as a key typed into the box does
    // At the page's own period, timer 10 does not wait for the base's second.
    platform::test::AdvanceClock(CRZWMSOrderSubDlg::kLookupPeriod - 1);
    EXPECT_EQ(hosted.page->carrierLookupPending, 1) << "the look-up ran before its period";
    // The two advances meet the period exactly. One unit short of it the look-up is still pending,
    // and the last unit must run it, so a timer left at a longer period fails here.
    platform::test::AdvanceClock(1);
    EXPECT_EQ(hosted.page->carrierLookupPending, 0) << "the look-up waits longer than its period";
    // The manual clock is released before the wait, since the request is then awaited within a
    // time limit of its own.
    platform::test::UseManualClock(false);
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryVehicleDriver").empty(); }, 10000));
}

TEST_F(EmbeddedOrderLifecycleTest, ADeleteReplyOfAnotherTagLeavesTheOwnerTotals)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    (void)AddLine(hosted, {{"number", "A1"}, {"quantity", "5"}, {"piece", "5"}});
    CControlItem* ownerForm = hosted.owner->FindItem("WMS_ORDER");
    ASSERT_NE(ownerForm, nullptr);
    CControlItem* ownerTotal = ownerForm->FindItemSz("quantity");
    // The host's form may come without a quantity field, so one is added to have a total that the
    // page can write to.
    if (!ownerTotal)
        ownerTotal = ownerForm->AddItem("quantity", "", "", "float", "", 0);
    // The grid holds a single row with quantity 5, so 77 cannot be mistaken for a real column
    // total.
    ownerTotal->SetValue("77");
    // The tag names the list whose rows were deleted. A foreign tag must leave the owner's 77
    // alone, and the page's own list name must replace it with the grid's total.
    hosted.page->OnDeleteFinished(0, "OTHER_LIST");
    EXPECT_EQ(ownerTotal->GetValue(), "77");
    hosted.page->OnDeleteFinished(0, hosted.page->m_mainListName.str().c_str());
    EXPECT_EQ(ownerTotal->GetValue().str(), GridOf(hosted)->GetColumnTotal("quantity"));
    // Without this check the test would also pass if the column total itself happened to read 77.
    EXPECT_NE(ownerTotal->GetValue(), "77");
}

TEST_F(EmbeddedOrderLifecycleTest, DestroyingThePageStopsItsTimerAndFreesItsDropListRecords)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    // The new records are handed over to the page's containers, so the test does not delete them.
    hosted.page->goodsSearchRecords.AddTable(new CRZTable);
    hosted.page->locationStockRecords.AddTable(new CRZTable);
    hosted.page->DestroyWindow();
    // The page object outlives its window, so its containers can still be read here. They have to
    // be emptied when the window is destroyed, not only when the object goes.
    EXPECT_TRUE(hosted.page->goodsSearchRecords.Records().empty());
    EXPECT_TRUE(hosted.page->locationStockRecords.Records().empty());
}

} // namespace

namespace
{

// Renders the hosted form and checks the result. The first test looks at pixels and button states,
// the second at the position of each text drawn.
class EmbeddedOrderPictureTest : public EmbeddedOrderHostTest
{
};

TEST_F(EmbeddedOrderPictureTest, TheFormShowsInsideItsHostWithItsGoodsAndCommands)
{
    Hosted hosted = Host("CRZWMSOrderInDlg",
                         {{"order_type", "in"},
                          {"wms_order_state", "draft"},
                          {"department_id", "12"},
                          {"customer_name", kCustomerUtf8},
                          {"customer_id", "3001"}},
                         true);
    ASSERT_TRUE(hosted.page);
    // The start-up replies have to be through before the order is changed and loaded by hand, or a
    // late one could write over the values set below.
    Settle();
    // The host's order query has answered: the host hands the order to the page again.
    hosted.order->SetValue("number", "RK202612280001");
    hosted.order->SetValue("carrier_name", Utf8(u8"杭州顺达物流"));
    hosted.page->LoadParentRecord();
    (void)AddLine(hosted, {{"number", "GD-1001"},
                           {"name", Utf8(u8"纯棉坯布")},
                           {"quantity", "120"},
                           {"unit", "kg"},
                           {"batch", "B20261201"},
                           {"warehouse_location_code", "A-01-01"},
                           {"weight", "1500"},
                           {"weight_unit", "kg"},
                           {"in_fee", "18.75"}});
    (void)AddLine(hosted, {{"number", "GD-1002"},
                           {"name", Utf8(u8"涤纶长丝")},
                           {"quantity", "80"},
                           {"unit", "kg"},
                           {"batch", "B20261202"},
                           {"warehouse_location_code", "A-01-02"},
                           {"weight", "1000"},
                           {"weight_unit", "lb"},
                           {"in_fee", "5.67"}});
    CMyListCtrl* grid = GridOf(hosted);
    (void)grid->SetCurSel(0);
    // The buttons depend on the selected row, so they are updated after the selection and before
    // the picture is taken.
    hosted.page->UpdateButtons();
    // A child window is visible only while its parents are, so the owner has to be shown as well
    // as the page.
    hosted.owner->ShowWindow(SW_SHOW);
    hosted.page->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(hosted.owner->GetSafeHwnd());
    // The picture is written to disk only where the environment variable names a folder. The
    // result of saving is ignored, so a folder that cannot be written does not fail the test.
    if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
        (void)shot.SavePng((std::string(folder) + "/wms_embedded_order_form.png").c_str());
    ASSERT_EQ(shot.width, 1300);
    // The page sits at (10, 120) in the host: its own background there, the grid's rows drawn on it.
    EXPECT_EQ(shot.Pixel(14, 124), RGB(211, 215, 212));
    // Page coordinates shifted by the page's origin: left 10 + 8 = 18, top 120 + 100 = 220, right
    // 1260, bottom 320, which makes 1242 by 100 pixels. The pixel tested above, at x 14, lies to
    // the left of this area.
    const RECT gridArea{10 + 8, 120 + 100, 10 + 1250, 120 + 200};
    // A lower bound instead of an exact picture: more than 2000 of the 124200 pixels must differ
    // from the page's background, which a grid area left blank would not reach.
    EXPECT_GT(shot.CountDifferent(gridArea, RGB(211, 215, 212)), 2000);
    // The page's buttons: copy and delete open for the selected row, complete closed on a draft.
    EXPECT_TRUE(Enabled(hosted, 1557));
    EXPECT_TRUE(Enabled(hosted, 1449));
    EXPECT_FALSE(Enabled(hosted, 1357));
    EXPECT_EQ(Field(hosted, "number")->GetValue(), "RK202612280001");
}

// A text as the form shows it, in screen coordinates, and the window it is drawn on.
struct EmbeddedShownText {
    HWND window;
    RECT box;
    std::string text; // GBK
};

// Walks the window tree from the given window down and appends each drawn text. A hidden window
// ends its branch, since its children cannot be visible either.
void CollectEmbeddedTexts(HWND window, std::vector<EmbeddedShownText>& texts)
{
    if (!::IsWindowVisible(window))
        return;
    for (const platform::test::DrawnText& drawn : platform::test::DrawnTexts(window)) {
        // The noted boxes are relative to the window that drew them. Both corners are moved to
        // screen coordinates so that texts of different windows can be compared with each other.
        POINT topLeft{drawn.box.left, drawn.box.top};
        POINT bottomRight{drawn.box.right, drawn.box.bottom};
        (void)::ClientToScreen(window, &topLeft);
        (void)::ClientToScreen(window, &bottomRight);
        texts.push_back({window, RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, drawn.text});
    }
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the next one below it, so siblings are
    // visited from top to bottom in z-order.
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        CollectEmbeddedTexts(child, texts);
}

// The comparisons are strict, so boxes that only share an edge do not meet: with a.right = 100 and
// b.left = 100, b.left < a.right is false.
bool EmbeddedBoxesMeet(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What a user sees at a glance: the goods and the form's values drawn inside the page, no text
// of another window over a command button, and every text of the page inside the page.
TEST_F(EmbeddedOrderPictureTest, TheFormsTextsStayInsideThePageAndClearOfItsButtons)
{
    // Noting is switched on before the form exists, so that its drawing is recorded from the first
    // paint on. It is switched off only after the texts are collected.
    platform::test::NoteDrawnTexts(true);
    Hosted hosted = Host("CRZWMSOrderInDlg",
                         {{"order_type", "in"},
                          {"wms_order_state", "draft"},
                          {"department_id", "12"},
                          {"customer_name", kCustomerUtf8},
                          {"customer_id", "3001"}},
                         true);
    ASSERT_TRUE(hosted.page);
    Settle();
    hosted.order->SetValue("number", "RK202612280001");
    hosted.page->LoadParentRecord();
    (void)AddLine(hosted, {{"number", "GD-1001"},
                           {"name", Utf8(u8"纯棉坯布")},
                           {"quantity", "120"},
                           {"unit", "kg"},
                           {"batch", "B20261201"},
                           {"warehouse_location_code", "A-01-01"}});
    (void)AddLine(hosted, {{"number", "GD-1002"},
                           {"name", Utf8(u8"涤纶长丝")},
                           {"quantity", "80"},
                           {"unit", "kg"},
                           {"batch", "B20261202"},
                           {"warehouse_location_code", "A-01-02"}});
    (void)GridOf(hosted)->SetCurSel(0);
    hosted.page->UpdateButtons();
    hosted.owner->ShowWindow(SW_SHOW);
    hosted.page->ShowWindow(SW_SHOW);
    (void)platform::test::RenderWindow(hosted.owner->GetSafeHwnd());
    std::vector<EmbeddedShownText> texts;
    CollectEmbeddedTexts(hosted.page->GetSafeHwnd(), texts);
    platform::test::NoteDrawnTexts(false);
    // GetWindowRect also answers in screen coordinates, the same space as the collected boxes.
    RECT page{};
    (void)::GetWindowRect(hosted.page->GetSafeHwnd(), &page);
    // The whole text must be equal, byte for byte in GBK. A cell text that was cut short or drawn
    // together with another one does not count as shown.
    const auto shown = [&](const std::string& gbk) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const EmbeddedShownText& t) { return t.text == gbk; });
    };
    for (const char* expected :
         {"GD-1001", "GD-1002", "纯棉坯布", "涤纶长丝", "A-01-02", "单号:", "客户名称:"})
        EXPECT_TRUE(shown(expected)) << platform::GbkToUtf8String(expected);
    for (const EmbeddedShownText& t : texts) {
        // Touching the page's edge is allowed; a text fails as soon as one side lies beyond it.
        EXPECT_TRUE(t.box.left >= page.left && t.box.right <= page.right && t.box.top >= page.top &&
                    t.box.bottom <= page.bottom)
            << platform::GbkToUtf8String(t.text);
    }
    int buttonsSeen = 0;
    for (const char* caption : {"添加商品", "复制添加", "删除行", "保存", "修改", "完成", "删除", "关闭"}) {
        // Equality matters here too: a search by prefix for the caption 删除 could stop at the
        // button 删除行.
        const auto button = std::find_if(texts.begin(), texts.end(),
                                         [&](const EmbeddedShownText& t) { return t.text == caption; });
        if (button == texts.end())
            continue;
        ++buttonsSeen;
        // The whole button window is taken as the area to keep clear, not just the box of its
        // caption.
        RECT frame{};
        (void)::GetWindowRect(button->window, &frame);
        for (const EmbeddedShownText& other : texts) {
            // A button's own caption lies inside its frame, so texts drawn by the same window are
            // left out.
            if (other.window != button->window) {
                EXPECT_FALSE(EmbeddedBoxesMeet(frame, other.box))
                    << platform::GbkToUtf8String(other.text) << " lies over "
                    << platform::GbkToUtf8String(caption);
            }
        }
    }
    // Captions that were not drawn are skipped above, so without this minimum the loop could pass
    // having compared nothing.
    EXPECT_GE(buttonsSeen, 4);
}

} // namespace
