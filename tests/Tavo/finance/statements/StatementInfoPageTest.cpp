// The statement info page base on a sample waybill statement page: lines counted under their
// counterpart with the top one shown as the customer, the formula of three toggles, the buttons
// by state, the remaining amount of an edited line, and the write-off line by line.

#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/RZFinanceStatementInfoSubDlg.h"
#include "platform/base/CodePage.h"
#include "platform/windows/DialogTemplate.h"
#include "src/numbers/FixedPoint.h"

namespace
{

constexpr const char* kInfoLines = "RZ_SHIPPING_ORDER_STATEMENT_ITEM";

// A concrete page built in code: the constructor sets the table names, paths and controls that the
// base class works with, and the helpers let tests add lines and read the grid and buttons.
class CSampleInfoPage : public CRZFinanceStatementInfoSubDlg
{
  public:
    CSampleInfoPage() : CRZFinanceStatementInfoSubDlg(nullptr)
    {
        m_tableName = "RZ_SHIPPING_ORDER_STATEMENT";
        m_itemTable = kInfoLines;
        m_mainListName = kInfoLines;
        m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderStatement";
        m_apiPaths[kPathUpdate] = "/api/updateRZSOrderStatement";
        SetDialogSize(1000, 600);
        auto* form = new CControlItem;
        form->name = m_tableName;
        form->type = "table";
        form->db_type = "table";
        AddItem(form);
        int x = 10;
        for (const char* field : {"id", "customer_name", "customer_phone"}) {
            CControlItem* item = form->AddItem(field, field, nullptr, "string", "edit", 0);
            item->value_rc.SetRect(x, 10, x + 150, 32);
            x += 160;
        }
        x = 10;
        for (const char* toggle : {"add_increase_fee", "sub_decrease_fee", "sub_rebate"}) {
            CControlItem* item = form->AddItem(toggle, toggle, "0", "bool", "checkbox", 0);
            item->value_rc.SetRect(x, 40, x + 150, 62);
            x += 160;
        }
        CControlItem* notice = AddTextItem(500, 40, 400, 22, "notice", "");
        notice->type = "edit";
        list = new CControlItem;
        list->type = "list";
        list->name = kInfoLines;
        list->value_rc = CRect(10, 120, 980, 540);
        // Only c_amount is a money column; r_amount, although it shows an amount, is a plain
        // string here.
        for (const char* column : {"number", "consignor_name", "c_amount", "r_amount", "is_closed"})
            (void)list->AddItem(column, column, nullptr,
                                std::string(column) == "c_amount" ? "money" : "string", "edit", 0);
        AddItem(list);
        x = 10;
        // Each button's caption is its own command id, and Enabled() finds it by that id.
        for (const int id : {1501, 1533, 1938, 1901, 1937, 1912, 1903, 1902}) {
            AddButtonItem("small_button", std::to_string(id).c_str(), id, x, 80, 60, 24);
            x += 64;
        }
    }
    BOOL OnInitDialog() override
    {
        GetOrAddTableContainer(*list);
        return CRZFinanceStatementInfoSubDlg::OnInitDialog();
    }
    // Replaces the base calculation with a counter, so tests can see that totals were asked for
    // without any being computed.
    void ComputeTotals() override { ++totalsRuns; }
    // Null until the list has a window, or if that window is not a CMyListCtrl.
    CMyListCtrl* Grid() { return dynamic_cast<CMyListCtrl*>(list->window); }
    // The phone is derived from the line number, Y2 giving 0571-Y2, so a test can tell which line
    // a shown phone came from.
    void AddLine(const char* number, const char* consignor, const char* amount, const char* closed = "0")
    {
        auto* line = new CRZTable;
        line->SetValue("number", number);
        line->SetValue("consignor_name", consignor);
        line->SetValue("consignor_phone", (std::string("0571-") + number).c_str());
        line->SetValue("c_amount", amount);
        line->SetValue("is_closed", closed);
        AddItemRow(list, line);
    }
    // False also covers an id with no item and an item with no window yet, not just a disabled
    // button.
    bool Enabled(int id)
    {
        const CControlItem* item = FindItemById(id);
        return item && item->window && item->window->IsWindowEnabled();
    }

    CControlItem* list;
    int totalsRuns = 0;
};

class StatementInfoPageTest : public StatementWriteOffTest
{
  protected:
    // Creates the page on the first ledger statement and returns once its record has loaded. The
    // record id and department are set before Create, and the template is registered first because
    // Create refers to it by id. The `page` passed as parent is not the sample page, which the
    // tests hold in a local of the same name.
    CSampleInfoPage& OpenPage()
    {
        // The sub-page template the hosting sheets give their pages, as a plain child.
        DialogTemplate child;
        child.id = CRZFinanceStatementInfoSubDlg::kTemplate;
        child.style = WS_CHILD | WS_VISIBLE;
        RegisterDialogTemplate(child);
        info = std::make_unique<CSampleInfoPage>();
        info->SetRecordId(Ledger().Ids("RZ_SHIPPING_ORDER_STATEMENT").front().c_str());
        info->m_record.SetValue("department_id", "12");
        EXPECT_TRUE(info->Create(CRZFinanceStatementInfoSubDlg::kTemplate, &page));
        info->MoveWindow(0, 0, 1000, 600);
        // The record counts as loaded when its number is filled; the wait gives up after 10
        // seconds and fails the test.
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return info->m_record.GetValue("number") != ""; }, 10000));
        Settle();
        return *info;
    }
    void TearDown() override
    {
        // The window goes while its object still exists, and both go before the base fixture is
        // torn down. A test that never opened the page has a null info.
        if (info && info->GetSafeHwnd())
            info->DestroyWindow();
        info.reset();
        StatementWriteOffTest::TearDown();
    }
    std::unique_ptr<CSampleInfoPage> info;
};

