/*
 * Simulates bursts of particles held in one vector. Play appends to it without clearing, so bursts
 * can overlap; Update moves the particles and drops the expired ones. SizeOf and ColorOf store
 * nothing: they work from age over lifetime on each call.
 */
#include "engine/widgets/ParticleEffect.h"

#include "engine/Services.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// With t in 0..1 the result stays between the two channels, so the cast cannot wrap. Rounding goes
// to the nearest value: 255 to 0 at t = 0.5 gives 128.
std::uint8_t MixChannel(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
}

} // namespace

void ParticleEffect::Play() {
    ++_playCount;
    IRandom& random = Services::Random();
    for (int i = 0; i < BurstCount; ++i) {
        // Mostly upwards, in a fan of 140 degrees.
        const float degrees = static_cast<float>(random.Range(-70, 71)) - 90.0f;
        // Y grows downwards, so -90 degrees is straight up and its sine gives a negative
        // VelocityY.
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float speed =
            MinSpeed + (MaxSpeed - MinSpeed) * static_cast<float>(random.Range(0, 101)) / 100.0f;
        Particle particle;
        particle.Y = -OriginLift;
        particle.VelocityX = std::cos(radians) * speed;
        particle.VelocityY = std::sin(radians) * speed;
        // Varied so that a burst does not vanish all at once: with Lifetime 0.9, a draw of 0 gives
        // 0.63 seconds and a draw of 100 gives 0.9.
        particle.Lifetime = Lifetime * (0.7f + 0.3f * static_cast<float>(random.Range(0, 101)) / 100.0f);
        _particles.push_back(particle);
    }
}

float ParticleEffect::SizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
    return StartSize + (EndSize - StartSize) * t;
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    const float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
    return Color{MixChannel(StartColor.R, EndColor.R, t), MixChannel(StartColor.G, EndColor.G, t),
                 MixChannel(StartColor.B, EndColor.B, t), MixChannel(StartColor.A, EndColor.A, t)};
}

void ParticleEffect::Update(float deltaTime) {
    for (Particle& particle : _particles) {
        particle.Age += deltaTime;
        particle.VelocityY += Gravity * deltaTime;
        particle.X += particle.VelocityX * deltaTime;
        particle.Y += particle.VelocityY * deltaTime;
    }
    // Erased after the loop, since removing elements while iterating would invalidate the
    // iteration.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}
