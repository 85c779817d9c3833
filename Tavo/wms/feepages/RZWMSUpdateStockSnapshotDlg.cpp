/*
 * Builds a form of one date field and a notice, and leaves the sending to the base dialog's save.
 * MakeForOpener fixes the size first, because OnInitDialog takes that size over and centres the
 * date row in it. The date starts at the value DefaultStartDate works out from the wall clock.
 */
#include "Tavo/wms/feepages/RZWMSUpdateStockSnapshotDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/system/SysTime.h"

#include <cstdio>

namespace
{

constexpr time_t kSnapshotLookBack = 2678400; // 31 days

const char kSnapshotNotice[] =
    "该功能用来刷新商品结算库存。\n"
    "当您修改了当日之前的进出库单里的商品进出库数量时（正常是不运行修改过去的进出库数量的），系统结算库存会出"
    "现异常，"
    "从而会导致该日的结算库存不正确。因此要刷新从修改那天起，到今日的每日结算库存。";

} // namespace

CRZWMSUpdateStockSnapshotDlg::CRZWMSUpdateStockSnapshotDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "刷新结算库存";
    m_tableName = "WMS_DAY_STOCK";
    // Insert and update share one path, so the save reaches the same service call whichever of the
    // two it goes out as.
    m_apiPaths[kPathInsert] = "/api/updateDayStock";
    m_apiPaths[kPathUpdate] = "/api/updateDayStock";
    m_editNew = 1;
    m_buttonMargin[0] = 40;
    m_buttonMargin[1] = 40;
    m_buttonMargin[3] = 50;
}

CRZWMSUpdateStockSnapshotDlg::~CRZWMSUpdateStockSnapshotDlg() = default;

std::unique_ptr<CMyDialog> CRZWMSUpdateStockSnapshotDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZWMSUpdateStockSnapshotDlg>(args.owner);
    dialog->SetDialogSize(args.width > 0 ? args.width : 400, args.height > 0 ? args.height : 320);
    return dialog;
}

// At 30 March 2023 the look-back lands on 27 February and gives "2023-02-01"; at 1 March 2023 it
// lands on 29 January and gives "2023-01-01", so the start can lie two months back.
std::string CRZWMSUpdateStockSnapshotDlg::DefaultStartDate(time_t now)
{
    const time_t before = now - kSnapshotLookBack;
    struct tm local {
    };
    // A moment that cannot be converted gives an empty text, and the date field then starts empty.
    if (localtime_r(&before, &local) == nullptr)
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-01", local.tm_year + 1900, local.tm_mon + 1);
    return text;
}

BOOL CRZWMSUpdateStockSnapshotDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    auto* form = NewFormItem(m_tableName, "table");
    AddItem(form);
    AddDepartmentItem(form);
    // The row is 220 px, an 80 px caption and a 140 px box: at width 400 it starts at 90 and ends
    // at 310.
    const int x = (m_requestedWidth - 220) / 2;
    const int y = m_buttonMargin[1];
    auto* date = new CControlItem;
    date->name = "rz_start_date";
    date->displayname = "起始日期:";
    date->type = "date";
    date->db_type = "date";
    date->fmt |= kFmtFramed;
    date->namealign = kAlignRight;
    date->name_rc.SetRect(x, y, x + 80, y + 32);
    date->value_rc.SetRect(x + 80, y, x + 220, y + 32);
    const std::string start = DefaultStartDate(GetWallClockTime());
    date->value = start.c_str();
    date->default_value = start.c_str();
    // The form owns the field once it accepts it; a refused one still belongs here.
    if (!form->AddChild(date))
        delete date;
    AdoptChildren(form);
    // The top of 72 is where the date row ends (margin 40 plus height 32), so a change to either
    // has to move the notice too.
    CControlItem* notice = AddTextItem(m_buttonMargin[0], 72, m_requestedWidth - 2 * m_buttonMargin[0], 160,
                                       "notice_1", kSnapshotNotice);
    if (notice != nullptr) {
        notice->valuealign = kAlignMultiLine | kAlignLeft;
        notice->namealign = kAlignMultiLine | kAlignLeft;
        notice->text_color = kPaletteNoticeText;
        notice->value_color = kPaletteNoticeText;
        notice->name_font_size = 11;
        notice->value_font_size = 11;
    }
    AddSaveExitButtons(true);
    CRZBaseDlg::OnInitDialog();
    UpdateButtons();
    return TRUE;
}
