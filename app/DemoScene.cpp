/*
 * Builds a small playable room in code and supplies the script that plays it. BuildDemoScene
 * creates the objects, parents before children, and then wires them: a click on the button calls
 * DemoCounter::Press, which updates the label, while DemoWalker on the player reads the joystick
 * in each Update and watches the goal. Both behaviours are also registered by name during static
 * initialisation. The built-in script finds the button and the label by object name and checks the
 * label's wording, so those strings must stay the same in both places.
 */
#include "app/DemoScene.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FixedJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace tollip::app {

// Counts presses of the demo button, shows the count and stores it.
class DemoCounter : public Behaviour {
  public:
    // Both references are filled in by BuildDemoScene after the component is added; Press and Show
    // test them, so a counter without a label or sound still counts.
    Ref<Text> label;
    Ref<AudioSource> sound;
    // Starts at 0 in each run and is not loaded from the stored value, so the script's first press
    // shows "Taps: 1" whatever earlier runs stored.
    int taps = 0;

    // Gives the label its first text, "Taps: 0"; BuildDemoScene sets none.
    void Start() override { Show(); }
    // The count goes up first, so the stored value, the log line and the label all carry the same
    // number.
    void Press() {
        ++taps;
        PlayerPrefs::SetInt("demo_taps", taps);
        Log::Info("demo: button pressed " + std::to_string(taps) + " times");
        if (sound) {
            sound->PlayOneShot(sound->clip(), 1.0f);
        }
        Show();
    }

  private:
    void Show() {
        if (label) {
            label->text = "Taps: " + std::to_string(taps);
        }
    }
};

// Walks the player with the joystick and switches the goal off once it is reached.
class DemoWalker : public Behaviour {
  public:
    Ref<FixedJoystick> joystick;
    Ref<GameObject> goal;
    float speed = 3.0f;

    // Moves the body along its own right and forward axes, then measures how far the goal is from
    // the new position. With Vertical at 1, speed 3 and a frame of 1/60 s the step is 0.05 units.
    // The goal starts 4 units from the player and counts as reached below 1, so heading straight
    // for it takes about a second.
    void Update() override {
        if (!joystick) {
            return;
        }
        Transform& body = transform();
        const Vec3 step = (body.right() * joystick->Horizontal() + body.forward() * joystick->Vertical()) *
                          (speed * Time::deltaTime());
        body.SetPosition(body.position() + step);
        // Without a goal this is a zero vector, whose length would pass the distance test; the
        // null check below is what stops that.
        Vec3 apart = goal ? goal->transform().position() - body.position() : Vec3{0.0f};
        // Height is left out because the player's origin is at y 0 and the goal's at y 1: with it
        // the distance could not drop below 1 and the goal would stay out of reach.
        apart.y = 0.0f;
        // The activeSelf test makes this happen once; without it the log line would repeat in each
        // frame spent near the goal.
        if (goal && goal->activeSelf() && glm::length(apart) < 1.0f) {
            goal->SetActive(false);
            Log::Info("demo: goal reached");
        }
    }
};

