/*
 * Turns JSON into a record's wire bytes with no generated class: it loads the schema files,
 * resolves the name to a full one, then fills a dynamic message and serializes it.
 */
#include "support/JsonRecords.h"

#include "Host/Services/Files.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>

namespace annals {

namespace protobuf = google::protobuf;

std::string recordFromJson(std::string_view name, const std::string& json)
{
    // The schema files are read, because a program holds only those generated classes that it uses.
    protobuf::SimpleDescriptorDatabase schemas;
    // A name that already has its package equals no bare record name below, so it is looked up
    // unchanged.
    std::string fullName(name);
    for (const auto& entry : std::filesystem::directory_iterator(programDir() / "Proto")) {
        protobuf::FileDescriptorSet set;
        set.ParseFromString(readWholeFile(entry.path()).value_or(""));
        for (const protobuf::FileDescriptorProto& file : set.file()) {
            schemas.Add(file);
            // Only top-level messages are matched: "Hero" in package "p" becomes "p.Hero", while a
            // nested one needs its full name.
            for (const protobuf::DescriptorProto& record : file.message_type())
                if (record.name() == name)
                    fullName = file.package() + "." + record.name();
        }
    }

    const protobuf::DescriptorPool pool(&schemas);
    const protobuf::Descriptor* descriptor = pool.FindMessageTypeByName(fullName);
    if (!descriptor)
        throw std::runtime_error(fmt::format("there is no message \"{}\"", name));
    // Declared before the record because the factory must outlive the messages it makes.
    protobuf::DynamicMessageFactory factory;
    const std::unique_ptr<protobuf::Message> record(factory.GetPrototype(descriptor)->New());
    if (const auto status = protobuf::util::JsonStringToMessage(json, record.get()); !status.ok())
        throw std::runtime_error(fmt::format("the JSON does not fit {}: {}", name, status.message().ToString()));
    // Partial, so a required field that the JSON leaves out is no failure.
    return record->SerializePartialAsString();
}

} // namespace annals
