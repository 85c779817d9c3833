/*
 * Shows a bill as a summary sheet with a title, three fields and a grid of fee lines, and prints
 * the same sheet with larger measures. BuildLayout serves both uses: its flag picks the measures
 * and decides whether the grid becomes a separate dialog item or a child of the returned form.
 * OnInitDialog sets the title and builds the screen sheet; LoadBill fills the fields, copies them
 * into m_record and asks for the lines. Printing builds a fresh layout from m_record, so a bill
 * has to be loaded first for its fields to appear.
 */
#include "Tavo/finance/bills/RZCustomerBillSummaryPageDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/StatementPrintLayout.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"

#include <memory>

namespace
{

// Screen and print run through the same arithmetic, so proportions are changed in these numbers
// and not in the layout code.
struct SummaryMeasures {
    int rowHeight;
    int top;
    int captionWidth;
    int valueWidth;
    int margin;
};

constexpr SummaryMeasures kScreenMeasures{32, 40, 120, 300, 20};
constexpr SummaryMeasures kPrintMeasures{70, 100, 300, 800, 80};
constexpr int kPrintWidth = 2100;
constexpr int kPrintHeight = 2970;

struct SummaryColumn {
    const char* name;
    const char* caption;
    const char* kind;
};

// MakeSummaryLines divides the width by a fixed 4, so an entry added or removed here needs that
// divisor changed too.
const SummaryColumn kSummaryColumns[] = {
    {"fee_name", "费用名称", "string"},
    {"total_fee", "原始金额", "money"},
    {"charge_adjust", "调整金额", "money"},
    {"settle_fee", "结算金额", "money"},
};

// On success the form owns the item and the returned pointer is borrowed; if the form refuses it,
// the item is freed and null comes back.
CControlItem* AddSummaryChild(CControlItem& form, const char* name, const char* type, const char* kind)
{
    auto* item = new CControlItem;
    item->name = name;
    item->type = type;
    item->db_type = kind;
    if (!form.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

// The title, the bill's fields and the unit line above the grid; where the grid starts.
int AddSummaryHead(CMyDialog& dialog, CControlItem& form, const SummaryMeasures& measures, int width,
                   bool print)
{
    // On screen the title runs from 40 to 104, the fields start at 136, 168 and 200, the unit line
    // at 264 and the grid at 296. In print the grid starts at 660.
    int y = measures.top;
    if (CControlItem* title = AddSummaryChild(form, "title", "text", "string")) {
        title->name_rc.SetRect(0, y, width, y + 2 * measures.rowHeight);
        title->value_rc = title->name_rc;
        title->value = dialog.m_record.GetValue("title");
        // value keeps the record's UTF-8 text while displayname gets it converted to GBK, so one
        // cannot simply be copied to the other.
        title->displayname = platform::Utf8ToGbkString(title->value.str()).c_str();
        title->namealign = kAlignTextCenter;
        title->valuealign = kAlignTextCenter;
        SetCaptionAndValueFace(*title, print ? 18 : 28, print ? 600 : 700);
        if (!print)
            title->name_font_size = 24;
    }
    const UITableDef* layout = theTableContainer.FindUITable("ui_customer_bill");
    y += 3 * measures.rowHeight;
    for (const char* name : {"begin_end_date", "order_number", "settle_fee"}) {
        auto* field = new CControlItem;
        field->name = name;
        (void)dialog.ApplyColumnDef(field, layout, "edit", measures.margin, y, measures.captionWidth,
                                    measures.valueWidth - measures.captionWidth / 2, measures.rowHeight,
                                    false);
        // Has to follow ApplyColumnDef, so that this rectangle is the one that stays. On screen it
        // spans 200 to 440, which leaves 60 px after the caption's end at 140.
        field->value_rc.SetRect(measures.margin + measures.captionWidth + measures.captionWidth / 2, y,
                                measures.margin + measures.captionWidth + measures.valueWidth,
                                y + measures.rowHeight);
        // Shown as text: the sheet is read, never typed into.
        field->fmt |= kFmtReadOnly;
        // On paper this is how the bill's values reach the sheet: they come from the record, not
        // from the fields on screen.
        field->value = dialog.m_record.GetValue(name);
        if (!form.AddChild(field))
            delete field;
        y += measures.rowHeight;
    }
    y += measures.rowHeight;
    if (CControlItem* unit = AddSummaryChild(form, "unit", "text", "string")) {
        unit->name_rc.SetRect(width - measures.captionWidth - measures.margin, y, width - measures.margin,
                              y + measures.rowHeight);
        unit->value_rc = unit->name_rc;
        unit->displayname = "单位：元";
        // The u8 literal fixes the bytes as UTF-8, whatever character set plain literals are
        // compiled in.
        unit->value = Utf8(u8"单位：元");
    }
    y += measures.rowHeight;
    return y;
}

// The fee lines' grid from y, ten rows high, its four columns across the sheet.
std::unique_ptr<CControlItem> MakeSummaryLines(const SummaryMeasures& measures, int width, int y)
{
    auto lines = std::make_unique<CControlItem>();
    lines->name = CRZCustomerBillSummaryPageDlg::kLines;
    lines->type = "list";
    lines->db_type = "table";
    lines->table_name = CRZCustomerBillSummaryPageDlg::kLines;
    // The caption rectangle has no height, so it takes no room above the grid.
    lines->name_rc.SetRect(measures.margin, y, width - measures.margin, y);
    lines->value_rc.SetRect(measures.margin, y, width - measures.margin, y + 10 * measures.rowHeight);
    lines->line_color = kPaletteGrey210Line;
    lines->bk_color = kPaletteCanvas;
    // The print sheet, 2100 wide with margins of 80, gives (2100 - 160 - 8) / 4 = 483 for each
    // column.
    const int columnWidth = (width - 2 * measures.margin - 8) / 4;
    for (const SummaryColumn& column : kSummaryColumns) {
        auto* item = new CControlItem;
        item->name = column.name;
        item->displayname = column.caption;
        item->db_type = column.kind;
        item->type = "edit";
        item->name_rc.SetRect(0, 0, columnWidth, 0);
        // As with the fields, a column the list refuses still belongs to this function and is
        // freed here.
        if (!lines->AddChild(item))
            delete item;
    }
    return lines;
}

} // namespace

CRZCustomerBillSummaryPageDlg::CRZCustomerBillSummaryPageDlg(CWnd* parent) : CMyOrderDlg(kTemplate, parent)
{
    m_tableName = kForm;
    m_mainListName = kLines;
    m_apiPaths[kPathMainQuery] = "/api/queryCustomerBillItem";
    m_pageSize = 100;
    m_backgroundColor = kPaletteCanvas;
    m_itemFrameColor = kPaletteGrey170SheetFrame;
}

CRZCustomerBillSummaryPageDlg::~CRZCustomerBillSummaryPageDlg() = default;

BOOL CRZCustomerBillSummaryPageDlg::OnInitDialog()
{
    CString company;
    // Without a session the company stays empty and the title is the fixed text alone.
    if (theSession != nullptr)
        company = theSession->companyName;
    // Has to come before BuildLayout, which copies the title into the sheet as it is built.
    m_record.SetValue("title", company + Utf8(u8"仓储费账单"));
    if (FindItem(kForm) == nullptr) {
        CControlItem* form = BuildLayout(false);
        AddItem(form);
    }
    // LoadBill reads both values from the record for its query, so they are set once here.
    m_record.SetValue("bill_fmt", "SM");
    m_record.SetValue("bt", "W");
    CMyOrderDlg::OnInitDialog();
    if (CControlItem* lines = FindItem(kLines)) {
        item_windows::Enable(*lines, FALSE);
    }
    return TRUE;
}

// The caller owns the returned form. The screen variant also adds the grid to the dialog and sets
// m_sheetHeight, so a second call would add a second grid; OnInitDialog prevents that by looking
// for the form first.
CControlItem* CRZCustomerBillSummaryPageDlg::BuildLayout(bool print)
{
    const SummaryMeasures& measures = print ? kPrintMeasures : kScreenMeasures;
    int width = kPrintWidth;
    if (!print) {
        width = m_requestedWidth;
        // If no width was requested, the client area supplies it, provided the window exists.
        if (width <= 0 && GetSafeHwnd() != nullptr) {
            CRect client;
            GetClientRect(&client);
            width = client.Width();
        }
    }
    auto form = std::make_unique<CControlItem>();
    form->name = kForm;
    form->table_name = kForm;
    form->type = "note";
    form->db_type = "table";
    form->bk_color = kPaletteCanvas;
    form->owner = this;

    const int linesTop = AddSummaryHead(*this, *form, measures, width, print);
    // On screen the grid is an item of the sheet itself, so that it gets its own window.
    std::unique_ptr<CControlItem> lines = MakeSummaryLines(measures, width, linesTop);
    SetCaptionAndValueFace(*lines, 10, 500);
    // The screen grid starts at 296 and is ten rows of 32 high, so it ends at 616 and the sheet
    // height becomes 624.
    if (!print)
        m_sheetHeight = static_cast<int>(lines->value_rc.bottom) + 8;
    if (print) {
        // Ownership is released only after the form has accepted the grid; if it refuses, the
        // unique_ptr frees it.
        if (form->AddChild(lines.get()))
            (void)lines.release();
    } else {
        CControlItem* grid = lines.release();
        AddItem(grid);
        GetOrAddTableContainer(*grid);
    }
    // The title is skipped because AddSummaryHead has already given it a larger face. In print the
    // grid is among these children as well.
    for (CControlItem* item : form->GetChildren()) {
        if (item->name != "title")
            SetCaptionAndValueFace(*item, 10, 500);
    }
    if (print)
        return form.release();
    ApplyItemColors(form.get());
    return form.release();
}

void CRZCustomerBillSummaryPageDlg::LoadBill(const CRZTable& bill)
{
    CControlItem* form = FindItem(kForm);
    // The visible fields are filled only when the sheet has a window; the record below is filled
    // in either case.
    if (form != nullptr && GetSafeHwnd() != nullptr) {
        for (const char* name : {"begin_end_date", "order_number", "settle_fee"}) {
            if (CControlItem* field = form->FindItemSz(name))
                field->SetValueCString(bill.GetValue(name));
        }
    }
    // The summary lists the lines of the bill's own branch, as the other pages do.
    m_record.SetValue("department_id", bill.GetValue("department_id"));
    m_record.SetValue("id", bill.GetValue("id"));
    // Printing lays out its fields from m_record, so these copies are what carries the loaded bill
    // to paper.
    for (const char* name : {"begin_end_date", "order_number", "settle_fee"})
        m_record.SetValue(name, bill.GetValue(name));
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("bill_fmt", m_record.GetValue("bill_fmt").str());
    params.AddChild("bt", m_record.GetValue("bt").str());
    params.AddChild("customer_bill_id", bill.GetValue("id").str());
    SendQuery(m_apiPaths[kPathMainQuery], kLines, &params, 0, m_pageSize, kFlagQuiet);
}

// The empty body keeps the base class's handling from running when a query of this page finishes.
void CRZCustomerBillSummaryPageDlg::OnQueryFinished(int /*code*/, const char* /*tag*/)
{
}

// This page supplies no template; PrintSummary hands its own layout to PrintForm instead.
CAPPParamItem* CRZCustomerBillSummaryPageDlg::GetPrintTemplate(const char* /*printType*/)
{
    return nullptr;
}

int CRZCustomerBillSummaryPageDlg::PrintSummary(int copies, const CString& printer)
{
    // Takes over the form that BuildLayout gives up; PrintForm is lent the raw pointer, and the
    // layout is freed on return.
    std::unique_ptr<CControlItem> layout(BuildLayout(true));
    if (!layout)
        return 0;
    // A copy count of zero or less is raised to 1.
    return PrintForm("customer_bill", CString(), layout.get(), copies < 1 ? 1 : copies, 0, 0, 0, kPrintWidth,
                     kPrintHeight, nullptr, nullptr, printer);
}
