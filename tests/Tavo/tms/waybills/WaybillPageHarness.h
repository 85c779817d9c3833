#pragma once
// The waybill management page against the fake service's sample waybills, in a session with
// two departments and the rights the tests grant, with helpers that tick rows, read the
// buttons and menus and record the dialogs the page opens.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/framework/print/BatchPrintJob.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderMgSubDlg.h"
#include "platform/windows/Menu.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The batch print window as the tests see it: what each job handed it.
class CRecordingBatchPrint : public CMyDialog, public CBatchPrintJobTarget
{
  public:
    struct Job {
        int mode;
        std::vector<std::map<std::string, std::string>> documents;
    };
    CRecordingBatchPrint() : CMyDialog(CRZMainClientSubDlg::kEditorTemplate, nullptr) {}
    void TakePrintJob(int outputMode, std::vector<std::unique_ptr<CRZTable>> documents) override
    {
        Job job{outputMode, {}};
        for (const auto& document : documents) {
            std::map<std::string, std::string> fields;
            for (const char* name :
                 {"id", "number", "name", "print_type", "temp_id", "order_type", "bill_type"})
                fields[name] = document->GetValue(name).str();
            job.documents.push_back(fields);
        }
        jobs.push_back(job);
    }
    std::vector<Job> jobs;
};

// The session of the waybill pages: the transport session with the account's privilege mask.
class WaybillEnvironment : public TmsEnvironment
{
  public:
    WaybillEnvironment() { events.RegisterAllEvents(); }
    UINT GetPrivilegeMask() const override { return privilegeMask; }
    // The pages subscribe on a bus the tests publish on as the main window does.
    bool SubscribeDataEvent(const CString& name, UINT dialogId) override
    {
        return events.Subscribe(name, dialogId);
    }
    CRZEventManager events;
    bool IsMultiTemplate() const override { return multiTemplate; }
    UINT privilegeMask = 0;
    bool multiTemplate = false;
};

// A picker the tests script: it notes the title it was given when it opens.
class CScriptedPicker : public CRecordingEditor
{
  public:
    explicit CScriptedPicker(std::vector<std::string>& titles) : m_titles(titles) {}
    BOOL OnInitDialog() override
    {
        m_titles.push_back(m_captionText.str());
        return CRecordingEditor::OnInitDialog();
    }

  private:
    std::vector<std::string>& m_titles;
};

class WaybillPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_shipping_order") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        InstallDialogEnvironment(&env);
        env.client = &client;
        login = std::make_unique<CSession>();
        login->companyBusinessType = "LTL";
        theSession = login.get();
    }
    void TearDown() override
    {
        theSession = nullptr;
        RegisterDialogCreator("CRZBatchPrintDlg", {});
        TmsListPageTest::TearDown();
    }

    // The branch's 38 waybills of the store: its 12 samples, the 4 on its sample trucks, the 8
    // standing in the departure warehouse, the 8 of the list's samples and the 6 its customers'
    // statements drill down into (the other branch's 18 are not its).
    std::unique_ptr<CRZTMSShippingOrderMgSubDlg> OpenWaybillPage(int rows = 38)
    {
        auto page = std::make_unique<CRZTMSShippingOrderMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Grid(*page)->GetItemCount() == rows; }, 10000))
            << "rows listed: " << Grid(*page)->GetItemCount();
        EXPECT_TRUE(WaitUntilDone(client));
        return page;
    }
    static CMyListCtrl* Grid(CRZTMSShippingOrderMgSubDlg& page) { return page.GetMainListControl(); }
    static int RowOf(CRZTMSShippingOrderMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = Grid(page);
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    static CRZTable* RecordOf(CRZTMSShippingOrderMgSubDlg& page, const char* number)
    {
        return Grid(page)->GetItemData(RowOf(page, number));
    }
    // Ticks exactly these waybills (formatting their rows as a click would) and refreshes the
    // buttons.
    static void Tick(CRZTMSShippingOrderMgSubDlg& page, std::initializer_list<const char*> numbers)
    {
        Tick(page, std::vector<const char*>(numbers));
    }
    static void Tick(CRZTMSShippingOrderMgSubDlg& page, const std::vector<const char*>& numbers)
    {
        CMyListCtrl* grid = Grid(page);
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(RowOf(page, number), 0, 1);
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            page.FormatRow(grid, rowId, grid->GetItemData(rowId));
        }
        page.UpdateButtons();
    }
    static void MakeCurrent(CRZTMSShippingOrderMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = Grid(page);
        grid->SetCurSel(number ? grid->GetRowIndex(RowOf(page, number)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static bool IsEnabled(CRZTMSShippingOrderMgSubDlg& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        return button && button->window && button->window->IsWindowEnabled();
    }
    // Each entry of a menu as "on", "grey", or absent.
    static std::map<UINT, std::string> MenuStates(CMenu& menu)
    {
        std::map<UINT, std::string> states;
        CMenu* popup = menu.GetSubMenu(0);
        for (UINT pos = 0; popup && pos < popup->GetMenuItemCount(); ++pos) {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            if (id == 0)
                continue;
            states[id] = (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? "grey" : "on";
        }
        return states;
    }
    // The next picker of that class closes with OK (or Cancel) and leaves these fields in its
    // record; each one made is recorded in opened.
    void ScriptPicker(const char* className, std::vector<std::pair<const char*, const char*>> fields, bool ok)
    {
        recorded.emplace_back(className);
        // Answered in the order the script is written: before any question that follows it.
        platform::test::PushModalAnswer(ok ? IDOK : IDCANCEL);
        RegisterDialogCreator(className, [this, className, fields](const DialogOpenArgs& args) {
            auto dialog = std::make_unique<CScriptedPicker>(pickerTitles);
            ApplyDialogOpenArgs(*dialog, args);
            for (const auto& [name, value] : fields)
                dialog->m_record.SetValue(name, value);
            opened.push_back({className, args, dialog.get()});
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
    }
    // A button the toolbar does not make, for the rules that reach it on other pages.
    static void AddToolButton(CRZTMSShippingOrderMgSubDlg& page, int id)
    {
        CControlItem* button =
            page.AddButtonItem("small_button", std::to_string(id).c_str(), id, 0, 0, 40, 20);
        if (button->window == nullptr)
            ControlItemContext().CreateControls(*button, page, 0);
    }
    // Records the batch print window the page makes.
    CRecordingBatchPrint* RecordBatchPrint()
    {
        RegisterDialogCreator("CRZBatchPrintDlg", [this](const DialogOpenArgs& args) {
            auto window = std::make_unique<CRecordingBatchPrint>();
            ApplyDialogOpenArgs(*window, args);
            batchPrint = window.get();
            batchPrintArgs = args;
            return std::unique_ptr<CMyDialog>(std::move(window));
        });
        return nullptr;
    }

    WaybillEnvironment env;
    std::vector<std::string> pickerTitles;
    std::unique_ptr<CSession> login;
    CRecordingBatchPrint* batchPrint = nullptr;
    DialogOpenArgs batchPrintArgs;
};
