#pragma once

#include "Host/Base/Pending.h"
#include "Host/Scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace annals {

class Client;
class Figure;

/// The endless fight behind the dungeon screen: the formation's heroes march in from the left, the chapter's bosses
/// glide in from the right, and each boss in turn is struck, flung away and sent to the back of its queue. With a full
/// team the hero who struck fades out and rejoins the back of the column. Nothing of it reaches the server.
class IdleBattle {
public:
    /// A full team plays the whole show; a smaller one keeps its front hero fighting.
    static constexpr int fullTeam = 5;

    IdleBattle(Client& client, Ref<Node> screen);

    /// Builds the bosses of the selected chapter at the selected difficulty; `resetPos` only puts them back in place.
    void initBosses(bool resetPos = false);
    /// Builds the heroes of the current formation page; `resetPos` only puts them back in place.
    void initHeros(bool resetPos = false);
    void updateBoss(double delta);
    void updateHero(double delta);
    bool isLessHero() const;
    /// Everything back to the start, keeping the figures.
    void resetFBDH();
    void clearBosses();
    void clearHeros();

    void hideDropGoods();
    Ref<Node> dropGoods() const { return dropGoods_; }
    /// Runs at the end of a reset, for the screen to sort its layers again.
    std::function<void()> onReset;

    std::vector<Ref<Node>> bossList;
    std::vector<Ref<Node>> heroList;
    bool staying1 = false;
    Ref<Node> bossObj;
    Ref<Figure> bossSkeleton;
    bool staying2 = false;
    Ref<Node> heroObj;
    Ref<Figure> heroSkeleton;
    bool skilling = false;
    std::vector<int> runedHero;
    Ref<Node> hitEffect;
    Ref<Node> actorFly;
    Ref<Node> place;
    double cycle = 0;
    Pending delay1;
    Pending delay2;

private:
    enum class Side { Boss, Hero };

    void placeFigure(Side side, int number, const std::string& skin);
    Ref<Node> reuse(Side side, const std::string& baseName);
    void putInLine(Side side, const Ref<Node>& figure, int number) const;
    std::vector<std::string> bossSkins() const;
    std::vector<std::string> heroSkins() const;
    void stopScene();
    void startClash();
    void fling();
    void endClash();
    void heroFaded(const Ref<Node>& hero);
    void runBackdrop(float speed);
    std::vector<Ref<Node>> active(Side side) const;

    Client& client_;
    Ref<Node> screen_;
    Ref<Node> actors_;
    Ref<Node> dropGoods_;
    std::vector<Ref<Node>> runmaps_;
};

/// The number that a figure of the idle fight was given in its queue.
int figureNumber(const Ref<Node>& figure);

} // namespace annals
