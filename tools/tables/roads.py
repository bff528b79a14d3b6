"""heroStory.json: the hero roads."""

# A road is open on every weekday whose word occurs in its text, so "日" always means Sunday.
_ROADS = (
    ("商旅之路", "每周一、三、五、日", "1002,1010,1011", "护送商队穿过盗匪出没的山谷，酬金十分丰厚。"),
    ("求学之路", "每周二、四、六、日", "1001,1013,1014", "遍访隐居的兵家，胜过他们才能得到真传。"),
    ("铸剑之路", "每周一、四、六", "1021,1022,1023", "深入欧冶子采石的矿山，寻找强化用的奇石。"),
    ("问道之路", "每周二、五、日", "1024,1025,1026", "登上云雾中的丹台，向守炉的方士求取灵丹。"),
    ("群英之路", "每周三、六、日", "1061,1029,1007", "历代豪杰在此设擂，只追随胜过自己的人。"),
)


def _row(name, days, preview, description):
    return {"#card_name": name, "day_limit": days, "#preview": preview, "diamond_cost": 50, "#desc": description}


def tables():
    return {"heroStory": {number: _row(*road) for number, road in enumerate(_ROADS, 1)}}
