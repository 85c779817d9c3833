#pragma once
// The distribution statements' write-off menu (分流对账核销): its resource, and the entries a
// statement editor or list leaves in it. The 结清 entries never show; closing goes through the
// list's 结清 command.

#include "platform/windows/WinUser.h"

#include <string>

class CMenu;
class CRZTable;
class CMyDialog;

inline constexpr UINT kDistributionWriteOffMenu = 334;

// Whose statement the list's current row is; the editor always offers every write-off.
enum class DistributionMenuSide { Editor, Own, Other, NoRow };

// A write-off entry (32956 to 32970, even) or a 结清 entry (32957 to 32971, odd).
[[nodiscard]] bool IsDistributionWriteOffEntry(int id);
[[nodiscard]] bool IsDistributionCloseEntry(int id);

// The list's side for its current row: its own department's statement (compared by value,
// "007" is "7") or another's; NoRow without one.
[[nodiscard]] DistributionMenuSide DistributionMenuSideOf(const CRZTable* row,
                                                          const std::string& sessionDepartment);

// Loads the menu into `menu` and shapes its popup for the side; false when it cannot be loaded.
bool BuildDistributionWriteOffMenu(CMenu& menu, DistributionMenuSide side);
// Shows the shaped menu below the page's 核销 button (1501), the page receiving its commands.
void ShowDistributionWriteOffMenu(CMyDialog& page, DistributionMenuSide side);
