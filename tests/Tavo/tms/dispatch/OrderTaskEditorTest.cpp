// The order-task editor with its windows against the fake service: the business type field by
// leg, the supplier's T orders in stock filling the lines, the freight typed on the form shared
// by bill, the save with its line node and the reload, lines added through the real picker, a
// saved line removed after its question, 拒收 asking its remark and sending nothing, and 打印
// without a stored template on the task's own print page.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"
#include "tests/walkthrough/PdfReadBack.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/dispatch/DispatchCreators.h"
#include "Tavo/tms/dispatch/RZTMSTOrderTaskDlg.h"
#include "Tavo/tms/goodspicker/GoodsPickerCreators.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{

// Drives the order-task editor through its commands and compares the requests recorded by the fake
// service, the lines grid and the printed PDF. A test opens the editor with OpenTask, fills its
// lines with FillFromStock, which picks the business type and the supplier as a user would, and
// then issues a command. Requests and replies travel through the message loop, so a check waits
// for its call or for the editor's state first. Windows that open modally are answered by an
// action queued before the command that opens them. The printing tests save first and then read
// the PDF back as text.
class OrderTaskEditorTest : public TOrderPageTest
{
  protected:
    // The base set-up runs first, and the department is then set in both the environment and the
    // login. The stock query test expects this "12" back as its department_id. The creators are
    // registered before any test body, because OpenTask makes the editor by its class name.
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "12";
        login->departmentId = "12";
        RegisterGoodsPickerCreators();
        RegisterDispatchCreators();
    }
    // The clean-up stands here and not at the end of the tests, because a failed ASSERT leaves the
    // test body at once. A printer source or a modal action left over would otherwise reach the
    // next test. It runs before the base class takes its own part down.
    void TearDown() override
    {
        itemWindows.Restore();
        platform::test::SetPrinterSource(nullptr);
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Gives the caller an editor whose window exists and whose first requests are answered. With
    // legMode 0 the task is a plain one, with 1 it belongs to a leg. An id is passed on as a field
    // when one is given.
    std::unique_ptr<CRZTMSTOrderTaskDlg> OpenTask(int legMode, bool newRecord = true,
                                                  const char* id = nullptr)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 740;
        args.newRecord = newRecord;
        args.mode = legMode;
        if (id != nullptr)
            args.SetField("id", id);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTOrderTaskDlg", args);
        // The cast comes before the release: if the name produced another type, the first pointer
        // still owns the dialog and frees it on return.
        auto* editor = dynamic_cast<CRZTMSTOrderTaskDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        // GoogleTest allows a fatal ASSERT only in functions that return void, so this helper
        // notes the failure and returns null. The tests stop on that with ASSERT_TRUE(editor).
        if (editor == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZTMSTOrderTaskDlg> owned(editor);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryFeeShareType").empty(); },
                                              10000));
        EXPECT_TRUE(WaitUntilDone());
        return owned;
    }
    // The grid is reached through the window of its form item. The result is null when the item is
    // missing or its window is no CMyListCtrl.
    static CMyListCtrl* LinesOf(CRZTMSTOrderTaskDlg& editor)
    {
        CControlItem* list = editor.FindItemIn("", CRZTMSTOrderTaskDlg::kLines);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    // Walks the rows by position and turns each position into a row id, because the cell text is
    // asked for by id. The values therefore come in the order shown. A null grid gives an empty
    // list.
    static std::vector<std::string> CellsOf(CMyListCtrl* grid, const char* column)
    {
        std::vector<std::string> cells;
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos)
            cells.push_back(grid->GetItemTextByName(grid->GetRowId(pos), column).str());
        return cells;
    }
    // A value picked in a combo of the form, as the combo reports it.
    static void Pick(CRZTMSTOrderTaskDlg& editor, const char* name, const char* value)
    {
        // The value is set first and reported afterwards, so the editor's handler finds the new
        // value when it looks at the form. The ASSERT leaves this helper alone, not the test that
        // called it.
        CControlItem* item = editor.FindItemIn(CRZTMSTOrderTaskDlg::kTable, name);
        ASSERT_NE(item, nullptr) << name;
        editor.SetItemValue(CRZTMSTOrderTaskDlg::kTable, name, platform::GbkToUtf8String(value).c_str());
        editor.OnItemChanged(0, item->id);
    }
    // The five T orders in stock (accepted, no run holds them) as the lines of a new main-haul
    // order task of the supplier.
    void FillFromStock(CRZTMSTOrderTaskDlg& editor, int inStock = 5)
    {
        // Both picks are needed, as the stock query names the business type and the supplier. The
        // lines arrive with the reply, so the helper waits for the exact number. A caller passes a
        // smaller inStock when an earlier task of the same test still holds some of the orders.
        Pick(editor, "b_t", "l");
        Pick(editor, "supplier", "顺达物流");
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return LinesOf(editor)->GetItemCount() == inStock; }, 10000));
    }
    // Reads the newest call to the path. At least one must have been recorded, since back() on an
    // empty list is undefined; the tests wait for the call before they come here.
    std::unique_ptr<CAPPParamItem> LastSent(const char* path)
    {
        auto sent = std::make_unique<CAPPParamItem>();
        const std::string json = fake.CallsTo(path).back().json;
        EXPECT_TRUE(ParseJsonText(sent.get(), json.c_str(), static_cast<int>(json.size())));
        return sent;
    }
    // Installed by the tests that save a form: its save sends what its combos show.
    ItemWindowsScope itemWindows;
};

