"""The cast: the two roles, the 80 collectable heroes and the enemy troops."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Figure:
    """Anyone who stands on a battlefield. `sex`, `kind` and `look` brief the figure art."""

    id: int
    quality: int
    name: str
    skin: str
    sex: str
    kind: str
    look: str
    epithet: str
    story: str
    skill_title: str = ""
    skill_style: str = ""
    skill_text: str = ""

    @property
    def serial(self):
        return self.id % 1000


# Three lines a figure:
#   id | name | skin | sex | kind | look
#   epithet | story
#   signature skill: title | style | what it does
# A hero's id is 10000 + 1000 x quality + a serial number that runs through the whole roster.
_HEROES = """
11001|曹刿|caogui|m|swordsman|commoner in an ochre tunic, cloth topknot, short sword
一鼓作气的布衣|鲁国布衣。齐军压境，他请见庄公，在长勺等敌军三鼓气竭才下令出击，以弱胜强。
一鼓作气|slash|趁敌气竭，挥剑直入
11002|专诸|zhuanzhu|m|assassin|burly cook, brown apron, headband, fish-shaped dagger
鱼腹藏剑的勇士|吴国堂邑人。他到太湖边学烤鱼，把匕首藏进鱼腹，在甲士环列的宴席上刺杀了吴王僚。
鱼肠一击|shadow|自鱼腹抽出短剑
11003|毛遂|maosui|m|swordsman|retainer in a grey-blue robe, small cap, hand on a long sword
脱颖而出的门客|在平原君门下三年默默无闻。邯郸被围，他自荐出使，按剑登阶，一席话说动楚王发兵。
脱颖而出|pierce|如锥出囊，锋芒毕露
11004|纪昌|jichang|m|archer|young, sharp eyes, plain green tunic, simple bow
视虱如轮的射手|拜飞卫为师，先练两年不眨眼，再练三年看虱子，终于一箭穿过虱心，而悬虱的毛不断。
贯虱之射|arrow|凝神一箭，不差毫厘
11005|缇萦|tiying|f|healer|girl with twin buns, pale yellow dress, bamboo letter
上书救父的少女|名医淳于意的幼女。父亲获罪，她一路跟到长安上书，汉文帝深受感动，从此废除肉刑。
孝感天心|heal|以父亲的医方救护伤者
11006|陈胜|chensheng|m|spearman|peasant rebel, red headband, bare arms, bamboo pole
揭竿而起的戍卒|阳城的雇农。大泽乡遇雨误期，他喊出“王侯将相宁有种乎”，点燃了反秦的第一把火。
揭竿而起|banner|斩木为兵，率众冲杀
11007|吴广|wuguang|m|drummer|peasant rebel, straw cape, stubble, small war drum
篝火狐鸣的义士|阳夏人，素来爱护士卒。他以鱼腹丹书、篝火狐鸣聚拢人心，与陈胜一同举起义旗。
篝火狐鸣|fire|夜燃篝火，惊扰敌营
11008|廖化|liaohua|m|spearman|grey-bearded veteran, yellow scarf, worn green armour
老当益壮的先锋|曾是关羽的主簿。荆州陷落后诈死脱身，带着老母千里归蜀，年过七旬仍在阵前。
蜀中先锋|pierce|挺枪当先，直取敌阵
11009|周处|zhouchu|m|warrior|wild hair, tiger-skin vest, broad sabre
除三害的浪子|少时横行乡里，与猛虎、恶蛟并称三害。他射虎斩蛟，又痛改前非，终成一代忠臣。
射虎斩蛟|slash|抡起斩蛟的大刀
11010|南郭先生|nanguo|m|musician|plump, sly smile, oversized lilac robe, reed pipes
滥竽充数的乐师|混在齐宣王三百人的乐队里领了多年俸禄。听说新王爱听独奏，他连夜收拾了行李。
滥竽充数|music|吹出一串刺耳的怪音
12011|樊哙|fankuai|m|warrior|bristling beard, round shield and sabre, dark red armour
闯帐鸿门的壮士|沛县屠户出身。鸿门宴上他持盾闯帐，饮斗酒、啖生肉，连项羽也赞一声壮士。
拥盾闯帐|smash|以铁盾撞开敌阵
12012|高渐离|gaojianli|m|musician|blindfold, white mourning robe, zither
易水击筑的乐师|荆轲的挚友，易水边为他击筑送行。后来双目被熏瞎，仍在筑中灌铅，奋力掷向秦王。
易水悲筑|music|击筑作变徵之声
12013|聂政|niezheng|m|assassin|black clothes, lower face masked, straight sword
白虹贯日的侠客|为奉养母亲隐于市井。母亲去世后，他独自仗剑入韩，直上相府，以死报答知己。
白虹贯日|shadow|剑光如白虹掠过
12014|豫让|yurang|m|assassin|lacquer-dark skin, ragged cloak, short sword
士为知己者死|智伯以国士待他，他便漆身吞炭，伏在赤桥下为其复仇。事败之后，三跃击衣而死。
三跃击衣|fury|三次跃起，挥剑怒斩
12015|苏武|suwu|m|strategist|old, white beard, fur cloak, envoy's staff with tassels
北海牧羊的使节|出使匈奴被扣十九年，在北海啮雪吞毡。节杖上的旄尾落尽了，他始终不曾放手。
北海风雪|frost|唤来北海的漫天风雪
12016|张骞|zhangqian|m|rider|traveller's tan cloak, envoy's staff, sand-coloured horse
凿空西域的行者|两度被匈奴俘获，历时十三年走通西域。葡萄、苜蓿与天马，都沿着他的足迹来到长安。
大漠孤征|wind|策马卷起万里黄沙
12017|祢衡|miheng|m|drummer|bare-chested scholar, loose hair, big drum
击鼓骂曹的狂士|才高气傲。曹操罚他做鼓吏，他便当众解衣，击一曲《渔阳参挝》，满座为之动容。
渔阳参挝|drum|鼓声悲壮，震人心魄
12018|黄盖|huanggai|m|warrior|white beard, bronze-red armour, iron whip
赤壁举火的老将|历仕孙氏三代。赤壁之战他献计诈降，率十艘火船乘风冲入曹营，烧红了半条长江。
火船突阵|fire|驾火船撞入敌营
12019|卓文君|zhuowenjun|f|musician|peach dress, high bun with a hairpin, zither
当垆卖酒的才女|临邛巨富之女，因一曲《凤求凰》与司马相如夜奔，甘愿当垆卖酒，只求白首不离。
白头吟|music|一曲清歌，字字决绝
12020|荀灌|xunguan|f|rider|girl in light red armour, ponytail, short spear, chestnut horse
十三岁的突围者|父亲被困孤城，粮草将尽。十三岁的她率数十勇士趁夜突围，搬来救兵，保全一城。
单骑突围|charge|趁夜纵马冲破重围
12021|祖逖|zuti|m|swordsman|blue tunic, headband, moustache, long sword
闻鸡起舞的志士|年轻时每闻鸡鸣便起身舞剑。渡江北伐，他在中流击楫立誓，收复了黄河以南的大片土地。
闻鸡起舞|slash|使出苦练多年的剑法
12022|程咬金|chengyaojin|m|warrior|fat, red beard, green robe over armour, huge axe
三板斧的福将|瓦岗寨的猛将，后来归唐，名列凌烟阁。民间都说他只会三板斧，却总能逢凶化吉。
三板斧|smash|抡圆大斧连劈三下
13023|花木兰|huamulan|f|swordsman|silver armour, red cape, high ponytail, sword
代父从军的女郎|东市买骏马，西市买鞍鞯，她替年迈的父亲出征。同行十二年，无人知道木兰是女郎。
寒光铁衣|slash|剑映寒光，飞度关山
13024|荆轲|jingke|m|assassin|white robe, dark scarf, dagger and rolled map
一去不还的刺客|受燕太子丹之托，捧着督亢地图入秦。风萧萧兮易水寒，壮士一去兮不复还。
图穷匕见|poison|亮出淬毒的匕首
13025|养由基|yangyouji|m|archer|leather armour, willow leaf in the cap, long bow
百步穿杨的神射|楚国大夫，百步之外射柳叶，百发百中，一箭能透七层铠甲，人称“养一箭”。
百步穿杨|arrow|一箭射透七层甲
13026|廉颇|lianpo|m|warrior|old, huge white beard, heavy bronze armour, thorn bundle, glaive
负荆请罪的老将|赵国柱石，攻必取，守必固。他肯为一时之错负荆请罪，年老时仍能一饭斗米，披甲上马。
坚壁老将|shield|深沟高垒，且守且攻
13027|蔺相如|linxiangru|m|strategist|tall cap, teal court robe, jade disc
完璧归赵的上卿|持璧睨柱，怒发冲冠，在秦廷保全了和氏璧；回到赵国，却为大局一再给廉颇让路。
怒发冲冠|fury|持璧怒斥，声震殿堂
13028|伯牙|boya|m|musician|serene, pale blue robe, thin beard, seven-string zither
高山流水的琴师|他的琴声志在高山、志在流水，只有樵夫钟子期听得懂。子期死后，他破琴绝弦。
高山流水|water|琴声化作滔滔江河
13029|扁鹊|bianque|m|healer|old, grey-green robe, medicine gourd, needles
起死回生的神医|本名秦越人，行医列国，以望闻问切断人生死，曾用几枚针石救醒了“已死”的虢国太子。
起死回生|heal|以针石救治伤兵
13030|田单|tiandan|m|drummer|orange-brown armour, horned helmet, war drum
火牛复国的奇才|齐国只剩两城时，他在即墨集牛千头，角缚利刃，尾燃苇草，一夜破敌，收复七十余城。
火牛阵|fire|擂鼓驱赶千头火牛
13031|班超|banchao|m|rider|tan and red armour, writing brush in the cap, sword, bay horse
投笔从戎的定远侯|不愿老死于笔砚之间，带三十六人出使西域，经营三十一年，使五十余国重通汉朝。
深入虎穴|charge|率三十六骑夜袭敌帐
13032|蔡文姬|caiwenji|f|musician|fur-trimmed lavender cloak, reed flute
胡笳十八拍|蔡邕之女，六岁能辨断弦。流落塞外十二年，归汉后凭记忆默写出四百余篇古籍。
胡笳十八拍|frost|笳声凄切，如朔风入骨
13033|典韦|dianwei|m|warrior|bald giant, black beard, bare arms, twin short halberds
古之恶来|曹操的护卫，使一双八十斤的铁戟。宛城夜变，他独守寨门，死后许久仍无人敢近。
双戟狂澜|fury|双戟翻飞，无人能近
13034|孙尚香|sunshangxiang|f|archer|red and white hunting dress, short hair with ribbon, bow
不爱红妆的郡主|孙权之妹，才捷刚猛，有兄长之风。侍婢百余人个个执刀，刘备每次进门都心中凛凛。
弓腰连射|volley|弯弓连发，箭如飞蝗
13035|嵇康|jikang|m|musician|tall, loose hair, open bamboo-green robe, zither
广陵绝响的名士|竹林七贤之首，爱在柳下打铁，不肯出仕。临刑前他从容弹完一曲，叹《广陵散》从此绝矣。
广陵散|music|弦上尽是戈矛杀伐之声
13036|公孙大娘|gongsundaniang|f|dancer|crimson dance dress, long ribbons, twin swords
一舞剑器动四方|开元年间的第一舞者。张旭看她舞剑而草书大进，杜甫幼时一见，五十年后仍念念不忘。
剑器浑脱|dance|舞起双剑，势如雷霆
14037|妇好|fuhao|f|warrior|bronze armour with beast mask, feather crown, great bronze axe
执钺出征的王后|商王武丁的王后，既主持祭祀，也统兵出征。甲骨上记着，她一次便率领一万三千人。
青铜大钺|smash|高举大钺当头劈下
14038|伍子胥|wuzixu|m|swordsman|white hair on a young face, dark blue armour, seven-star sword
一夜白头的复仇者|父兄被楚王冤杀，他逃过昭关，乞食吴市，十六年后领兵攻入郢都。传说死后化作钱塘怒潮。
钱塘怒潮|water|一腔悲愤化作怒潮
14039|孙膑|sunbin|m|strategist|pale, brown and cream robe, bamboo scroll
围魏救赵的军师|遭同门庞涓陷害而受膑刑，坐在辎车里指挥齐军。减灶诱敌，终在马陵道上了结旧怨。
马陵万弩|volley|火光一起，万弩齐发
14040|屈原|quyuan|m|strategist|very tall cap, white and orchid-green robe, long sword
上下求索的诗人|楚国三闾大夫，忠而被逐，行吟泽畔，写下《离骚》与《天问》。郢都陷落后自沉汨罗。
天问|thunder|仰首问天，引落惊雷
14041|李广|liguang|m|horse_archer|long arms, grey moustache, dark green armour, great yellow bow
汉之飞将军|与匈奴大小七十余战。他夜里把石头误作猛虎，一箭射去，连箭镞都没入石中。
射石没羽|arrow|开强弓，一箭没石
14042|西施|xishi|f|dancer|aqua dress, white gauze sash, lotus in the hair
沉鱼之姿|苎萝山下的浣纱女，鱼儿见了她都忘记游水。她为越国入吴宫，传说功成后泛舟五湖。
浣纱沉鱼|water|轻纱一扬，碧波涌起
14043|王昭君|wangzhaojun|f|musician|red hooded cloak with white fur, lute
落雁之容|不肯贿赂画师，自请远嫁匈奴。马上一曲琵琶，大雁为之坠落，边塞从此安宁数十年。
出塞落雁|frost|琵琶声起，塞上飞霜
14044|虞姬|yuji|f|dancer|yellow cape, white dress, beaded headdress, twin swords
垓下的最后一舞|常随项羽征战。四面楚歌之夜，她为霸王舞完最后一曲，后人用她的名字称呼一种红花。
垓下剑舞|dance|和着楚歌拔剑起舞
14045|貂蝉|diaochan|f|dancer|pink and violet dress, crescent hairpin, round fan
闭月之貌|传说是司徒王允府中的歌女，拜月时明月也躲进云里。她以连环计离间董卓与吕布。
闭月连环|dance|舞袖回旋，令敌自乱
14046|杨玉环|yangyuhuan|f|dancer|full figure, gold and rose gown, big peony in a high bun
羞花之色|通晓音律，尤善《霓裳羽衣舞》。回眸一笑百媚生，也见证了盛唐由极盛转向离乱。
霓裳羽衣|heal|一曲仙舞抚慰三军
14047|蒙恬|mengtian|m|spearman|black lamellar armour, flat side topknot, dagger-axe
北筑长城的大将|率三十万众北逐匈奴，收取河南地，连起万里长城，使胡人不敢南下牧马。
万里长城|shield|筑起坚城，步步推进
14048|华佗|huatuo|m|healer|bald brow, white beard, blue robe, staff with a gourd
悬壶济世的外科鼻祖|制麻沸散为人剖腹疗疾，又仿虎鹿熊猿鸟创五禽戏。可惜一卷《青囊书》没能传世。
青囊妙手|heal|打开青囊，妙手回春
14049|张飞|zhangfei|m|spearman|dark face, round eyes, bristling black beard, serpent spear
当阳桥头万人敌|长坂坡上只带二十骑断后，据水断桥，横矛大喝，曹军无一人敢上前。
当阳怒吼|thunder|一声断喝，如平地惊雷
14050|黄忠|huangzhong|m|archer|long white beard, gold armour, heavy bow
定军山的老将|年近古稀仍勇冠三军，能开二石之弓。定军山一战居高而下，阵斩曹军主帅夏侯渊。
烈弓穿云|arrow|宝弓一响，应弦而倒
14051|马超|machao|m|rider|lion helmet with white plume, silver armour, lance, white horse
西凉锦马超|狮盔银甲，威震羌胡。潼关一战，杀得曹操感叹：马儿不死，吾无葬地。
西凉铁骑|charge|率西凉铁骑踏阵
14052|谢安|xiean|m|strategist|relaxed, cream robe, gauze cap, whisk
东山再起的宰相|隐居东山，四十岁才出仕。淝水捷报送到时他正在下棋，只淡淡说：小儿辈已破贼。
草木皆兵|wind|风声鹤唳，敌胆尽丧
14053|秦琼|qinqiong|m|rider|yellowish face, gold armour, twin maces, dun horse
马踏黄河的门神|字叔宝，每逢敌将耀武，便跃马取之于万众之中。后世把他画在门上，守护千家万户。
撒手金锏|smash|回身掷出金装锏
14054|尉迟恭|yuchigong|m|warrior|black face, curly beard, black armour, steel whip
单鞭夺槊的门神|铁匠出身，善于空手夺槊，屡次在乱军中救出李世民。与秦琼一左一右，同为门神。
单鞭夺槊|smash|夺下长槊，反手一鞭
15055|后羿|houyi|m|archer|bare shoulder, animal pelt, sun headband, red bow
射落九日的英雄|尧时十日并出，草木焦枯。他张开彤弓射落九日，又诛杀六种凶兽，百姓才得安生。
九日俱落|volley|连发九箭，金乌坠地
15056|孙武|sunwu|m|strategist|stern, dark armour under a brown robe, bamboo scroll and sword
百世兵家之师|以兵法十三篇见吴王，吴宫教战，令出如山。柏举一役，三万吴军五战五胜，直入郢都。
风林火山|formation|疾如风，侵掠如火
15057|勾践|goujian|m|swordsman|gaunt king, rough hemp robe, small crown, patterned bronze sword
卧薪尝胆的越王|兵败会稽，入吴为奴。归国后十年生聚，十年教训，终以三千越甲吞并吴国。
三千越甲|banner|二十年隐忍，一朝尽发
15058|白起|baiqi|m|swordsman|cold face, white hair, black and blood-red armour, long sword
未尝一败的武安君|从行伍升到大良造，伊阙、鄢郢、长平，攻城七十余座，六国闻其名而不敢战。
长平合围|shadow|断敌归路，四面绞杀
15059|张良|zhangliang|m|strategist|slender, beardless, white and sky-blue robe, scroll
运筹帷幄的谋圣|博浪沙刺秦不成，在圯桥为老人拾履而得兵书。助刘邦取天下后，飘然从赤松子游。
运筹帷幄|scheme|决胜于千里之外
15060|刘邦|liubang|m|swordsman|high nose, fine beard, red robe, bamboo crown, sword
斩蛇起义的汉高祖|泗水亭长出身，自知谋不如张良、战不如韩信，却能用人，七年间提三尺剑取得天下。
大风起兮|wind|大风起兮云飞扬
15061|卫青|weiqing|m|rider|calm, steel-blue armour, red cloak, halberd, black horse
直捣龙城的大将军|从骑奴做到大将军，七击匈奴，七战皆捷。位极人臣，却始终谦和，与士卒同甘苦。
直捣龙城|charge|长驱千里，直捣王庭
15062|霍去病|huoqubing|m|horse_archer|youth, bright gold and white armour, pheasant plumes, red horse
封狼居胥的少年|十八岁率八百骑深入大漠，二十二岁封狼居胥。他说：匈奴未灭，何以家为。
封狼居胥|volley|轻骑飞射，席卷大漠
15063|曹操|caocao|m|swordsman|narrow eyes, short beard, purple-black robe, red cape, sword
横槊赋诗的枭雄|治世之能臣，乱世之奸雄。官渡破袁绍，北征定乌桓，鞍马之间还写下不朽的诗篇。
天下归心|banner|倚天剑指，万军齐进
15064|周瑜|zhouyu|m|musician|handsome, red and white robe over armour, zither
雅量高致的周郎|精通音律，曲有误，周郎顾。三十四岁统兵三万，谈笑之间，樯橹灰飞烟灭。
火烧赤壁|fire|琴声一转，烈焰横江
15065|赵云|zhaoyun|m|rider|beardless, silver armour, blue scarf, spear, white horse
一身是胆的子龙|常山真定人。长坂坡怀抱幼主杀出重围，汉水边偃旗息鼓吓退曹军，一生未尝败绩。
七进七出|pierce|银枪如龙，往来冲突
15066|吕布|lvbu|m|rider|two long pheasant plumes, black and red armour, halberd, red horse
人中吕布|弓马绝伦，号为飞将。辕门一箭射中戟上小枝，虎牢关前独战三英，可惜反复无常。
天下无双|fury|方天画戟横扫千军
15067|兰陵王|lanlingwang|m|rider|fierce gold mask, violet armour, lance, grey horse
戴面具的战神|名高长恭，容貌柔美，上阵便戴狰狞面具。邙山之战率五百骑破围，将士为他作《入阵曲》。
兰陵入阵|charge|覆上鬼面，率五百骑入阵
15068|李靖|lijing|m|spearman|long black beard, shining gold-green armour, trident
出将入相的卫国公|南平萧铣，北灭突厥，西破吐谷浑。曾率三千骑冒雪夜袭定襄，用兵如神。
六花阵|formation|大阵包小阵，六出如花
15069|薛仁贵|xuerengui|m|horse_archer|white robe and armour, bow, halberd on the back, white horse
三箭定天山|农家出身，身着白袍冲阵而被太宗赏识。天山一战连发三箭射杀三将，十万敌众下马请降。
三箭定天山|volley|三箭连珠，敌军夺气
15070|李白|libai|m|swordsman|white robe, black soft cap, thin beard, wine gourd, sword
斗酒百篇的诗仙|十五好剑术，仗剑去国，辞亲远游。笔落惊风雨，天子呼来不上船，自称臣是酒中仙。
侠客行|slash|十步一剑，飒沓如流星
16071|黄帝|huangdi|m|swordsman|yellow dragon robe, bead crown, long beard, golden sword
人文初祖|号轩辕氏。阪泉服炎帝，涿鹿擒蚩尤，造舟车，制衣裳，定音律，华夏的故事由他写起。
轩辕剑|dragon|剑出而应龙相随
16072|蚩尤|chiyou|m|warrior|bull-horned bronze helmet, war paint, red mane, great axe
铜头铁额的兵主|九黎之君，最早以铜铸兵，能兴大雾、召风雨。虽败于涿鹿，仍被历代奉为战神。
九黎魔雾|poison|吐出弥天大雾，挥斧掩杀
16073|姜子牙|jiangziya|m|strategist|very long white beard and brows, apricot robe, fishing rod
渭水垂钓的太公|七十岁还在渭水边用直钩钓鱼，等来了周文王。牧野一战辅佐武王灭商，受封于齐。
打神鞭|thunder|祭起神鞭，天雷齐落
16074|嬴政|yingzheng|m|swordsman|black and gold dragon robe, bead crown, very long sword
千古一帝|十三岁即位，十年间扫灭六国。书同文，车同轨，自称始皇帝，定下两千年的格局。
横扫六合|dragon|太阿出鞘，祖龙腾空
16075|项羽|xiangyu|m|rider|huge, black-gold armour, red cape, halberd, black horse
力拔山兮的霸王|力能扛鼎，巨鹿城下破釜沉舟，九战摧垮秦军主力。兵败乌江，至死不肯过江东。
破釜沉舟|fury|有进无退，以一当十
16076|韩信|hanxin|m|spearman|lean, red-brown armour, white cape, command flag and spear
国士无双的兵仙|受过胯下之辱，吃过漂母之饭。登坛拜将后暗度陈仓、背水列阵，将兵多多益善。
十面埋伏|formation|伏兵从十面杀出
16077|关羽|guanyu|m|rider|red face, very long beard, green robe and cap, crescent glaive, red horse
义薄云天的武圣|万军之中斩颜良，挂印封金寻故主，水淹七军，威震华夏。千载之下，人们仍敬他一个义字。
青龙偃月|dragon|刀光化作青龙
16078|诸葛亮|zhugeliang|m|strategist|silk ridged cap, white crane robe, feather fan
鞠躬尽瘁的卧龙|未出茅庐便定下三分之计。受托孤之重，南抚夷越，北伐中原，直到星落五丈原。
八阵图|formation|羽扇轻挥，八阵齐转
16079|李世民|lishimin|m|horse_archer|curled moustache, gold armour, yellow cape, great bow, bay horse
天策上将|少年从军，虎牢关一战擒两王。即位后虚心纳谏，开创贞观之治，四方尊他为天可汗。
秦王破阵|banner|亲率玄甲军贯阵而出
16080|武则天|wuzetian|f|strategist|gold phoenix crown, crimson and gold gown, sceptre
日月当空的女皇|十四岁入宫，六十七岁登基，是史上唯一的女皇帝。身后只立一块无字碑，任人评说。
日月当空|fire|日月同辉，光焰万丈
"""

# A role's skills come from the equipment, so a role has no third line.
_ROLES = """
1|少侠|nanzhujue|m|swordsman|young, ponytail, blue and white tunic, red sash, sword
执笔入史的少年|史馆里最年轻的抄书人。一夜之间青史散乱，他拾起案头的剑，走进了书里的千年。
2|女侠|nvzhujue|f|swordsman|young, long hair with a ribbon, red and white tunic, sword
执笔入史的少女|史馆里最年轻的抄书人。一夜之间青史散乱，她拾起案头的剑，走进了书里的千年。
"""

_ENEMIES = """
20001|山贼|shanzei|m|swordsman|eye patch, brown rags, chipped sabre
拦路的毛贼|趁着乱世占山为王，专挑落单的行人下手。
乱刀|slash|举刀乱砍
20002|蛮兵|manbing|m|warrior|war paint, pelt, bone necklace, club
披兽皮的战士|来自深山大泽的部族，吼声比棒子先到。
蛮力|smash|抡起大棒猛砸
20003|刀盾兵|daodunbing|m|swordsman|grey armour, round shield, sabre
阵前的铁壁|一手持盾，一手握刀，总是站在最前一排。
盾击|smash|顶着盾牌撞来
20004|长枪兵|qiangbing|m|spearman|leather cap, dull red tunic, long spear
如林的长枪|单独一个不足为惧，结成枪阵便寸步难近。
枪阵|pierce|挺枪齐刺
20005|弓箭手|gongbing|m|archer|green hood, quiver, short bow
阵后的冷箭|躲在盾墙之后，听鼓声放箭。
齐射|volley|放出一阵乱箭
20006|鼓手|gubing|m|drummer|bare chest, red headband, war drum
催阵的鼓手|鼓声不停，大军便不会后退。
催阵鼓|drum|擂鼓催军猛攻
20007|铁骑|tieqi|m|rider|iron mask helmet, lance, armoured dark horse
人马俱甲的重骑|冲锋时大地都在发抖。
践踏|charge|纵马踏阵
20008|游骑|youqi|m|horse_archer|fur hat, braids, short bow, shaggy pony
来去如风的射手|生在马背上，回身也能开弓。
回马箭|arrow|回身一箭
20009|方士|fangshi|m|strategist|yellow robe, black cap, paper charms
装神弄鬼的术士|自称能呼风唤雨，偶尔也真的灵验。
符火|fire|焚符召火
20010|死士|sishi|m|assassin|black hood and mask, twin daggers
没有名字的刺客|受人豢养多年，只为出手一次。
暗刃|shadow|从暗处扑出
20011|巫祝|wuzhu|f|musician|feather mask, dark violet robe, bone flute
通灵的女巫|骨笛一响，林间便升起瘴气。
瘴气|poison|吹笛引来毒瘴
20012|寨主|zhaizhu|m|warrior|fat, scarred, tiger pelt, spiked mace
一寨之主|手下有几百号喽啰，自封为大王。
开山|smash|挥起狼牙棒
20013|校尉|xiaowei|m|spearman|plumed helmet, blue-grey armour, halberd
一营之长|从死人堆里挣来的军功，不容小看。
陷阵|banner|举旗率部冲杀
20014|大将|dajiang|m|rider|horned helmet, black and crimson armour, glaive, black horse
三军之帅|帅旗所指，万军向前。
横扫千军|fury|大刀横扫
"""

ROLE_QUALITY = 4
_OFFICER_QUALITY = {"zhaizhu": 2, "xiaowei": 3, "dajiang": 4}


def _parse(text, lines_each, quality_of):
    lines = text.strip().splitlines()
    figures = []
    for start in range(0, len(lines), lines_each):
        number, name, skin, *rest = "|".join(lines[start : start + lines_each]).split("|")
        figures.append(Figure(int(number), quality_of(int(number), skin), name, skin, *rest))
    return figures


ROLES = _parse(_ROLES, 2, lambda number, skin: ROLE_QUALITY)
HEROES = _parse(_HEROES, 3, lambda number, skin: number // 1000 - 10)
ENEMIES = _parse(_ENEMIES, 3, lambda number, skin: _OFFICER_QUALITY.get(skin, 1))
EVERYONE = ROLES + HEROES + ENEMIES
BY_NAME = {figure.name: figure for figure in EVERYONE}
