/*
 * Draws a RenderFrame through OpenGL ES 3. For each camera view it clears as asked, sorts the mesh
 * draws into instanced batches, lays down opaque depth and shades it, then adds transparent meshes
 * and coloured triangles; the overlay quads go on top once all views are done. State owns the GL
 * objects and the scratch lists, and PrepareBatches fills the lists that DrawBatches reads, so the
 * two run as a pair. The GL context must be current for creation, drawing, reading back and
 * destruction.
 */
#include "engine/render/GlBackend.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlShaders.h"
#include "engine/render/Texture.h"

namespace tollip {
namespace {

// Per instance: the model matrix, colour, emission, uv transform and the normals' matrix (worked
// out here once per object rather than for every vertex).
struct InstanceData {
    // The fields are laid out as ten groups of four floats, one for each vertex attribute from
    // location 3 to 12. The normal matrix takes three of them, each column padded to four floats.
    std::array<float, 16> model;
    std::array<float, 4> color;
    std::array<float, 4> emission;
    std::array<float, 4> uvTransform;
    std::array<float, 12> normalMatrix;
};
// 16 + 4 + 4 + 4 + 12 = 40. DrawBatches computes attribute offsets by counting floats, so padding
// or a new field must fail here rather than shift the data.
static_assert(sizeof(InstanceData) == 40 * sizeof(float));

// One corner of an overlay quad; Create describes this layout to GL through sizeof and offsetof.
struct OverlayVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};

// Returns 0 and fills error on failure, with the shader already deleted. The log buffer starts
// zeroed, so it reads as an empty string if the driver writes nothing.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    // The fragment shader is not compiled after a vertex failure, so the first error is the one
    // reported.
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (fragment == 0) {
        // vertex may be 0 here, which glDeleteShader ignores.
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion and frees them together with the program, so
    // they need no further tracking.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("shader link: ") + log.data();
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void CopyColor(const Color& color, std::array<float, 4>& out) {
    out = {color.r, color.g, color.b, color.a};
}

}  // namespace

// Names start at 0 and the glDelete calls ignore 0, so a State abandoned halfway through Create
// can still be destroyed.
struct GlBackend::State {
    GLuint meshProgram = 0;
    GLuint depthProgram = 0;
    GLint depthViewProjection = -1;
    GLuint coloredProgram = 0;
    GLuint overlayProgram = 0;
    // Indexed by the value of PrimitiveType; the size and the upload loop in Create must cover the
    // same types.
    std::array<GpuMesh, 6> meshes{};
    GLuint instanceBuffer = 0;
    GLuint coloredArray = 0;
    GLuint coloredBuffer = 0;
    GLuint overlayArray = 0;
    GLuint overlayBuffer = 0;
    struct GpuTexture {
        GLuint name = 0;
        // The texture's version at its last upload; TextureFor uploads again when the two differ.
        uint64_t version = 0;
    };
    std::unordered_map<uint64_t, GpuTexture> textures;
    // This name also sits in the textures map, whose entries the destructor deletes, so it is not
    // deleted separately.
    GLuint whiteTexture = 0;
    int lastWidth = 0;
    int lastHeight = 0;
    bool drewFrame = false;

    // Reused every frame.
    std::vector<uint32_t> order;
    // Indexed by a draw's place in view.meshes, not by its place in order, so the sort can look it
    // up by draw index.
    std::vector<float> depths;
    std::vector<InstanceData> instances;
    struct Batch {
        // A half-open range that applies to order and instances alike, since both hold the draws
        // in the same sorted order.
        size_t start, end;
    };
    std::vector<Batch> batches;
    uint32_t uploadedLights = 0;
    // Needed beside the mask because 0 is a valid mask, meaning that no light reaches the batch.
    bool lightsUploaded = false;
    bool depthPass = true;
    std::vector<OverlayVertex> overlayVertices;

