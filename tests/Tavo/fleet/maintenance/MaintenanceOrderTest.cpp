// The maintenance order editor against the fake service: the buttons by lock, state and account
// type, the party fields by rights, the grid's products and the form's totals, a deleted row, and
// the save that carries both lists with the repair items numbered.

#include "tests/Tavo/fleet/operations/FleetDispatchFixture.h"
#include "tests/Tavo/framework/print/PrintedWordsInBoxes.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderDlg.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/store/EntryPoints.h"
#include "tests/support/TempDir.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"

#include <filesystem>
#include <memory>
#include <string>

namespace
{

// Runs the maintenance order editor as a window against a fake service and checks its buttons, fee
// sums, save request, drawing and printed output. OpenOrder creates the dialog for a stored order
// and pumps messages until its number shows, so a test starts from a loaded form. The dialog sits
// in one shared member that the field, grid and button helpers use without a null check, so it has
// to be created before they are called. A stored order opens for viewing, and the tests on totals,
// deletion and saving first send command 1938 to edit it.
class MaintenanceOrderTest : public FleetDispatchTest
{
  protected:
    // Drops unused modal answers first, so that one left by a failed test cannot answer a box in
    // the next. The editor then goes before the base fixture is taken down. Its window may already
    // be gone, hence the handle check.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (order && order->GetSafeHwnd())
            order->DestroyWindow();
        order.reset();
        FleetDispatchTest::TearDown();
    }
    // The id has to be set before Create. The record arrives later, and the number field taking
    // the expected text is the sign that it is there. A timeout is only an EXPECT failure, so the
    // test still goes on, with a form that is not loaded.
    CRZFleetVehicleMaintenanceOrderDlg& OpenOrder(const char* id, const char* number)
    {
        order = std::make_unique<CRZFleetVehicleMaintenanceOrderDlg>(nullptr);
        order->SetRecordId(id);
        order->SetDialogSize(1000, 900);
        EXPECT_TRUE(order->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return OrderField("number")->GetValue() == number; }, 10000));
        platform::test::ProcessEvents();
        return *order;
    }
    // Gives null when the form has no such field, which the party test relies on.
    CControlItem* OrderField(const char* name) const
    {
        return order->FindItemIn(CRZFleetVehicleMaintenanceOrderDlg::kTable, name);
    }
    // The cast is unchecked, so the name has to be that of a list field. A missing field gives
    // null.
    CMyListCtrl* OrderGrid(const char* list) const
    {
        CControlItem* item = OrderField(list);
        return item != nullptr ? static_cast<CMyListCtrl*>(item->window) : nullptr;
    }
    // False covers a missing button, one without a window and a disabled one, so a false result
    // does not prove that the button exists.
    bool On(int id) const
    {
        CControlItem* button = order->FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }

    // Held by the fixture rather than by the test, so TearDown can still destroy the window after
    // an ASSERT has left the test early.
    std::unique_ptr<CRZFleetVehicleMaintenanceOrderDlg> order;
};

TEST_F(MaintenanceOrderTest, ButtonsFollowTheLockTheStateAndTheAccountType)
{
    struct Case {
        const char* id;
        const char* number;
        const char* account;
        bool modify;
        bool invalidate;
    };
    // Order 81003 appears twice and only the account type differs, which isolates the lock: branch
    // gets both buttons off, company both on. Order 81004 shows that the company account does not
    // override the invalid state.
    const Case cases[] = {
        {"81001", "WX2612180001", "branch", true, true},    // waiting, open
        {"81003", "WX2612120003", "branch", false, false},  // waiting but verified: locked
        {"81003", "WX2612120003", "company", true, true},   // a company account ignores the lock
        {"81002", "WX2612160002", "branch", true, false},   // working: nothing to invalidate
        {"81004", "WX2612080004", "company", false, false}, // invalid: not modified again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.account);
        // Set before the order is opened, so that the button states worked out while loading
        // already see it.
        session.accountType = c.account;
        OpenOrder(c.id, c.number);
        EXPECT_EQ(On(1938), c.modify);
        EXPECT_EQ(On(1937), c.invalidate);
        EXPECT_FALSE(On(1901)); // nothing to save while viewing
        // This button and 1936 stay on in each case, the locked and the invalid order included.
        EXPECT_TRUE(On(1902));
        EXPECT_TRUE(On(1936));
        EXPECT_FALSE(On(1590));
        // OpenOrder assigns a new dialog over the old pointer, so the old window has to be
        // destroyed before the next case.
        order->DestroyWindow();
        order.reset();
    }
}

