#pragma once
// The waybill-service pages under test: a page of the class made in the host on the fake
// service, rows found by a field, ticks, the current row, button states, the ids a post carried
// and a picture of the page.
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include <cstdlib>
#include <string>
#include <vector>

class WaybillOpsTest : public TmsListPageTest
{
  protected:
    // The page made and laid out; waits for `rows` rows of its first query (0: no wait).
    template <class Page> std::unique_ptr<Page> OpenOpsPage(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        if (rows > 0) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return page->GetMainListControl() != nullptr &&
                           page->GetMainListControl()->GetItemCount() == rows;
                },
                30000));
        }
        EXPECT_TRUE(WaitUntilDone(client));
        return page;
    }
    // The grid's row id of the record whose field has the value; 0 when none is shown.
    static int RowWith(CMyDialog& page, const char* field, const char* value)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue(field) == value)
                return rowId;
        }
        return 0;
    }
    static void TickIds(CMyDialog& page, const std::vector<const char*>& ids)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ids)
            grid->SetCheck(RowWith(page, "id", id), 0, 1);
        page.UpdateButtons();
    }
    // Makes the record of that id the current row (null: none).
    static void CurrentId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(id != nullptr ? grid->GetRowIndex(RowWith(page, "id", id)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static bool Enabled(CMyDialog& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The ids the last post to the path carried, in order.
    std::vector<std::string> SentIds(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& item : ItemsSentTo(path))
            for (const std::string& field : item)
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
        return ids;
    }
    // A value of the first (or last) request to the path; "<none>" without such a request.
    std::string SentValue(const std::string& path, const char* name, bool last = false)
    {
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return "<none>";
        const FakeCall& call = last ? calls.back() : calls.front();
        CAPPParamItem params;
        (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
        const CAPPParamItem* found = params.FindChild(name);
        return found != nullptr ? found->value : "<absent>";
    }
    // A picture of the window in TAVO_SHOT_DIR (else the store's folder).
    bool Shot(CWnd& window, const char* name)
    {
        const char* folder = std::getenv("TAVO_SHOT_DIR");
        const std::string path = (folder != nullptr ? std::string(folder) + "/" : store.Folder()) + name;
        return platform::test::RenderWindow(window.GetSafeHwnd()).SavePng(path.c_str());
    }
    // Nothing reaches the service for a while (no post expected).
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }
};