namespace {

// The constant exists so that its initialiser runs the registration. The strings are separate from
// the C++ names, so renaming a member here leaves the registered name as it was.
const bool kCounterRegistered = TypeRegistry::Register<DemoCounter>("DemoCounter", [](auto& type) {
    type.Field("label", &DemoCounter::label);
    type.Field("sound", &DemoCounter::sound);
    type.Method("Press", &DemoCounter::Press);
});
const bool kWalkerRegistered = TypeRegistry::Register<DemoWalker>("DemoWalker", [](auto& type) {
    type.Field("joystick", &DemoWalker::joystick);
    type.Field("goal", &DemoWalker::goal);
    type.Field("speed", &DemoWalker::speed);
});

// Makes a new material on each call. To share one, keep the result and pass it on, as the floor
// and the back wall do with the concrete.
MaterialRef Paint(const char* name, const Color& color, const Color& emission = Color::Clear()) {
    auto material = std::make_shared<Material>(name);
    material->SetColor(color);
    material->SetColor(material_property::kEmissionColor, emission);
    return material;
}

// Position and scale are relative to the parent when there is one. The toy's head at {0, 1.25, 0}
// under a parent at {-2, 0, 0} ends up at {-2, 1.25, 0}, so moving the parent moves the whole toy.
GameObject* Primitive(const char* name, PrimitiveType mesh, const Vec3& position, const Vec3& scale,
                      const MaterialRef& material, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetSharedMaterial(material);
    return object;
}

// Both anchors go to one point of the parent, so the element keeps its size and is placed by an
// offset from that point. The button uses the corner {1, 0} with {-160, 120}, which is inwards
// from the right edge and up from the bottom.
GameObject* UiElement(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(name, &parent->transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

}  // namespace

void BuildDemoScene() {
    LightingEnvironment& environment = RenderSettings::environment();
    environment.ambientLight = {0.12f, 0.12f, 0.16f, 1.0f};
    environment.fog = true;
    environment.fogColor = {0.05f, 0.05f, 0.08f, 1.0f};
    environment.fogStartDistance = 6.0f;
    environment.fogEndDistance = 30.0f;

    GameObject* player = GameObject::Create("Player");
    player->transform().SetPosition({0.0f, 0.0f, -6.0f});
    // As a child of the player the camera follows the walk with no code of its own, 1.6 units
    // above the player's origin.
    GameObject* eye = GameObject::Create("Main Camera", &player->transform());
    eye->SetTag("MainCamera");
    eye->transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
    eye->transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    Camera* camera = eye->AddComponent<Camera>();
    // The background takes the fog colour, so shapes lost in the fog blend into it and do not
    // stand out as silhouettes.
    camera->backgroundColor = environment.fogColor;

    const MaterialRef concrete = Paint("Concrete", {0.45f, 0.45f, 0.5f, 1.0f});
    Primitive("Floor", PrimitiveType::kPlane, {0, 0, 0}, {2, 1, 2}, concrete);
    Primitive("BackWall", PrimitiveType::kCube, {0, 2.5f, 8}, {20, 5, 0.2f}, concrete);
    Primitive("Crate", PrimitiveType::kCube, {0, 0.5f, 2}, {1, 1, 1}, Paint("CrateRed", Color::Red()));
    Primitive("Pillar", PrimitiveType::kCylinder, {-3, 1.0f, 3}, {0.6f, 1, 0.6f},
              Paint("Steel", {0.6f, 0.6f, 0.7f, 1}));
    Primitive("Ball", PrimitiveType::kSphere, {2.5f, 0.5f, 1}, {1, 1, 1}, Paint("Yellow", Color::Yellow()));
    GameObject* goal = Primitive("Goal", PrimitiveType::kCapsule, {0, 1, -2}, {0.5f, 0.5f, 0.5f},
                                 Paint("GoalGlow", {0.1f, 0.8f, 0.3f, 1}, {0.0f, 0.4f, 0.1f, 1}));

    // A toy built of primitives under one object.
    GameObject* toy = GameObject::Create("Toy");
    toy->transform().SetPosition({-2, 0, 0});
    Primitive("Body", PrimitiveType::kCapsule, {0, 0.6f, 0}, {0.5f, 0.4f, 0.5f},
              Paint("ToyBlue", {0.2f, 0.3f, 0.9f, 1}), &toy->transform());
    Primitive("Head", PrimitiveType::kSphere, {0, 1.25f, 0}, {0.45f, 0.45f, 0.45f},
              Paint("ToySkin", {0.9f, 0.7f, 0.6f, 1}), &toy->transform());

    auto* cable = GameObject::Create("Cable")->AddComponent<LineRenderer>();
    // The ends are fixed points chosen to match the pillar's x and z and the top of the crate;
    // moving either object means moving the cable too.
    cable->SetPositions({{-3, 2, 3}, {-1, 2.5f, 2}, {0, 1, 2}});
    cable->SetWidth(0.05f);
    cable->SetColor({0.9f, 0.8f, 0.1f, 1});

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform().SetPosition({0, 1.1f, 2});
    sparks->transform().SetEulerAngles({-90, 0, 0});
    auto* particles = sparks->AddComponent<ParticleSystem>();
    particles->startLifetime = 0.8f;
    particles->startSpeed = 2.0f;
    particles->startSize = 0.08f;
    particles->startColor = {1.0f, 0.7f, 0.2f, 1.0f};
    // At 20 a second and 0.8 s of life, about 16 particles are alive at once.
    particles->emissionRate = 20.0f;

    GameObject* moon = GameObject::Create("Moonlight");
    moon->transform().SetEulerAngles({50, 30, 0});
    auto* directional = moon->AddComponent<Light>();
    directional->type = LightType::kDirectional;
    directional->intensity = 0.5f;
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform().SetPosition({1, 3, 0});
    auto* point = lamp->AddComponent<Light>();
    point->color = {1.0f, 0.85f, 0.6f, 1.0f};
    point->range = 8.0f;
    point->intensity = 1.5f;

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    // The positions and sizes of the elements below are laid out for this 1280 by 720 reference.
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.0f;
    UiElement("crosshair", canvas, {0.5f, 0.5f}, {0, 0}, {8, 8})->AddComponent<Image>();
    GameObject* label = UiElement("demoLabel", canvas, {0.5f, 1.0f}, {0, -50}, {600, 60});
    Text* labelText = label->AddComponent<Text>();
    labelText->fontSize = 40;
    labelText->color = Color::White();
    labelText->alignment = TextAnchor::kMiddleCenter;
    GameObject* button = UiElement("demoButton", canvas, {1.0f, 0.0f}, {-160, 120}, {200, 120});
    button->AddComponent<Image>()->color = {0.8f, 0.2f, 0.2f, 0.9f};
    auto* counter = button->AddComponent<DemoCounter>();
    counter->label = labelText;
    auto* click = button->AddComponent<AudioSource>();
    click->playOnAwake = false;
    std::string error;
    click->SetClip(AudioClip::Load("click", error));
    counter->sound = click;
    // The listener holds a bare pointer to the counter. Both components sit on the same object;
    // with the counter on another one, the pointer could outlive it.
    button->AddComponent<Button>()->onClick.AddListener([counter] { counter->Press(); });
    GameObject* caption = UiElement("demoButtonCaption", button, {0.5f, 0.5f}, {0, 0}, {200, 120});
    Text* captionText = caption->AddComponent<Text>();
    captionText->text = "PRESS";
    captionText->fontSize = 36;
    captionText->color = Color::White();
    captionText->alignment = TextAnchor::kMiddleCenter;
    // The caption covers the whole button, so it must let touches through or it would take the
    // presses meant for the button.
    captionText->raycastTarget = false;

    GameObject* stick = UiElement("joystick", canvas, {0.0f, 0.0f}, {180, 180}, {240, 240});
    stick->AddComponent<Image>()->color = {1, 1, 1, 0.25f};
    auto* joystick = stick->AddComponent<FixedJoystick>();
    GameObject* handle = UiElement("joystickHandle", stick, {0.5f, 0.5f}, {0, 0}, {100, 100});
    Image* handleImage = handle->AddComponent<Image>();
    handleImage->color = {1, 1, 1, 0.6f};
    // The handle lies over the middle of the stick, and touches there have to reach the joystick
    // beneath.
    handleImage->raycastTarget = false;
    joystick->handle = handle->GetComponent<RectTransform>();

    // Added last because it needs both the joystick and the goal.
    auto* walker = player->AddComponent<DemoWalker>();
    walker->joystick = joystick;
    walker->goal = goal;
}

// A file that opens wins even when it is empty, which gives a script with no commands; the
// built-in text is used when it cannot be opened.
std::string DemoScript(const std::string& contentDirectory) {
    const std::filesystem::path path = std::filesystem::path(contentDirectory) / "demo" / "demo.script";
    std::ifstream file(path);
    if (file) {
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The 30 frames let the scene start, and the 2 after the tap let the press reach the label
    // before it is checked. The expected text is quoted because it holds a space: unquoted it
    // would be two words, one too many for the command.
    return "frames 30\ntap demoButton\nframes 2\nexpect text demoLabel \"Taps: 1\"\n";
}

}  // namespace tollip::app
