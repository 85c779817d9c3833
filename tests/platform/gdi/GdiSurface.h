#pragma once
// A white image surface with a DC on it, and ink measurements for the drawing tests.

#include <QtGui/QImage>

#include "platform/gdi/SurfaceDC.h"

class GdiSurface
{
  public:
    explicit GdiSurface(int width = 240, int height = 120, POINT origin = {0, 0}, const RECT* clip = nullptr)
        : m_image(width, height, QImage::Format_ARGB32_Premultiplied)
    {
        platform::EnsureApplication();
        m_image.fill(0xFFFFFFFFu);
        dc.Attach(platform::CreateSurfaceDC(&m_image, origin, clip));
    }
    ~GdiSurface() { platform::DeleteSurfaceDC(dc.Detach()); }

    CDC dc;

    const QImage& Image()
    {
        platform::EndSurfacePainting(&m_image);
        return m_image;
    }
    QRgb Pixel(int x, int y) { return Image().pixel(x, y) & 0xFFFFFFu; }
    // Bounding box of every pixel that is not the background colour; empty when none.
    QRect Ink(QRgb background = 0xFFFFFFu)
    {
        const QImage& img = Image();
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFFu) != background)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    int InkCount(QRgb background = 0xFFFFFFu)
    {
        const QImage& img = Image();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFFu) != background ? 1 : 0;
        return n;
    }

  private:
    QImage m_image;
};
