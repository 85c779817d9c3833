#pragma once
// CWarehouseLocationViewSubDlg: the location map of one warehouse, one cell per storage location
// placed by column, row and floor and coloured by its stock and selection. The whole map is
// drawn once into a back buffer; painting and clicks copy from it.

#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CScrollViewDlg;
class CWarehouse;
class CWarehouseLocation;

inline constexpr UINT WM_LOCATION_SELECTED = WM_USER + 121;

class CWarehouseLocationViewSubDlg : public CMyDialog
{
  public:
    static constexpr const char* kLocationTag = "WAREHOUSE_LOCATION_LIST";
    static constexpr const char* kStockTag = "WAREHOUSE_LOCATON_GOODS_STOCK";
    static constexpr int kChunkRows = 2000;
    static constexpr int kCellWidth = 160;
    static constexpr int kCellHeight = 48;
    static constexpr int kColumnGap = 24;
    static constexpr int kFloorGap = 4;
    static constexpr int kRowGap = 15;
    static constexpr int kMargin = 20;
    // Coordinates a cell may have, and the largest side of the drawn map.
    static constexpr long long kMaxCoordinate = 9999;
    static constexpr int kMaxContentSide = 32767;

    explicit CWarehouseLocationViewSubDlg(CWnd* pParentWnd = nullptr);
    ~CWarehouseLocationViewSubDlg() override;

    BOOL OnInitDialog() override;
    void RecalcLayout() override;
    void OnQueryData(CAPPParamItem* reply) override;
    int PostRequest(int seq, const char* api, const char* tag, int flags, CAPPParamItem* params, int offset,
                    int rows) override;

    void ShowWarehouse(const CString& id);
    void QueryStock(CAPPParamItem& params);

    void ShowCachedWarehouse();
    void LayoutCells(CWarehouse& warehouse);
    void BuildBuffer();
    void Redraw();
    void PaintCell(CWarehouseLocation& cell);
    void ClearCellTexts();

    [[nodiscard]] CWarehouse* CurrentWarehouse() const { return m_current.get(); }
    [[nodiscard]] const CString& CurrentWarehouseId() const { return m_currentId; }
    void SetCurrentWarehouseId(const CString& id) { m_currentId = id; }
    [[nodiscard]] int ContentWidth() const { return m_contentWidth; }
    [[nodiscard]] int ContentHeight() const { return m_contentHeight; }
    [[nodiscard]] int HorizontalOffset() const { return m_horizontalOffset; }
    // The upper text of a cell: its code (平面仓 when empty) and its trimmed stock (GBK).
    [[nodiscard]] static CString UpperText(const CWarehouseLocation& cell);

    CMyDialog* m_tab = nullptr;
    CScrollViewDlg* m_host = nullptr;
    // Cells painted into the buffer since the view was made (work counted for tests).
    long long m_paintedCells = 0;

  protected:
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

    DECLARE_MESSAGE_MAP()

  private:
    void ReleaseBuffer();
    void CopyToWindow();
    // Copies one cell's area (with its frame) from the buffer to the window.
    void CopyCellToWindow(const CWarehouseLocation& cell);
    void IndexTiles();
    // Paints the changed cells and copies each to the window.
    void PaintChanged();
    [[nodiscard]] CWarehouseLocation* CellAt(POINT point) const;
    void ReadLocationList(CAPPParamItem& items, int offset, int seq, const char* tag);
    void ReadStock(CAPPParamItem& items, int offset, int seq, const char* tag);

    CString m_currentId;
    std::unique_ptr<CWarehouse> m_current;
    // The first cell of each code on the map, as FindLocation would find it.
    std::unordered_map<std::string, CWarehouseLocation*> m_cellsByCode;
    // The placed cells by the 256-pixel tiles they touch, each tile's in list order, so that a
    // click looks at a few cells however large the map is.
    std::unordered_map<long long, std::vector<CWarehouseLocation*>> m_tiles;
    int m_horizontalOffset = 0;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    CDC m_memDC;
    CBitmap m_bitmap;
    CBitmap* m_savedBitmap = nullptr;
    CPen* m_savedPen = nullptr;
    CFont* m_savedFont = nullptr;
    CPen m_framePen;
    CFont m_cellFont;
    CFont m_numberFont;
    // Cells whose drawn texts changed since they were last painted.
    std::vector<CWarehouseLocation*> m_changed;
    // The latest stock query: replies to an older one are dropped.
    int m_stockSeq = 0;
};
