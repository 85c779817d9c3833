#pragma once
// The designer's 使用默认: which document kinds offer the program's own layout, and that layout.
// The pages that own a kind register its builder with the dialog seam at start-up
// (RegisterDesignFormBuilder); the designer only looks the kind up and takes the tree.

#include "platform/base/CString.h"

#include <memory>

class CControlItem;

// Whether 使用默认 is offered for the kind (grey for every other kind).
[[nodiscard]] bool OffersDefaultLayout(const CString& kind);

// The builder the kind's row names, looked up row by row in the designer's order; empty when no
// row builds anything for the kind.
[[nodiscard]] CString DefaultLayoutBuilderKind(const CString& kind);

// The kind's built-in layout, a tree the caller owns; null when no row or no registered builder
// gives one.
[[nodiscard]] std::unique_ptr<CControlItem> BuildDefaultLayout(const CString& kind);
