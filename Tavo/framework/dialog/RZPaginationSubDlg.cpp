/*
 * Lays out and runs the page bar of a list: it derives the page count from the total and the rows
 * per page, and turns button, menu and typed input into requests for a page. Requests reach the
 * owner through QueryPageFromBar as a row offset and a page size. The page size must be set before
 * SetTotalRows, which divides by it; OnInitDialog takes it from the stored setting or a default.
 * Steps and GO start from the number in "cur_page", while the buttons' enabled state follows
 * m_currentPage.
 */
#include "Tavo/framework/dialog/RZPaginationSubDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/windows/Menu.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>

namespace
{

constexpr int kTextFontSize = 11;
constexpr int kTextHeight = 28;
constexpr int kButtonHeight = 24;
constexpr int kDefaultPageSize = 40;
// The bar has no side margin of its own; the counters are measured from the right edge.
constexpr int kPagerSideMargin = 0;

// One table feeds both the menu and the command handler, so a size added here is offered and
// handled without further code.
struct PageSizeEntry {
    UINT command;
    const char* text;
    int rows;
};

constexpr PageSizeEntry kPageSizes[] = {
    {kCmdMenuPageSize20, "20条/页", 20},     {kCmdMenuPageSize30, "30 条/页", 30},
    {kCmdMenuPageSize40, "40 条/页", 40},    {kCmdMenuPageSize50, "50 条/页", 50},
    {kCmdMenuPageSize60, "60 条/页", 60},    {kCmdMenuPageSize80, "80 条/页", 80},
    {kCmdMenuPageSize100, "100 条/页", 100}, {kCmdMenuPageSize200, "200条/页", 200},
    {kCmdMenuPageSize400, "400条/页", 400},
};

void RegisterBarResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The bar is one more child on template 130; its owner places it.
        static_assert(CRZPaginationSubDlg::kTemplate == kChildPageTemplateId);
        RegisterChildPageTemplate();
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "page";
        for (const PageSizeEntry& entry : kPageSizes)
            popup.items.push_back({MF_STRING, entry.command, entry.text, {}});
        RegisterMenuResource(CRZPaginationSubDlg::kPageSizeMenu, {popup});
    });
}

// A decimal number, or 0 when the text is not one.
int ParsePage(const std::string& text)
{
    if (text.empty())
        return 0;
    char* end = nullptr;
    // The whole text has to be a number: "12" gives 12, while "12a" and "-3" give 0. Pages count
    // from 1, so 0 can stand for no page.
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || value < 0 || value > 0x7FFFFFFF)
        return 0;
    return static_cast<int>(value);
}

} // namespace

CRZPaginationSubDlg::CRZPaginationSubDlg(CWnd* pParentWnd)
    : CMyDialog(kTemplate, pParentWnd), m_sidePanel(kTemplate, nullptr)
{
    // Done in the constructor so that the template and the menu are registered before the bar's
    // window is created.
    RegisterBarResources();
    m_backgroundColor = kPalettePagerBar;
}

CRZPaginationSubDlg::~CRZPaginationSubDlg()
{
    if (m_sidePanel.GetSafeHwnd())
        m_sidePanel.DestroyWindow();
}

BOOL CRZPaginationSubDlg::OnInitDialog()
{
    // Copied here rather than in the constructor, so a background colour set on the bar in between
    // reaches the side panel too.
    m_sidePanel.m_backgroundColor = m_backgroundColor;
    CMyDialog::OnInitDialog();
    // m_owner has to be set before the dialog is initialised: its list name forms the key under
    // which the page size is kept. A list "orders" uses "orders_page_items".
    if (m_owner)
        m_tableName = m_owner->m_mainListName;
    // atoi gives 0 for a text that is not a number, which selects the default. FALSE keeps this
    // first call from sending a query, and coming before RecalcLayout it has the size button's
    // caption ready.
    const int stored = std::atoi(GetConfigValue(m_tableName + CString("_page_items")));
    SetPageSize(stored > 0 ? stored : kDefaultPageSize, FALSE);
    m_sidePanel.Create(kTemplate, this);
    m_sidePanel.ShowWindow(SW_SHOW);
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZPaginationSubDlg::OnLayout()
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    PlaceItems(client.Width() - kPagerSideMargin, client.Height());
}

