/*
 * Runs a battle on a grid of squares: records from the server place the teams' tokens, and taps on
 * squares, enemies and chests go out as requests. playerPosition_ gates all three kinds of tap
 * through nextToPlayer, so nothing can be done before initData has placed the player's team.
 * initData rebuilds the other teams' tokens, while PositionUpdate only moves those already there.
 * Every token is put on its square by place, which also keeps the order and the covers within a
 * row right.
 */
#include "Game/League/View/LeaguePVPFightingView.h"

#include "Game/Common/Config.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/League/View/LeaguePVPView.h"
#include "Host/Scene/Collider.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"
#include "Records/Default.pb.h"

#include <algorithm>
#include <vector>

namespace annals {
namespace {

// These numbers go out as they stand in the move request, so their values matter and not just
// their names.
enum Direction { up = 0, down = 1, left = 2, right = 3 };

constexpr float squareSize = 80;
// Column 0 lies at -240 and each column adds 80, so column 3 falls on 0 and column 6 on 240.
constexpr float firstColumn = -240;
constexpr int middleRow = 9;
constexpr float furthestScroll = 389;
// Indexed by chest number less one: chest 1 stands in row 17, chest 5 in row 1.
constexpr int chestRows[] = {17, 13, 9, 5, 1};
constexpr int chestColumn = 3;
constexpr Color allyColour{77.f / 255, 122.f / 255, 1, 1};
constexpr Color allyEdge{0xef / 255.f, 0xe2 / 255.f, 0xc4 / 255.f, 1};
constexpr std::string_view walkable = "mapBG";

bool onTheGround(int x, int y)
{
    return x >= 0 && x < LeaguePVPFightingView::columns && y >= 0 && y < LeaguePVPFightingView::rows;
}

/// An enemy's column comes in the frame of its own guild.
int mirrored(int x)
{
    // Column 0 becomes 6, 2 becomes 4, and the middle column 3 stays. The result is on the ground
    // whenever x is.
    return LeaguePVPFightingView::columns - 1 - x;
}

/// A token in front of another on the same square covers it whole, ground and all, so that no name shows through.
void coverThoseBehind(const Ref<Node>& container)
{
    // Goes through the children in order: the first at a position is left uncovered, later ones
    // there are covered. Exact comparison works because place computes all positions in a row by
    // the same formula.
    std::vector<Vec2> taken;
    for (const Ref<Node>& token : container->children()) {
        token->child("Cover")->setActive(std::ranges::find(taken, token->position()) != taken.end());
        taken.push_back(token->position());
    }
}

} // namespace

void LeaguePVPFightingView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.network.ReqLeaguePVP(); });
    for (int chest = 1; chest <= chestCount; ++chest)
        onClick(row(chestRows[chest - 1])
                    ->child(fmt::format("SquareContainer/ExploreSquare_{}/BG/Chest_{}", chestColumn, chest)),
            [this, chest] { openChest(chest); });
}

Ref<Node> LeaguePVPFightingView::row(int y) const
{
    return holder_->child(fmt::format("MapUnit_{}", y));
}

