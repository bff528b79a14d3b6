/*
 * Masks blocked words at two points: in the input while the player types, and again in the text
 * about to be sent.
 */
#include "Game/League/View/LeagueText.h"

#include "Define/Text.h"
#include "Game/Common/Client.h"
#include "Game/Common/Data/WordData.h"
#include "Host/Widgets/TextInput.h"

namespace annals {

std::optional<std::string> sendableText(Client& client, std::string_view typed)
{
    // Separators go first, so a blocked word split by them is whole again when the mask looks for
    // it.
    std::string text = client.wordData.maskBlockedWords(withoutSeparators(typed));
    if (isBlank(text))
        return std::nullopt;
    return text;
}

void maskWhileTyping(Client& client, const Ref<TextInput>& input)
{
    input->onChange = input.owned([&client, input] {
        if (const std::string typed = input->value(); !isBlank(typed))
            input->setValue(client.wordData.maskBlockedWords(typed));
    });
}

} // namespace annals
