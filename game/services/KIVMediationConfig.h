#pragma once
// KIVMediation_Config: the mediation package's settings store, a JSON text file kept with the
// content. It is the package's editing-side tool (the run-time adapter takes its app key from
// the build settings, never from here).
//
// The file keeps its authored project path, configPath. A path beginning "Assets/" names a
// file of the project's content folder: "Assets/1KIVMediationSDK/Resources/kiv_mediation_config.txt"
// is <content dir>/1KIVMediationSDK/Resources/kiv_mediation_config.txt.
//
// Failures are returned, never raised: a missing, unreadable or malformed file gives the caller
// an error naming the file (and the line, or the key), and the settings are left as they were.

#include <optional>
#include <string>

namespace tollip::game {

// What a settings operation reports: empty when it succeeded.
struct ConfigStatus {
    std::string error;
    bool ok() const { return error.empty(); }
};

template <class T>
struct ConfigResult {
    T value{};
    std::string error;
    bool ok() const { return error.empty(); }
};

class KIVMediation_Config {
  public:
    struct ironsourceConfig {
        std::string ironsource_key_android;
        std::string ironsource_key_ios;
    };

    struct maxConfig {
        std::string MaxSdkKey;
        std::string InterstitialAdUnitId;
        std::string RewardedAdUnitId;
        std::string RewardedInterstitialAdUnitId;
        std::string BannerAdUnitId;
        std::string MRecAdUnitId;
    };

    struct config {
        std::string fmediationVersion = "v2.6";
        bool enableLogData4Game = false;
        ironsourceConfig ironsource;
        maxConfig max;
    };

    static constexpr const char* configPath = "Assets/1KIVMediationSDK/Resources/kiv_mediation_config.txt";

    // Where configPath is on this machine.
    static std::string FilePath();

    // Reads the file again and returns the settings.
    static ConfigResult<config> ValidateConfig();

    // Copies of one section; the file is read on first use.
    static ConfigResult<ironsourceConfig> GetIronsourceConfig();
    static ConfigResult<maxConfig> GetMaxConfig();

    // Read the file on first use, change the settings, and write the file.
    static ConfigStatus SetIronsourceConfig(const ironsourceConfig& section);
    static ConfigStatus SetMaxConfig(const maxConfig& section);
    static ConfigStatus SetSdkVersion(const std::string& version);
    static ConfigStatus ConfigIronsource(const std::string& ironsource_key_android,
                                         const std::string& ironsource_key_ios);
    static ConfigStatus ConfigMAX(const std::string& MaxSdkKey, const std::string& InterstitialAdUnitId,
                                  const std::string& RewardedAdUnitId,
                                  const std::string& RewardedInterstitialAdUnitId,
                                  const std::string& BannerAdUnitId, const std::string& MRecAdUnitId);
    static ConfigStatus SetLogData4Game(bool enable);

    // The version of the mediation SDK's plug-in.
    static std::string GetIronsourceVersion();

    // The settings as the file holds them: one JSON object, fields in declaration order, no
    // indentation, then a line break.
    static std::string ToText(const config& settings);

    // Forgets what was read, so the next use reads the file (for a changed content folder).
    static void Forget() { _config.reset(); }

  private:
    static ConfigStatus ReadConfig();
    static ConfigStatus ReadOnFirstUse();
    static ConfigStatus WriteConfig();

    static inline std::optional<config> _config;
};

}  // namespace tollip::game
