/*
 * Lets a new player choose a sex and a name, suggests random names, and passes both to
 * SelectRoleControler once the name is accepted. `sex_` links the steps: it selects the pictures'
 * counterpart among the random names and goes out with the request.
 */
#include "Game/Login/View/SelectRoleView.h"

#include "Define/Text.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/WordData.h"
#include "Game/Login/Logic/SelectRoleControler.h"
#include "Host/Services/Words.h"

namespace annals {
void SelectRoleView::initPanel()
{
    // The sex comes first because `randomName` draws a name to match it.
    chooseSex(Sex::Male);
    randomName();
    blockedWords_ = client.wordData.GetBlockNames(true);
    // With the separator among the blocked words, the loop in `startConquer` also refuses a name
    // that contains it.
    blockedWords_.emplace_back(requestSeparator);

    onClick("Mode/Center/Panel/SrcollBG/LeftArrows", [this] { chooseSex(Sex::Male); });
    onClick("Mode/Center/Panel/SrcollBG/RightArrows", [this] { chooseSex(Sex::Female); });
    onClick("Mode/Bottom/Panel/SelectArea/Random", [this] { randomName(); });
    onClick("Mode/Bottom/Panel/StartConquer", [this] { startConquer(); });
}

// The name in the field stays when the sex changes; only the next random draw follows the new one.
void SelectRoleView::chooseSex(Sex sex)
{
    sex_ = sex;
    picture_->setSprite(sex == Sex::Male ? "nanzhujue" : "nvzhujue");
    kind_->setSprite(sex == Sex::Male ? "w_male" : "w_female");
}

void SelectRoleView::randomName()
{
    const Table& names = client.config.getNameData();
    const Row entry = names.row(client.host.random.integer(1, static_cast<int>(names.size())));
    const std::span<const std::string> givenNames = entry.list("name");
    // The list holds the male name first and the female second, the reverse of the codes in Sex:
    // Male is 1 but takes index 0. If the entry has no name at that index, the field keeps its
    // text.
    const std::size_t index = sex_ == Sex::Male ? 0 : 1;
    if (index < givenNames.size())
        roleName_->setValue(entry.text("family") + givenNames[index]);
}

void SelectRoleView::startConquer()
{
    // The trimmed name is both checked and sent, so spaces alone count as empty.
    const std::string roleName = Trim(roleName_->value());
    if (roleName.empty())
        return client.viewUtil.showMsg("角色名输入有误");
    for (const std::string& word : blockedWords_)
        if (FindWord(roleName, word) >= 0)
            return client.viewUtil.showMsg("角色名输入非法 " + word);

    client.GetCtrl<SelectRoleControler>().createRole(roleName, sex_);
}

} // namespace annals
