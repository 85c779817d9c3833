/*
 * Drives the order-based drayage statement window for the tests built on this fixture. SetUp
 * prepares the session, the rights and the dialog creators; OpenShell then creates the window and
 * pumps messages until a saved record has arrived. The accessors reach through the shell to its
 * info and goods pages, so they may be called only after OpenShell. PickOrders has to run before
 * the action that opens the picker, because it registers the picker's creator and queues the
 * action that answers it. What the picker was opened with is left in pickerArgs and existingProbe.
 */
#pragma once
// The drayage statement by order against the fake service: its frame opened as its list opens
// it, the info page and the goods tab inside, and a picker that hands back the drayage orders a
// test chooses.

#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementGoodsListSubPage.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementInfoSubDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementInfoSubPage.h"
#include "src/numbers/FixedPoint.h"
#include "tests/support/FakeServiceDrayageStatements.h"

class DrayageOrderStatementTest : public StatementWriteOffTest
{
  protected:
    static constexpr const char* kTable = "RZ_DRAYAGE_ORDER_STATEMENT";

    static void SetUpTestSuite()
    {
        // The container is global, so an earlier suite may have left the definitions loaded. The
        // goods list's UI table is the probe, and only its absence costs a clear and a full
        // reload.
        if (theTableContainer.FindUITable("ui_table_rz_drayage_order_goods_list") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        StatementWriteOffTest::SetUp();
        for (const char* id : {"12", "9"})
            session->departmentList->AddObject("item")->AddChild("id", id);
        session->companyName = Utf8(u8"顺远物流");
        RegisterFinanceCreators();
        for (const char* right : {"rz_drayage_order_statement_new", "rz_drayage_order_statement_update",
                                  "rz_drayage_order_statement_invalid"})
            busEnvironment.Grant(right);
    }
    void TearDown() override
    {
        // The shell is null when a test never opened one, and has no handle when the test closed
        // it. The window goes first, while its C++ object still exists.
        if (shell && shell->GetSafeHwnd())
            shell->DestroyWindow();
        shell.reset();
        // An empty creator replaces what a test registered. The picker's creator captures this
        // fixture and must not be called once the fixture is gone.
        for (const char* name : {"CRZTMSSelectOrderForAddDlg", "CRZTMSDrayageOrderDlg"})
            RegisterDialogCreator(name, {});
        StatementWriteOffTest::TearDown();
    }
    // A new statement (null), or a saved one as its list opens it, with its lines and goods in.
    CRZFinanceDrayageOrderStatementDlg& OpenShell(const char* id)
    {
        shell = std::make_unique<CRZFinanceDrayageOrderStatementDlg>();
        shell->SetDialogSize(1200, 740);
        if (id == nullptr)
            shell->m_editNew = 1;
        else
            shell->SetRecordId(id);
        // Set before Create, for new and saved statements alike, so the department is in the
        // record while the window builds itself.
        shell->m_record.SetValue("department_id", "12");
        EXPECT_TRUE(shell->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
        if (id != nullptr) {
            // Header and lines are both waited for: a filled number shows that the header has
            // come. A timeout fails the test but still returns the shell.
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return Info().AreLinesComplete() && !Info().m_record.GetValue("number").IsEmpty(); },
                15000));
        }
        Settle();
        return *shell;
    }
    CRZFinanceDrayageOrderStatementInfoSubDlg& Info() { return shell->InfoPage()->Info(); }
    CRZFinanceDrayageOrderStatementGoodsListSubPage& Goods() { return *shell->GoodsPage(); }
    std::string Header(const char* name) { return Info().GetItemValue(Info().m_tableName, name).str(); }
    // Counts the records held for the item table, not the rows the grid displays.
    size_t Lines() { return Info().FindTableContainer(Info().m_itemTable)->Records().size(); }
    CMyListCtrl* LineGrid()
    {
        return dynamic_cast<CMyListCtrl*>(Info().FindItem(Info().m_itemTable)->window);
    }
    CMyListCtrl* GoodsGrid()
    {
        return dynamic_cast<CMyListCtrl*>(
            Goods().FindItem(CRZFinanceDrayageOrderStatementGoodsListSubPage::kGoodsList)->window);
    }
    // The drayage order ids of the goods rows shown, in order.
    std::vector<std::string> GoodsOrders()
    {
        std::vector<std::string> orders;
        CMyListCtrl* grid = GoodsGrid();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            orders.push_back(grid->GetItemDataAt(pos)->GetValue("drayage_order_id").str());
        return orders;
    }
    void WaitForGoods()
    {
        (void)platform::test::PumpUntil([&] { return Goods().PendingOrders() == 0; }, 15000);
        Settle();
    }
    // The picker hands back these drayage orders (fields as given) and records what it was told.
    void PickOrders(std::vector<std::map<std::string, std::string>> orders)
    {
        RegisterDialogCreator("CRZTMSSelectOrderForAddDlg", [this](const DialogOpenArgs& args) {
            pickerArgs = args;
            auto picker = std::make_unique<CTransportDocumentPicker>();
            ApplyDialogOpenArgs(*picker, args);
            return std::unique_ptr<CMyDialog>(std::move(picker));
        });
        // Runs once the picker is open, after PickOrders has returned, hence orders is captured by
        // value.
        platform::test::PushModalAction([this, orders](HWND box) {
            auto* picker = static_cast<CTransportDocumentPicker*>(CWnd::FromHandle(box));
            // A test seeds the keys beforehand and each value is overwritten with the picker's
            // answer; an empty map asks nothing.
            for (const auto& [key, unused] : existingProbe)
                existingProbe[key] = picker->IsExistingKey(key.c_str()) != FALSE;
            for (const auto& fields : orders) {
                auto* document = new CRZTable;
                for (const auto& [name, value] : fields)
                    document->SetValue(name.c_str(), value.c_str());
                picker->m_selectedRecords.AddTable(document);
            }
            // The selection must be complete before this ends the modal loop. With no orders the
            // picker still returns OK, with nothing selected.
            picker->EndDialog(IDOK);
        });
    }
    // Amounts are compared as whole cents, so "120.50" becomes 12050 and no floating point is
    // involved.
    static long long Cents(const std::string& text) { return ParseFixedPoint(text, 2); }
    FakeService::OrderStatementBook& Book() { return fake.OrderStatements(); }

    std::unique_ptr<CRZFinanceDrayageOrderStatementDlg> shell;
    DialogOpenArgs pickerArgs;
    std::map<std::string, bool> existingProbe;
};
