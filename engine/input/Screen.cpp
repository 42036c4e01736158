/*
 * Holds one drawing-surface size for the whole process; width and height are replaced together, so
 * one bad value leaves both unchanged.
 */
#include "engine/input/Screen.h"

namespace tollip {
namespace {

struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

ScreenSize& Size() {
    static ScreenSize size;
    return size;
}

}  // namespace

int Screen::width() {
    return Size().width;
}
int Screen::height() {
    return Size().height;
}

void Screen::SetResolution(int width, int height) {
    if (width >= 1 && height >= 1) {
        Size() = {width, height};
    }
}

}  // namespace tollip
