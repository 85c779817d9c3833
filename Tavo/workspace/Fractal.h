#pragma once
// CFractal: the picture of the screen cover, a tree of 300000 points drawn by four affine maps
// chosen at random, coloured by where they land. Made for one paint and thrown away.

class CDC;

class CFractal
{
  public:
    CFractal();
    virtual ~CFractal();

    // Draws the points left onto dc; a second call on the same object draws nothing.
    void Paint(CDC* dc);

    [[nodiscard]] int GetPointsLeft() const { return m_pointsLeft; }

  private:
    float m_maps[4][7];
    float m_current[7] = {};
    float m_x = 0;
    float m_y = 0;
    float m_newX = 0;
    float m_newY = 0;
    int m_pointsLeft = 300000;
};
