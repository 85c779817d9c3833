#pragma once
// The dialogs that help with a waybill (consignor history and remark, board notes, pick by
// number, customer order numbers) against the fake service, with the program's own item
// windows; helpers to wait for rows, read the requests and take a picture.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/ProgramWindowsPageTest.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/services/WaybillNoteCreators.h"
#include "platform/base/CodePage.h"
#include "src/text/Utf8Literal.h"

#include <cstdlib>
#include <string>

// The session with the T-order place option the history list reads.
class WaybillNotesEnvironment : public WaybillEnvironment
{
  public:
    WmsGridOptions GetWmsGridOptions() const override
    {
        WmsGridOptions options;
        options.tOrderPlaces = tOrderPlaces;
        return options;
    }
    bool tOrderPlaces = false;
};

class WaybillNotesTest : public ProgramWindowsPageTest
{
  protected:
    void SetUp() override
    {
        ProgramWindowsPageTest::SetUp();
        notesEnv.client = &client;
        InstallDialogEnvironment(&notesEnv);
        RegisterWaybillNoteCreators();
        // Row heights as the dialogs set them, whatever font size an earlier test left.
        fontSizeSetting = CMyListCtrl::GetFontSizeSetting();
        CMyListCtrl::SetFontSizeSetting(0);
    }
    void TearDown() override
    {
        ProgramWindowsPageTest::TearDown();
        CMyListCtrl::SetFontSizeSetting(fontSizeSetting);
    }

    // Creates the dialog modeless at that size and waits until its main grid holds rows.
    template <class Dialog> void Show(Dialog& dialog, int width, int height, int rows)
    {
        dialog.SetDialogSize(width, height);
        ASSERT_TRUE(dialog.Create(Dialog::kEmptyTemplate, &host));
        if (rows > 0) {
            EXPECT_TRUE(WaitForRows(dialog, rows));
        }
        EXPECT_TRUE(WaitUntilDone(client));
    }
    static bool WaitForRows(CMyDialog& dialog, int rows)
    {
        return platform::test::PumpUntil(
            [&] {
                return dialog.GetMainListControl() && dialog.GetMainListControl()->GetItemCount() == rows;
            },
            20000);
    }
    // A parameter of the last request to the path.
    std::string LastParam(const std::string& path, const char* name)
    {
        CAPPParamItem params;
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(&params, calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params.GetChildValue(name);
    }
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    static int RowWith(CMyDialog& dialog, const char* field, const char* value)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue(field) == value)
                return rowId;
        }
        return 0;
    }
    void SavePicture(CMyDialog& dialog, const char* name)
    {
        EXPECT_TRUE(WaitUntilDone(client));
        const char* folder = std::getenv("TAVO_SHOT_DIR");
        const std::string path = (folder != nullptr ? std::string(folder) + "/" : store.Folder()) + name;
        EXPECT_TRUE(platform::test::RenderWindow(dialog.GetSafeHwnd()).SavePng(path.c_str())) << path;
    }
    // Answers the next warning or question box with OK and keeps its text (UTF-8).
    void AnswerNextBox()
    {
        platform::test::PushModalAction([this](HWND box) {
            auto* dialog = static_cast<CDialog*>(CWnd::FromHandle(box));
            if (auto* warning = dynamic_cast<CWarningDlg*>(dialog))
                boxes.push_back(platform::GbkToUtf8String(warning->m_text.str()));
            else if (auto* query = dynamic_cast<CQueryDlg*>(dialog))
                boxes.push_back(platform::GbkToUtf8String(query->m_text.str()));
            dialog->EndDialog(IDOK);
        });
    }

    WaybillNotesEnvironment notesEnv;
    int fontSizeSetting = 0;
    std::vector<std::string> boxes;
};
