#pragma once
// What the desktop and the browser do differently, behind one seam: the engine calls these, and
// exactly one of platform/desktop/ and platform/web/ is built in.

#include <string>

namespace tollip::host {

// Hands an address the caller has already checked (a scheme, no control characters) to the
// system: the desktop's opener (xdg-open, the address as one argument, never through a shell), or
// a new browser tab. False when that could not be started.
bool OpenUrl(const std::string& url);

// Something under the data folder was just written and acknowledged: make it durable where the
// file system alone does not (the browser keeps files in memory until they are synced to its
// storage). Nothing to do on the desktop, where a completed write is on disk.
void PersistData();

}  // namespace tollip::host
