#pragma once

#include "Game/Common/Const/AnimationName.h"

// The battle's vocabulary. Numbers read from the tables are compared with these values; nothing maps them back.

namespace annals {

/// The kind of a row of the actions table.
enum class ActionType : int { SkillEffect = 1, AnimationCtrl, BoneAttach, ActorEffect, ActorCtrl, HertNum, Special };

/// Whose report an action plays. A camp and its own side have the same number.
enum class Camp : int { Teammate = 1, Enemy, Neutrality };

/// Where a figure stands: the player's team always on the left.
enum class TeamSide : int { Left = 1, Right };

constexpr TeamSide otherSide(TeamSide side)
{
    return side == TeamSide::Left ? TeamSide::Right : TeamSide::Left;
}

/// Whom an action acts on. Any other number in a row borrows the master of another row.
enum class ActionMasterType : int { SkillHeros = 1, NoSkillHeros, TeammateHeros, EnemyHeros };

constexpr bool isMasterType(int value)
{
    return value >= static_cast<int>(ActionMasterType::SkillHeros)
        && value <= static_cast<int>(ActionMasterType::EnemyHeros);
}

/// How a start or aim position is read; 0 is none.
enum class PositionType : int { Relative = 1, Absolute, Custom };

constexpr bool isPositionType(int value)
{
    return value >= static_cast<int>(PositionType::Relative) && value <= static_cast<int>(PositionType::Custom);
}

/// Which stand layout a `Custom` position picks from.
enum class StandType : int { HeroArea = 1, CloneArea };

enum class ActorCtrlExtra : int { Create = 1, Remove };
enum class ActorEffectExtra : int { Hide = 1, Show, Scale };
enum class FightNumExtra : int { Hert = 1, Retrieve, Miss };

/// Extras of a `Special` row.
enum class SpecialExtra : int { Delay = 1, BlackScreen };

/// A place in a side's space. The depth is kept as the tables give it; the scene is flat.
struct Point3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Point3&) const = default;
};

/// A begin or end rule: the index of another action, and a timing or a duration in seconds.
struct Condition {
    double first = 0;
    double second = 0;

    bool operator==(const Condition&) const = default;
};

} // namespace annals
