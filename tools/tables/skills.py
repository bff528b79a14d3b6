"""skills.json: plain attacks, signature skills, last stands, bonds and equipment skills."""

from dataclasses import dataclass

from roster import BY_NAME, ENEMIES, HEROES

# "effect_id". For the first three, "effect_value" is a percentage of a plain attack's damage.
DAMAGE, HEAL, DAMAGE_AND_HEAL, PROPERTIES = 1, 2, 3, 100
ALWAYS = 10000
LAST_STAND_LIFE_PERCENT = 50

_STYLE_EFFECT = {"heal": HEAL, "shield": DAMAGE_AND_HEAL}
_PROPERTY_NAMES = ("先攻", "王者", "闪避", "防御")


@dataclass(frozen=True)
class Skill:
    id: int
    title: str
    style: str
    description: str
    probability: int
    effect: int
    value: str
    partners: tuple = ()
    limit: int = 0


# kind: (plain attack, its style, last stand, its style)
_KINDS = {
    "swordsman": ("挥剑", "slash", "背水一剑", "fury"),
    "spearman": ("突刺", "pierce", "死战不退", "banner"),
    "warrior": ("猛击", "smash", "困兽之斗", "fury"),
    "assassin": ("暗袭", "shadow", "玉石俱焚", "poison"),
    "archer": ("射击", "arrow", "最后一矢", "volley"),
    "rider": ("冲锋", "charge", "回马一击", "pierce"),
    "horse_archer": ("骑射", "arrow", "回身连射", "volley"),
    "strategist": ("用计", "scheme", "锦囊妙计", "shield"),
    "healer": ("飞针", "pierce", "救死扶伤", "heal"),
    "musician": ("奏乐", "music", "绝弦之音", "thunder"),
    "dancer": ("舞袖", "dance", "惊鸿一舞", "wind"),
    "drummer": ("擂鼓", "drum", "再鼓士气", "shield"),
}

# Combined skills fought together: title, style, partners, what they do.
_JOINT_ATTACKS = (
    ("大泽举义", "fire", "陈胜 吴广", "九百戍卒一呼而起"),
    ("易水送别", "frost", "荆轲 高渐离", "悲歌一曲，寒水为之不流"),
    ("将相和", "shield", "廉颇 蔺相如", "文武同心，强敌不敢加兵"),
    ("霸王别姬", "fury", "项羽 虞姬", "剑舞未歇，霸王已出重围"),
    ("凤仪亭", "dance", "吕布 貂蝉", "舞袖之后，画戟骤至"),
    ("赤壁东风", "fire", "周瑜 诸葛亮 黄盖", "东风一起，火船齐发"),
    ("五虎上将", "dragon", "关羽 张飞 赵云 马超 黄忠", "五虎齐出，山河变色"),
    ("左右门神", "smash", "秦琼 尉迟恭", "金锏钢鞭一齐落下"),
    ("帝国双璧", "charge", "卫青 霍去病", "两路铁骑会猎漠北"),
    ("涿鹿风云", "thunder", "黄帝 蚩尤", "宿敌联手，风雷俱动"),
    ("西破强楚", "formation", "孙武 伍子胥", "三万吴军五战入郢"),
    ("汉家三杰", "banner", "刘邦 张良 韩信", "君臣合力，垓下合围"),
    ("巾帼英雄", "slash", "花木兰 妇好", "谁说女子不如男"),
    ("神医济世", "heal", "扁鹊 华佗", "两位神医同施妙手"),
    ("清平调", "music", "李白 杨玉环", "云想衣裳花想容"),
    ("箭术通神", "volley", "后羿 养由基 纪昌", "三张神弓遮天蔽日"),
)

# Combined skills that only raise the team's properties: title, partners, (xg, wz, sb, fy).
_BONDS = (
    ("四大美人", "西施 王昭君 貂蝉 杨玉环", (0, 2, 3, 0)),
    ("刺客列传", "专诸 豫让 聂政 荆轲", (3, 0, 2, 0)),
    ("布衣之勇", "曹刿 毛遂", (1, 0, 0, 1)),
    ("少女孝心", "缇萦 荀灌", (0, 0, 1, 1)),
    ("蜀汉先锋", "廖化 黄忠", (2, 0, 0, 0)),
    ("晋室志士", "周处 祖逖 谢安", (1, 1, 0, 1)),
    ("真假知音", "南郭先生 伯牙", (0, 0, 2, 0)),
    ("鸿门脱险", "樊哙 刘邦", (0, 0, 1, 2)),
    ("持节万里", "苏武 张骞 班超", (0, 1, 0, 2)),
    ("魏晋狂士", "祢衡 嵇康", (1, 0, 1, 0)),
    ("琴心文胆", "卓文君 蔡文姬", (0, 1, 1, 0)),
    ("凌烟功臣", "李世民 李靖 程咬金", (1, 2, 0, 1)),
    ("齐国奇兵", "姜子牙 孙膑 田单", (2, 1, 1, 0)),
    ("帐前虎卫", "曹操 典韦", (0, 1, 0, 2)),
    ("江东英姿", "孙尚香 周瑜", (2, 0, 1, 0)),
    ("盛唐剑气", "公孙大娘 李白", (1, 0, 2, 0)),
    ("江潮忠魂", "屈原 伍子胥", (0, 2, 1, 0)),
    ("将军神箭", "李广 薛仁贵", (3, 0, 0, 0)),
    ("大秦锐士", "嬴政 白起 蒙恬", (1, 2, 0, 2)),
    ("越甲吞吴", "勾践 西施", (0, 1, 1, 1)),
    ("北朝传奇", "兰陵王 花木兰", (1, 0, 1, 1)),
    ("贞观遗风", "武则天 李世民", (0, 3, 0, 1)),
)

