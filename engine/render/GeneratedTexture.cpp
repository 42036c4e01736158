/*
 * Computes opaque RGBA surfaces from a pattern name, pixel by pixel. GenerateTexture finds the
 * drawing function in a table, calls it with the centre of each pixel as (u, v), and rounds the
 * colour it returns to bytes. The drawing functions build on hashed lattice noise, with no random
 * state carried between calls, so a pixel depends only on its coordinates and the constants in the
 * code. Changing a seed, a period or a threshold therefore changes the picture in the same way on
 * every run.
 */
#include "engine/render/GeneratedTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tollip {
namespace {

// Colour components are plain floats that the patterns scale and mix without clamping; Byte clamps
// them once at the end.
struct Rgb {
    float r, g, b;
};

Rgb operator*(const Rgb& c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}

// t = 0 gives a and t = 1 gives b. t is not clamped, so a caller whose amount can leave that range
// saturates it first, as Tiles does.
Rgb Mix(const Rgb& a, const Rgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float Saturate(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

float Smooth(float edge0, float edge1, float x) {
    const float t = Saturate((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// Works in unsigned integers because the products overflow on purpose; unsigned arithmetic wraps
// where signed overflow would be undefined.
uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// In [0, 1).
float Random(int x, int y, uint32_t seed) {
    // 24 bits fit a float exactly, so the largest result is 16777215 / 16777216. Converting all 32
    // bits could round up to 1.
    return static_cast<float>(Hash(x, y, seed) & 0xffffffu) / 16777216.0f;
}

// The % operator keeps the sign of a negative index, hence the second step: Wrap(-1, 8) is 7 and
// Wrap(8, 8) is 0. The period must be above zero.
int Wrap(int i, int period) {
    return ((i % period) + period) % period;
}

// Value noise over the unit square with `period` cells along each side; it wraps, so the texture
// tiles.
float Noise(float u, float v, int periodU, int periodV, uint32_t seed) {
    const float x = u * static_cast<float>(periodU);
    const float y = v * static_cast<float>(periodV);
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    // Easing the fraction makes the slope zero at every lattice point, so cell borders do not show
    // as creases.
    const float fx = Smooth(0.0f, 1.0f, x - static_cast<float>(x0));
    const float fy = Smooth(0.0f, 1.0f, y - static_cast<float>(y0));
    // Wrapping the lattice index is what makes opposite edges meet: with 8 cells, u = 0.99 lies in
    // cell 7 and blends towards cell 8, which is cell 0 again.
    const auto at = [&](int i, int j) { return Random(Wrap(i, periodU), Wrap(j, periodV), seed); };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

float Noise(float u, float v, int period, uint32_t seed) {
    return Noise(u, v, period, period, seed);
}

// Octaves of noise, each twice as fine and half as strong; in [0, 1].
float Fbm(float u, float v, int period, int octaves, uint32_t seed) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Doubling a whole period keeps it whole, so every octave still wraps; period 8 with 4
        // octaves runs 8, 16, 32, 64. The seed moves with the octave so that the layers do not
        // share one lattice.
        sum += Noise(u, v, period << i, seed + static_cast<uint32_t>(i) * 101u) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Four octaves weigh 0.9375 together, so dividing by the total restores the full range. At
    // least one octave is needed, or this divides zero by zero.
    return sum / total;
}

// Fine specks, one per pixel.
float Speck(float u, float v, uint32_t seed) {
    // At a pixel centre u * 128 is x + 0.5, which truncates to x with room for rounding error.
    return Random(static_cast<int>(u * kGeneratedTextureSize), static_cast<int>(v * kGeneratedTextureSize),
                  seed);
}

constexpr Rgb kConcrete{0.36f, 0.39f, 0.44f};
constexpr Rgb kRust{0.42f, 0.22f, 0.11f};

Rgb Concrete(float u, float v) {
    Rgb c = kConcrete * (0.78f + 0.4f * Fbm(u, v, 8, 4, 1));
    if (Fbm(u, v, 2, 3, 2) < 0.38f) {
        c = c * 0.82f;  // old water stains
    }
    if (Speck(u, v, 3) > 0.985f) {
        c = c * 0.78f;  // pits
    }
    return c;
}

Rgb Tiles(float u, float v) {
    // The count is even so that the light and dark tiles still alternate where the texture
    // repeats: column 3 is odd and its neighbour, column 0, is even.
    constexpr int kTiles = 4;
    const float x = u * kTiles;
    const float y = v * kTiles;
    const int cx = static_cast<int>(x);
    const int cy = static_cast<int>(y);
    const float fx = x - static_cast<float>(cx);
    const float fy = y - static_cast<float>(cy);
    // Distance to the nearest tile edge, from 0 to 0.5 of a tile. A tile is 32 pixels, so only its
    // outermost pixel (0.5 / 32 = 0.016) falls under 0.035, and two neighbouring tiles make a
    // grout line two pixels wide.
    const float grout = std::min(std::min(fx, 1.0f - fx), std::min(fy, 1.0f - fy));
    const Rgb grime{0.16f, 0.17f, 0.18f};
    if (grout < 0.035f) {
        return grime * (0.8f + 0.4f * Speck(u, v, 4));
    }
    const Rgb light{0.5f, 0.52f, 0.53f};
    const Rgb dark{0.4f, 0.43f, 0.48f};
    Rgb c = ((cx + cy) % 2 == 0 ? light : dark) * (0.9f + 0.15f * Random(cx, cy, 5));
    // Dirt gathers towards the grout and in patches.
    const float dirt = Fbm(u, v, 4, 4, 6) * 0.7f + (1.0f - Smooth(0.035f, 0.15f, grout)) * 0.5f;
    // Dirt below 0.35 leaves the tile untouched; the edge term alone, up to 0.5, can pass that
    // level close to the grout.
    c = Mix(c, grime, Saturate(dirt - 0.35f));
    return c * (0.92f + 0.1f * Speck(u, v, 7));
}

// A pale painted wall, tinted by its material: grime runs down in streaks and the paint has
// peeled off in patches that show the concrete beneath. Walls repeat it upwards too, so the
// streaks fade in and out along their length rather than gathering at one edge.
Rgb Paint(float u, float v) {
    Rgb c = Rgb{0.86f, 0.86f, 0.83f} * (0.92f + 0.1f * Fbm(u, v, 8, 3, 8));
    // Many cells across and few down stretch the noise into vertical streaks, and the product is
    // strong only where both layers are.
    const float streak = Noise(u, v, 32, 2, 9) * Noise(u, v, 8, 1, 10);
    const float grime = Saturate(streak * 1.6f * Noise(u, v, 4, 2, 34));
    c = c * (1.0f - 0.5f * grime);
    const float peel = Fbm(u, v, 4, 4, 11);
    // The higher threshold is tested first; the thin band just below it then outlines each bare
    // patch.
    if (peel > 0.7f) {
        return Concrete(u, v) * 1.2f;
    }
    if (peel > 0.685f) {
        return c * 0.6f;  // the lifted edge's shadow
    }
    return c;
}

Rgb Metal(float u, float v) {
    // Few cells along u and many along v draw the brush marks out sideways.
    const float brushed = Noise(u, v, 2, 96, 12) * 0.6f + Noise(u, v, 4, 48, 13) * 0.4f;
    Rgb c = Rgb{0.5f, 0.53f, 0.57f} * (0.8f + 0.3f * brushed);
    const float rust = Fbm(u, v, 4, 4, 14);
    if (rust > 0.72f) {
        // The blend starts at zero at the 0.72 threshold, so rust has no hard edge; at 0.76 it is
        // half mixed in.
        c = Mix(c, kRust * (0.7f + 0.5f * Speck(u, v, 15)), Smooth(0.72f, 0.8f, rust));
    }
    return c;
}

Rgb Rust(float u, float v) {
    const float n = Fbm(u, v, 8, 4, 16);
    Rgb c = Mix(kRust * 0.7f, Rgb{0.6f, 0.34f, 0.16f}, n);
    if (Fbm(u, v, 4, 3, 17) < 0.35f) {
        c = Mix(c, Rgb{0.4f, 0.42f, 0.45f}, 0.5f);  // bare steel left between the flakes
    }
    return c * (0.85f + 0.25f * Speck(u, v, 18));
}

Rgb Wood(float u, float v) {
    constexpr int kPlanks = 4;
    const float y = v * kPlanks;
    const int plank = static_cast<int>(y);
    const float across = y - static_cast<float>(plank);
    // Each plank is 32 pixels high, so this takes one pixel row at its top and one at its bottom.
    // The gap also falls on the texture's edge, which hides the change of plank where it repeats.
    if (across < 0.04f || across > 0.96f) {
        return Rgb{0.1f, 0.06f, 0.04f};
    }
    // The seed depends on the plank, so the grain does not run on from one board into the next.
    const float warp = Fbm(u, v, 4, 3, 19 + static_cast<uint32_t>(plank));
    const float grain = 0.5f + 0.5f * std::sin((across * 6.0f + warp * 5.0f) * 6.2831853f);
    Rgb c =
        Mix(Rgb{0.27f, 0.16f, 0.09f}, Rgb{0.43f, 0.28f, 0.16f}, grain * 0.7f + 0.3f * Random(plank, 0, 20));
    return c * (0.85f + 0.2f * Noise(u, v, 64, 8, 21));
}

Rgb Cardboard(float u, float v) {
    Rgb c = Rgb{0.6f, 0.46f, 0.29f} * (0.9f + 0.12f * Fbm(u, v, 8, 3, 22));
    // 32 whole waves fit the height, 4 pixels each, so the ridges join up when the texture
    // repeats.
    c = c * (0.96f + 0.04f * std::sin(v * 6.2831853f * 32.0f));  // the corrugation shows through
    if (std::abs(u - 0.5f) < 0.09f) {
        c = Mix(c, Rgb{0.74f, 0.62f, 0.42f}, 0.7f);  // packing tape
    }
    if (Fbm(u, v, 2, 3, 23) < 0.3f) {
        c = c * 0.8f;
    }
    return c * (0.92f + 0.1f * Speck(u, v, 24));
}

// Plush, tinted by its material: a soft weave with stitched seams across the middle.
Rgb Fabric(float u, float v) {
    // 64 waves over 128 pixels leave two samples per wave. Taken at pixel centres the sines are +1
    // and -1 in turn, giving a checker of 0.25 and 0.75; samples at whole pixels would all hit
    // zero and the weave would vanish.
    const float weave = 0.5f + 0.25f * std::sin(u * 6.2831853f * 64.0f) * std::sin(v * 6.2831853f * 64.0f);
    Rgb c = Rgb{0.9f, 0.9f, 0.9f} * (0.8f + 0.2f * weave) * (0.88f + 0.12f * Fbm(u, v, 8, 3, 25));
    // The seam is four pixels wide, and each dash takes five pixels of every eight along it.
    const bool stitchU = std::abs(u - 0.5f) < 0.012f && std::fmod(v * 16.0f, 1.0f) < 0.6f;
    const bool stitchV = std::abs(v - 0.5f) < 0.012f && std::fmod(u * 16.0f, 1.0f) < 0.6f;
    if (stitchU || stitchV) {
        return Rgb{0.25f, 0.22f, 0.2f};
    }
    return c;
}

// Moulded plastic, tinted by its material: nearly even, with scuffs.
Rgb Plastic(float u, float v) {
    Rgb c = Rgb{0.95f, 0.95f, 0.95f} * (0.9f + 0.1f * Fbm(u, v, 4, 3, 26));
    if (Speck(u, v, 27) > 0.985f) {
        c = c * 0.75f;
    }
    return c;
}

// A faded painted mural of a smiling toy on concrete, peeling.
Rgb Mural(float u, float v) {
    const Rgb background = Concrete(u, v);
    Rgb paint{0.55f, 0.75f, 0.85f};  // sky
    const float dx = u - 0.5f;
    const float dy = v - 0.45f;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (v > 0.82f) {
        const int band = static_cast<int>(u * 6.0f);
        const Rgb bands[] = {{0.85f, 0.33f, 0.31f}, {0.94f, 0.68f, 0.31f}, {0.5f, 0.75f, 0.5f},
                             {0.36f, 0.75f, 0.87f}, {0.56f, 0.42f, 0.77f}, {0.94f, 0.68f, 0.31f}};
        paint = bands[band % 6];
    } else if (r < 0.3f) {
        paint = {0.94f, 0.72f, 0.36f};  // the face
        // Taking the absolute value of dx lets one disc test draw both eyes, at u = 0.39 and 0.61.
        // v grows downwards, so adding 0.08 to dy places them above the centre.
        const float ex = std::abs(dx) - 0.11f;
        const float ey = dy + 0.08f;
        if (ex * ex + ey * ey < 0.045f * 0.045f) {
            paint = {0.1f, 0.08f, 0.08f};
        }
        // The smile is the lower part of a ring of radius 0.19 around the face's centre.
        const float smile = std::abs(r - 0.19f);
        if (smile < 0.022f && dy > 0.05f) {
            paint = {0.55f, 0.2f, 0.2f};
        }
    }
    paint = Mix(paint, background, 0.35f);  // faded
    const float peel = Fbm(u, v, 4, 4, 28);
    return peel > 0.64f ? background : paint * (0.9f + 0.1f * Speck(u, v, 29));
}

Rgb Hazard(float u, float v) {
    // A step of 1 in u or v is exactly four stripe periods, so the diagonals continue across the
    // edges.
    const float stripe = std::fmod(u + v, 0.25f) / 0.25f;
    Rgb c = stripe < 0.5f ? Rgb{0.9f, 0.66f, 0.2f} : Rgb{0.1f, 0.1f, 0.11f};
    const float wear = Fbm(u, v, 8, 3, 30);
    return Mix(c, Concrete(u, v), Smooth(0.6f, 0.75f, wear));
}

Rgb Grate(float u, float v) {
    constexpr int kHoles = 8;
    const float fx = std::fmod(u * kHoles, 1.0f);
    const float fy = std::fmod(v * kHoles, 1.0f);
    // A cell is 16 pixels wide and its hole covers pixels 3 to 13. The bars before the hole keep
    // the full metal colour, while those after it are darkened to 0.7, which gives the grate some
    // depth.
    if (fx > 0.2f && fx < 0.9f && fy > 0.2f && fy < 0.9f) {
        return Rgb{0.04f, 0.04f, 0.05f};
    }
    return Metal(u, v) * (fx <= 0.2f || fy <= 0.2f ? 1.0f : 0.7f);
}

Rgb Screen(float u, float v) {
    const float snow = Speck(u, v, 31);
    // As in Fabric, 64 waves over 128 rows make the factor alternate between 1.0 and 0.6 from row
    // to row.
    const float lines = 0.8f + 0.2f * std::sin(v * 6.2831853f * 64.0f);
    return Rgb{0.55f, 0.6f, 0.65f} * (snow * lines);
}

Rgb Rubber(float u, float v) {
    return Rgb{0.12f, 0.12f, 0.13f} * (0.85f + 0.3f * Fbm(u, v, 16, 2, 32)) * (0.9f + 0.2f * Speck(u, v, 33));
}

using Pattern = Rgb (*)(float u, float v);

struct NamedPattern {
    const char* name;
    Pattern draw;
};

// A new pattern needs only its function and an entry here; the order of the entries is the order
// in which GeneratedTexturePatterns and the error text list them.
constexpr NamedPattern kPatterns[] = {
    {"concrete", Concrete}, {"tiles", Tiles},   {"paint", Paint},         {"metal", Metal},
    {"rust", Rust},         {"wood", Wood},     {"cardboard", Cardboard}, {"fabric", Fabric},
    {"plastic", Plastic},   {"mural", Mural},   {"hazard", Hazard},       {"grate", Grate},
    {"screen", Screen},     {"rubber", Rubber},
};

uint8_t Byte(float value) {
    // Clamping comes first so that the cast stays within a byte; 0.5 becomes 127.5 and rounds to
    // 128.
    return static_cast<uint8_t>(std::lround(Saturate(value) * 255.0f));
}

}  // namespace

bool IsGeneratedTexturePath(std::string_view path) {
    return path.starts_with(kGeneratedTexturePrefix);
}

const std::vector<std::string>& GeneratedTexturePatterns() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const NamedPattern& pattern : kPatterns) {
            list.emplace_back(pattern.name);
        }
        return list;
    }();
    return names;
}

Bitmap GenerateTexture(std::string_view path, std::string& error) {
    // The prefix is optional here: "generated/wood" and "wood" find the same pattern.
    const std::string_view name =
        IsGeneratedTexturePath(path) ? path.substr(kGeneratedTexturePrefix.size()) : path;
    const NamedPattern* found = nullptr;
    for (const NamedPattern& pattern : kPatterns) {
        if (name == pattern.name) {
            found = &pattern;
        }
    }
    if (found == nullptr) {
        error = std::string(path) + ": no generated pattern named '" + std::string(name) + "' (known:";
        for (const std::string& known : GeneratedTexturePatterns()) {
            error += " " + known;
        }
        error += ")";
        return {};
    }
    constexpr int size = kGeneratedTextureSize;
    Bitmap image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgb c =
                found->draw((static_cast<float>(x) + 0.5f) / size, (static_cast<float>(y) + 0.5f) / size);
            uint8_t* pixel = &image.rgba[(static_cast<size_t>(y) * size + static_cast<size_t>(x)) * 4];
            pixel[0] = Byte(c.r);
            pixel[1] = Byte(c.g);
            pixel[2] = Byte(c.b);
            pixel[3] = 255;
        }
    }
    return image;
}

}  // namespace tollip
