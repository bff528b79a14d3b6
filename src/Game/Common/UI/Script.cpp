/*
 * Gives scripts their shared helpers for finding widgets, wiring input, delaying calls and making
 * nodes. Handlers and delayed calls pass through `whileOpen`, so they end with the script's node
 * and may use `this`. A script is owned by the node it is attached to.
 */
#include "Game/Common/UI/Script.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

namespace annals {

Script::Script(Client& client, Ref<Node> gameObject)
    : client(client)
    , gameObject(std::move(gameObject))
{
}

Ref<Label> Script::label(std::string_view path) const
{
    return component<Label>(path);
}

Ref<Sprite> Script::sprite(std::string_view path) const
{
    return component<Sprite>(path);
}

void Script::onClick(const Ref<Node>& control, std::function<void()> handler, ClickSound sound) const
{
    client.viewUtil.AddClickEvent(control, whileOpen(std::move(handler)), sound);
}

void Script::onClick(std::string_view path, std::function<void()> handler, ClickSound sound) const
{
    onClick(child(path), std::move(handler), sound);
}

void Script::onPress(const Ref<Node>& control, std::function<void(bool)> handler) const
{
    // Press and release are two separate triggers, merged into one handler that gets true, then
    // false. Each holds its own copy of the handler, so state it keeps by value is not shared.
    client.viewUtil.AddEventTrigger(control, EventConst::onPress, whileOpen([handler] { handler(true); }));
    client.viewUtil.AddEventTrigger(control, EventConst::onRelease, whileOpen([handler] { handler(false); }));
}

Pending Script::after(double seconds, std::function<void()> action) const
{
    // The returned handle lets the caller cancel the call earlier than the node's end would.
    return client.host.calls.invokeCall(seconds, whileOpen(std::move(action)));
}

Ref<Node> Script::instantiate(std::string_view name, const Ref<Node>& parent) const
{
    return annals::instantiate(client, name, parent);
}

Ref<Node> instantiate(Client& client, std::string_view name, const Ref<Node>& parent)
{
    Ref<Node> node = client.host.templates.instantiate(name);
    node->hangUnder(parent);
    // If the node has no parent after hanging, as when the parent has gone, it is destroyed so
    // that it does not linger outside the tree. The caller still gets the reference.
    if (!node->parent())
        node->destroy();
    return node;
}

Ref<Node> cloneBeside(const Ref<Node>& pattern)
{
    Ref<Node> copy = pattern->cloneBeside();
    // Patterns may be kept inactive as templates, so the copy is switched on here.
    copy->setActive(true);
    return copy;
}

void advanceGuide(Client& client)
{
    // Without this check every ordinary tap would send guide steps after the tutorial has ended.
    if (client.playerData.guideNotEnd())
        client.host.facade.sendNotification(MVCConst::GUIDE_NEXT);
}

void attachScript(std::unique_ptr<Script> script)
{
    // `node` is a reference of its own, so it stays usable once the script has been moved away.
    if (const Ref<Node> node = script->gameObject) {
        node->attach(std::move(script));
        return;
    }
    const Ref<Node> substitute = script->client.host.scene.create("Missing");
    substitute->attach(std::move(script));
    substitute->destroy();
}

} // namespace annals
