/*
 * Ties a module's logic to its object, from hanging it under the UI root to ending its frame
 * updates.
 */
#include "Game/Common/UI/Controler.h"

#include "Game/Common/UpdateHelper.h"

namespace annals {

Controler::Controler(Client& client)
    : client(client)
{
}

void Controler::OnCreate(const Ref<Node>& obj, ModuleName name)
{
    // Must come first: the view is bound to this object, and `whileOpen` callbacks made in the
    // hooks below depend on it.
    gameObject = obj;
    obj->hangUnder(client.viewUtil.getUIRoot());

    BaseView& view = createView();
    view.name = name;
    listNotificationInterests();
    view.initPanel();
    initListener();
}

void Controler::Update()
{
    if (BaseView* view = baseView())
        view->Update();
}

void Controler::OnDestroy()
{
    removeUpdate();
    gameObject = {};
}

void Controler::addUpdate()
{
    client.updateHelper.addUpdate(*this, owned([this] { Update(); }));
}

void Controler::removeUpdate()
{
    client.updateHelper.removeUpdate(*this);
}

} // namespace annals
