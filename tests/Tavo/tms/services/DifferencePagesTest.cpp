// Quantity differences: the list page's toolbar and openers, and the record dialog new from the
// list, new from a waybill (the waybill's order numbers and consignor copied in), stored
// (read-only, nothing copied over), its order-number editor and its buttons by right.
#include "tests/Tavo/tms/waybills/WaybillOpsHarness.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/tms/services/RZTMSDifferenceInfoDlg.h"
#include "Tavo/tms/services/RZTMSDifferenceMgSubDlg.h"

namespace
{

// Drives the difference list page and the record dialog against the fake service. The list test
// records which dialogs the page opens and with what arguments; the other tests build the dialog
// directly through OpenRecord, with fields such as an opener would pass. Values are read back
// through Field and FieldEnabled, which look items up under kTable. Tests that expect data from a
// reply first pump until a known value appears and then check the rest.
constexpr int kDifferenceRows = 5;
constexpr const char* kTable = CRZTMSDifferenceInfoDlg::kTable;

class DifferencePages : public WaybillOpsTest
{
  protected:
    // Mode, size and record fields are all set before Create, so the dialog has them from the
    // start of its setup. The caller owns the dialog.
    std::unique_ptr<CRZTMSDifferenceInfoDlg>
    OpenRecord(bool isNew, std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        auto dialog = std::make_unique<CRZTMSDifferenceInfoDlg>(&host);
        dialog->SetDialogSize(500, 600);
        dialog->m_editNew = isNew ? 1 : 0;
        for (const auto& [name, value] : fields)
            dialog->m_record.SetValue(name, value);
        // A gtest ASSERT needs a function returning void, so a failed Create is reported here
        // without ending the test, and the dialog is returned all the same.
        EXPECT_TRUE(dialog->Create(CRZTMSDifferenceInfoDlg::kEmptyTemplate, &host));
        return dialog;
    }
    static std::string Field(CRZTMSDifferenceInfoDlg& dialog, const char* name)
    {
        const CControlItem* item = dialog.FindItemIn(kTable, name);
        return item != nullptr ? item->GetValue().str() : "<none>";
    }
    // A missing item reads as not enabled, so a false result alone does not prove that the field
    // exists.
    static bool FieldEnabled(CRZTMSDifferenceInfoDlg& dialog, const char* name)
    {
        const CControlItem* item = dialog.FindItemIn(kTable, name);
        // The item's enabled state: edits become read-only rather than disabled windows.
        return item != nullptr && (item->state & 0x4) != 0;
    }
    // The order-number editor ends with the result (OK) or is cancelled (null).
    void AnswerOrderNumbers(const char* numbers)
    {
        recorded.emplace_back("CRZOrderNumberInfoDlg");
        // The creator keeps the bare pointer and runs later, when the dialog under test opens the
        // editor, so the text must live that long. The callers pass literals.
        RegisterDialogCreator("CRZOrderNumberInfoDlg", [this, numbers](const DialogOpenArgs& args) {
            auto dialog = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*dialog, args);
            // After a cancel the editor's record holds just what the opening arguments put there.
            if (numbers != nullptr)
                dialog->m_record.SetValue("order_numbers", numbers);
            // The bare pointer has to be taken before the move in the next statement, which leaves
            // the local unique_ptr null.
            opened.push_back({"CRZOrderNumberInfoDlg", args, dialog.get()});
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
        // Queued ahead of time, because the command that opens the editor does not return until
        // its modal loop ends.
        platform::test::PushModalAction([numbers](HWND box) {
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(numbers != nullptr ? IDOK : IDCANCEL);
        });
    }
};

} // namespace

TEST_F(DifferencePages, TheListOpensNewAndStoredRecordsThroughTheSeam)
{
    // The rights to invalidate and delete are left out on purpose: the checks below expect those
    // two buttons to be missing.
    for (const char* right : {"rz_difference_new", "rz_difference_verify", "rz_difference_unverify"})
        tms.Grant(right);
    auto page = OpenOpsPage<CRZTMSDifferenceMgSubDlg>(kDifferenceRows);
    EXPECT_NE(page->FindItemById(kCmdNew), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdInvalidateEntry), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdDelete), nullptr);
    // 8 px more before 审核, whether or not 作废 and 删除 are there.
    EXPECT_EQ(page->FindItemById(kCmdVerify)->name_rc.left,
              page->FindItemById(kCmdNew)->name_rc.right + 6 + 8);
    // Without a layout of its own the list shows the definition's columns.
    EXPECT_NE(page->GetMainListControl()->FindColumnByName("diff_amount"), nullptr);

    RecordDialogs({"CRZTMSDifferenceInfoDlg"});
    // One cancel for each of the two openings below, the new record and the activated row. Both
    // must be queued first, since each opening blocks until its box is closed.
    for (int n = 0; n < 2; ++n)
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    // SendMessage is synchronous, so the first dialog has been opened and closed before the
    // current row is set.
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1900, BN_CLICKED), 0);
    CurrentId(*page, "8702");
    page->OnListActivate(0, 0);
    // Stops the test here if an opening is missing, since both entries are indexed below.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_FALSE(opened[0].args.HasField("shipping_order_id"));
    EXPECT_FALSE(opened[1].args.newRecord);
    EXPECT_EQ(opened[1].args.GetField("id").str(), "8702");
    EXPECT_EQ(opened[1].args.width, 500);
    EXPECT_EQ(opened[1].args.height, 600);

    // Looking at a record needs a current row.
    CurrentId(*page, nullptr);
    page->OnListActivate(0, 0);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(Shot(*page, "difference_page.png"));
}

