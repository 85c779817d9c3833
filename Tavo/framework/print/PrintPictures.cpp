// The pictures of print templates, decoded once (see the header).

#include "Tavo/framework/print/PrintPictures.h"

#include "platform/gdi/GdiPlus.h"
#include "platform/gdi/GdiPlusImage.h"
#include "platform/gdi/GdiPlusStream.h"

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace print_pictures
{
namespace
{

struct Key {
    size_t digest;
    int length;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const { return key.digest ^ (static_cast<size_t>(key.length) << 1); }
};

struct Kept {
    Key key;
    std::unique_ptr<Gdiplus::Image> image; // null: the bytes are no picture
    uint64_t pixels = 0;
};

class KeptPictures
{
  public:
    Gdiplus::Image* Picture(const BYTE* data, int length)
    {
        const Key key{std::hash<std::string_view>()(
                          std::string_view(reinterpret_cast<const char*>(data), static_cast<size_t>(length))),
                      length};
        std::lock_guard<std::mutex> guard(m_lock);
        if (const auto found = m_index.find(key); found != m_index.end()) {
            m_order.splice(m_order.end(), m_order, found->second); // the newest now
            return found->second->image.get();
        }
        Kept kept{key, Decode(data, length), 0};
        ++m_decodes;
        if (kept.image)
            kept.pixels = static_cast<uint64_t>(kept.image->GetWidth()) * kept.image->GetHeight();
        // One picture beyond the budget is drawn, not kept.
        if (kept.pixels > kMaxKeptPixels) {
            m_single = std::move(kept.image);
            return m_single.get();
        }
        while (!m_order.empty() && m_pixels + kept.pixels > kMaxKeptPixels) {
            m_pixels -= m_order.front().pixels;
            m_index.erase(m_order.front().key);
            m_order.pop_front();
        }
        m_pixels += kept.pixels;
        m_order.push_back(std::move(kept));
        const auto last = std::prev(m_order.end());
        m_index.emplace(key, last);
        return last->image.get();
    }

    void Forget()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_index.clear();
        m_order.clear();
        m_single.reset();
        m_pixels = 0;
    }

    uint64_t Decodes()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_decodes;
    }

    uint64_t Pixels()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_pixels;
    }

  private:
    static std::unique_ptr<Gdiplus::Image> Decode(const BYTE* data, int length)
    {
        IStream* stream = SHCreateMemStream(data, static_cast<UINT>(length));
        if (stream == nullptr)
            return nullptr;
        std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromStream(stream));
        stream->Release();
        if (!image || image->GetLastStatus() != Gdiplus::Ok || image->GetWidth() == 0)
            return nullptr; // a picture that does not decode is no picture
        return image;
    }

    std::mutex m_lock;
    std::list<Kept> m_order; // oldest first
    std::unordered_map<Key, std::list<Kept>::iterator, KeyHash> m_index;
    std::unique_ptr<Gdiplus::Image> m_single;
    uint64_t m_pixels = 0;
    uint64_t m_decodes = 0;
};

KeptPictures& ThePictures()
{
    static KeptPictures pictures;
    return pictures;
}

} // namespace

Gdiplus::Image* Picture(const BYTE* data, int length)
{
    if (data == nullptr || length <= 0)
        return nullptr;
    return ThePictures().Picture(data, length);
}

void Forget()
{
    ThePictures().Forget();
}

uint64_t Decodes()
{
    return ThePictures().Decodes();
}

uint64_t KeptPixels()
{
    return ThePictures().Pixels();
}

} // namespace print_pictures
