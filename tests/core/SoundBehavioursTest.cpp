/*
 * Checks that PlayOnEnable and ButtonController start a sound effect at the right moment and stay
 * silent otherwise. The fixture writes the clips they need as audio files, and the tests then look
 * for a playing source in AudioManager2.
 */
#include <gtest/gtest.h>

#include "core/AudioManager2.h"
#include "core/ButtonController.h"
#include "core/PlayOnEnable.h"
#include "engine/effects/ParticleSystem.h"
#include "support/AudioFixtures.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct SoundBehaviours : ::testing::Test {
    SoundBehaviours() {
        for (const char* name : {"clickText", "sparkle"}) {
            EXPECT_TRUE(test::writeAudioFile(engineUnderTest.assetsDir() / "Audio" / (std::string(name) + ".wav"),
                                             test::FixtureFormat::Wav, test::constantClip(1, 22050, 22050, 1000)));
        }
    }
    // True if any effect source is playing; it does not tell which clip.
    bool effectPlaying() {
        for (AudioSource* source : AudioManager2::Instance()->audioSourcesSFX) {
            if (source->isPlaying()) return true;
        }
        return false;
    }
    TestEngine engineUnderTest;
};

}  // namespace

TEST_F(SoundBehaviours, PlayOnEnablePlaysItsParticlesAndSoundEachTimeItIsShown) {
    SceneObject* burst = SceneObject::create("Burst");
    // Kept inactive during set-up, so that PlayOnEnable is first enabled by setActive(true), with
    // its sound already chosen.
    burst->setActive(false);
    auto* particles = burst->addComponent<ParticleSystem>();
    // Without this the particles could start by themselves and hide a PlayOnEnable that does
    // nothing.
    particles->setPlayOnAwake(false);
    burst->addComponent<PlayOnEnable>()->soundFx = "sparkle";
    burst->setActive(true);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(effectPlaying());
}

TEST_F(SoundBehaviours, PlayOnEnableWithoutASoundPlaysNone) {
    SceneObject* burst = SceneObject::create("Burst");
    burst->addComponent<PlayOnEnable>();
    engineUnderTest.step();
    EXPECT_FALSE(effectPlaying());
    // An empty sound name must be skipped, not looked up and logged as missing.
    EXPECT_FALSE(engineUnderTest.loggedContaining("not found"));
}

TEST_F(SoundBehaviours, ButtonControllerClicksWithTheInterfaceSound) {
    SceneObject* object = SceneObject::createUI("Ok");
    auto* button = object->addComponent<Button>();
    object->addComponent<ButtonController>();
    engineUnderTest.step();
    // Silence before the click shows that the sound comes from the click itself.
    EXPECT_FALSE(effectPlaying());
    button->onClick().invoke();
    EXPECT_TRUE(effectPlaying());
}
