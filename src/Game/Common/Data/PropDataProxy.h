#pragma once

#include "Game/Common/Data/ConfigRows.h"
#include "Protocol/Records.h"
#include "Records/Prop.pb.h"

namespace annals {

class Client;

enum class BagTab { All, Items, Training };

/// The player's bag. Stacks are handed out as copies. An `id` is a stack's unique id; a `propId` is an item's key in
/// the table.
class PropDataProxy {
public:
    explicit PropDataProxy(Client& client);

    /// In the order in which they arrived.
    const std::vector<PropData>& myProps() const { return myProps_; }
    void setMyProps(std::vector<PropData> stacks) { myProps_ = std::move(stacks); }
    /// Over all stacks of the item.
    std::int64_t getPropNumByPropId(std::int64_t propId) const;
    std::optional<PropData> getMyPropById(std::int64_t id) const;
    /// Without empty stacks.
    std::vector<PropData> getMyPropsByType(BagTab tab) const;

    void propChge(const PushPropData& push);
    /// Drops the stacks whose time has run out, and tells no one.
    void clearOutOfDateProps();

    PropConfig getPropCfgById(std::int64_t propId) const;
    /// By the given item type, or else by the item's own.
    bool isCanUse(std::int64_t propId, std::optional<int> type = {}) const;
    /// The items whose use gives a hero, each framed by commas.
    static std::string_view getAddHeroPropIds() { return ",1007,1008,1009,1028,1029,1030,1031,"; }
    static bool givesHero(std::int64_t propId);

private:
    bool isListed(const PropData& stack, BagTab tab) const;

    Client& client_;
    std::vector<PropData> myProps_;
};

} // namespace annals
