/*
 * Checks the textures that are drawn by code and named by a path under generated/, both directly
 * and through materials. The seam test measures brightness changes between neighbouring pixel
 * lines and compares the wrap from last to first with the average inside the picture. The material
 * test loads small JSON files from a temporary content folder, so the caches of materials and
 * textures have to be emptied whenever the content root changes.
 */
#include "engine/render/GeneratedTexture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/support/TempContent.h"

namespace tollip {
namespace {

// Mean difference of brightness between two columns (or rows) of pixels.
double Step(const Bitmap& image, bool columns, int a, int b) {
    double sum = 0.0;
    // Two columns are compared along the height, two rows along the width.
    const int length = columns ? image.height : image.width;
    for (int i = 0; i < length; ++i) {
        const uint8_t* p = columns ? image.At(a, i) : image.At(i, a);
        const uint8_t* q = columns ? image.At(b, i) : image.At(i, b);
        for (int channel = 0; channel < 3; ++channel) {
            sum += std::abs(static_cast<int>(p[channel]) - static_cast<int>(q[channel]));
        }
    }
    // The average over red, green and blue on the 0 to 255 scale. Alpha is left out.
    return sum / (length * 3);
}

// Every pattern is a real picture that repeats without a visible seam: stepping across its edge
// changes it no more than stepping across the middle does, give or take the pattern's own lines.
// The mural is the one picture, stretched once over its panel.
TEST(GeneratedTexture, EveryPatternTilesWithoutASeamAndIsTheSameEachTime) {
    for (const std::string& name : GeneratedTexturePatterns()) {
        SCOPED_TRACE(name);
        const bool tiles = name != "mural";
        std::string error;
        const Bitmap image = GenerateTexture("generated/" + name, error);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_EQ(image.width, kGeneratedTextureSize);
        ASSERT_EQ(image.height, kGeneratedTextureSize);
        const int last = kGeneratedTextureSize - 1;
        double interior = 0.0;
        double interiorRows = 0.0;
        // Leaves out eight lines at either edge, so the average describes the inside only. The
        // loop makes last - 16 steps, which is the divisor below.
        for (int i = 8; i < last - 8; ++i) {
            interior += Step(image, true, i, i + 1);
            interiorRows += Step(image, false, i, i + 1);
        }
        interior /= last - 16;
        interiorRows /= last - 16;
        // Both directions are added, so a pattern striped one way only still counts as a picture.
        EXPECT_GT(interior + interiorRows, 0.5) << "a flat colour";
        if (tiles) {
            // The last line and the first become neighbours when the texture repeats. An interior
            // average of 2 allows a step of up to 2 * 3 + 12 = 18, and the fixed part leaves room
            // for a line drawn on the edge of a nearly smooth pattern.
            EXPECT_LT(Step(image, true, last, 0), interior * 3.0 + 12.0);
            EXPECT_LT(Step(image, false, last, 0), interiorRows * 3.0 + 12.0);
        }
        std::string again;
        EXPECT_EQ(GenerateTexture("generated/" + name, again).rgba, image.rgba);
    }
}

TEST(GeneratedTexture, AnUnknownPatternIsReportedWithThePathAndTheKnownOnes) {
    std::string error;
    EXPECT_TRUE(GenerateTexture("generated/marble", error).empty());
    EXPECT_NE(error.find("generated/marble"), std::string::npos) << error;
    // One known pattern is enough to show that the list of valid names is in the message.
    EXPECT_NE(error.find("concrete"), std::string::npos) << error;
}

TEST(GeneratedTexture, MaterialsNameThemLikeImageFilesAndShareOneTexture) {
    const testing::TempContent content({
        {"materials/Floor.json", R"({ "texture": "generated/tiles", "tileSize": 2 })"},
        {"materials/Crate.json", R"({ "texture": "generated/tiles" })"},
        {"materials/Bad.json", R"({ "texture": "generated/tiles", "tileSize": -1 })"},
        {"materials/Missing.json", R"({ "texture": "generated/nothing" })"},
    });
    ASSERT_TRUE(Assets::SetContentRoot(content.root().string()));
    // Materials and textures loaded by earlier tests could otherwise be returned in place of the
    // files above.
    Material::ForgetLoaded();
    Texture::ForgetLoaded();
    std::string error;
    const MaterialRef floor = Material::Load("Floor", error);
    const MaterialRef crate = Material::Load("Crate", error);
    ASSERT_TRUE(floor && crate) << error;
    EXPECT_EQ(floor->tileSize(), 2.0f);
    // A material that gives no tileSize reads as 0, while a negative one is refused below.
    EXPECT_EQ(crate->tileSize(), 0.0f);
    // Two materials naming the same pattern get the same texture object, not two equal copies.
    EXPECT_EQ(floor->mainTexture(), crate->mainTexture());
    EXPECT_EQ(floor->mainTexture()->width(), kGeneratedTextureSize);
    // Drawn when first read, and then the pattern itself.
    std::string drawError;
    EXPECT_EQ(floor->mainTexture()->image().rgba, GenerateTexture("generated/tiles", drawError).rgba);

    for (const char* name : {"Bad", "Missing"}) {
        std::string reason;
        EXPECT_EQ(Material::Load(name, reason), nullptr) << name;
        // The reason names the material's own file even when the fault lies in the texture it asks
        // for.
        EXPECT_NE(reason.find(std::string("materials/") + name + ".json"), std::string::npos) << reason;
    }
    EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
    // Forgotten again after the root is restored, so later tests do not receive materials from the
    // temporary folder.
    Material::ForgetLoaded();
    Texture::ForgetLoaded();
}

}  // namespace
}  // namespace tollip
