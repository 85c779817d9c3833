#pragma once
// The five storage-fee pages, each its entry of the shared page: fixed fees by rented area
// (固定仓储费), fees by location (库位仓储费), the monthly report (仓储费月报), the daily report
// (仓储费日报) and the daily detail by goods (仓储费明细).

#include "Tavo/wms/fees/storage/WmsStorageFeePage.h"

class CRZWMSStorageFeeAreaSubDlg final : public CWmsStorageFeePage
{
  public:
    explicit CRZWMSStorageFeeAreaSubDlg(CWnd* parent);
};

class CRZWMSStorageFeeLocationMgSubDlg final : public CWmsStorageFeePage
{
  public:
    explicit CRZWMSStorageFeeLocationMgSubDlg(CWnd* parent);
};

class CRZWMSStorageFeeMgSubDlg final : public CWmsStorageFeePage
{
  public:
    explicit CRZWMSStorageFeeMgSubDlg(CWnd* parent);
};

class CRZWMSStorageFeeDayMgSubDlg final : public CWmsStorageFeePage
{
  public:
    explicit CRZWMSStorageFeeDayMgSubDlg(CWnd* parent);
    // Enter or a double click on a day's row: that customer's goods of the day in
    // 客户仓储费日报明细, in the warehouse of the query bar.
    void OnListActivate(int code, int listId) override;
};

class CRZWMSStorageFeeDayReportMgSubDlg final : public CWmsStorageFeePage
{
  public:
    explicit CRZWMSStorageFeeDayReportMgSubDlg(CWnd* parent);
};