TEST_F(OrderTaskEditorTest, TheBusinessTypeIsChosenForAPlainMainHaulAndFixedForALeg)
{
    // Without a leg the field is a combo that starts empty and has to be picked. With a leg it is
    // an edit that already holds "l".
    const struct {
        int legMode;
        const char* kind;
        const char* value;
    } cases[] = {{0, "combo", ""}, {1, "edit", "l"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legMode);
        auto editor = OpenTask(c.legMode);
        ASSERT_TRUE(editor);
        const CControlItem* business = editor->FindItemIn(CRZTMSTOrderTaskDlg::kTable, "b_t");
        ASSERT_NE(business, nullptr);
        EXPECT_EQ(business->type, c.kind);
        EXPECT_EQ(business->GetValue(), c.value);
        EXPECT_EQ(editor->GetCaptionText(), "发包信息");
        const std::string shares = LastSent("/api/queryFeeShareType")->ToJson();
        EXPECT_NE(shares.find(R"("table_name":"RZ_T_ORDER_TASK")"), std::string::npos) << shares;
        // The window is destroyed before the owner frees the editor and before the next case opens
        // its own on the same host.
        editor->DestroyWindow();
    }
}

TEST_F(OrderTaskEditorTest, TheDriverLeadsTheCrewOnlyWhenTheDispatchTypeSaysSo)
{
    for (const char* dispatchType : {"driver", "vehicle"}) {
        SCOPED_TRACE(dispatchType);
        // Set before OpenTask, because the places are compared on the form as it was built.
        env.orderForm.dispatchType = dispatchType;
        auto editor = OpenTask(0);
        ASSERT_TRUE(editor);
        const CControlItem* driver = editor->FindItemIn(CRZTMSTOrderTaskDlg::kTable, "driver_name");
        const CControlItem* vehicle = editor->FindItemIn(CRZTMSTOrderTaskDlg::kTable, "vehicle_number");
        ASSERT_TRUE(driver && vehicle);
        // Both sides are truth values, so one line covers both cases: for "driver" the driver's
        // caption must stand further left, for "vehicle" it must not.
        EXPECT_EQ(driver->name_rc.left < vehicle->name_rc.left, std::string(dispatchType) == "driver");
        editor->DestroyWindow();
    }
}

