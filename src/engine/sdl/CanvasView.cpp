#include "engine/sdl/CanvasView.h"

#include "engine/widgets/Canvas.h"

#include <algorithm>

CanvasView CanvasView::Fit(int outputWidth, int outputHeight) {
    CanvasView view;
    view.OutputWidth = std::max(1, outputWidth);
    view.OutputHeight = std::max(1, outputHeight);
    const float width = static_cast<float>(view.OutputWidth);
    const float height = static_cast<float>(view.OutputHeight);
    view.Scale = std::min(width / Canvas::Width, height / Canvas::Height);
    view.OffsetX = (width - Canvas::Width * view.Scale) * 0.5f;
    view.OffsetY = (height - Canvas::Height * view.Scale) * 0.5f;
    return view;
}
