/*
 * Builds an order-entry form in memory from field and column lists, shows it with real item
 * windows and lets a test run the form's computations on it. OrderGoodsTest installs a
 * GoodsEnvironment that answers the form's questions about decimals, units and options from plain
 * fields. Open then builds and creates the form and puts it into editing. A test changes the
 * session's fields, fills form fields or adds goods rows, calls a computation and reads the result
 * back through Value or Cell. Grid edits recompute a row only after routeGoodsRows is set.
 */
#pragma once
// An entry form on the order-entry base with the program's own item windows, and a session
// whose fee, unit and region options each test sets.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The text a warning box is expected to show when a product is too large to be computed; tests
// compare it with what ExpectWarning caught.
inline constexpr const char* kOverflow = "金额或数量过大，无法计算！";

// The overrides read the public fields at the time of the call, so a test can change an option
// between two computations on the same open form.
class GoodsEnvironment : public TestEnvironment
{
  public:
    // Waybills have a precision of their own, so a test can set the two apart and see which one a
    // table uses.
    int GetFeeDecimals(bool waybill) const override { return waybill ? waybillDecimals : feeDecimals; }
    bool IsFeeFillZero() const override { return fillZero; }
    int GetPriceDecimals() const override { return priceDecimals; }
    OrderFormOptions GetOrderFormOptions() const override { return options; }
    // Looks up "type/code", such as "weight/kg". An unlisted code gives an empty description, not
    // an error.
    CString GetConstantDescr(const char* type, const CString& code) const override
    {
        const auto found = constants.find(std::string(type) + "/" + code.str());
        return found == constants.end() ? CString() : CString(found->second.c_str());
    }
    // Keeps the unit a form reports as chosen, so a test can tell a saved choice from one that was
    // only shown.
    void SetCurrentUnit(bool weight, const CString& code) override
    {
        (weight ? weightUnit : volumeUnit) = code;
    }
    // The pointer leads into this object and holds only as long as it lives. Clearing regionTree
    // makes the session answer null, as one without a region tree.
    const CAPPParamItem* GetRegionTree() const override { return regionTree ? &regions : nullptr; }

    int feeDecimals = 2;
    int waybillDecimals = 2;
    int priceDecimals = 3;
    // When on, amounts keep their trailing zeros: 3.00 instead of 3.
    bool fillZero = false;
    OrderFormOptions options;
    std::map<std::string, std::string> constants; // "type/code" -> UTF-8 description
    // Both defaults differ from the units the caption test picks, so an unwanted change of the
    // session would show.
    CString weightUnit = "t";
    CString volumeUnit = "m3";
    CAPPParamItem regions;
    bool regionTree = true;
};

using Fields = std::vector<std::pair<const char*, const char*>>;

struct FieldSpec {
    const char* name;
    const char* value;
    // Null stands for "edit"; other kinds in use are "static" and "combo".
    const char* kind;
};

