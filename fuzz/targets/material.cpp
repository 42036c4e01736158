// A material file, read as a renderer's material field reads one.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "fuzz/targets/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tollip::fuzz::QuietLog();
    tollip::Assets::SetContentRoot(tollip::fuzz::ContentFolder());
    tollip::fuzz::WriteInput("materials/Fuzz.json", data, size);
    tollip::Material::ForgetLoaded();
    std::string error;
    tollip::Material::Load("Fuzz", error);
    return 0;
}
