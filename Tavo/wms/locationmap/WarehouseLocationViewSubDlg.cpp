/*
 * Draws the locations of one warehouse as a grid of cells coloured by stock. Location rows go into
 * the cached warehouse, while the view works on its own clone, m_current, so stock replies and the
 * selection leave the cache as it was loaded. LayoutCells places the cells, BuildBuffer makes a
 * bitmap of the resulting size and Redraw paints it; clicks and stock replies then repaint single
 * cells. m_cellsByCode, m_tiles and m_changed hold plain pointers into m_current and must be
 * cleared whenever it is replaced or destroyed.
 */
#include "Tavo/wms/locationmap/WarehouseLocationViewSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/wms/locationmap/Warehouse.h"
#include "Tavo/wms/locationmap/WarehouseLocation.h"
#include "Tavo/wms/locationmap/WarehouseMap.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/PaintDC.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace
{

// The whole number a coordinate text starts with, 0 for an empty or non-numeric one; read in
// 64 bits so that no text the service sends can overflow the placement.
long long Coordinate(const CString& text)
{
    // strtoll sets errno on overflow but does not clear it, so an ERANGE left by an earlier call
    // would be taken for this one.
    errno = 0;
    char* end = nullptr;
    // Reading stops at the first character that is no digit, so "12A" gives 12.
    const long long value = std::strtoll(text.GetString(), &end, 10);
    if (end == text.GetString())
        return 0;
    // A number too long for 64 bits lies outside the map either way.
    if (errno == ERANGE)
        return value < 0 ? -1 : CWarehouseLocationViewSubDlg::kMaxCoordinate + 1;
    return value;
}

int ReadInt(const CAPPParamItem* reply, const char* name)
{
    return std::atoi(GetParamValue(reply, name).c_str());
}

int SessionDimension(const CAPPParamItem& warehouse, const char* name)
{
    const long long value = Coordinate(CString(warehouse.GetChildValue(name).c_str()));
    // A dimension outside what a map can hold counts as unknown.
    return value >= 0 && value <= CWarehouseLocationViewSubDlg::kMaxCoordinate ? static_cast<int>(value) : 0;
}

void MakeMapFont(CFont& font, int points)
{
    // The negative height asks for a character height, without the internal leading. At the fixed
    // 96 dpi, 12 points become 16 pixels and 10 points become 13, whatever the screen's own
    // resolution.
    font.CreateFont(-MulDiv(points, 96, 72), 0, 0, 0, 400, 0, 0, 0, GB2312_CHARSET, OUT_STROKE_PRECIS,
                    CLIP_STROKE_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS, "微软雅黑");
}

} // namespace

BEGIN_MESSAGE_MAP(CWarehouseLocationViewSubDlg, CMyDialog)
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CWarehouseLocationViewSubDlg::CWarehouseLocationViewSubDlg(CWnd* pParentWnd)
    : CMyDialog(kScrollViewTemplateId, pParentWnd)
{
    m_mainListName = kLocationTag;
    m_apiPaths[kPathMainQuery] = "/api/queryWMSLocation";
    // The view asks for every further chunk itself.
    m_pagingMode = 1;
    MakeMapFont(m_cellFont, 12);
    MakeMapFont(m_numberFont, 10);
    // Paired with RemoveWarehouseMapView in the destructor.
    AddWarehouseMapView();
}

CWarehouseLocationViewSubDlg::~CWarehouseLocationViewSubDlg()
{
    // The lists of plain cell pointers go before the cells they point to.
    m_tiles.clear();
    m_changed.clear();
    m_cellsByCode.clear();
    m_current.reset();
    // Takes the font and the pen out of the memory DC before these members are destroyed. After
    // OnDestroy has run this finds nothing left to do.
    ReleaseBuffer();
    RemoveWarehouseMapView();
}

BOOL CWarehouseLocationViewSubDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    SetPageSize(kChunkRows);
    return TRUE;
}

