/*
 * Builds the surroundings in which a real write-off dialog runs against a fake service, and gives
 * the tests the means to drive it and look behind it. SetUp publishes the session and the event
 * bus through the globals theSession and theEventManager, which TearDown clears again while both
 * objects still live. A test calls Open, then changes fields with Type and Pick and saves with
 * SaveAndWait; those helpers work on the current dialog, so Open has to come first. Sent and
 * QueryParams read back what reached the service, Ledger shows what was booked, and the page keeps
 * the events.
 */
#pragma once
// The statement write-off against the fake service: the real API client, the program's item
// windows with a payment-type constants group, a session with the journal options, the local
// store for the remembered account set, and a page that records the data-change events.

#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/store/ProgramStoreScope.h"
#include "tests/support/StoreStatements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The item windows of the program, with the payment types the service hands out at login.
class CStatementTestWindows : public CItemWindowsContext
{
  public:
    CStatementTestWindows()
    {
        for (const auto& [code, descr] : {std::pair{"cash", u8"现金"}, std::pair{"bank", u8"银行转账"},
                                          std::pair{"advanced", u8"预付款"}}) {
            CAPPParamItem* row = payments.AddObject("item");
            row->AddChild("code", code);
            row->AddChild("descr", reinterpret_cast<const char*>(descr));
        }
    }
    // Form fields get control ids as the program's item services hand them out.
    int TakeNextControlId(CMyDialog& owner) override { return owner.m_nextControlId++; }
    // Knows the one group payment_type and returns null for another name. The pointer leads into
    // this object, so the context has to outlive the windows that use it.
    const CAPPParamItem* FindConstantGroup(const char* type) override
    {
        return std::string(type) == "payment_type" ? &payments : nullptr;
    }
    CAPPParamItem payments;
};

// The session as the statement write-off reads it, with the data-change bus behind it.
class StatementBusEnvironment : public TestEnvironment
{
  public:
    bool PublishDataEvent(const CString& name, int code, UINT senderId, CAPPParamItem* params) override
    {
        // Without an event manager this reports failure instead of dereferencing null, which
        // matters before SetUp sets the global and after TearDown clears it.
        return theEventManager && theEventManager->Publish(name, code, senderId, params);
    }
    const CAPPParamItem* GetPermissionList() const override { return &rights; }
    const CAPPParamItem* GetDepartmentList() const override { return &departments; }
    bool SubscribeDataEvent(const CString& name, UINT dialogId) override
    {
        return theEventManager && theEventManager->Subscribe(name, dialogId);
    }
    void Grant(const char* right) { rights.AddObject("item")->AddChild("name", right); }
    bool IsRowColoringOff() const override { return rowColoringOff; }
    // Read from the session at each call rather than stored, so a test that flips vToJournal
    // between two dialogs gets the new answer at once.
    bool IsWriteOffToJournal() const override { return theSession && theSession->vToJournal; }
    CAPPParamItem rights;
    CAPPParamItem departments;
    bool rowColoringOff = false;
};

// A page that shows statements and records the events it hears ("name:code").
class CStatementEventPage : public CMyDialog
{
  public:
    CStatementEventPage() : CMyDialog(kTestTemplate, nullptr) {}
    void OnDataEvent(const CString& name, int code, CAPPParamItem* /*params*/) override
    {
        events.push_back(name.str() + ":" + std::to_string(code));
    }
    std::vector<std::string> events;
};

class StatementWriteOffTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        itemWindows.Install(&windows);
        DialogTestBase::SetUp();
        ASSERT_TRUE(store.Open());
        session = std::make_unique<CSession>();
        // The journal is on by default, which makes the account set required; a test that wants it
        // off changes the session before its next Open.
        session->vToJournal = true;
        session->employeeName = Utf8(u8"张会计");
        session->userName = "demo";
        session->departmentId = "12";
        theSession = session.get();
        InstallDialogEnvironment(&busEnvironment);
        bus.RegisterAllEvents();
        theEventManager = &bus;
        StartClientOnFake(client, fake, targets);
        busEnvironment.client = &client;
        ASSERT_TRUE(page.Create(kTestTemplate));
        // The page records just the names it subscribes to. A test for another table's events
        // needs its name added here, or events stays empty.
        for (const char* event : {"rz_shipping_order_statement", "rz_transfer_order_statement",
                                  "rz_drayage_statement", "rz_customer_bill"})
            (void)bus.Subscribe(event, page.GetDialogId());
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
        page.DestroyWindow();
        client.Stop();
        theEventManager = nullptr;
        theSession = nullptr;
        DialogTestBase::TearDown();
    }

    static std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

    // Opens the write-off of the statement as the list pages do, and waits for the statement.
    CRZFinanceVerificationStatementDlg& Open(const char* table, const std::string& id, int mode,
                                             bool byDocument = false, CMyListCtrl* lines = nullptr,
                                             const char* initialAmount = "")
    {
        // Replaces the previous dialog, so references returned by an earlier Open dangle from here
        // on.
        dialog = std::make_unique<CRZFinanceVerificationStatementDlg>();
        // Table, mode and grid are set before Create, because creating the window is what starts
        // the load or refuses the table.
        dialog->m_tableName = table;
        dialog->m_mode = mode;
        dialog->m_byDocument = byDocument ? 1 : 0;
        dialog->m_documentGrid = lines;
        dialog->m_initialAmount = initialAmount;
        dialog->m_editNew = 1;
        dialog->SetDialogSize(500, 450);
        dialog->SetRecordId(id.c_str());
        dialog->m_record.SetValue("department_id", "12");
        const size_t before = fake.CallCount();
        EXPECT_TRUE(dialog->Create(CRZFinanceVerificationStatementDlg::kTemplate, nullptr));
        // A refused dialog sends no query, so waiting for one would run into the ten-second limit.
        // Otherwise both conditions count: a call beyond those of earlier dialogs, and a number in
        // the record, which shows that the reply has arrived.
        if (!dialog->m_refused) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return fake.CallCount() > before && dialog->m_record.GetValue("number") != ""; },
                10000));
        }
        Settle();
        return *dialog;
    }
    // Lets replies on the way arrive.
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }
    std::string Value(const char* item) { return dialog->GetItemValue(dialog->m_tableName, item).str(); }
    void Type(const char* item, const char* text)
    {
        dialog->FindItemIn(dialog->m_tableName, item)->window->SetWindowText(text);
        platform::test::ProcessEvents();
    }
    void Pick(const char* item, const char* code)
    {
        auto* box = static_cast<CMyComboBox*>(dialog->FindItemIn(dialog->m_tableName, item)->window);
        box->SelectCode(code, TRUE);
        platform::test::ProcessEvents();
    }
    bool SaveEnabled()
    {
        const CControlItem* save = dialog->FindItemById(kCmdSave);
        return save && save->window && save->window->IsWindowEnabled();
    }
    // Presses 保存 and waits until the answer (or its loss) reached the dialog; the warning it
    // raises, if any, is read and dismissed.
    std::string SaveAndWait()
    {
        std::string warning;
        // Queued before the press, because a warning raised inside SendMessage runs its own modal
        // loop and the call wouldn't return until the box is closed.
        platform::test::PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        dialog->SendMessage(WM_COMMAND, 1901, 0);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !dialog->IsSaveInFlight(); }, 20000));
        Settle();
        // If no warning came, the action is still queued and holds a reference to the local
        // warning, so it has to go before this function returns.
        platform::test::ClearModalScript();
        return warning;
    }
    // Every item of the last request to the path, its fields as "name=value".
    std::vector<std::vector<std::string>> Sent(const std::string& path)
    {
        std::vector<std::vector<std::string>> sent;
        // Looks at the last request alone; earlier ones to the same path are counted with
        // fake.CallsTo. No request, or a body without items, gives an empty vector.
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return sent;
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        if (const CAPPParamItem* items = params.FindChild("items")) {
            for (const auto& item : items->children) {
                std::vector<std::string> fields;
                for (const auto& field : item->children)
                    fields.push_back(field->name + "=" + field->value);
                sent.push_back(fields);
            }
        }
        return sent;
    }
    std::vector<std::string> QueryParams(const std::string& path)
    {
        std::vector<std::string> out;
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return out;
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        for (const auto& child : params.children)
            if (child->name != "offset" && child->name != "rows")
                out.push_back(child->name + "=" + child->value);
        return out;
    }
    static bool Has(const std::vector<std::string>& fields, const std::string& field)
    {
        // Matches the whole text: amount=100 isn't found in a list that holds amount=100.00.
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    }
    StoreStatements Ledger() { return fake.Statements(); }

    // Members die in reverse order: dialog and page first, then the client, then the fake it talks
    // to, and windows last, after the scope that installed it. Reordering them could let an object
    // outlive what it refers to.
    CStatementTestWindows windows;
    ItemWindowsScope itemWindows; // put back last, after every window is gone
    ProgramStoreScope store;
    std::unique_ptr<CSession> session;
    StatementBusEnvironment busEnvironment;
    CRZEventManager bus;
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    CStatementEventPage page;
    std::unique_ptr<CRZFinanceVerificationStatementDlg> dialog;
};