TEST_F(OrderTaskEditorTest, ASuppliersTOrdersInStockBecomeNewLinesAndTheFreightIsTypedNoMore)
{
    auto editor = OpenTask(0);
    ASSERT_TRUE(editor);
    FillFromStock(*editor);
    const auto sent = LastSent("/api/queryRZTOrder");
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"department_id", "12"}, {"b_t", "l"},   {"m_state", "stock"},           {"supplier", "顺达物流"},
        {"strict", "1"},         {"tos", "w|d"}, {"rz_query_type", "change_id"}, {"rows", "40"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(sent->GetChildValue(key), platform::GbkToUtf8String(value)) << key;
    // The stock row's own id has become the line's order_id, while the line's id is empty until
    // the task has been saved.
    const CRZTable* line = LinesOf(*editor)->GetRowRecord(0);
    EXPECT_EQ(line->GetValue("order_id"), "88101");
    EXPECT_EQ(line->GetValue("id"), "");
    const CControlItem* freight = editor->FindItemIn(CRZTMSTOrderTaskDlg::kTable, "r_freight");
    ASSERT_NE(freight, nullptr);
    // An edit locked by the editor is read-only.
    EXPECT_EQ(freight->state & 0x4u, 0u);

    // The business type "t" carries no T orders: the lines go and the freight is typed again.
    const size_t queries = fake.CallsTo("/api/queryRZTOrder").size();
    Pick(*editor, "b_t", "t");
    // Waits for the work under way to end, so that a query set off by the pick would be counted
    // below.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(LinesOf(*editor)->GetItemCount(), 0);
    // The records are checked beside the grid: an emptied grid alone would not show that the lines
    // are gone from the data too.
    EXPECT_TRUE(editor->FindTableContainer(CRZTMSTOrderTaskDlg::kLines)->Records().empty());
    EXPECT_EQ(fake.CallsTo("/api/queryRZTOrder").size(), queries);
    // The bit was clear while the lines stood. Now it is set, so the freight can be typed again.
    EXPECT_NE(freight->state & 0x4u, 0u);
    editor->DestroyWindow();
}

// A task with t_t "p" looks for stock by other conditions: p_state takes the place of m_state, and
// the supplier's name goes out as pickup_batch.
TEST_F(OrderTaskEditorTest, APickupTaskAsksForTheSuppliersBatchWithoutABusinessType)
{
    // Made directly and not through OpenTask, so that t_t and the leg mode are in place before
    // Create builds the form.
    auto editor = std::make_unique<CRZTMSTOrderTaskDlg>(&host);
    editor->m_editNew = 1;
    editor->SetDialogSize(1200, 740);
    editor->m_record.SetValue("t_t", "p");
    editor->m_legMode = 1;
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    Pick(*editor, "supplier", "顺达物流");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryRZTOrder").empty(); }, 10000));
    const auto sent = LastSent("/api/queryRZTOrder");
    EXPECT_EQ(sent->GetChildValue("p_state"), "stock");
    EXPECT_EQ(sent->GetChildValue("pickup_batch"), platform::GbkToUtf8String("顺达物流"));
    // A null child means that the name is absent from the request, which says more than an empty
    // value would.
    EXPECT_EQ(sent->FindChild("b_t"), nullptr);
    EXPECT_EQ(sent->FindChild("m_state"), nullptr);
    editor->DestroyWindow();
}