void CRZPaginationSubDlg::PlaceItems(int width, int height)
{
    // Everything is measured from the right edge, and the side panel gets what is left. At width
    // 1000, "page_info" spans 920 to 1000, the size button 836 to 916, ">" 792 to 832, "GO" 748 to
    // 788, "cur_page" 676 to 716, "<" 632 to 672, "total_rows" 512 to 632 and the side panel 0 to
    // 492.
    const int textTop = (height - kTextHeight) / 2;
    const int buttonTop = (height - kButtonHeight) / 2;
    const auto placeText = [&](const char* itemName, const char* kind, int left, int right) {
        CControlItem* item = FindItem(itemName);
        if (!item) {
            item = new CControlItem;
            item->name = itemName;
            item->type = kind;
            item->db_type = std::string(kind) == "edit" ? "int" : "string";
            item->name_font_size = kTextFontSize;
            item->value_font_size = kTextFontSize;
            item->text_color = kPaletteText;
            AddItem(item);
        }
        item->name_rc = CRect(left, textTop, right, textTop + kTextHeight);
        item->value_rc = item->name_rc;
        if (item->window && item->window->GetSafeHwnd())
            item->window->MoveWindow(item->value_rc, TRUE);
        return item;
    };
    const auto placeButton = [&](const char* style, const char* caption, int id, int left, int right) {
        CControlItem* item = AddButtonItem(style, caption, id, left, buttonTop, right - left, kButtonHeight);
        if (item->window && item->window->GetSafeHwnd())
            item->window->MoveWindow(CRect(left, buttonTop, right, buttonTop + kButtonHeight), TRUE);
    };
    // Has to be read before the next line creates "page_info". It limits the starting values below
    // to the first layout, so a later resize does not reset the page number.
    const bool first = FindItem("page_info") == nullptr;
    placeText("page_info", "text", width - 80, width);
    placeButton("small_button", m_sizeCaption, kCmdPageSize, width - 164, width - 84);
    placeButton(nullptr, ">", kCmdNextPage, width - 208, width - 168);
    placeButton(nullptr, "GO", kCmdGoToPage, width - 252, width - 212);
    CControlItem* pageText = placeText("page_text", "text", width - 280, width - 252);
    CControlItem* curPage = placeText("cur_page", "edit", width - 324, width - 284);
    placeButton(nullptr, "<", kCmdPreviousPage, width - 368, width - 328);
    placeText("total_rows", "text", width - 488, width - 368);
    if (first) {
        pageText->SetValue(CString(GbkToUtf8String("页")));
        curPage->default_value = "1";
        curPage->SetValue("1");
    }
    // On a bar narrower than 508 the side panel shrinks to zero width instead of a negative one.
    if (m_sidePanel.GetSafeHwnd())
        m_sidePanel.MoveWindow(kPagerSideMargin, textTop, std::max(0, width - 508 - kPagerSideMargin),
                               kTextHeight, TRUE);
}

void CRZPaginationSubDlg::SetItemText(const char* itemName, const CString& gbkText)
{
    // The bar composes its texts in GBK, while the items hold UTF-8. Before the first layout there
    // is no item, and the text is dropped.
    if (CControlItem* item = FindItem(itemName))
        item->SetValue(CString(GbkToUtf8String(gbkText.str())));
}

void CRZPaginationSubDlg::ShowPageNumber(int page)
{
    if (CControlItem* item = FindItem("cur_page"))
        item->SetValue(CString(std::to_string(page)));
}

int CRZPaginationSubDlg::TypedPage() const
{
    const CControlItem* item = FindItem("cur_page");
    return item ? ParsePage(item->GetValue().str()) : 0;
}

void CRZPaginationSubDlg::ShowPageOffset(int offset)
{
    // Offsets count from 0 and pages from 1: offset 80 with 40 rows per page shows page 3.
    if (m_barPageSize > 0)
        ShowPageNumber(offset / m_barPageSize + 1);
}

void CRZPaginationSubDlg::SetTotalRows(int total)
{
    // The division rounds up: with 40 rows per page, 80 records make 2 pages and 81 make 3. No
    // records make 0 pages, which leaves both step buttons disabled on page 1.
    m_barTotalRows = total;
    // A bar that was never initialised has no page size; its count stays 0 instead of dividing.
    m_barPageCount = m_barPageSize > 0 ? (total + m_barPageSize - 1) / m_barPageSize : 0;
    m_currentPage = 1;
    CString text;
    text.Format("共%d页", m_barPageCount);
    SetItemText("page_info", text);
    text.Format("共%d条记录", total);
    SetItemText("total_rows", text);
    ShowPageNumber(m_currentPage);
    UpdateButtons();
}

void CRZPaginationSubDlg::ChangeTotalRows(int delta)
{
    // Saved first because SetTotalRows goes back to page 1. On page 3 of 81 records at 40 per
    // page, losing one record leaves 2 pages, so page 2 becomes current. The inner max keeps the
    // clamp's upper bound from falling below 1 when the list is empty. No query is sent.
    const int page = m_currentPage;
    SetTotalRows(std::max(0, m_barTotalRows + delta));
    SetCurrentPage(std::clamp(page, 1, std::max(1, m_barPageCount)));
}

