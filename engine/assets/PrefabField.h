#pragma once
// An object template as an editor-set field, for pools and spawners:
//
//   PrefabRef bullet;                          // in the class
//   type.Field("bullet", &Gun::bullet);        // registered as any field
//   "bullet": "prefabs/Bullet.json"            // authored as the prefab file's content path
//
// The prefab is read when the scene loads, so a missing or malformed template is a loader error
// naming the scene's file and line; Assets::Instantiate(*bullet) makes copies at run time.

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/meta/FieldCodec.h"

namespace tollip {

using PrefabRef = std::shared_ptr<const Prefab>;

template <>
struct FieldCodec<PrefabRef> {
    static std::string TypeName() { return "prefab"; }
    static bool Read(const nlohmann::json& value, PrefabRef& out, LoadContext&, std::string& error) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        if (!value.is_string()) {
            error = "expected a prefab file path or null, found " + detail::DescribeJson(value);
            return false;
        }
        LoadError failure;
        out = Assets::LoadPrefabFile(value.get<std::string>(), failure);
        if (!out) {
            error = failure.line > 0 ? failure.ToString() : failure.message;
            return false;
        }
        return true;
    }
};

}  // namespace tollip
