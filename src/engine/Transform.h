#pragma once

// Position, rotation (degrees around each axis) and scale of a game object relative to its parent.
struct Vector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};

struct Transform {
    Vector3 Position;
    Vector3 Rotation;
    Vector3 Scale{1.0f, 1.0f, 1.0f};
};
