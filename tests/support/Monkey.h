#pragma once

#include "Host/Services/Random.h"
#include "Protocol/ServerID.h"
#include "support/Driver.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace annals {

struct Frame;

/// Plays at random on whatever is visible: taps, drags, typing and the back key, mixed with latency, cut connections
/// and pushes. As a hostile server it also spoils replies and pushes. The same seed and driver give the same run.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);
    ~Monkey();

    /// From now on some replies and pushes arrive empty, as random bytes, or as their own record with extreme numbers,
    /// unknown ids, and texts and lists that are empty, huge or malformed.
    void turnHostile(double share);
    void play(long actions);
    /// Delivers hostile pushes of every service, as bodies that are empty, random or spoiled records seen so far.
    void pushEverything();
    /// Takes the player back to the home screen, as the player would: the buttons that close dialogs and screens, the
    /// lost-connection board, the title screen and the home button. Throws when that fails.
    void goHome();

    /// The seed and the last actions, for a failure's message.
    std::string story() const;
    /// The error and warning lines so far, each with how often it came.
    const std::map<std::string, int>& errors() const { return errors_; }
    /// The story up to the first time that a line came.
    std::string firstSeen(const std::string& line) const { return firstSeen_.at(line); }
    long spoiled() const { return spoiled_; }
    /// For each module, in how many actions it was open.
    const std::map<std::string, long>& reached() const { return reached_; }
    /// How often each kind of action was taken: "tap", "type", "fling" …
    const std::map<std::string, long>& kinds() const { return kinds_; }

private:
    void act();
    void type(const std::string& path);
    void drag(const std::string& path);
    /// One step on the way home; true once there.
    bool stepHome();
    bool addressable(const Driver::NodeInfo& node) const;
    void note(std::string action);
    void collectErrors();
    void spoil(Frame& frame);
    std::string hostileBody(ServerID service);
    std::string seenBody(ServerID service) const;

    Driver& driver_;
    std::uint64_t seed_;
    Random dice_;
    double hostileShare_ = 0;
    long done_ = 0;
    long spoiled_ = 0;
    std::vector<std::string> lastActions_;
    std::string lastWayOut_; // the way out tapped last on the way home, and how often in a row
    int wayOutRepeats_ = 0;
    std::map<ServerID, std::string> seenBodies_;
    std::map<ServerID, std::string> seenPushes_;
    std::map<std::string, int> errors_;
    std::map<std::string, long> reached_;
    std::map<std::string, long> kinds_;
    std::map<std::string, std::string> firstSeen_;
};

/// A record of the same wire form with its fields changed at random: extreme numbers and unknown ids, texts and lists
/// empty, huge or malformed. A body that is no record comes back as it was.
std::string spoilRecord(const std::string& body, Random& dice);

} // namespace annals