TEST_F(OrderTaskEditorTest, TheFreightIsSharedByBillAndSavedWithTheLinesThenReloaded)
{
    itemWindows.Install();
    auto editor = OpenTask(0);
    ASSERT_TRUE(editor);
    FillFromStock(*editor);
    // By bill the five lines take equal parts: 100 / 5 gives 20 for each line, whatever its weight
    // or volume.
    editor->SetItemValue(CRZTMSTOrderTaskDlg::kTable, "r_freight", "100");
    editor->ShareFee("r_freight");
    EXPECT_EQ(CellsOf(LinesOf(*editor), "r_freight"),
              (std::vector<std::string>{"20", "20", "20", "20", "20"}));

    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/OrderTask/insert").empty(); }, 10000));
    const auto sent = LastSent("/api/v1/OrderTask/insert");
    const CAPPParamItem* item = sent->FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    // The grid's own name must not turn up in the request; the lines travel under the name of the
    // task's table.
    EXPECT_EQ(item->FindChild(CRZTMSTOrderTaskDlg::kLines), nullptr);
    const CAPPParamItem* lines = item->FindChild("RZ_T_ORDER_TASK");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 5u);
    std::vector<std::string> keys;
    for (const auto& key : lines->children[0]->children)
        keys.push_back(key->name);
    // The whole list is compared, so a field added, left out or moved in a saved line makes this
    // fail.
    EXPECT_EQ(keys, (std::vector<std::string>{"order_id", "split_type", "r_piece", "r_weight", "r_volume",
                                              "r_other_fee", "r_freight", "r_other_fee_remark", "r_remark",
                                              "unit_of_weight", "unit_of_volume", "iseq"}));
    // The sequence numbers count from 1 in the order of the lines: index 0 carries "1" and index 4
    // carries "5".
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines->children[i]->GetChildValue("iseq"), std::to_string(i + 1));
    EXPECT_EQ(lines->children[4]->GetChildValue("r_freight"), "20");

    // The reply holds the saved lines under "RZ_T_ORDER"; the editor shows them, in view mode.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
    // The number enters the caption with the save. Before it the caption is the bare 发包信息, as the
    // first test checks.
    EXPECT_EQ(editor->GetCaptionText(), "发包信息【FB2612190001】");
    ASSERT_EQ(LinesOf(*editor)->GetItemCount(), 5);
    // A line had an empty id before the save, so a positive number shows that the grid now holds
    // the rows of the reply.
    EXPECT_TRUE(IsPositiveIntString(LinesOf(*editor)->GetRowRecord(0)->GetValue("id").str()));
    editor->DestroyWindow();
}

TEST_F(OrderTaskEditorTest, PickedTOrdersCarryTheirMileageAndThePickerKeepsToTheTasksFilters)
{
    for (const int legMode : {0, 1}) {
        SCOPED_TRACE(legMode);
        auto editor = OpenTask(legMode);
        ASSERT_TRUE(editor);
        Pick(*editor, "supplier", "顺达物流");
        // For a leg the business type is fixed to "l" already, so there is nothing to pick. For
        // the plain task it has to be chosen before a picker filter can carry it.
        if (legMode == 0)
            Pick(*editor, "b_t", "l");
        EXPECT_TRUE(WaitUntilDone());
        ASSERT_TRUE(editor->FindItemById(kCmdAdd)->window->IsWindowEnabled());
        // Neither number is a result the checks below accept, so a picker that did not open cannot
        // pass unnoticed.
        int pickerMode = -1;
        int showSupplier = -1;
        CString filter;
        CString pickedId;
        // Queued before the add command, because the picker runs modally inside it and the test
        // gets control back after the picker has closed. The variables are captured by reference
        // to carry the findings out. An ASSERT in here leaves the lambda, not the test.
        platform::test::PushModalAction([&](HWND window) {
            auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(picker, nullptr);
            pickerMode = picker->mode;
            showSupplier = picker->showSupplier;
            filter = picker->m_record.GetValue("b_t");
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return picker->StockGrid() && picker->StockGrid()->GetItemCount() > 0; }, 20000));
            // The mileage is written into the stock row before it is picked, so the 180 found on
            // the new line can be traced to this row. The id is kept for the same reason.
            CRZTable* last = picker->StockGrid()->GetRowRecord(picker->StockGrid()->GetItemCount() - 1);
            last->SetValue("mileage", "180");
            pickedId = last->GetValue("id");
            picker->OnCommandId(0, 1946);
            picker->OnCommandId(0, 1911);
        });
        const int before = LinesOf(*editor)->GetItemCount();
        editor->OnCommandId(0, 1912);
        EXPECT_EQ(pickerMode, 14);
        // The supplier is shown in the picker of the plain task and not in that of a leg, while
        // the business type filter is "l" for both.
        EXPECT_EQ(showSupplier, legMode == 0 ? 1 : 0);
        EXPECT_EQ(filter, "l");
        ASSERT_GT(LinesOf(*editor)->GetItemCount(), before);
        // The picked order is looked for at the end of the grid, behind the lines the supplier
        // brought in. Its id has become order_id and its mileage r_mileage.
        const CRZTable* added = LinesOf(*editor)->GetRowRecord(LinesOf(*editor)->GetItemCount() - 1);
        EXPECT_EQ(added->GetValue("order_id"), pickedId);
        EXPECT_EQ(added->GetValue("r_mileage"), "180");
        // Lines already carried are not offered again.
        std::set<std::string> ids;
        // insert reports false for an id that is in the set already, so an order carried by two
        // lines fails here.
        for (int pos = 0; pos < LinesOf(*editor)->GetItemCount(); ++pos)
            EXPECT_TRUE(ids.insert(LinesOf(*editor)->GetRowRecord(pos)->GetValue("order_id").str()).second);
        editor->DestroyWindow();
    }
}

