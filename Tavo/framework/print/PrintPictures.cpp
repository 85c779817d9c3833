// The pictures of print templates, decoded once (see the header).

#include "Tavo/framework/print/PrintPictures.h"

#include "platform/gdi/GdiPlus.h"
#include "platform/gdi/GdiPlusImage.h"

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

// A box's side as a picture is decoded for it: rounded up to a step, so that the same box drawn
// a pixel wider or narrower elsewhere (a page's origin, the preview) finds the picture kept.
int DecodedSide(int side)
{
    constexpr int kStep = 16;
    return (side + kStep - 1) / kStep * kStep;
}

// The kept picture serves a box no larger than itself, or one its own full size could not fill.
bool Serves(const Gdiplus::Image* image, int width, int height, const BYTE* data, int length)
{
    if (image == nullptr)
        return true;
    if (static_cast<int>(image->GetWidth()) >= width && static_cast<int>(image->GetHeight()) >= height)
        return true;
    UINT fullWidth = 0;
    UINT fullHeight = 0;
    return platform::ReadPictureSize(data, static_cast<size_t>(length), fullWidth, fullHeight) &&
           image->GetWidth() >= fullWidth && image->GetHeight() >= fullHeight;
}

class KeptPictures
{
  public:
    Gdiplus::Image* Picture(const BYTE* data, int length, int width, int height)
    {
        const Key key{std::hash<std::string_view>()(
                          std::string_view(reinterpret_cast<const char*>(data), static_cast<size_t>(length))),
                      length};
        std::lock_guard<std::mutex> guard(m_lock);
        if (const auto found = m_index.find(key); found != m_index.end()) {
            if (Serves(found->second->image.get(), width, height, data, length)) {
                m_order.splice(m_order.end(), m_order, found->second); // the newest now
                return found->second->image.get();
            }
            // Drawn larger than kept: decoded again for the larger box.
            m_pixels -= found->second->pixels;
            m_order.erase(found->second);
            m_index.erase(found);
        }
        Kept kept{key,
                  platform::DecodePictureToFit(data, static_cast<size_t>(length),
                                               static_cast<UINT>(DecodedSide(width)),
                                               static_cast<UINT>(DecodedSide(height))),
                  0};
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

Gdiplus::Image* Picture(const BYTE* data, int length, int width, int height)
{
    if (data == nullptr || length <= 0 || width <= 0 || height <= 0)
        return nullptr;
    return ThePictures().Picture(data, length, width, height);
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
