#pragma once
// The publisher's services package.
//
//   PSDK::Notification          push-topic subscriptions by language and whole-hour time zone
//   PSDK_PersistentSingleton<T> a behaviour found or made on demand that survives scene loads
//   PSDK_Singleton<T>           a behaviour found or made on demand; the latest created wins
//
// A device joins "all-<code>" and "all-<code><hours>" (all-ko and all-ko9; all-pt-3 at UTC-3:30).
// The pair it joined is kept in the preference store; after a change of language or time zone
// the old topics are left first, and the new pair is stored and joined only once both leaves have
// succeeded, so a failed leave is tried again on the next run.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/SystemLanguage.h"
#include "game/core/Singletons.h"

namespace tollip::sdk {
struct MessagingMessage;
struct TopicResult;
}  // namespace tollip::sdk

namespace tollip::game {

class PSDK {
  public:
    PSDK() = delete;

    class Notification {
      public:
        Notification() = delete;

        // Success, and an error text on failure.
        using FinishAction = std::function<void(bool complete, const std::string& error)>;

        static bool IsInitialized() { return isInitialized; }
        static float InitTime() { return initTime; }
        static inline bool IsDebug = false;
        static const std::string& Token() { return token; }
        static const std::string& LanguageCode() { return languageCode; }
        static int TimeZoneHours() { return timeZoneHours; }

        // The joined pair, as the preference store keeps it (empty, and the smallest int, for none).
        static std::string SubscribedLanguageCode();
        static void SubscribedLanguageCode(const std::string& code);
        static int SubscribedTimeZoneHours();
        static void SubscribedTimeZoneHours(int hours);

        static inline std::function<void(const std::string&)> OnTokenReceived;
        static inline std::function<void(const sdk::MessagingMessage&)> OnMessageReceived;

        // Once per run. kUnknown means the device's language; no offset means the device's own.
        static void Initialize(SystemLanguage language, std::optional<int> utcOffsetMinutes);

        static void SubscribeAsync(const std::string& topic, FinishAction onFinish);
        static void UnsubscribeAsync(const std::string& topic, FinishAction onFinish);

        // "en" for a language without topics of its own.
        static std::string CodeFor(SystemLanguage language);
        // The hours of an offset, the minutes dropped (-3:30 gives -3).
        static int WholeHours(int utcOffsetMinutes) { return utcOffsetMinutes / 60; }

        // Forgets this run's initialisation (a test's next run).
        static void Reset();

      private:
        static void SubscribeNew();
        static void CheckUnsubscribeOk(bool complete, const std::string& error);
        static void ActiveFinishEvent(const FinishAction& onFinish, const sdk::TopicResult& task,
                                      const std::string& operation);

        static inline bool isInitialized = false;
        static inline float initTime = 0.0f;
        static inline std::string token;
        static inline std::string languageCode;
        static inline int timeZoneHours = 0;
        static inline int unsubscribeOkCount = 0;
    };
};

// Fills an empty slot with the first T of the loaded scenes, or a T on a new object.
template <class T>
T* FoundOrMade(Ref<T>& slot) {
    if (!slot) {
        T* found = FindObjectOfType<T>();
        if (found == nullptr) {
            found = GameObject::Create(typeid(T).name())->AddComponent<T>();
        }
        slot = Ref<T>(found);
    }
    return slot.get();
}

template <class T>
class PSDK_PersistentSingleton : public EventBehaviour {
  public:
    // The one T: found in the loaded scenes, or made on a new object.
    static T* Instance() { return FoundOrMade(_instance); }

    void Awake() override {
        if (!_instance) {
            _instance = Ref<T>(static_cast<T*>(this));
            Object::DontDestroyOnLoad(&gameObject());
        } else if (_instance.get() != static_cast<T*>(this)) {
            Object::Destroy(&gameObject());
            return;
        }
        OnAwake();
    }

  protected:
    // The creation hook of the one instance.
    virtual void OnAwake() {}

    static inline Ref<T> _instance;
};

template <class T>
class PSDK_Singleton : public EventBehaviour {
  public:
    static T* Instance() { return FoundOrMade(_instance); }

    void Awake() override {
        _instance = Ref<T>(static_cast<T*>(this));
        OnAwake();
    }

  protected:
    virtual void OnAwake() {}

    static inline Ref<T> _instance;
};

}  // namespace tollip::game
