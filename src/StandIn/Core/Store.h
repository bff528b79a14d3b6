#pragma once

#include "StandIn/Core/Database.h"

#include <google/protobuf/message.h>

#include <map>
#include <set>

namespace annals::standin {

/// All stored state, as records under their type and a key. A record that is handed out for editing is compared with
/// its saved form at the next commit, so nobody has to say what has changed.
class Store {
public:
    using Message = google::protobuf::Message;

    explicit Store(const std::filesystem::path& file);

    const Message& read(const Message& type, std::int64_t key) { return *slot(type, key).record; }
    Message& edit(const Message& type, std::int64_t key);
    /// The saved form of a record that was handed out for editing since the last commit; otherwise null.
    const std::string* beforeEditing(const Message& type, std::int64_t key);

    void commit();
    void rollBack();

private:
    struct Slot {
        std::int64_t key = 0;
        std::unique_ptr<Message> record;
        std::string saved;
    };

    Slot& slot(const Message& type, std::int64_t key);

    Database database_;
    std::map<std::pair<const google::protobuf::Descriptor*, std::int64_t>, Slot> slots_;
    std::set<Slot*> edited_;
};

} // namespace annals::standin
