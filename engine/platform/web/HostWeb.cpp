#include "engine/platform/Host.h"

// The page's side of the seam, in web/host_library.js (linked with --js-library).
extern "C" {
int tollip_host_open_url(const char* url);
void tollip_host_persist_data();
}

namespace tollip::host {

bool OpenUrl(const std::string& url) {
    return tollip_host_open_url(url.c_str()) != 0;
}

void PersistData() {
    tollip_host_persist_data();
}

}  // namespace tollip::host
