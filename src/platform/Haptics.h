#pragma once
// The phone's haptics: short impacts and a continuous buzz, behind the
// library's own global switch (while it is off nothing is felt). Game code
// reaches the current implementation through PlatformServices::haptics().
namespace tunefall {

enum class HapticImpact { Light, Medium, Heavy };

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void playImpact(HapticImpact impact) = 0;
    // Intensity and sharpness 0..1 (values outside are clamped); the buzz ends
    // by itself after `durationSeconds`, or earlier at stopContinuous.
    virtual void playContinuous(float intensity, float sharpness, float durationSeconds) = 0;
    virtual void stopContinuous() = 0;

    // The global on/off switch; on when the service starts. Turning it off
    // also stops a running buzz.
    virtual void setHapticsActive(bool active) = 0;
    virtual bool hapticsActive() const = 0;
};

const char* hapticImpactName(HapticImpact impact);

}  // namespace tunefall