// Which party field exists is settled when the form is built, so each case sets its rights first
// and then creates a new dialog. The other field has to be absent from the form, not just hidden.
TEST_F(MaintenanceOrderTest, ThePartyIsTheRepairShopOnlyForFleetAndWaybillStaff)
{
    struct Case {
        const char* right;
        const char* party;
        const char* absent;
    };
    const Case cases[] = {{nullptr, "customer_name", "supplier"},
                          {"fleet_mg", "supplier", "customer_name"},
                          {"rz_s_order_mg", "supplier", "customer_name"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right != nullptr ? c.right : "none");
        // Without this, fleet_mg from the second case would still be held in the third, which has
        // to show that rz_s_order_mg is enough by itself.
        env.rights.Clear();
        if (c.right != nullptr)
            env.Grant(c.right);
        order = std::make_unique<CRZFleetVehicleMaintenanceOrderDlg>(nullptr);
        // Marks a new order before Create. No id is given, so there is no stored record to wait
        // for.
        order->m_editNew = 1;
        order->SetDialogSize(1000, 900);
        ASSERT_TRUE(order->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        EXPECT_NE(OrderField(c.party), nullptr);
        EXPECT_EQ(OrderField(c.absent), nullptr);
        order->DestroyWindow();
        order.reset();
    }
}

TEST_F(MaintenanceOrderTest, GridProductsReachTheRowAndTheFormTotals)
{
    OpenOrder("81001", "WX2612180001");
    (void)order->OnCommandId(0, 1938);
    CMyListCtrl* items = OrderGrid(CRZFleetVehicleMaintenanceOrderDlg::kItemList);
    ASSERT_NE(items, nullptr);
    // Cells are addressed by row id, not by position, so the first position is turned into its id.
    // An id of 0 stands for no row.
    const int row = items->GetRowId(0);
    ASSERT_NE(row, 0);
    (void)items->SetItemTextByName(row, "man_hour_rate", "100");
    // The test calls the recalculation itself after changing the cell, passing the index of the
    // changed column.
    order->RecalcListRow(items, row, items->FindColumnByName("man_hour_rate")->m_index);
    // A fee of 150 at a rate of 100 means that the stored row has 1.5 in man_hour.
    EXPECT_EQ(items->GetItemTextByName(row, "man_fee"), "150");
    // The order has a single repair item, so the form's labour sum equals that row's product.
    EXPECT_EQ(OrderField("man_fee")->GetValue(), "150");
    EXPECT_EQ(OrderField("total_fee")->GetValue(), "350"); // 150 + 170 + 30

    // A product past 64 bits leaves the cell as it was and says so.
    platform::test::PushModalAnswer(IDOK);
    (void)items->SetItemTextByName(row, "man_hour", "9000000000");
    (void)items->SetItemTextByName(row, "man_hour_rate", "9000000000");
    // 9000000000 times itself is 8.1e19, while a signed 64-bit number ends near 9.22e18. The IDOK
    // queued above answers the message this raises, so it has to be queued before the call.
    order->RecalcListRow(items, row, items->FindColumnByName("man_hour")->m_index);
    EXPECT_EQ(items->GetItemTextByName(row, "man_fee"), "150");
}

TEST_F(MaintenanceOrderTest, DeletingTheLastItemLeavesAZeroLabourFee)
{
    OpenOrder("81001", "WX2612180001");
    (void)order->OnCommandId(0, 1938);
    CMyListCtrl* items = OrderGrid(CRZFleetVehicleMaintenanceOrderDlg::kItemList);
    ASSERT_NE(items, nullptr);
    // The delete command acts on the current row, so one is selected first. The answer queued next
    // confirms the question.
    items->SetCurSel(0);
    platform::test::PushModalAnswer(IDOK);
    (void)order->OnCommandId(0, 1589);
    EXPECT_EQ(items->GetItemCount(), 0);
    // Compared as a number with two decimals, so the way the zero is written does not matter.
    EXPECT_EQ(ParseFixedPoint(OrderField("man_fee")->GetValue().str(), 2), 0);
    // The materials' 170 and the other fee of 30 remain once the labour fee has dropped out.
    EXPECT_EQ(OrderField("total_fee")->GetValue(), "200"); // the materials and the other fee
    // Nothing reached the service: the row goes with the next save.
    for (const FakeCall& call : fake.Calls())
        EXPECT_EQ(call.path.find("delete"), std::string::npos) << call.path;
}

TEST_F(MaintenanceOrderTest, SaveCarriesBothListsAndNumbersOnlyTheRepairItems)
{
    OpenOrder("81001", "WX2612180001");
    (void)order->OnCommandId(0, 1938);
    OrderField("remark")->SetValue("check brakes");
    // The value is put in from code, so the change is flagged by hand. UpdateButtons then has to
    // turn 1901 on before the command is sent.
    OrderField("remark")->SetModified(TRUE);
    order->UpdateButtons();
    EXPECT_TRUE(On(1901));
    (void)order->OnCommandId(0, 1901);
    // Other requests (the look-ups the page refreshes) may come after the save's.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/VehicleMaintenanceOrder/update").empty(); }, 10000));
    CAPPParamItem sent;
    const std::string json = fake.CallsTo("/api/v1/VehicleMaintenanceOrder/update").back().json;
    ASSERT_NE(ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size())), nullptr);
    // The order is the first record under items, and its two lists are nested inside it under
    // their own list names.
    const CAPPParamItem* posted = sent.FindChild("items")->children.front().get();
    EXPECT_EQ(posted->GetChildValue("id"), "81001");
    // FindChild rather than GetChildValue: the field has to be missing, and an empty one would
    // fail. The same goes for iseq on the materials line below.
    EXPECT_EQ(posted->FindChild("title"), nullptr);
    const CAPPParamItem* items = posted->FindChild(CRZFleetVehicleMaintenanceOrderDlg::kItemList);
    const CAPPParamItem* parts = posted->FindChild(CRZFleetVehicleMaintenanceOrderDlg::kPartsList);
    ASSERT_NE(items, nullptr);
    ASSERT_NE(parts, nullptr);
    ASSERT_EQ(items->children.size(), 1u);
    // Numbering starts at 1, not 0.
    EXPECT_EQ(items->children.front()->GetChildValue("iseq"), "1");
    EXPECT_EQ(items->children.front()->GetChildValue("number"), "BY-001");
    ASSERT_EQ(parts->children.size(), 1u);
    EXPECT_EQ(parts->children.front()->FindChild("iseq"), nullptr);
    EXPECT_EQ(parts->children.front()->GetChildValue("parts_fee"), "170");
}

