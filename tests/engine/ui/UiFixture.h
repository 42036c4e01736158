/*
 * Gives a UI test a screen of a chosen size, a canvas with its scaler, and helpers that add
 * elements and tap on them. The constructor sets the screen and fills in the scaler, elements then
 * go under the canvas or a given parent, and Tap drives them through InputFeed and the frames of
 * the TestWorld.
 */
#pragma once
// Builds small canvases by hand for the UI tests.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {

class UiFixture {
  public:
    explicit UiFixture(int screenWidth = 1080, int screenHeight = 1920, Vec2 reference = {1080, 1920},
                       float match = 0.0f) {
        Screen::SetResolution(screenWidth, screenHeight);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        scaler = canvas->AddComponent<CanvasScaler>();
        scaler->referenceResolution = reference;
        scaler->matchWidthOrHeight = match;
    }

    // An element with an image, fixed-size at an anchor point of its parent.
    GameObject* AddImage(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
        // A null parent means the canvas itself.
        GameObject* object = GameObject::Create(name, &(parent != nullptr ? parent : canvas)->transform());
        auto* rect = object->AddComponent<RectTransform>();
        // With both anchors on one point the parent's size adds nothing, so sizeDelta is the
        // element's full size.
        rect->anchorMin = rect->anchorMax = anchor;
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        object->AddComponent<Image>();
        return object;
    }

    // Goes through AddImage because the image is what the raycast hits; turn off its raycastTarget
    // and the button gets no taps.
    Button* AddButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
        return AddImage(name, parent, anchor, position, size)->AddComponent<Button>();
    }

    // A finger going down, then up, each in its own frame.
    void Tap(Vec2 point, int finger = 0) {
        InputFeed::TouchDown(finger, point.x, point.y);
        test.Frames(1);
        InputFeed::TouchUp(finger, point.x, point.y);
        test.Frames(1);
    }

    EventSystem& events() { return *EventSystem::current(); }

    // As a member it is built before the constructor body runs, so the world is there when the
    // canvas is created. The pointers below do not own their objects.
    TestWorld test;
    GameObject* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

}  // namespace tollip::testing