void CWarehouseLocationViewSubDlg::ShowWarehouse(const CString& id)
{
    // An empty id leaves the map on the warehouse it shows.
    if (id.IsEmpty())
        return;
    m_currentId = id;
    CWarehouse* cached = FindCachedWarehouse(id);
    if (cached == nullptr) {
        // A warehouse shown for the first time gets its cache entry here, with the dimensions from
        // the session's warehouse list. If the list lacks the id, they stay 0, which means
        // unknown.
        cached = CacheWarehouse(id);
        if (const CAPPParamItem* warehouses = DialogEnvironment().GetWarehouseList()) {
            for (const auto& warehouse : warehouses->children) {
                if (warehouse->GetChildValue("id") != id.str())
                    continue;
                cached->rows = SessionDimension(*warehouse, "rows");
                cached->cols = SessionDimension(*warehouse, "cols");
                cached->floors = SessionDimension(*warehouse, "floors");
                break;
            }
        }
    }
    // Shown before any reply, so the previous warehouse's cells disappear at once even if the new
    // ones still have to be fetched.
    ShowCachedWarehouse();
    // Cells already in the cache are not fetched again; a warehouse without any is asked for each
    // time it is shown.
    if (cached->locations.empty()) {
        CAPPParamItem params;
        params.AddChild("warehouse_id", id.str());
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kLocationTag, &params, 0, kChunkRows, 1);
    }
}

void CWarehouseLocationViewSubDlg::ShowCachedWarehouse()
{
    // LayoutCells only ever raises these two, so they have to start from 0 or a smaller warehouse
    // would keep the extent of the larger one before it.
    m_contentWidth = 0;
    m_contentHeight = 0;
    m_cellsByCode.clear();
    m_tiles.clear();
    m_changed.clear();
    m_current.reset();
    if (const CWarehouse* cached = FindCachedWarehouse(m_currentId)) {
        m_current = cached->Clone();
        // m_current has to be set before this call, because LayoutCells indexes the tiles for that
        // warehouse alone.
        LayoutCells(*m_current);
    } else {
        m_current = std::make_unique<CWarehouse>();
        m_current->name = m_currentId;
    }
    for (const auto& cell : m_current->locations)
        (void)m_cellsByCode.emplace(cell->code.str(), cell.get());
    BuildBuffer();
    if (m_host != nullptr && m_host->GetSafeHwnd() != nullptr)
        m_host->PostMessage(WM_SCROLLVIEW_LAYOUT, 0, 0);
    Redraw();
}

void CWarehouseLocationViewSubDlg::LayoutCells(CWarehouse& warehouse)
{
    const long long floors = warehouse.floors;
    // One band is the height of one y row: its floors stacked on each other, plus the gap to the
    // next row.
    const long long band = floors * (kCellHeight + kFloorGap) + kRowGap;
    for (const auto& cell : warehouse.locations) {
        const long long x = Coordinate(cell->x);
        const long long y = Coordinate(cell->y);
        const long long z = Coordinate(cell->z);
        // Emptied first, so a cell skipped below does not keep the place of an earlier layout. An
        // empty rectangle is how IndexTiles and PaintCell recognise a cell that is not on the map.
        cell->rect = RECT{0, 0, 0, 0};
        // A cell the map cannot hold is left off it: no place, never drawn or hit.
        if (x < 0 || x > kMaxCoordinate || y < 0 || y > kMaxCoordinate || z < 0 || z > kMaxCoordinate)
            continue;
        // With 3 floors, a cell on floor 4 would land one step above its band, in the row before.
        // The test needs a known floor count.
        if (floors > 0 && z > floors)
            continue;
        const long long left = (x - 1) * (kCellWidth + kColumnGap) + m_horizontalOffset;
        // The highest floor is drawn at the top: with 3 floors, z 3 lies at the start of the band
        // and z 1 two steps below it. y 2 starts one whole band lower than y 1.
        const long long top = (floors - z) * (kCellHeight + kFloorGap) + band * (y - 1) + kMargin;
        const long long right = left + kCellWidth;
        const long long bottom = top + kCellHeight;
        // Tested in 64 bits, before the casts to LONG and int below could cut a value off.
        if (right + kMargin > kMaxContentSide || bottom + kMargin > kMaxContentSide ||
            left < -kMaxContentSide || top < -kMaxContentSide)
            continue;
        cell->rect = RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                          static_cast<LONG>(bottom)};
        m_contentWidth = std::max(m_contentWidth, static_cast<int>(right + kMargin));
        m_contentHeight = std::max(m_contentHeight, static_cast<int>(bottom + kMargin));
    }
    // The tile index describes m_current; laying out another warehouse must leave it alone.
    if (&warehouse == m_current.get())
        IndexTiles();
}

