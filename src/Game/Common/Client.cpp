/*
 * Builds the objects of one running game in a fixed order and takes them down in reverse. Each is
 * made while the client itself is still under construction and is mostly handed that unfinished
 * client. Modules owns them all, and the client's public members are plain references into it.
 */
#include "Game/Common/Client.h"

#include "Game/Common/Config.h"
#include "Game/Common/Const/AudioConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/SkillDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Data/UILang.h"
#include "Game/Common/Data/WordData.h"
#include "Game/Common/GameManager.h"
#include "Game/Common/Global.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Common/Tools/SimpleCache.h"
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
        // A shared_ptr<void> made from a shared_ptr<T> keeps T's deleter, so the right destructor
        // runs although the type is no longer visible here.
        objects.push_back(made);
        return *made;
    }

    ~Modules()
    {
        // Popped from the back so that an object goes before those it was built on; the vector's
        // own destructor promises no such order.
        while (!objects.empty())
            objects.pop_back();
    }

    std::vector<std::shared_ptr<void>> objects;
};

// Members are initialised in the order Client.h declares them, not in the order of this list, so
// moving a service means moving its declaration. modules_ is declared first because every make
// call needs it. If a constructor throws, modules_ still destroys what was already made.
Client::Client(Host& host, const Global& flags)
    : modules_(std::make_unique<Modules>())
    , host(host)
    , global(modules_->make<Global>(flags))
    , hooks(modules_->make<Hooks>())
    , config(modules_->make<Config>(*this))
    , uiLang(modules_->make<UILang>())
    , wordData(modules_->make<WordData>(*this))
    , gameCfgDataProxy(modules_->make<GameCfgDataProxy>(*this))
    , network(modules_->make<Network>(*this))
    , playerData(modules_->make<PlayerData>(*this))
    , teamData(modules_->make<TeamData>(*this))
    , heroDataProxy(modules_->make<HeroDataProxy>(*this))
    , skillDataProxy(modules_->make<SkillDataProxy>(*this))
    , propDataProxy(modules_->make<PropDataProxy>(*this))
    , fbData(modules_->make<FBData>(*this))
    , simpleCache(modules_->make<SimpleCache>(*this))
    , audioConst(modules_->make<AudioConst>())
    , simpleAudio(modules_->make<SimpleAudio>(*this))
    , moduleManager(modules_->make<ModuleManager>(*this))
    , updateHelper(modules_->make<UpdateHelper>())
    , viewManager(modules_->make<ViewManager>(*this))
    , viewUtil(modules_->make<ViewUtil>(*this))
    , gameManager(modules_->make<GameManager>(*this))
{
}

Client::~Client()
{
    // Runs in the destructor's body, while all members still exist. After it extensions_ goes
    // first and modules_ last, so features' own objects are destroyed before the services they may
    // refer to.
    endLife();
}

} // namespace annals