    // Create fills this by position, so the order of the members must match its list of uniform
    // names.
    struct MeshUniforms {
        GLint viewProjection, texture, camera, ambient, lightCount, lightPosition, lightDirection,
            lightRadiance, fog, fogColor;
    } mesh{};
    GLint coloredViewProjection = -1;
    GLint overlayScreen = -1;
    GLint overlayTexture = -1;

    ~State() {
        for (GpuMesh& gpu : meshes) {
            glDeleteVertexArrays(1, &gpu.vertexArray);
            glDeleteBuffers(1, &gpu.vertices);
            glDeleteBuffers(1, &gpu.indices);
        }
        for (const auto& [id, texture] : textures) {
            glDeleteTextures(1, &texture.name);
        }
        const GLuint buffers[] = {instanceBuffer, coloredBuffer, overlayBuffer};
        glDeleteBuffers(3, buffers);
        const GLuint arrays[] = {coloredArray, overlayArray};
        glDeleteVertexArrays(2, arrays);
        glDeleteProgram(meshProgram);
        glDeleteProgram(depthProgram);
        glDeleteProgram(coloredProgram);
        glDeleteProgram(overlayProgram);
    }

    // Needs instanceBuffer to exist already, because the vertex array set up here also enables the
    // instance attributes.
    void UploadMesh(PrimitiveType type) {
        const MeshData& data = PrimitiveMesh(type);
        GpuMesh& gpu = meshes[static_cast<size_t>(type)];
        std::vector<float> interleaved;
        interleaved.reserve(data.positions.size() * 8);
        for (size_t i = 0; i < data.positions.size(); ++i) {
            // Eight floats per vertex: position, normal, uv. The normals and uvs are read at the
            // position's index, so all three lists must be equally long.
            interleaved.insert(interleaved.end(), {data.positions[i].x, data.positions[i].y,
                                                   data.positions[i].z, data.normals[i].x, data.normals[i].y,
                                                   data.normals[i].z, data.uvs[i].x, data.uvs[i].y});
        }
        glGenVertexArrays(1, &gpu.vertexArray);
        glBindVertexArray(gpu.vertexArray);
        glGenBuffers(1, &gpu.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                     interleaved.data(), GL_STATIC_DRAW);
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(6 * sizeof(float)));
        glGenBuffers(1, &gpu.indices);
        // The vertex array remembers its index buffer, so this binding has to happen while the
        // array is bound; DrawBatches then binds the array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        gpu.indexCount = static_cast<GLsizei>(data.indices.size());
        // The instance attributes read from the shared instance buffer; their offsets are set per batch.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        for (GLuint location = 3; location <= 12; ++location) {
            glEnableVertexAttribArray(location);
            // A divisor of 1 advances the attribute once per instance, while locations 0 to 2
            // advance with each vertex.
            glVertexAttribDivisor(location, 1);
        }
        glBindVertexArray(0);
    }

    GLuint TextureFor(const Texture* texture) {
        if (texture == nullptr) {
            return whiteTexture;
        }
        // A texture not seen before gets a fresh entry here with name 0, which the checks below
        // take to mean not uploaded yet.
        GpuTexture& gpu = textures[texture->id()];
        if (gpu.name != 0 && gpu.version == texture->version()) {
            return gpu.name;
        }
        const Bitmap& image = texture->image();
        // GL's first row is the bottom one.
        std::vector<uint8_t> flipped(image.rgba.size());
        const size_t row = static_cast<size_t>(image.width) * 4;
        for (int y = 0; y < image.height; ++y) {
            // In a picture four rows high, row 0 is copied to row 3 and row 1 to row 2.
            std::copy_n(image.rgba.begin() + static_cast<ptrdiff_t>(y * row), row,
                        flipped.begin() + static_cast<ptrdiff_t>((image.height - 1 - y) * row));
        }
        // A changed texture keeps its GL name, and glTexImage2D replaces both its size and its
        // contents.
        if (gpu.name == 0) {
            glGenTextures(1, &gpu.name);
        }
        gpu.version = texture->version();
        glBindTexture(GL_TEXTURE_2D, gpu.name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.data());
        // A picture that never changes (a surface, an icon) gets smaller copies of itself, so a
        // floor tiled into the distance neither shimmers nor reads texels it skips; one that is
        // rewritten as it grows (a glyph atlas) is sampled as it is.
        const auto powerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
        // A power of two shares no bit with the number below it: 128 & 127 is 0, but 96 & 95 is
        // 64.
        const bool mipmapped = texture->version() == 0 && powerOfTwo(image.width) && powerOfTwo(image.height);
        if (mipmapped) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        // The filter must be set in both cases: GL's default expects mipmaps, and a texture
        // without them would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return gpu.name;
    }

    // Sorts the view's opaque or transparent draws into batches of one mesh, texture and set of
    // lights, and uploads their instances. Within a batch opaque draws go nearest first, so the
    // depth test rejects hidden fragments before they are shaded; transparent ones farthest first.
    bool PrepareBatches(const CameraView& view, bool transparent) {
        const std::vector<MeshDraw>& draws = view.meshes;
        order.clear();
        batches.clear();
        for (uint32_t i = 0; i < draws.size(); ++i) {
            // Alpha below 0.999 makes a draw transparent. Each draw therefore falls into exactly
            // one of the two calls DrawView makes.
            if ((draws[i].color.a < 0.999f) == transparent) {
                order.push_back(i);
            }
        }
        if (order.empty()) {
            return false;
        }
        depths.resize(draws.size());
        for (const uint32_t i : order) {
            // The fourth column of the model matrix is the object's origin, so the distance is
            // measured to that point and not to its surface.
            const Vec3 offset = Vec3(draws[i].model[3]) - view.position;
            // The squared distance sorts the same way as the distance and saves a square root.
            depths[i] = glm::dot(offset, offset);
        }
        // The batching loop below joins neighbours only, so mesh, texture and lights must be
        // compared before distance; putting distance first would break the batches into small
        // pieces.
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const MeshDraw& da = draws[a];
            const MeshDraw& db = draws[b];
            if (da.mesh != db.mesh) {
                return da.mesh < db.mesh;
            }
            if (da.texture != db.texture) {
                return da.texture < db.texture;
            }
            if (da.lights != db.lights) {
                return da.lights < db.lights;
            }
            return transparent ? depths[a] > depths[b] : depths[a] < depths[b];
        });
        instances.resize(order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            const MeshDraw& draw = draws[order[i]];
            InstanceData& instance = instances[i];
            std::copy_n(glm::value_ptr(draw.model), 16, instance.model.begin());
            CopyColor(draw.color, instance.color);
            CopyColor(draw.emission, instance.emission);
            instance.uvTransform = {draw.textureOffset.x, draw.textureOffset.y, draw.textureScale.x,
                                    draw.textureScale.y};
            // The inverse transpose keeps normals perpendicular to the surface under uneven scale:
            // a stretch by 2 along x multiplies a normal's x by 0.5, where the model matrix itself
            // would double it.
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(draw.model)));
            for (int column = 0; column < 3; ++column) {
                std::copy_n(glm::value_ptr(normals[column]), 3, instance.normalMatrix.begin() + column * 4);
            }
            // The normal matrix's spare fourth components carry the tile size and the unlit flag.
            instance.normalMatrix[3] = draw.tileSize;
            instance.normalMatrix[7] = draw.unlit ? 1.0f : 0.0f;
        }
        // This replaces the whole instance buffer, so the opaque batches must be drawn before the
        // transparent ones are prepared.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                     instances.data(), GL_STREAM_DRAW);
        size_t start = 0;
        while (start < order.size()) {
            const MeshDraw& first = draws[order[start]];
            size_t end = start + 1;
            // Three sorted draws of which the first two match give the batches {0, 2} and {2, 3}.
            while (end < order.size() && draws[order[end]].mesh == first.mesh &&
                   draws[order[end]].texture == first.texture && draws[order[end]].lights == first.lights) {
                ++end;
            }
            batches.push_back({start, end});
            start = end;
        }
        return true;
    }

    // Draws the prepared batches: shaded, or only into the depth buffer.
    void DrawBatches(const CameraView& view, bool shade) {
        uploadedLights = 0;
        lightsUploaded = false;
        for (const Batch& batch : batches) {
            const MeshDraw& first = view.meshes[order[batch.start]];
            GpuMesh& gpu = meshes[static_cast<size_t>(first.mesh)];
            glBindVertexArray(gpu.vertexArray);
            // glVertexAttribPointer records whichever buffer is bound to GL_ARRAY_BUFFER, and that
            // binding is not restored by the vertex array.
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            // OpenGL ES 3.0 cannot start an instanced draw at a later instance, so the attribute
            // pointers are moved instead. A batch that starts at instance 3 begins 3 * 160 = 480
            // bytes in.
            const size_t base = batch.start * sizeof(InstanceData);
            const auto attribute = [&](GLuint location, size_t floatOffset) {
                glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                      reinterpret_cast<const void*>(base + floatOffset * sizeof(float)));
            };
            // Every instance attribute, even those the depth pass does not read, so none is left
            // pointing past the end of this frame's instances.
            for (GLuint location = 3; location <= 12; ++location) {
                // Location 3 starts at float 0 with the matrix, 7 at float 16 with the colour, and
                // 12 at float 36 with the last column of the normal matrix.
                attribute(location, (location - 3) * 4);
            }
            // Lights and texture go to the mesh program, so UseMeshProgram must have run before a
            // shaded call.
            if (shade) {
                UploadLights(view, first.lights);
                glBindTexture(GL_TEXTURE_2D, TextureFor(first.texture));
            }
            glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.end - batch.start));
        }
        glBindVertexArray(0);
    }

    // The lights of `mask` (the view's lights reaching a batch), up to the shader's limit.
    void UploadLights(const CameraView& view, uint32_t mask) {
        // Uniforms keep their values between draws, so a batch with the same mask as the one
        // before it needs no upload.
        if (lightsUploaded && mask == uploadedLights) {
            return;
        }
        lightsUploaded = true;
        uploadedLights = mask;
        std::array<float, 4 * gl_shaders::kMaxLights> positions{};
        std::array<float, 4 * gl_shaders::kMaxLights> directions{};
        std::array<float, 4 * gl_shaders::kMaxLights> radiances{};
        int count = 0;
        for (size_t i = 0; i < view.lights.size() && count < gl_shaders::kMaxLights; ++i) {
            // Bit i of the mask stands for view.lights[i]. A mask of 5 picks lights 0 and 2 and
            // packs them into slots 0 and 1; once the shader's slots are full, later lights are
            // left out.
            if ((mask >> i & 1u) == 0) {
                continue;
            }
            const LightDraw& light = view.lights[i];
            const size_t at = static_cast<size_t>(count++) * 4;
            positions[at] = light.position.x;
            positions[at + 1] = light.position.y;
            positions[at + 2] = light.position.z;
            // The fourth components carry the light's scalars: type beside position, cosine of the
            // half angle beside direction, and range beside radiance.
            positions[at + 3] = static_cast<float>(light.type);
            directions[at] = light.direction.x;
            directions[at + 1] = light.direction.y;
            directions[at + 2] = light.direction.z;
            directions[at + 3] = light.cosHalfAngle;
            radiances[at] = light.radiance.x;
            radiances[at + 1] = light.radiance.y;
            radiances[at + 2] = light.radiance.z;
            radiances[at + 3] = light.range;
        }
        // The arrays are sent at full length with zeros in the spare slots; the count says how
        // many are real.
        glUniform1i(mesh.lightCount, count);
        glUniform4fv(mesh.lightPosition, gl_shaders::kMaxLights, positions.data());
        glUniform4fv(mesh.lightDirection, gl_shaders::kMaxLights, directions.data());
        glUniform4fv(mesh.lightRadiance, gl_shaders::kMaxLights, radiances.data());
    }

    // The order matters: opaque meshes fill the depth buffer that the transparent meshes and the
    // triangles are then tested against without writing to it.
    void DrawView(const CameraView& view) {
        GLbitfield clear = 0;
        if (view.clearColor) {
            glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
            clear |= GL_COLOR_BUFFER_BIT;
        }
        if (view.clearDepth) {
            clear |= GL_DEPTH_BUFFER_BIT;
        }
        if (clear != 0) {
            // glClear obeys the depth mask, so a mask left off would keep the old depth values.
            glDepthMask(GL_TRUE);
            glClear(clear);
        }
        // Matrices act on column vectors, so the view applies first and the projection second.
        const Mat4 viewProjection = view.projection * view.view;
        glEnable(GL_DEPTH_TEST);
        // Equal depth has to pass, because the shading pass draws the same surfaces again over the
        // depth already laid down; GL_LESS would reject them.
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Our meshes wind outward-facing triangles clockwise as a left-handed camera sees them.
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        // When the view has no opaque draws, batches is left empty and neither branch runs;
        // otherwise depthPass chooses between shading directly and the two-pass route.
        if (PrepareBatches(view, false) && !depthPass) {
            UseMeshProgram(view, viewProjection);
            DrawBatches(view, true);
        } else if (!batches.empty()) {
            // Depth first, then shading only what is nearest: on a software rasteriser the lit
            // fragments are the cost, and rooms overlap a great deal.
            glUseProgram(depthProgram);
            glUniformMatrix4fv(depthViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            // Only depth is wanted from this pass; the mask is reopened before shading so that
            // colour can be written again.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            DrawBatches(view, false);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // The depth is final by now, so the second pass only tests it. That relies on the
            // depth program and the mesh program giving a vertex the same position.
            glDepthMask(GL_FALSE);
            UseMeshProgram(view, viewProjection);
            DrawBatches(view, true);
            glDepthMask(GL_TRUE);
        }
        // This refills the lists that the opaque draws used, which is possible because those draws
        // have been issued.
        if (PrepareBatches(view, true)) {
            UseMeshProgram(view, viewProjection);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent surfaces are still hidden by opaque ones but must not hide each other,
            // so they test depth without writing it.
            glDepthMask(GL_FALSE);
            DrawBatches(view, true);
            glDepthMask(GL_TRUE);
        }

        if (!view.triangles.empty()) {
            // With culling off the triangles show from both sides. Only the view and projection
            // are applied, so their vertices must already be in world space.
            glDisable(GL_CULL_FACE);
            glDepthMask(GL_FALSE);
            glUseProgram(coloredProgram);
            glUniformMatrix4fv(coloredViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glBindVertexArray(coloredArray);
            glBindBuffer(GL_ARRAY_BUFFER, coloredBuffer);
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(view.triangles.size() * sizeof(ColoredVertex)),
                         view.triangles.data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(view.triangles.size()));
            glBindVertexArray(0);
            glDepthMask(GL_TRUE);
        }
    }

    void UseMeshProgram(const CameraView& view, const Mat4& viewProjection) {
        glUseProgram(meshProgram);
        glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        // The sampler reads texture unit 0, the unit made active below, where DrawBatches binds
        // its textures.
        glUniform1i(mesh.texture, 0);
        glUniform3f(mesh.camera, view.position.x, view.position.y, view.position.z);
        const LightingEnvironment& environment = view.environment;
        glUniform3f(mesh.ambient, environment.ambientLight.r, environment.ambientLight.g,
                    environment.ambientLight.b);
        // x holds the fog mode as a number, or -1 when fog is off; start, end and density follow.
        glUniform4f(mesh.fog, environment.fog ? static_cast<float>(environment.fogMode) : -1.0f,
                    environment.fogStartDistance, environment.fogEndDistance, environment.fogDensity);
        glUniform3f(mesh.fogColor, environment.fogColor.r, environment.fogColor.g, environment.fogColor.b);
        glActiveTexture(GL_TEXTURE0);
        lightsUploaded = false;
    }

    // Quads are painted in list order without a depth test, so a later quad covers an earlier one.
    void DrawOverlay(const RenderFrame& frame) {
        if (frame.overlay.empty()) {
            return;
        }
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(overlayProgram);
        glUniform2f(overlayScreen, static_cast<float>(frame.width), static_cast<float>(frame.height));
        glUniform1i(overlayTexture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(overlayArray);
        glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer);
        // Consecutive quads with one texture go in one draw.
        size_t start = 0;
        const std::vector<OverlayQuad>& quads = frame.overlay;
        while (start < quads.size()) {
            size_t end = start + 1;
            // Only neighbours are merged, since sorting by texture would change which quad covers
            // which. Textures A, A, B, A therefore take three draws.
            while (end < quads.size() && quads[end].texture == quads[start].texture) {
                ++end;
            }
            overlayVertices.clear();
            for (size_t i = start; i < end; ++i) {
                const OverlayQuad& q = quads[i];
                // The overlay's uv starts at the top-left; uploaded textures start at the bottom-left.
                const Vec2 uv0{q.uvMin.x, 1.0f - q.uvMax.y};
                // The flip swaps top and bottom: a quad showing the top quarter of its picture, v
                // from 0 to 0.25, reads 0.75 to 1 here. The corner at q.min gets the lower edge of
                // the picture.
                const Vec2 uv1{q.uvMax.x, 1.0f - q.uvMin.y};
                const OverlayVertex a{q.min, uv0, q.color};
                const OverlayVertex b{{q.max.x, q.min.y}, {uv1.x, uv0.y}, q.color};
                const OverlayVertex c{q.max, uv1, q.color};
                const OverlayVertex d{{q.min.x, q.max.y}, {uv0.x, uv1.y}, q.color};
                // Two triangles that share the diagonal from a to c; culling is off, so their
                // winding does not matter.
                overlayVertices.insert(overlayVertices.end(), {a, b, c, a, c, d});
            }
            // A quad without a texture gets the white one. TextureFor may upload here, which
            // leaves the vertex buffer binding alone.
            glBindTexture(GL_TEXTURE_2D, TextureFor(quads[start].texture));
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(overlayVertices.size() * sizeof(OverlayVertex)),
                         overlayVertices.data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(overlayVertices.size()));
            start = end;
        }
        glBindVertexArray(0);
    }
};

