#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Picture.h"

#include <string>

class CharactersManager;

// The interface's way to the character collection: forwards to the characters manager unchanged
// and passes each unlock on.
class UICharactersController : public Component {
public:
    static UICharactersController* Instance;

    void Awake() override;
    void OnDestroy() override;

    const std::string& Name(int id) const;
    bool IsUnlocked(int id) const;
    const Picture& CharacterImage(int id) const;
    const Picture& CharacterShadow(int id) const;
    bool NeedsUnlocking(int id) const;
    int UnlockPoints(int id) const;
    int UnlockPointsTreshold(int id) const;
    // How many characters the collection holds (ids 0 up to it).
    int CharactersAmount() const;

    Event<> CharacterUnlocked;
    void CallCharacterUnlocked() { CharacterUnlocked.Raise(); }

private:
    CharactersManager* _manager = nullptr;
    Event<>::Token _unlockedToken = 0;
};