namespace
{

// Tiles are 256 pixels wide and high, as shifting by 8 divides by 256. The shift also rounds
// negative coordinates down, so -1 falls in tile -1 and not in tile 0.
constexpr int kTileShift = 8;

long long TileKey(long long column, long long row)
{
    // The row fills the upper 32 bits and the column the lower ones: point (600, 300) lies in
    // column 2 of row 1, key 0x100000002. The mask keeps the sign bits of a negative column out of
    // the row's half.
    return (row << 32) ^ (column & 0xffffffffLL);
}

} // namespace

void CWarehouseLocationViewSubDlg::IndexTiles()
{
    m_tiles.clear();
    if (!m_current)
        return;
    for (const auto& cell : m_current->locations) {
        const RECT& r = cell->rect;
        if (r.right <= r.left)
            continue;
        // A cell is entered in every tile it touches, so CellAt has to search one tile only. Right
        // and bottom lie outside the cell, hence the - 1: a right edge of 256 ends in column 0,
        // one of 257 reaches column 1. Cells are appended in list order, on which CellAt relies
        // when rectangles overlap.
        for (long long row = r.top >> kTileShift; row <= (r.bottom - 1) >> kTileShift; ++row) {
            for (long long column = r.left >> kTileShift; column <= (r.right - 1) >> kTileShift; ++column)
                m_tiles[TileKey(column, row)].push_back(cell.get());
        }
    }
}

CWarehouseLocation* CWarehouseLocationViewSubDlg::CellAt(POINT point) const
{
    const auto found = m_tiles.find(TileKey(point.x >> kTileShift, point.y >> kTileShift));
    if (found == m_tiles.end())
        return nullptr;
    // The first in list order whose rectangle holds the point (right and bottom edges outside).
    for (CWarehouseLocation* cell : found->second) {
        const RECT& r = cell->rect;
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            return cell;
    }
    return nullptr;
}

void CWarehouseLocationViewSubDlg::CopyCellToWindow(const CWarehouseLocation& cell)
{
    if (m_memDC.GetSafeHdc() == nullptr || GetSafeHwnd() == nullptr)
        return;
    const RECT& r = cell.rect;
    CClientDC dc(this);
    // One pixel more on each side is copied, because the two pixel wide frame reaches beyond the
    // cell's rectangle. Buffer and window use the same coordinates.
    dc.BitBlt(r.left - 1, r.top - 1, r.right - r.left + 2, r.bottom - r.top + 2, &m_memDC, r.left - 1,
              r.top - 1, SRCCOPY);
}

void CWarehouseLocationViewSubDlg::ReleaseBuffer()
{
    // The DC's original objects are selected back before anything is deleted, since GDI does not
    // delete a bitmap that is still selected into a DC. The saved pointers and handles are tested,
    // so this can run repeatedly or on a half-built buffer.
    if (m_memDC.GetSafeHdc() != nullptr) {
        if (m_savedBitmap != nullptr)
            m_memDC.SelectObject(m_savedBitmap);
        if (m_savedPen != nullptr)
            m_memDC.SelectObject(m_savedPen);
        if (m_savedFont != nullptr)
            m_memDC.SelectObject(m_savedFont);
        m_memDC.DeleteDC();
    }
    m_savedBitmap = nullptr;
    m_savedPen = nullptr;
    m_savedFont = nullptr;
    if (m_bitmap.GetSafeHandle() != nullptr)
        m_bitmap.DeleteObject();
}

