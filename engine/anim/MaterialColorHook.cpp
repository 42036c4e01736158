/*
 * Holds the installed colour access in a function-local static, so it exists whichever static
 * initialiser asks for it first.
 */
#include "engine/anim/MaterialColorHook.h"

namespace tollip {
namespace {

MaterialColorAccess& Installed() {
    static MaterialColorAccess access;
    return access;
}

}  // namespace

bool SetMaterialColorAccess(MaterialColorAccess access) {
    Installed() = std::move(access);
    return true;
}

const MaterialColorAccess& GetMaterialColorAccess() {
    return Installed();
}

}  // namespace tollip
