#pragma once

#include "Game/Common/UI/BaseView.h"

#include <array>

namespace annals {

/// One hero as the table has it: name, properties, quality, the two texts, the picture and up to five skills with
/// their tips. It also shows each newly gained hero, one after another.
class HeroPropView final : public BaseView {
public:
    static constexpr int skillSlots = 5;

    HeroPropView(Client& client, Ref<Node> gameObject);

    void initPanel() override;
    /// Builds the card for a hero anew.
    void initData(std::int64_t heroId);

private:
    void pressSkill(int slot, bool pressed);
    void moveBoard(int slot);
    void back();

    Ref<Node> top_ = child("Mode/Top");
    Ref<Sprite> picture_ = sprite("Mode/Top/Panel1/HeroSprite");
    std::array<Ref<Label>, 4> props_{label("Mode/Top/Panel1/PropBG/Prop1"), label("Mode/Top/Panel1/PropBG/Prop2"),
        label("Mode/Top/Panel1/PropBG/Prop3"), label("Mode/Top/Panel1/PropBG/Prop4")};
    Ref<Label> name_ = label("Mode/Top/Panel1/heroBG/BG/HeroName");
    Ref<Label> quality_ = label("Mode/Top/Panel1/heroBG/BG/Label");
    Ref<Label> desc_ = label("Mode/Top/Panel2/DescBG/DescContent");
    Ref<Label> content_ = label("Mode/Top/Panel2/DescBG/DescDetail");
    std::array<Ref<Node>, skillSlots> slots_;
    std::vector<std::int64_t> skillIds_;
    Ref<Node> board_;
};

} // namespace annals
