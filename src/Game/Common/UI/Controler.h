#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

/// A module's logic. It lives for the whole run, so a callback made with `owned` runs even after the screen has
/// closed, which is right for a reply that changes the player's record; one made with `whileOpen` does not.
class Controler : public Object {
public:
    explicit Controler(Client& client);
    virtual ~Controler() = default;

    Client& client;
    /// The module's object, from `OnCreate` to `OnDestroy`.
    Ref<Node> gameObject;

    /// Runs when the module's object has been made; not when a resident module is shown again.
    virtual void OnCreate(const Ref<Node>& obj, ModuleName name);
    /// Runs once for each object, after the module's open callback and before any reply.
    virtual void Start() {}
    virtual void Update();
    /// Runs when the module's object is destroyed; not when a resident module is hidden.
    virtual void OnDestroy();

    virtual BaseView* baseView() const = 0;

    /// Has `Update` run every frame, until `removeUpdate` or the end of the module's object.
    void addUpdate();
    void removeUpdate();

protected:
    virtual BaseView& createView() = 0;
    /// The place to call `handleNotification`.
    virtual void listNotificationInterests() {}
    /// The last step of `OnCreate`, and the place for the module's loading request.
    virtual void initListener() {}

    template <class Function>
    Owned<Function> whileOpen(Function function) const
    {
        return gameObject.owned(std::move(function));
    }

    /// Handles a notification for as long as the module's object exists. The handler may leave the body out.
    template <class Body, class Handler>
    void handleNotification(Notice<Body> notice, Handler handler)
    {
        client.host.facade.listen(notice, whileOpen([handler](const Body& body) {
            if constexpr (std::is_invocable_v<Handler>)
                handler();
            else
                handler(body);
        }));
    }
};

struct NoData {};

/// The steps that all controllers share. A plain one adds only `static constexpr auto module`.
template <class View, class Data = NoData>
class ModuleControler : public Controler {
public:
    using Controler::Controler;

    /// Null while the module has no object.
    View* view = nullptr;
    /// What was last handed over. It outlasts the view unless the controller drops it.
    std::optional<Data> data;

    /// The data hand-over: closes the loading overlay, stores the data and gives them to the view, if there is one.
    void accept(std::optional<Data> received)
    {
        client.viewUtil.closeLoading();
        data = std::move(received);
        showData();
    }

    void Start() override
    {
        view->Start();
        showData();
    }

    void OnDestroy() override
    {
        Controler::OnDestroy();
        view = nullptr;
    }

    BaseView* baseView() const final { return view; }

protected:
    void showData()
    {
        if constexpr (!std::is_same_v<Data, NoData>)
            if (view && data)
                view->initData(*data);
    }

private:
    BaseView& createView() final
    {
        view = &BindScript<View>(client, gameObject);
        return *view;
    }
};

} // namespace annals
