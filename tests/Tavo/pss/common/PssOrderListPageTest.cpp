// The purchase-order and the sales-order lists are one page read from two rows: each list asks
// its own path, shows its own columns and stock-move buttons, opens its own editor and moves
// stock through its own path, never the other list's.

#include "tests/Tavo/pss/PssPageSample.h"
#include "tests/support/FakeServicePss.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/pss/orders/RZPSSPurchaseOrderMgSubDlg.h"
#include "Tavo/pss/sales/RZPSSSalesOrderMgSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace
{

using PssOrderListPageTest = PssPageTest;

struct ListCase {
    const char* className;
    std::span<const char* const> rights;
    const char* queryPath;
    const char* otherQueryPath;
    const char* ownColumn;   // a column only this list has
    const char* otherColumn; // one only the other list has
    int move;
    int reverseMove;
    const char* moveCaption;
    int otherMove; // the other list's stock move: absent here
    const char* movePath;
    const char* question;
    const char* editor;
    const char* editorKind;
};

std::vector<std::string> ColumnsOf(CMyDialog& page, const char* list)
{
    std::vector<std::string> names;
    if (const CControlItem* item = page.FindItem(list)) {
        for (const CControlItem* column : item->GetChildren())
            names.push_back(column->name.str());
    }
    return names;
}

// The position of an approved order, neither verified nor invalidated; -1 for none.
int ApprovedRow(CMyListCtrl& grid)
{
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        const CRZTable* row = grid.GetItemData(grid.GetRowId(pos));
        if (row->GetValue("pss_state") == "3" && row->GetValue("is_verified") != "1" &&
            row->GetValue("is_invalid") != "1")
            return pos;
    }
    return -1;
}

TEST_F(PssOrderListPageTest, EachListAsksShowsOpensAndMovesStockThroughItsOwnRow)
{
    const ListCase cases[] = {
        {"CRZPSSPurchaseOrderMgSubDlg", kPssOrderRights, "/api/queryPSSPOrder", "/api/queryPSSSOrder",
         "in_time", "out_time", kCmdStockIn, kCmdCancelStockIn, "入库", kCmdStockOut, "/api/inPSSPOrder",
         "的入库单做【入库】操作吗？", "CRZPSSPurchaseOrderDlg", "purchase"},
        {"CRZPSSSalesOrderMgSubDlg", kPssSalesOrderRights, "/api/queryPSSSOrder", "/api/queryPSSPOrder",
         "out_time", "in_time", kCmdStockOut, kCmdCancelStockOut, "出库", kCmdStockIn, "/api/outPSSSOrder",
         "的出库单做【出库】操作吗？", "CRZPSSSalesOrderDlg", "sales"},
    };
    std::vector<std::string> opened;
    CString openedKind;
    for (const char* editor : {"CRZPSSPurchaseOrderDlg", "CRZPSSSalesOrderDlg"})
        RegisterDialogCreator(editor, [&, editor](const DialogOpenArgs& args) {
            opened.push_back(editor);
            openedKind = args.GetField("order_type");
            return std::unique_ptr<CMyDialog>();
        });
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.className);
        for (const char* right : c.rights)
            pss.Grant(right);
        const size_t otherQueries = fake.CallsTo(c.otherQueryPath).size();
        auto page = Make<CRZPSSOrderListPage>(c.className, {}, CRZMainClientSubDlg::kTemplate);
        ASSERT_TRUE(page);
        page->MoveWindow(0, 0, 1180, 620);
        CMyListCtrl* grid = page->GetMainListControl();
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid && grid->GetItemCount() > 0; }, 10000));
        EXPECT_FALSE(fake.CallsTo(c.queryPath).empty());
        EXPECT_EQ(fake.CallsTo(c.otherQueryPath).size(), otherQueries);

        const std::vector<std::string> columns = ColumnsOf(*page, page->Variant().page.mainList);
        EXPECT_NE(std::ranges::find(columns, c.ownColumn), columns.end());
        EXPECT_EQ(std::ranges::find(columns, c.otherColumn), columns.end());

        const CControlItem* move = page->FindItemById(c.move);
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->displayname, c.moveCaption);
        EXPECT_NE(page->FindItemById(c.reverseMove), nullptr);
        EXPECT_EQ(page->FindItemById(c.otherMove), nullptr);

        // An approved order current: viewing it opens this list's editor for this list's kind.
        const int approved = ApprovedRow(*grid);
        ASSERT_GE(approved, 0);
        grid->SetCurSel(approved);
        platform::test::ProcessEvents();
        opened.clear();
        page->OnListActivate(0, 0);
        EXPECT_EQ(opened, std::vector<std::string>{c.editor});
        EXPECT_EQ(openedKind, c.editorKind);

        // The stock move asks about this list's note and goes to this list's path.
        questions.clear();
        AnswerQuestion(false);
        page->OnCommandId(0, c.move);
        platform::test::ClearModalScript();
        ASSERT_EQ(questions.size(), 1U);
        EXPECT_NE(questions[0].find(c.question), std::string::npos) << questions[0];
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(c.movePath).size();
        page->OnCommandId(0, c.move);
        EXPECT_TRUE(AwaitPost(c.movePath, before + 1));
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
    for (const char* editor : {"CRZPSSPurchaseOrderDlg", "CRZPSSSalesOrderDlg"})
        RegisterDialogCreator(editor, {});
}

