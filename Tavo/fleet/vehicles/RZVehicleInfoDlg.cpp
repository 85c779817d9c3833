#include "Tavo/fleet/vehicles/RZVehicleInfoDlg.h"

#include "Tavo/fleet/vehicles/RZVehicleBaseInfoSubDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleDriverSubDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleInsuranceSubDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleLocationSubDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleQualificationSubDlg.h"
#include "Tavo/fleet/vehicles/VehicleForm.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"

CRZVehicleInfoDlg::CRZVehicleInfoDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_sheet(nullptr)
{
    m_captionText = "车辆信息";
    m_tableName = kVehicleTable;
}

CRZVehicleInfoDlg::~CRZVehicleInfoDlg() = default;

BOOL CRZVehicleInfoDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    RegisterChildPageTemplate();
    m_sheet.m_editNew = m_editNew;
    if (m_sheet.Create(kChildPageTemplateId, this))
        m_sheet.ShowWindow(SW_SHOW);
    auto* base = new CRZVehicleBaseInfoSubDlg(&m_sheet);
    base->m_editor = this;
    if (AddSheetPage(base, "基础信息", 80, -1))
        m_baseInfo = base;
    if (auto* page = new CRZVehicleDriverSubDlg(&m_sheet); AddSheetPage(page, "司机信息", 80, -1))
        m_driver = page;
    if (auto* page = new CRZVehicleLocationSubDlg(&m_sheet); AddSheetPage(page, "定位信息", 80, -1))
        m_location = page;
    if (auto* page = new CRZVehicleQualificationSubDlg(&m_sheet); AddSheetPage(page, "车辆资质", 80, -1))
        m_qualification = page;
    if (auto* page = new CRZVehicleInsuranceSubDlg(&m_sheet); AddSheetPage(page, "保险信息", 80, -1))
        m_insurance = page;
    if (m_baseInfo != nullptr)
        m_sheet.SelectTabByPageId(m_baseInfo->GetDialogId());
    RecalcLayout();
    return TRUE;
}

bool CRZVehicleInfoDlg::AddSheetPage(CRZSubSheetPage* page, const char* title, int tabWidth, int position)
{
    page->m_editNew = m_editNew;
    page->SetRecordId(m_record.GetValue("id"));
    const int width = (m_requestedWidth > 0 ? m_requestedWidth : 600) - 2 * kSheetMargin;
    const int height =
        (m_requestedHeight > 0 ? m_requestedHeight : 640) - m_captionHeight - 2 * kSheetMargin - kTabStrip;
    page->SetDialogSize(width, height);
    if (!page->Create(kChildPageTemplateId, &m_sheet)) {
        delete page;
        return false;
    }
    page->SetDlgCtrlID(static_cast<int>(page->GetDialogId()));
    // The sheet's tab owns the page from here on.
    return m_sheet.AddPage(tabWidth, title, page, 0, 0, 0, position) != nullptr;
}

void CRZVehicleInfoDlg::OnLayout()
{
    CRZBaseDlg::OnLayout();
    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_sheet.MoveWindow(kSheetMargin, m_captionHeight + kSheetMargin, client.Width() - 2 * kSheetMargin,
                       client.Height() - m_captionHeight - 2 * kSheetMargin, TRUE);
}

void CRZVehicleInfoDlg::PropagateVehicleId(const CString& vehicleId)
{
    for (CRZSubSheetPage* page : {m_insurance, m_qualification, m_location, m_driver}) {
        if (page == nullptr)
            continue;
        page->m_record.SetValue("vehicle_id", vehicleId);
        page->SetItemValue(kVehicleTable, "vehicle_id", vehicleId);
        page->UpdateButtons();
    }
}
