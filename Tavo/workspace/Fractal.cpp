#include "Tavo/workspace/Fractal.h"

#include "Tavo/framework/dialog/ProcessRandom.h"
#include "platform/gdi/PaintDC.h"

#include <cstring>

namespace
{

// a, b, c, d, e, f and the probability of each map: x' = a x + b y + e, y' = c x + d y + f.
constexpr float kMaps[4][7] = {
    {-0.04F, 0.0F, 0.0F, -0.47F, -0.12F, 0.3F, 0.25F},
    {0.65F, 0.0F, 0.0F, 0.56F, 0.06F, 1.56F, 0.25F},
    {0.41F, 0.46F, -0.39F, 0.61F, 0.46F, 0.4F, 0.25F},
    {0.52F, -0.35F, 0.25F, 0.74F, -0.48F, 0.38F, 0.25F},
};

} // namespace

CFractal::CFractal()
{
    std::memcpy(m_maps, kMaps, sizeof m_maps);
}

CFractal::~CFractal() = default;

void CFractal::Paint(CDC* dc)
{
    if (dc == nullptr)
        return;
    // The process's one generator: each paint goes on where the last one stopped, so two
    // paints in the same second still differ.
    std::uniform_real_distribution<float> unit(0.0F, 1.0F);
    std::mt19937& random = ProcessRandom();
    for (; m_pointsLeft > 0; --m_pointsLeft) {
        const float r = unit(random);
        int map = 3;
        float cumulative = 0;
        for (int i = 0; i < 3; ++i) {
            cumulative += m_maps[i][6];
            if (r <= cumulative) {
                map = i;
                break;
            }
        }
        std::memcpy(m_current, m_maps[map], sizeof m_current);
        m_newX = m_current[0] * m_x + m_current[1] * m_y + m_current[4];
        m_newY = m_current[2] * m_x + m_current[3] * m_y + m_current[5];
        m_x = m_newX;
        m_y = m_newY;
        const int red = static_cast<int>(50 * m_x * r) & 0xFF;
        const int green = static_cast<int>(100 * r) & 0xFF;
        const int blue = static_cast<int>(200 * m_y * r) & 0xFF;
        dc->SetPixel(static_cast<int>(100 * m_x + 300), static_cast<int>(400 - 100 * m_y),
                     RGB(red, green, blue));
    }
}