TEST_F(OrderTaskEditorTest, ASavedLineGoesOnlyAfterYesAndOnlyThenIsTheTaskSavedAgain)
{
    itemWindows.Install();
    // The two cases depend on their order. The first task takes all five orders and gives one back
    // by the removal, so the second fills with that single order and keeps it when the answer is
    // 否.
    const struct {
        int answer;       // 1 是, 2 否
        int lines;        // in stock: the second task finds only the order the first took off
        size_t linesSent; // 0: no save at all
    } cases[] = {{1, 5, 4}, {2, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        auto editor = OpenTask(0);
        ASSERT_TRUE(editor);
        FillFromStock(*editor, c.lines);
        editor->OnCommandId(0, 1901);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
        ASSERT_EQ(LinesOf(*editor)->GetItemCount(), c.lines);
        // The sample supplier is no choice of the combo, so it is named again for the next save.
        editor->SetItemValue(CRZTMSTOrderTaskDlg::kTable, "supplier",
                             platform::GbkToUtf8String("顺达物流").c_str());
        LinesOf(*editor)->SetCurSel(0);
        // The pointer is taken before the removal and read after it. That holds because a saved
        // line's record is marked and kept, not freed.
        CRZTable* first = LinesOf(*editor)->GetRowRecord(0);
        CString question;
        // The question is a modal window opened by the command below, so its answer must be queued
        // first. EndDialog passes the case's number on as the user's choice.
        platform::test::PushModalAction([&](HWND box) {
            auto* asked = dynamic_cast<CQueryDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(asked, nullptr);
            question = asked->m_text;
            asked->EndDialog(c.answer);
        });
        // The count before the command is needed because the fake still holds the update of the
        // first case when the second one runs.
        const size_t updates = fake.CallsTo("/api/v1/OrderTask/update").size();
        editor->OnCommandId(0, 1903);
        // The sample lines carry no number of their own.
        EXPECT_EQ(question, CString("您真的要删除该条记录吗?\r\n删除后将不能恢复!"));
        EXPECT_EQ(LinesOf(*editor)->GetItemCount(), c.answer == 1 ? c.lines - 1 : c.lines);
        // A removed saved line keeps its record, marked.
        EXPECT_EQ(first->GetValue("is_deleted"), c.answer == 1 ? "1" : "");
        if (c.linesSent == 0) {
            // Kept at the question: the task stays as it was, nothing is marked or saved.
            EXPECT_TRUE(WaitUntilDone());
            // The wait above lets a late request arrive, so an unchanged count means that nothing
            // was sent.
            EXPECT_EQ(fake.CallsTo("/api/v1/OrderTask/update").size(), updates);
            editor->DestroyWindow();
            continue;
        }
        EXPECT_EQ(editor->m_editModify, 1);
        // No save command is given: after 是 the editor sends the update by itself.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/v1/OrderTask/update").size() > updates; }, 20000));
        const auto sent = LastSent("/api/v1/OrderTask/update");
        // The marked record stays in the editor but is not among the lines sent, so five lines
        // less one make four.
        EXPECT_EQ(sent->FindChild("items")->FindChild("item")->FindChild("RZ_T_ORDER_TASK")->children.size(),
                  c.linesSent);
        editor->DestroyWindow();
    }
}

TEST_F(OrderTaskEditorTest, RejectingALineAsksItsRemarkAndSendsNothing)
{
    auto editor = OpenTask(0);
    ASSERT_TRUE(editor);
    FillFromStock(*editor);
    LinesOf(*editor)->SetCurSel(0);
    std::string caption;
    // The action types a remark and confirms, so that the unchanged call count below is not due to
    // a cancelled prompt.
    platform::test::PushModalAction([&](HWND window) {
        auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(window));
        ASSERT_NE(prompt, nullptr);
        caption = prompt->GetCaptionText().str();
        prompt->m_value = "破损";
        prompt->EndDialog(IDOK);
    });
    // Counts the calls to all paths, after the lines have been filled, so a request under any name
    // would be noticed.
    const size_t calls = fake.Calls().size();
    EXPECT_EQ(editor->OnCommandId(0, 1384), 1);
    EXPECT_EQ(caption, "拒收备注");
    // These commands must be taken as well, with 1 as their answer. No modal action is queued for
    // them.
    for (const int id : {1385, 1599, 1600, 1921, 1922})
        EXPECT_EQ(editor->OnCommandId(0, id), 1) << id;
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), calls);
    editor->DestroyWindow();
}

