/*
 * Puts a write-off page on a sample list and gives the tests the tools to open, steer and read it.
 * The page's constructor fixes the order table, API paths, buttons and columns; the fixture
 * registers the layout the list refers to, creates the page and waits until its rows have arrived.
 * The two menu builders are overridden to note the call and then run the base, so a test can tell
 * whether a menu was asked for. Tests name rows by document number, which RowOf turns into the
 * grid's row id.
 */
#pragma once
// A sample write-off list page for the tests: the write-off base configured for one order table
// on the fake service's sample write-off documents, with the write-off buttons, a layout that
// names its fee columns, and a subclass message-map entry of its own.

#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "platform/windows/Menu.h"
#include "src/text/Encoding.h"

inline constexpr const char* kWriteOffList = "ui_table_finance_verification_sample";
inline constexpr int kWriteOffButtons[] = {1501, 1502, 1503, 1528, 1810, 1811, 1812};
// The sample page binds this batch command to a handler of its own.
inline constexpr UINT kOwnBatchCommand = 32773;

// The layout of the sample list: the fee columns its commands close, with their captions.
inline void RegisterWriteOffLayout()
{
    static const UITableRecipe recipe{kWriteOffList};
    // The container is global and may still hold the layout from an earlier call, so it is
    // searched before a new one is built.
    UITableDef* layout = theTableContainer.FindUITable(recipe.name);
    if (!layout)
        layout = theTableContainer.BuildUITable(recipe);
    // Two columns share the caption 货损; only the names c_damaged_fee and o_damaged_fee tell them
    // apart.
    static constexpr struct {
        const char* name;
        const char8_t* caption;
    } kColumns[] = {
        {"prepay", u8"现付"},        {"collect", u8"到付"},         {"monthly", u8"月结"},
        {"other_fee", u8"其他费"},   {"c_collect", u8"代收运费"},   {"collection_fee", u8"代收货款"},
        {"fee_1", u8"费用1"},        {"r_total_fee", u8"分流费"},   {"c_damaged_fee", u8"货损"},
        {"o_damaged_fee", u8"货损"}, {"collect_card", u8"货到打卡"}};
    for (const auto& column : kColumns) {
        // The literals are UTF-8 and become GBK here, the encoding in which the menus' captions
        // are read back.
        CString caption = Utf8Text(column.caption);
        Utf8ToGbk(caption);
        (void)layout->AddColumn(column.name, caption, "money", 80);
    }
}

class CSampleWriteOffPage : public CRZFinanceVerificationSubDlg
{
  public:
    CSampleWriteOffPage(CWnd* parent, const char* table) : CRZFinanceVerificationSubDlg(parent)
    {
        m_tableName = table;
        m_mainListName = kWriteOffList;
        m_apiPaths[kPathMainQuery] = "/api/queryRZFinanceVerification";
        m_apiPaths[kPathClose] = "/api/closeRZShippingOrder";
        m_apiPaths[kPathUnclose] = "/api/uncloseRZShippingOrder";
        m_queryType = "fee|finance";
        list = AddSampleListForm(*this, {std::begin(kWriteOffButtons), std::end(kWriteOffButtons)},
                                 {4, 40, 22, 42, true}, kWriteOffList,
                                 {"number", "consignor_name", "prepay", "collect", "monthly", "other_fee",
                                  "c_collect", "accounting_voucher", "is_rebate_closed", "wms_order_state"},
                                 CRect(0, 0, 96, 0), table);
        // Ties the list to the registered layout. A test that wants the columns passed above
        // clears this before Create.
        list->ui_table = kWriteOffList;
    }
    void OnLayout() override
    {
        PlaceQueryItem(list, 4, 96);
        CRZFinanceVerificationSubDlg::OnLayout();
    }
    BOOL OnInitDialog() override
    {
        GetOrAddTableContainer(*list);
        return CRZFinanceVerificationSubDlg::OnInitDialog();
    }
    void BuildVerifyMenu(CPoint point) override
    {
        // Noted before the base runs, so the count holds whatever answer the menu gets.
        menuAt.push_back(point);
        CRZFinanceVerificationSubDlg::BuildVerifyMenu(point);
    }
    void BuildBatchVerifyMenu() override
    {
        ++batchMenus;
        CRZFinanceVerificationSubDlg::BuildBatchVerifyMenu();
    }
    void OnOwnBatch() { ++ownBatches; }

