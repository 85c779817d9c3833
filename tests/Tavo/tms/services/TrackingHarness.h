#pragma once
// The tracking views against the fake service's tracking records: a session of the sample
// department, the wall clock pinned, and helpers that wait for rows, pick a row, read buttons and
// hand the views the events a save publishes.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/TmsCreators.h"
#include "Tavo/tms/services/TrackInfoDlg.h"
#include "platform/testing/TestSeams.h"
#include "tests/Tavo/tms/waybills/WaybillPageHarness.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

// A waybill's legs list shows its legs' state and type codes through the service's constants of
// those names.
inline void ExpectLegsCodedByTheirConstants(const CControlItem& legs)
{
    for (const char* name : {"transport_order_state", "transport_type"}) {
        const CControlItem* column = legs.FindItemSz(name);
        ASSERT_NE(column, nullptr) << name;
        EXPECT_EQ(column->table_name, "RZ_CONSTANT") << name;
        EXPECT_EQ(column->table_code_item_name, "code") << name;
        EXPECT_EQ(column->table_descr_item_name, "descr") << name;
        EXPECT_EQ(column->table_type_item_name, "type") << name;
        EXPECT_EQ(column->table_type_item_value, name) << name;
        EXPECT_NE(column->fmt & kFmtCoded, 0U) << name;
    }
}

class TrackingTest : public WaybillPageTest
{
  protected:
    // 2026-12-18 09:05:30 China time is what every "now" reads.
    static constexpr long long kPinnedNow = 1797555930;

    void SetUp() override
    {
        WaybillPageTest::SetUp();
        RegisterTmsCreators();
        // The program's own item windows, read as the program reads them (dates, drop-downs).
        m_savedContext = &ControlItemContext();
        (void)InstallControlItemContext(&m_programWindows);
        platform::test::PinWallClock(kPinnedNow);
    }
    void TearDown() override
    {
        platform::test::UnpinWallClock();
        (void)InstallControlItemContext(m_savedContext);
        WaybillPageTest::TearDown();
    }

    static CMyListCtrl* GridOf(CMyDialog& dialog, const char* listName)
    {
        CControlItem* list = dialog.FindItem(listName);
        if (list == nullptr)
            list = dialog.FindItemIn(dialog.m_tableName, listName);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    static bool AwaitRows(CMyDialog& dialog, const char* listName, int rows)
    {
        return platform::test::PumpUntil(
            [&] {
                CMyListCtrl* grid = GridOf(dialog, listName);
                return grid != nullptr && grid->GetItemCount() == rows;
            },
            30000);
    }
    // The position of the row whose field has that value; -1 when no row has it.
    static int RowWith(CMyDialog& dialog, const char* listName, const char* field, const std::string& value)
    {
        CMyListCtrl* grid = GridOf(dialog, listName);
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            if (record != nullptr && record->GetValue(field).str() == value)
                return pos;
        }
        return -1;
    }
    // Whether a row's field has that value, without making it the current one (which would ask
    // for the row's detail before a test counts the requests).
    static bool Shows(CMyDialog& dialog, const char* listName, const char* field, const std::string& value)
    {
        return RowWith(dialog, listName, field, value) >= 0;
    }
    // Makes the row whose field has that value the current one; false when no row has it.
    static bool Select(CMyDialog& dialog, const char* listName, const char* field, const std::string& value)
    {
        const int pos = RowWith(dialog, listName, field, value);
        if (pos < 0)
            return false;
        GridOf(dialog, listName)->SetCurSel(pos);
        platform::test::ProcessEvents();
        dialog.UpdateButtons();
        return true;
    }
    static std::string Cell(CMyDialog& dialog, const char* listName, int pos, const char* field)
    {
        CMyListCtrl* grid = GridOf(dialog, listName);
        const CRZTable* record = grid != nullptr ? grid->GetItemData(grid->GetRowId(pos)) : nullptr;
        return record != nullptr ? record->GetValue(field).str() : std::string("<none>");
    }
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The parameters of the n-th request to the path (the last when n is -1); empty when none.
    std::unique_ptr<CAPPParamItem> SentParams(const std::string& path, int n = -1)
    {
        auto params = std::make_unique<CAPPParamItem>();
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return params;
        const FakeCall& call = n < 0 ? calls.back() : calls.at(static_cast<size_t>(n));
        (void)ParseJsonText(params.get(), call.json.c_str(), static_cast<int>(call.json.size()));
        return params;
    }
    static std::vector<std::string> ChildNames(const CAPPParamItem& params)
    {
        std::vector<std::string> names;
        for (const auto& child : params.children)
            names.push_back(child->name);
        return names;
    }
    // Hands the dialog every "rz_tracking_list" event the session published so far, then forgets them.
    void DeliverTrackEvents(CMyDialog& dialog)
    {
        for (const auto& published : env.published) {
            if (published.name != "rz_tracking_list")
                continue;
            CAPPParamItem params;
            (void)ParseJsonText(&params, published.json.c_str(), static_cast<int>(published.json.size()));
            dialog.DeliverDataEvent(CString(published.name.c_str()), published.code, &params);
        }
        env.published.clear();
    }
    // The operation types the login's constants bring, in the dialog's type drop-down.
    static void FillTrackTypes(CMyDialog& dialog)
    {
        CControlItem* type = dialog.FindItemIn("RZ_TRACKING_LIST", "op_type");
        auto* box = type != nullptr ? dynamic_cast<CMyComboBox*>(type->window) : nullptr;
        if (box == nullptr)
            return;
        for (const auto& [text, code] : std::vector<std::pair<const char*, const char*>>{
                 {"跟踪", "track"}, {"发车", "depart"}, {"到达", "arrive"}})
            box->AddItem(text, code, "", FALSE);
        (void)box->SelectCode(type->value, FALSE);
    }
    static std::string ShotPath(const std::string& folder, const char* name)
    {
        const char* shots = std::getenv("TAVO_SHOT_DIR");
        return (shots != nullptr ? std::string(shots) + "/" : folder) + name;
    }

    ScopedTimeZone zone{"CST-8"};
    CItemWindowsContext m_programWindows;
    CControlItemContext* m_savedContext = nullptr;
};
