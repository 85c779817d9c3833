// The picture source: a JPEG or PNG file, or the pictures of a folder in the order of their
// names, shown as a camera would show them; a folder moves to its next picture every 2 s.
#include "platform/video/VideoStream.h"

#include "platform/base/CodePage.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace platform
{

namespace
{

constexpr int kPictureFrameMs = 100;
// Counted in Read calls: 20 of them at 100 ms make the 2 s a picture of a folder stays.
constexpr int kPictureFramesEach = 20;
constexpr int kPictureMaxFiles = 500;
constexpr int kPictureMaxSide = 8000; // a picture larger than this is not a document photo

QString PictureQtPath(const std::string& gbkPath)
{
    // Converted through UTF-16 because Qt's functions for plain char strings would take the GBK
    // bytes for UTF-8.
    const std::u16string wide = GbkToUtf16String(gbkPath);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

bool IsPictureName(const QString& name)
{
    // Only the ending is tested, in either case; whether the content is a picture shows when the
    // reader looks at it.
    const QString lower = name.toLower();
    return lower.endsWith(".jpg") || lower.endsWith(".jpeg") || lower.endsWith(".png");
}

// The pictures the path names, sorted by name.
QStringList PictureFiles(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return IsPictureName(info.fileName()) ? QStringList{info.absoluteFilePath()} : QStringList{};
    if (!info.isDir())
        return {};
    QStringList files;
    const QDir folder(path);
    // Qt has sorted the entries before the loop cuts them off, so a large folder keeps the first
    // 500 pictures by name.
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (IsPictureName(entry.fileName()))
            files.push_back(entry.absoluteFilePath());
        if (files.size() >= kPictureMaxFiles)
            break;
    }
    return files;
}

QImage ReadPicture(const QString& file)
{
    QImageReader reader(file);
    reader.setAllocationLimit(256);
    reader.setAutoTransform(true);
    // The size comes from the header, so an oversized or unreadable file is turned away before its
    // pixels are decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kPictureMaxSide || size.height() > kPictureMaxSide)
        return {};
    // On a little-endian machine Format_RGB32 lies in memory as B, G, R, 0xFF, which lets Read
    // copy rows unchanged. A failed decode stays a null image through the conversion, and the
    // callers test for that.
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

class PictureStream : public VideoStream
{
  public:
    explicit PictureStream(const std::string& path) : m_path(PictureQtPath(path)) {}

    bool Open(int /*width*/, int /*height*/, int& actualWidth, int& actualHeight, std::string& error) override
    {
        // The list is taken once: files added to the folder later are not shown, and files removed
        // later are skipped by NextPicture.
        m_files = PictureFiles(m_path);
        // The first readable picture sets the size; the others are fitted to it.
        for (m_index = 0; m_index < m_files.size(); ++m_index) {
            m_picture = ReadPicture(m_files[m_index]);
            if (!m_picture.isNull())
                break;
        }
        // An empty list also ends here, since m_picture is still null then.
        if (m_picture.isNull()) {
            error = "no readable picture";
            return false;
        }
        actualWidth = m_picture.width();
        actualHeight = m_picture.height();
        return true;
    }

    int Read(VideoFrame& frame) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPictureFrameMs));
        // The 21st call is the first to change the picture. With a single file the decoded image
        // is kept and the file is not read again.
        if (++m_shown > kPictureFramesEach && m_files.size() > 1) {
            m_shown = 0;
            if (!NextPicture())
                return -1;
        }
        frame.width = m_picture.width();
        frame.height = m_picture.height();
        frame.pixels.resize(static_cast<size_t>(frame.width) * frame.height * 4);
        // Each row is fetched through constScanLine, so the copy does not rely on how QImage
        // spaces its rows, and the const access makes no copy of the image.
        for (int y = 0; y < frame.height; ++y)
            std::memcpy(&frame.pixels[static_cast<size_t>(y) * frame.width * 4], m_picture.constScanLine(y),
                        static_cast<size_t>(frame.width) * 4);
        return 1;
    }

  private:
    // The next picture that can still be read; false when none is left (the folder went).
    bool NextPicture()
    {
        // The picture shown has the size Open reported, so fitting the next one to it keeps the
        // session's Width and Height true for the whole run.
        const QSize size = m_picture.size();
        // One full round that ends with the current file: with 3 files and index 2 it tries 0, 1,
        // 2. It fails only when none of them can be read any more.
        for (qsizetype tried = 0; tried < m_files.size(); ++tried) {
            m_index = (m_index + 1) % m_files.size();
            QImage next = ReadPicture(m_files[m_index]);
            if (next.isNull())
                continue;
            m_picture = next.size() == size
                            ? next
                            : next.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return true;
        }
        return false;
    }

    QString m_path;
    QStringList m_files;
    qsizetype m_index = 0;
    QImage m_picture;
    int m_shown = 0;
};

} // namespace

bool DescribePictureSource(const std::string& path, VideoSourceInfo& info)
{
    const QStringList files = PictureFiles(PictureQtPath(path));
    for (const QString& file : files) {
        QImageReader reader(file);
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > kPictureMaxSide || size.height() > kPictureMaxSide)
            continue;
        info.name = Utf8ToGbkString("图片源");
        // The path as given, not the file that was found: the session compares it with the stored
        // one, and a folder must be opened as a folder.
        info.path = path;
        info.kind = VideoSourceKind::Picture;
        info.sizes = {{size.width(), size.height()}};
        return true;
    }
    return false;
}

std::unique_ptr<VideoStream> MakePictureStream(const std::string& path)
{
    return std::make_unique<PictureStream>(path);
}

} // namespace platform
