/*
 * Plays generated tones through the mixer and measures what comes out. With OpenLoopback the test
 * itself pulls the sound, through Listen for level and pitch or Render for raw samples; without it
 * there is no output and clips merely keep time. Listen gives levels relative to the tone, so 1
 * means as recorded. Step passes a game frame and pulls no sound, and for that reason the two
 * clocks can drift apart in a test.
 */
#include <cmath>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Service.h"
#include "engine/platform/Application.h"
#include "engine/platform/Time.h"
#include "support/ContentTest.h"
#include "support/Sounds.h"

namespace engine {
namespace {

using support::kToneHertz;
using support::kToneLevel;
using support::Listen;
using support::SoundFormat;
using support::ToneFile;
using testing::DoubleNear;
using testing::Pointwise;

constexpr float kLevelTolerance = 0.02f;
constexpr int kRate = Mixer::kLoopbackRate;

/// Stereo silence but for half a second of the tone from `burstAt` on: long enough to stream.
std::string BurstFile(double seconds, double burstAt) {
  // Samples are interleaved, left before right. The burst has to end within the given seconds, as
  // nothing checks the index: BurstFile(7, 2) fills seconds 2 to 2.5 of 7.
  std::vector<float> samples(static_cast<size_t>(seconds * kRate) * 2);
  for (int frame = static_cast<int>(burstAt * kRate); frame < (burstAt + 0.5) * kRate; ++frame) {
    samples[2 * frame] = samples[2 * frame + 1] = support::ToneAt(frame);
  }
  return support::SoundFile(samples, 2, SoundFormat::Ogg);
}

/// `flac` with a header that claims `frames` frames, as a damaged file may.
std::string ClaimingFrames(std::string flac, uint64_t frames) {
  // The total sits in the stream's first block, in the 36 bits from the 22nd byte's lower half on.
  constexpr size_t kTotal = 21;
  // The upper half of this byte belongs to another field and is kept. For 2^34 frames the lower
  // half becomes 4, and the four bytes that follow, highest first, become 0.
  flac[kTotal] = static_cast<char>((flac[kTotal] & 0xF0) | ((frames >> 32) & 0x0F));
  for (int i = 1; i <= 4; ++i) flac[kTotal + i] = static_cast<char>(frames >> (32 - 8 * i));
  return flac;
}

/// The seconds at which the left channel starts to sound after a tenth of a second or more of quiet.
std::vector<double> Onsets(const std::vector<float>& stereo) {
  std::vector<double> onsets;
  // Starting with a full second of quiet lets a sound at frame 0 count as an onset.
  int quiet = kRate;
  for (size_t frame = 0; frame < stereo.size() / 2; ++frame) {
    const bool loud = std::abs(stereo[2 * frame]) > kToneLevel / 2;
    // A wave passes through zero many times a second, so a short dip below the threshold is no
    // silence; only a tenth of a second of it arms the next onset.
    if (loud && quiet >= kRate / 10) onsets.push_back(static_cast<double>(frame) / kRate);
    quiet = loud ? 0 : quiet + 1;
  }
  return onsets;
}

class AudioTest : public support::ContentTest {
 protected:
  static AssetRef<AudioClip> Tone(double seconds, int channels = 2) {
    return Make<AudioClip>(ToneFile(seconds, channels));
  }
  static void OpenLoopback() { Service<Mixer>().OpenLoopback(); }

  float LevelAfterFrame() {
    // Changes such as mute or a new group need a frame to reach the mixer before they can be
    // heard.
    Step();
    return Listen().left;
  }