void CWarehouseLocationViewSubDlg::BuildBuffer()
{
    if (!m_current)
        return;
    // The old bitmap has the old size, so it is dropped even if no new one can be made.
    ReleaseBuffer();
    const int width = m_contentWidth;
    const int height = m_contentHeight;
    m_initialWidth = width;
    m_initialHeight = height;
    CRect client(0, 0, 0, 0);
    if (GetSafeHwnd() != nullptr)
        GetClientRect(&client);
    // For a map 400 wide in a window 1000 wide this gives 300. LayoutCells reads it on its next
    // run; cells already placed keep their rectangles.
    m_horizontalOffset = width < client.Width() ? (client.Width() - width) / 2 : kMargin;
    // Without a window or a placed cell there is no buffer. The drawing methods test the memory DC
    // and then do nothing.
    if (GetSafeHwnd() == nullptr || width <= 0 || height <= 0)
        return;
    CClientDC dc(this);
    // The bitmap is made compatible with the window's DC; a fresh memory DC holds a monochrome
    // bitmap and would yield another monochrome one. If either step fails, the other is undone.
    if (!m_memDC.CreateCompatibleDC(&dc) || !m_bitmap.CreateCompatibleBitmap(&dc, width, height)) {
        ReleaseBuffer();
        return;
    }
    m_savedBitmap = m_memDC.SelectObject(&m_bitmap);
    m_memDC.FillSolidRect(0, 0, width, height, kPaletteLocationMapBack);
    // The pen is made once and serves every later buffer until OnDestroy deletes it.
    if (m_framePen.GetSafeHandle() == nullptr)
        m_framePen.CreatePen(PS_SOLID, 2, kPaletteLocationFrame);
    m_savedPen = m_memDC.SelectObject(&m_framePen);
    m_savedFont = m_memDC.SelectObject(&m_cellFont);
}

