#pragma once
// The titles of the drayage list (210) and its detail list (302), which follow the business
// option "drayage_type": the tiles' captions and the tabs' titles alike.

class CString;

inline constexpr int kDrayageListId = 210;
inline constexpr int kDrayageDetailId = 302;

// The whole option text decides, case-sensitive; any other id gives an empty text.
[[nodiscard]] CString DrayageTitle(int id, const CString& drayageType);
// The same by the session's current option.
[[nodiscard]] CString SessionDrayageTitle(int id);
