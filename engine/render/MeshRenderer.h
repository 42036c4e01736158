#pragma once
// MeshRenderer: draws one of the built-in meshes with its materials. A renderer has material
// slots; each slot draws the mesh with its material, later slots over earlier ones (so on a
// plain primitive the last opaque slot is what shows). A model made of several primitives is
// several objects, each with its own renderer.
//
// Shared and own materials: the shared ones are the assets the renderer was given. Reading
// material() or materials() first replaces each shared material with a copy owned by this
// renderer (once; later reads return the same copy), so recolouring it touches no other
// renderer. Assigning a material puts that very material into the slot, shared.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace tollip {

class MeshRenderer : public Behaviour {
  public:
    PrimitiveType mesh = PrimitiveType::kCube;

    int materialCount() const { return static_cast<int>(materials_.size()); }

    // Slot 0, shared: null when the renderer has no material.
    MaterialRef sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetSharedMaterial(MaterialRef material);
    const std::vector<MaterialRef>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialRef> materials);

    // Slot 0 as this renderer's own copy (made on first read); a renderer with no material gets
    // a new default one.
    const MaterialRef& material();
    // Every slot as this renderer's own copy.
    const std::vector<MaterialRef>& materials();
    // Slot `index` as this renderer's own copy; null when there is no such slot.
    MaterialRef GetMaterial(int index);

    // Puts `material` itself into slot 0 (adding the slot when there is none).
    void SetMaterial(MaterialRef material) { SetSharedMaterial(std::move(material)); }
    void SetMaterials(std::vector<MaterialRef> materials) { SetSharedMaterials(std::move(materials)); }
    // Puts `material` itself into slot `index`; an index past the end is ignored.
    void SetMaterialAt(int index, MaterialRef material);

    // True while the renderer's own copy is in the slot.
    bool OwnsMaterial(int index) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct MeshRendererRegistration;
    void MakeOwn(size_t index);
    // The loader fills the slots directly; the ownership flags catch up here.
    void SyncSlots() const { owned_.resize(materials_.size(), false); }

    std::vector<MaterialRef> materials_;
    mutable std::vector<bool> owned_;
};

// The renderer of a rigged model; drawn like a mesh renderer. Authored content names it where
// a model deforms with an animation.
class SkinnedMeshRenderer : public MeshRenderer {};

}  // namespace tollip