// With no template of its print type stored, 打印 prints the task on its own page: the number
// whole, each line and the signature bar, which the screen form cannot hold.
TEST_F(OrderTaskEditorTest, PrintingWithoutAStoredTemplateGivesTheNumberWholeEachLineAndTheSignatures)
{
    itemWindows.Install();
    // The printer list is replaced by one that holds just the PDF printer, so the test does not
    // depend on the printers of the machine.
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {kPdfPrinterName};
        return true;
    });
    auto editor = OpenTask(0);
    ASSERT_TRUE(editor);
    FillFromStock(*editor);
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
    ASSERT_EQ(editor->GetCaptionText(), "发包信息【FB2612190001】");
    CMyListCtrl* grid = LinesOf(*editor);
    ASSERT_EQ(grid->GetItemCount(), 5);
    // Each line by its pieces, weight and volume, as the saved task's reply gives them.
    std::vector<std::vector<std::string>> lineCells;
    // The cells are copied from the grid before printing, so the PDF is compared with what the
    // screen shows and not with fixed numbers.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        lineCells.emplace_back();
        for (const char* column : {"r_piece", "r_weight", "r_volume"})
            lineCells.back().push_back(grid->GetItemTextByName(grid->GetRowId(pos), column).str());
        // An empty text is found in every row, so an empty weight would prove nothing about the
        // print.
        ASSERT_FALSE(lineCells.back()[1].empty()) << pos;
    }

    // The caller owns the layout returned, hence the unique_ptr.
    std::unique_ptr<CControlItem> page(editor->BuildPrintLayout("transport", 0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->value_rc, CRect(0, 0, 2100, 1400));
    const CControlItem* lines = page->FindItemSz(CRZTMSTOrderTaskDlg::kLines);
    ASSERT_NE(lines, nullptr);
    EXPECT_FALSE(lines->GetChildren().empty());
    // On a page 1400 high the lines must end at 1300 or above, which keeps 100 free at the foot.
    EXPECT_LE(lines->value_rc.bottom, 1400 - 100);
    // The built-in page exists for "transport"; for "transfer" the result is null.
    EXPECT_EQ(editor->BuildPrintLayout("transfer", 0), nullptr);

    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "order-task-print";
    std::filesystem::create_directories(out);
    // Set before the print command, as the PDF is looked for in this folder. Each printing test
    // has a folder of its own, so a file from another test cannot pass for this one.
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    (void)WriteBoundPrinter(MakePrinterBindingKey("transport", CString()), kPdfPrinterName);
    editor->OnCommandId(0, 1902);
    const std::string pdf = (out / "rz_print_bill.pdf").string();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    std::string text;
    // The -layout option keeps what stands side by side on the page in one row of text. If the
    // tool yields nothing, text stays empty and the checks below fail.
    if (FILE* pipe = popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            text += buffer;
        (void)pclose(pipe);
    }
    // A line prints as one row of text, its cells in the columns' order.
    std::vector<std::string> rows;
    // A last row without a line break is kept too: for "a\nb" the rows are "a" and "b", then start
    // becomes 4, past the size of 3, and the loop ends.
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        rows.push_back(text.substr(start, end - start));
    }
    for (const auto& cells : lineCells) {
        // The search moves on behind each cell it has found, so the cells must stand in this
        // order, and two equal cells need two places in the row.
        const bool printed = std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
            size_t at = 0;
            for (const std::string& cell : cells) {
                at = row.find(cell, at);
                if (at == std::string::npos)
                    return false;
                at += cell.size();
            }
            return true;
        });
        EXPECT_TRUE(printed) << cells[0] << " " << cells[1] << " " << cells[2] << "\n" << text;
    }
    // The PDF's text layer gives some characters as their radicals (人, 用, 车), so the checked
    // texts hold none of them.
    for (const char8_t* shown : {u8"FB2612190001", u8"制单", u8"送货"})
        EXPECT_NE(text.find(reinterpret_cast<const char*>(shown)), std::string::npos)
            << reinterpret_cast<const char*>(shown) << "\n"
            << text;
    editor->DestroyWindow();
}

