/*
 * Keeps each record that was asked for in memory beside its last saved bytes, which tell commit
 * what to write and rollBack what to restore. Reading and editing both load through slot on first
 * use; editing also notes the slot until the next commit or rollBack.
 */
#include "StandIn/Core/Store.h"

#include "StandIn/Options.h"

#include <fmt/format.h>

namespace annals::standin {

Store::Store(const std::filesystem::path& file)
    : database_(file)
{
}

Store::Message& Store::edit(const Message& type, std::int64_t key)
{
    Slot& found = slot(type, key);
    edited_.insert(&found);
    return *found.record;
}

const std::string* Store::beforeEditing(const Message& type, std::int64_t key)
{
    Slot& found = slot(type, key);
    return edited_.contains(&found) ? &found.saved : nullptr;
}

void Store::commit()
{
    std::vector<std::pair<Slot*, std::string>> changes;
    for (Slot* slot : edited_) {
        if (std::string bytes = slot->record->SerializeAsString(); bytes != slot->saved)
            changes.emplace_back(slot, std::move(bytes));
    }
    if (!changes.empty()) {
        database_.atomically([&] {
            for (const auto& [slot, bytes] : changes)
                database_.put(slot->record->GetDescriptor()->full_name(), slot->key, bytes);
        });
    }
    // Only after the write: if that throws, the saved bytes and edited_ are still untouched, and
    // rollBack can restore the records.
    for (auto& [slot, bytes] : changes)
        slot->saved = std::move(bytes);
    edited_.clear();
}

void Store::rollBack()
{
    // Parsing replaces the content but keeps the object.
    for (Slot* slot : edited_)
        slot->record->ParseFromString(slot->saved);
    edited_.clear();
}

Store::Slot& Store::slot(const Message& type, std::int64_t key)
{
    const auto* descriptor = type.GetDescriptor();
    if (const auto found = slots_.find({descriptor, key}); found != slots_.end())
        return found->second;

    Slot loaded{key, std::unique_ptr<Message>(type.New()), database_.get(descriptor->full_name(), key)};
    if (!loaded.record->ParseFromString(loaded.saved))
        throw DamagedSave(fmt::format("the saved {} {} is damaged", descriptor->name(), key));
    // Map nodes do not move, so the pointers in edited_ outlast later insertions.
    return slots_[{descriptor, key}] = std::move(loaded);
}

} // namespace annals::standin
