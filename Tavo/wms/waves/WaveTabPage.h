#pragma once
// CWaveTabPage: a tab page of the wave list, the rows of the wave under the cursor: its picking
// lines or its e-commerce orders. Both pages show a caption, 刷新 beside it and the grid under
// it with the layout and export buttons in its caption row, and ask the service for the wave's
// rows in chunks of 40; what tells them apart is their row, WaveTabVariant.

#include "Tavo/framework/orders/MyOrderDlg.h"

class CMyListCtrl;

struct WaveTabVariant {
    const char* list;
    // The registry UI table of the grid's columns.
    const char* uiTable;
    const char* caption;
    const char* path;
    // The wave's value the query sends, under this name.
    const char* waveField;
    // The wave's value must be an id to be asked about; otherwise any value but none.
    bool waveIsId;
    // A new wave is asked about whatever its values; 刷新 still asks only as waveIsId says.
    bool asksEveryLoad;
    // The service matches the wave's value exactly.
    bool strict;
};

class CWaveTabPage : public CMyOrderDlg
{
  public:
    CWaveTabPage(CWnd* pParentWnd, const WaveTabVariant& variant);
    ~CWaveTabPage() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int OnCommandId(int code, int id) override;

    // Keeps the wave (its id or its number, as the variant says) and asks for its rows.
    void LoadWave(const CString& departmentId, const CString& wave);
    // The same again, when the kept values are fit to be asked about; else nothing.
    void Refresh();

    [[nodiscard]] CMyListCtrl* Grid() const;

  private:
    [[nodiscard]] bool WaveKept() const;
    void SendWaveQuery();
    // The caption, 刷新 and the grid, made on the first call and placed again on every one.
    void PlaceItems();

    const WaveTabVariant& m_variant;
    CString m_departmentId;
    CString m_wave;
};