// An entry form on the order-entry base: a record form of the fields a test names and a goods
// list of the columns it names.
class CGoodsFormDlg : public CRZBaseDlg
{
  public:
    // The size is fixed before a window exists, and a test may still change it before Open.
    CGoodsFormDlg() : CRZBaseDlg(kEmptyTemplate, nullptr) { SetDialogSize(900, 600); }
    // Sets up the items only, so it has to run before Create makes their windows. The table name
    // is stored as well, because Item looks fields up under it.
    void Build(const char* table, std::initializer_list<FieldSpec> fields,
               std::initializer_list<std::pair<const char*, const char*>> columns = {})
    {
        m_tableName = table;
        form = new CControlItem;
        form->name = table;
        form->type = "container";
        form->db_type = "table";
        AddItem(form);
        // Fields stack downwards, 22 high in steps of 24, so their rectangles do not overlap.
        int y = 4;
        for (const FieldSpec& field : fields) {
            CControlItem* item = form->AddItem(field.name, field.name, field.value, "string",
                                               field.kind != nullptr ? field.kind : "edit", 0);
            item->name_rc.SetRect(10, y, 110, y + 22);
            item->value_rc.SetRect(110, y, 260, y + 22);
            // A combo gets its table container here, before the windows are created.
            if (item->type == "combo")
                GetOrAddTableContainer(*item);
            y += 24;
        }
        // Without columns there is no list and goods stays null, so Grid, AddRow and Cell must not
        // be used on such a form.
        if (columns.size() != 0) {
            m_mainListName = "goods";
            goods = new CControlItem;
            goods->name = "goods";
            goods->type = "list";
            goods->value_rc.SetRect(300, 4, 890, 400);
            for (const auto& [name, kind] : columns)
                goods->AddColumn(name, name, kind, 60, 20);
            AddItem(goods);
            GetOrAddTableContainer(*goods);
        }
    }
    CControlItem* Item(const char* name) const { return FindItemIn(m_tableName, name); }
    // Uses the item without a check, so the name must be a field of the form. Values kept in the
    // record alone are read through m_record instead.
    CString Value(const char* name) const { return Item(name)->GetValue(); }
    // The cast is unchecked: it needs a form built with columns, already created, and with the
    // program's own item windows installed.
    CMyListCtrl& Grid() const { return *static_cast<CMyListCtrl*>(goods->window); }
    // A goods row of the fields given, shown in the grid; its row id.
    int AddRow(const Fields& fields)
    {
        auto* record = new CRZTable;
        for (const auto& [name, value] : fields)
            record->SetValue(name, value);
        // The item count as position puts the row at the end. The id returned is what Cell and the
        // row computations take.
        return AddRecordToList(record, goods, Grid().GetItemCount());
    }
    CString Cell(int rowId, const char* name) { return Grid().GetItemTextByName(rowId, name); }
    CMyComboBox& Box(const char* name) const { return *static_cast<CMyComboBox*>(Item(name)->window); }

    // Goods rows recompute as the waybill, T-order and fleet dispatch editors have them do.
    void RecalcGoodsRow(CMyListCtrl* grid, int rowId, int column) override
    {
        // Off by default, so tests that call CalcGoodsFreight themselves do not have the row
        // priced a second time by a notice.
        if (routeGoodsRows)
            CalcGoodsFreight(grid, rowId, column);
    }

    CControlItem* form = nullptr;
    CControlItem* goods = nullptr;
    bool routeGoodsRows = false;
};

// Owns the session and one form, dlg, that most tests open once. A test that needs several tables
// or sessions in turn makes local forms and destroys their windows itself.
class OrderGoodsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // The program's own item windows must be in place before a form is created; Grid and Box
        // cast to their classes.
        itemWindows.Install();
        services.nextId = 5000; // field ids apart from the dialog's own top-level items
        InstallDialogEnvironment(&session);
        // Drops answers still queued from an earlier test, so a warning box meets only those this
        // test queued.
        platform::test::ClearModalScript();
    }
    void TearDown() override
    {
        // Some tests work with local forms alone and leave dlg without a window. Where there is
        // one, it is destroyed before the item windows and the base are put back.
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        itemWindows.Restore();
        DialogTestBase::TearDown();
    }
    void Open(const char* table, std::initializer_list<FieldSpec> fields,
              std::initializer_list<std::pair<const char*, const char*>> columns = {})
    {
        dlg.Build(table, fields, columns);
        // A failed assertion here returns from Open but not from the test that called it, so later
        // lines of the test would still run.
        ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate));
        // Puts the form into editing; goods cell edits recompute nothing while this is 0.
        dlg.m_editNew = 1;
        dlg.EnableRecordForm(TRUE);
    }
    // Answers the next warning box and keeps its text.
    void ExpectWarning(std::string& text)
    {
        // Must be called before the code that raises the warning. The string is captured by
        // reference, so it has to live until the box has been answered.
        platform::test::PushModalAction([&text](HWND box) {
            // The text is read before EndDialog, while the box is still open.
            text = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }

    ItemWindowsScope itemWindows;
    CFakeItemWindowServices services;
    GoodsEnvironment session;
    // Declared last and so destroyed first, while the session and the services it was installed
    // with still exist.
    CGoodsFormDlg dlg;
};