    CMyListCtrl* Grid() { return GetMainListControl(); }
    // Goes from position to row id to record, since positions and ids are different numbers.
    // Returns 0 when there is no grid or no row has the number.
    int RowOf(const char* number)
    {
        CMyListCtrl* grid = Grid();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    // Uses the grid without a check, so the page must have been created first.
    CRZTable* RecordOf(const char* number) { return Grid()->GetItemData(RowOf(number)); }

    CControlItem* list;
    std::vector<CPoint> menuAt;
    int batchMenus = 0;
    int ownBatches = 0;

  protected:
    DECLARE_MESSAGE_MAP()
};

// One item of a menu as shown: its id, caption (GBK) and whether it is greyed.
struct ShownItem {
    UINT id;
    std::string caption;
    bool grey;
};

// Reads the popup at position 0 of the menu; a menu without one gives an empty list.
inline std::vector<ShownItem> ShownItems(CMenu& menu)
{
    std::vector<ShownItem> items;
    CMenu* popup = menu.GetSubMenu(0);
    for (UINT pos = 0; popup && pos < popup->GetMenuItemCount(); ++pos) {
        const UINT state = popup->GetMenuState(pos, MF_BYPOSITION);
        CString text;
        (void)popup->GetMenuString(pos, text, MF_BYPOSITION);
        items.push_back({popup->GetMenuItemID(static_cast<int>(pos)), text.str(), (state & MF_GRAYED) != 0});
    }
    return items;
}

class WriteOffPageTest : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        // The base fixture goes first; the layout must be in place before a test creates a page.
        TmsListPageTest::SetUp();
        RegisterWriteOffLayout();
    }
    std::unique_ptr<CSampleWriteOffPage> OpenWriteOffPage(const char* table, int dcMode = 0, int embedded = 0)
    {
        auto page = std::make_unique<CSampleWriteOffPage>(&host, table);
        // Both values are set before Create, because OnInitDialog already runs inside it.
        page->m_dcMode = dcMode;
        page->dc_embedded = embedded;
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Waits for the sample's five rows. The checks are EXPECT because ASSERT cannot be used in
        // a function that returns a value.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->Grid()->GetItemCount() == 5; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static void Current(CSampleWriteOffPage& page, const char* number)
    {
        CMyListCtrl* grid = page.Grid();
        // A null number passes -1 and leaves no current row. Otherwise the row id is turned back
        // into a position, which is what SetCurSel takes.
        grid->SetCurSel(number ? grid->GetRowIndex(page.RowOf(number)) : -1);
        platform::test::ProcessEvents();
    }
    static void TickRows(CSampleWriteOffPage& page, std::initializer_list<const char*> numbers)
    {
        CMyListCtrl* grid = page.Grid();
        // Clears earlier ticks, so exactly the given rows end up ticked.
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(page.RowOf(number), 0, 1);
    }
    // The row menu of the current row, as the page shows it.
    static std::vector<ShownItem> RowMenu(CSampleWriteOffPage& page)
    {
        CMenu menu;
        // A page that declines to make the menu is reported as an empty list.
        if (!page.MakeVerifyMenu(menu))
            return {};
        return ShownItems(menu);
    }
    static std::vector<ShownItem> BatchMenu(CSampleWriteOffPage& page)
    {
        CMenu menu;
        if (!page.MakeBatchVerifyMenu(menu))
            return {};
        return ShownItems(menu);
    }
    // Sends a command to the page the way a chosen menu item does.
    static void Choose(CSampleWriteOffPage& page, UINT id) { page.SendMessage(WM_COMMAND, id, 0); }
};