TEST_F(MaintenanceOrderTest, TheEditorRendersItsFormWithOneAddMaterialButtonInTheBottomRow)
{
    // Recording has to be on before the window is created and painted, or the heading check below
    // would have no texts to search. It is switched off at the end so that later tests do not
    // record.
    platform::test::NoteDrawnTexts(true);
    OpenOrder("81001", "WX2612180001");
    // The materials list's 添加材料 was moved into the bottom row: one 1912 button, keeping its
    // caption, below both lists.
    int buttons = 0;
    // Counted over the whole item list, because FindItemById returns one button and would not
    // reveal a second with the same id.
    for (CControlItem* item : order->GetItems())
        if (item->id == kCmdAdd)
            ++buttons;
    EXPECT_EQ(buttons, 1);
    CControlItem* add = order->FindItemById(kCmdAdd);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->displayname, "添加材料");
    CRect added;
    add->window->GetWindowRect(&added);
    // GetWindowRect gives screen coordinates. Both rectangles are converted to client ones so that
    // they can be compared with each other and used on the rendered picture.
    order->ScreenToClient(&added);
    CRect parts;
    OrderGrid(CRZFleetVehicleMaintenanceOrderDlg::kPartsList)->GetWindowRect(&parts);
    order->ScreenToClient(&parts);
    EXPECT_GT(added.top, parts.bottom);
    EXPECT_LT(added.left, 40);

    // Rendered to a PNG and read back: the dialog's size, the heading drawn at the top and the
    // bottom row's button drawn where the layout put it.
    platform::test::Snapshot shot = platform::test::RenderWindow(order->GetSafeHwnd());
    CRect client;
    order->GetClientRect(&client);
    TempDir folder;
    const std::string png = folder.File("maintenance-editor.png");
    ASSERT_TRUE(shot.SavePng(png.c_str()));
    const platform::test::Snapshot read = platform::test::LoadPng(png.c_str());
    EXPECT_EQ(read.width, client.Width());
    EXPECT_EQ(read.height, client.Height());
    // The background colour is sampled at mid width, three pixels above the bottom edge, so that
    // spot has to stay free of controls. The button counts as drawn when more than 100 pixels in
    // its rectangle differ from this colour.
    const COLORREF background = read.Pixel(client.Width() / 2, client.Height() - 3);
    EXPECT_GT(read.CountDifferent(RECT{added.left, added.top, added.right, added.bottom}, background), 100);
    // One match is enough, but the text has to be equal as a whole and its box has to start within
    // the top 100 pixels.
    bool heading = false;
    for (const platform::test::DrawnText& text : platform::test::DrawnTexts(order->GetSafeHwnd()))
        heading = heading || (text.text == "杭州顺达物流【维修单】" && text.box.top < 100);
    EXPECT_TRUE(heading);
    platform::test::NoteDrawnTexts(false);
}

