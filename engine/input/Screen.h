#pragma once
// Screen: the size of the drawing surface in pixels. The runner sets it from --screen or the
// window; tests set it directly. Screen coordinates start at the bottom-left corner, +y up.

namespace tollip {

class Screen {
  public:
    static int width();
    static int height();
    // Ignores sizes below one pixel.
    static void SetResolution(int width, int height);

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
};

}  // namespace tollip