// The fees print from the editor's own form and lines: the freight shared by bill over the saved
// lines stands on the page's form and on each line's row.
TEST_F(OrderTaskEditorTest, TheSharedFreightPrintsOnTheFormAndOnEachLine)
{
    itemWindows.Install();
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {kPdfPrinterName};
        return true;
    });
    auto editor = OpenTask(0);
    ASSERT_TRUE(editor);
    FillFromStock(*editor);
    editor->SetItemValue(CRZTMSTOrderTaskDlg::kTable, "r_freight", "100");
    editor->ShareFee("r_freight");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
    // Read again after the save, since the grid now shows the rows of the reply. The shares must
    // have come through it unchanged.
    const std::vector<std::string> shares = CellsOf(LinesOf(*editor), "r_freight");
    ASSERT_EQ(shares, (std::vector<std::string>{"20", "20", "20", "20", "20"}));
    const std::vector<std::string> volumes = CellsOf(LinesOf(*editor), "r_volume");

    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "order-task-fees";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    (void)WriteBoundPrinter(MakePrinterBindingKey("transport", CString()), kPdfPrinterName);
    editor->OnCommandId(0, 1902);
    const std::string pdf = (out / "rz_print_bill.pdf").string();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    std::vector<std::string> rows;
    if (FILE* pipe = popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            rows.emplace_back(buffer);
        (void)pclose(pipe);
    }
    // Gives the first row that holds the text, or an empty string when there is none; the find on
    // that string then fails and the message shows it.
    const auto rowWith = [&](const std::string& start) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& text) {
            return text.find(start) != std::string::npos;
        });
        return row != rows.end() ? *row : std::string();
    };
    // The form's freight follows its caption; a line's share follows its volume.
    const std::string form = rowWith(reinterpret_cast<const char*>(u8"运费"));
    EXPECT_NE(form.find("100"), std::string::npos) << form;
    // The numbers are listed in the order of the lines, so index i means the same line here, in
    // shares and in volumes.
    const char* numbers[] = {"TO2612100101", "TO2612100102", "TO2612110108", "TO2612110109", "TO2612110110"};
    for (size_t i = 0; i < shares.size(); ++i) {
        const std::string row = rowWith(numbers[i]);
        const size_t volume = row.find(volumes[i]);
        ASSERT_NE(volume, std::string::npos) << row;
        // The search starts behind the volume, so a 20 that stands earlier in the row does not
        // count as the share.
        EXPECT_NE(row.find(shares[i], volume + volumes[i].size()), std::string::npos)
            << numbers[i] << ": " << row;
    }
    editor->DestroyWindow();
}

// Joins the words for the messages of failed checks, so the log shows what the PDF held.
std::string PdfWordsOf(const std::vector<PdfWord>& words)
{
    std::string text;
    for (const PdfWord& word : words)
        text += word.text + " ";
    return text;
}

