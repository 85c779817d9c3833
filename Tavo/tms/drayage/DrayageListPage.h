#pragma once
// CRZTMSDrayageListPage: the drayage list pages as one page: the runs (短驳记录), the goods lines
// of the per-goods model and the lines of the distribution centre's 配送记录, each queried by
// dispatch date and the fields of its row, with their buttons by the census of the rows acted on:
// invalidated, departed, arrived, emptied, refused and verified from the list, a row opening its
// run in the drayage editor. What the pages tell apart is their row, DrayageListVariant: the def
// of the list (its query bar, list and the buttons' rights) and what the drayage pages add to it.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/tms/DriverQueryField.h"
#include "Tavo/tms/drayage/RZTMSDrayageLinesMgSubDlg.h"

// Where the rows' own run actions (放空, 取消放空, 拒收, 取消拒收) are posted, and the states a
// row is emptied or refused in.
struct DrayageRowActions {
    const char* cancel;
    const char* uncancel;
    const char* reject;
    const char* unreject;
    const char* activeStates;
};

struct DrayageListVariant {
    // The query bar, the list and its caption row; the buttons' rows say who may use each command,
    // the page places them (ownToolRow).
    ListPageDef def;
    const char* attachmentType; // null: the rows have no attachments
    const char* printType;      // null: the list has no 打印 button
    const char* queryWords;     // the query's rz_query_type
    // Where arrivals and their undoing are posted; null: the rows have no arrival of their own.
    const char* arrivalPath;
    const char* cancelArrivalPath;
    // 只显选中 right of the grid's caption, before the buttons.
    bool showSelectedCheck;
    // The rows are the goods lines of runs, which a run's event and reply fetch again.
    bool rowsAreLines;
    DrayageRowActions rowActions;
};

// The drayage query bar's fields: the number (its caption given, half a caption wide unless
// `wideCaption`) and the drayage state with its 全部 entry; the driver is the transport lists'
// (DriverQueryField.h).
[[nodiscard]] constexpr QueryFieldDef DrayageNumberField(const char* caption, bool wideCaption)
{
    return {
        .name = "number", .caption = caption, .halfCaption = !wideCaption, .ownField = true, .length = 16};
}
inline constexpr QueryFieldDef kDrayageStateField{.name = "drayage_order_state",
                                                  .caption = "状态:",
                                                  .kind = "combo",
                                                  .captionLess = 30,
                                                  .constantType = "delivery_order_state",
                                                  .ownField = true,
                                                  .length = 32,
                                                  .selectFirst = true};

// The form of the drayage lists: captions from 80 px, the list 13 px under the query row with a
// caption 120 wide, the layout tools and the export button on its caption row, the grid neither
// flat nor in the palette's line colour, the columns the def's, the rows ticked; the page places
// its buttons itself. The drivers' names are asked for at opening.
[[nodiscard]] constexpr ListPageDef DrayageListForm(ListPageDef def)
{
    def.stateField = "drayage_order_state";
    def.bar.captionWidth = 80;
    def.captionRow.listGap = 13;
    def.captionRow.width = 120;
    def.excel.kind = 1;
    def.flatGrid = false;
    def.paletteGridLines = false;
    def.ownColumns = true;
    def.combos.branch = true;
    def.bar.branchCaptionLess = 20;
    def.ownToolRow = true;
    def.lookups.drivers = true;
    return def;
}

// Shown only where the company has a loaded step (发车, 取消发车).
[[nodiscard]] bool DrayageHasLoadedStep();

class CRZTMSDrayageListPage : public CRZTMSDrayageLinesMgSubDlg
{
  public:
    CRZTMSDrayageListPage(CWnd* pParentWnd, const DrayageListVariant& variant);

    void OnLayout() override;
    void AddQueryType(CAPPParamItem* params) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;

    // 只显选中, then the page's buttons by the user's rights, in the grid's caption row.
    void AddDrayageButtons(CControlItem* list);

  private:
    const DrayageListVariant& m_variant;
};
