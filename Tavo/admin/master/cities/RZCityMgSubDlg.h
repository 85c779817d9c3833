#pragma once
// CRZCityMgSubDlg: 到站维护, the cities shipments are sent to: found by name, opened in the city
// editor, made new and deleted. The list follows every saved city through "rz_city".

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZCityMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_rz_city_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_city";
    static constexpr int kEditorWidth = 480;
    static constexpr int kEditorHeight = 320;

    explicit CRZCityMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    // Enter on a row shows that city.
    void OnListActivate(int code, int listId) override;

    // 新建: an empty city editor.
    void NewCity();
    // Mode 1 a new city, 2 the current city unlocked, 3 the current city to look at.
    void OpenCityDlg(int mode);
};
