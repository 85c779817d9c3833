#pragma once
// The size a dialog was asked to open at, side by side: where the opener asked for none, the
// dialog's own default.

class CMyDialog;

[[nodiscard]] int RequestedWidthOr(const CMyDialog& dialog, int defaultWidth);
[[nodiscard]] int RequestedHeightOr(const CMyDialog& dialog, int defaultHeight);

struct RequestedSize {
    int width;
    int height;
};

// Both sides at once: const auto [width, height] = RequestedSizeOr(*this, 800, 600);
[[nodiscard]] RequestedSize RequestedSizeOr(const CMyDialog& dialog, int defaultWidth, int defaultHeight);