// A stored order with long values of a real repair shop, a long remark and a long material name,
// printed with 打印 on the PDF printer as the editor shows it: read back, every word on paper
// lies inside the box the form gave its value (none cut at the box's edge, none over the next).
TEST_F(MaintenanceOrderTest, APrintedOrderKeepsEachLongValueInsideItsBox)
{
    // Command 1938 is not sent and nothing is saved, so the long values set below exist only in
    // the open form, and the printout has to take them from there.
    OpenOrder("81001", "WX2612180001");
    for (const auto& [field, value] :
         {std::pair{"vehicle_model", u8"东风天龙KL重型半挂牵引车"},
          std::pair{"customer_name", u8"杭州通达汽车维修服务有限公司滨江分公司"},
          std::pair{"customer_phone", u8"0571-86881234"},
          std::pair{"remark", u8"更换机油机滤，检查制动系统与轮胎磨损，"
                              u8"右后轮胎花纹深度不足，建议下次保养时一并更换"}}) {
        // A field that this form lacks is passed over. Yet customer_name has to be present, since
        // its text is looked for in the PDF further down.
        CControlItem* item = OrderField(field);
        if (item == nullptr)
            continue;
        item->SetValue(CString(reinterpret_cast<const char*>(value)));
    }
    CMyListCtrl* parts = OrderGrid(CRZFleetVehicleMaintenanceOrderDlg::kPartsList);
    ASSERT_NE(parts, nullptr);
    ASSERT_GT(parts->GetItemCount(), 0);
    (void)parts->SetItemTextByName(parts->GetRowId(0), "name", "机油滤清器（长效合成型）");

    // The PDF is written to the folder named by e_order_path, so the folder is created and the
    // setting stored before the print command runs.
    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "maintenance-print";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    ASSERT_TRUE(WriteBoundPrinter(MakePrinterBindingKey("maint_order", CString()), kPdfPrinterName));
    // Recording covers just the print command, so the last recorded job is the one for this order.
    platform::test::RecordPrintJobs(true, 254);
    (void)order->OnCommandId(0, kCmdPrint);
    const std::vector<platform::test::PrintedJob> jobs = platform::test::RecordedPrintJobs();
    platform::test::RecordPrintJobs(false);
    ASSERT_FALSE(jobs.empty());
    ASSERT_FALSE(jobs.back().pages.empty());
    const std::string pdf = (out / "rz_print_bill.pdf").string();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = UnifiedPdfText(PdfWordsText(pdf));
    // Finding both long values whole rules out shortened text, which the box check below could not
    // notice, as a cut value also lies inside its box.
    for (const char8_t* whole : {u8"杭州通达汽车维修服务有限公司滨江分公司", u8"机油滤清器（长效合成型）"})
        EXPECT_NE(text.find(reinterpret_cast<const char*>(whole)), std::string::npos)
            << reinterpret_cast<const char*>(whole) << " not in " << text;
    // Sets the boxes of the recorded job against the word positions read from the PDF. The failure
    // text lists each word that leaves its box.
    const std::vector<WordPastItsBox> faults = WordsPastTheirBoxes(jobs.back(), pdf);
    EXPECT_TRUE(faults.empty()) << DescribeWordsPastTheirBoxes(faults);
}

} // namespace