std::unique_ptr<GlBackend> GlBackend::Create(std::string& error) {
    // glGetString returns null when no context is current, which is checked before any object is
    // created.
    if (glGetString(GL_VERSION) == nullptr) {
        error = "no GL context is current";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->meshProgram = Link(gl_shaders::kMeshVertex, gl_shaders::kMeshFragment, error);
    state->coloredProgram = Link(gl_shaders::kColoredVertex, gl_shaders::kColoredFragment, error);
    state->overlayProgram = Link(gl_shaders::kOverlayVertex, gl_shaders::kOverlayFragment, error);
    state->depthProgram = Link(gl_shaders::kDepthVertex, gl_shaders::kDepthFragment, error);
    if (state->meshProgram == 0 || state->coloredProgram == 0 || state->overlayProgram == 0 ||
        state->depthProgram == 0) {
        return nullptr;
    }
    const GLuint program = state->meshProgram;
    // Listed in the order of the members of MeshUniforms. A name the linker dropped gives -1,
    // which the glUniform calls ignore.
    state->mesh = {glGetUniformLocation(program, "uViewProjection"),
                   glGetUniformLocation(program, "uTexture"),
                   glGetUniformLocation(program, "uCamera"),
                   glGetUniformLocation(program, "uAmbient"),
                   glGetUniformLocation(program, "uLightCount"),
                   glGetUniformLocation(program, "uLightPosition"),
                   glGetUniformLocation(program, "uLightDirection"),
                   glGetUniformLocation(program, "uLightRadiance"),
                   glGetUniformLocation(program, "uFog"),
                   glGetUniformLocation(program, "uFogColor")};
    state->coloredViewProjection = glGetUniformLocation(state->coloredProgram, "uViewProjection");
    state->depthViewProjection = glGetUniformLocation(state->depthProgram, "uViewProjection");
    state->overlayScreen = glGetUniformLocation(state->overlayProgram, "uScreen");
    state->overlayTexture = glGetUniformLocation(state->overlayProgram, "uTexture");

    // Must come before the meshes are uploaded, because UploadMesh binds this buffer.
    glGenBuffers(1, &state->instanceBuffer);
    for (int type = 0; type < 6; ++type) {
        state->UploadMesh(static_cast<PrimitiveType>(type));
    }

    glGenVertexArrays(1, &state->coloredArray);
    glBindVertexArray(state->coloredArray);
    glGenBuffers(1, &state->coloredBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, state->coloredBuffer);
    glEnableVertexAttribArray(0);
    // These pointers are set once, unlike the instance attributes, because each upload places its
    // vertices at the start of the same buffer.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex),
                          reinterpret_cast<const void*>(offsetof(ColoredVertex, color)));

    glGenVertexArrays(1, &state->overlayArray);
    glBindVertexArray(state->overlayArray);
    glGenBuffers(1, &state->overlayBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, state->overlayBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);

    // Uploaded now so that draws without a texture have a name to bind from the first frame on.
    state->whiteTexture = state->TextureFor(Texture::White().get());
    // GL holds an error until it is read, so this one check covers all the setup above; an error
    // raised on this context before Create would show up here too.
    if (const GLenum failure = glGetError(); failure != GL_NO_ERROR) {
        error = "GL error " + std::to_string(failure) + " while setting up";
        return nullptr;
    }
    return std::unique_ptr<GlBackend>(new GlBackend(std::move(state)));
}

