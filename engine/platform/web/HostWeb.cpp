#include <emscripten.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Host.h"

// The page's side of the seam, in web/host_library.js (linked with --js-library).
extern "C" {
int tollip_host_open_url(const char* url);
void tollip_host_persist_data();
int tollip_host_in_browser();
void tollip_host_watch_page(void (*changed)(int hidden));
}

namespace tollip::host {
namespace {

struct FrameLoop {
    std::function<bool(FramePacing&)> frame;
    std::function<int()> end;
};

void NextFrame(void* argument) {
    auto* loop = static_cast<FrameLoop*>(argument);
    FramePacing pacing;  // the browser's display paces the frames
    if (loop->frame(pacing)) {
        return;
    }
    emscripten_cancel_main_loop();
    const int code = loop->end();
    delete loop;
    emscripten_force_exit(code);
}

void PageVisibilityChanged(int hidden) {
    // Called by the page between frames, while a hidden page gets none.
    if (hidden != 0) {
        InputFeed::ReleaseAll();
        Application::Pause();
    } else {
        Application::Resume();
    }
}

}  // namespace

bool OpenUrl(const std::string& url) {
    return tollip_host_open_url(url.c_str()) != 0;
}

void PersistData() {
    tollip_host_persist_data();
}

bool DisplayPresent() {
    return tollip_host_in_browser() != 0;
}

int RunFrames(const std::function<bool(FramePacing&)>& frame, const std::function<int()>& end) {
    auto* loop = new FrameLoop{frame, end};
    // Frames at the display's rate (requestAnimationFrame); this call does not return.
    emscripten_set_main_loop_arg(NextFrame, loop, 0, 1);
    return 0;
}

void WatchPage() {
    tollip_host_watch_page(PageVisibilityChanged);
}

}  // namespace tollip::host
