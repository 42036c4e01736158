/*
 * Tells the world's event system that its cached element list is stale whenever a graphic is
 * enabled or disabled, and registers the graphic types, their enums and their fields by name with
 * the type registry.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace tollip {
namespace {

void MarkDirty(const Component& component) {
    // A world without an event system has no list to refresh, so nothing happens. Otherwise only a
    // flag is set, so enabling many graphics in a row costs no rebuild each.
    if (EventSystem* events = component.gameObject().world().GetSystem<EventSystem>()) {
        events->MarkLayoutDirty();
    }
}

}  // namespace

void Graphic::OnEnable() {
    MarkDirty(*this);
}

// The event system's nodes point at enabled graphics, so one that turns off must cause a rebuild
// just as one that turns on does.
void Graphic::OnDisable() {
    MarkDirty(*this);
}

void RegisterGraphic() {
    TypeRegistry::Register<Graphic>("Graphic", [](auto& type) {
        type.Field("color", &Graphic::color);
        type.Field("raycastTarget", &Graphic::raycastTarget);
    });
    TypeRegistry::RegisterEnum<ImageType>("ImageType");
    // Lists only the fields Image adds; color and raycastTarget are registered on Graphic, named
    // here as its base.
    TypeRegistry::Register<Image, Graphic>("Image", [](auto& type) {
        type.Field("sprite", &Image::sprite);
        type.Field("cornerRadius", &Image::cornerRadius);
        type.Field("type", &Image::type);
        type.Field("fillAmount", &Image::fillAmount);
        type.Field("preserveAspect", &Image::preserveAspect);
    });
    TypeRegistry::RegisterEnum<TextAnchor>("TextAnchor");
    TypeRegistry::RegisterEnum<FontStyle>("FontStyle");
    TypeRegistry::Register<Text, Graphic>("Text", [](auto& type) {
        type.Field("text", &Text::text);
        type.Field("font", &Text::font);
        type.Field("fontSize", &Text::fontSize);
        type.Field("fontStyle", &Text::fontStyle);
        type.Field("bestFit", &Text::bestFit);
        type.Field("minFontSize", &Text::minFontSize);
        type.Field("alignment", &Text::alignment);
        type.Field("wrap", &Text::wrap);
        type.Field("clipVertically", &Text::clipVertically);
        type.Field("lineSpacing", &Text::lineSpacing);
    });
}

}  // namespace tollip
