// The bare detail dialogs of the finance families, opened by their names: each is a detail dialog
// of the empty template with no title, table, paths or fields of its own, so it asks the service
// for nothing, and its buttons close it.

#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/bills/RZCustomerBillAdjustListDlg.h"
#include "Tavo/finance/charges/RZChargeAdjustDlg.h"
#include "Tavo/finance/invoices/RZAdvancedPaymentDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationDistributionDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

namespace
{

class BareDetailDialogsTest : public ListPageSampleTest
{
};

TEST_F(BareDetailDialogsTest, EachOpensByNameAsAnEmptyDetailDialogThatAsksNothing)
{
    RegisterFinanceCreators();
    const struct {
        const char* className;
        bool (*ofClass)(const CMyDialog*);
    } cases[] = {
        {"CRZFinanceVerificationDistributionDlg",
         [](const CMyDialog* d) {
             return dynamic_cast<const CRZFinanceVerificationDistributionDlg*>(d) != nullptr;
         }},
        {"CRZChargeAdjustDlg",
         [](const CMyDialog* d) { return dynamic_cast<const CRZChargeAdjustDlg*>(d) != nullptr; }},
        {"CRZCustomerBillAdjustListDlg",
         [](const CMyDialog* d) { return dynamic_cast<const CRZCustomerBillAdjustListDlg*>(d) != nullptr; }},
        {"CRZAdvancedPaymentDlg",
         [](const CMyDialog* d) { return dynamic_cast<const CRZAdvancedPaymentDlg*>(d) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 400;
        args.height = 300;
        std::unique_ptr<CMyDialog> dialog = CreateDialogByName(c.className, args);
        ASSERT_TRUE(c.ofClass(dialog.get()));
        // Nothing of its own: the title, table and paths of a bare detail dialog.
        const CRZBaseDlg bare(CRZBaseDlg::kEmptyTemplate, nullptr);
        EXPECT_TRUE(dialog->m_captionText.IsEmpty());
        EXPECT_EQ(dialog->m_tableName, bare.m_tableName);
        for (size_t n = 0; n < std::size(bare.m_apiPaths); ++n)
            EXPECT_EQ(dialog->m_apiPaths[n], bare.m_apiPaths[n]) << n;
        const size_t before = fake.Calls().size();
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // Nothing of its own to show: every item it holds is one of the framework's buttons.
        for (const CControlItem* item : dialog->GetItems())
            EXPECT_EQ(item->type, "button") << item->name.str();
        // Without a path there is nothing it could ask: the count is read once it stands.
        EXPECT_EQ(fake.Calls().size(), before);
        dialog->DestroyWindow();
    }
}

} // namespace
