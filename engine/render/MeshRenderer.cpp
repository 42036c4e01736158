/*
 * Keeps a renderer's materials in slots and copies a shared one when it is asked for through a
 * call that may lead to changes. owned_ runs parallel to materials_ and marks the slots holding
 * the renderer's own copy: the setters clear the mark, MakeOwn sets it. The registration at the
 * end also gives animation clips a way to read and write a renderer's main colour.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/anim/MaterialColorHook.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace tollip {

// Replaces only the first slot, adding it if there is none; further slots stay as they are.
void MeshRenderer::SetSharedMaterial(MaterialRef material) {
    SyncSlots();
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    owned_.front() = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<MaterialRef> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

void MeshRenderer::SetMaterialAt(int index, MaterialRef material) {
    SyncSlots();
    if (index < 0 || index >= materialCount()) {
        return;
    }
    materials_[static_cast<size_t>(index)] = std::move(material);
    owned_[static_cast<size_t>(index)] = false;
}

bool MeshRenderer::OwnsMaterial(int index) const {
    SyncSlots();
    return index >= 0 && index < materialCount() && owned_[static_cast<size_t>(index)];
}

// The index must be in range, as it is not checked here. Later calls find the mark and keep the
// same copy, so changes made to it last.
void MeshRenderer::MakeOwn(size_t index) {
    SyncSlots();
    if (owned_[index]) {
        return;
    }
    const MaterialRef& shared = materials_[index];
    // The right side is finished before the slot is overwritten, so the original is still held
    // while it is copied. An empty slot gets a new white material.
    materials_[index] = shared ? Material::CopyOf(*shared) : std::make_shared<Material>("Default-Material");
    owned_[index] = true;
}

// Never null, even with no slot or an empty one. The reference is to the slot itself, so it must
// not be kept across a change of the list.
const MaterialRef& MeshRenderer::material() {
    SyncSlots();
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        owned_.push_back(false);
    }
    MakeOwn(0);
    return materials_.front();
}

const std::vector<MaterialRef>& MeshRenderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        MakeOwn(i);
    }
    return materials_;
}

MaterialRef MeshRenderer::GetMaterial(int index) {
    if (index < 0 || index >= materialCount()) {
        return nullptr;
    }
    MakeOwn(static_cast<size_t>(index));
    return materials_[static_cast<size_t>(index)];
}

void MeshRenderer::OnEnable() {
    if (auto* system = gameObject().world().GetSystem<RenderSystem>()) {
        system->Enrol(*this);
    }
}

void MeshRenderer::OnDisable() {
    if (auto* system = gameObject().world().GetSystem<RenderSystem>()) {
        system->Withdraw(*this);
    }
}

struct MeshRendererRegistration {
    static bool Register() {
        const auto describe = [](auto& type) {
            type.Field("mesh", &MeshRenderer::mesh);
            // owned_ is not described, so loading can change the slots without it; SyncSlots
            // therefore runs before owned_ is read.
            type.Field("materials", &MeshRenderer::materials_);
        };
        TypeRegistry::Register<MeshRenderer, Behaviour>("MeshRenderer", describe);
        return TypeRegistry::Register<SkinnedMeshRenderer, MeshRenderer>("SkinnedMeshRenderer", [](auto&) {});
    }
};

void RegisterMeshRenderer() {
    MeshRendererRegistration::Register();
    // Clips recolour a renderer through its own copy of the material, so a creature's glowing eyes or
    // the death's veil never change the shared asset other renderers draw with.
    SetMaterialColorAccess({[](GameObject& object, Color& color) {
                                // A const renderer cannot make its own copy, so reading a colour
                                // leaves the slots as they are.
                                const MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
                                if (renderer == nullptr || renderer->materialCount() == 0 ||
                                    !renderer->sharedMaterial()) {
                                    return false;
                                }
                                color = renderer->sharedMaterial()->color();
                                return true;
                            },
                            [](GameObject& object, const Color& color) {
                                MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
                                if (renderer == nullptr) {
                                    return false;
                                }
                                // The first write makes the copy, adding a slot if there is none;
                                // later ones recolour it until another material is set.
                                renderer->material()->SetColor(color);
                                return true;
                            }});
}

}  // namespace tollip
