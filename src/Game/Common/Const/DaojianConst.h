#pragma once

#include <array>
#include <string_view>

namespace annals {

/// The skins among which the home screen picks its figure.
inline constexpr std::array<std::string_view, 82> DaojianConst{"baiqi", "banchao", "bianque", "boya", "caiwenji",
    "caocao", "caogui", "chengyaojin", "chensheng", "chiyou", "dianwei", "diaochan", "fankuai", "fuhao", "gaojianli",
    "gongsundaniang", "goujian", "guanyu", "hanxin", "houyi", "huamulan", "huangdi", "huanggai", "huangzhong", "huatuo",
    "huoqubing", "jiangziya", "jichang", "jikang", "jingke", "lanlingwang", "lianpo", "liaohua", "libai", "liguang",
    "lijing", "linxiangru", "lishimin", "liubang", "lvbu", "machao", "maosui", "mengtian", "miheng", "nanguo",
    "nanzhujue", "niezheng", "nvzhujue", "qinqiong", "quyuan", "sunbin", "sunshangxiang", "sunwu", "suwu", "tiandan",
    "tiying", "wangzhaojun", "weiqing", "wuguang", "wuzetian", "wuzixu", "xiangyu", "xiean", "xishi", "xuerengui",
    "xunguan", "yangyouji", "yangyuhuan", "yingzheng", "yuchigong", "yuji", "yurang", "zhangfei", "zhangliang",
    "zhangqian", "zhaoyun", "zhouchu", "zhouyu", "zhuanzhu", "zhugeliang", "zhuowenjun", "zuti"};

} // namespace annals