void CWarehouseLocationViewSubDlg::CopyToWindow()
{
    if (m_memDC.GetSafeHdc() == nullptr || GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    dc.BitBlt(0, 0, m_contentWidth, m_contentHeight, &m_memDC, 0, 0, SRCCOPY);
}

void CWarehouseLocationViewSubDlg::Redraw()
{
    if (m_memDC.GetSafeHdc() == nullptr)
        return;
    // Wipes the whole bitmap first, because the gaps between the cells are not painted by
    // PaintCell.
    m_memDC.FillSolidRect(0, 0, m_contentWidth, m_contentHeight, kPaletteLocationMapBack);
    if (m_current) {
        for (const auto& cell : m_current->locations)
            PaintCell(*cell);
    }
    CopyToWindow();
}

CString CWarehouseLocationViewSubDlg::UpperText(const CWarehouseLocation& cell)
{
    CString text =
        cell.code.IsEmpty() ? CString("平面仓") : CString(platform::Utf8ToGbkString(cell.code.str()).c_str());
    // Location A-01 with a stock of 5 reads "A-01(5)". The stock is cut to 16 characters, and the
    // brackets are left out if nothing remains of it.
    if (!cell.stock.IsEmpty()) {
        char buffer[17] = {};
        std::strncpy(buffer, cell.stock.GetString(), 16);
        TrimNumberZeros(buffer);
        if (buffer[0] != '\0') {
            text += "(";
            text += buffer;
            text += ")";
        }
    }
    return text;
}

void CWarehouseLocationViewSubDlg::PaintCell(CWarehouseLocation& cell)
{
    const RECT& r = cell.rect;
    // A cell without a place on the map has an empty rectangle and is skipped.
    if (m_memDC.GetSafeHdc() == nullptr || r.right <= r.left)
        return;
    ++m_paintedCells;
    m_memDC.SetBkMode(TRANSPARENT);
    COLORREF fill = kPaletteLocationOtherFill;
    COLORREF text = kPaletteLocationCellText;
    // The selection wins over the stock colour, so a selected cell does not show by its fill
    // whether it holds stock.
    if (cell.selected) {
        fill = kPaletteLocationSelectedFill;
        text = kPaletteLocationSelectedText;
    } else if (cell.has_stock) {
        fill = kPaletteLocationStockFill;
    }
    m_memDC.FillSolidRect(&r, fill);
    m_memDC.SetTextColor(text);
    // Rounded down: a cell 41 high gets two halves of 20, and its last pixel row belongs to
    // neither text box.
    const int half = (r.bottom - r.top) / 2;
    CString upper = UpperText(cell);
    RECT upperBox{r.left, r.top, r.right, r.top + half};
    m_memDC.DrawText(upper, &upperBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CFont* previous = m_memDC.SelectObject(&m_numberFont);
    const CString numbers(platform::Utf8ToGbkString(cell.numbers.str()).c_str());
    RECT lowerBox{r.left, r.top + half, r.right, r.top + 2 * half};
    m_memDC.DrawText(numbers, &lowerBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The next cell's upper text counts on finding m_cellFont selected.
    m_memDC.SelectObject(previous);
    m_memDC.MoveTo(r.left - 1, r.top - 1);
    m_memDC.LineTo(r.right - 1, r.top);
    m_memDC.LineTo(r.right - 1, r.bottom - 1);
    m_memDC.LineTo(r.left, r.bottom - 1);
    m_memDC.LineTo(r.left, r.top);
    CPen middle(PS_SOLID, 1, kPaletteLocationMiddleLine);
    CPen* framePen = m_memDC.SelectObject(&middle);
    m_memDC.MoveTo(r.left, r.top + half);
    m_memDC.LineTo(r.right - 2, r.top + half);
    // The frame pen returns before the local pen is destroyed at the end of the scope; the next
    // cell's frame needs it, and a pen must not be deleted while selected.
    m_memDC.SelectObject(framePen);
}

void CWarehouseLocationViewSubDlg::ClearCellTexts()
{
    if (!m_current)
        return;
    for (const auto& cell : m_current->locations) {
        // Only a cell that showed stock or goods looks different once cleared.
        if (cell->has_stock || !cell->stock.IsEmpty() || !cell->numbers.IsEmpty())
            m_changed.push_back(cell.get());
        cell->has_stock = 0;
        cell->state.Empty();
        cell->stock.Empty();
        // Numbers and names have to be emptied, because FillFromItem appends to them and the new
        // rows would otherwise follow the goods of the previous query.
        cell->numbers.Empty();
        cell->names.Empty();
        cell->spec.Empty();
        cell->model.Empty();
        cell->batch.Empty();
    }
}

void CWarehouseLocationViewSubDlg::PaintChanged()
{
    // A cell can be listed more than once, as when it was cleared and then filled again. It is
    // painted in its final state each time, so the repeat changes nothing.
    for (CWarehouseLocation* cell : m_changed) {
        PaintCell(*cell);
        CopyCellToWindow(*cell);
    }
    m_changed.clear();
}

void CWarehouseLocationViewSubDlg::QueryStock(CAPPParamItem& params)
{
    params.SetChildValue("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    // Raised before sending, because PostRequest puts this number on the request. From here on
    // ReadStock drops replies to earlier queries.
    ++m_stockSeq;
    (void)SendQuery("/api/queryWMSLocationStock", kStockTag, &params, 0, kChunkRows, 1);
}

int CWarehouseLocationViewSubDlg::PostRequest(int seq, const char* api, const char* tag, int flags,
                                              CAPPParamItem* params, int offset, int rows)
{
    // A stock query goes out under its own number, so that an older one's chunks are told apart.
    if (seq == 0 && tag != nullptr && std::string_view(tag) == kStockTag)
        seq = m_stockSeq;
    // A request that already has a number keeps it.
    return CMyDialog::PostRequest(seq, api, tag, flags, params, offset, rows);
}

void CWarehouseLocationViewSubDlg::OnQueryData(CAPPParamItem* reply)
{
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    if (items == nullptr)
        return;
    // Kept as a string of its own, since its characters are passed on to the readers below.
    const std::string tag = GetParamValue(reply, "tag");
    const int offset = ReadInt(reply, "offset");
    const int seq = ReadInt(reply, "q_seq");
    if (tag == kLocationTag)
        ReadLocationList(*items, offset, seq, tag.c_str());
    else if (tag == kStockTag)
        ReadStock(*items, offset, seq, tag.c_str());
}

void CWarehouseLocationViewSubDlg::ReadLocationList(CAPPParamItem& items, int offset, int seq,
                                                    const char* tag)
{
    CWarehouse* target = nullptr;
    int received = 0;
    for (const auto& child : items.children) {
        if (child->name != "item")
            continue;
        // Counted before the warehouse is looked up, so the next offset also covers rows that
        // could not be stored.
        ++received;
        if (target == nullptr) {
            // The warehouse comes from the reply, not from m_currentId: a reply that arrives after
            // the user has switched still fills the right cache entry. Rows are passed over until
            // one names a cached warehouse.
            target = FindCachedWarehouse(CString(child->GetChildValue("warehouse_id").c_str()));
            if (target == nullptr)
                continue;
            // The first chunk replaces the cells, later chunks add to them; without this a
            // repeated query would double them.
            if (offset == 0)
                target->ClearLocations();
        }
        auto cell = std::make_unique<CWarehouseLocation>();
        cell->FillFromItem(*child);
        target->AddLocation(std::move(cell));
    }
    // Further chunks follow the rows received, whatever row count the reply states.
    if (received >= kChunkRows) {
        RequeryPage(seq, tag, offset + received, kChunkRows);
        return;
    }
    // Rows of a warehouse that is no longer shown stay in the cache until ShowWarehouse asks for
    // it.
    if (target != nullptr && target->name == m_currentId)
        ShowCachedWarehouse();
}

void CWarehouseLocationViewSubDlg::ReadStock(CAPPParamItem& items, int offset, int seq, const char* tag)
{
    // Chunks of an older query would mix its conditions with the latest one's.
    if (seq != m_stockSeq)
        return;
    // Done once for each query; later chunks must keep what the earlier ones filled in.
    if (offset == 0)
        ClearCellTexts();
    int received = 0;
    for (const auto& child : items.children) {
        if (child->name != "item")
            continue;
        // Rows without a location code, or with one that is not on this map, draw nothing but
        // still count towards the next offset.
        ++received;
        const CAPPParamItem* code = child->FindChild("warehouse_location_code");
        if (!m_current || code == nullptr)
            continue;
        const auto found = m_cellsByCode.find(code->value);
        if (found == m_cellsByCode.end())
            continue;
        CWarehouseLocation& cell = *found->second;
        cell.FillFromItem(*child);
        // Has to follow FillFromItem, which resets the flag to 0.
        cell.has_stock = cell.StockIsNonZero() ? 1 : 0;
        m_changed.push_back(&cell);
    }
    if (received >= kChunkRows) {
        // Nothing is painted yet. The changed cells gather in m_changed until a shorter chunk,
        // possibly one without rows, ends the query.
        RequeryPage(seq, tag, offset + received, kChunkRows);
        return;
    }
    // What the reply changed is drawn: its own cells and those it cleared.
    PaintChanged();
}

void CWarehouseLocationViewSubDlg::RecalcLayout()
{
    CMyDialog::RecalcLayout();
    if (!m_current)
        return;
    // The order matters: the layout yields the size, the buffer is built to that size, and a new
    // buffer is blank until Redraw paints it.
    LayoutCells(*m_current);
    BuildBuffer();
    Redraw();
}

void CWarehouseLocationViewSubDlg::OnDestroy()
{
    CMyDialog::OnDestroy();
    m_cellsByCode.clear();
    m_tiles.clear();
    m_changed.clear();
    // With m_current gone, a later layout or click finds no cells and leaves the map alone.
    m_current.reset();
    ReleaseBuffer();
    // Deleted only after ReleaseBuffer has taken it out of the memory DC.
    if (m_framePen.GetSafeHandle() != nullptr)
        m_framePen.DeleteObject();
}

BOOL CWarehouseLocationViewSubDlg::OnEraseBkgnd(CDC* /*pDC*/)
{
    // The buffer covers the whole window.
    return TRUE;
}

void CWarehouseLocationViewSubDlg::OnPaint()
{
    // Constructed even if there is no buffer to copy: it validates the window, and without that
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (m_memDC.GetSafeHdc() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    dc.BitBlt(0, 0, client.Width(), client.Height(), &m_memDC, 0, 0, SRCCOPY);
}

void CWarehouseLocationViewSubDlg::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    // Wheel messages go to the window that has the focus.
    SetFocus();
    if (m_current) {
        // Only the cell that loses the selection and the one that gains it are painted again.
        if (CWarehouseLocation* previous = m_current->selected) {
            // The flag changes before the painting, because PaintCell chooses the colours by it.
            previous->selected = 0;
            PaintCell(*previous);
            m_current->selected = nullptr;
            CopyCellToWindow(*previous);
        }
        // A click beside the cells only removes the selection; the tab is not told.
        if (CWarehouseLocation* cell = CellAt(point)) {
            cell->selected = 1;
            // Set before the message is posted, since the tab reads the location from here.
            m_current->selected = cell;
            PaintCell(*cell);
            CopyCellToWindow(*cell);
            if (m_tab != nullptr && m_tab->GetSafeHwnd() != nullptr)
                m_tab->PostMessage(WM_LOCATION_SELECTED, 0, 0);
        }
    }
    Default();
}

void CWarehouseLocationViewSubDlg::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
    Default();
}

BOOL CWarehouseLocationViewSubDlg::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/)
{
    // The map does not scroll itself; its host moves it.
    if (m_host != nullptr)
        m_host->ScrollByWheel(zDelta);
    return static_cast<BOOL>(Default());
}
