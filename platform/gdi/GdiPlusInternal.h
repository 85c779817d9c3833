#pragma once
// Internal to the GDI+ subset: reaching the Qt objects behind the Qt-free public classes.

class QImage;
class QPainterPath;

namespace Gdiplus
{

class GraphicsPath;
class Image;

const QPainterPath& PathOf(const GraphicsPath& path);
// The picture, always ARGB32 premultiplied; null image when loading failed.
QImage& ImageOf(Image& image);
const QImage& ImageOf(const Image& image);

} // namespace Gdiplus
