// Pallet operations against the fake service: every kind's caption, word and path; a quantity
// above zero required; 保存 held while a save is out, so that a double click sends one operation,
// and free again after the answer, so that the form sends the same operation again; the warehouse
// list told of the operation by the warehouse's id. 托盘记录: 作废 and 删除 by the current row,
// 作废 of the current row after its question, 删除 of every ticked row, and Enter opening nothing.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/wms/pallets/RZWMSPalletOpDlg.h"
#include "Tavo/wms/pallets/RZWMSPalletOpMgSubDlg.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeServiceFrontWarehouses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The session of these tests, keeping what the dialogs publish.
class PalletEnvironment : public WmsStockEnvironment
{
  public:
    // Each event is kept with its parameters turned to text at once, so nothing here holds on to
    // the pointer after the call. Null parameters are recorded as an empty string.
    bool PublishDataEvent(const CString& name, int code, UINT /*senderId*/, CAPPParamItem* params) override
    {
        published.push_back({name.str(), code, params ? params->ToJson() : std::string()});
        return true;
    }
    struct Published {
        std::string name;
        int code;
        std::string json;
    };
    std::vector<Published> published;
};

} // namespace

// The tests run their dialogs against the pallets environment, which replaces the one from the
// base fixture and records what is published. The form tests and the record page tests share it
// along with the fake service.
class PalletOpTest : public WmsStockPageTest
{
  protected:
    // The base SetUp comes first because the client handed to the environment belongs to the base
    // fixture. The environment is filled in before it is installed, so no dialog can meet it half
    // set.
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        pallets.client = &client;
        pallets.userType = "company";
        pallets.warehouseId = "21";
        InstallDialogEnvironment(&pallets);
    }
    // The kind travels twice, as the open mode and as the op_type field in text form. The returned
    // form is created and owned by the caller; null means that the creator gave no dialog of this
    // type.
    std::unique_ptr<CRZWMSPalletOpDlg> OpenForm(int kind)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.mode = kind;
        args.width = 400;
        args.height = 400;
        args.SetField("op_type", CString(std::to_string(kind).c_str()));
        args.SetField("warehouse_id", "301");
        args.SetField("warehouse_name", Utf8Text(u8"萧山一号仓").c_str());
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSPalletOpDlg", args);
        auto* form = dynamic_cast<CRZWMSPalletOpDlg*>(made.get());
        EXPECT_NE(form, nullptr);
        if (form == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSPalletOpDlg> owned(form);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    // A button that is missing or has no window counts as disabled, so a true result proves all
    // three: the item exists, its window exists and the window is enabled.
    static bool IsEnabled(CMyDialog& dialog, int id)
    {
        const CControlItem* button = dialog.FindItemById(id);
        return button && button->window && ::IsWindowEnabled(button->window->GetSafeHwnd());
    }
    // Creates the record page and waits for up to ten seconds until its grid shows the expected
    // number of rows. As with the form, null is returned only for a wrong dialog type; a timeout
    // is recorded as a failure and the page is still handed over.
    std::unique_ptr<CRZWMSPalletOpMgSubDlg> OpenRecords(int rows)
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSPalletOpMgSubDlg", {});
        auto* page = dynamic_cast<CRZWMSPalletOpMgSubDlg*>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSPalletOpMgSubDlg> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return owned->GetMainListControl() && owned->GetMainListControl()->GetItemCount() == rows;
            },
            10000));
        return owned;
    }
    // Looks through the grid for the record id and returns its row id. A page without a grid skips
    // the loop and ends in the same recorded failure as an unknown id, with 0 as the result.
    static int RowOfOp(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no record " << id;
        return 0;
    }
    // Sets the whole selection anew: old ticks are cleared, the given rows are ticked, and the
    // current row is set, or cleared with -1 when current is null. Pending messages are handled
    // before the buttons are updated, so the update sees the finished selection.
    static void Choose(CMyDialog& page, std::initializer_list<const char*> ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfOp(page, id), 0, 1);
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfOp(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    PalletEnvironment pallets;
};

