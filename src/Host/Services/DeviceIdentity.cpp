/*
 * Loads a device's identity from its key file, or draws and stores a new one when the file is
 * missing or damaged. The file holds the uid and the token on a line each, and both must pass
 * `isHex` to be used.
 */
#include "Host/Services/DeviceIdentity.h"

#include "Host/Services/Files.h"
#include "Host/Services/Log.h"

#include <random>
#include <sstream>

namespace annals {
namespace {

constexpr std::string_view fileName = "Device.key";
constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr std::size_t uidDigits = 16;
constexpr std::size_t tokenDigits = 64;

std::string randomHex(std::size_t length)
{
    std::random_device entropy("/dev/urandom");
    std::string text(length, '0');
    for (char& digit : text)
        digit = hexDigits[entropy() % hexDigits.size()];
    return text;
}

bool isHex(std::string_view text, std::size_t length)
{
    // Capital letters fail, as `randomHex` never writes them.
    return text.size() == length && text.find_first_not_of(hexDigits) == std::string_view::npos;
}

} // namespace

DeviceIdentity DeviceIdentity::load(Files& files, Log& log)
{
    DeviceIdentity identity;
    if (const auto stored = files.ReadContentFromFile(fileName)) {
        // Splits at white space; a missing token stays empty and fails the length check.
        std::istringstream(*stored) >> identity.uid >> identity.token;
        if (isHex(identity.uid, uidDigits) && isHex(identity.token, tokenDigits))
            return identity;

        // It is the only key to the player's role, and may yet be repaired by hand.
        const std::string copy = fmt::format("{}.damaged", fileName);
        // The copy must come before the write below, which replaces the file.
        files.WriteContentToFile(copy, *stored);
        log.warn("{} is damaged; it is kept as {} and this device gets a new account",
            (files.dataDir() / fileName).string(), copy);
    }
    identity = {randomHex(uidDigits), randomHex(tokenDigits)};
    files.WriteContentToFile(fileName, fmt::format("{}\n{}\n", identity.uid, identity.token));
    return identity;
}

} // namespace annals
