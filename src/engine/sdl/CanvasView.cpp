/*
 * Scales by the tighter axis and halves the leftover space. The output counts as at least one
 * pixel each way.
 */
#include "engine/sdl/CanvasView.h"

#include "engine/widgets/Canvas.h"

#include <algorithm>

CanvasView CanvasView::Fit(int outputWidth, int outputHeight, float canvasHeight) {
    CanvasView view;
    view.OutputWidth = std::max(1, outputWidth);
    view.OutputHeight = std::max(1, outputHeight);
    view.CanvasHeight = canvasHeight;
    const float width = static_cast<float>(view.OutputWidth);
    const float height = static_cast<float>(view.OutputHeight);
    // 1080 by 1080 pixels with canvas height 1920 gives 0.5625, OffsetX 236.25 and OffsetY 0.
    view.Scale = std::min(width / Canvas::Width, height / canvasHeight);
    view.OffsetX = (width - Canvas::Width * view.Scale) * 0.5f;
    view.OffsetY = (height - canvasHeight * view.Scale) * 0.5f;
    return view;
}
