/*
 * Keeps the device joined to two push topics, one for its language and one for language plus time
 * zone, and passes tokens and messages on to the game's callbacks. Initialize works out this run's
 * pair and compares it with the pair in the preference store. An unchanged or missing pair goes
 * straight to SubscribeNew; a changed one goes through two leaves, whose results meet in
 * CheckUnsubscribeOk before SubscribeNew runs. All state is static, and this run's pair must be
 * set before any of these steps, because SubscribeNew reads it from there.
 */
#include "game/services/PSDK.h"

#include <array>
#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/sdk/Sdks.h"
#include "game/core/PrefsData.h"

namespace tollip::game {
namespace {

using Notification = PSDK::Notification;

struct TopicLanguage {
    SystemLanguage language;
    const char* code;
};

// Both Chinese variants share "zh", so switching between them changes no topic.
constexpr std::array kSupportedLanguages{
    TopicLanguage{SystemLanguage::kEnglish, "en"},
    TopicLanguage{SystemLanguage::kRussian, "ru"},
    TopicLanguage{SystemLanguage::kKorean, "ko"},
    TopicLanguage{SystemLanguage::kJapanese, "ja"},
    TopicLanguage{SystemLanguage::kChineseSimplified, "zh"},
    TopicLanguage{SystemLanguage::kChineseTraditional, "zh"},
    TopicLanguage{SystemLanguage::kSpanish, "es"},
    TopicLanguage{SystemLanguage::kThai, "th"},
    TopicLanguage{SystemLanguage::kGerman, "de"},
    TopicLanguage{SystemLanguage::kPortuguese, "pt"},
    TopicLanguage{SystemLanguage::kItalian, "it"},
    TopicLanguage{SystemLanguage::kIndonesian, "id"},
    TopicLanguage{SystemLanguage::kTurkish, "tr"},
    TopicLanguage{SystemLanguage::kVietnamese, "vi"},
    TopicLanguage{SystemLanguage::kFrench, "fr"},
};

std::string LanguageTopic(const std::string& code) {
    return "all-" + code;
}
std::string TimeZoneTopic(const std::string& code, int hours) {
    // A negative offset brings its own minus sign and a positive one has no plus: "en" gives
    // all-en-5, all-en0 and all-en5.
    return "all-" + code + std::to_string(hours);
}

}  // namespace

std::string Notification::SubscribedLanguageCode() {
    return PrefsKeys::NotificationLanguageCode.Get();
}
void Notification::SubscribedLanguageCode(const std::string& code) {
    PrefsKeys::NotificationLanguageCode.Set(code);
}
int Notification::SubscribedTimeZoneHours() {
    return PrefsKeys::NotificationTimeZoneHours.Get();
}
void Notification::SubscribedTimeZoneHours(int hours) {
    PrefsKeys::NotificationTimeZoneHours.Set(hours);
}

// A linear search in which the first match wins; a language missing from the table falls through
// to English.
std::string Notification::CodeFor(SystemLanguage language) {
    for (const TopicLanguage& entry : kSupportedLanguages) {
        if (entry.language == language) {
            return entry.code;
        }
    }
    return "en";
}

void Notification::Initialize(SystemLanguage language, std::optional<int> utcOffsetMinutes) {
    if (isInitialized) {
        return;
    }
    if (language == SystemLanguage::kUnknown) {
        language = Device::language();
    }
    languageCode = CodeFor(language);
    // Integer division drops the minutes, so an offset of 330 gives 5 and shares its topic with
    // 300.
    timeZoneHours = WholeHours(utcOffsetMinutes.value_or(Device::utcOffsetMinutes()));

    sdk::CloudMessagingSdk& messaging = sdk::SdkSystem::Current().messaging();
    // Read once here, so IsDebug must be set before Initialize for messages to be forwarded. The
    // callback itself is looked up on each message and may be assigned later.
    if (IsDebug) {
        messaging.messageReceived.Subscribe([](const sdk::MessagingMessage& message) {
            if (OnMessageReceived) {
                OnMessageReceived(message);
            }
        });
    }
    messaging.tokenReceived.Subscribe([](const std::string& received) {
        // Stored before the callback runs, so a callback that reads Token() already gets the new
        // value.
        token = received;
        if (OnTokenReceived) {
            OnTokenReceived(received);
        }
    });
    messaging.RequestPermission(nullptr);

    const std::string storedCode = SubscribedLanguageCode();
    // An unchanged pair is joined again on each run, which also repeats a join that failed
    // earlier. With "ko" and 9 stored, a device still at "ko" and 9 joins at once, while one now
    // at "ko" and 8 takes the other branch.
    if (storedCode.empty() || (storedCode == languageCode && SubscribedTimeZoneHours() == timeZoneHours)) {
        SubscribeNew();
    } else {
        const int storedHours = SubscribedTimeZoneHours();
        // Both topics contain the old code, so both are left even when only the hours changed. The
        // store keeps the old pair until both leaves succeed.
        UnsubscribeAsync(LanguageTopic(storedCode), CheckUnsubscribeOk);
        UnsubscribeAsync(TimeZoneTopic(storedCode, storedHours), CheckUnsubscribeOk);
    }
    isInitialized = true;
    initTime = Time::unscaledTime();
}

// Writes the pair before asking for the joins and passes no callbacks, so the store holds the pair
// requested, not a confirmed result.
void Notification::SubscribeNew() {
    SubscribedLanguageCode(languageCode);
    SubscribedTimeZoneHours(timeZoneHours);
    SubscribeAsync(LanguageTopic(languageCode), nullptr);
    SubscribeAsync(TimeZoneTopic(languageCode, timeZoneHours), nullptr);
}

void Notification::CheckUnsubscribeOk(bool complete, const std::string& /*error*/) {
    if (!complete) {
        return;
    }
    // The first successful leave brings the count to 1 and the second to 2, in whichever order
    // they finish. A failed leave adds nothing, so the new pair is not stored. The count returns
    // to 0 before the join so that another round starts fresh.
    if (++unsubscribeOkCount == 2) {
        unsubscribeOkCount = 0;
        SubscribeNew();
    }
}

void Notification::SubscribeAsync(const std::string& topic, FinishAction onFinish) {
    sdk::SdkSystem::Current().messaging().Subscribe(
        topic, [onFinish = std::move(onFinish)](const sdk::TopicResult& result) {
            ActiveFinishEvent(onFinish, result, "SubscribeAsync");
        });
}

void Notification::UnsubscribeAsync(const std::string& topic, FinishAction onFinish) {
    sdk::SdkSystem::Current().messaging().Unsubscribe(
        topic, [onFinish = std::move(onFinish)](const sdk::TopicResult& result) {
            ActiveFinishEvent(onFinish, result, "UnsubscribeAsync");
        });
}

void Notification::ActiveFinishEvent(const FinishAction& onFinish, const sdk::TopicResult& task,
                                     const std::string& operation) {
    // SubscribeNew passes no callback, so the results of its joins end here.
    if (!onFinish) {
        return;
    }
    // Cancellation is tested first, then failure, so the error list is read only for a task that
    // was not canceled.
    if (task.canceled) {
        onFinish(false, operation + " canceled");
        return;
    }
    if (task.failed()) {
        std::string text = operation + " encounted an error";
        for (const sdk::TopicError& error : task.errors) {
            // Only an error from the messaging service carries a code: code 7 adds "Error.7: "
            // before its message, others add the message alone.
            if (error.fromMessaging) {
                text += "Error." + std::to_string(error.code) + ": ";
            }
            text += error.message;
        }
        onFinish(false, text);
        return;
    }
    onFinish(task.completed, std::string());
}

// Clears the static state of this run and leaves the preference store alone, so the next
// Initialize compares against the stored pair as a new run would. IsDebug also keeps its value.
void Notification::Reset() {
    isInitialized = false;
    initTime = 0.0f;
    token.clear();
    languageCode.clear();
    timeZoneHours = 0;
    unsubscribeOkCount = 0;
    OnTokenReceived = nullptr;
    OnMessageReceived = nullptr;
}

}  // namespace tollip::game
