#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

/// The hero card: a picture on the frame of the hero's quality and, when its growth is known, its power.
class BaseHero : public Script {
public:
    struct Growth {
        int level = 1;
        int wiseup = 0;
        int strengthen = 0;
    };

    /// A card that shows nobody yet.
    using Script::Script;
    BaseHero(Client& client, Ref<Node> card, std::int64_t heroId);

    /// A new card from a template such as "UI/Hero", as the last child of a parent.
    static Ref<Node> createHero(Client& client, std::string_view name, std::int64_t heroId, const Ref<Node>& parent);

    void setData(std::int64_t heroId);
    /// Redraws the card and, unless told not to, names it after the hero's picture.
    void refreshHero(bool notName = false);

    std::int64_t heroId = 0;
    std::optional<std::string> prefabName;
    int quality = 0;
    std::optional<Growth> growth;
};

/// Tells a hero's card from a placeholder.
bool IsAHero(const Ref<Node>& obj);

/// A "UI/Hero" card of the hero as the last child of a parent; nothing when the heros table lacks the id.
Ref<Node> createHeroPortrait(Client& client, std::int64_t heroId, const Ref<Node>& parent);

/// Shows a hero on an icon whose children are the sprites "BG" and "Sprite".
void showHeroIcon(Client& client, const Ref<Node>& icon, std::int64_t heroId);
/// The same on a button, which also takes the frame of the hero's quality as its own picture.
void showHeroButton(Client& client, const Ref<Node>& button, std::int64_t heroId);

} // namespace annals