// A command whose button the user's rights leave out is refused when it comes from a key or a
// post too: nothing is asked and the service receives nothing, where the right's holder is asked
// and the order goes.
TEST_F(PssOrderListPageTest, ACommandWithoutItsRightIsRefusedHoweverItComes)
{
    struct RightCase {
        const char* className;
        std::span<const char* const> rights;
        const char* right;
        int command;
        const char* path;
        const char* ticked;  // the order ticked, or null
        const char* current; // the current order, or null
    };
    const RightCase cases[] = {
        {"CRZPSSPurchaseOrderMgSubDlg", kPssOrderRights, "pss_p_order_submit", kCmdSubmit,
         "/api/submitPSSPOrder", "CG20261201001", nullptr},
        {"CRZPSSPurchaseOrderMgSubDlg", kPssOrderRights, "pss_p_order_in", kCmdStockIn, "/api/inPSSPOrder",
         nullptr, "CG20261203002"},
        {"CRZPSSSalesOrderMgSubDlg", kPssSalesOrderRights, "pss_s_order_approve", kCmdApprove,
         "/api/approvePSSSOrder", "XS20261223005", nullptr},
        {"CRZPSSSalesOrderMgSubDlg", kPssSalesOrderRights, "pss_s_order_out", kCmdStockOut,
         "/api/outPSSSOrder", nullptr, "XS20261218002"},
    };
    for (const RightCase& c : cases) {
        // Without the right first, so that the order is still in the state the command takes.
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(c.right) + (held ? " held" : " withheld"));
            pss.rights.children.clear();
            for (const char* right : c.rights) {
                if (held || std::string(right) != c.right)
                    pss.Grant(right);
            }
            auto page = Make<CRZPSSOrderListPage>(c.className, {}, CRZMainClientSubDlg::kTemplate);
            ASSERT_TRUE(page);
            page->MoveWindow(0, 0, 1180, 620);
            CMyListCtrl* grid = page->GetMainListControl();
            ASSERT_TRUE(platform::test::PumpUntil([&] { return grid && grid->GetItemCount() > 0; }, 10000));
            EXPECT_EQ(page->FindItemById(c.command) != nullptr, held);
            grid->UncheckAll();
            grid->SetCurSel(-1);
            for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
                const CString number = grid->GetItemData(grid->GetRowId(pos))->GetValue("order_number");
                if (c.ticked != nullptr && number == c.ticked)
                    grid->SetCheck(grid->GetRowId(pos), 0, 1);
                if (c.current != nullptr && number == c.current)
                    grid->SetCurSel(pos);
            }
            platform::test::ProcessEvents();
            questions.clear();
            AnswerQuestion(true);
            const size_t before = fake.CallsTo(c.path).size();
            page->OnCommandId(0, c.command);
            if (held) {
                EXPECT_TRUE(AwaitPost(c.path, before + 1));
                EXPECT_EQ(questions.size(), 1U);
            } else {
                EXPECT_TRUE(WaitUntilDone(client));
                EXPECT_EQ(fake.CallsTo(c.path).size(), before);
                EXPECT_TRUE(questions.empty());
            }
            platform::test::ClearModalScript();
            page->DestroyWindow();
        }
    }
}

} // namespace
