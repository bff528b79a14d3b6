#include "Server/Wire.h"

#include "Records/Mo.pb.h"
#include "support/TempDir.h"

#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <sqlite3.h>

namespace annals::standin {
namespace {

/// Request bodies that no service can take: no record at all, or a text that is not UTF-8.
const std::vector<std::string> broken{std::string("\xff\xff\xff\xff\x0f", 5), std::string(64, '\x7f'),
    std::string("\x0a\x05") + "ab", "\x0a\x03\xff\xfe\xc3"};

/// Parameters that are no numbers, too many, too long or empty. A service that takes a text may take some of them.
std::vector<std::string> misshapen()
{
    std::vector<std::string> bodies;
    const std::vector<std::string> texts{"x", "99999999999999999999999", "-", "1e9", "0x10", "1.5",
        "ΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩ", "xΩxΩx", "-1Ω-1Ωx", std::string(200'000, '9')};
    for (const std::string& text : texts) {
        MoData request;
        request.set_msg(text);
        bodies.push_back(request.SerializeAsString());
    }
    return bodies;
}

/// Every record in a save file, as text, so that the order of a map's entries does not matter.
std::vector<std::string> recordsIn(const std::filesystem::path& file)
{
    sqlite3* connection = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection, "SELECT kind, key, bytes FROM state", -1, &statement, nullptr), SQLITE_OK);
    std::vector<std::string> records;
    google::protobuf::DynamicMessageFactory factory;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string bytes(static_cast<const char*>(sqlite3_column_blob(statement, 2)),
            std::size_t(sqlite3_column_bytes(statement, 2)));
        const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(kind);
        std::string text = bytes;
        if (type) {
            const std::unique_ptr<google::protobuf::Message> record(factory.GetPrototype(type)->New());
            EXPECT_TRUE(record->ParseFromString(bytes)) << kind;
            google::protobuf::TextFormat::PrintToString(*record, &text);
        }
        records.push_back(fmt::format("{} {}: {}", kind, sqlite3_column_int64(statement, 1), text));
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    std::ranges::sort(records);
    return records;
}

/// Logs in, sends every service each of the bodies, and gives what was saved.
std::vector<std::string> savedAfter(const std::vector<std::string>& bodies)
{
    const TempDir folder;
    Options options = TestServer::optionsFor(Preset::Veteran);
    options.dataDir = folder.path();
    {
        TestServer server(options);
        WireClient client(server, "甲");
        const std::string record = client.record().DebugString();
        // A login, even a failed one, ends the one before, so those go last.
        const auto logsIn = [](ServerID service) { return service == ServerID::Login || service == ServerID::LoginPC; };
        std::vector<ServerID> services(allServices().begin(), allServices().end());
        std::ranges::stable_partition(services, std::not_fn(logsIn));
        for (const ServerID service : services) {
            for (const std::string& body : bodies)
                client.exchangeBody(service, body); // which expects one reply
            if (!logsIn(service)) {
                EXPECT_EQ(client.record().DebugString(), record) << "after " << nameOf(service);
            }
        }
        EXPECT_EQ(WireClient(server, "甲").record().DebugString(), record);
    }
    return recordsIn(folder.path() / "standin-veteran.db");
}

TEST(Malformed, RequestsToEveryServiceGetOneReplyEachAndTheSaveLosesNothing)
{
    const std::vector<std::string> untouched = savedAfter({});
    EXPECT_GT(untouched.size(), 10U);
    EXPECT_EQ(savedAfter(broken), untouched);
    savedAfter(misshapen());
}

} // namespace
} // namespace annals::standin
