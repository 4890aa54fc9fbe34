/*
 * Holds one process-wide table of picture masks, which Record fills and the other methods look up
 * by picture name.
 */
#include "engine/PictureShapes.h"

#include <map>

namespace {

std::map<Picture, PictureShapes::Mask>& Masks() {
    static std::map<Picture, PictureShapes::Mask> masks;
    return masks;
}

} // namespace

void PictureShapes::Record(const Picture& picture, Mask mask) {
    // OpaqueAt indexes without checking the vector's size, so a mask whose cell count differs from
    // width times height must never be stored.
    if (mask.Width <= 0 || mask.Height <= 0 ||
        mask.Opaque.size() != static_cast<std::size_t>(mask.Width) * static_cast<std::size_t>(mask.Height)) {
        return;
    }
    Masks()[picture] = std::move(mask);
}

bool PictureShapes::Has(const Picture& picture) {
    return Masks().count(picture) > 0;
}

bool PictureShapes::OpaqueAt(const Picture& picture, float u, float v) {
    const auto found = Masks().find(picture);
    if (found == Masks().end()) {
        return true;
    }
    // Written as a negated range test so that NaN is rejected too, before the casts to int.
    if (!(u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)) {
        return false;
    }
    const Mask& mask = found->second;
    const int column = static_cast<int>(u * static_cast<float>(mask.Width));
    const int row = static_cast<int>(v * static_cast<float>(mask.Height));
    // With 32 columns, u = 0.5 gives column 16, and in row 2 that is cell 80.
    return mask.Opaque[static_cast<std::size_t>(row * mask.Width + column)];
}

float PictureShapes::Aspect(const Picture& picture) {
    const auto found = Masks().find(picture);
    return found == Masks().end() ? 0.0f : found->second.PictureAspect;
}

void PictureShapes::Clear() {
    Masks().clear();
}
