#pragma once
// The order grids as the program shows them: inside the real stock-in and stock-out editors
// opened through the dialog seam, on the fake service's sample orders; or a grid page alone in
// the host with an order record of the test's own.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/RZWMSOrderGoodsListSubDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using GridFields = std::initializer_list<std::pair<const char*, const char*>>;

class WmsGridEnvironment : public WmsStockEnvironment
{
  public:
    WmsEditorOptions GetWmsEditorOptions() const override { return options; }
    WmsGridOptions GetWmsGridOptions() const override { return gridOptions; }
    // The unit fields are plain boxes here, so a test sets the order's units as text.
    OrderFormOptions GetOrderFormOptions() const override
    {
        OrderFormOptions form;
        form.unitFixed = true;
        return form;
    }
    CString GetCurrentWarehouseName() const override { return "杭州下沙一号仓"; }
    CString GetConstantDescr(const char* type, const CString& code) const override
    {
        const std::string kind = type;
        if (kind == "weight_en" && code == "kg")
            return CString(Utf8Text(u8"千克"));
        if (kind == "weight_en" && code == "t")
            return CString(Utf8Text(u8"吨"));
        if (kind == "volume_en" && code == "m3")
            return CString(Utf8Text(u8"立方米"));
        return {};
    }
    const CAPPParamItem* GetOrderFeeItems(const CString& orderName) const override
    {
        const auto found = orderFeeItems.find(orderName.str());
        return found != orderFeeItems.end() ? &found->second : nullptr;
    }
    WmsEditorOptions options;
    WmsGridOptions gridOptions;
    // The company's fee items by order table name.
    std::map<std::string, CAPPParamItem> orderFeeItems;
};

// The program's own item windows: grids with their in-place editors, combos and buttons.
class CWmsGridWindows : public CItemWindowsContext
{
  public:
    int TakeNextControlId(CMyDialog& owner) override { return owner.m_nextControlId++; }
    // As the program's item services keep them: each owner dialog's count of changed items.
    void ChangeModifiedCount(CMyDialog& owner, int delta) override
    {
        modifiedCounts[owner.GetDialogId()] += delta;
    }

    std::map<UINT, int> modifiedCounts;
};

class WmsGridTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        itemWindows.Install(&windows);
        WmsStockPageTest::SetUp();
        InstallDialogEnvironment(&grids);
        grids.client = &client;
        grids.warehouseId = "21";
        grids.userType = "company";
    }

    // The editor of that class through the seam, created in the host.
    std::unique_ptr<CRZWMSOrderDlg> OpenEditor(const char* className, GridFields fields, bool isNew)
    {
        DialogOpenArgs args;
        args.width = 1300;
        args.height = 780;
        args.newRecord = isNew;
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        auto* editor = dynamic_cast<CRZWMSOrderDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSOrderDlg> owned(editor);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    static CRZWMSOrderGoodsListSubDlg* GoodsList(CRZWMSOrderDlg& editor)
    {
        return dynamic_cast<CRZWMSOrderGoodsListSubDlg*>(editor.GetPage(CRZWMSOrderDlg::kGoodsListPage));
    }
    // A saved order's editor once its goods list shows the order's lines.
    std::unique_ptr<CRZWMSOrderDlg> OpenSavedOrder(const char* className, GridFields fields, int lines)
    {
        auto editor = OpenEditor(className, fields, false);
        EXPECT_TRUE(editor);
        if (!editor)
            return nullptr;
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
                return list && list->GetMainListControl() &&
                       list->GetMainListControl()->GetItemCount() == lines;
            },
            10000));
        return editor;
    }

    // A goods list alone in the host for the order record, sized as an editor's sheet page.
    std::unique_ptr<CRZWMSOrderGoodsListSubDlg> OpenGoodsList(GridFields order, bool editing = false,
                                                              int sortingIn = 0)
    {
        for (const auto& [name, value] : order)
            orderRecord.SetValue(name, value);
        auto page = std::make_unique<CRZWMSOrderGoodsListSubDlg>(nullptr);
        page->isSortingInList = sortingIn;
        page->m_editNew = editing ? 1 : 0;
        page->SetDialogSize(1200, 360);
        page->SetParentRecord(orderRecord);
        EXPECT_TRUE(page->Create(CRZWMSOrderListSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1200, 360);
        return page;
    }
    // Adds a row from the fields; its row id.
    static int AddLine(CRZWMSOrderListSubDlg& page, GridFields fields)
    {
        CRZTable record;
        for (const auto& [name, value] : fields)
            record.SetValue(name, value);
        CMyListCtrl* grid = page.GetMainListControl();
        const int before = grid->GetItemCount();
        page.AddRowFromRecord(record);
        EXPECT_EQ(grid->GetItemCount(), before + 1);
        return grid->GetRowId(grid->GetItemCount() - 1);
    }
    // The user types the text (GBK) into the row's cell and commits it; the chain of
    // recomputations runs until the message loop is idle.
    static void Type(CMyListCtrl& grid, int rowId, const char* column, const char* text)
    {
        (void)grid.SetItemTextByName(rowId, column, text, 1);
        PumpIdle();
    }
    static void PumpIdle() { EXPECT_TRUE(WaitUntilDone()); }
    static bool Shows(CMyDialog& page, int id)
    {
        CControlItem* item = page.FindItemById(id);
        return item && item->window && (item->window->GetStyle() & WS_VISIBLE) != 0;
    }
    static bool Enabled(CMyDialog& page, int id)
    {
        CControlItem* item = page.FindItemById(id);
        return item && item->window && item->window->IsWindowEnabled();
    }

    // Answers the next warning box and keeps its text in `warnings`.
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
    }

    std::vector<std::string> warnings;
    // Put back last, after every window is gone.
    ItemWindowsScope itemWindows;
    CWmsGridWindows windows;
    CRZTable orderRecord;
    WmsGridEnvironment grids;
};

// Renders the window and keeps the picture when TAVO_WMS_PNG_DIR names a folder.
inline platform::test::Snapshot RenderGridWindow(CWnd& window, const char* fileName)
{
    window.ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    platform::test::Snapshot shot = platform::test::RenderWindow(window.GetSafeHwnd());
    if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
        (void)shot.SavePng((std::string(folder) + "/" + fileName).c_str());
    return shot;
}
