/*
 * Sets up the settings dialog with its two sound switches, the friend-request box and the logout
 * button. A sound switch is kept as "1" or "0" in the simple cache; a tap stores the opposite
 * value, moves the knob and hands the value to the audio settings. The friend-request box takes
 * its state from the player's data.
 */
#include "Game/Setting/View/SettingView.h"

#include "Game/Common/Const/AudioConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

constexpr float knobOn = 56;
constexpr float knobOff = 2;

void placeKnob(const Ref<Node>& knob, bool on)
{
    // Only x changes; the knob keeps its height on the track.
    knob->setPosition({on ? knobOn : knobOff, knob->position().y});
}

} // namespace

void SettingView::initPanel()
{
    shadeOpacity = true;
    label("Container/quaAndAnsr/text")->setText("问题反馈");
    label("Container/logOut/text")->setText("登 出");
    showFriendRequests();

    onClick("Container/closeBtn", [this] { closeView(true); });
    onClick("Container/quaAndAnsr", [] {});
    onClick("Container/logOut", [this] { client.hooks.DoLogout(false, false); });
    onClick("Container/CheckBox", [this] { toggleFriendRequests(); });
    bindSwitch("Container/sound/bgSound", SimpleCache::soundBG, &SettingView::setBGM);
    bindSwitch("Container/sound/btnSound", SimpleCache::soundBtn, &SettingView::setEffects);
}

void SettingView::bindSwitch(
    std::string_view path, SimpleCache::TextKey key, void (SettingView::*apply)(std::string_view))
{
    SimpleCache& cache = client.simpleCache;
    // Any other stored value is replaced by "1", so a switch that was never set starts as on.
    if (const std::string stored = cache.getCacheVal(key); stored != "1" && stored != "0")
        cache.setCache(key, "1");

    const Ref<Node> knob = child(path)->child("btn");
    placeKnob(knob, cache.getCacheVal(key) == "1");
    // Knob, key and apply are copied because the taps come after bindSwitch has returned. The
    // state is read from the cache at each tap, so the handlers of knob and track cannot disagree.
    const auto toggle = [=, this, &cache] {
        const bool on = cache.getCacheVal(key) != "1";
        cache.setCache(key, on ? "1" : "0");
        placeKnob(knob, on);
        (this->*apply)(cache.getCacheVal(key));
    };
    onClick(knob, toggle);
    onClick(child(path)->child("BG"), toggle);
}

void SettingView::setBGM(std::string_view value)
{
    client.audioConst.SetBgmStatus(value);
    if (!client.audioConst.musicIsOn())
        client.simpleAudio.StopMusic();
    client.simpleAudio.PlayMusic("main");
}

void SettingView::setEffects(std::string_view value)
{
    client.audioConst.SetEffectStatus(value);
}

void SettingView::toggleFriendRequests()
{
    client.playerData.toggleRefuseFriendNotice();
    showFriendRequests();
}

void SettingView::showFriendRequests()
{
    // The stored flag means refusing, so the tick shows when requests are welcome.
    tick_->setActive(!client.playerData.GetRefuseFriendNotice());
}

} // namespace annals