TEST_F(PalletOpTest, EachKindSendsItsWordToItsPath)
{
    // One row ties together the four forms of a kind: the number it is opened with, the caption of
    // its quantity, the word sent as op_type and the code the fake service stores for it.
    const struct {
        int kind;
        const char* caption;
        const char* word;
        const char* path;
        const char* code;
    } cases[] = {
        {1, "入库数量:", "in", "/api/inWMSPallet", "1"},
        {2, "出库数量:", "out", "/api/outWMSPallet", "2"},
        {3, "归还数量:", "return", "/api/returnWMSPallet", "3"},
        {4, "出售数量:", "sell", "/api/sellWMSPallet", "4"},
        {5, "报废数量:", "scrap", "/api/scrapWMSPallet", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        auto form = OpenForm(c.kind);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->GetCaptionText(), "托盘管理");
        const CControlItem* quantity = form->FindItemIn("WAREHOUSE", "quantity");
        ASSERT_NE(quantity, nullptr);
        EXPECT_EQ(quantity->displayname, c.caption);
        // The warehouse is shown and never typed over.
        const CControlItem* warehouse = form->FindItemIn("WAREHOUSE", "warehouse_name");
        ASSERT_NE(warehouse, nullptr);
        // Only the one bit 0x200 is tested, since the item's format may have others set beside it.
        EXPECT_NE(warehouse->fmt & 0x200, 0U);
        form->FindItemIn("WAREHOUSE", "quantity")->SetValue("6");
        form->OnCommandId(0, 1901);
        ASSERT_TRUE(AwaitPost(c.path));
        EXPECT_EQ(ItemsSentTo(c.path),
                  (SentItems{{"warehouse_id=301", "warehouse_name=" + Utf8Text(u8"萧山一号仓"),
                              "op_type=" + std::string(c.word), "quantity=6"}}));
        // The newest stored record is read to show that the service understood the word: \"sell\"
        // is sent, for example, and \"4\" is stored.
        EXPECT_EQ(WmsPalletOpRows(fake.RecordStore()).back().at("op_type"), c.code);
        form->DestroyWindow();
    }
    // The valid kinds run from 1 to 5, and the numbers just outside on either side give null
    // instead of a word.
    EXPECT_EQ(CRZWMSPalletOpDlg::OperationWord(0), nullptr);
    EXPECT_EQ(CRZWMSPalletOpDlg::OperationWord(6), nullptr);
}

TEST_F(PalletOpTest, AQuantityAboveZeroIsRequiredAndADoubleClickSendsOnce)
{
    auto form = OpenForm(3);
    ASSERT_TRUE(form);
    // The typed texts cover an empty field, zero in two spellings, a negative number and a
    // fraction. \"2.5\" is above zero and still refused, so the quantity has to be a whole number.
    for (const char* typed : {"", "0", "00", "-3", "2.5"}) {
        SCOPED_TRACE(typed);
        form->FindItemIn("WAREHOUSE", "quantity")->SetValue(typed);
        std::vector<std::string> warnings;
        // The answer to the warning box has to be queued before the command, because the box is
        // modal and would otherwise wait for a user. It keeps the text and closes the box.
        platform::test::PushModalAction([&warnings](HWND box) {
            auto* shown = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(shown->m_text.str());
            shown->EndDialog(IDOK);
        });
        form->OnCommandId(0, 1901);
        EXPECT_TRUE(WaitUntilDone());
        // Drops the queued action if no box came up, so that it cannot answer a box of the next
        // round and refer to a list that no longer exists.
        platform::test::ClearModalScript();
        EXPECT_EQ(warnings, std::vector<std::string>{"请输入大于0的托盘数量!"});
        EXPECT_TRUE(fake.CallsTo("/api/returnWMSPallet").empty());
    }

    // Two presses before the answer: one operation.
    form->FindItemIn("WAREHOUSE", "quantity")->SetValue("4");
    pallets.published.clear();
    form->OnCommandId(0, 1901);
    // The button must be disabled as soon as the command returns, before any answer. The second
    // command goes straight to the handler, past the disabled button, so the handler itself has to
    // refuse it as well.
    EXPECT_FALSE(IsEnabled(*form, 1901));
    form->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/returnWMSPallet"));
    // The call count is read only after the button is free again, when the answer has been handled
    // and a second request from the double press would have been recorded.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return IsEnabled(*form, 1901); }, 20000));
    EXPECT_EQ(fake.CallsTo("/api/returnWMSPallet").size(), 1U);
    // The warehouse list hears of it by the warehouse's id alone.
    ASSERT_EQ(pallets.published.size(), 1U);
    EXPECT_EQ(pallets.published[0].name, "warehouse");
    EXPECT_EQ(pallets.published[0].code, 1);
    EXPECT_NE(pallets.published[0].json.find(R"("items":[{"id":"301"}])"), std::string::npos)
        << pallets.published[0].json;
    // The form stays for the same operation again.
    form->OnCommandId(0, 1901);
    // The quantity field still holds 4, so pressing again needs no new input. The wait names two
    // posts, because the first one is already on record and would satisfy a plain wait.
    ASSERT_TRUE(AwaitPost("/api/returnWMSPallet", 2));
    EXPECT_EQ(fake.CallsTo("/api/returnWMSPallet").size(), 2U);
    form->DestroyWindow();
}

