/*
 * Sorts a world's registered sprites into painting order, fresh on each call.
 */
#include "engine/widgets/SceneSprite.h"

#include "engine/GameObject.h"
#include "engine/widgets/SceneTransform.h"

#include <algorithm>

std::vector<SceneSprite*> SceneSprite::InDrawOrder(const World& world) {
    std::vector<SceneSprite*> sprites = ComponentRegistry<SceneSprite>::InWorld(world);
    // Stable, so sprites that tie on layer or depth keep the order in which they were enabled and
    // do not swap places between calls.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SceneSprite* a, const SceneSprite* b) {
        if (a->Flat != b->Flat) {
            return a->Flat;
        }
        if (a->Flat) {
            return a->Layer < b->Layer;
        }
        return ScenePosition(a->gameObject()).Z > ScenePosition(b->gameObject()).Z;
    });
    return sprites;
}