void LeaguePVPFightingView::initData(const LeagueFightBattlePKMainData& data)
{
    if (data.ByteSizeLong() == 0)
        return;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const Ref<Node> square = row(y)->child(fmt::format("SquareContainer/ExploreSquare_{}", x));
            // Only squares with this ground sprite take a tap, so the player cannot ask to move
            // onto others.
            if (square->child("BG")->require<Sprite>()->spriteName() == walkable)
                onClick(square, [this, x, y] { clickSqu({x, y}); });
        }
    for (const int chest : data.boxlist())
        SetChestFalse(chest);

    // A later record lists the teams afresh, so the old tokens go first or they would stand twice.
    // own_ is kept and merely moved.
    for (std::vector<Token>* tokens : {&allies_, &enemies_}) {
        for (const Token& token : *tokens)
            token.node->destroy();
        tokens->clear();
    }
    for (const LeagueFightBattlePKTeamData& entry : data.teamlist()) {
        const LeagueFightBattleTeamPositionData& at = entry.position();
        // A square off the ground is nowhere to stand.
        if (!onTheGround(at.x(), at.y()))
            continue;
        if (at.teamid() == client.playerData.GetRoleTeamId()) {
            SetPlayerPosition(entry);
            // Brings the player's row towards the middle: row 9 gives 0 and row 5 gives 320, while
            // row 4 would give 400 and is held at 389.
            const float distance = std::clamp((middleRow - at.y()) * squareSize, -furthestScroll, furthestScroll);
            map_->require<ScrollView>()->moveRelative({0, distance});
        } else if (entry.myleauge()) {
            const Token& ally = allies_.emplace_back(makeToken(entry, "Ally_"), at.teamid(), Square{at.x(), at.y()});
            const Ref<Label> label = ally.node->child("Label")->require<Label>();
            label->setColor(allyColour);
            // Blue reads soft on the dark plate inside an ink edge; a thin pale edge draws its strokes out.
            label->setOutline(1.5f, allyEdge);
            place(ally.node, ally.square);
        } else {
            const Token& enemy =
                enemies_.emplace_back(makeToken(entry, "Enemy_"), at.teamid(), Square{mirrored(at.x()), at.y()});
            place(enemy.node, enemy.square);
            // The handler keeps an index because enemies_ may move its elements as it grows, which
            // would leave a reference dangling. Looking the token up at the tap also gives its
            // latest square.
            onClick(enemy.node, [this, index = enemies_.size() - 1] { clickFight(index); });
            // Only an enemy's token takes taps; the others let them through to the square that they stand on.
            enemy.node->require<Collider>()->setEnabled(true);
        }
    }
}

Ref<Node> LeaguePVPFightingView::makeToken(const LeagueFightBattlePKTeamData& entry, std::string_view prefix)
{
    Ref<Node> token = cloneBeside(map_->child("Panel/Player"));
    token->setName(fmt::format("{}{}", prefix, entry.position().teamid()));
    token->child("Label")->require<Label>()->setText(entry.name());
    // A hero without a configuration leaves the token with the sprite of its pattern.
    if (const HeroConfig hero = client.heroDataProxy.getHeroCfgById(entry.heroid()))
        token->require<Sprite>()->setSprite(hero.getHeroAtlasName());
    return token;
}

void LeaguePVPFightingView::place(const Ref<Node>& token, Square square) const
{
    // The old parent is read before the move, since the row left behind may need its covers worked
    // out again.
    const Ref<Node> from = token->parent();
    const Ref<Node> container = row(square.y)->child("PlayerContainer");
    token->moveUnder(container);
    token->resetTransform();
    // Only the column is set here, as the row's container supplies the height: column 4 gives -240
    // + 320 = 80.
    token->setPosition({firstColumn + squareSize * static_cast<float>(square.x), 0});
    // Where teams share a square, the player's own stays in front.
    if (own_ && token != own_ && own_->parent() == container)
        own_->setSiblingIndex(container->childCount());
    // A new token comes from the pattern's parent, which is no row; the name check keeps the cover
    // pass away from it.
    if (from != container && from->name() == container->name())
        coverThoseBehind(from);
    // Comes after any reordering above, because the covers depend on the order of the children.
    coverThoseBehind(container);
}

void LeaguePVPFightingView::SetPlayerPosition(const LeagueFightBattlePKTeamData& entry)
{
    playerPosition_ = Square{entry.position().x(), entry.position().y()};
    // The player's token is made once and reused by later records; its column is not mirrored.
    if (!own_) {
        own_ = makeToken(entry, "Player_");
        own_->child("Label")->require<Label>()->setColor(ownGuild);
    }
    place(own_, *playerPosition_);
}

