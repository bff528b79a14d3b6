#include "Game/Pay/PayFeature.h"

#include "Define/Calls.h"
#include "Game/Common/Global.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Pay/Logic/MonthCardControler.h"
#include "Game/Pay/Logic/PayControler.h"

namespace annals {

void installPay(Client& client)
{
    auto& pay = client.moduleManager.AddCtrl<PayControler>();
    client.moduleManager.AddCtrl<MonthCardControler>();

    // The publisher tells the game server of a paid order; the server credits the diamonds and pushes the balance.
    client.host.sdk.settlePayment = pay.owned([&client](const PayParams& payment) {
        RequestURL(client.host,
            client.global.accountsAddress() + "/pay/notify?orderId=" + std::to_string(payment.OrderId),
            client.owned([](const std::string&) {}));
    });
}

} // namespace annals
