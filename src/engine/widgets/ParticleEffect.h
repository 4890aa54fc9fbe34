#pragma once

#include "engine/Picture.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/ComponentRegistry.h"

#include <vector>

// One live particle, in canvas units relative to its effect's origin (the rect's centre of an
// interface object, the projected position of a scene object).
struct Particle {
    float X = 0.0f;
    float Y = 0.0f;
    float VelocityX = 0.0f;
    float VelocityY = 0.0f;
    float Age = 0.0f;
    float Lifetime = 1.0f;
};

// A burst of small pictures or dots flying out of a point and falling, growing smaller and
// fading over their life. Play() adds a burst; the renderer draws Particles().
class ParticleEffect : public RegisteredComponent<ParticleEffect> {
public:
    int BurstCount = 24;
    float Lifetime = 0.9f;
    float MinSpeed = 250.0f;
    float MaxSpeed = 650.0f;
    // Downwards acceleration in canvas units per second squared.
    float Gravity = 900.0f;
    float StartSize = 28.0f;
    float EndSize = 6.0f;
    Color StartColor = Color::Hex(0xFFC83D);
    Color EndColor = Color::Hex(0xFFF8EC, 0);
    // Empty draws round dots.
    Picture Sprite;
    // Height above the origin the burst starts at, in canvas units (a building's roof).
    float OriginLift = 0.0f;

    void Play();
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return !_particles.empty(); }
    int PlayCount() const { return _playCount; }
    const std::vector<Particle>& Particles() const { return _particles; }

    // The size and colour of a particle at its age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    void Update(float deltaTime) override;

private:
    std::vector<Particle> _particles;
    int _playCount = 0;
};
