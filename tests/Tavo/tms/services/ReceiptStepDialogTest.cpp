// The single receipt-step dialog over every step code: the form it builds (names, captions, the
// signer row, what is read-only), the values it hands back through its accessors and its record,
// and the transfer order's fee read at the take-back step.

#include "tests/Tavo/tms/support/SupportDialogFixture.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/services/ReceiptSignedDlg.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace receipt_step_test
{

std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

class ReceiptStepDialogTest : public SupportDialogTest
{
  protected:
    void TearDown() override
    {
        Close();
        SupportDialogTest::TearDown();
    }
    void Close()
    {
        if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        platform::test::ProcessEvents();
    }
    // The dialog for one list row, as the receipt list opens it.
    CReceiptSignedDlg& Open(int step, bool transferOrder = false, const char* id = "61001")
    {
        dialog = std::make_unique<CReceiptSignedDlg>(&host);
        dialog->m_step = step;
        dialog->m_transferOrder = transferOrder ? 1 : 0;
        CRZTable row;
        row.SetValue("id", id);
        row.SetValue("number", "HZ2612180001");
        row.SetValue("receipt_descr", Utf8(u8"签字盖章"));
        row.SetValue("number_of_receipt", "2");
        row.SetValue("n_receipt_pay", "120");
        row.SetValue("is_receipt_pay_closed", "1");
        dialog->m_record.MergeFrom(row);
        dialog->SetDialogSize(600, 560);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        return *dialog;
    }
    CControlItem* Field(const char* name) const { return dialog->FindItemIn("RZ_SHIPPING_ORDER", name); }
    static bool ReadOnly(const CControlItem* item) { return item != nullptr && (item->fmt & 0x200) != 0; }
    void Type(const char* name, const std::string& utf8)
    {
        CControlItem* item = Field(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_NE(item->window, nullptr) << name;
        item->window->SetWindowText(CString(platform::Utf8ToGbkString(utf8).c_str()));
        platform::test::ProcessEvents();
    }

    std::unique_ptr<CReceiptSignedDlg> dialog;
};

struct StepCase {
    int step;
    const char* title;
    const char* dateCaption;
    const char* countCaption; // null: the waybill table's own caption of the column
    bool signer;
};

TEST_F(ReceiptStepDialogTest, EachStepBuildsItsFormAndHandsBackWhatWasTyped)
{
    const StepCase cases[] = {
        {1, "回单签收", "签收日期:", "签收份数:", true}, {2, "回单收回", "收回日期:", "收回份数:", false},
        {3, "回单返厂", "返厂日期:", nullptr, false},    {4, "回单发出", "发出日期:", "发出份数:", false},
        {5, "回单签发", "签发日期:", "签发份数:", true}, {7, "回单交回", "交回日期:", "交回份数:", false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.step);
        CReceiptSignedDlg& dlg = Open(c.step);
        EXPECT_EQ(dlg.m_captionText, c.title);

        // The step's columns take the form's own names, whatever the step.
        for (const char* column :
             {"receipt_signed_date", "receipt_recved_date", "receipt_returned_date", "receipt_sent_date",
              "receipt_handed_date", "number_of_signed", "number_of_recved", "number_of_returned",
              "number_of_sent", "number_of_handed", "receipt_signed_remark", "receipt_recved_remark",
              "receipt_handed_remark"})
            EXPECT_EQ(Field(column), nullptr) << column;
        const CControlItem* date = Field("op_date");
        const CControlItem* count = Field("number_of_op");
        const CControlItem* remark = Field("receipt_remark");
        ASSERT_NE(date, nullptr);
        ASSERT_NE(count, nullptr);
        ASSERT_NE(remark, nullptr);
        EXPECT_EQ(date->displayname, c.dateCaption);
        EXPECT_EQ(date->type, "datetime");
        if (c.countCaption != nullptr) {
            EXPECT_EQ(count->displayname, c.countCaption);
        } else {
            // The returned copies keep the waybill table's caption.
            EXPECT_NE(count->displayname, "");
            EXPECT_NE(count->displayname.Find("返厂"), -1) << count->displayname.str();
        }
        EXPECT_EQ(remark->displayname, "备注:");
        // The remark takes the whole row.
        EXPECT_GT(remark->value_rc.Width(), count->value_rc.right - date->value_rc.left - 100);

        // The document's number and requirement are shown, not typed; the receipt number only
        // while signing.
        EXPECT_TRUE(ReadOnly(Field("number")));
        EXPECT_TRUE(ReadOnly(Field("receipt_descr")));
        EXPECT_EQ(ReadOnly(Field("receipt_number")), c.step != 1);
        EXPECT_EQ(Field("receipt_signer") != nullptr, c.signer);
        EXPECT_EQ(Field("receipt_signer_idnumber") != nullptr, c.signer);

        // The row's copies are the count to start from; its payment is not taken over.
        EXPECT_EQ(count->GetValue(), "2");
        EXPECT_EQ(Field("number")->GetValue(), "HZ2612180001");
        EXPECT_EQ(dlg.m_record.GetValue("n_receipt_pay"), "");
        EXPECT_EQ(dlg.m_record.GetValue("is_receipt_pay_closed"), "0");

        Type("number_of_op", "1");
        Type("receipt_remark", Utf8(u8"原件已收，O'Neil 签"));
        if (c.signer) {
            Type("receipt_signer", Utf8(u8"张海燕"));
            Type("receipt_signer_idnumber", "330106199001011234");
        }
        if (c.step == 1)
            Type("receipt_number", "HD-0088");
        const CString shownDate = Field("op_date")->GetValue();
        (void)dlg.OnCommandId(0, 1911);

        // The accessors hand back what the form read, in UTF-8.
        EXPECT_EQ(dlg.GetCount(), "1");
        EXPECT_EQ(dlg.GetRemark().str(), Utf8(u8"原件已收，O'Neil 签"));
        EXPECT_EQ(dlg.GetOpDate(), shownDate);
        EXPECT_FALSE(dlg.GetOpDate().IsEmpty());
        EXPECT_EQ(dlg.GetSigner().str(), c.signer ? Utf8(u8"张海燕") : "");
        EXPECT_EQ(dlg.GetSignerIdNumber().str(), c.signer ? "330106199001011234" : "");
        // The record the list reads back carries the same, and nothing of a signer it never asked.
        EXPECT_EQ(dlg.m_record.GetValue("receipt_remark").str(), Utf8(u8"原件已收，O'Neil 签"));
        EXPECT_EQ(dlg.m_record.GetValue("receipt_signer").str(), c.signer ? Utf8(u8"张海燕") : "");
        EXPECT_EQ(dlg.m_record.GetValue("receipt_signer_idnumber").str(),
                  c.signer ? "330106199001011234" : "");
        EXPECT_EQ(dlg.m_record.GetValue("op_date"), shownDate);
        EXPECT_EQ(dlg.m_record.GetValue("receipt_number").str(), c.step == 1 ? "HD-0088" : "");
        EXPECT_EQ(dlg.m_record.GetValue("n_receipt_pay"), "");
        Close();
    }
}

// The right, once granted, stays for the cases after it.
struct ReloadCase {
    const char* name;
    int step;
    bool transferOrder;
    bool right;
    bool reads;
};

TEST_F(ReceiptStepDialogTest, OnlyATransferOrdersTakeBackWithTheFeeRightReadsTheOrderAgain)
{
    const ReloadCase cases[] = {
        {"without the right", 2, true, false, false},
        {"take back of a transfer order", 2, true, true, true},
        {"a waybill's take back", 2, false, true, false},
        {"a transfer order's signing", 1, true, true, false},
    };
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.right)
            env.Grant("rz_transfer_order_verification_new");
        const size_t before = fake.CallsTo("/api/queryRZTransferOrder").size();
        CReceiptSignedDlg& dlg = Open(c.step, c.transferOrder, "75001");
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryRZTransferOrder").size() > before; },
                                  c.reads ? 5000 : 300);
        const auto calls = fake.CallsTo("/api/queryRZTransferOrder");
        ASSERT_EQ(calls.size() - before, c.reads ? 1u : 0u);
        if (c.reads) {
            EXPECT_NE(calls.back().json.find(R"("rz_query_type":"fee|finance")"), std::string::npos)
                << calls.back().json;
            EXPECT_NE(calls.back().json.find(R"("75001")"), std::string::npos) << calls.back().json;
            // The answered order leaves the payment empty and the date at now.
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return dlg.m_record.GetValue("number") == "ZZ2612170001"; }, 5000));
            platform::test::ProcessEvents();
            EXPECT_EQ(dlg.m_record.GetValue("n_receipt_pay"), "");
            EXPECT_EQ(dlg.m_record.GetValue("op_date"), "2026-12-18 09:05:30");
            EXPECT_EQ(Field("op_date")->GetValue(), "2026-12-18 09:05:30");
        }
        Close();
    }
}

} // namespace receipt_step_test
