/*
 * Boots the game with two test tones and a small sound table, then plays sounds by id, by channel
 * or from scripts. Loudness is judged by listening to the mix, timing by reading a channel's
 * volume frame by frame. Sounds without overlay share one player per channel, while overlays get
 * an object of their own that goes away when they end. Refused input is checked through the
 * returned name, which is empty on failure, and through the number of logged messages.
 */
#include "framework/audio/SoundManager.h"
#include "support/GameTest.h"
#include "support/Sounds.h"

namespace game {
namespace {

using support::Listen;
using testing::FloatNear;
using testing::Pointwise;

constexpr float kLevelTolerance = 0.02f;
constexpr int kFadeFrames = 30;

class SoundManagerTest : public support::GameTest {
 protected:
  // Has to run first in each test, as it also sets the script globals sound and AudioType. Rows 2
  // and 3 differ only in the overlay column: "1" makes an overlay, while "true" does not, so row 2
  // plays on its channel. Further rows are appended as they are.
  void BootWith(const std::string& moreRows = {}) {
    engine::Service<engine::Mixer>().OpenLoopback();
    Boot({{"assets/sounds/click.wav", support::ToneFile(0.5)},
          {"assets/sounds/theme.wav", support::ToneFile(1)},
          {"Datas/audio.zqt",
           "id\tchannel\tbundle\tasset\tnote\toverlay\n"
           "1\t2\tsounds\ttheme\t\t0\n"
           "2\t3\tsounds\tclick\t\ttrue\n"
           "3\t3\tsounds\tclick\t\t1\n" +
               moreRows}});
    Lua("sound, AudioType = ClientFramework.SoundManager.Ins, ClientFramework.SoundManager.AudioType");
  }

  // Looked up on each call, so no reference is held across a Restart.
  static SoundManager& sound() { return *SoundManager::Ins(); }
  // The type must have a player: the result is dereferenced unchecked, and GetSourceAgent gives
  // null for an unknown type.
  static AudioSourceAgent& player(AudioType type) { return *sound().GetSourceAgent(type); }
  static bool Plays(AudioType type) { return player(type).AudioSource()->isPlaying(); }