// Counts run A 1, then A 1 and B 1, then B 2 against A 1, so the customer changes only when B
// leads outright.
TEST_F(StatementInfoPageTest, TheCounterpartWithMostLinesBecomesTheCustomer)
{
    auto& page = OpenPage();
    page.AddLine("Y1", "A", "10.00");
    EXPECT_EQ(page.GetItemValue(page.m_tableName, "customer_name"), CString("A"));
    page.AddLine("Y2", "B", "20.00");
    EXPECT_EQ(page.GetItemValue(page.m_tableName, "customer_name"),
              CString("A")); // a tie keeps the first name
    page.AddLine("Y3", "B", "30.00");
    EXPECT_EQ(page.GetItemValue(page.m_tableName, "customer_name"), CString("B"));
    // B's phone comes from its first line, Y2, not from Y3, which tipped the count.
    EXPECT_EQ(page.GetItemValue(page.m_tableName, "customer_phone"), CString("0571-Y2"));
    EXPECT_EQ(page.Grid()->GetItemCount(), 3);
}

TEST_F(StatementInfoPageTest, TheFormulaFollowsItsThreeTogglesInEveryMode)
{
    auto& page = OpenPage();
    page.SetItemValue(page.m_tableName, "add_increase_fee", "1");
    page.SetItemValue(page.m_tableName, "sub_rebate", "1");
    // Both toggles are set beforehand and one notification follows, yet the text must show both
    // terms. The untouched sub_decrease_fee stays at 0 and adds none.
    page.OnItemModified(25, page.FindItemIn(page.m_tableName, "sub_rebate")->id);
    EXPECT_EQ(platform::Utf8ToGbkString(page.FindItem("notice")->GetValue().str()),
              std::string("应收金额=回付+月结+欠付＋增款－回扣"));
    EXPECT_GE(page.totalsRuns, 1);
}

TEST_F(StatementInfoPageTest, ButtonsAndTheGridFollowTheStatementsState)
{
    auto& page = OpenPage();
    const struct {
        const char* state;
        const char* closed;
        bool writeOff;
        bool modify;
    } cases[] = {
        {"done", "0", true, false},
        {"done", "1", false, false},
        {"verified", "0", false, false},
        {"waiting", "0", false, true},
    };
    // The record is changed directly, so UpdateButtons has to be called for each case. Keep the
    // waiting case last: the checks after the loop rely on the state it leaves behind.
    for (const auto& c : cases) {
        page.m_record.SetValue("statement_state", c.state);
        page.m_record.SetValue("is_closed", c.closed);
        page.UpdateButtons();
        EXPECT_EQ(page.Enabled(1501), c.writeOff) << c.state << c.closed;
        EXPECT_EQ(page.Enabled(1938), c.modify) << c.state << c.closed;
    }
    // Waiting without a current line: 添加 yes, 删除 no.
    EXPECT_TRUE(page.Enabled(1912));
    EXPECT_FALSE(page.Enabled(1903));
}

TEST_F(StatementInfoPageTest, AnEditedCurrentAmountShowsWhatRemainsOfTheStoredOne)
{
    auto& page = OpenPage();
    page.AddLine("Y1", "A", "100.00");
    CMyListCtrl* grid = page.Grid();
    const int rowId = grid->GetRowId(0);
    const int amount = grid->FindColumnByName("c_amount")->m_index;
    for (const auto& [typed, rest] : {std::pair{"80.00", 2000LL}, std::pair{"30", 7000LL}}) {
        grid->SetItemText(rowId, amount, typed);
        // The test reports the edit itself, passing the cell's column and row id packed into one
        // parameter.
        page.OnListRowChanged(page.list->id, MakeGridCellParam(amount, rowId));
        EXPECT_EQ(ParseFixedPoint(grid->GetItemTextByName(rowId, "r_amount").str(), 2), rest) << typed;
    }
}

TEST_F(StatementInfoPageTest, TheLineByLineWriteOffTakesTheGridAndItsCurrentTotal)
{
    auto& page = OpenPage();
    page.AddLine("Y1", "A", "100.00");
    page.AddLine("Y2", "A", "23.45");
    int mode = 0;
    int byDocument = 0;
    CMyListCtrl* lines = nullptr;
    std::string amount;
    // Queued before the command because the dialog is modal: the action runs while it is open,
    // copies out what the checks need, and ends it so that OnCommandId can return. The cast is
    // unchecked and relies on command 1533 opening this dialog type.
    platform::test::PushModalAction([&](HWND box) {
        auto* dialog = static_cast<CRZFinanceVerificationStatementDlg*>(CWnd::FromHandle(box));
        mode = dialog->m_mode;
        byDocument = dialog->m_byDocument;
        lines = dialog->m_documentGrid;
        amount = dialog->m_initialAmount.str();
        dialog->EndDialog(IDCANCEL);
    });
    page.OnCommandId(0, 1533);
    EXPECT_EQ(mode, 1533);
    EXPECT_EQ(byDocument, 1);
    EXPECT_EQ(lines, page.Grid());
    // Compared with the grid's own total of the two lines, 100.00 and 23.45, instead of a literal.
    // The check for a non-empty amount keeps two empty strings from passing as equal.
    EXPECT_EQ(amount, page.Grid()->GetColumnTotal("c_amount"));
    EXPECT_FALSE(amount.empty());
}

} // namespace
