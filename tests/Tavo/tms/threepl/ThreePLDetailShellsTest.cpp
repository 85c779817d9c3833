// The 3PL order and settlement detail dialogs are made by class name with their table, state
// field and paths, and open as empty forms.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/threepl/ThreePLCreators.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Makes each dialog through the class-name factory and compares its table, state field and four
// API paths with a row of literals or, where the row holds null, with a plain CRZBaseDlg built
// beside it. SetUp registers the 3PL creators before a name is asked for. Each dialog of the table
// is then created as a window on the host, searched for an order form item and destroyed.
class ThreePLDetailShellsTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        RegisterThreePLCreators();
    }
};

TEST_F(ThreePLDetailShellsTest, TheOrderAndSettlementShellsOpenEmptyWithTheirConfiguration)
{
    const struct {
        const char* name;
        const char* table;
        const char* state;
        const char* query;
        const char* insert;
        const char* update;
        const char* invalidate;
    } cases[] = {
        {"CRZTMS3PLOrderDlg", "RZ_3PL_ORDER", "od_state", "/api/query3PLOrder", "/api/insert3PLOrder",
         "/api/update3PLOrder", "/api/invalid3PLOrder"},
        // The settlement shell keeps the base's configuration (compared below).
        {"CRZTMSSettlementItemDlg", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    const CRZBaseDlg base(CRZBaseDlg::kEmptyTemplate, &host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 600;
        args.height = 400;
        std::unique_ptr<CMyDialog> dialog = CreateDialogByName(c.name, args);
        ASSERT_NE(dialog, nullptr);
        // Null in a case row means inherited: the settlement row is null throughout, so its six
        // values are compared with whatever the base holds now, and a changed base default needs
        // no edit here.
        const auto expected = [](const char* own, const CString& inherited) {
            return own != nullptr ? std::string(own) : inherited.str();
        };
        // Read before Create, so these values have to be in place once the factory returns.
        EXPECT_EQ(dialog->m_tableName.str(), expected(c.table, base.m_tableName));
        EXPECT_EQ(dialog->m_stateField.str(), expected(c.state, base.m_stateField));
        EXPECT_EQ(dialog->m_apiPaths[kPathMainQuery].str(),
                  expected(c.query, base.m_apiPaths[kPathMainQuery]));
        EXPECT_EQ(dialog->m_apiPaths[kPathInsert].str(), expected(c.insert, base.m_apiPaths[kPathInsert]));
        EXPECT_EQ(dialog->m_apiPaths[kPathUpdate].str(), expected(c.update, base.m_apiPaths[kPathUpdate]));
        EXPECT_EQ(dialog->m_apiPaths[kPathInvalidate].str(),
                  expected(c.invalidate, base.m_apiPaths[kPathInvalidate]));
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        // No form of its own.
        EXPECT_EQ(dialog->FindItem("RZ_3PL_ORDER"), nullptr);
        dialog->DestroyWindow();
    }
    // Made with default arguments and never created as a window: caption height and background
    // must hold from the making alone.
    const std::unique_ptr<CMyDialog> order = CreateDialogByName("CRZTMS3PLOrderDlg", DialogOpenArgs{});
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->m_captionHeight, 32);
    EXPECT_EQ(order->m_backgroundColor, RGB(239, 239, 239));
}

} // namespace
