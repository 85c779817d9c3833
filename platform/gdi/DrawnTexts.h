#pragma once
// Internal to the layer: the drawing calls report the texts they put on a surface (see
// platform::test::DrawnTexts). Cheap no-ops unless a test turned the noting on.

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

class QImage;
class QRect;

namespace platform::gdi
{

struct DCObj;

// `cut`: part of the text was clipped at its box or replaced by an ellipsis. `ink`: where its
// glyphs' ink lies (DC coordinates, empty when not known): a text drawn in a box of no height or
// width is noted there as lost (see platform::test::LostTexts), not forgotten as though never drawn.
void NoteDrawnText(const DCObj& dc, const RECT& box, std::string_view gbk, bool cut = false,
                   const RECT& ink = {});
// Something opaque was painted over the box.
void NoteCovered(const DCObj& dc, const RECT& box);
// A block of one surface was copied onto another (DC coordinates on both sides).
void NoteCopied(const DCObj& to, const QRect& target, const DCObj& from, const QRect& source);
// A surface was replaced by a larger one (to) or went away (to is null).
void MoveDrawnTexts(const QImage* from, const QImage* to);
// A top-level window's surface goes away with the window: what it showed last is kept a while,
// so a test can tell that a short-lived window (a notice) did show.
void RetireDrawnTexts(const QImage* surface, HWND hwnd);
// The texts drawn on a scratch surface, joined in drawing order, forgotten with it; empty when
// nothing was noted.
std::string TakeDrawnText(const QImage* surface);
// Whether a test has the noting on.
[[nodiscard]] bool NotingDrawnTexts();

} // namespace platform::gdi
