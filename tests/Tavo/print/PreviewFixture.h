/*
 * Opens a preview page on a grid of numbered goods and lets a test look at what it draws or saves.
 * SetUp prepares the store, the printers and a host window; a test then calls MakeGrid and after
 * it OpenPage, which hands the page raw pointers to the opener, the form and the goods list. The
 * opener counts how often its layout is built. TearDown takes the page down first, since it refers
 * to everything else.
 */
#pragma once
// A goods list of many rows in an opener dialog, its print layout built by the opener, a store in
// a fresh folder and the image printer bound to the print type: what the preview tests show.

#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/print/PrintViewSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/numbers/Decimal.h"
#include "tests/support/TempDir.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// SetUp binds the image printer to this type and OpenPage uses it by default; a test that passes
// another type has no printer bound by this fixture.
inline constexpr const char* kGoodsPrintType = "ltll_goods_list_temp";

// The opener: a goods grid, and a print layout of its own (no stored template).
class CGoodsOpenerDlg : public CMyDialog
{
  public:
    CGoodsOpenerDlg() : CMyDialog(kTestTemplate, nullptr) {}

    // Ignores both arguments and makes a new item tree on each call. The opener keeps no pointer
    // to it, and layoutsBuilt shows a test whether a layout was built again or reused.
    CControlItem* BuildPrintLayout(const CString& /*printType*/, int /*landscape*/) override
    {
        ++layoutsBuilt;
        auto* layout = new CControlItem;
        layout->name = "goods_list_print";
        // A 210 x 148 mm page across; the list's table from 30 to 120 mm.
        layout->value_rc = CRect(0, 0, 2100, 1480);
        layout->fmt = 0x800000;
        layout->SetAttribute("page_type", "right_bottom");
        Add(*layout, "title", "text", CRect(100, 100, 2000, 250), "装车清单");
        CControlItem* list = Add(*layout, "goods", "list", CRect(), "");
        // The table's area goes into value_rc, while the title and the columns keep their
        // rectangles in name_rc.
        list->value_rc = CRect(100, 300, 2000, 1200);
        list->fmt = kFmtNumeric;
        // The columns all start at 0, so their rectangles give widths and not places: 150 + 600 +
        // 300 + 300 = 1350 of the table's 1900.
        Add(*list, "sequence", "", CRect(0, 0, 150, 80), "序号");
        Add(*list, "goods_name", "", CRect(0, 0, 600, 80), "货物名称");
        // The grid has no column for pieces or freight; MakeGrid puts these values into each row's
        // record.
        Add(*list, "piece", "", CRect(0, 0, 300, 80), "件数")->db_type = "int";
        Add(*list, "freight", "", CRect(0, 0, 300, 80), "运费")->db_type = "money";
        return layout;
    }

    int layoutsBuilt = 0;

  private:
    // The parent takes the new item; the returned pointer is for settings that follow, such as
    // db_type.
    static CControlItem* Add(CControlItem& parent, const char* name, const char* kind, const CRect& rect,
                             const char* caption)
    {
        auto* item = new CControlItem;
        item->name = name;
        item->type = kind;
        item->name_rc = rect;
        item->displayname = caption;
        parent.AddChild(item);
        return item;
    }
};