TEST_F(DifferencePages, ANewRecordFromTheListStartsEmptyWithTodaysDates)
{
    auto dialog = OpenRecord(true, {{"department_id", "12"}});
    // Pending work gets its turn first, so the checks at the end for no requests are not made too
    // early.
    Settle();
    const std::string today = FormatDateOffset(0);
    for (const char* dated : {"accept_date", "entry_date", "returned_date", "second_entry_date"})
        EXPECT_EQ(Field(*dialog, dated), today) << dated;
    for (const char* empty :
         {"number", "po_number", "customer_name", "list_amount", "reject_reason", "remark"})
        EXPECT_EQ(Field(*dialog, empty), "") << empty;
    EXPECT_EQ(Field(*dialog, "department_id"), "12");
    EXPECT_TRUE(FieldEnabled(*dialog, "list_amount"));
    EXPECT_TRUE(fake.CallsTo("/api/queryRZSOrder").empty());
    EXPECT_TRUE(fake.CallsTo("/api/queryRZDifference").empty());
}

TEST_F(DifferencePages, ANewRecordFromAWaybillTakesItsOrderNumbersAndConsignor)
{
    // The reply repeats the id it was asked for. Its order_numbers are expected in po_number and
    // its consignor_name in customer_name, while number keeps its name.
    fake.ServePath("/api/queryRZSOrder", [](const CAPPParamItem& params) {
        return std::string(R"({"code":"0","items":[{"id":")") + params.GetChildValue("id") +
               R"(","number":"HZ2612170004","goods_name":"Electric fans","order_numbers":"PO-88,PO-89",)"
               R"("consignor_name":"Ningbo Hairun"}],"offset":"0","rows":"1","total":"1"})";
    });
    auto dialog = OpenRecord(true, {{"department_id", "12"}, {"shipping_order_id", "60004"}});
    // customer_name was not passed in, so its appearance shows that the reply has been copied into
    // the form. The fields checked next come from the same reply.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field(*dialog, "customer_name") == "Ningbo Hairun"; }, 30000));
    EXPECT_EQ(Field(*dialog, "po_number"), "PO-88,PO-89");
    EXPECT_EQ(Field(*dialog, "number"), "HZ2612170004");
    const auto calls = fake.CallsTo("/api/queryRZSOrder");
    ASSERT_EQ(calls.size(), 1u);
    // The department first, then the waybill.
    EXPECT_LT(calls[0].json.find("\"department_id\""), calls[0].json.find("\"id\""));
    EXPECT_EQ(SentValue("/api/queryRZSOrder", "id"), "60004");
}

TEST_F(DifferencePages, AStoredRecordIsReadOnlyAndKeepsItsOwnValues)
{
    auto dialog = OpenRecord(false, {{"id", "8704"}, {"department_id", "12"}});
    // The number is not among the fields passed in, so seeing it means the stored record has been
    // loaded.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Field(*dialog, "number") == "HZ2612130052"; }, 30000));
    // Waits once more after the load, so that a late copy over the record's own values would still
    // be caught below.
    Settle();
    EXPECT_EQ(Field(*dialog, "po_number"), "YW-556/YW-557");
    EXPECT_EQ(Field(*dialog, "reject_amount"), "6");
    EXPECT_FALSE(FieldEnabled(*dialog, "list_amount"));
    EXPECT_FALSE(FieldEnabled(*dialog, "remark"));
    // Without the update right the dialog only closes.
    EXPECT_NE(dialog->FindItemById(kCmdOk), nullptr);
    EXPECT_EQ(dialog->FindItemById(kCmdModify), nullptr);
    EXPECT_EQ(dialog->FindItemById(kCmdSave), nullptr);
    EXPECT_TRUE(Shot(*dialog, "difference_dialog.png"));
}

TEST_F(DifferencePages, TheOrderNumberEditorChangesTheNumbersOnlyWhenConfirmed)
{
    // The right must be there before the dialog is built: its two buttons are checked straight
    // after Create, with no pumping between.
    tms.Grant("rz_difference_update");
    auto dialog = OpenRecord(true, {{"department_id", "12"}});
    EXPECT_NE(dialog->FindItemById(kCmdModify), nullptr);
    EXPECT_NE(dialog->FindItemById(kCmdSave), nullptr);
    // A starting value lets the test tell an untouched field from one that a cancelled editor
    // emptied.
    dialog->FindItemIn(kTable, "po_number")->SetValue("PO-1");

    AnswerOrderNumbers(nullptr);
    // 1590 opens the order-number editor and returns once the queued answer has closed it.
    dialog->OnCommandId(0, 1590);
    EXPECT_EQ(Field(*dialog, "po_number"), "PO-1");

    AnswerOrderNumbers("PO-1,PO-2");
    dialog->OnCommandId(0, 1590);
    EXPECT_EQ(Field(*dialog, "po_number"), "PO-1,PO-2");
    ASSERT_EQ(opened.size(), 2u);
    // The dialog's po_number travels to the editor under the name order_numbers, and comes back
    // under that name when confirmed.
    EXPECT_EQ(opened[0].args.GetField("order_numbers").str(), "PO-1");
    EXPECT_EQ(opened[1].args.width, 360);
    EXPECT_EQ(opened[1].args.height, 500);
}
