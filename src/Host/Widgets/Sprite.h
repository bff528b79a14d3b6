#pragma once

#include "Host/Scene/Canvas.h"
#include "Host/Scene/Component.h"
#include "Host/Widgets/Uncloned.h"

#include <string>

namespace annals {

/// A picture in the node's rectangle.
class Sprite : public Cloneable<Sprite, Visual> {
public:
    enum class Fit { Stretch, Contain, Cover };
    /// Variants of the picture, found by the suffixes "_pressed", "_disabled" and "_on". Where there is no such
    /// sprite, a pressed one is darkened and a disabled one greyed.
    enum class Look { Normal, Pressed, Disabled, On };

    /// The name that was set, whatever the look.
    std::string spriteName() const { return name_; }
    /// An empty name shows nothing; an unknown one is an error in the log. A node without a size takes the picture's.
    void setSprite(std::string_view name);

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool grey() const { return grey_; }

    /// For buttons and toggles. `variant` names the look's sprite when it does not go by the suffix.
    void setLook(Look look, std::string_view variant = {});
    /// Under a finger the picture looks pressed and sinks a little; the node's own transform is left to the game.
    void setHeld(bool held);
    /// The name of the picture that the look shows.
    std::string shownName() const;

    void read(const Attributes& attributes) override;
    void draw(const Canvas& canvas) override;

protected:
    /// Null for an empty name.
    const Picture* findPicture(std::string_view name) const;

private:
    struct Touch {
        bool held = false;
        const Picture* picture = nullptr;
    };

    const Picture* bySuffix(Look look) const;
    void findVariant();
    Rect pictureArea(const Picture& picture) const;

    std::string name_;
    std::string variantName_;
    const Picture* picture_ = nullptr;
    const Picture* variant_ = nullptr;
    Color color_;
    Blend blend_ = Blend::Normal;
    Fit fit_ = Fit::Stretch;
    Look look_ = Look::Normal;
    bool grey_ = false;
    Uncloned<Touch> touch_;
};

} // namespace annals