  // The object's name turns up in the messages that the NaN test expects.
  AudioSource& source = SceneObject::New("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioTest, EachFormatLoadsFromABundleAndSoundsAsRecorded) {
  OpenLoopback();
  AssetBundle& bundle = OpenUnchecked("sounds", {{"a.wav", ToneFile(0.5)},
                                                 {"b.ogg", ToneFile(0.5, 2, SoundFormat::Ogg)},
                                                 {"c.mp3", ToneFile(0.5, 2, SoundFormat::Mp3)}});
  for (const char* name : {"a", "b", "c"}) {
    SCOPED_TRACE(name);
    source.clip = bundle.LoadAsset<AudioClip>(name);
    EXPECT_EQ(source.clip->name, name);
    // The tolerance leaves room for the padding that MP3 encoders add.
    EXPECT_NEAR(source.clip->length(), 0.5, 0.06);
    source.Play();
    // Listening for 0.4 seconds stays inside the half-second clip, so silence after its end cannot
    // lower the level.
    const support::Heard heard = Listen(0.4);
    EXPECT_NEAR(heard.left, 1, 0.1);
    EXPECT_NEAR(heard.right, 1, 0.1);
    EXPECT_NEAR(heard.hertz, kToneHertz, 10);
  }
}

TEST_F(AudioTest, ACorruptSoundIsAnErrorThatNamesIt) {
  // The last file is intact but has six channels, which is refused just like damage. The others
  // are empty, not a sound, or cut short.
  const SourceFiles files{{"empty.wav", ""},
                          {"text.mp3", "this is no sound at all"},
                          {"header.wav", ToneFile(0.1).substr(0, 44)},
                          {"cut.ogg", ToneFile(0.1, 2, SoundFormat::Ogg).substr(0, 900)},
                          {"surround.wav", ToneFile(0.1, 6)}};
  AssetBundle& bundle = OpenUnchecked("sounds", files);
#ifdef __SANITIZE_ADDRESS__
  // libsndfile 1.2 loses a few kilobytes when it gives up on a Vorbis header.
  const __lsan::ScopedDisabler notOurs;
#endif
  for (const auto& file : files) {
    EXPECT_FALSE(bundle.LoadAsset<AudioClip>(file.first)) << file.first;
    EXPECT_EQ(support::TakeLogged(file.first), 1) << file.first;
  }
}

TEST_F(AudioTest, ALongClipStreamsAsItPlaysAndWrapsWhereItEnds) {
  OpenLoopback();
  AssetBundle& bundle = OpenUnchecked("music", {{"long.ogg", BurstFile(7, 2)}});
  const struct {
    bool loop;
    float pitch;
    std::vector<double> onsets;
  } cases[] = {{true, 1, {2, 9}}, {false, 1, {2}}, {true, 2, {1, 4.5, 8}}};
  for (const auto& [loop, pitch, onsets] : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << loop << ", pitch " << pitch);
    // Taken before the load, so that loading, Play and the first frame together must decode
    // nothing on this thread. The check comes before Render, which is called from here as well.
    const uint64_t decodedBefore = FramesDecodedOnThisThread();
    source.clip = bundle.LoadAsset<AudioClip>("long");
    EXPECT_NEAR(source.clip->length(), 7, 1e-4);
    source.loop = loop;
    source.setPitch(pitch);
    source.Play();
    Step();
    EXPECT_EQ(FramesDecodedOnThisThread(), decodedBefore) << "the main thread decodes nothing to start it";
    EXPECT_THAT(Onsets(Service<Mixer>().Render(10 * kRate)), Pointwise(DoubleNear(0.005), onsets));
    source.Stop();
    EXPECT_NEAR(Listen().left, 0, kLevelTolerance);
  }
}

TEST_F(AudioTest, WithoutAnOutputNothingIsDecodedAndClipsKeepTheirTime) {
  const uint64_t decodedBefore = FramesDecodedOnThisThread();
  AssetBundle& bundle = OpenUnchecked("sounds", {{"short.wav", ToneFile(0.5)}, {"long.ogg", BurstFile(7, 2)}});
  for (const char* name : {"short", "long"}) {
    SCOPED_TRACE(name);
    source.clip = bundle.LoadAsset<AudioClip>(name);
    source.Play();
    // Without an output the end must come from the clip's length and the frames passed: still
    // playing a tenth of a second before it, finished a tenth after it.
    StepSeconds(source.clip->length() - 0.1);
    EXPECT_TRUE(source.isPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());
  }
  EXPECT_EQ(FramesDecodedOnThisThread(), decodedBefore);
}

TEST_F(AudioTest, TheHeaderTellsTheLengthAndOneTooLongIsRefusedUndecoded) {
  OpenLoopback();
  const std::string flac = ToneFile(0.5, 2, SoundFormat::Flac);
  // Both files are FLAC under another extension and hold half a second of sound. One claims about
  // 17 billion frames and must be refused on the header's word alone; the other claims ten
  // seconds.
  AssetBundle& bundle = OpenUnchecked("sounds", {{"endless.wav", ClaimingFrames(flac, uint64_t{1} << 34)},
                                                 {"padded.wav", ClaimingFrames(flac, 10 * kRate)}});
  const uint64_t decodedBefore = FramesDecodedOnThisThread();
  EXPECT_FALSE(bundle.LoadAsset<AudioClip>("endless"));
  EXPECT_EQ(support::TakeLogged("endless"), 1);
  EXPECT_EQ(FramesDecodedOnThisThread(), decodedBefore);

  source.clip = bundle.LoadAsset<AudioClip>("padded");
  EXPECT_NEAR(source.clip->length(), 10, 1e-4);
  source.loop = true;
  source.Play();
  // The claimed length counts for looping too: the tone sounds at 0, silence fills up to 10, and
  // the second round begins there.
  EXPECT_THAT(Onsets(Service<Mixer>().Render(11 * kRate)), Pointwise(DoubleNear(0.005), {0., 10.}))
      << "silence stands for what the file lacks";
}

TEST_F(AudioTest, ANaNVolumeOrPitchIsRefusedAndTheValueBeforeKept) {
  OpenLoopback();
  source.clip = Tone(0.5);
  source.setVolume(0.5);
  source.setPitch(2);
  SetGlobal("source", &source);
  // Neither assignment raises an error in Lua. Each logs a message with the value that stays, and
  // the level and pitch heard below prove it.
  Lua("source.volume, source.pitch = 0/0, 0/0");
  EXPECT_EQ(support::TakeLogged("The volume of Speaker cannot be NaN: it stays 0.5"), 1);
  EXPECT_EQ(support::TakeLogged("The pitch of Speaker cannot be NaN: it stays 2"), 1);
  source.Play();
  const support::Heard heard = Listen(0.2);
  EXPECT_NEAR(heard.left, 0.5, kLevelTolerance);
  EXPECT_NEAR(heard.hertz, 2 * kToneHertz, 10);
  // At pitch 2 the half-second clip lasts 0.25 seconds, of which 0.2 were heard.
  StepSeconds(0.3);
  EXPECT_FALSE(source.isPlaying());

  source.PlayOneShot(source.clip, std::nanf(""));
  EXPECT_EQ(support::TakeLogged("cannot be NaN"), 1);
  // A NaN scale for a one-shot falls back to 1, so what remains is the source's own volume of 0.5.
  EXPECT_NEAR(Listen().left, 0.5, kLevelTolerance);
}

TEST_F(AudioTest, VolumeMuteAndNestedGroupsMultiply) {
  OpenLoopback();
  SceneObject& desk = Spawn(R"({"name": "Master", "components": [{"type": "AudioMixerGroup", "volume": 0.5}],
    "children": [{"name": "Music", "components": [{"type": "AudioMixerGroup", "volume": 0.8},
      {"type": "AudioSource", "loop": true, "volume": 0.5, "mixerGroup": {"ref": "Music"}}]}]})");
  AudioSource& music = *desk.GetComponentInChildren<AudioSource>();
  music.clip = Tone(1);
  music.Play();
  // Source, inner group and outer group multiply: 0.5 * 0.8 * 0.5 = 0.2.
  EXPECT_NEAR(Listen().left, 0.2, kLevelTolerance);
  // Volume is capped at 1, so the level is that of the groups, 0.8 * 0.5 = 0.4.
  music.setVolume(7);
  EXPECT_NEAR(LevelAfterFrame(), 0.4, kLevelTolerance);
  desk.GetComponent<AudioMixerGroup>()->mute = true;
  EXPECT_NEAR(LevelAfterFrame(), 0, kLevelTolerance);
  // Without a group the muted Master no longer applies, and the source is heard at its full
  // volume.
  music.mixerGroup = nullptr;
  EXPECT_NEAR(LevelAfterFrame(), 1, kLevelTolerance);
  music.mute = true;
  EXPECT_NEAR(LevelAfterFrame(), 0, kLevelTolerance);
  // Mute silences the source but does not stop it.
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioTest, OneShotsSoundOverTheClipAndOnlyTheClipLoops) {
  OpenLoopback();
  source.clip = Tone(0.2);
  source.loop = true;
  source.Play();
  source.PlayOneShot(Tone(0.2), 0.5f);
  // Both tones start together and so add up in phase: 1 + 0.5. Later the one-shot has ended, while
  // the clip of the same length goes on in its loop.
  EXPECT_NEAR(Listen().left, 1.5, kLevelTolerance);
  EXPECT_NEAR(Listen(1).left, 1, kLevelTolerance);

  source.Pause();
  EXPECT_NEAR(Listen().left, 0, kLevelTolerance);
  source.Resume();
  EXPECT_NEAR(Listen().left, 1, kLevelTolerance);
  // With running in the background switched off, pausing the application has to silence the sound
  // as well, though the source itself is not paused.
  Application::setRunInBackground(false);
  Application::SetPaused(true);
  EXPECT_NEAR(Listen().left, 0, kLevelTolerance);
  Application::SetPaused(false);

  source.setPitch(2);
  Step();
  EXPECT_NEAR(Listen(0.4).hertz, 2 * kToneHertz, 10);
  source.gameObject().SetActive(false);
  // Play on an inactive object must make no sound.
  source.Play();
  EXPECT_NEAR(Listen().left, 0, kLevelTolerance);
}

TEST_F(AudioTest, TimingIsTheSameWithAndWithoutAnOutput) {
  // Counts the frames until the source ends. The 100 frames spent paused are left out, because
  // they must not use up the clip, and the limit in the loop keeps a source that never ends from
  // hanging the test.
  const auto framesPlayed = [&](float pitch) {
    source.setPitch(pitch);
    source.Play();
    Step(3);
    source.Pause();
    Step(100);
    source.Resume();
    int frames = 3;
    for (; source.isPlaying() && frames < 100; ++frames) Step();
    return frames;
  };
  // Sound must keep its pace even while game time stands still.
  Time::setTimeScale(0);
  source.clip = Tone(0.51);
  EXPECT_EQ(framesPlayed(1), 16);
  EXPECT_EQ(framesPlayed(2), 8);
  OpenLoopback();
  // The order of pitches is reversed so that the last run, at pitch 1, leaves a whole clip for the
  // check below. Nothing has pulled sound from the loopback so far, so the source counts as
  // finished while its tone is still to be heard.
  EXPECT_EQ(framesPlayed(2), 8);
  EXPECT_EQ(framesPlayed(1), 16);
  EXPECT_NEAR(Listen().left, 1, kLevelTolerance) << "an output that lags is not cut off";
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromItsPlace) {
  OpenLoopback();
  Transform& ears = SceneObject::New("Ears").AddComponent<AudioListener>().transform();
  source.clip = Tone(1, 1);
  source.loop = source.spatial = true;
  // The listener is about to jump within one frame, which would bend the pitch if Doppler were on.
  source.dopplerLevel = 0;
  source.transform().setPosition({1, 0, 0});
  source.Play();
  const support::Heard near = Listen();
  EXPECT_GT(near.right, 2 * near.left);

  ears.setPosition({-1, 0, 0});
  // The half turn puts the source on the left, and the move doubles its distance from 1 to 2. The
  // level at the nearer ear must therefore halve.
  ears.setEulerAngles({0, 180, 0});
  Step();
  const support::Heard far = Listen(0.4);
  EXPECT_NEAR(far.left, near.right / 2, kLevelTolerance);
  EXPECT_NEAR(far.hertz, kToneHertz, 10);

  source.dopplerLevel = 1;
  // Moving away by another 2 units in a single frame has to lower the pitch.
  ears.setPosition({-3, 0, 0});
  Step();
  EXPECT_LT(Listen(0.4).hertz, kToneHertz - 30);
}

TEST_F(AudioTest, ScriptsCannotBreakIt) {
  OpenLoopback();
  SetGlobal("source", &source);
  SetGlobal("clip", Tone(0.1));
  // Infinite, negative and zero values pass through the same settings as NaN, and the clip is
  // played with each. A missing clip and a thousand one-shots at once must be borne too.
  Lua(R"(source.clip = clip
         source.spatial = true
         for _, bad in ipairs{0/0, 1/0, -1/0, -1, 0} do
           source.volume, source.pitch, source.minDistance, source.dopplerLevel = bad, bad, bad, bad
           source:Play()
           source:PlayOneShot(clip, bad)
         end
         source:PlayOneShot(nil)
         for i = 1, 1000 do source:PlayOneShot(clip) end)");
  // Volume, pitch and the scale of the one-shot report NaN once each; minDistance and dopplerLevel
  // take it without this message.
  EXPECT_EQ(support::TakeLogged("cannot be NaN"), 3);
  // The clip is destroyed while sounds made from it may still be playing, and the next frame must
  // still give a finite level.
  source.clip->Destroy();
  EXPECT_TRUE(std::isfinite(LevelAfterFrame()));
  Lua("source:Stop()");
  EXPECT_FALSE(Lua<bool>("return source.isPlaying"));
}

}  // namespace
}  // namespace engine
