/*
 * Connects the mixer to at most one SDL playback device, whose callback pulls the mixed samples. A
 * device id of 0 stands for the null device, and the functions here branch on it, which makes
 * repeated opening or closing harmless.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"

namespace tollip {
namespace {

struct OutputState {
    SDL_AudioDeviceID device = 0;
};

OutputState& State() {
    static OutputState state;
    return state;
}

void PullFromMixer(void*, Uint8* stream, int length) {
    // The length is in bytes and a stereo float frame takes 8, so 8192 bytes ask for 1024 frames.
    const int frames = length / static_cast<int>(sizeof(float) * 2);
    AudioMixer::instance().Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

void AudioOutput::UseNullDevice() {
    OutputState& state = State();
    if (state.device != 0) {
        // The device is closed before the subsystem it depends on.
        SDL_CloseAudioDevice(state.device);
        state.device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioOutput::OpenSystemDevice(std::string& error) {
    OutputState& state = State();
    if (state.device != 0) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::kOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = PullFromMixer;
    // With no changes allowed, SDL converts for the hardware if needed, and the callback keeps the
    // requested format.
    state.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (state.device == 0) {
        // The message is taken before shutting down the subsystem, which could replace it.
        error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; without this the callback would not run.
    SDL_PauseAudioDevice(state.device, 0);
    return true;
}

bool AudioOutput::usingNullDevice() {
    return State().device == 0;
}

}  // namespace tollip
