#pragma once

#include "Game/Common/Client.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Host.h"

namespace annals {

class Label;
class Sprite;

/// The game's object behind a node: a view, a pane, a row, a dialog. It is bound to its node, is found there again
/// with `node->sourceObj<T>()`, and ends with it, and so does every callback that it hands out.
///
/// Its constructor takes the client and the node first, so members can find their controls as they are initialised:
/// `Ref<Label> title_ = label("Top/Title");`. Controls are found once, because the tutorial may move them elsewhere.
class Script : public Component {
public:
    Script(Client& client, Ref<Node> gameObject);

    Client& client;
    const Ref<Node> gameObject;

protected:
    /// A child that the template must have.
    Ref<Node> child(std::string_view path) const { return gameObject->child(path); }
    Ref<Label> label(std::string_view path) const;
    Ref<Sprite> sprite(std::string_view path) const;

    template <class T>
    Ref<T> component(std::string_view path) const
    {
        return child(path)->require<T>();
    }

    /// Makes a callback that is dropped once this object has gone.
    template <class Function>
    Owned<Function> whileOpen(Function function) const
    {
        return owned(std::move(function));
    }

    /// Sets a control's one click handler.
    void onClick(const Ref<Node>& control, std::function<void()> handler, ClickSound sound = ClickSound::Tap) const;
    void onClick(std::string_view path, std::function<void()> handler, ClickSound sound = ClickSound::Tap) const;
    /// Calls with true when a control is pressed and with false when it is let go.
    void onPress(const Ref<Node>& control, std::function<void(bool pressed)> handler) const;
    Pending after(double seconds, std::function<void()> action) const;

    /// A new instance of a template as the last child of a parent.
    Ref<Node> instantiate(std::string_view name, const Ref<Node>& parent) const;
    /// The same, with a script bound to it.
    template <class T, class... Arguments>
    T& create(std::string_view name, const Ref<Node>& parent, Arguments&&... arguments) const;
};

/// A new instance of a template as the last child of a parent; empty when either is missing.
Ref<Node> instantiate(Client& client, std::string_view name, const Ref<Node>& parent);

/// An active copy of a row that a template keeps hidden, as the last child of the same parent and in the row's place.
Ref<Node> cloneBeside(const Ref<Node>& pattern);

/// Moves the tutorial on, if it is running.
void advanceGuide(Client& client);

/// Gives a script to its node. Without a node the script is ended at once, and stays in memory until the frame ends.
void attachScript(std::unique_ptr<Script> script);

/// Makes a script for a node. Use the result at once, or keep it as a `Ref<T>`.
template <class T, class... Arguments>
T& BindScript(Client& client, const Ref<Node>& node, Arguments&&... arguments)
{
    auto script = std::make_unique<T>(client, node, std::forward<Arguments>(arguments)...);
    T& bound = *script;
    attachScript(std::move(script));
    return bound;
}

template <class T, class... Arguments>
T& Script::create(std::string_view name, const Ref<Node>& parent, Arguments&&... arguments) const
{
    return BindScript<T>(client, instantiate(name, parent), std::forward<Arguments>(arguments)...);
}

} // namespace annals
