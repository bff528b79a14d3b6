#include "Protocol/Schemas.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/dynamic_message.h>

#include <charconv>
#include <cmath>
#include <set>
#include <unordered_map>

namespace annals {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

/// Whether bytes written by one description read the same by the other.
bool sameWireForm(const pb::Descriptor& ours, const pb::Descriptor& theirs, std::set<const Field*>& visited)
{
    if (ours.field_count() != theirs.field_count())
        return false;
    for (int i = 0; i < ours.field_count(); ++i) {
        const Field& a = *ours.field(i);
        const Field& b = *theirs.field(i);
        if (a.name() != b.name() || a.number() != b.number() || a.type() != b.type() || a.label() != b.label())
            return false;
        if (!a.message_type())
            continue;
        if (a.message_type()->full_name() != b.message_type()->full_name())
            return false;
        if (visited.insert(&a).second && !sameWireForm(*a.message_type(), *b.message_type(), visited))
            return false;
    }
    return true;
}

/// A plain value in every form, since two schemas may give one field different types.
struct Scalar {
    std::int64_t whole = 0;
    double real = 0;
    std::string text;
};

Scalar ofWhole(std::int64_t value)
{
    return {value, static_cast<double>(value), std::to_string(value)};
}

Scalar ofReal(double value)
{
    constexpr double wholeLimit = 9e18;
    return {std::abs(value) < wholeLimit ? static_cast<std::int64_t>(value) : 0, value, fmt::to_string(value)};
}

Scalar ofText(std::string text)
{
    Scalar value{.text = std::move(text)};
    const char* const end = value.text.data() + value.text.size();
    std::from_chars(value.text.data(), end, value.whole);
    std::from_chars(value.text.data(), end, value.real);
    return value;
}

Scalar read(const pb::Message& record, const Field* field, int index)
{
    const pb::Reflection& access = *record.GetReflection();
#define GET(Type)                                                                                                      \
    (field->is_repeated() ? access.GetRepeated##Type(record, field, index) : access.Get##Type(record, field))
    switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32: return ofWhole(GET(Int32));
    case Field::CPPTYPE_INT64: return ofWhole(GET(Int64));
    case Field::CPPTYPE_UINT32: return ofWhole(GET(UInt32));
    case Field::CPPTYPE_UINT64: return ofWhole(static_cast<std::int64_t>(GET(UInt64)));
    case Field::CPPTYPE_BOOL: return ofWhole(GET(Bool));
    case Field::CPPTYPE_ENUM: return ofWhole(GET(EnumValue));
    case Field::CPPTYPE_FLOAT: return ofReal(GET(Float));
    case Field::CPPTYPE_DOUBLE: return ofReal(GET(Double));
    case Field::CPPTYPE_STRING: return ofText(GET(String));
    case Field::CPPTYPE_MESSAGE: break;
    }
#undef GET
    return {};
}

void write(pb::Message& record, const Field* field, const Scalar& value)
{
    const pb::Reflection& access = *record.GetReflection();
#define PUT(Type, value)                                                                                               \
    (field->is_repeated() ? access.Add##Type(&record, field, value) : access.Set##Type(&record, field, value))
    switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32: return PUT(Int32, static_cast<std::int32_t>(value.whole));
    case Field::CPPTYPE_INT64: return PUT(Int64, value.whole);
    case Field::CPPTYPE_UINT32: return PUT(UInt32, static_cast<std::uint32_t>(value.whole));
    case Field::CPPTYPE_UINT64: return PUT(UInt64, static_cast<std::uint64_t>(value.whole));
    case Field::CPPTYPE_BOOL: return PUT(Bool, value.whole != 0);
    case Field::CPPTYPE_ENUM: return PUT(EnumValue, static_cast<int>(value.whole));
    case Field::CPPTYPE_FLOAT: return PUT(Float, static_cast<float>(value.real));
    case Field::CPPTYPE_DOUBLE: return PUT(Double, value.real);
    case Field::CPPTYPE_STRING: return PUT(String, value.text);
    case Field::CPPTYPE_MESSAGE: break;
    }
#undef PUT
}

void copyByName(const pb::Message& from, pb::Message& to)
{
    const pb::Reflection& reader = *from.GetReflection();
    const pb::Reflection& writer = *to.GetReflection();
    std::vector<const Field*> present;
    reader.ListFields(from, &present);

    for (const Field* source : present) {
        const Field* target = to.GetDescriptor()->FindFieldByName(source->name());
        if (!target || !source->message_type() != !target->message_type())
            continue;
        const int count = source->is_repeated() ? reader.FieldSize(from, source) : 1;
        for (int i = 0; i < count; ++i) {
            if (!source->message_type()) {
                write(to, target, read(from, source, i));
                continue;
            }
            copyByName(
                source->is_repeated() ? reader.GetRepeatedMessage(from, source, i) : reader.GetMessage(from, source),
                target->is_repeated() ? *writer.AddMessage(&to, target) : *writer.MutableMessage(&to, target));
        }
    }
}

bool parse(std::string_view bytes, pb::Message& record)
{
    return record.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

struct Schemas::Registry {
    struct Form {
        const pb::Descriptor* registered = nullptr;
        bool direct = false; ///< The generated class reads and writes this form itself.
    };

    Form formOf(const pb::Message& record)
    {
        const pb::Descriptor* compiled = record.GetDescriptor();
        if (const auto known = forms.find(compiled); known != forms.end())
            return known->second;

        const pb::Descriptor* registered = pool.FindMessageTypeByName(compiled->full_name());
        if (!registered)
            return {};
        std::set<const Field*> visited;
        return forms[compiled] = {registered, sameWireForm(*compiled, *registered, visited)};
    }

    std::unique_ptr<pb::Message> make(const Form& form)
    {
        return std::unique_ptr<pb::Message>(factory.GetPrototype(form.registered)->New());
    }

    pb::SimpleDescriptorDatabase files;
    pb::DescriptorPool pool{&files}; // links a file when one of its records is first used, which keeps start-up short
    pb::DynamicMessageFactory factory;
    std::unordered_map<const pb::Descriptor*, Form> forms;
};

Schemas::Schemas()
    : registry_(std::make_unique<Registry>())
{
}

Schemas::~Schemas() = default;

std::optional<std::string> Schemas::add(std::string_view descriptorSet)
{
    pb::FileDescriptorSet set;
    if (!parse(descriptorSet, set) || set.file().empty())
        return "not a descriptor set";

    for (const pb::FileDescriptorProto& file : set.file()) {
        // A set may carry the files that it imports, so one file can arrive several times.
        pb::FileDescriptorProto earlier;
        if (!registry_->files.FindFileByName(file.name(), &earlier) && !registry_->files.Add(file))
            return file.name() + " repeats a name of another schema file";
    }
    return std::nullopt;
}

std::string Schemas::encode(const pb::Message& record) const
{
    const auto form = registry_->formOf(record);
    if (!form.registered)
        return {};
    if (form.direct)
        return record.SerializePartialAsString();

    const auto wire = registry_->make(form);
    copyByName(record, *wire);
    return wire->SerializePartialAsString();
}

bool Schemas::decode(std::string_view bytes, pb::Message& record) const
{
    const auto form = registry_->formOf(record);
    if (form.direct && parse(bytes, record))
        return true;

    record.Clear();
    if (form.direct || !form.registered)
        return false;
    const auto wire = registry_->make(form);
    if (!parse(bytes, *wire))
        return false;
    copyByName(*wire, record);
    return true;
}

} // namespace annals
