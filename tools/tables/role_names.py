"""random_names.json: the names that the dice offers a new role."""

_FAMILIES = """
赵 钱 孙 李 周 吴 郑 王 冯 陈 卫 沈 韩 杨 秦 许 何 吕 张 孔 曹 华 魏 陶 姜 谢 苏 潘 范 柳
唐 薛 顾 孟 萧 林 叶 陆 裴 楚 司马 上官 欧阳 夏侯 诸葛 东方 皇甫 尉迟 公孙 慕容 长孙 宇文 令狐 独孤 南宫 百里 端木 轩辕 闻人 澹台
""".split()
_MALE = """
子昂 长风 云舟 怀瑾 景行 承影 少卿 伯言 凌霄 望舒 修远 思齐 鸿渐 知远 慕白 行之 牧野 青崖 千帆 无咎
星河 守拙 弘毅 逸尘 砚秋 既明 振衣 听涛 鹤鸣 九皋 靖川 扶摇 文渊 松乔 致远 观澜 朝宗 乘舟 秉文 维桢
""".split()
_FEMALE = """
采薇 清扬 静姝 若兰 疏影 婉如 蒹葭 舜华 燕婉 芷汀 琼琚 如雪 含章 映月 听荷 锦瑟 青黛 晚晴 初霁 云裳
灵犀 南枝 素问 飞琼 绿绮 令仪 惊鸿 碧梧 念慈 语棠 思柔 雪霏 兰舟 照影 秋水 明珰 凌波 小满 海棠 紫菀
""".split()


def tables():
    """The family names and the given names cycle with different periods, so no pairing repeats."""
    rows = (
        {"family": _FAMILIES[n % len(_FAMILIES)], "name": [_MALE[n % len(_MALE)], _FEMALE[n % len(_FEMALE)]]}
        for n in range(120)
    )
    return {"random_names": dict(enumerate(rows, 1))}
