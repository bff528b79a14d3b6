#include "Game/Common/Client.h"

#include "Game/Common/GameManager.h"
#include "Game/Common/Global.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Game/Common/UpdateHelper.h"

namespace annals {

/// Makes each object as the client's member for it is initialised, so a constructor may use every member before it.
struct Client::Modules {
    template <class T, class... Arguments>
    T& make(Arguments&&... arguments)
    {
        const auto made = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        objects.push_back(made);
        return *made;
    }

    ~Modules()
    {
        while (!objects.empty())
            objects.pop_back();
    }

    std::vector<std::shared_ptr<void>> objects;
};

Client::Client(Host& host, const Global& flags)
    : modules_(std::make_unique<Modules>())
    , host(host)
    , global(modules_->make<Global>(flags))
    , hooks(modules_->make<Hooks>())
    , moduleManager(modules_->make<ModuleManager>(*this))
    , updateHelper(modules_->make<UpdateHelper>())
    , viewManager(modules_->make<ViewManager>(*this))
    , viewUtil(modules_->make<ViewUtil>(*this))
    , gameManager(modules_->make<GameManager>(*this))
{
}

Client::~Client()
{
    endLife();
}

} // namespace annals
