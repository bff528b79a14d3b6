/*
 * Checks how bytes and JSON turn into values. Encoded frames go through a FrameReader, which is
 * fed the stream in pieces and asked for frames until it has none left. Schemas must first be
 * given serialized descriptor sets, and then decodes and encodes messages by field name. Table
 * parses JSON into rows whose fields are read by type, some with a default to fall back on.
 */
#include "Protocol/Schemas.h"
#include "Server/Wire.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include <fstream>

namespace annals {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Frames, AreBigEndianAndSurviveAnyCutOfTheStream)
{
    const Frame request{30060, 258, "ab"};
    const Frame push{110004, 0, ""};
    // Three big-endian numbers precede the body: its length 2, then 30060 as 0x756c, then 258 as
    // 0x0102. The s suffix keeps the zero bytes, and "ab" stands apart because \x02ab would be
    // read as one hex escape.
    EXPECT_EQ(encode(request), "\0\0\0\x02\0\0\x75\x6c\0\0\x01\x02"s + "ab");

    const std::string stream = encode(request) + encode(push);
    // Cuts at 0 and at the full size feed an empty piece, which must change nothing. One piece can
    // complete two frames, so the reader is drained after each feed.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader;
        std::vector<Frame> frames;
        for (const std::string& piece : {stream.substr(0, cut), stream.substr(cut)}) {
            reader.feed(piece);
            while (const auto frame = reader.next())
                frames.push_back(*frame);
        }
        EXPECT_THAT(frames, ElementsAre(request, push));
        EXPECT_FALSE(reader.midFrame());
    }
}

TEST(Frames, BreakAboveOneMebibyte)
{
    FrameReader reader;
    // The first body has exactly the largest size and must pass. The header after it announces
    // 0x00100001, or 1,048,577 bytes, and breaks the reader at once instead of making it wait for
    // that body.
    reader.feed(encode({1, 1, std::string(Frame::maxBodySize, 'x')}) + "\0\x10\0\x01\0\0\0\0\0\0\0\0"s);
    EXPECT_TRUE(reader.next());
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

TEST(Schemas, ReadAndWriteByNameWhenAFileHasOtherNumbersAndTypes)
{
    google::protobuf::FileDescriptorSet foreign;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(file { name: "Other.proto" package: "com.pvrk.proto"
        message_type { name: "PropData"
            field { name: "num" number: 1 label: LABEL_REQUIRED type: TYPE_STRING }
            field { name: "unread" number: 2 label: LABEL_REQUIRED type: TYPE_INT32 }
            field { name: "propId" number: 3 label: LABEL_OPTIONAL type: TYPE_SINT64 } }
        message_type { name: "TeamPagMainData"
            field { name: "propList" number: 7 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: "PropData" } } })",
        &foreign));
    Schemas schemas;
    ASSERT_EQ(schemas.add(foreign.SerializeAsString()), std::nullopt);

    // 0x3a is field 7 with a length, here 6 bytes: field 1 holds the string "42", and field 3
    // holds 0x0a, which is zigzag for 5. The required field "unread" is absent, and neither
    // decoding nor encoding may fail for that.
    const std::string wire = "\x3a\x06\x0a\x02"s + "42" + "\x18\x0a";
    TeamPagMainData bag;
    ASSERT_TRUE(schemas.decode(wire, bag));
    EXPECT_EQ(bag.ShortDebugString(), "propList { propId: 5 num: 42 }");
    EXPECT_EQ(schemas.encode(bag), wire);

    // No added file describes DefaultData, so even empty input, which has nothing wrong in it, is
    // refused.
    DefaultData unregistered;
    EXPECT_FALSE(schemas.decode("", unregistered));
}

TEST(Schemas, ShippedFilesReadTheClassesOwnFormAndDamageReadsAsEmpty)
{
    Schemas schemas;
    EXPECT_NE(schemas.add("\xff\xff"), std::nullopt);
    for (const auto& file : std::filesystem::directory_iterator(standin::programDir() / "Proto")) {
        std::ifstream stream(file.path(), std::ios::binary);
        ASSERT_EQ(schemas.add(std::string(std::istreambuf_iterator<char>(stream), {})), std::nullopt);
    }

    TeamLoadData sent;
    sent.mutable_team()->add_heros()->set_id(123'456'789'012'345'678);
    TeamLoadData read;
    ASSERT_TRUE(schemas.decode(sent.SerializeAsString(), read));
    EXPECT_EQ(read.team().heros(0).id(), 123'456'789'012'345'678);
    // The tail announces 127 bytes for field 1 and then ends. As read still holds the team decoded
    // before, the next check shows that a failure empties the message.
    EXPECT_FALSE(schemas.decode(sent.SerializeAsString() + "\x0a\x7f", read));
    EXPECT_FALSE(read.has_team());
}

TEST(Tables, KeepFileOrderAndReadNumbersInEitherForm)
{
    // Row 9 stands before row 3 to show that ids are not sorted. The value of "big" is 2^53 + 1,
    // which a double cannot hold, so it must not pass through one.
    const Table table =
        Table::parse(R"({"9": {"a": "12", "b": -2.5, "big": 9007199254740993, "word": "3x", "gone": null,
        "deep": {"a": [1]}, "names": ["x", "y"]}, "3": [{"a": 1}, {"a": 2}], "key": {}})");
    const Row row = table.row(9);
    EXPECT_EQ(row.integer("a"), 12);
    EXPECT_EQ(row.integer("b"), -2);
    EXPECT_EQ(row.text("b"), "-2.5");
    EXPECT_EQ(row.integer("big"), 9007199254740993);
    EXPECT_EQ(row.real("word", 7), 7);
    EXPECT_FALSE(row.has("gone"));
    EXPECT_EQ(row.list("names")[1], "y");
    EXPECT_EQ(table.rows("3")[1].integer("a"), 2);
    EXPECT_EQ(table.entries()[1].id, 3);
    EXPECT_TRUE(table.row("key"));
    EXPECT_FALSE(table.row(0));
    // A row that is not there can still be read, and gives the default for its fields.
    EXPECT_EQ(table.row(4).integer("a", 5), 5);

    // The first text breaks off, while the second is valid JSON but no object; both errors must
    // name their source.
    for (const char* damaged : {"{\"1\": {", "7"})
        EXPECT_THAT([&] { Table::parse(damaged, "fb.json"); }, ThrowsMessage<TableError>(HasSubstr("fb.json")));
    EXPECT_THAT([] { Table::load("missing.json"); }, ThrowsMessage<TableError>(HasSubstr("missing.json")));
}

} // namespace
} // namespace annals
