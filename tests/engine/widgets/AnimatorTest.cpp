/*
 * Steps a small world by hand and checks how animator states, tweens, particles and audio sources
 * change with time. Frame lengths are chosen so that each motion is seen part way and again after
 * its end, where it must rest on its exact final value. The particle test installs its own random
 * source in the global Services, which the fixture's TearDown resets.
 */
#include "engine/widgets/Animator.h"
#include "engine/SeededRandom.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/ParticleEffect.h"
#include "engine/widgets/Tween.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void TearDown() override { Services::Reset(); }
    void Run(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) {
            world.Step(seconds);
        }
    }
    World world;
};

TEST_F(AnimatorTest, BoolStatesSlideBothWaysAndTriggersPlayOnceThenYield) {
    auto& animator = world.CreateGameObject("Bar").AddComponent<Animator>();
    // The default state becomes current as soon as it is added, without a frame being run.
    animator.AddState({"Down", AnimatorState::When::Default, "", 0, {Motion::Slide(0, 0, 0.2f)}});
    animator.AddState({"Up", AnimatorState::When::Bool, "MoveUp", 0, {Motion::Slide(0, -500, 0.2f)}});
    animator.AddState(
        {"Flash", AnimatorState::When::Trigger, "Flash", 0, {Motion::Fade(0.0f, 0.3f).From(1.0f)}});
    EXPECT_EQ(animator.CurrentState(), "Down");
    animator.SetBool("MoveUp", true);
    Run(1, 0.1f);
    EXPECT_LT(animator.Pose().OffsetY, -250.0f) << "eased out: past half way at half time";
    EXPECT_GT(animator.Pose().OffsetY, -500.0f);
    // Brings the total to 0.3, past the slide's 0.2, so exact equality also shows that the motion
    // does not overshoot.
    Run(2, 0.1f);
    EXPECT_EQ(animator.Pose().OffsetY, -500.0f);
    animator.SetBool("MoveUp", false);
    Run(3, 0.1f);
    EXPECT_EQ(animator.Pose().OffsetY, 0.0f);

    animator.SetTrigger("Flash");
    EXPECT_EQ(animator.CurrentState(), "Flash");
    animator.SetBool("MoveUp", true);
    EXPECT_EQ(animator.CurrentState(), "Flash") << "a playing trigger state is not interrupted";
    // Flash lasts 0.3, so after 0.4 it has yielded. MoveUp was set while it played, and the
    // animator then goes to Up, not back to Down.
    Run(4, 0.1f);
    EXPECT_EQ(animator.CurrentState(), "Up");
    EXPECT_EQ(animator.TriggerCount("Flash"), 1);
    // A trigger that no state answers is still counted but leaves the current state alone.
    animator.SetTrigger("Unanswered");
    EXPECT_EQ(animator.TriggerCount("Unanswered"), 1);
    EXPECT_EQ(animator.CurrentState(), "Up");
}

TEST_F(AnimatorTest, LoopsRepeatAndTheClipTimeCanBeSetByHand) {
    auto& animator = world.CreateGameObject("Marker").AddComponent<Animator>();
    animator.AddState(
        {"Bounce", AnimatorState::When::Default, "", 0, {Motion::Pulse(1.2f, 0.5f), Motion::Spin(1.0f)}});
    // Half way through the one-second cycle the pulse is at its peak of 1.2 and the spin has made
    // half a turn; at 1.0 the scale is back where it began.
    animator.SetStateTime(0.5f);
    EXPECT_FLOAT_EQ(animator.Pose().Scale, 1.2f);
    EXPECT_FLOAT_EQ(animator.Pose().Rotation, 180.0f);
    animator.SetStateTime(1.0f);
    EXPECT_FLOAT_EQ(animator.Pose().Scale, 1.0f);
    // At zero speed the 0.3 of frames below must leave the clip's time at 1.0.
    animator.Speed = 0.0f;
    Run(3, 0.1f);
    EXPECT_FLOAT_EQ(animator.StateTime(), 1.0f);
}

TEST(TweenTest, EasesFromStartToEndAndStops) {
    Tween tween(10.0f, 20.0f, 0.5f, Ease::Linear);
    // Half of the 0.5 duration gives 10 + 10 * 0.5 = 15. The next update goes far past the end and
    // must stop at 20.
    EXPECT_FLOAT_EQ(tween.Update(0.25f), 15.0f);
    EXPECT_FLOAT_EQ(tween.Update(1.0f), 20.0f);
    EXPECT_TRUE(tween.Done());
    for (Ease ease :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack}) {
        EXPECT_FLOAT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f);
    }
    // A zero duration has to give the end value at once and not divide by zero.
    EXPECT_FLOAT_EQ(Tween(1.0f, 2.0f, 0.0f).Value(), 2.0f);
}

TEST_F(AnimatorTest, ParticlesFlyAndDieAndAudioFollowsItsObject) {
    // A fixed seed makes the burst the same in each run.
    Services::SetRandom(std::make_unique<SeededRandom>(7));
    GameObject& object = world.CreateGameObject("Effects");
    auto& particles = object.AddComponent<ParticleEffect>();
    particles.BurstCount = 10;
    particles.Play();
    ASSERT_EQ(particles.Particles().size(), 10u);
    Run(1, 0.1f);
    float height = 0.0f;
    for (const Particle& particle : particles.Particles()) {
        // Y grows downwards, so a negative sum means that the burst as a whole has risen.
        height += particle.Y;
    }
    EXPECT_LT(height, 0.0f) << "the burst goes up first";
    Run(10, 0.1f);
    EXPECT_FALSE(particles.IsPlaying());

    auto& music = object.AddComponent<AudioSource>("audio/music", true);
    music.Play();
    // The registry lists a source only while its object is active, so deactivating the object both
    // silences the music and empties the list.
    EXPECT_EQ(ComponentRegistry<AudioSource>::InWorld(world).size(), 1u);
    object.SetActive(false);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(ComponentRegistry<AudioSource>::InWorld(world).empty());
    AudioSource::SetMasterVolume(3.0f);
    EXPECT_EQ(AudioSource::MasterVolume(), 1.0f);
}

} // namespace
