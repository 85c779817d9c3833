#pragma once
// The purchase-sales-stock pages and editors as the program opens them (through the dialog seam
// by class name), on the fake service's goods and purchase orders, with a session holding the
// rights each test grants.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/pss/PssCreators.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServicePss.h"
#include "tests/support/FakeServicePssOrderChain.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class PssPageTest : public ListPageSampleTest
{
  protected:
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        session.userType = "company";
        session.warehouseId = "301";
        session.warehouseName = "萧山一号仓";
        RegisterPssCreators();
        if (!theTableContainer.FindUITable("ui_pss_goods"))
            theTableContainer.LoadDefinitions();
    }

    // A page or editor of the class made by the seam and created inside the host.
    template <class T>
    std::unique_ptr<T> Make(const char* className, const DialogOpenArgs& args, UINT templateId)
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        auto* typed = dynamic_cast<T*>(made.get());
        EXPECT_NE(typed, nullptr) << className;
        if (typed == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<T> owned(typed);
        EXPECT_TRUE(owned->Create(templateId, &host));
        return owned;
    }
    static bool IsEnabled(CMyDialog& dialog, int id)
    {
        const CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr &&
               ::IsWindowEnabled(button->window->GetSafeHwnd());
    }
    // The fields among names that carry the read-only mark, in the order named; a field missing
    // from the form is a failure.
    static std::vector<std::string> ReadOnlyAmong(CMyDialog& dialog, const char* form,
                                                  std::initializer_list<const char*> names)
    {
        std::vector<std::string> readOnly;
        for (const char* name : names) {
            const CControlItem* field = dialog.FindItemIn(form, name);
            EXPECT_NE(field, nullptr) << name;
            if (field != nullptr && (field->fmt & kFmtReadOnly) != 0)
                readOnly.emplace_back(name);
        }
        return readOnly;
    }
    // Collects the warnings shown while the command runs (GBK texts).
    std::vector<std::string> WarningsOf(const std::function<void()>& command)
    {
        std::vector<std::string> warnings;
        for (int n = 0; n < 3; ++n) {
            platform::test::PushModalAction([&warnings](HWND box) {
                if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box))) {
                    warnings.push_back(dialog->m_text.str());
                    dialog->EndDialog(IDOK);
                }
            });
        }
        command();
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        return warnings;
    }

    StatementEnvironment& pss = session;
};
