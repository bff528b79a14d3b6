"""props.json and equips.json."""

from skills import EQUIPMENT_SKILLS

# "prop_type". The bag lists MATERIAL under training and lets POUCH, HERO_PACK and GIFT be used.
CURRENCY, MATERIAL, POUCH, TOKEN, HERO_PACK, GIFT = 0, 1, 2, 3, 4, 10
DAY = 24 * 60 * 60


def _item(kind, name, description, **more):
    return {"prop_name": name, "prop_type": kind, "description": description, **more}


def _pouch(name, words, item, count):
    what = {1001: "经验", 1002: "金币", 1003: "血钻"}[item]
    return _item(POUCH, name, f"{words}使用后获得{count}{what}。", use_props=f"{item}:{count}")


def _hero_pack(name, words, qualities):
    return _item(HERO_PACK, name, f"使用后随机获得一名{words}英雄。", use_quality=qualities)


def _gift(name, description, contents, **more):
    return _item(GIFT, name, description, use_props=contents, **more)


_RELICS = (
    ("彩陶罐", "先民盛水的陶罐，画着旋涡纹。"),
    ("甲骨片", "刻着三千年前的一次占卜。"),
    ("古刀币", "齐国市集上流通的钱。"),
    ("残竹简", "编绳已朽，字迹犹存。"),
    ("云纹瓦当", "从汉家宫阙的檐头落下。"),
    ("青铜爵", "三足的酒器，似乎还有酒香。"),
    ("蟠螭铜镜", "照过不知多少代人的容颜。"),
    ("错金虎符", "两半相合，便可调兵。"),
    ("青玉琮", "外方内圆，用来礼敬大地。"),
    ("秦俑头像", "千人千面，这一位神情肃穆。"),
    ("青铜编钟", "一口钟能敲出两个音。"),
    ("三彩骆驼", "驮着丝路上的旧梦。"),
    ("黄金面具", "来自古蜀，双目炯炯。"),
    ("和氏璧", "价值十五座城的美玉。"),
    ("九州鼎", "禹铸九鼎，这是其中之一。"),
)
FIRST_RELIC = 1041

