#pragma once

#include <array>
#include <string>

namespace annals {

class Client;

/// The cumulative stages of the month.
struct SignInStage {
    int days = 0;
    const char* dropKey = "";
};

class SignInDataProxy {
public:
    static constexpr int stageCount = 5;
    static constexpr std::array<SignInStage, stageCount> signInCfg{{
        {2, "Sign_Total_Gift_1_Drop"},
        {5, "Sign_Total_Gift_2_Drop"},
        {10, "Sign_Total_Gift_3_Drop"},
        {17, "Sign_Total_Gift_4_Drop"},
        {26, "Sign_Total_Gift_5_Drop"},
    }};

    /// The days that a stage from 1 to 5 needs.
    static int daysFor(int stage) { return signInCfg.at(static_cast<std::size_t>(stage - 1)).days; }
    /// ",id:count" for every drop row of the stage, in the table's order; "" for a key without a row.
    static std::string getSumSignRwd(const Client& client, int stage = 1);
};

} // namespace annals