GlBackend::GlBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because unique_ptr needs the full definition of State to destroy it.
GlBackend::~GlBackend() = default;

void GlBackend::Draw(const RenderFrame& frame) {
    Count(frame);
    State& state = *state_;
    // ReadPixels relies on this size, so it is stored with each frame drawn.
    state.lastWidth = frame.width;
    state.lastHeight = frame.height;
    glViewport(0, 0, frame.width, frame.height);
    if (frame.viewCount == 0) {
        // Nothing looks at the world: the screen shows black, as a device does.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // viewCount, not the size of views, says how many entries belong to this frame.
    for (int i = 0; i < frame.viewCount; ++i) {
        state.DrawView(frame.views[static_cast<size_t>(i)]);
    }
    state.DrawOverlay(frame);
    state.drewFrame = true;
}

// Gives an empty bitmap before the first Draw; afterwards it reads an area the size of the last
// frame from the framebuffer that is bound for reading.
Bitmap GlBackend::ReadPixels() {
    const State& state = *state_;
    if (!state.drewFrame) {
        return {};
    }
    Bitmap image;
    image.width = state.lastWidth;
    image.height = state.lastHeight;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(image.width) * image.height * 4);
    // Rows are packed without padding, as the buffer size above assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // GL delivers the bottom row first while a Bitmap starts at the top, so the rows are
        // copied in reverse.
        std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>((image.height - 1 - y) * row), row,
                    image.rgba.begin() + static_cast<ptrdiff_t>(y * row));
    }
    // What is read back is opaque, whatever alpha the blending left.
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

void GlBackend::WaitUntilDrawn() {
    // glFinish blocks until GL has completed every command issued so far, so time measured around
    // it includes the drawing itself.
    glFinish();
}

void GlBackend::SetDepthPass(bool enabled) {
    // Takes effect from the next view drawn, as DrawView reads the flag each time.
    state_->depthPass = enabled;
}

std::string GlBackend::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, and a std::string must not be built from a null pointer.
    return name != nullptr ? name : "unknown";
}

}  // namespace tollip