_ITEMS = {
    1001: _item(CURRENCY, "经验", "用于提升英雄的等级，挂机即可获得。"),
    1002: _item(CURRENCY, "金币", "通行天下的钱财，用于招募、觉醒和捐献。"),
    1003: _item(CURRENCY, "血钻", "殷红如血的宝石，用于招募英雄和购买珍品。"),
    1004: _item(CURRENCY, "战力", "永久提升全队的战斗力。"),
    1005: _item(CURRENCY, "友情点", "与好友互相问候所得，可在友情商店使用。"),
    1006: _item(CURRENCY, "军团贡献", "为军团出力的凭证。"),
    1007: _hero_pack("豪杰招贤令", "蓝色", "3"),
    1008: _hero_pack("名将招贤令", "紫色", "4"),
    1009: _hero_pack("传世招贤令", "金色", "5"),
    1010: _pouch("小钱袋", "掂一掂，叮当作响。", 1002, 2000),
    1011: _pouch("金元宝", "成色十足。", 1002, 20000),
    1012: _pouch("聚宝盆", "满得快要溢出来。", 1002, 100000),
    1013: _pouch("兵法残页", "只言片语，也有所得。", 1001, 1000),
    1014: _pouch("兵法书卷", "前人用兵的心得。", 1001, 10000),
    1015: _pouch("武经全书", "历代兵家的精华。", 1001, 50000),
    1016: _pouch("血钻锦囊", "袋口透出红光。", 1003, 100),
    1017: _gift("初行礼包", "史馆为你备下的行装：金币、经验和强化石。", "1002:5000,1001:2000,1021:10"),
    1018: _gift("强化礼包", "内有强化石20个、精炼石5个。", "1021:20,1022:5"),
    1019: _gift("觉醒礼包", "内有觉醒丹10枚、凝神丹3枚。", "1024:10,1025:3"),
    1020: _gift("时鲜食盒", "内有血钻和经验，一天之内不打开就坏了。", "1003:30,1001:5000", valid_seconds=DAY),
    1021: _item(MATERIAL, "强化石", "强化英雄的基本材料。"),
    1022: _item(MATERIAL, "精炼石", "百炼而成，强化到10级及以上时需要。"),
    1023: _item(MATERIAL, "补天石", "女娲遗落的彩石，强化到20级及以上时需要。"),
    1024: _item(MATERIAL, "觉醒丹", "唤醒英雄沉睡的记忆，用于前三次觉醒。"),
    1025: _item(MATERIAL, "凝神丹", "使英魂凝而不散，第二次觉醒起需要。"),
    1026: _item(MATERIAL, "九转金丹", "九转方成，第三次觉醒起需要。"),
    1027: _item(MATERIAL, "龙魂珠", "珠中有龙影游动，用于最后两次觉醒。"),
    1028: _hero_pack("乡勇名帖", "白色或绿色", "1,2"),
    1029: _hero_pack("侠士名帖", "绿色或蓝色", "2,3"),
    1030: _hero_pack("国士名帖", "紫色或金色", "4,5"),
    1031: _hero_pack("天命诏书", "闪金", "6"),
    **{
        FIRST_RELIC + n: _pouch(name, words, 1002, 500 * (n + 1) * (n + 2))
        for n, (name, words) in enumerate(_RELICS)
    },
    1061: _item(TOKEN, "时空碎片", "解雇英雄或参加竞技所得，可在祭坛和兑换商店换取英雄。"),
    1062: _item(TOKEN, "勋章", "竞技场与大乱斗的荣誉，可在兑换商店换取英雄。"),
    1069: _gift("王者宝箱", "军团战胜者的奖赏：血钻、勋章和传世招贤令。", "1003:500,1062:50,1009:1"),
    2001: _gift("庆典红包", "内有血钻和金币，七天之内有效。", "1003:50,1002:8888", valid_seconds=7 * DAY),
    2064: _item(TOKEN, "银杏叶", "活动信物，可在兑换活动中换取英雄。"),
    2065: _item(TOKEN, "金牡丹", "稀有的活动信物，可在兑换活动中换取英雄。"),
    2066: _item(TOKEN, "湖笔", "文房四宝之一，挂机所得，集齐一套可换礼包。"),
    2067: _item(TOKEN, "徽墨", "文房四宝之一，挂机所得，集齐一套可换礼包。"),
    2068: _item(TOKEN, "宣纸", "文房四宝之一，挂机所得，集齐一套可换礼包。"),
    2069: _item(TOKEN, "端砚", "文房四宝之一，挂机所得，集齐一套可换礼包。"),
    2070: _gift("文房礼盒", "内有血钻、兵法书卷和觉醒丹。", "1003:80,1014:1,1024:3"),
}

# In the order of their skills: name, slot (1 is the weapon), (xg, fy, sb, wz), description.
_EQUIPMENT = (
    ("青锋剑", 1, (2, 1, 1, 1), "史馆案头用来镇纸的旧剑，出鞘时竟寒光逼人。"),
    ("龙泉剑", 1, (2, 0, 2, 1), "欧冶子引七星之泉铸成，俯视剑身，如临深渊。"),
    ("破阵枪", 1, (3, 2, 0, 1), "枪缨被百战染得通红，所到之处，阵势自开。"),
    ("落日弓", 1, (4, 0, 2, 1), "后羿射日用的彤弓，弓弦至今仍有余温。"),
    ("开天斧", 1, (2, 3, 0, 3), "相传曾劈开混沌，挥动时隐隐有雷声。"),
    ("轩辕剑", 1, (3, 2, 2, 4), "一面刻日月星辰，一面刻山川草木的圣道之剑。"),
    ("明光铠", 2, (0, 5, 0, 1), "胸前的圆护打磨如镜，见日之光，天下大明。"),
    ("踏燕驹", 3, (2, 0, 4, 0), "奔跑起来，连飞燕也只能落在它的蹄下。"),
    ("传国玺", 4, (0, 1, 0, 5), "受命于天，既寿永昌。"),
)
FIRST_EQUIPMENT = 5001


def _equipment_row(piece, skill):
    name, slot, properties, description = piece
    stats = dict(zip(("xg", "fy", "sb", "wz"), properties))
    return {"equi_name": name, "type": slot, "skill_id": skill.id, **stats, "desc": description}


def tables():
    pieces = map(_equipment_row, _EQUIPMENT, EQUIPMENT_SKILLS)
    return {"props": _ITEMS, "equips": dict(enumerate(pieces, FIRST_EQUIPMENT))}
