#pragma once

#include "Host/Base/Object.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace annals {

class AudioConst;
class Config;
class FBData;
class GameCfgDataProxy;
class GameManager;
class HeroDataProxy;
class Host;
class ModuleManager;
class Network;
class PlayerData;
class PropDataProxy;
class SimpleAudio;
class SimpleCache;
class SkillDataProxy;
class TeamData;
class UILang;
class UpdateHelper;
class ViewManager;
class ViewUtil;
class WordData;
struct Global;
struct Hooks;

/// One running game: the objects that live for the whole run, handed to every controller and view.
/// It owns the callbacks that features install for good, such as push handlers and hooks.
class Client final : public Object {
    struct Modules;
    const std::unique_ptr<Modules> modules_;

public:
    Client(Host& host, const Global& flags);
    ~Client();

    Host& host;
    const Global& global;
    Hooks& hooks;
    Config& config;
    UILang& uiLang;
    WordData& wordData;
    GameCfgDataProxy& gameCfgDataProxy;
    Network& network;
    PlayerData& playerData;
    TeamData& teamData;
    HeroDataProxy& heroDataProxy;
    SkillDataProxy& skillDataProxy;
    PropDataProxy& propDataProxy;
    FBData& fbData;
    SimpleCache& simpleCache;
    AudioConst& audioConst;
    SimpleAudio& simpleAudio;
    ModuleManager& moduleManager;
    UpdateHelper& updateHelper;
    ViewManager& viewManager;
    ViewUtil& viewUtil;
    GameManager& gameManager;

    /// A feature's own object that lives for the whole run, such as its data proxy. It is made on first use, from
    /// this client.
    template <class T>
    T& get()
    {
        if (!extensions_.contains(typeid(T))) {
            auto made = std::make_shared<T>(*this);
            extensions_.emplace(typeid(T), std::move(made));
        }
        return *static_cast<T*>(extensions_.at(typeid(T)).get());
    }

    /// The one controller of a module.
    template <class T>
    T& GetCtrl()
    {
        return get<T>();
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
};

} // namespace annals
