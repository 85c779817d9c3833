/*
 * Lays out one waybill as three bands, its facts, the freight and the collection, and lets the
 * received amounts be typed. The constexpr tables describe the fields of each band, and
 * BuildLayout walks them to place and align the items of a single form. OnInitDialog builds that
 * form first, then sets its id, reloads the record and puts the cursor in the first amount. The
 * save command goes through OnCommandId to SaveForm with the same form.
 */
#include "Tavo/tms/waybillbooking/RZTMSBookinCollectDlg.h"

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace
{

constexpr const char* kBookinTable = "RZ_SHIPPING_ORDER";
constexpr int kBookinMargin = 10;
constexpr int kBookinRow = 34;

constexpr int kBookinBandGap = 20;

// A field shown only, or one the amounts are typed into, at its cell of a band; a field of span 2
// takes the row.
constexpr FormField BookinShown(const char* name, const char* caption, const char* dbType, FormCell at,
                                int span = 1)
{
    return {.name = name,
            .caption = caption,
            .span = span,
            .fmt = kFmtFramed | kFmtReadOnly,
            .at = at,
            .dbType = dbType};
}
// Differs from BookinShown only in leaving out kFmtReadOnly; BuildLayout tests that flag to tell
// typed fields from shown ones.
constexpr FormField BookinTyped(const char* name, const char* caption, const char* dbType, FormCell at,
                                int span = 1)
{
    return {.name = name, .caption = caption, .span = span, .fmt = kFmtFramed, .at = at, .dbType = dbType};
}

// The waybill's facts; a row is left free above the goods.
constexpr FormField kBookinFacts[] = {
    BookinShown("number", "托运单号:", "string", {0, 0}, 2),
    BookinShown("origin_station", "发站:", "string", {1, 0}),
    BookinShown("dest_station", "到站:", "string", {1, 1}),
    BookinShown("consignor_name", "发货人:", "string", {2, 0}, 2),
    BookinShown("consignee_name", "收货人:", "string", {3, 0}, 2),
    BookinShown("goods_name", "货物名称:", "string", {5, 0}),
    BookinShown("piece", "件数:", "int", {5, 1}),
    BookinShown("weight", "重量:", "float", {6, 0}),
    BookinShown("volume", "体积:", "float", {6, 1}),
    BookinShown("remark", "备　　注:", "string", {7, 0}, 2),
};
constexpr FormField kBookinFreight[] = {
    BookinShown("collect", "到付运费:", "float", {0, 0}),
    BookinTyped("r_c_collect", "实收:", "float", {0, 1}),
    BookinTyped("r_c_collect_remark", "备　　注:", "string", {1, 0}, 2),
};
constexpr FormField kBookinCollection[] = {
    BookinShown("collection_fee", "代收货款:", "float", {0, 0}),
    BookinTyped("r_c_collection_fee", "实收:", "float", {0, 1}),
    BookinTyped("r_c_collection_fee_remark", "备　　注:", "string", {1, 0}, 2),
};

} // namespace

CRZTMSBookinCollectDlg::CRZTMSBookinCollectDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kBookinTable;
    m_captionText = "到付运费提交";
    m_profileSection = "bookin_collect";
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrder";
    m_apiPaths[kPathUpdate] = "/api/bookinCollection";
    // The amounts are typed at once: the dialog opens editing.
    m_editModify = 1;
    m_buttonMargin[0] = kBookinMargin;
    m_buttonMargin[1] = kBookinMargin;
    m_buttonMargin[3] = 50;
}

void CRZTMSBookinCollectDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int margin = kBookinMargin;
    const int formTop = m_buttonMargin[1];
    // With a requested width of 700 the usable width is 700 - 20 - 20 = 660, so a cell is 330
    // wide: a caption of 660 / 4 - 10 = 155 and a value of 175.
    const int valueWidth = width - 2 * margin - 20;
    const int cellWidth = valueWidth / 2;
    const int captionWidth = valueWidth / 4 - 10;

    CControlItem* form = NewFormItem(kBookinTable, "container");
    AddItem(form);
    // The waybill's id travels with the form without a field of its own.
    (void)form->AddItem("id", "", "", "id", "", 0);
    // The facts, the freight and the collection, each band a gap below the one before.
    FormGrid grid{.left = margin,
                  .top = formTop,
                  .captionWidth = captionWidth,
                  .valueWidth = cellWidth - captionWidth,
                  .rowHeight = kBookinRow};
    const std::span<const FormField> bands[] = {kBookinFacts, kBookinFreight, kBookinCollection};
    // The grid is shared by the bands and only its top moves, so each table counts its rows from 0
    // again. The facts reach row 7, which makes 8 rows, and the freight starts at 10 + 8 * 34 + 20
    // = 302; its 2 rows put the collection at 302 + 68 + 20 = 390.
    for (std::span<const FormField> band : bands) {
        PlaceFormCells(*this, *form, nullptr, grid, band);
        int rows = 0;
        for (const FormField& field : band) {
            // The highest row index counts, not the number of fields, so the free row 4 of the
            // facts still takes its height.
            rows = std::max(rows, field.at.row + 1);
            CControlItem* item = form->FindItemSz(field.name);
            if (item == nullptr)
                continue;
            // This picks the two remarks: typed text goes left, while typed amounts and shown
            // fields keep the alignment they were placed with. The string_view makes the test
            // compare the text, not the pointers.
            if ((field.fmt & kFmtReadOnly) == 0 && field.dbType == std::string_view("string"))
                item->valuealign = kAlignLeft;
            item->namealign = kAlignRight;
        }
        grid.top += rows * kBookinRow + kBookinBandGap;
    }
    AddSaveExitButtons(true);
}

BOOL CRZTMSBookinCollectDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    // The id item exists only after BuildLayout, and it is filled before the reload is asked for.
    SetItemValue(kBookinTable, "id", m_record.GetValue("id"));
    ReloadRecord("fee|receipt");
    CControlItem* received = FindItemIn(kBookinTable, "r_c_collect");
    if (received == nullptr || received->window == nullptr)
        return TRUE;
    // FALSE tells the dialog manager that the focus has been set here; returning TRUE would let it
    // move the focus to its own first control. TRUE is therefore kept for the case where the
    // amount has no window.
    received->window->SetFocus();
    return FALSE;
}

int CRZTMSBookinCollectDlg::OnCommandId(int code, int id)
{
    if (id == kCmdSave) {
        SaveForm(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}
