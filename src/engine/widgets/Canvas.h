#pragma once

#include "engine/Component.h"
#include "engine/widgets/Color.h"

class World;

// The root of the interface, on the object named "Canvas". Everything under it is drawn over
// the scene in tree order (a parent before its children, siblings in order) while active.
// Interface coordinates are logical canvas units of a portrait screen 1080 wide, scaled to the
// window. The canvas is 1920 high (9:16) unless the screen is taller: up to 9:21 it grows with
// the screen's shape, so a modern phone is filled without bars; the layout's anchors keep the top
// bar at the top and the bottom bar at the bottom, and the scene shows more of itself.
class Canvas : public Component {
public:
    static constexpr float Width = 1080.0f;
    // The height the layout is drawn for, and the shortest canvas.
    static constexpr float Height = 1920.0f;
    // The tallest canvas (9:21); taller screens get bars above and below.
    static constexpr float TallestHeight = 2520.0f;
    static constexpr const char* ObjectName = "Canvas";

    // The canvas height that fills an output of that size in pixels: its own shape from 9:16 to
    // 9:21, the nearer end outside (wider outputs keep margins at the sides).
    static float HeightToFill(int outputWidth, int outputHeight);
    // The height of the world's canvas (Height when it has none or it was never fitted).
    static float CurrentHeight(const World& world);
    // Gives the world's canvas that height and moves the main camera's centre by half the change,
    // so the scene grows evenly above and below.
    static void Fit(World& world, float height);
};
