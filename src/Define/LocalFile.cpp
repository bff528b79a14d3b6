#include "Define/LocalFile.h"

#include "Define/DynamicValues.h"
#include "Define/Numbers.h"

namespace annals {
namespace {

Value entryOf(const Value& file, const std::string& key)
{
    return file.contains(key) ? file[key] : Value();
}

std::string textOf(const Value& value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.is_number() ? EncodeJsonString(value) : "";
}

} // namespace

LocalFile::LocalFile(Files& files, std::string_view path)
    : files_(files)
    , path_(path)
{
}

bool LocalFile::empty() const
{
    return DecodeJsonFile(files_, path_).empty();
}

std::string LocalFile::text(const std::string& key) const
{
    return textOf(entryOf(DecodeJsonFile(files_, path_), key));
}

std::optional<double> LocalFile::number(const std::string& key) const
{
    return parseNumber(text(key));
}

std::vector<std::int64_t> LocalFile::integers(const std::string& key) const
{
    std::vector<std::int64_t> numbers;
    for (const Value& item : entryOf(DecodeJsonFile(files_, path_), key))
        if (const std::string digits = textOf(item); parseNumber(digits))
            numbers.push_back(toInteger(digits));
    return numbers;
}

void LocalFile::setText(const std::string& key, std::string_view text)
{
    EncodeJsonFile(files_, path_, {{key, text}});
}

void LocalFile::setInteger(const std::string& key, std::int64_t number)
{
    EncodeJsonFile(files_, path_, {{key, number}});
}

void LocalFile::setNumber(const std::string& key, double number)
{
    EncodeJsonFile(files_, path_, {{key, number}});
}

void LocalFile::setIntegers(const std::string& key, const std::vector<std::int64_t>& numbers)
{
    EncodeJsonFile(files_, path_, {{key, numbers}});
}

} // namespace annals