class PreviewFixture : public DialogTestBase
{
  protected:
    class Environment : public TestEnvironment
    {
      public:
        CString GetCompanyId() const override { return "1001"; }
        bool IsMultiTemplate() const override { return multiTemplate; }
        // A test sets this to switch the environment to several templates.
        bool multiTemplate = false;
    };

    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&env);
        SetDecimalScale(8);
        // The container is shared by the whole program, so tables left by an earlier test are
        // cleared before the definitions load.
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        // The store must be open before its tables are migrated and before settings and printers
        // can be saved.
        ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
        ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
        // Points the setting into the temporary folder, which goes away with the fixture.
        ASSERT_TRUE(SetConfigValue("e_order_path", temp.File("out").c_str()));
        // Parent of both the grid and the preview page, so it has to exist before MakeGrid or
        // OpenPage.
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP, CRect(0, 0, 1200, 900), nullptr, 0));
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {"Rec", kPdfPrinterName, kImagePrinterName};
            return true;
        });
        // 254 dots per inch are 10 per millimetre, so one layout unit is one pixel: the 210 mm
        // page is 2100 pixels across.
        platform::SetImagePrinterResolution(254);
        form.name = "goods_list_print";
        ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", kGoodsPrintType, "0", kImagePrinterName), 0);
    }
    void TearDown() override
    {
        // The checks allow for tests that never called OpenPage or MakeGrid. The page goes before
        // the grid it points to, and the grid's control before its parent, the host.
        if (page != nullptr) {
            if (page->GetSafeHwnd() != nullptr)
                page->DestroyWindow();
            page.reset();
        }
        // Destroys the controls only; the item itself belongs to the opener.
        if (goods != nullptr)
            item_windows::DestroyControls(*goods);
        host.DestroyWindow();
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        theLogisticsDB.Close();
        DialogTestBase::TearDown();
    }

    // The opener's goods grid of that many rows.
    void MakeGrid(int rows)
    {
        goods = new CControlItem;
        goods->name = "goods";
        goods->type = "list";
        auto* grid = new CMyListCtrl;
        ASSERT_TRUE(grid->Create(WS_CHILD, CRect(0, 0, 400, 200), &host, 3000));
        goods->window = grid;
        // A column without caption, width or item comes first, so the goods name sits in column 1.
        grid->InsertColumn(0, nullptr, 0, 0, 0);
        auto* name = new CControlItem;
        name->name = "goods_name";
        goods->AddChild(name);
        // Ties the column to its item, through which the grid column can be matched to the
        // layout's goods_name.
        grid->GetColumn(grid->InsertColumn(1, "货物名称", 0, 0, 0))->m_item = name;
        for (int i = 0; i < rows; ++i) {
            // The returned id, not the loop index, addresses the row in the calls below.
            const int rowId = grid->InsertItem(i, "");
            char text[64];
            std::snprintf(text, sizeof(text), "goods %d", i + 1);
            grid->SetItemText(rowId, 1, CString(text));
            auto record = std::make_unique<CRZTable>();
            record->SetValue("piece", "2");
            record->SetValue("freight", "10.00");
            // The grid gets a plain pointer and records keeps ownership. Moving the unique_ptr or
            // growing the vector does not move the record, so the pointer stays valid.
            grid->SetItemData(rowId, record.get());
            records.push_back(std::move(record));
        }
        opener.AddItem(goods, 1);
    }

    // A preview page of the opener's goods, made as the preview dialog makes it.
    CPrintViewSubDlg& OpenPage(const char* printType = kGoodsPrintType, const char* recordId = "")
    {
        page = std::make_unique<CPrintViewSubDlg>(&host);
        // These fields are set before Create, so they are in place when the page initialises.
        page->m_applyTemplateOptions = 1;
        page->m_ownerDlg = &opener;
        page->m_formItem = &form;
        page->m_listItem = goods;
        page->m_printType = printType;
        CRZTable record;
        record.SetValue("id", recordId);
        page->SetParentRecord(record);
        // An expectation and not an assertion, because a fatal assertion cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(page->Create(kChildPageTemplateId, &host));
        return *page;
    }

    // The page is declared last and so destroyed first; the opener with its goods goes before the
    // records the grid rows point to.
    Environment env;
    TempDir temp;
    CWnd host;
    CControlItem form;
    CControlItem* goods = nullptr; // owned by the opener
    std::vector<std::unique_ptr<CRZTable>> records;
    CGoodsOpenerDlg opener;
    std::unique_ptr<CPrintViewSubDlg> page;
};
