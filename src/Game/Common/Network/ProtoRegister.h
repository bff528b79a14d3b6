#pragma once

#include <string_view>

namespace annals {

class Host;
class Schemas;

/// Registers the compiled schema files. A file in the player's data folder goes before the one that the game came
/// with, and one that is in neither place is skipped.
namespace ProtoRegister {

void registerAll(Host& host, Schemas& schemas);
void doRegister(Host& host, Schemas& schemas, std::string_view path);

} // namespace ProtoRegister

} // namespace annals
