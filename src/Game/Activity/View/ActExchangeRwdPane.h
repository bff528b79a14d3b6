#pragma once

#include "Game/Activity/Logic/ActRowCfg.h"
#include "Game/Activity/View/ActPane.h"

namespace annals {

/// A row of the hero exchange: the token that it takes, the heroes that it gives and its button.
class ActExchangeContentBaseBar final : public Script {
public:
    ActExchangeContentBaseBar(
        Client& client, Ref<Node> row, ActRowCfg data, std::function<void(ActExchangeContentBaseBar&)> onExchange);

    /// The token's picture.
    void setCondition(std::int64_t propId);
    void setProgress(std::string_view text);
    void setBtn();

    const ActRowCfg data;
    /// 0 until exchanged.
    std::int64_t state = 0;

private:
    std::function<void(ActExchangeContentBaseBar&)> btnClickCallBack_;
};

/// Event tokens for heroes, each row once.
class ActExchangeRwdPane final : public ActPane {
public:
    ActExchangeRwdPane(Client& client, Ref<Node> pane);

    void request() override;

private:
    void setData(const std::string& source);
    void getRwd(ActExchangeContentBaseBar& row);
    void getRwdHandle(ActExchangeContentBaseBar& row, int code);
    void showTokens(const ActExchangeContentBaseBar& row);

    std::vector<ActExchangeContentBaseBar*> rows_;
};

} // namespace annals