# The six weapons' skills, then those of armour, mount and seal: title, style, text, chance, strength.
_EQUIPMENT = (
    ("青锋斩", "slash", "青锋出鞘，一剑破敌", 2500, 150),
    ("龙泉剑气", "water", "剑气如深渊潜龙", 2500, 170),
    ("破阵枪", "pierce", "长枪所向，阵开如裂", 2500, 190),
    ("落日神箭", "fire", "一箭曳火，如落日坠地", 2500, 210),
    ("开天一斧", "thunder", "巨斧挟雷霆劈下", 2500, 230),
    ("轩辕龙吟", "dragon", "圣剑长鸣，金龙破空", 2500, 260),
    ("明光护体", "shield", "宝甲映日，且战且守", 500, 130),
    ("踏燕奔袭", "charge", "天马行空，突入敌阵", 500, 170),
    ("号令天下", "banner", "玉玺既出，三军用命", 500, 200),
)


def _battle_skill(number, title, style, text, probability, strength, **more):
    effect = _STYLE_EFFECT.get(style, DAMAGE)
    outcome = {
        DAMAGE: f"造成{strength}%伤害",
        HEAL: f"恢复相当于{strength}%伤害的生命",
        DAMAGE_AND_HEAL: f"造成{strength}%伤害并恢复生命",
    }[effect]
    chance = "" if probability == ALWAYS else f"发动几率{probability / 100:g}%。"
    return Skill(number, title, style, f"{text}，{outcome}。{chance}", probability, effect, str(strength), **more)


def _partners(names):
    return tuple(BY_NAME[name].id for name in names.split())


def _plain_attack(kind):
    title, style, _, _ = _KINDS[kind]
    return _battle_skill(100001 + list(_KINDS).index(kind), title, style, "普通攻击", ALWAYS, 100)


def _signature(figure, first_id):
    chance, strength = 350 + 50 * figure.quality, 120 + 20 * figure.quality
    number = first_id + figure.serial * 100 + 1
    return _battle_skill(number, figure.skill_title, figure.skill_style, figure.skill_text, chance, strength)


def _last_stand(hero):
    _, _, title, style = _KINDS[hero.kind]
    text = f"被动：己方生命低于{LAST_STAND_LIFE_PERCENT}%时奋起"
    chance, strength = 200 + 100 * hero.quality, 130 + 20 * hero.quality
    number = 150000 + hero.serial * 100 + 2
    return _battle_skill(number, title, style, text, chance, strength, limit=LAST_STAND_LIFE_PERCENT)


def _joint_attack(number, title, style, names, text):
    partners = _partners(names)
    text = f"{names.replace(' ', '、')}同时上阵：{text}"
    return _battle_skill(number, title, style, text, 1000, 160 + 40 * len(partners), partners=partners)


def _bond(number, title, names, bonus):
    gains = "，".join(f"{name}+{value}" for name, value in zip(_PROPERTY_NAMES, bonus) if value)
    text = f"被动：{names.replace(' ', '、')}同时上阵，每人使全队{gains}。"
    return Skill(number, title, "bond", text, 0, PROPERTIES, ":".join(map(str, bonus)), _partners(names))


_COMBINED = [_joint_attack(170001 + n, *row) for n, row in enumerate(_JOINT_ATTACKS)]
_COMBINED += [_bond(180001 + n, *row) for n, row in enumerate(_BONDS)]
EQUIPMENT_SKILLS = [_battle_skill(300001 + n, *row) for n, row in enumerate(_EQUIPMENT)]


def skills_of(figure):
    """A figure's skills in the order shown; the boards have room for five."""
    plain = _plain_attack(figure.kind)
    if figure in ENEMIES:
        return [_signature(figure, 200000), plain]
    if figure not in HEROES:
        return [plain]
    combined = [skill for skill in _COMBINED if figure.id in skill.partners]
    own = [_signature(figure, 150000), _last_stand(figure), *combined, plain]
    assert len(own) <= 5, figure.name
    return own


def all_skills():
    found = {skill for figure in HEROES + ENEMIES for skill in skills_of(figure)}
    return sorted(found.union(EQUIPMENT_SKILLS), key=lambda skill: skill.id)


def _row(skill):
    return {
        "#title": skill.title,
        "description": skill.description,
        "#skill_icon": f"skill_{skill.style}",
        "hero_id": ":".join(map(str, skill.partners)) or "0",
        "limit_value": str(skill.limit),
        "probability": skill.probability,
        "effect_id": skill.effect,
        "effect_value": skill.value,
        "#actionId": f"{skill.id},{skill.id}m" if skill.probability == ALWAYS and skill.effect != PROPERTIES else str(skill.id),
        "#params": f"fx_{skill.style}",
    }


def tables():
    return {"skills": {skill.id: _row(skill) for skill in all_skills()}}
