#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace annals {

/// The record codec. The schema files registered at run time decide the wire form, and their fields reach the
/// generated classes by name, so another server's files work without a rebuild.
class Schemas {
public:
    Schemas();
    ~Schemas();

    /// Registers a compiled schema file (a descriptor set). Gives what is wrong with it, if anything.
    std::optional<std::string> add(std::string_view descriptorSet);
    /// Empty for a record that no registered file describes.
    std::string encode(const google::protobuf::Message& record) const;
    /// False, leaving the record empty, for bytes that do not decode or a record that no registered file describes.
    bool decode(std::string_view bytes, google::protobuf::Message& record) const;

private:
    struct Registry;
    std::unique_ptr<Registry> registry_;
};

} // namespace annals
