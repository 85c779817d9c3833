// The write-off info form of the batch write-offs: its rows by the journal option and the close
// right, its defaults, the linked closing boxes, the results it hands back, and the account set
// remembered per order kind.

#include "Tavo/finance/writeoff/RZFinanceVerificationBaseInfoDlg.h"
#include "Tavo/store/EntryPoints.h"
#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"

namespace
{

// These tests drive the write-off info form as a modeless window held by the fixture. A test sets
// rights and session options, opens the form through OpenForm, changes items, and reads the
// results from m_record after ValidateForm. Reopening replaces the previous form, which is how the
// remembered account set is checked from one form to the next.
class WriteOffInfoFormTest : public StatementWriteOffTest
{
  protected:
    void TearDown() override
    {
        // A test may end without an open window, so the handle is checked first. The window goes
        // before its object, and both go before the base fixture is torn down.
        if (form && form->GetSafeHwnd())
            form->DestroyWindow();
        form.reset();
        StatementWriteOffTest::TearDown();
    }
    CRZFinanceVerificationBaseInfoDlg& OpenForm(const char* kind, const char* right, const char* target = "")
    {
        if (form && form->GetSafeHwnd())
            form->DestroyWindow();
        form = std::make_unique<CRZFinanceVerificationBaseInfoDlg>(nullptr);
        form->SetDialogSize(500, 400);
        // The kinds, the table name, the right and the target are all set before Create, because
        // the tests look at the rows and defaults as soon as the form is open.
        form->SetFeeKind("monthly");
        form->SetOrderKind(kind);
        form->SetUITableName("ui_table_rz_shipping_order");
        form->SetCloseRight(right);
        form->SetFieldValue("target", target);
        // EXPECT is used because an ASSERT returns without a value, which a function returning a
        // reference cannot do.
        EXPECT_TRUE(form->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        Settle();
        return *form;
    }
    std::string Live(const char* name) { return form->GetItemText(name).str(); }
    void Tick(const char* name, const char* value)
    {
        CControlItem* box = form->FindItem(name);
        // A failed ASSERT leaves only this helper. The calling test goes on with its next line.
        ASSERT_NE(box, nullptr) << name;
        box->SetValue(value);
        box->RefreshControl();
        // Setting the value from code is not a user's click, so the change is reported by hand to
        // run the form's handling of linked boxes.
        form->OnItemModified(0, box->id);
    }
    std::unique_ptr<CRZFinanceVerificationBaseInfoDlg> form;
};

TEST_F(WriteOffInfoFormTest, TheFormStartsWithTheUsersNameTheBarsTargetAndTheDefaultClosings)
{
    busEnvironment.Grant("rz_shipping_order_close");
    // Both options are on, so both closing boxes must start at 1. The test of the linked boxes
    // leaves them alone and starts from 0.
    session->verificationDefaultClosed = true;
    session->verificationBillDefaultClosed = true;
    // Item values are UTF-8, as the opener's bar hands the target over.
    const std::string consignor = Utf8(u8"杭州恒达纺织有限公司");
    OpenForm("shipping_order", "rz_shipping_order_close", consignor.c_str());
    EXPECT_EQ(form->m_captionText, "核销信息");
    EXPECT_EQ(Live("receiver_name"), Utf8(u8"张会计"));
    EXPECT_EQ(Live("target"), consignor);
    EXPECT_EQ(Live("is_fee_closed"), "1");
    EXPECT_EQ(Live("is_closed"), "1");
    EXPECT_EQ(form->FindItem("is_fee_closed")->displayname, "月结结清");
    // The account set is asked for only sets still in use, of the login department.
    EXPECT_EQ(QueryParams("/api/queryRZAccountSet"),
              (std::vector<std::string>{"department_id=12", "is_stoped=0"}));
    // Red marks the rows that have to be filled in.
    for (const char* required : {"payment_type", "account_set_id"})
        EXPECT_EQ(form->FindItem(required)->value_color, RGB(255, 0, 0)) << required;
}

TEST_F(WriteOffInfoFormTest, ClosingTheDocumentClosesTheFeeAndReopeningTheFeeReopensTheDocument)
{
    busEnvironment.Grant("rz_shipping_order_close");
    OpenForm("shipping_order", "rz_shipping_order_close");
    EXPECT_EQ(Live("is_fee_closed"), "0");
    // The link works one way for each value. Setting is_closed to 1 takes is_fee_closed from 0 to
    // 1, and setting is_fee_closed back to 0 takes is_closed from 1 to 0.
    Tick("is_closed", "1");
    EXPECT_EQ(Live("is_fee_closed"), "1");
    Tick("is_fee_closed", "0");
    EXPECT_EQ(Live("is_closed"), "0");
    // Closing the fee alone leaves the document open.
    Tick("is_fee_closed", "1");
    EXPECT_EQ(Live("is_closed"), "0");
}

TEST_F(WriteOffInfoFormTest, WithoutTheCloseRightThereAreNoClosingRowsAndTheirResultsAreEmpty)
{
    // The default closing is switched on deliberately: the results must stay empty because the
    // rows are missing, not because nothing asked for closing.
    session->verificationDefaultClosed = true;
    OpenForm("shipping_order", "rz_shipping_order_close", Utf8(u8"宁波").c_str());
    for (const char* name : {"is_fee_closed", "fee_closed_remark", "is_closed", "closed_remark"})
        EXPECT_EQ(form->FindItem(name), nullptr) << name;
    ASSERT_TRUE(form->ValidateForm());
    for (const char* name : {"is_fee_closed", "fee_closed_remark", "is_closed", "closed_remark"})
        EXPECT_EQ(form->m_record.GetValue(name), "") << name;
    EXPECT_EQ(form->m_record.GetValue("target"), Utf8(u8"宁波"));
    EXPECT_EQ(form->m_record.GetValue("receiver_name"), Utf8(u8"张会计"));
    EXPECT_FALSE(form->m_record.GetValue("op_time").IsEmpty());
}

TEST_F(WriteOffInfoFormTest, TheAccountSetIsRememberedPerOrderKind)
{
    OpenForm("shipping_order", "");
    auto* sets = static_cast<CMyComboBox*>(form->FindItem("account_set_id")->window);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return sets->GetCount() >= 2; }, 5000));
    sets->SelectCode("802", TRUE);
    platform::test::ProcessEvents();
    ASSERT_TRUE(form->ValidateForm());
    EXPECT_EQ(form->m_record.GetValue("account_set_id"), "802");
    // Validating stores the choice under a key that begins with the order kind, so each kind has
    // its own entry.
    EXPECT_EQ(GetConfigValue("shipping_order_account_set"), "802");

    // OpenForm destroys the first form, so 802 has to reach the new one from the stored setting.
    // The transport_order form opened afterwards must start empty, since nothing was stored for
    // that kind.
    OpenForm("shipping_order", "");
    EXPECT_EQ(form->FindItem("account_set_id")->value, "802");
    OpenForm("transport_order", "");
    EXPECT_EQ(form->FindItem("account_set_id")->value, "");
}

