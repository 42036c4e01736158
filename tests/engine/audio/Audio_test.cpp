/*
 * Checks WAV decoding, loading clips by name, and how sources play through the mixer. The decoder
 * tests build their files in memory, while the playback tests give generated sine tones to sources
 * on game objects. Those then either pull samples straight from the mixer and measure their
 * energy, or step the test world and ask the source whether it still plays. The mixer is one
 * shared instance, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numeric>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

// A RIFF WAVE file in memory: one fmt chunk and one data chunk.
std::vector<uint8_t> Wav(uint16_t format, int channels, int rate, int bits,
                         const std::vector<uint8_t>& data) {
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + data.size());  // the header, then the samples
    // Copies exactly four characters, so the terminating zero of the literal never reaches the
    // file.
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<uint8_t>(t[i]));
        }
    };
    // RIFF numbers are little-endian: the shifts put the lowest byte first on any host, so 36 + 4
    // = 40 becomes 28 00 00 00 in hex.
    const auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    const auto put16 = [&](uint16_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    };
    tag("RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the fmt chunk and 8 for
    // the data chunk's header, which make 36, then the samples.
    put32(static_cast<uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(format);
    put16(static_cast<uint16_t>(channels));
    put32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame. 24-bit stereo at 44100 Hz gives 264600 and 6.
    put32(static_cast<uint32_t>(rate * channels * bits / 8));
    put16(static_cast<uint16_t>(channels * bits / 8));
    put16(static_cast<uint16_t>(bits));
    tag("data");
    put32(static_cast<uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

TEST(WavDecoder, ReadsEverySampleFormatAndRefusesDamage) {
    float half = 0.5f;
    std::vector<uint8_t> floatBytes(4);
    std::memcpy(floatBytes.data(), &half, 4);
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int channels;
        float firstSample;  // when it decodes
        const char* error;  // when it does not
    };
    // The readable files all begin with a sample of 0.5: 0x4000 is 16384 of 32768, 0x400000 is
    // half of 0x800000, and 8-bit samples are unsigned around 128, so 192 gives 64 / 128.
    const std::vector<Case> cases = {
        {"16-bit mono", Wav(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0}), 1, 0.5f, nullptr},
        {"8-bit", Wav(1, 1, 8000, 8, {192, 64}), 1, 0.5f, nullptr},
        {"24-bit stereo", Wav(1, 2, 44100, 24, {0, 0, 0x40, 0, 0, 0xC0}), 2, 0.5f, nullptr},
        {"float", Wav(3, 1, 48000, 32, floatBytes), 1, 0.5f, nullptr},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, 0, 0, "not a RIFF WAVE"},
        {"A-law", Wav(6, 1, 8000, 8, {1, 2}), 0, 0, "unsupported sample format"},
        {"six channels", Wav(1, 6, 8000, 16, std::vector<uint8_t>(12)), 0, 0, "unsupported layout"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto clip = AudioClip::FromWav("t", c.file, error);
        if (c.error == nullptr) {
            // Fatal on failure, because the next checks dereference the clip.
            ASSERT_TRUE(clip) << c.what << ": " << error;
            EXPECT_EQ(clip->channels(), c.channels) << c.what;
            EXPECT_NEAR(clip->samples()[0], c.firstSample, 1e-3) << c.what;
        } else {
            EXPECT_FALSE(clip) << c.what;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
    // A data chunk cut short keeps the whole frames it has; a format chunk cut short is refused.
    std::vector<uint8_t> cut = Wav(1, 1, 8000, 16, {0, 0x40, 0, 0x40, 0, 0x40});
    // Three frames of two bytes lose three bytes, which leaves one whole frame and half of
    // another, while the header still promises six bytes.
    cut.resize(cut.size() - 3);
    std::string error;
    const auto truncated = AudioClip::FromWav("cut", cut, error);
    ASSERT_TRUE(truncated) << error;
    EXPECT_EQ(truncated->frames(), 1);
    std::vector<uint8_t> shortFormat = Wav(1, 1, 8000, 16, {});
    // The RIFF header takes 12 bytes and the fmt chunk's own header 8, so only 10 of its 16 bytes
    // remain.
    shortFormat.resize(30);
    EXPECT_FALSE(AudioClip::FromWav("short", shortFormat, error));
    EXPECT_FALSE(AudioClip::FromOgg("garbage", std::vector<uint8_t>(64, 7), error));
}

TEST(AudioClipFiles, LoadsTheGameSoundsByNameAndNamesMissingOnes) {
    EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
    std::string error;
    const auto click = AudioClip::Load("click", error);
    ASSERT_TRUE(click) << error;
    EXPECT_GT(click->length(), 0.0f);
    // Compares the references, not the samples: the second load must hand out the same clip
    // object.
    EXPECT_EQ(AudioClip::Load("click", error), click) << "loaded once, shared after";
    EXPECT_FALSE(AudioClip::Load("no_such_sound", error));
    EXPECT_NE(error.find("no_such_sound"), std::string::npos);
}

// A tone clip of `seconds` at 44.1 kHz, amplitude 0.5.
AudioClipRef Tone(const char* name, float seconds) {
    // The clip is mono, so a frame is one sample; 0.5 seconds make 22050. A step of 0.05 radians
    // per frame is a tone of about 351 Hz.
    const int frames = static_cast<int>(seconds * 44100);
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        samples[static_cast<size_t>(i)] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    }
    return std::make_shared<AudioClip>(name, std::move(samples), 1, 44100);
}

// The sum of the squares, so positive and negative samples cannot cancel out and make a sounding
// buffer look silent.
float Energy(const std::vector<float>& buffer) {
    return std::inner_product(buffer.begin(), buffer.end(), buffer.begin(), 0.0f);
}

// The constructor's body runs after world_ is built and the destructor's before it is torn down,
// so both resets happen while the world exists.
class AudioTest : public ::testing::Test {
  protected:
    AudioTest() { AudioMixer::instance().Reset(); }
    ~AudioTest() override { AudioMixer::instance().Reset(); }

    // A source has playOnAwake on by default, which the ambience test relies on. It is cleared
    // here so that only a test's own calls start a sound.
    AudioSource* Source(const char* name) {
        GameObject* object = GameObject::Create(name);
        auto* source = object->AddComponent<AudioSource>();
        source->playOnAwake = false;
        return source;
    }

    // The mix is stereo, so the buffer holds two floats for each frame.
    std::vector<float> MixFrames(int frames) {
        std::vector<float> buffer(static_cast<size_t>(frames) * 2);
        AudioMixer::instance().Mix(buffer.data(), frames);
        return buffer;
    }

    testing::TestWorld world_;
};

TEST_F(AudioTest, AShotPoolUsesItsSourcesInTurnAndTheFourthShotRevoicesTheFirst) {
    std::vector<AudioSource*> pool = {Source("shot0"), Source("shot1"), Source("shot2")};
    const AudioClipRef clip = Tone("pick_item", 1.0f);
    size_t head = 0;
    const auto playShot = [&](float volume) {
        AudioSource* source = pool[head];
        // Steps through 0, 1, 2 and back to 0, so the fourth shot lands on the first source again.
        head = (head + 1) % pool.size();
        // Set before the shot, so the play record of the fourth shot carries its own volume, 0.2.
        source->SetVolume(volume);
        source->PlayOneShot(clip, 1.0f);
    };
    playShot(0.5f);
    playShot(0.6f);
    playShot(0.7f);
    for (AudioSource* source : pool) {
        EXPECT_EQ(source->voiceCount(), 1) << source->gameObject().name();
    }
    world_.Frames(6);  // a tenth of a second: the first shots still sound
    playShot(0.2f);
    EXPECT_EQ(pool[0]->voiceCount(), 2) << "the fourth shot overlaps the first on the same source";
    EXPECT_FLOAT_EQ(pool[0]->volume(), 0.2f);
    EXPECT_FLOAT_EQ(pool[1]->volume(), 0.6f);

    // Both voices of the first source follow its volume: at zero the source is silent although
    // two voices still play on it.
    pool[1]->Stop();
    pool[2]->Stop();
    // With the other two sources stopped the mix holds this one alone, so its energy can be
    // compared with exactly zero.
    pool[0]->SetVolume(0.0f);
    EXPECT_EQ(Energy(MixFrames(512)), 0.0f);
    // Silent voices are kept, not dropped; that is why raising the volume again brings the sound
    // back without a new shot.
    EXPECT_EQ(pool[0]->voiceCount(), 2);
    pool[0]->SetVolume(0.2f);
    EXPECT_GT(Energy(MixFrames(512)), 0.0f);

    const auto& record = AudioMixer::instance().playRecord();
    // Plays are recorded in order, so index 3 is the fourth shot; the fatal check guards that
    // access.
    ASSERT_GE(record.size(), 4u);
    EXPECT_EQ(record[3].source, "shot0");
    EXPECT_FLOAT_EQ(record[3].volume, 0.2f);
}

TEST_F(AudioTest, AMutedSourceStaysSilentWhileAnotherPlays) {
    AudioSource* muted = Source("muted");
    AudioSource* heard = Source("heard");
    muted->SetClip(Tone("a", 1.0f));
    heard->SetClip(Tone("b", 1.0f));
    muted->SetMute(true);
    muted->Play();
    const std::vector<float> mutedAlone = MixFrames(1024);
    EXPECT_EQ(Energy(mutedAlone), 0.0f);
    EXPECT_TRUE(muted->isPlaying()) << "a muted source plays on, silently";

    muted->Stop();
    heard->Play();
    const std::vector<float> heardAlone = MixFrames(1024);
    // Stopping and playing again rewinds the clip, so both buffers cover the same stretch of the
    // tone and can be compared sample by sample.
    heard->Stop();
    heard->Play();
    muted->Play();
    muted->PlayOneShot(Tone("c", 1.0f), 1.0f);  // one-shots share the mute
    const std::vector<float> both = MixFrames(1024);
    // Keeps the comparison below from passing merely because both buffers are silent.
    EXPECT_GT(Energy(heardAlone), 1.0f);
    EXPECT_EQ(both, heardAlone);
}

TEST_F(AudioTest, HeadlessPlaybackRunsForTheClipsLengthAndLoopsWhenAsked) {
    AudioSource* source = Source("music");
    source->SetClip(Tone("bg", 0.5f));
    source->Play();
    world_.Seconds(0.45f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.45f, 0.02f);
    // Together 0.55 seconds, past the clip's half second. Nothing calls Mix here: stepping the
    // world is enough to move playback on.
    world_.Seconds(0.1f);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    world_.Seconds(2.0f);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivating the object stops it";
    source->gameObject().SetActive(true);
    source->Play();
    world_.world().SetApplicationPaused(true);
    world_.Seconds(1.0f);
    EXPECT_NEAR(source->time(), 0.0f, 0.02f) << "the background holds playback";
}

TEST_F(AudioTest, VolumeIsClampedAndPlayOnAwakeStartsTheClip) {
    AudioSource* source = Source("s");
    // Each pair is the volume set and the volume read back.
    const float cases[][2] = {{-1.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {7.0f, 1.0f}};
    for (const auto& c : cases) {
        source->SetVolume(c[0]);
        EXPECT_FLOAT_EQ(source->volume(), c[1]) << c[0];
    }
    GameObject* object = GameObject::Create("ambience");
    // Inactive while it is set up, so the source cannot wake before it has its clip. Setting the
    // clip starts nothing; activation does.
    object->SetActive(false);
    auto* awake = object->AddComponent<AudioSource>();
    awake->SetClip(Tone("water", 1.0f));
    EXPECT_FALSE(awake->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(awake->isPlaying());
}

}  // namespace
}  // namespace tollip
