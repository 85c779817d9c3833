#pragma once
// The form the three fleet expense lists share, over the fleet's list form: one query-bar row of
// the reimbursement period, the page's fields and the branch, the list 20 px under it with row
// ticks and the totals band, captioned "报销记录:" in a caption 100 px wide, of every captioned
// column of the page's layout; the claimants are asked for at opening.

#include "Tavo/framework/lists/ListPageDef.h"

[[nodiscard]] ListPageDef FleetExpenseListForm(ListPageDef def);

// The fee item combo of the expense records' bars, named in full and chosen among the fee items.
inline constexpr QueryFieldDef kFleetFeeTypeField{.name = "fee_type",
                                                  .caption = "费用类型:",
                                                  .kind = "combo",
                                                  .captionLess = 20,
                                                  .lookupKey = "fee_type",
                                                  .lookupShown = "fee_name",
                                                  .length = 16};
