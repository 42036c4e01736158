/*
 * Checks that an enum's names and numbers are read from its declaration, first through the
 * templates EnumNameList and EnumName, then through TypeRegistry. Two small enums declared here
 * supply awkward shapes, engine enums the real ones. The registry test registers Sparse before
 * asking about it, since the lookups go by type.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/meta/EnumNames.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/tween/Ease.h"

namespace tollip {
namespace {

// Declared out of order, with gaps, and up to the last value names are read for.
enum class Sparse { last = 63, first = 0, third = 2 };
// A number can still be cast to an enum like this, but with no value declared its list must be
// empty.
enum class Unnamed : unsigned char {};

using NameList = std::vector<std::pair<std::string, int>>;

TEST(EnumNames, ComeFromTheDeclarationItself) {
    EXPECT_EQ(EnumNameList<CameraClearFlags>(),
              (NameList{{"SolidColor", 0}, {"DepthOnly", 1}, {"Nothing", 2}}))
        << "an engine-style kName is authored as Name";
    EXPECT_EQ(EnumNameList<Sparse>(), (NameList{{"first", 0}, {"third", 2}, {"last", 63}}));
    EXPECT_TRUE(EnumNameList<Unnamed>().empty());

    // Of the numbers without a name, 1 falls in a gap of Sparse, 64 just past its last value and
    // -1 below its first.
    const struct {
        std::string_view name;
        std::string_view expected;
    } cases[] = {
        {EnumName(PrimitiveType::kQuad), "Quad"}, {EnumName(Ease::InOutBounce), "InOutBounce"},
        {EnumName(Ease::Linear), "Linear"},       {EnumName(Sparse::last), "last"},
        {EnumName(static_cast<Sparse>(1)), ""},   {EnumName(static_cast<Sparse>(64)), ""},
        {EnumName(static_cast<Sparse>(-1)), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.name, c.expected);
    }
    EXPECT_EQ(static_cast<int>(EnumNameList<Ease>().size()), kEaseCount) << "every ease has its name";
}

TEST(EnumNames, TheRegistryRefusesANumberNoValueIsDeclaredWith) {
    TypeRegistry::RegisterEnum<Sparse>("Sparse");
    std::string error;
    EXPECT_TRUE(TypeRegistry::Get().CheckEnumNumber(typeid(Sparse), 63, error));
    EXPECT_FALSE(TypeRegistry::Get().CheckEnumNumber(typeid(Sparse), 1, error));
    EXPECT_EQ(error, "1 is no value of Sparse (first 0, third 2, last 63)");
    // Starts at a number Sparse lacks, so the 2 read back must come from the lookup.
    int value = -1;
    EXPECT_TRUE(TypeRegistry::Get().EnumValue(typeid(Sparse), "third", value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(TypeRegistry::Get().EnumValue(typeid(CameraClearFlags), "Depth", value)) << "an alias";
    EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace tollip