TEST_F(WriteOffInfoFormTest, WithoutTheJournalThereIsNoAccountSetQueryOrMemory)
{
    session->vToJournal = false;
    // The calls to both paths are added up, so a single request to either one after this point
    // breaks the final comparison.
    const size_t before =
        fake.CallsTo("/api/queryRZAccountSet").size() + fake.CallsTo("/api/queryRZUserAccountSet").size();
    OpenForm("shipping_order", "");
    EXPECT_EQ(form->FindItem("account_set_id"), nullptr);
    EXPECT_TRUE(form->AccountSetSetting().IsEmpty());
    // Validation must pass without an account set, and it is also the step that would store one,
    // so the setting is checked after it.
    ASSERT_TRUE(form->ValidateForm());
    EXPECT_EQ(fake.CallsTo("/api/queryRZAccountSet").size() +
                  fake.CallsTo("/api/queryRZUserAccountSet").size(),
              before);
    EXPECT_TRUE(GetConfigValue("shipping_order_account_set").IsEmpty());
}

TEST_F(WriteOffInfoFormTest, TheFormIsDrawnWithItsRows)
{
    busEnvironment.Grant("rz_shipping_order_close");
    OpenForm("shipping_order", "rz_shipping_order_close", Utf8(u8"杭州恒达纺织有限公司").c_str());
    form->ShowWindow(SW_SHOW);
    Settle();
    const platform::test::Snapshot shot = platform::test::RenderWindow(form->m_hWnd);
    // The picture is kept only when the variable names a file. The result of saving is dropped, so
    // a failed save does not fail the test.
    if (const char* keep = std::getenv("TAVO_KEEP_INFO_PNG"))
        (void)shot.SavePng(keep);
    EXPECT_GT(shot.width, 0);
}

} // namespace
