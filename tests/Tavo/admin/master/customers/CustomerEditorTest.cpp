// The customer editor by rights, against the stand-in: an account that may enter or change
// customers gets 修改, 保存 and 退出; one that may do neither only reads, with 确定. A stored
// customer is read by its id and shown. A new customer's money fields take 12 digits at most.

#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/customers/RZCustomerInfoDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class CustomerEditorTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZCustomerInfoDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
};

TEST_F(CustomerEditorTest, TheButtonsFollowTheRightsToEnterOrChangeCustomers)
{
    const struct {
        std::vector<const char*> rights;
        bool edits;
    } cases[] = {
        {{}, false},
        {{"rz_customer_delete"}, false},
        {{"rz_customer_new"}, true},
        {{"rz_customer_update"}, true},
        {{"rz_customer_new", "rz_customer_update"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rights.empty()
                         ? std::string("none")
                         : std::string(c.rights.front()) + "+" + std::to_string(c.rights.size() - 1));
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        CRZCustomerInfoDlg editor(&host);
        editor.SetDialogSize(1000, 760);
        editor.m_record.SetValue("id", "3102");
        ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
        for (const int id : {kCmdModify, kCmdSave, kCmdExit})
            EXPECT_EQ(editor.FindItemById(id) != nullptr, c.edits) << id;
        EXPECT_EQ(editor.FindItemById(kCmdOk) != nullptr, !c.edits);
        editor.DestroyWindow();
    }
}

TEST_F(CustomerEditorTest, AStoredCustomerIsReadByItsIdAndShown)
{
    tms.Grant("rz_customer_update");
    CRZCustomerInfoDlg editor(&host);
    editor.SetDialogSize(1000, 760);
    editor.m_record.SetValue("id", "3102");
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor.GetItemValue(CRZCustomerInfoDlg::kTable, "code") == "KH002"; }, 10000));
    const auto asked = fake.CallsTo("/api/queryRZCustomer");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].json.find(R"("id":"3102")"), std::string::npos) << asked[0].json;
    EXPECT_EQ(editor.GetItemValue(CRZCustomerInfoDlg::kTable, "mobile"), CString("13957912240"));
    EXPECT_EQ(std::string(editor.m_captionText.str()), std::string("客户信息"));
    editor.DestroyWindow();
}

TEST_F(CustomerEditorTest, ANewCustomersMoneyFieldsTakeTwelveDigitsAtMost)
{
    tms.Grant("rz_customer_new");
    CRZCustomerInfoDlg editor(&host);
    editor.SetDialogSize(1000, 760);
    editor.m_editNew = 1;
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The limit each value's edit is made with: the money and price fields as the other numbers.
    for (const char* name : {"storage_price", "start_fee", "manage_fee", "rent_area"}) {
        SCOPED_TRACE(name);
        const CControlItem* field = editor.FindItemIn(CRZCustomerInfoDlg::kTable, name);
        ASSERT_NE(field, nullptr);
        EXPECT_NE(field->fmt & kFmtNumeric, 0u);
        EXPECT_EQ(field->length, 12);
    }
    editor.DestroyWindow();
}

} // namespace
