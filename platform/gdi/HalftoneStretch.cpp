#include <QtGui/QImage>

#include "platform/gdi/HalftoneStretch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform::gdi
{

namespace
{

// Weights are fixed point: the weights of one target pixel add up to exactly this, so a plain
// area of colour comes out as the same colour.
constexpr uint32_t kWhole = 1u << 14;
constexpr uint32_t kHalf = kWhole / 2;

// For each target pixel along one axis: the source pixels it is made of and their weights.
class AxisTaps
{
  public:
    // Plans the taps of a source length stretched to a target length; a plan of the same lengths
    // is kept as it is.
    void Plan(int sourceLength, int targetLength)
    {
        if (sourceLength == m_sourceLength && targetLength == m_targetLength)
            return;
        m_sourceLength = sourceLength;
        m_targetLength = targetLength;
        m_first.assign(static_cast<size_t>(targetLength), 0);
        m_start.assign(static_cast<size_t>(targetLength) + 1, 0);
        m_weights.clear();
        std::vector<double> shares;
        const double scale = static_cast<double>(sourceLength) / targetLength;
        for (int at = 0; at < targetLength; ++at) {
            shares.clear();
            int first = 0;
            if (targetLength <= sourceLength) {
                // Shrinking: the share of each source pixel in the span the target pixel covers.
                const double low = at * scale;
                const double high = std::min<double>((at + 1) * scale, sourceLength);
                first = std::min(static_cast<int>(low), sourceLength - 1);
                for (int from = first; from < high; ++from)
                    shares.push_back(std::min<double>(high, from + 1) - std::max<double>(low, from));
            } else {
                // Enlarging: between the two source pixels whose centres lie about the target's.
                const double centre = std::clamp((at + 0.5) * scale - 0.5, 0.0, sourceLength - 1.0);
                first = std::min(static_cast<int>(centre), sourceLength - 1);
                const double next = centre - first;
                shares.push_back(1.0 - next);
                if (first + 1 < sourceLength)
                    shares.push_back(next);
            }
            m_first[static_cast<size_t>(at)] = first;
            AddWeights(shares);
            m_start[static_cast<size_t>(at) + 1] = static_cast<int>(m_weights.size());
        }
    }

    int First(int at) const { return m_first[static_cast<size_t>(at)]; }
    int Count(int at) const
    {
        return m_start[static_cast<size_t>(at) + 1] - m_start[static_cast<size_t>(at)];
    }
    const uint32_t* Weights(int at) const { return m_weights.data() + m_start[static_cast<size_t>(at)]; }

  private:
    // Turns shares into weights adding up to kWhole; what rounding leaves goes to the largest.
    void AddWeights(const std::vector<double>& shares)
    {
        double total = 0;
        for (const double share : shares)
            total += share;
        uint32_t given = 0;
        size_t largest = m_weights.size();
        for (const double share : shares) {
            m_weights.push_back(static_cast<uint32_t>(std::lround(share / total * kWhole)));
            given += m_weights.back();
            if (m_weights.back() > m_weights[largest])
                largest = m_weights.size() - 1;
        }
        // Unsigned wrap-around gives the right weight whether rounding gave too much or too little.
        m_weights[largest] += kWhole - given;
    }

    int m_sourceLength = 0;
    int m_targetLength = 0;
    std::vector<int> m_first;
    std::vector<int> m_start;
    std::vector<uint32_t> m_weights;
};

uint32_t Channel(uint32_t pixel, int channel)
{
    return (pixel >> (8 * channel)) & 0xFFu;
}

// What one thread keeps from one stretch to the next.
struct StretchState {
    AxisTaps columns;
    AxisTaps rows;
    std::vector<uint32_t> sums; // four channels of each source column needed, summed down the rows
    std::vector<uint32_t> line; // those columns blended down the rows, as pixels
};

bool Reads(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool HalftoneStretch(const QImage& source, const QRect& from, QImage& target, const QRect& to,
                     const QRect& visible)
{
    if (!Reads(source.format()) || !Reads(target.format()) || from.isEmpty() || to.isEmpty() ||
        !source.rect().contains(from) || source.constBits() == target.constBits())
        return false;
    // A see-through picture onto an opaque surface keeps the painter's own way of dropping alpha.
    const bool opaqueSource = source.format() == QImage::Format_RGB32;
    if (!opaqueSource && target.format() == QImage::Format_RGB32)
        return false;
    const QRect area = to & visible & target.rect();
    if (area.isEmpty())
        return true;
    thread_local StretchState state;
    state.columns.Plan(from.width(), to.width());
    state.rows.Plan(from.height(), to.height());
    const AxisTaps& columns = state.columns;
    const AxisTaps& rows = state.rows;

    // Only the source columns the visible target columns are made of are summed.
    const int firstColumn = area.left() - to.left();
    const int lastColumn = area.right() - to.left();
    const int sourceLeft = columns.First(firstColumn);
    const int sourceWidth = columns.First(lastColumn) + columns.Count(lastColumn) - sourceLeft;
    state.sums.resize(static_cast<size_t>(sourceWidth) * 4);
    state.line.resize(static_cast<size_t>(sourceWidth));
    // RGB32 pictures may carry anything in their spare byte; they are opaque.
    const uint32_t opaque = opaqueSource ? 0xFF000000u : 0u;

    uchar* const targetBits = target.bits();
    const auto targetStride = static_cast<size_t>(target.bytesPerLine());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int row = y - to.top();
        std::fill(state.sums.begin(), state.sums.end(), 0u);
        const uint32_t* rowWeights = rows.Weights(row);
        for (int tap = 0; tap < rows.Count(row); ++tap) {
            const uint32_t weight = rowWeights[tap];
            const auto* pixels =
                reinterpret_cast<const uint32_t*>(source.constScanLine(from.top() + rows.First(row) + tap)) +
                from.left() + sourceLeft;
            uint32_t* sum = state.sums.data();
            for (int x = 0; x < sourceWidth; ++x, sum += 4)
                for (int channel = 0; channel < 4; ++channel)
                    sum[channel] += weight * Channel(pixels[x], channel);
        }
        for (int x = 0; x < sourceWidth; ++x) {
            const uint32_t* sum = state.sums.data() + static_cast<size_t>(x) * 4;
            uint32_t pixel = 0;
            for (int channel = 0; channel < 4; ++channel)
                pixel |= ((sum[channel] + kHalf) / kWhole) << (8 * channel);
            state.line[static_cast<size_t>(x)] = pixel;
        }
        auto* out = reinterpret_cast<uint32_t*>(targetBits + static_cast<size_t>(y) * targetStride);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const uint32_t* weights = columns.Weights(column);
            const uint32_t* pixels = state.line.data() + (columns.First(column) - sourceLeft);
            uint32_t sum[4] = {};
            for (int tap = 0; tap < columns.Count(column); ++tap)
                for (int channel = 0; channel < 4; ++channel)
                    sum[channel] += weights[tap] * Channel(pixels[tap], channel);
            uint32_t pixel = opaque;
            for (int channel = 0; channel < 4; ++channel)
                pixel |= ((sum[channel] + kHalf) / kWhole) << (8 * channel);
            out[to.left() + column] = pixel;
        }
    }
    return true;
}

} // namespace platform::gdi