TEST_F(PalletOpTest, RecordsOfferInvalidationAndDeletionByTheCurrentRow)
{
    for (const char* right : {"wms_pallet_op_invalid", "wms_pallet_op_delete"})
        wms.Grant(right);
    // The same two rights are given to both environment objects; pallets is the one installed in
    // SetUp.
    for (const char* right : {"wms_pallet_op_invalid", "wms_pallet_op_delete"})
        pallets.Grant(right);
    auto page = OpenRecords(5);
    ASSERT_TRUE(page);
    // Going by the kinds noted beside the ids, only return and sale records can be invalidated,
    // and only an already invalid record can be deleted. No row allows both, and without a current
    // row neither button is enabled.
    const struct {
        const char* current; // 7101 in, 7102 out, 7103 return, 7104 invalid scrap, 7105 sale
        bool invalidate;
        bool remove;
    } cases[] = {{"7101", false, false}, {"7102", false, false}, {"7103", true, false},
                 {"7104", false, true},  {"7105", true, false},  {nullptr, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current ? c.current : "none");
        Choose(*page, {}, c.current);
        EXPECT_EQ(IsEnabled(*page, kCmdInvalidateEntry), c.invalidate);
        EXPECT_EQ(IsEnabled(*page, kCmdDelete), c.remove);
    }
    // Ticked rows play no part in the buttons.
    Choose(*page, {"7103", "7105"}, "7101");
    EXPECT_FALSE(IsEnabled(*page, kCmdInvalidateEntry));
    EXPECT_FALSE(IsEnabled(*page, kCmdDelete));
    // The command is refused for a row the button refuses.
    page->OnCommandId(0, kCmdInvalidateEntry);
    // Idle work is finished before the check for an empty call list, so a request sent late would
    // still be noticed.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/invalidWMSPalletOp").empty());

    Choose(*page, {}, "7103");
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdInvalidateEntry);
    ASSERT_TRUE(AwaitPost("/api/invalidWMSPalletOp"));
    EXPECT_EQ(questions, std::vector<std::string>{"您确认要作废该条记录吗？"});
    EXPECT_EQ(ItemsSentTo("/api/invalidWMSPalletOp"), (SentItems{{"id=7103"}}));

    // An invalid current row with valid rows ticked: every ticked row goes, as asked.
    Choose(*page, {"7101", "7104"}, "7104");
    // Only the current row decides whether the button is enabled: 7104 is invalid, so it is. The
    // command then works on the ticks, and 7101 is sent too although deletion is refused when it
    // is the current row. The question counts the ticked rows, here 2.
    ASSERT_TRUE(IsEnabled(*page, kCmdDelete));
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deleteWMSPalletOp"));
    EXPECT_EQ(questions,
              std::vector<std::string>{"    您真的要删除选中的【2条】的记录吗?  删除后将不能恢复!"});
    EXPECT_EQ(ItemsSentTo("/api/deleteWMSPalletOp"), (SentItems{{"id=7101"}, {"id=7104"}}));

    // Enter opens nothing.
    bool opened = false;
    // The form's creator is replaced by one that only notes the call and returns no dialog. The
    // lambda refers to a local variable, so the real creators are registered again before the test
    // ends.
    RegisterDialogCreator("CRZWMSPalletOpDlg",
                          [&opened](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                              opened = true;
                              return nullptr;
                          });
    Choose(*page, {}, "7105");
    page->OnListActivate(0, 0);
    EXPECT_FALSE(opened);
    RegisterWmsCreators();
}