// A sum as the totals row prints it: two decimals at most, no trailing zeros.
std::string TotalText(const std::vector<std::string>& cells)
{
    // The sum is kept as a whole number of hundredths, which spares it the rounding of floating
    // point: 1.5 counts as 150.
    INT64 sum = 0;
    for (const std::string& cell : cells)
        sum += ParseFixedPoint(cell, 2);
    // The two digits behind the point are written one by one, so a zero between them is kept: 1005
    // gives "10" and then "0" and "5", which is 10.05. This holds for sums that are not negative.
    std::string text =
        std::to_string(sum / 100) + "." + std::to_string(sum % 100 / 10) + std::to_string(sum % 10);
    // The point is there in every case, so the cut stops at it at the latest: 10000 gives
    // "100.00", then "100.", and the step below leaves "100". The zeros of the whole part stay.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// The printed lines end in the totals row the screen's grid shows: "合计" and, on its row and in
// the columns' order, the sums of the weights, volumes and the shared freight (the grid totals no
// pieces), each a word of its own (no sum runs into its neighbour's cell).
TEST_F(OrderTaskEditorTest, ThePrintedLinesEndInATotalsRowOfTheirSums)
{
    itemWindows.Install();
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {kPdfPrinterName};
        return true;
    });
    auto editor = OpenTask(0);
    ASSERT_TRUE(editor);
    FillFromStock(*editor);
    editor->SetItemValue(CRZTMSTOrderTaskDlg::kTable, "r_freight", "100");
    editor->ShareFee("r_freight");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
    // The expected sums come from the grid's cells after the save, in the order in which the
    // columns are printed.
    std::vector<std::string> sums;
    for (const char* column : {"r_weight", "r_volume", "r_freight"}) {
        const std::vector<std::string> cells = CellsOf(LinesOf(*editor), column);
        ASSERT_EQ(cells.size(), 5u) << column;
        sums.push_back(TotalText(cells));
    }
    // Five shares of 20 must make up the 100 typed on the form again; otherwise the comparison
    // with the print would rest on wrong shares.
    ASSERT_EQ(sums.back(), "100");

    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "order-task-totals";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    (void)WriteBoundPrinter(MakePrinterBindingKey("transport", CString()), kPdfPrinterName);
    editor->OnCommandId(0, 1902);
    const std::string pdf = (out / "rz_print_bill.pdf").string();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    const std::vector<PdfWord> words = PdfWords(pdf);
    // The label must be a word by itself. Its box then tells where the totals row lies.
    const auto label = std::find_if(words.begin(), words.end(), [](const PdfWord& word) {
        return word.text == reinterpret_cast<const char*>(u8"合计");
    });
    ASSERT_NE(label, words.end()) << PdfWordsOf(words);
    std::vector<PdfWord> row;
    // A word belongs to the row when it starts right of the label and the two overlap in height.
    // With the label from 50 to 60, a word from 52 to 62 counts and one from 60 to 70 does not.
    for (const PdfWord& word : words)
        if (word.xMin > label->xMax && word.yMin < label->yMax && label->yMin < word.yMax)
            row.push_back(word);
    // The words may come from the file in another order than from left to right, so they are
    // sorted by their left edge before the sums are looked for.
    std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    size_t at = 0;
    // Moves on by one sum whenever a whole word equals the sum due next, and passes over other
    // words. Two sums printed into each other make a single word that equals neither, so the count
    // stays below three.
    for (const PdfWord& word : row)
        if (at < sums.size() && word.text == sums[at])
            ++at;
    EXPECT_EQ(at, sums.size()) << "sums " << sums[0] << " " << sums[1] << " " << sums[2]
                               << " not in order on the row of the totals: " << PdfWordsOf(row);
    // The totals row lies under the last line.
    const auto last = std::find_if(words.begin(), words.end(),
                                   [](const PdfWord& word) { return word.text == "TO2612110110"; });
    ASSERT_NE(last, words.end());
    // The heights grow down the page, so the label lies under the last line when its upper edge is
    // greater than that line's lower edge.
    EXPECT_GT(label->yMin, last->yMax);
    editor->DestroyWindow();
}

} // namespace