void CRZPaginationSubDlg::SetCurrentPage(int page)
{
    m_currentPage = page;
    ShowPageNumber(page);
    UpdateButtons();
}

void CRZPaginationSubDlg::UpdateButtons()
{
    EnableItemById(kCmdNextPage, m_currentPage < m_barPageCount);
    EnableItemById(kCmdPreviousPage, m_currentPage > 1);
}

void CRZPaginationSubDlg::OnItemModified(int /*code*/, int id)
{
    // Typing leaves m_currentPage alone; the typed number takes effect with GO or a step.
    const CControlItem* item = FindItemById(id);
    if (item && item->name == "cur_page")
        UpdateButtons();
}

void CRZPaginationSubDlg::AskOwnerForPage(int page)
{
    // Page 3 at 40 rows per page asks for offset 80.
    if (m_owner)
        m_owner->QueryPageFromBar((page - 1) * m_barPageSize, m_barPageSize);
}

int CRZPaginationSubDlg::OnCommandId(int code, int id)
{
    // Steps count from the typed number: with page 2 current and 5 typed, ">" asks for page 6 if
    // there is one. Text that is no number reads as 0, so GO and "<" do nothing and ">" leads to
    // page 1 when there are pages.
    const int typed = TypedPage();
    switch (id) {
    case kCmdPageSize: {
        CMenu menu;
        if (!menu.LoadMenu(kPageSizeMenu))
            return 1;
        // The menu's bottom edge sits at the button's top left corner, so it opens upwards from
        // the bar. The chosen size comes back to this method as a command of its own and is
        // handled by the loop over kPageSizes.
        CMenu* popup = menu.GetSubMenu(0);
        const CControlItem* button = FindItemById(kCmdPageSize);
        CPoint corner = button ? button->name_rc.TopLeft() : CPoint(0, 0);
        ClientToScreen(&corner);
        if (popup)
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_BOTTOMALIGN, corner.x, corner.y, this);
        return 1;
    }
    case kCmdGoToPage:
        // The number is already in "cur_page", so only the current page and the buttons need
        // updating before the owner is asked.
        if (typed >= 1 && typed <= m_barPageCount) {
            m_currentPage = typed;
            UpdateButtons();
            AskOwnerForPage(typed);
        }
        return 1;
    case kCmdPreviousPage:
        if (typed >= 2) {
            SetCurrentPage(typed - 1);
            AskOwnerForPage(typed - 1);
        }
        return 1;
    case kCmdNextPage:
        if (typed < m_barPageCount) {
            SetCurrentPage(typed + 1);
            AskOwnerForPage(typed + 1);
        }
        return 1;
    default:
        break;
    }
    for (const PageSizeEntry& entry : kPageSizes) {
        if (static_cast<int>(entry.command) == id) {
            SetPageSize(entry.rows, TRUE);
            return 1;
        }
    }
    return CMyDialog::OnCommandId(code, id);
}

void CRZPaginationSubDlg::SetPageSize(int rows, BOOL notify)
{
    // An unchanged size is neither stored nor passed on. Refusing sizes below 1 also means that
    // m_barPageSize, once set, stays positive for the divisions that use it.
    if (rows == m_barPageSize || rows < 1)
        return;
    const int shownRows = std::min(m_barPageSize * m_currentPage, m_barTotalRows);
    const int page = shownRows / rows + 1;
    if (page < m_currentPage)
        m_currentPage = page;
    // Stored under the key OnInitDialog reads, so the list opens with this size next time. That
    // first call stores the default as well when nothing usable was there.
    m_barPageSize = rows;
    (void)SetConfigValue(m_tableName + CString("_page_items"), CString(std::to_string(rows)));
    m_sizeCaption = CString(std::to_string(rows)) + CString("条/页");
    // The button may not be built yet; then m_sizeCaption carries the text until PlaceItems
    // creates it.
    if (CControlItem* button = FindItemById(kCmdPageSize)) {
        button->displayname = m_sizeCaption;
        if (button->window && button->window->GetSafeHwnd()) {
            button->window->SetWindowText(m_sizeCaption);
            button->window->Invalidate();
        }
    }
    if (!m_owner)
        return;
    // The owner learns the new size even when notify is off, and before any query; notify decides
    // only whether the current page is asked for again.
    m_owner->SetPageSize(rows);
    if (notify)
        m_owner->QueryPageFromBar((m_currentPage - 1) * rows, rows);
}