bool LeaguePVPFightingView::nextToPlayer(Square square) const
{
    // Counts steps along rows and columns: from (3, 9), square (3, 10) is next, (4, 10) is two
    // steps away, and the player's own square is none. Without a known position the answer is
    // false.
    return playerPosition_ && std::abs(square.x - playerPosition_->x) + std::abs(square.y - playerPosition_->y) == 1;
}

void LeaguePVPFightingView::clickSqu(Square square)
{
    if (!nextToPlayer(square) || !canClickMove_)
        return;
    // nextToPlayer has made sure that exactly one coordinate differs, by one, so the last case can
    // only be right. From (3, 9) to (3, 10) sends 0.
    const int direction = square.y > playerPosition_->y ? up
        : square.y < playerPosition_->y                 ? down
        : square.x < playerPosition_->x                 ? left
                                                        : right;
    // Holds back further moves until the reply, which frees them whether or not the team moved.
    canClickMove_ = false;
    client.network.SendMoData<LeagueFightBattleTeamPositionData>(ServerID::LeaguePVPFightMove, {direction},
        whileOpen([this, square](const LeagueFightBattleTeamPositionData& reply) {
            canClickMove_ = true;
            // The reply carries a square instead of a result code, so the move counts only if that
            // is the square tapped.
            if (Square{reply.x(), reply.y()} != square)
                return client.viewUtil.showMsg("移动失败！");
            playerPosition_ = square;
            place(own_, square);
        }));
}

void LeaguePVPFightingView::clickFight(std::size_t enemy)
{
    const Token& target = enemies_.at(enemy);
    // The stored square is already mirrored, so it can be compared directly with the player's.
    if (!nextToPlayer(target.square))
        return;
    client.network.SendMoData<DefaultData>(
        ServerID::LeaguePVPFightEnemy, {target.teamId}, whileOpen([this](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            client.viewUtil.showMsg("开始挑战！");
        }));
}

void LeaguePVPFightingView::openChest(int chest)
{
    if (!nextToPlayer({chestColumn, chestRows[chest - 1]}))
        return client.viewUtil.showMsg("请移动至宝箱前开启！");
    bool& free = canClickChest_[static_cast<std::size_t>(chest - 1)];
    if (!free)
        return;
    // One flag for each chest blocks a second request. A refusal frees it again; after a success
    // it stays taken, as the chest is hidden.
    free = false;
    client.network.SendMoData<DefaultData>(
        ServerID::LeaguePVPOpenChest, {chest}, whileOpen([this, chest](const DefaultData& reply) {
            if (reply.code() != 0) {
                canClickChest_[static_cast<std::size_t>(chest - 1)] = true;
                return client.viewUtil.showRefusal(reply.code());
            }
            SetChestFalse(chest);
            client.viewUtil.showMsg("打开宝箱！");
        }));
}

void LeaguePVPFightingView::SetChestFalse(int chest)
{
    // Numbers also arrive from the server's list, and one outside 1 to 5 would index past
    // chestRows.
    if (chest < 1 || chest > chestCount)
        return;
    row(chestRows[chest - 1])
        ->child(fmt::format("SquareContainer/ExploreSquare_{}/BG/Chest_{}", chestColumn, chest))
        ->setActive(false);
}

void LeaguePVPFightingView::PositionUpdate(const LeagueFightBattleTeamPositionData& data)
{
    // The player's own token moves on the reply in clickSqu, so news of that team is skipped here.
    if (data.teamid() == client.playerData.GetRoleTeamId() || !onTheGround(data.x(), data.y()))
        return;
    for (Token& ally : allies_)
        if (ally.teamId == data.teamid()) {
            ally.square = {data.x(), data.y()};
            return place(ally.node, ally.square);
        }
    // The record does not say whose side a team is on; the list holding it decides whether to
    // mirror. An enemy at column 1 is shown at 5. A team in neither list is ignored.
    for (Token& enemy : enemies_)
        if (enemy.teamId == data.teamid()) {
            enemy.square = {mirrored(data.x()), data.y()};
            return place(enemy.node, enemy.square);
        }
}

} // namespace annals