  /// A channel's volume now and after each further frame.
  std::vector<float> Volumes(AudioType type, size_t count) {
    // The first value is read before any frame, so count values take count - 1 frames.
    std::vector<float> volumes{player(type).volume()};
    while (volumes.size() < count) {
      Step();
      volumes.push_back(player(type).volume());
    }
    return volumes;
  }
};

TEST_F(SoundManagerTest, ASoundReplacesWhatItsChannelPlays) {
  BootWith();
  EXPECT_EQ(Lua<std::string>("sound.MainVoice = 0.8 sound:SetChannelVolume(AudioType.EFFECT, 0.5) sound:Play(2) "
                             "return sound:Play(2)"),
            "Audio_Effect");
  // 0.8 * 0.5 = 0.4. Had the second Play been added to the first, the level would be twice that.
  EXPECT_NEAR(Listen().left, 0.4, kLevelTolerance);
  EXPECT_EQ(sound().Stop(2), "");
  EXPECT_NEAR(Listen().left, 0, kLevelTolerance);
  EXPECT_EQ(sound().Play(99), "");
}

TEST_F(SoundManagerTest, OverlaysSoundTogetherAtTheChannelsVolumeAndGoWhenTheyEnd) {
  BootWith();
  sound().SetChannelVolume(AudioType::EFFECT, 0.5f);
  const std::string first = sound().Play(3);
  const std::string second = sound().Play(3);
  EXPECT_THAT(first, testing::MatchesRegex("Audio[0-9]{18}"));
  EXPECT_NE(first, second);
  // Neither call reaches overlays: both still sound afterwards, 0.5 + 0.5 = 1.
  sound().Stop(3);
  sound().StopAllSound();
  EXPECT_NEAR(Listen().left, 1, kLevelTolerance);
  // The click lasts half a second, so its object is there after 0.4 seconds and gone after 0.6.
  // What remains under the root is one object for each of the six channels.
  StepSeconds(0.4);
  EXPECT_TRUE(sound().GetAudioObject(second));
  StepSeconds(0.2);
  EXPECT_FALSE(sound().GetAudioObject(second));
  EXPECT_EQ(sound().AudioRoot()->childCount(), 6);
}

TEST_F(SoundManagerTest, OnlyTheMusicComesBackWithItsSwitchAlsoAfterARestart) {
  BootWith();
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    sound().SetAudioSwitch(AudioType::BGM, false);
    // Refused while the switch is off, yet remembered: turning the switch on starts this music.
    // The effect further down stays silent after the same treatment.
    EXPECT_EQ(sound().Play(1), "");
    sound().SetAudioSwitch(AudioType::BGM, true);
    Step(2 * kFadeFrames);
    EXPECT_NEAR(Listen().left, 1, kLevelTolerance);

    sound().Play(2);
    sound().SetAudioSwitch(AudioType::EFFECT, false);
    sound().SetAudioSwitch(AudioType::EFFECT, true);
    EXPECT_FALSE(Plays(AudioType::EFFECT));
    sound().SetAudioSwitch(AudioType::BGM, false);
    Step(kFadeFrames);
    EXPECT_NEAR(Listen().left, 0, kLevelTolerance);
    Restart();
    // The switch was turned off just before the restart, so being on shows that the setting is not
    // carried over. Later rounds repeat the test on a restarted game.
    EXPECT_TRUE(sound().IsOn(AudioType::BGM));
  }
}

TEST_F(SoundManagerTest, AssigningTheSwitchEventReplacesTheScriptsCallbacksAndLeavesThePlayersTheirs) {
  BootWith();
  sound().Play(1);
  Step(2 * kFadeFrames);
  ASSERT_TRUE(Plays(AudioType::BGM));
  // Assigning drops the callback added before it, and assigning nil drops the script's callbacks
  // altogether, so the BGM switch adds nothing to the text. The music still stops, which shows
  // that the players' own reaction to the event survives.
  EXPECT_EQ(Lua<std::string>(R"(
    local Sound, heard = ClientFramework.SoundManager, ""
    Sound.OnSwitchChanged:Add(function() heard = heard .. "added " end)
    Sound.OnSwitchChanged = function() heard = heard .. "assigned " end
    Sound.OnSwitchChanged:Add(function() heard = heard .. "added later " end)
    sound:SetAudioSwitch(AudioType.UI, false)
    Sound.OnSwitchChanged = nil
    sound:SetAudioSwitch(AudioType.BGM, false)
    return heard)"),
            "assigned added later ");
  Step(2 * kFadeFrames);
  EXPECT_FALSE(Plays(AudioType::BGM));
}

TEST_F(SoundManagerTest, FadesStepOnceAFrame) {
  BootWith();
  player(AudioType::BGM).fadeTime = 0.2f;
  sound().Play(1);
  EXPECT_FALSE(Plays(AudioType::BGM));
  // The volume still reads 1 before the first frame, then the fade in starts from 0 in steps of
  // 0.2.
  EXPECT_THAT(Volumes(AudioType::BGM, 7), Pointwise(FloatNear(1e-4f), {1., .2, .4, .6, .8, 1., 1.}));
  sound().PlayAudio(AudioType::BGM, sound().GetAudioClip(2));
  // A change of clip takes its first step down within the call, hence 0.8 without a frame. The old
  // clip fades out, one more frame stays at 0, and the new one fades in.
  EXPECT_THAT(Volumes(AudioType::BGM, 12),
              Pointwise(FloatNear(1e-4f), {.8, .6, .4, .2, 0., 0., .2, .4, .6, .8, 1., 1.}));
  EXPECT_EQ(player(AudioType::BGM).AudioSource()->clip->name, "click");
  sound().StopSound(AudioType::BGM);
  // Once the fade out is over the volume goes back to 1 with nothing playing, ready for the next
  // sound.
  EXPECT_THAT(Volumes(AudioType::BGM, 7), Pointwise(FloatNear(1e-4f), {.8, .6, .4, .2, 0., 0., 1.}));
  EXPECT_FALSE(Plays(AudioType::BGM));
}

TEST_F(SoundManagerTest, ADuckedChannelReturnsToItsVolume) {
  BootWith();
  sound().SetChannelVolume(AudioType::UI, 0.8f);
  sound().SetVolume(AudioType::UI, 0.3f, 2);
  StepSeconds(1.9);
  // The duck is a factor on the channel's volume, 0.8 * 0.3 = 0.24, and holds for the two seconds
  // it was given.
  EXPECT_FLOAT_EQ(player(AudioType::UI).volume(), 0.24f);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(player(AudioType::UI).volume(), 0.8f);
}

TEST_F(SoundManagerTest, AForeignSourcePlaysWithTheManagersFactors) {
  BootWith();
  Lua(R"(source = Engine.SceneObject.New("Actor"):AddComponent(Engine.AudioSource)
         sound.SoundVoice = 0.5
         clip = sound:GetAudioClipByName("sounds", "click")
         sound:PlaySound(source, clip, 0.6))");
  // SoundVoice times the requested volume, 0.5 * 0.6 = 0.3. The sound plays without being assigned
  // to the source, whose clip remains nil.
  EXPECT_NEAR(Listen().left, 0.3, kLevelTolerance);
  EXPECT_TRUE(Lua<bool>("return source.clip == nil and source.dopplerLevel == 0"));
  Lua("sound:ClearNameCaches() assert(sound:GetAudioClipByName('sounds', 'click') == clip) "
      "source.loop = true sound:PlaySound(source, clip, 1)");
  EXPECT_NEAR(Listen(2).left, 0.5, kLevelTolerance);
}

TEST_F(SoundManagerTest, ANaNVolumeIsRefusedAndTheValueBeforeKept) {
  BootWith();
  EXPECT_EQ(Lua<std::string>(R"(
    local nan = 0/0
    local source = Engine.SceneObject.New("Actor"):AddComponent(Engine.AudioSource)
    sound.MainVoice, sound.SoundVoice, source.volume = 0.8, 0.5, 0.3
    sound:SetChannelVolume(AudioType.EFFECT, 0.5)
    sound.MainVoice, sound.SoundVoice = nan, nan
    sound:SetChannelVolume(AudioType.EFFECT, nan)
    sound:PlaySound(source, sound:GetAudioClip(2), nan)
    return string.format("%.2f %.2f %.2f", sound.MainVoice, sound.SoundVoice, source.volume))"),
            "0.80 0.50 0.30");
  // The channel still has 0.8 * 0.5, the values from before the NaN.
  EXPECT_FLOAT_EQ(player(AudioType::EFFECT).MainVoice(), 0.4f);
  EXPECT_EQ(support::TakeLogged("MainVoice of SoundManager"), 1);
  EXPECT_EQ(support::TakeLogged("SoundVoice of SoundManager"), 1);
  EXPECT_EQ(support::TakeLogged("The main volume of Audio_Effect cannot be NaN: it stays 0.4"), 1);
  EXPECT_EQ(support::TakeLogged("The volume of Actor cannot be NaN: it stays 0.3"), 1);
  // The sound plays in spite of its NaN volume, at the 0.3 the source had; SoundVoice is not
  // applied a second time.
  EXPECT_NEAR(Listen().left, 0.3, kLevelTolerance);
}

TEST_F(SoundManagerTest, BadRowsAreLostAndABadSoundIsTriedOnce) {
  BootWith(
      "x\t3\tsounds\tclick\n2\t1\tsounds\ttheme\n4\t7\tsounds\tclick\n5\t1\tnowhere\tclick\n6\t1\tsounds\tclick\n");
  // The three lost rows are the one whose id is no number, the second row with id 2, and the one
  // with channel 7.
  EXPECT_EQ(support::TakeLogged("audio.zqt"), 3);
  // The first row with an id wins: the later one would have played on channel 1, as Audio_UI.
  EXPECT_EQ(sound().Play(2), "Audio_Effect");
  EXPECT_EQ(sound().Play(4), "");
  // Rows may end before the note and overlay columns; this one plays as an ordinary channel sound.
  EXPECT_EQ(sound().Play(6), "Audio_UI");
  EXPECT_EQ(sound().Play(5), "");
  EXPECT_GT(support::TakeLogged("nowhere"), 0);
  EXPECT_EQ(sound().Play(5), "");
}

TEST_F(SoundManagerTest, ScriptsHearTheSwitchesAndMayPassAnything) {
  BootWith();
  // A switch for the unknown type 9 is stored and reported like the others, whereas volumes and
  // stops for types without a player do nothing. The three plays at the end return empty names,
  // for a nil clip, an unknown type and a channel whose object was destroyed, so only "9false" is
  // left.
  EXPECT_EQ(Lua<std::string>(R"(
    local heard, clip = "", sound:GetAudioClip(2)
    local A = AudioType
    assert(table.concat({ A.UI, A.BGM, A.EFFECT, A.EVENT, A.NPCTALK, A.ACTOR }, " ") == "1 2 3 4 5 6")
    ClientFramework.SoundManager.OnSwitchChanged = function(type, on) heard = heard .. type .. tostring(on) end
    sound:SetAudioSwitch(9, false)
    assert(sound.AudioSwitches[9] == false and sound.AudioSwitches[AudioType.UI])
    sound:SetVolume(0, 1, 1) sound:SetVolume(1, 0/0, 0/0) sound:SetChannelVolume(-1, 1) sound:StopSound(7)
    sound:PlaySound(nil, clip, 1)
    assert(sound:GetSourceAgent(7) == nil and sound:GetSourceAgent(6) and sound:GetAudioObject(nil) == nil)
    Engine.SceneObject.DestroyImmediate(sound:GetAudioObject("Audio_Event"))
    return heard .. sound:PlayAudio(1, nil) .. sound:PlayAudio(7, clip) .. sound:PlayAudioClip(4, clip, true))"),
            "9false");
  EXPECT_EQ(support::TakeLogged("The volume of Audio_UI cannot be NaN"), 1);
  EXPECT_EQ(support::TakeLogged("[SoundManager] _AudioSources type7 is Null"), 1);
  EXPECT_EQ(support::TakeLogged("[SoundManager] _AudioSources typeEVENT is Null"), 1);
  // The frames run with the Audio_Event object gone, which updating the channels must survive.
  Step(2);
}

}  // namespace
}  // namespace game
