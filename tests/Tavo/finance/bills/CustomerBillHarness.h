#pragma once
// The customer bill editor against the fake service's sample bills: a session holding the bill
// rights, an editor opened for a stored bill or a new one, and what the service received.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/finance/bills/RZCustomerBillDetailSubDlg.h"
#include "Tavo/finance/bills/RZCustomerBillDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/support/FakeServiceCharges.h"
#include "tests/support/StoreStatements.h"

#include <memory>
#include <string>
#include <vector>

inline const char* const kCustomerBillRights[] = {"customer_bill_new", "customer_bill_update",
                                                  "customer_bill_invalid", "charge_adjust"};

// The editor's form with windows for its combos and dates, as the program makes them.
inline void CreateBillEditorControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.type == "combo") {
        CreatePageControls(item, dialog, mode);
        return;
    }
    if (item.type != "list" && item.GetChildCount() > 0 && !item.window) {
        for (CControlItem* child : item.GetChildren())
            CreateBillEditorControls(*child, dialog, mode);
        if (item.type == "container" || item.type == "table" || item.type == "group")
            return;
    }
    CreateListTestControls(item, dialog, mode);
}

class CustomerBillTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_customer_bill") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        testWindows.makeControls = &CreateBillEditorControls;
        for (const char* right : kCustomerBillRights)
            session.Grant(right);
    }
    // The editor of the bill (null: a new bill), with its pages loaded.
    std::unique_ptr<CRZCustomerBillDlg> OpenBill(const char* id)
    {
        auto editor = std::make_unique<CRZCustomerBillDlg>(&host);
        editor->SetDialogSize(1400, 900);
        if (id == nullptr) {
            editor->m_editNew = 1;
        } else {
            editor->SetRecordId(id);
            editor->m_record.SetValue("department_id", "7");
        }
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (id != nullptr) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return !editor->m_record.GetValue("statement_state").IsEmpty() && DetailRows(*editor) > 0;
                },
                10000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return editor;
    }
    static int DetailRows(CRZCustomerBillDlg& editor)
    {
        CRZCustomerBillDetailSubDlg* detail = editor.DetailPage();
        CMyListCtrl* grid = detail != nullptr ? detail->LineGrid() : nullptr;
        return grid != nullptr ? grid->GetItemCount() : 0;
    }
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The text (GBK, as the user sees it) into the header field, as the form holds it (UTF-8).
    static void Type(CRZCustomerBillDlg& editor, const char* name, const char* text)
    {
        CControlItem* item = editor.FindItemIn(CRZCustomerBillDlg::kTable, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(platform::GbkToUtf8String(text).c_str());
        editor.OnItemModified(EN_CHANGE, item->id);
    }
    // Waits until n requests reached the path and every reply was handled.
    bool Settle(const std::string& path, size_t n, CRZCustomerBillDlg& editor)
    {
        const bool reached = platform::test::PumpUntil([&] { return fake.CallsTo(path).size() >= n; }, 10000);
        platform::test::PumpUntil([&] { return !editor.IsSaveInFlight(); }, 10000);
        EXPECT_TRUE(WaitUntilDone());
        return reached;
    }
    size_t BillCount()
    {
        size_t count = 0;
        for (const std::string& id : fake.Statements().Ids("RZ_CUSTOMER_BILL"))
            if (fake.Statements().Field("RZ_CUSTOMER_BILL", id, "bill_sample") == "1")
                ++count;
        return count;
    }
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
    }

    std::vector<std::string> warnings;
};
