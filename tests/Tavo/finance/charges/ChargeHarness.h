/*
 * Opens the charge page inside the host window and lets tests drive it by charge id and read back
 * what it sent. OpenCharges waits for the sample rows and for running work to end, so the helpers
 * that tick or select by id find a filled grid. Dialogs opened by name are replaced with recorders
 * that log their arguments and cancel, and warnings are closed by a queued action; both write into
 * vectors of the fixture. Recorder and warning action must be in place before the command that
 * opens the box.
 */
#pragma once
// The charge list and editor against the fake service's sample charges: a session holding the
// charge rights, the page made inside the host, rows found by id, and the dialogs the page opens
// through the factory recorded.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/charges/RZChargeMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/support/FakeServiceCharges.h"

#include <memory>
#include <string>
#include <vector>

inline const char* const kAllChargeRights[] = {"charge_insert", "charge_invalid", "charge_delete",
                                               "charge_adjust", "charge_verify",  "charge_unverify",
                                               "charge_recalc"};

// A dialog the page opened through the factory, as the page handed it over.
struct ChargeOpened {
    std::string name;
    DialogOpenArgs args;
    // Stays 0 until DoModal copies the dialog's flag, so a value the page sets after creating the
    // dialog is still caught.
    int editModify = 0;
};

// Makes no window and runs no message loop: DoModal logs and returns at once. The log is held by
// reference and must outlive the dialog.
class CChargeRecordedDialog : public CMyDialog
{
  public:
    CChargeRecordedDialog(std::vector<ChargeOpened>& log, ChargeOpened opened)
        : CMyDialog(CRZMainClientSubDlg::kEditorTemplate, nullptr), m_log(log), m_opened(std::move(opened))
    {
    }
    INT_PTR DoModal() override
    {
        m_opened.editModify = m_editModify;
        // Logged when run, not when created, so a dialog that is made but never run leaves no
        // entry.
        m_log.push_back(m_opened);
        return IDCANCEL;
    }
    std::vector<ChargeOpened>& m_log;
    ChargeOpened m_opened;
};

class ChargeTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The table container is global and outlives the suite. It is emptied first so that
        // definitions loaded by other tests do not mix with these.
        if (theTableContainer.FindUITable("ui_charge_list") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        for (const char* right : kAllChargeRights)
            session.Grant(right);
    }
    void TearDown() override
    {
        // The creators capture this fixture, so they are replaced with empty ones before it goes
        // away.
        for (const std::string& name : recordedNames)
            RegisterDialogCreator(name.c_str(), {});
        ListPageSampleTest::TearDown();
    }
    std::unique_ptr<CRZChargeMgSubDlg> OpenCharges()
    {
        auto page = std::make_unique<CRZChargeMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() >= 8; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Returns the grid's row id, not its position, and 0 when no row holds the charge.
    static int RowOfCharge(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("id") == id)
                return grid->GetRowId(pos);
        return 0;
    }
    static void TickCharges(CMyDialog& page, std::initializer_list<const char*> ids)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // Old ticks go first, so the ticked set is exactly the ids given; an empty list leaves
        // none.
        grid->UncheckAll();
        for (const char* id : ids)
            grid->SetCheck(RowOfCharge(page, id), 0, 1);
        page.UpdateButtons();
    }
    static void MakeChargeCurrent(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // A null id passes -1, which leaves no current row. SetCurSel takes a position, hence the
        // conversion from the row id.
        grid->SetCurSel(id != nullptr ? grid->GetRowIndex(RowOfCharge(page, id)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static bool ButtonEnabled(CMyDialog& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        // Fields come as name=value text. The prefix test takes "id=88101" and gives "88101", but
        // passes over a name that merely ends in id.
        for (const auto& fields : ItemsSentTo(path))
            for (const std::string& field : fields)
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
        return ids;
    }
    std::string LastSent(const std::string& path, const char* field)
    {
        CAPPParamItem params;
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(&params, calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params.GetChildValue(field);
    }
    void RecordDialog(const char* name)
    {
        recordedNames.emplace_back(name);
        // The creator keeps the bare name pointer, so the name must outlive the registration, as a
        // string literal does.
        RegisterDialogCreator(name, [this, name](const DialogOpenArgs& args) {
            auto dialog = std::make_unique<CChargeRecordedDialog>(opened, ChargeOpened{name, args, 0});
            ApplyDialogOpenArgs(*dialog, args);
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
    }
    void CatchWarning()
    {
        // One call queues one action. The cast is unchecked, so the next modal box has to be a
        // CWarningDlg.
        platform::test::PushModalAction([this](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
    }

    std::vector<std::string> recordedNames;
    std::vector<ChargeOpened> opened;
    std::vector<std::string> warnings;
};
