#pragma once

// How the portrait logical canvas (1080 wide, 1920 to 2520 high) sits in an output of some pixel
// size: scaled uniformly to fit and centred, with margins on the sides that do not match. Maps
// both ways, for drawing and for the mouse.
struct CanvasView {
    float Scale = 0.5f;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    int OutputWidth = 540;
    int OutputHeight = 960;
    float CanvasHeight = 1920.0f;

    static CanvasView Fit(int outputWidth, int outputHeight, float canvasHeight);

    float ToPixelX(float x) const { return OffsetX + x * Scale; }
    float ToPixelY(float y) const { return OffsetY + y * Scale; }
    float ToCanvasX(float pixelX) const { return (pixelX - OffsetX) / Scale; }
    float ToCanvasY(float pixelY) const { return (pixelY - OffsetY) / Scale; }
};
