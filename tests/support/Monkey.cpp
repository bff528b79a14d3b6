#include "support/Monkey.h"

#include "App/Application.h"
#include "Game/Common/Client.h"
#include "Host/Net/Tap.h"
#include "Host/Scene/Node.h"
#include "Protocol/Frame.h"
#include "support/Driver.h"

#include <algorithm>
#include <fmt/format.h>
#include <google/protobuf/unknown_field_set.h>

#include <limits>
#include <stdexcept>

namespace annals {
namespace {

using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

constexpr std::size_t actionsKept = 600;
constexpr std::size_t largestSpoiled = Frame::maxBodySize / 4;
constexpr int deepest = 4;
constexpr double longestWait = 1.5;
constexpr double longestDelay = 2;
constexpr double wayHome = 240; // seconds of play, enough for a battle to end
constexpr std::string_view homeButton = "ComMain(Clone)/Bottom/Panel2/Grid/btn01";
/// One of the home screen's own buttons: while it answers, nothing covers the home screen.
constexpr std::string_view homeOwnButton = "MainMain(Clone)/Mode/Top/Panel/Setting";
constexpr std::string_view guideOverlay = "GuideMain(Clone)/Container";
/// The buttons that close a dialog or a screen, or reconnect; not "Confirm", which on the exit board ends the game.
constexpr std::string_view waysOut[] = {"BtnOK", "OkBtn", "Cancel", "CancelBtn", "BtnCancel", "btnExit", "BtnExit",
    "BtnClose", "Close", "CloseBtn", "closeBtn", "BtnBack", "Back", "BackBtn", "BtnReturn", "Return", "BtnGain"};
/// What shows a result, or holds a drawer open, and waits for a tap anywhere.
constexpr std::string_view tapToGoOn = "ShadeView/Panel/Collider";
constexpr std::string_view seeThroughMask = "ScreenMask";

template <class T>
const T& pick(Random& dice, const std::vector<T>& from)
{
    return from[std::size_t(dice.integer(0, int(from.size()) - 1))];
}

bool chance(Random& dice, double share)
{
    return dice.real(0, 1) < share;
}

std::uint64_t anyNumber(Random& dice)
{
    return std::uint64_t(dice.integer(0, std::numeric_limits<int>::max())) << 32
        | std::uint32_t(dice.integer(0, std::numeric_limits<int>::max()));
}

std::uint64_t extremeNumber(Random& dice)
{
    static const std::vector<std::uint64_t> extremes{0, 1, std::uint64_t(-1), 0x7fff'ffff,
        std::uint64_t(std::int64_t(std::numeric_limits<std::int32_t>::min())), 0x8000'0000, 0xffff'ffff,
        std::uint64_t(std::numeric_limits<std::int64_t>::max()),
        std::uint64_t(std::numeric_limits<std::int64_t>::min()), 99'999'999};
    // The rest are ids that nothing knows.
    return chance(dice, 0.6) ? pick(dice, extremes) : std::uint64_t(dice.integer(1'000'000, 2'000'000'000));
}

std::string randomBytes(Random& dice, int longest)
{
    std::string bytes(std::size_t(dice.integer(0, longest)), '\0');
    for (char& byte : bytes)
        byte = char(dice.integer(0, 255));
    return bytes;
}

std::string spoiledText(Random& dice)
{
    std::string huge;
    for (int times = 0; times < 20'000; ++times)
        huge += "字";
    const std::vector<std::string> texts{"", huge, std::string(100'000, '9'), "\xff\xfe\xc3", "\xce\xa9\xce\xa9",
        "1:2:3,x;;|", "-1", "DEL", "99999999999999999999", "{}%s%n\\", "\n\t\r", randomBytes(dice, 40)};
    return pick(dice, texts);
}

/// What a keyboard can give, which is always UTF-8.
std::string typedText(Random& dice)
{
    std::string many;
    for (int times = 0; times < 300; ++times)
        many += "字";
    const std::vector<std::string> texts{"", many, std::string(500, '9'), "\xce\xa9\xce\xa9", "1:2:3,x;;|", "-1", "DEL",
        "99999999999999999999", "{}%s%n\\", "\n\t\r", "\xf0\x9f\x98\x80", " ", "青史客"};
    return pick(dice, texts);
}

void spoilSet(UnknownFieldSet& set, Random& dice, int depth);

void spoilField(UnknownField& field, Random& dice, int depth)
{
    switch (field.type()) {
    case UnknownField::TYPE_VARINT: return field.set_varint(extremeNumber(dice));
    case UnknownField::TYPE_FIXED32: return field.set_fixed32(std::uint32_t(anyNumber(dice)));
    case UnknownField::TYPE_FIXED64: return field.set_fixed64(anyNumber(dice));
    case UnknownField::TYPE_GROUP: return spoilSet(*field.mutable_group(), dice, depth + 1);
    case UnknownField::TYPE_LENGTH_DELIMITED: {
        std::string& bytes = *field.mutable_length_delimited();
        UnknownFieldSet inner;
        if (depth < deepest && !bytes.empty() && inner.ParseFromString(bytes) && inner.field_count() > 0
            && chance(dice, 0.7)) {
            spoilSet(inner, dice, depth + 1);
            bytes.clear();
            inner.SerializeToString(&bytes);
        } else {
            bytes = spoiledText(dice);
        }
    }
    }
}

/// A list made empty or huge, for one field number.
void spoilList(UnknownFieldSet& set, Random& dice)
{
    const UnknownField chosen = set.field(dice.integer(0, set.field_count() - 1));
    if (chance(dice, 0.5)) {
        for (int index = set.field_count() - 1; index >= 0; --index)
            if (set.field(index).number() == chosen.number())
                set.DeleteSubrange(index, 1);
        return;
    }
    // No more copies than the largest record sent could hold: a list of large records copied at every depth would
    // otherwise take the machine's memory before its size is looked at.
    const std::size_t each =
        chosen.type() == UnknownField::TYPE_LENGTH_DELIMITED ? chosen.length_delimited().size() + 4 : 10;
    for (int copies = std::min(dice.integer(20, 2000), int(largestSpoiled / each)); copies > 0; --copies)
        set.AddField(chosen);
}

void spoilSet(UnknownFieldSet& set, Random& dice, int depth)
{
    for (int index = 0; index < set.field_count(); ++index)
        if (chance(dice, 0.35))
            spoilField(*set.mutable_field(index), dice, depth);
    if (set.field_count() > 0 && chance(dice, 0.3))
        spoilList(set, dice);
    if (chance(dice, 0.15))
        set.AddVarint(dice.integer(1, 60), extremeNumber(dice));
}

} // namespace

std::string spoilRecord(const std::string& body, Random& dice)
{
    UnknownFieldSet set;
    if (!set.ParseFromString(body))
        return body;
    for (int attempt = 0; attempt < 3; ++attempt) {
        UnknownFieldSet spoiled;
        spoiled.MergeFrom(set);
        spoilSet(spoiled, dice, 0);
        std::string bytes;
        spoiled.SerializeToString(&bytes);
        if (bytes.size() <= largestSpoiled)
            return bytes;
    }
    return body;
}

Monkey::Monkey(Driver& driver, std::uint64_t seed)
    : driver_(driver)
    , seed_(seed)
    , dice_(seed)
{
    driver_.application().tap()->rewrite = [this](Frame& frame) { spoil(frame); };
}

Monkey::~Monkey()
{
    driver_.application().tap()->rewrite = {};
}

void Monkey::turnHostile(double share)
{
    hostileShare_ = share;
}

void Monkey::play(long actions)
{
    for (long left = actions; left > 0; --left) {
        act();
        collectErrors();
    }
}

void Monkey::act()
{
    ++done_;
    for (std::string& module : driver_.modules())
        ++reached_[std::move(module)];
    const double roll = dice_.real(0, 1);
    if (roll < 0.08) {
        note("back");
        return driver_.back();
    }
    if (roll < 0.20) {
        const double seconds = dice_.real(0, longestWait);
        note(fmt::format("wait {:.2f}", seconds));
        return driver_.wait(seconds);
    }
    if (roll < 0.23) {
        const double seconds = chance(dice_, 0.5) ? 0 : dice_.real(0, longestDelay);
        note(fmt::format("delay {:.2f}", seconds));
        return driver_.delay(seconds);
    }
    if (roll < 0.235) {
        note("drop");
        return driver_.drop();
    }
    if (roll < 0.27 && !seenPushes_.empty()) {
        const auto seen = std::next(seenPushes_.begin(), dice_.integer(0, int(seenPushes_.size()) - 1));
        note(fmt::format("push {}", nameOf(seen->first)));
        if (!driver_.application().tap()->push(int(seen->first), seen->second))
            return;
        return driver_.wait();
    }
    if (roll < 0.30) {
        const Rect screen = driver_.screenArea();
        const Vec2 place{float(dice_.real(screen.left, screen.right)), float(dice_.real(screen.bottom, screen.top))};
        note(fmt::format("touch {:.0f} {:.0f}", place.x, place.y));
        return driver_.touch(place);
    }

    std::vector<Driver::NodeInfo> reachable;
    std::vector<std::string> inputs;
    std::vector<std::string> scrolling;
    for (Driver::NodeInfo& node : driver_.tree()) {
        if (!node.tappable || !addressable(node))
            continue;
        if (node.input)
            inputs.push_back(node.path);
        if (node.scrolls)
            scrolling.push_back(node.path);
        reachable.push_back(std::move(node));
    }
    if (reachable.empty()) {
        note("wait 0.1");
        return driver_.wait(0.1);
    }
    // Fields and lists are few among the buttons, so they are sought out now and then.
    if (!inputs.empty() && chance(dice_, 0.1))
        return type(pick(dice_, inputs));
    const Driver::NodeInfo& node = pick(dice_, reachable);
    if (node.input && chance(dice_, 0.7))
        return type(node.path);
    if (roll < 0.38)
        return drag(!scrolling.empty() && chance(dice_, 0.6) ? pick(dice_, scrolling) : node.path);
    if (roll < 0.40 && !scrolling.empty()) {
        const std::string& path = pick(dice_, scrolling);
        const Vec2 notches{float(dice_.integer(-3, 3)), float(dice_.integer(-6, 6))};
        note(fmt::format("wheel {} {:.0f} {:.0f}", path, notches.x, notches.y));
        return driver_.wheel(path, notches);
    }
    note("tap " + node.path);
    driver_.tap(node.path);
}

void Monkey::type(const std::string& path)
{
    const std::string text = typedText(dice_);
    note(fmt::format("type {} ({} bytes)", path, text.size()));
    driver_.type(path, text);
}

/// A drag that comes to rest, or a fling that lets go while moving, so that a list glides on under the next taps.
void Monkey::drag(const std::string& path)
{
    const Vec2 by{float(dice_.real(-400, 400)), float(dice_.real(-600, 600))};
    if (chance(dice_, 0.7)) {
        note(fmt::format("drag {} {:.0f} {:.0f}", path, by.x, by.y));
        return driver_.drag(path, by);
    }
    constexpr int moves = 3;
    note(fmt::format("fling {} {:.0f} {:.0f}", path, by.x, by.y));
    driver_.press(path);
    for (int done = 0; done < moves; ++done)
        driver_.move(by / float(moves));
    driver_.release();
}

void Monkey::pushEverything()
{
    for (const ServerID service : allServices()) {
        for (int kind = 0; kind < 3; ++kind) {
            note(fmt::format("hostile push {}", nameOf(service)));
            std::string body = kind == 0 ? std::string()
                : kind == 1              ? randomBytes(dice_, 64)
                                         : spoilRecord(seenBody(service), dice_);
            if (driver_.application().tap()->push(int(service), std::move(body)))
                driver_.wait();
            ++spoiled_;
            collectErrors();
        }
    }
}

void Monkey::goHome()
{
    const double share = std::exchange(hostileShare_, 0);
    driver_.delay(0);
    try {
        driver_.waitUntil([this] { return stepHome(); }, "the home screen", wayHome);
    } catch (const std::runtime_error& failure) {
        std::vector<std::string> reachable;
        for (const Driver::NodeInfo& node : driver_.tree())
            if (node.tappable)
                reachable.push_back(node.path);
        throw std::runtime_error(
            fmt::format("no way home: {}; within reach: {}", failure.what(), fmt::join(reachable, ", ")));
    }
    hostileShare_ = share;
    collectErrors();
}

bool Monkey::stepHome()
{
    // A board or a dialog over the home screen is not home yet.
    if (driver_.application().atHome() && driver_.exists(homeOwnButton) && driver_.tappable(homeOwnButton))
        return true;
    // A newcomer in the tutorial is led, not lost: its overlay always offers the next tap.
    if (driver_.isOpen(ModuleName::GUIDE) && driver_.visible(guideOverlay) && driver_.tappable(guideOverlay))
        return true;
    // What covers the screen goes first: the topmost of the ways out is the last in the tree.
    std::string wayOut;
    std::string goOn;
    std::string topmost; // what lies on top, for when nothing says the way out, such as the heroes of a draw
    for (const Driver::NodeInfo& node : driver_.tree()) {
        const std::string_view name = std::string_view(node.path).substr(node.path.rfind('/') + 1);
        if (!node.tappable || !addressable(node))
            continue;
        topmost = node.path;
        if (std::ranges::any_of(waysOut, [&](std::string_view way) { return name == way; }))
            wayOut = node.path;
        else if (node.path.ends_with(tapToGoOn) || name.starts_with(seeThroughMask))
            goOn = node.path;
    }
    if (wayOut.empty() && (driver_.isOpen(ModuleName::LOGIN) || driver_.isOpen(ModuleName::ENTER))) {
        note("enter");
        try {
            driver_.enter();
        } catch (const std::runtime_error&) {
            // Something came over the title screen on the way in; it is closed on the next step.
        }
        return false;
    }
    const bool homeInReach = driver_.exists(homeButton) && driver_.tappable(homeButton);
    if (wayOut.empty() && homeInReach)
        wayOut = homeButton;
    if (wayOut.empty())
        wayOut = goOn;
    if (wayOut.empty())
        wayOut = topmost;
    // A way out that only leads back to the same screen, such as a phase of the guild war, is given up for the home
    // button; a home button that does not lead home, for what lies on top.
    constexpr int triesOfOneWay = 5;
    wayOutRepeats_ = wayOut == lastWayOut_ ? wayOutRepeats_ + 1 : 0;
    lastWayOut_ = wayOut;
    if (wayOutRepeats_ >= triesOfOneWay && homeInReach && wayOut != homeButton)
        wayOut = homeButton;
    else if (wayOutRepeats_ >= triesOfOneWay && wayOut == homeButton)
        wayOut = topmost;
    if (wayOut.empty()) {
        driver_.wait(0.5);
        return false;
    }
    note("tap " + wayOut);
    driver_.tap(wayOut);
    driver_.wait(0.3);
    return false;
}

/// A node that a name from the server, such as an empty one, keeps its path from leading to is left alone.
bool Monkey::addressable(const Driver::NodeInfo& node) const
{
    return driver_.exists(node.path) && driver_.find(node.path) == node.ref;
}

std::string Monkey::story() const
{
    return fmt::format("seed {}, after {} actions; the last: {}", seed_, done_, fmt::join(lastActions_, " | "));
}

void Monkey::note(std::string action)
{
    ++kinds_[action.substr(0, action.find(' '))];
    if (lastActions_.size() == actionsKept)
        lastActions_.erase(lastActions_.begin());
    lastActions_.push_back(std::move(action));
}

void Monkey::collectErrors()
{
    for (std::string& line : driver_.errors()) {
        if (!firstSeen_.contains(line))
            firstSeen_[line] = story();
        ++errors_[std::move(line)];
    }
}

void Monkey::spoil(Frame& frame)
{
    if (!frame.body.empty())
        (frame.request == 0 ? seenPushes_ : seenBodies_)[ServerID(frame.service)] = frame.body;
    if (!chance(dice_, hostileShare_))
        return;
    ++spoiled_;
    frame.body = hostileBody(ServerID(frame.service));
}

std::string Monkey::seenBody(ServerID service) const
{
    for (const auto* seen : {&seenBodies_, &seenPushes_})
        if (const auto found = seen->find(service); found != seen->end())
            return found->second;
    return {};
}

std::string Monkey::hostileBody(ServerID service)
{
    const double roll = dice_.real(0, 1);
    if (roll < 0.2)
        return {};
    if (roll < 0.4)
        return randomBytes(dice_, 64);
    return spoilRecord(seenBody(service), dice_);
}

} // namespace annals
